#pragma once

#include "engine/core/Scene.h"
#include "play/ClientManager.h"
#include "support/PackedFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testing_support {

// A scene whose client catalog holds one plain client for each id, in that order, or the
// shipped clients. Header-only: it calls into the game.
class ClientCatalog
{
public:
    explicit ClientCatalog(std::initializer_list<std::string_view> ids)
    {
        std::string records;
        for (std::string_view id : ids)
            records += fmt::format("{}{{\"id\": \"{}\", \"hunger\": 4, \"appearanceRate\": 1}}",
                                   records.empty() ? "" : ",", id);
        const PackedFolder folder = PackedFolder::Empty("client_catalog");
        folder.Write("Data/clients.json", "{\"Clients\": [" + records + "]}");
        EXPECT_TRUE(m_manager.Load());
    }
    // The shipped catalog.
    ClientCatalog()
    {
        const PackedFolder folder = PackedFolder::Shipped();
        EXPECT_TRUE(m_manager.Load());
    }

    engine::Scene& Scene() { return m_scene; }
    morsel::ClientManager& Manager() { return m_manager; }

private:
    engine::Scene m_scene;
    morsel::ClientManager& m_manager = m_scene.CreateObject("clients").AddComponent<morsel::ClientManager>();
};

} // namespace testing_support
