#pragma once

#include "engine/core/Scene.h"
#include "engine/platform/DeviceServicesRecording.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/VirtualHost.h"
#include "progress/PlayerData.h"

#include <chrono>
#include <memory>

namespace testing_support {

// The player's state over several starts of the game: one store (in memory) and one virtual
// wall clock outlive the scenes, and each start makes the scene anew, run by a virtual host
// that serves them as the game's host does and whose frames move the clock on. Header-only:
// it calls into the game.
class PlayerBoot
{
public:
    // A Monday afternoon, far from midnight and from the mission hours.
    static constexpr engine::LocalTime kStart{std::chrono::local_days{std::chrono::year{2025} / 3 / 3} +
                                              std::chrono::hours{14}};

    PlayerBoot()
    {
        services.Clock().Set(kStart);
        Boot();
    }
    PlayerBoot(const PlayerBoot&) = delete;
    PlayerBoot& operator=(const PlayerBoot&) = delete;

    // A new scene, as at the next start; what is in the store and the time stay.
    engine::Scene& Boot()
    {
        host.reset();
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        host = std::make_unique<engine::VirtualHost>(*scene, engine::ScreenInfo{},
                                                     engine::HostServices{&store, &services});
        host->FollowWallClock(&services.Clock());
        return *scene;
    }

    // The player's object with the parts, in that order, then the hub. The parts can be set
    // up before the hub loads them.
    template <typename... Parts> morsel::PlayerData& MakeHub()
    {
        engine::Object& object = scene->CreateObject("player");
        (object.AddComponent<Parts>(), ...);
        return object.AddComponent<morsel::PlayerData>();
    }

    engine::LocalTime Now() const { return services.Clock().Now(); }
    // Moves the clock with no frame in between, as while the game is in the background.
    void Wait(std::chrono::milliseconds span) { services.Clock().Advance(span); }

    engine::PreferenceStore store;
    engine::DeviceServicesRecording services;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::VirtualHost> host;
};

} // namespace testing_support
