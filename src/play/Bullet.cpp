/*
 * Flies a pooled shot to a target, then runs the caller's action and gives itself back to the
 * pool. The trail is switched on by GoTo and off again by PoolRelease.
 */
#include "play/Bullet.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "foundation/utils/Pool.h"

namespace morsel {

void Bullet::OnCreate()
{
    m_trailRenderer = &GetObject().Get("Trail");
    m_trailRenderer->SetActive(false);
}

void Bullet::GoTo(const engine::RectTransform& target, bool jump, std::function<void()> completeAction)
{
    m_trailRenderer->SetActive(true);
    // Above the board, which is drawn after the clients.
    if (const UIManager* ui = UIManager::Instance())
        if (UIView* view = ui->CurrentView())
            GetObject().SetParent(&view->GetObject(), true);
    engine::RectTransform& rect = GetObject().Rect();
    // Copied at launch: the flight goes on to this point even if the target moves or is destroyed.
    const glm::vec3 end = target.Position();
    engine::Tween& flight =
        jump ? engine::Tweens::JumpTo(rect, end, 20, 1, 0.3f) : engine::Tweens::MoveTo(rect, end, 0.3f);
    flight.SetEase(engine::Ease::OutFlash);
    flight.OnComplete([this, done = std::move(completeAction)] {
        // The action runs before the bullet goes back, while no one else can have borrowed it.
        if (done)
            done();
        if (Pool* pool = Pool::Instance())
            pool->PoolObject(*this);
    });
}

void Bullet::PoolRelease()
{
    Poolable::PoolRelease();
    if (m_trailRenderer)
        m_trailRenderer->SetActive(false);
}

} // namespace morsel
