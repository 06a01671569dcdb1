/*
 * Polls the device clock on each update and repaints the home and game backgrounds when the hour
 * differs from the last one painted; it also passes the saved post-processing setting to the
 * renderer. OnStart finds both views before its first paint, which is not animated, unlike those
 * from OnUpdate.
 */
#include "foundation/presentation/VFXManager.h"

#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/RenderSettings.h"
#include "foundation/presentation/BackgroundColorTarget.h"
#include "foundation/presentation/UIManager.h"
#include "progress/SaveManager.h"

namespace morsel {
namespace {

// The view of that id when its background follows the time of day.
UIView* BackgroundView(std::string_view id)
{
    UIView* view = UIManager::Instance() ? UIManager::Instance()->GetView(id) : nullptr;
    // A view of another class counts as absent, so Paint later skips it.
    return dynamic_cast<BackgroundColorTarget*>(view) ? view : nullptr;
}

void Paint(const engine::Weak<UIView>& view, const ColorTuple& colors, bool animated)
{
    // The cast of a null pointer is null, so a view that was not found or is gone needs no check
    // of its own.
    if (auto* target = dynamic_cast<BackgroundColorTarget*>(view.Get()))
        target->UpdateBackgroundColor(colors, animated);
}

} // namespace

void VFXManager::OnStart()
{
    m_homeView = BackgroundView("home");
    m_gameView = BackgroundView("game");
    UpdateBackgroundColor(false);
    SyncPostProcess();
}

void VFXManager::OnUpdate()
{
    UpdateBackgroundColor(true);
}

const ColorTuple& VFXManager::ColorsAt(int hour) const
{
    // The order of the tests matters. With morning at 6, afternoon at 12 and evening at 18, hour 8
    // is morning and 20 evening; 3 is night, being below 12 but not caught as morning; 14 falls
    // through to afternoon.
    const BackgroundColorData& data = m_backgroundColorData;
    if (hour >= data.MorningTime && hour < data.AfternoonTime)
        return data.MorningColor;
    if (hour >= data.EveningTime)
        return data.EveningColor;
    if (hour < data.AfternoonTime)
        return data.NightColor;
    return data.AfternoonColor;
}

void VFXManager::UpdateBackgroundColor(bool animated)
{
    const engine::DeviceServices* services = engine::DeviceServices::Current();
    if (!services)
        return;
    const int hour = services->GetWallClock().Hour();
    // The stored hour starts at -1, so the first clock reading counts as a change.
    if (hour == m_currentHour)
        return;
    m_currentHour = hour;
    // Both views take it, shown or not.
    const ColorTuple& colors = ColorsAt(hour);
    Paint(m_homeView, colors, animated);
    Paint(m_gameView, colors, animated);
}

void VFXManager::SyncPostProcess()
{
    SetPostProcessEnabled(SaveManager::GetPostProcessEnabled());
}

void VFXManager::SetPostProcessEnabled(bool enabled)
{
    engine::Scene::Current()->System<engine::RenderSettings>().SetPostProcessing(enabled);
}

} // namespace morsel
