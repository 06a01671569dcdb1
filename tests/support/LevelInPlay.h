#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "foundation/content/LevelData.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/utils/Pool.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Ingredient.h"
#include "scene/templates/ClientTemplates.h"
#include "support/BoardScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A level in play on the real scene: the board and tray of BoardScene with the clients seated
// in a row above them. Every game draw from the opening on comes from a scripted stream that
// answers the least value once its script runs out, so shuffles keep their order and random
// picks take the first item unless a test scripts otherwise. The board can be laid out from a
// picture and read back as one. Header-only: it calls into the game.
class LevelInPlay : public BoardScene
{
public:
    // A level of one kind of client, with room for them all at once, and its boss; the
    // records come from the catalogs once the game has booted.
    explicit LevelInPlay(int visibleClients = 3, std::string_view client = "01_01_hen",
                         std::string_view boss = "01_06_bull")
    {
        const auto level = std::make_shared<morsel::LevelData>(
            "test", "Test", std::vector{morsel::IngredientType::CEREAL, morsel::IngredientType::PLANT}, 5, 10,
            std::vector{std::string(client)}, std::vector{std::string(boss)}, 4, false, visibleClients);
        auto scripted = std::make_unique<ScriptedRandom>(ScriptedRandom::WhenEmpty::Minimum);
        random = draws = scripted.get();
        game.scene.SetGameRandom(std::move(scripted));
        Open(level);
        engine::Object& canvas = game.scene.FindObjectOfType<engine::Canvas>()->GetObject();
        engine::Object& row = morsel::kit::Build(
            canvas, morsel::ClientRow(morsel::kit::At(morsel::kit::Anchor::Top, {0, -120}, {1000, 560})));
        const engine::RoutineHandle seating = morsel::ClientManager::Instance()->Setup(row);
        EXPECT_TRUE(RunUntil([&] { return !seating; })) << "the clients never sat down";
        Run(0.3f); // they have appeared
    }

    bool RunUntil(const std::function<bool()>& condition, float seconds = 10)
    {
        return game.RunUntil(condition, seconds);
    }
    void Run(float seconds) { game.Run(seconds); }
    void Frames(int count) { game.Frames(count); }

    static morsel::GridCell& Cell(int x, int y)
    {
        morsel::GridCell* cell = Board().Cell(x, y);
        EXPECT_NE(cell, nullptr) << x << ", " << y;
        return *cell;
    }

    // Puts a catalog ingredient or obstacle on a board cell at once.
    static morsel::Ingredient& Put(int x, int y, std::string_view id)
    {
        auto data = Ingredients().GetIngredientForId(id);
        const bool obstacle = !data;
        if (obstacle)
            data = Ingredients().GetObstacleForId(id);
        EXPECT_NE(data, nullptr) << id;
        auto* ingredient = dynamic_cast<morsel::Ingredient*>(
            morsel::Pool::Instance()->GetObject(obstacle ? "obstacle" : "ingredient"));
        ingredient->Setup(data, false);
        Cell(x, y).SetIngredient(ingredient, morsel::AnimationType::NONE, true, "");
        return *ingredient;
    }

    // The board's letters in pictures: two ingredients, a shielded one and two obstacles.
    static const std::vector<std::pair<char, std::string_view>>& Letters()
    {
        static const std::vector<std::pair<char, std::string_view>> letters{
            {'B', "bread"}, {'T', "tomato"}, {'P', "potato"}, {'R', "rock"}, {'I', "infiniteRock"}};
        return letters;
    }
    // Lays the board out from a picture: its rows from the top one down, separated by '/', a
    // letter a cell, '.' for an empty one. What the board held goes first.
    void Lay(std::string_view picture)
    {
        for (int x = 0; x < Board().Width(); ++x)
            for (int y = 0; y < Board().Height(); ++y)
                Cell(x, y).RemoveIngredient(0);
        Run(0.3f);
        const int side = Board().Height();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int place = (side - 1 - y) * (side + 1) + x;
                const char letter = picture.at(static_cast<std::size_t>(place));
                for (const auto& [known, id] : Letters())
                    if (letter == known)
                        Put(x, y, id);
            }
    }
    // The board as such a picture; a record without a letter shows as '?'.
    static std::string Picture()
    {
        std::string picture;
        const int side = Board().Height();
        for (int y = side - 1; y >= 0; --y) {
            for (int x = 0; x < side; ++x) {
                const morsel::Ingredient* held = Cell(x, y).GetIngredient();
                char letter = held ? '?' : '.';
                for (const auto& [known, id] : Letters())
                    if (held && held->Data()->Id == id)
                        letter = known;
                picture += letter;
            }
            if (y > 0)
                picture += '/';
        }
        return picture;
    }

    // The clients at the table, in slot order.
    static std::vector<morsel::Client*> Clients()
    {
        std::vector<morsel::Client*> clients;
        for (const auto& client : morsel::ClientManager::Instance()->CurrentClients())
            if (client)
                clients.push_back(client.Get());
        return clients;
    }

    // Of these sound ids, those whose clip a source is playing now, in the same order.
    std::vector<std::string> Playing(const std::vector<std::string>& ids) const
    {
        std::vector<std::string> playing;
        std::vector<engine::AudioSource*> sources;
        game.scene.FindObjectsOfType(sources, true);
        const morsel::SoundManager& sounds = *morsel::SoundManager::Instance();
        for (const std::string& id : ids) {
            const morsel::SoundAsset* asset = sounds.GetSoundById(id);
            for (const engine::AudioSource* source : sources)
                if (asset && source->IsPlaying() && source->Clip() == asset->clip) {
                    playing.push_back(id);
                    break;
                }
        }
        return playing;
    }

    // Starts a routine as its caller would, to be waited for with Finished.
    void Start(engine::Routine routine)
    {
        m_runner = &game.scene.CreateObject("Runner").AddComponent<Runner>();
        m_runner->StartRoutine(m_runner->Run(std::move(routine)));
    }
    bool Finished() const { return m_runner && m_runner->finished; }
    // Runs a routine to its end; the virtual seconds it took, or a negative value when it had
    // not ended after the limit.
    float RunToEnd(engine::Routine routine, float limit = 5)
    {
        Start(std::move(routine));
        float elapsed = 0;
        while (!Finished() && elapsed < limit) {
            game.host.Frame();
            elapsed += engine::VirtualHost::kFrame;
        }
        return Finished() ? elapsed : -1;
    }

    ScriptedRandom* draws = nullptr;

private:
    class Runner final : public engine::Component
    {
    public:
        engine::Routine Run(engine::Routine routine)
        {
            co_await std::move(routine);
            finished = true;
        }
        bool finished = false;
    };
    Runner* m_runner = nullptr;
};

} // namespace testing_support
