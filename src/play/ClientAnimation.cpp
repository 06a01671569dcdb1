/*
 * Plays the portrait's scale, shake, jump and tint tweens. Motion is held in m_animation, which
 * Stop kills before another motion begins; the looping rage tint sits apart in m_colorAnimation,
 * so both can run together. Appear, hit and attack return to breathing when they complete, while
 * satisfaction and disappear end at scale zero. OnCreate must run first, as it finds the portrait
 * and records its place.
 */
#include "play/ClientAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/presentation/SoundManager.h"

namespace morsel {
namespace {

constexpr glm::vec4 c_red{1, 0, 0, 1};
constexpr glm::vec4 c_white{1, 1, 1, 1};

void PlaySound(std::string_view id)
{
    // Without a sound manager the animations still play, only silently.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(id);
}

} // namespace

void ClientAnimation::OnCreate()
{
    m_image = &GetObject().Get<engine::Image>("Image");
    m_imageRect = &m_image->Rect();
    // Read once, so the portrait must stand at rest here; Stop and the attack jump bring it back
    // to this point.
    m_restPosition = m_imageRect->AnchoredPosition();
}

engine::Weak<engine::Tween> ClientAnimation::PlayAppear()
{
    Stop();
    // Must follow Stop, which sets the scale to 1.
    m_imageRect->SetLocalScale(glm::vec3(0));
    engine::Tween& tween = engine::Tweens::ScaleTo(*m_imageRect, 1, 0.2f).SetEase(engine::Ease::OutBack);
    tween.OnComplete([this] { PlayIdle(); });
    m_animation = &tween;
    return m_animation;
}

void ClientAnimation::PlayIdle()
{
    engine::Sequence& breath = engine::Tweens::CreateSequence();
    // With a duration of 1, the width goes from 1 to 0.95 as the height goes from 1 to 1.05, then
    // both return: one breath takes two seconds.
    breath.Append(engine::Tweens::ScaleXTo(*m_imageRect, 0.95f, m_idleDuration));
    breath.Join(engine::Tweens::ScaleYTo(*m_imageRect, 1.05f, m_idleDuration));
    breath.SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
    m_animation = &breath;
}

engine::Weak<engine::Tween> ClientAnimation::PlayHit()
{
    Stop();
    engine::Tween& shake = engine::Tweens::ShakeAnchorPos(
        *m_imageRect, 0.2f, glm::vec2(50), {.vibrato = 100, .randomness = 90, .fadeOut = true});
    shake.OnComplete([this] { PlayIdle(); });
    m_animation = &shake;
    PlaySound("sfx_hit");
    return m_animation;
}

engine::Weak<engine::Tween> ClientAnimation::PlaySatisfaction()
{
    Stop();
    StopRage();
    engine::Sequence& leave = engine::Tweens::CreateSequence();
    // Half a second of shaking, then 0.2 of shrinking: 0.7 seconds to wait on.
    leave.Append(engine::Tweens::ShakeAnchorPos(*m_imageRect, 0.5f, glm::vec2(50),
                                                {.vibrato = 100, .randomness = 90, .fadeOut = true}));
    leave.Append(engine::Tweens::ScaleTo(*m_imageRect, 0, 0.2f).SetEase(engine::Ease::InBack));
    m_animation = &leave;
    PlaySound("sfx_hit");
    return m_animation;
}

engine::Weak<engine::Tween> ClientAnimation::PlayAttack()
{
    Stop();
    StopRage();
    // Red comes after StopRage, which paints the portrait white.
    m_image->SetColor(c_red);
    engine::Sequence& attack = engine::Tweens::CreateSequence();
    // The target is where Stop just put the portrait, so it hops in place.
    attack.Append(engine::Tweens::AnchorJumpTo(*m_imageRect, m_restPosition, 50, 1, 0.2f));
    attack.Append(m_image->ColorTo(c_white, 0.1f));
    attack.OnComplete([this] { PlayIdle(); });
    m_animation = &attack;
    PlaySound("sfx_attack");
    return m_animation;
}

engine::Weak<engine::Tween> ClientAnimation::PlayDisappear()
{
    Stop();
    StopRage();
    m_animation = &engine::Tweens::ScaleTo(*m_imageRect, 0, 0.2f).SetEase(engine::Ease::InBack);
    return m_animation;
}

void ClientAnimation::PlayRage()
{
    m_isEnraged = true;
    m_colorAnimation =
        &m_image->ColorTo(c_red, 0.5f).SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void ClientAnimation::StopRage()
{
    m_isEnraged = false;
    if (engine::Tween* rage = m_colorAnimation.Get())
        rage->Kill();
    m_colorAnimation.Reset();
    m_image->SetColor(c_white);
}

engine::Weak<engine::Tween> ClientAnimation::PlayBoost()
{
    // Read before StopRage clears the flag, so that the rage resumes after the flash.
    const bool wasEnraged = m_isEnraged;
    StopRage();
    m_image->SetColor(c_red);
    engine::Tween& flash = m_image->ColorTo(c_white, 0.1f);
    if (wasEnraged)
        flash.OnComplete([this] { PlayRage(); });
    return &flash;
}

void ClientAnimation::Stop()
{
    if (engine::Tween* animation = m_animation.Get())
        animation->Kill();
    m_animation.Reset();
    m_imageRect->SetLocalScale(glm::vec3(1));
    m_imageRect->SetAnchoredPosition(m_restPosition);
}

} // namespace morsel
