/*
 * Starts and ends sessions on a store's file; the time Quit gives back can be passed to the next
 * start.
 */
#include "commands/StoredStart.h"

#include "engine/assets/AssetLoader.h"

namespace playtest {

std::unique_ptr<Session> StartOnStore(const Common& common, const std::filesystem::path& store,
                                      std::optional<engine::LocalTime> now, std::string& failure)
{
    auto session = std::make_unique<Session>(common.assets, engine::ScreenInfo{}, common.seed);
    // Set before the boot, so the game already boots at the later time.
    if (now)
        session->services.Clock().Set(*now);
    if (session->store.Open(store) != engine::PreferenceStore::OpenResult::Opened) {
        failure = "the store did not open";
        return nullptr;
    }
    session->scene.System<engine::AssetLoader>().SetSynchronous(true);
    if (!session->BootGame()) {
        failure = "the game did not boot";
        return nullptr;
    }
    session->RunPastBoot();
    return session;
}

engine::LocalTime Quit(std::unique_ptr<Session>& session)
{
    session->host.Quit();
    // Read before the reset, since the clock goes with the session; the caller's pointer is null
    // afterwards.
    const engine::LocalTime now = session->services.Clock().Now();
    session.reset();
    return now;
}

} // namespace playtest
