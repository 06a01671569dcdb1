/*
 * Gives game code the current scene's clock; with no scene, reads come from a fixed clock with
 * zero times and a scale of 1.
 */
#include "engine/core/Time.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {
const FrameClock& Clock()
{
    static const FrameClock stopped;
    Scene* scene = Scene::Current();
    return scene ? scene->Clock() : stopped;
}
} // namespace

float Time::DeltaTime()
{
    return Clock().deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return Clock().unscaledDeltaTime;
}
double Time::Now()
{
    return Clock().time;
}
double Time::RealNow()
{
    return Clock().realTime;
}
float Time::TimeScale()
{
    return Clock().timeScale;
}
std::uint64_t Time::FrameCount()
{
    return Clock().frame;
}

void Time::SetTimeScale(float scale)
{
    // A negative scale becomes 0. The new scale counts from the next FrameClock::Advance, as this
    // frame's deltaTime is already worked out.
    if (Scene* scene = Scene::Current())
        scene->Clock().timeScale = scale < 0 ? 0 : scale;
}

} // namespace engine
