#pragma once

#include "engine/assets/PackedResources.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/MissionManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/ProfileManager.h"
#include "progress/RewardManager.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"
#include "support/GameScene.h"

#include <filesystem>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

// The game's own scene, every screen and manager, started as the boot starts it (texts in the
// device's language, the catalogs, the player's state) but without waiting for the asset groups,
// which no screen around the levels needs: the boot step itself stays off. Screens are then
// opened through the view manager and used by touch. Header-only: it calls into the game.
class ScreenScene : public GameScene
{
public:
    struct Options
    {
        engine::ScreenInfo screen{};
        std::string language = "en";
        bool developmentBuild = false;
        // Written into the store before the player's state loads (key, JSON document).
        std::vector<std::pair<std::string, std::string>> saved{};
    };

    ScreenScene() : ScreenScene(Options{}) {}
    explicit ScreenScene(const Options& options) : GameScene(options.screen)
    {
        services.Device().SetLanguage(options.language);
        services.Device().SetDevelopmentBuild(options.developmentBuild);
        // Past the first run, so that home opens without the tutorial.
        store.SetString("playerTutorial",
                        R"({"WorldChanged":false,"ShownCongratulations":false,"CurrentPhase":3})");
        for (const auto& [key, document] : options.saved)
            store.SetString(key, document);
        if (!morsel::PrepareStage(scene, MORSEL_TEST_ASSETS))
            throw std::runtime_error("the stage could not be prepared");
        scene.Load([](engine::Scene& built) {
            morsel::BuildGameScene(built);
            built.Find("Managers")->Get("LoadingManager").SetActive(false);
        });
        engine::Localization& texts = engine::Localization::Current();
        for (const char* sheet : {"Texts/Interface", "Texts/Content"})
            texts.AddSheet(engine::PackedResources::Current()->ReadText(sheet).value_or(""));
        texts.SetLanguage(options.language == "fr" ? "French" : "English");
        morsel::ClientManager::Instance()->Load();
        morsel::IngredientManager::Instance()->Load();
        morsel::RewardManager::Instance()->Load();
        morsel::LevelManager::Instance()->Load();
        morsel::MissionManager::Instance()->Load();
        morsel::ProfileManager::Instance()->Load();
        morsel::PlayerData::Instance()->Load();
        host.Frame();
    }

    // Opens an exclusive view and runs until it is shown; false if it was not.
    bool Show(const std::string& id, std::any parameters = {})
    {
        morsel::UIManager::Instance()->OpenView(id, std::move(parameters));
        return RunUntil([&] { return IsShown(id); }, 5);
    }

    static morsel::UIView* View(std::string_view id) { return morsel::UIManager::Instance()->GetView(id); }
    template <typename T> static T& ViewAs(std::string_view id) { return dynamic_cast<T&>(*View(id)); }
    // Opened and done appearing: it takes touches.
    static bool IsShown(std::string_view id)
    {
        const morsel::UIView* view = View(id);
        if (!view || !view->IsOpened() || !view->GetObject().ActiveInHierarchy())
            return false;
        const auto* group = view->GetObject().GetComponent<engine::CanvasGroup>();
        return !group || group->IsInteractable();
    }
    // The object at a path under a view's root; a missing one is a scene error naming it.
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
    // Taps, then runs until a view is shown; true if it was.
    bool TapUntilShown(std::string_view view, std::string_view path, std::string_view opens)
    {
        TapOn(view, path);
        return RunUntil([&] { return IsShown(opens); }, 5);
    }

    // Taps through the reward screen, if it is open, until it has closed; false if it stays.
    bool DismissReward()
    {
        for (int tap = 0; tap < 40 && View("reward") && View("reward")->IsOpened(); ++tap) {
            if (IsShown("reward"))
                TapOn("reward", "Background");
            Run(0.3f);
        }
        return !View("reward") || !View("reward")->IsOpened();
    }

    // Some of everything met and owned, with cards and levels, so that pictures of the screens
    // show each state of their cells.
    static void MeetAndOwnSome()
    {
        auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
        const auto& clients = morsel::ClientManager::Instance()->AllClients();
        for (std::size_t i = 0; i < clients.size(); i += 2) {
            collection.EncounterClient(clients[i]->Id);
            if (i % 4 == 0)
                collection.AddClientCard(clients[i]->Id);
        }
        const auto& ingredients = morsel::IngredientManager::Instance()->AllIngredients();
        for (std::size_t i = 0; i < ingredients.size(); i += 3)
            collection.IncreaseIngredientXp(ingredients[i]->Id, static_cast<int>(i) * 7);
    }

    // Waits for the pictures loaded by address, then draws the frame into the temporary
    // folder; false without a GPU.
    bool Picture(const std::string& name)
    {
        for (int frame = 0; frame < 40; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            host.Frame();
        }
        const auto folder = std::filesystem::temp_directory_path() / "morsel-screens";
        std::filesystem::create_directories(folder);
        return host.Picture((folder / (name + ".png")).string());
    }
};

} // namespace testing_support
