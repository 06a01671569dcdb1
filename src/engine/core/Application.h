#pragma once

namespace engine {

// Settings that the game gives the host: how often to draw, whether the screen
// may sleep, whether several fingers are tracked.
struct ApplicationSettings
{
    int targetFrameRate = 60;
    bool neverSleep = false;
    bool multiTouch = true;
};

// The current scene's settings, for game code.
class Application
{
public:
    static ApplicationSettings& Settings();
    static void SetTargetFrameRate(int framesPerSecond) { Settings().targetFrameRate = framesPerSecond; }
    static void SetNeverSleep(bool neverSleep) { Settings().neverSleep = neverSleep; }
    static void SetMultiTouch(bool multiTouch) { Settings().multiTouch = multiTouch; }
    // Ends the game after this frame with the given exit status.
    static void Quit(int exitStatus = 0);
};

} // namespace engine
