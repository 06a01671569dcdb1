#pragma once

#include "engine/core/Scene.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Owns and runs the scene's tweens, after the components' updates. Tweens keep
// running on inactive objects; each one dies with its target.
class TweenSystem final : public SceneSystem
{
public:
    explicit TweenSystem(Scene& scene) : m_scene(scene) {}
    ~TweenSystem() override;

    // The scene's system, made on first use.
    static TweenSystem& Current();

    // A tween of a value of the target through a getter and a setter.
    template <typename T>
    Tween& To(const Tracked& target, std::type_identity_t<typename PropertyTween<T>::Getter> getter,
              std::type_identity_t<typename PropertyTween<T>::Setter> setter, T end, float seconds)
    {
        return Add(target,
                   std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, seconds));
    }
    // Takes a tween made elsewhere (jumps, punches...), bound to a target.
    Tween& Add(const Tracked& target, std::unique_ptr<Tween> tween);
    Sequence& CreateSequence();

    // Kills every tween of the target or linked to it, inside sequences too; returns how many.
    int KillAll(const Tracked& target, bool complete = false);
    void KillAll();
    bool IsTweening(const Tracked& target) const;
    // Tweens alive, those inside sequences included.
    std::size_t Count() const;

    void OnFrame(FramePhase phase) override;

private:
    struct Access;
    Tween& Keep(std::unique_ptr<Tween> tween);

    Scene& m_scene;
    std::vector<std::unique_ptr<Tween>> m_tweens;
};

} // namespace engine
