/*
 * Drives a scene's tweens once per frame, in the AfterUpdate phase, and owns them in one list.
 * Tweens enter the list through Keep and, while the system lives, leave it only in the sweep that
 * ends OnFrame; killing one does not take it out. Callbacks can therefore kill or make tweens
 * while the list is being walked. Tweens inside a sequence sit in the same list but are not
 * stepped from here.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

// The system's side of a tween: its clock, its death and whether it may be freed.
struct TweenSystem::Access
{
    // A tween with a parent is played by its sequence, so stepping it here as well would move it
    // twice.
    static bool Runs(const Tween& tween) { return !tween.m_killed && !tween.m_parent; }
    static bool Releasable(const Tween& tween) { return tween.m_releasable; }
    static bool Unscaled(const Tween& tween) { return tween.m_unscaled; }
    static bool Paused(const Tween& tween) { return tween.m_paused; }
    static bool Alive(const Tween& tween) { return tween.TargetsAlive(); }
    static void Advance(Tween& tween, float delta) { tween.Advance(delta); }
    static void Silence(Tween& tween) { tween.KillSilently(); }
    static void SetTarget(Tween& tween, const Tracked& target) { tween.SetTarget(target); }
};

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Current()
{
    return Scene::Current()->System<TweenSystem>();
}

Tween& TweenSystem::Add(const Tracked& target, std::unique_ptr<Tween> tween)
{
    Access::SetTarget(*tween, target);
    return Keep(std::move(tween));
}

Sequence& TweenSystem::CreateSequence()
{
    return static_cast<Sequence&>(Keep(std::make_unique<Sequence>()));
}

Tween& TweenSystem::Keep(std::unique_ptr<Tween> tween)
{
    // Taken before the move empties the pointer. It stays valid when the vector grows, since only
    // the pointers are relocated.
    Tween& result = *tween;
    m_tweens.push_back(std::move(tween));
    return result;
}

int TweenSystem::KillAll(const Tracked& target, bool complete)
{
    int killed = 0;
    // Killing may make tweens (in callbacks): walk by index over those there now.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *m_tweens[i];
        if (tween.IsActive() && tween.IsLinkedTo(target)) {
            // A tween inside a sequence is killed where it stands, even when complete is set.
            tween.Kill(complete && !tween.IsInSequence());
            ++killed;
        }
    }
    return killed;
}

void TweenSystem::KillAll()
{
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Access::Runs(*m_tweens[i]))
            Access::Silence(*m_tweens[i]);
}

bool TweenSystem::IsTweening(const Tracked& target) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&target](const auto& tween) {
        return tween->IsActive() && tween->IsLinkedTo(target);
    });
}

std::size_t TweenSystem::Count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

void TweenSystem::OnFrame(FramePhase phase)
{
    if (phase != FramePhase::AfterUpdate || m_tweens.empty())
        return;
    const FrameClock& clock = m_scene.Clock();
    // Tweens made during this pass start on the next frame.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *m_tweens[i];
        if (!Access::Runs(tween))
            continue;
        // Checked before the pause, so that a paused tween still dies with its target, and before
        // Advance, whose getter and setter may reach into it.
        if (!Access::Alive(tween))
            Access::Silence(tween);
        else if (!Access::Paused(tween))
            Access::Advance(tween, Access::Unscaled(tween) ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    // Erasing shifts the indices, so it waits until the walk is over.
    std::erase_if(m_tweens, [](const auto& tween) { return Access::Releasable(*tween); });
}

} // namespace engine
