/*
 * Schedules a local reminder each time the game loses focus, choosing between refilled energy and
 * new missions from the player's current state. OnCreate fetches the notification service that the
 * other methods use, so it has to run first. Setup then starts the asynchronous registration, and
 * until that has finished a loss of focus schedules nothing.
 */
#include "progress/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "foundation/content/Constants.h"
#include "foundation/content/Localize.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMissions.h"
#include "progress/SaveManager.h"

#include <chrono>

namespace morsel {
namespace {

engine::LocalTime Now()
{
    return engine::DeviceServices::Current()->GetWallClock().Now();
}

// Keeps fractions of a minute, and is negative for a time already past.
double MinutesUntil(engine::LocalTime time)
{
    return std::chrono::duration<double, std::ratio<60>>(time - Now()).count();
}

} // namespace

void NotificationManager::OnCreate()
{
    Singleton<NotificationManager>::OnCreate();
    m_manager = &engine::DeviceServices::Current()->GetNotifications();
}

void NotificationManager::OnFocusChanged(bool focused)
{
    if (!focused)
        ScheduleNotifications();
}

void NotificationManager::Setup()
{
    const engine::RoutineState* running = m_initialization.Get();
    // A registration still under way also counts, so repeated calls don't start a second one. If a
    // routine ended without the service being initialized, calling again starts a new attempt.
    if (m_manager->IsInitialized() || (running && !running->IsDone()))
        return;
    m_initialization = StartRoutine(Initialize());
}

engine::Routine NotificationManager::Initialize()
{
    // The request is held in a local, which keeps it alive in the coroutine's frame while the
    // routine is suspended.
    const auto request =
        m_manager->Initialize({"default_channel", "Default Game Channel", "Generic notifications"});
    co_await *request;
}

void NotificationManager::ScheduleNotifications()
{
    if (!m_manager->IsInitialized())
        return;
    // The player's setting is only asked for when a SaveManager exists; without one, scheduling
    // goes ahead.
    if (SaveManager::Instance() && !SaveManager::GetNotificationsEnabled())
        return;
    const PlayerCurrency* currency = PlayerData::Part<PlayerCurrency>();
    const PlayerMissions* missions = PlayerData::Part<PlayerMissions>();
    if (!currency || !missions)
        return;
    std::string title;
    double delay = 0;
    if (currency->IsEnergyUnlimited()) {
        // With a full set of missions the next top-up would add none, so there is nothing to
        // announce.
        if (static_cast<int>(missions->GetMissions().size()) >= Constants::MISSION_COUNT)
            return;
        title = Localize({"Notification.Missions", {}});
        delay = MinutesUntil(missions->NextMissionsTime());
    } else {
        const int energy = currency->Get(CurrencyType::ENERGY);
        if (energy >= Constants::ENERGY_MAX)
            return;
        title = Localize({"Notification.Energy", {}});
        // The first missing point arrives at the next refill time, hence the 1 taken off, and each
        // further one takes a full refill period, converted from seconds to minutes. With a
        // maximum of 5, energy at 2, a period of 1200 seconds and the next refill in 10 minutes,
        // that is 10 + 20 * 2 = 50 minutes.
        delay = MinutesUntil(currency->NextEnergyRefillTime()) +
                Constants::ENERGY_REFILL_TIME / 60.0 * (Constants::ENERGY_MAX - 1 - energy);
    }
    ScheduleNotification(title, "", delay);
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& body,
                                               double scheduleTimeInMinutes)
{
    // Converts the fractional minutes to whole milliseconds, dropping any remainder, before they
    // are added to the clock: 1.5 minutes become 90,000 ms.
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double, std::ratio<60>>(scheduleTimeInMinutes));
    m_manager->Schedule({title, body, Now() + delay, "icon_0", true});
    engine::Log::Info("[NotificationManager] Notification sent");
}

} // namespace morsel
