#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"
#include "support/GameScene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <string>

namespace testing_support {

// The whole game booted on the virtual host, past its first run by default, so that it opens
// on the home screen; screens are then reached by touch. Header-only: it calls into the game.
class BootedGame : public GameScene
{
public:
    struct Options
    {
        engine::ScreenInfo screen{};
        std::string language = "en";
        // The tutorial phase saved before the boot: 0 is the very first run.
        int tutorialPhase = 3;
        bool developmentBuild = false;
    };

    BootedGame() : BootedGame(Options{}) {}
    explicit BootedGame(Options options) : GameScene(options.screen), m_options(std::move(options))
    {
        services.Device().SetLanguage(m_options.language);
        services.Device().SetDevelopmentBuild(m_options.developmentBuild);
        store.SetString("playerTutorial",
                        fmt::format(R"({{"WorldChanged":false,"ShownCongratulations":false,"CurrentPhase":{}}})",
                                    m_options.tutorialPhase));
    }

    // Boots until the first real screen has opened; false if it did not.
    bool Boot()
    {
        if (!morsel::PrepareStage(scene, MORSEL_TEST_ASSETS))
            return false;
        scene.Load(morsel::BuildGameScene);
        services.PublisherRecord().Start({});
        const char* first = m_options.tutorialPhase == 0 ? "game" : "home";
        if (RunUntilLoaded([&] { return IsShown(first); }))
            return true;
        const morsel::UIView* current = morsel::UIManager::Instance()->CurrentView();
        ADD_FAILURE() << "the boot ended on " << (current ? current->Id() : "no view");
        return false;
    }

    static morsel::UIView* View(std::string_view id)
    {
        morsel::UIManager* views = morsel::UIManager::Instance();
        return views ? views->GetView(id) : nullptr;
    }
    // Opened and done appearing: it takes touches.
    static bool IsShown(std::string_view id)
    {
        morsel::UIView* view = View(id);
        return view && view->IsOpened() && view->GetObject().ActiveInHierarchy() && !IsMoving(*view);
    }
    // The object at a path under a view's root; a missing one fails the test with its path.
    static engine::Object& At(std::string_view view, std::string_view path)
    {
        morsel::UIView* found = View(view);
        if (!found)
            throw std::runtime_error(fmt::format("no view {}", view));
        return path.empty() ? found->GetObject() : found->GetObject().Get(path);
    }

    // Taps the middle of an object on screen and lets the touch be handled.
    void TapOn(const engine::Object& object)
    {
        const auto corners = object.Rect().WorldCorners();
        host.Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
        host.Frame();
    }
    void TapOn(std::string_view view, std::string_view path) { TapOn(At(view, path)); }
    // Taps, then runs until the view is shown; true if it was.
    bool TapAndWait(std::string_view view, std::string_view path, std::string_view opens)
    {
        TapOn(view, path);
        return RunUntil([&] { return IsShown(opens); }, 5);
    }

    // Draws the frame as it stands into the temporary folder; false without a GPU.
    bool Picture(const std::string& name)
    {
        const auto folder = std::filesystem::temp_directory_path() / "morsel-screens";
        std::filesystem::create_directories(folder);
        return host.Picture((folder / (name + ".png")).string());
    }

private:
    static bool IsMoving(const morsel::UIView& view);

    Options m_options;
};

inline bool BootedGame::IsMoving(const morsel::UIView& view)
{
    // A view appears over its fading time; its group is interactable once it is done.
    const auto* group = view.GetObject().GetComponent<engine::CanvasGroup>();
    return group && !group->IsInteractable();
}

} // namespace testing_support
