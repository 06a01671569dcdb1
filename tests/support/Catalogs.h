#pragma once

#include "engine/core/Scene.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "progress/MissionManager.h"
#include "progress/ProfileManager.h"

#include <gtest/gtest.h>

namespace testing_support {

// The content catalogs that the player's state reads, on one object of the scene, loaded as
// the start sequence loads them from the packed files in force. Header-only: it calls into
// the game.
inline engine::Object& AddCatalogs(engine::Scene& scene)
{
    engine::Object& catalogs = scene.CreateObject("catalogs");
    EXPECT_TRUE(catalogs.AddComponent<morsel::ClientManager>().Load());
    EXPECT_TRUE(catalogs.AddComponent<morsel::IngredientManager>().Load());
    EXPECT_TRUE(catalogs.AddComponent<morsel::MissionManager>().Load());
    EXPECT_TRUE(catalogs.AddComponent<morsel::ProfileManager>().Load());
    return catalogs;
}

} // namespace testing_support
