#include "screens/LoadingView.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace morsel {
namespace {

constexpr float kFillSeconds = 0.2f;

} // namespace

void LoadingView::Initialize()
{
    if (engine::Object* bar = GetObject().Find("Loader/FillImage"))
        m_loadingProgress = bar->GetComponent<engine::Image>();
}

void LoadingView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    m_timer = 0;
    if (m_loadingProgress)
        m_loadingProgress->SetFillAmount(0);
    const auto* action = std::any_cast<std::function<void()>>(&Parameters());
    m_completeAction = action ? *action : nullptr;
}

// The bar fills on the game's time; the boot's progress moves it too, and whichever asked
// last wins, so during the minimum time the bar may step back to the timer's value.
void LoadingView::OnUpdate()
{
    if (!IsOpened() || m_timer >= m_minLoadingTime)
        return;
    m_timer += engine::Time::DeltaTime();
    SetLoadingValue(m_timer / m_minLoadingTime);
    if (m_timer >= m_minLoadingTime) {
        m_timer = m_minLoadingTime;
        if (m_completeAction)
            m_completeAction();
    }
}

void LoadingView::SetLoadingValue(float value)
{
    if (!m_loadingProgress)
        return;
    if (engine::Tween* running = m_loadingTween.Get())
        running->Kill();
    m_shownFill = m_loadingProgress->FillAmount();
    m_loadingTween = &engine::Tweens::To<float>(
                          *m_loadingProgress, [this] { return m_shownFill; },
                          [this](float fill) {
                              m_shownFill = fill;
                              m_loadingProgress->SetFillAmount(fill);
                          },
                          value, kFillSeconds)
                          .SetEase(engine::Ease::OutCubic)
                          .SetLink(*this);
}

} // namespace morsel
