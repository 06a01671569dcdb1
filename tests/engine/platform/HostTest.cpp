/*
 * Runs the real window and the host's frame loop, hidden, and checks picture placement, pointer
 * input, frame pacing and the ways of quitting. A scripted component does the work from inside the
 * loop: it records frame times, stalls on request and asks to quit on its last frame. The host
 * then tells it about the quit, where it saves a value that the test reads back by opening the
 * file again. Tests that need a display are skipped where there is none.
 */
#include "engine/platform/Host.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Plays a run of frames in the real window: notes each frame's time, stalls once,
// and at the end asks to quit one of the ways a player or the system does.
class Script : public Component
{
public:
    enum class Ending
    {
        CloseWindow,
        Terminate,
        Interrupt,
    };

    Ending ending = Ending::CloseWindow;
    // Frames are counted from 1, so -1 means no stall.
    int stallFrame = -1;
    int lastFrame = 10;
    std::vector<float> frameTimes;
    std::vector<std::string> steps;

    void OnUpdate() override
    {
        frameTimes.push_back(Time::UnscaledDeltaTime());
        // Counted after the push, so frame n has its time at index n - 1.
        const int frame = static_cast<int>(frameTimes.size());
        if (frame == stallFrame)
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        if (frame != lastFrame)
            return;
        switch (ending) {
        case Ending::CloseWindow: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // The event is only queued here; the host meets it when it next reads events.
            SDL_PushEvent(&quit);
            break;
        }
        case Ending::Terminate:
            // The handler runs before raise returns. Without one in place, the default action
            // would end the whole test process here.
            std::raise(SIGTERM);
            break;
        case Ending::Interrupt:
            std::raise(SIGINT);
            break;
        }
    }
    void OnFocusChanged(bool focused) override { steps.push_back(focused ? "focus" : "blur"); }
    void OnQuit() override
    {
        steps.push_back("quit");
        // What the game saves as it goes must reach the disk before the program ends.
        PreferenceStore::Current()->SetInt("saved on quit", 1);
        PreferenceStore::Current()->Flush();
    }
};

// Video and the GL driver stay loaded for the test's process, as they do for the
// offscreen pictures: a driver unloaded with a window would leave allocations the
// leak checker cannot name. False without a display.
bool HoldDisplayDriver()
{
    // A static's initializer runs once, so later calls reuse the answer, and the driver is tried
    // only if video started.
    static const bool held = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    return held;
}

std::unique_ptr<Window> OpenHiddenWindow()
{
    if (!HoldDisplayDriver())
        return nullptr;
    Window::Options options;
    options.hidden = true;
    std::string error;
    return Window::Open(options, error);
}

