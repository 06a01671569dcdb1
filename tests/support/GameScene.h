#pragma once

#include "driver/Session.h"
#include "engine/assets/PackedResources.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/EventSystem.h"

#include <memory>
#include <string>

namespace testing_support {

// The game's scene without a window, on the shipped assets, as the tool drives it.
class GameScene : public playtest::Session
{
public:
    explicit GameScene(engine::ScreenInfo screen = {}) : Session(MORSEL_TEST_ASSETS, screen) {}

    // Reads the packed files from another folder from now on (a game missing some of them).
    void UsePackedFolder(const std::string& folder)
    {
        m_otherResources = std::make_unique<engine::PackedResources>(folder);
    }

private:
    std::unique_ptr<engine::PackedResources> m_otherResources;
};

} // namespace testing_support