TEST(WindowTest, AWideWindowIsPillarBoxedAndThePointerIsMeasuredInThePicture)
{
    auto window = OpenHiddenWindow();
    if (!window)
        GTEST_SKIP() << "no display";
    // The window is not handed out by its wrapper, so it is reached through the GL context that
    // opening it made current.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1200, 900);
    InputFrame input;
    Window::Happening happening = Window::Happening::None;
    // Takes in the resize, and whatever else opening the window queued, before the picture is
    // measured.
    while (window->NextEvent(input, happening))
        ;
    // A height of 900 allows a width of 900 * 3 / 4 = 675, and half of the remaining 525 is 262
    // after rounding down.
    EXPECT_EQ(window->Viewport(), (Rect{262, 0, 675, 900})) << "3:4 in the middle, bars on both sides";
    const ScreenInfo screen = window->Screen();
    EXPECT_EQ(screen.width, 675);
    EXPECT_EQ(screen.height, 900);

    // A press in the picture, then the focus lost while it is held.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // SDL counts from the window's upper left, so this press is 272 - 262 = 10 from the picture's
    // left edge and 900 - 880 = 20 from its bottom.
    press.button.x = 272;
    press.button.y = 880;
    SDL_PushEvent(&press);
    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&blur);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&release);
    // Drops what the first round of events left behind, so that the count below covers these three
    // alone.
    input.Clear();
    std::vector<Window::Happening> happenings;
    while (window->NextEvent(input, happening))
        happenings.push_back(happening);
    ASSERT_EQ(input.pointer.size(), 2u) << "the release of a cancelled press is not a release";
    EXPECT_EQ(input.pointer[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(input.pointer[0].position, glm::vec2(10, 20)) << "from the picture's lower left corner";
    EXPECT_EQ(input.pointer[1].kind, PointerEvent::Kind::Cancel);
    EXPECT_NE(std::find(happenings.begin(), happenings.end(), Window::Happening::FocusLost),
              happenings.end());
}

TEST(WindowTest, WithoutADisplayItSaysSoInsteadOfRunningUnseen)
{
    // A machine with no display, and no driver asked for by name.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // Copied into a string because the pointer from getenv need not survive the change to the
        // environment. An empty optional marks a variable that was not set and must stay so.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    std::string error;
    auto window = Window::Open({}, error);
    // Put back before the checks, so later tests in this process see the environment they started
    // with.
    for (const auto& [name, value] : saved)
        if (value)
            ::setenv(name, value->c_str(), 1);
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(error.empty());
}

struct HostTest : ::testing::Test
{
    // The process number and the test's name keep tests that run side by side from sharing a file.
    fs::path path =
        fs::temp_directory_path() / ("host-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");

    void TearDown() override
    {
        // The store's companion files go too; removing one that does not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm", ".lock"})
            fs::remove(path.string() + suffix);
    }

    // Runs the script in a hidden window until it quits; false without a display.
    bool Run(Script& script, Scene& scene, double& wallSeconds, double& processorSeconds)
    {
        auto window = OpenHiddenWindow();
        // Skipping returns from the function it is written in, so it is left to the test body and
        // this only reports the lack of a display.
        if (!window)
            return false;
        // Lives until this function returns, so the file is closed before Stored opens it.
        PreferenceStore store;
        EXPECT_EQ(store.Open(path), PreferenceStore::OpenResult::Opened);
        Host host(
            *window, scene, [](Scene&) {}, HostServices(&store, nullptr));
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        host.Run();
        processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // The script hears of the lost focus before the quit, whichever way the quit was asked
        // for.
        EXPECT_EQ(script.steps, (std::vector<std::string>{"blur", "quit"}));
        return true;
    }

    bool Stored()
    {
        PreferenceStore reopened;
        return reopened.Open(path) == PreferenceStore::OpenResult::Opened &&
               reopened.GetInt("saved on quit") == 1;
    }
};

TEST_F(HostTest, FramesArePacedWithoutSpinningAndAStallIsCapped)
{
    Scene scene;
    // Twenty frames a second makes 50 milliseconds each; the check below accepts 45 to allow for
    // timer error.
    scene.Settings().targetFrameRate = 20;
    Script& script = scene.CreateObject("script").AddComponent<Script>();
    script.stallFrame = 4;
    script.lastFrame = 12;
    double wall = 0, processor = 0;
    if (!Run(script, scene, wall, processor))
        GTEST_SKIP() << "no display";
    ASSERT_GE(script.frameTimes.size(), 12u);
    // The sleep happens inside frame 4, so it shows in the time of the fifth frame, at index 4,
    // where the host limits it.
    EXPECT_FLOAT_EQ(script.frameTimes[4], Host::kMaxFrameTime) << "the frame after the stall";
    for (std::size_t i = 1; i < script.frameTimes.size(); ++i)
        EXPECT_GE(script.frameTimes[i], 0.045f) << "frame " << i << " came before its time";
    // Processor time hardly grows while the process sleeps, so a loop that spun would bring it
    // close to the wall time.
    EXPECT_LT(processor, wall * 0.6) << "the host waits between frames instead of spinning";
    EXPECT_TRUE(Stored());
}

TEST_F(HostTest, ClosingTheWindowSigtermAndSigintAllQuitTheOrdinaryWay)
{
    for (Script::Ending ending :
         {Script::Ending::CloseWindow, Script::Ending::Terminate, Script::Ending::Interrupt}) {
        // A new scene for each ending, since the last one has already been quit.
        Scene scene;
        Script& script = scene.CreateObject("script").AddComponent<Script>();
        script.ending = ending;
        script.lastFrame = 3;
        double wall = 0, processor = 0;
        if (!Run(script, scene, wall, processor))
            GTEST_SKIP() << "no display";
        EXPECT_EQ(script.frameTimes.size(), 3u) << "the host stops at the next frame's events";
        EXPECT_TRUE(Stored()) << static_cast<int>(ending);
        // Removes the file so that the value saved by this ending cannot make the next one pass.
        // The framework calls it once more at the end, when there is nothing left to remove.
        TearDown();
    }
}

} // namespace
