/*
 * Boots the game's own scene on test services and checks that what it authors is complete. The
 * stage has to be prepared before the scene is loaded, and a first frame has to run before the
 * managers are asked for anything. The first test then follows the start-up through the log until
 * the assets are in, while the other two read tables and compare them with what the managers can
 * deliver, so an entry added without its picture, text or clip fails here.
 */
#include "scene/GameScene.h"

#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "foundation/content/IdList.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/IngredientManager.h"
#include "progress/AdsManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerTutorial.h"
#include "scene/Stage.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// The real scene, booted on the virtual clock as the window would boot it.
TEST(GameSceneTest, TheGameBootsBehindItsLoadingScreen)
{
    // Declared ahead of the game so that it is already listening when the scene boots.
    testing_support::LogCapture log;
    testing_support::GameScene game;
    ASSERT_TRUE(morsel::PrepareStage(game.scene, MORSEL_TEST_ASSETS));
    game.scene.Load(morsel::BuildGameScene);
    game.services.PublisherRecord().Start({}); // as on the desktop: at once, with neither consent
    game.host.Frame();
    ASSERT_NE(morsel::UIManager::Instance()->CurrentView(), nullptr);
    EXPECT_EQ(morsel::UIManager::Instance()->CurrentView()->Id(), "loading");

    EXPECT_TRUE(game.RunUntilLoaded([&] { return log.Contains("Loaded assets in"); }));
    EXPECT_TRUE(log.Contains("EXECUTING : InitQuillonSDKCommandAction"));
    EXPECT_TRUE(log.Contains("EXECUTING : InitAssetsCommandAction"));
}

// What the scene authors for the player's state and the ingredients, read back as the game sees
// it once the catalogs are in.
TEST(GameSceneTest, ANewPlayerTheTutorialAndTheIngredientLooksAreComplete)
{
    testing_support::GameScene game;
    ASSERT_TRUE(morsel::PrepareStage(game.scene, MORSEL_TEST_ASSETS));
    game.scene.Load(morsel::BuildGameScene);
    game.host.Frame();
    EXPECT_NE(morsel::AdsManager::Instance(), nullptr) << "the video offers have their manager";

    // Loading from an empty store also writes the new player's state, which the next check reads
    // back.
    morsel::PlayerData::Instance()->Load();
    // The whole text is compared, so the order of the fields, the spacing and the date format
    // count as part of the save.
    EXPECT_EQ(game.store.GetString("playerCurrency"),
              R"({"Currencies":[{"Type":0,"Amount":0},{"Type":1,"Amount":0},{"Type":2,"Amount":5}],)"
              R"("NextEnergyRefillTime":"12/31/9999 23:59:59","IsEnergyUnlimited":false})")
        << "a new player holds every currency and a full bar of energy";
    const auto& tutorial = *morsel::PlayerData::Part<morsel::PlayerTutorial>();
    EXPECT_EQ(tutorial.CurrentStep().Messages,
              (std::vector<std::string>{"Tutorial.P0.S0.A", "Tutorial.P0.S0.B"}));

    const auto& phases = tutorial.Phases();
    // The two size checks are fatal because the code below indexes phases up to 2 and steps up to
    // 10.
    ASSERT_EQ(phases.size(), 3u) << "the first-run level, home and the reward reveal";
    ASSERT_EQ(phases[0].Steps.size(), 11u);
    // Level play moves these steps on itself, so they must not go on when read.
    for (std::size_t step : {3u, 4u, 7u, 9u, 10u})
        EXPECT_FALSE(phases[0].Steps[step].AutomaticallyGoToNextStep) << step;
    EXPECT_EQ(phases[0].Steps[8].MaskPos, morsel::TutorialRefPos::BIN) << "the step that shows the bin";
    EXPECT_EQ(phases[2].Steps[0].MaskPos, morsel::TutorialRefPos::REWARD_TOP);
    const engine::Localization& texts = engine::Localization::Current();
    for (const auto& phase : phases)
        for (const auto& step : phase.Steps) {
            // A step needs a place for its message and at least one text key, and a key has to
            // exist in the loaded texts.
            EXPECT_NE(step.MessagePos, morsel::TutorialRefPos::NONE);
            EXPECT_FALSE(step.Messages.empty());
            for (const std::string& key : step.Messages)
                EXPECT_TRUE(texts.Has(key)) << key;
        }

    const morsel::IngredientManager& ingredients = *morsel::IngredientManager::Instance();
    for (auto type :
         {morsel::IngredientType::CEREAL, morsel::IngredientType::PLANT, morsel::IngredientType::MEAT,
          morsel::IngredientType::DAIRY, morsel::IngredientType::CONFECTION}) {
        EXPECT_NE(ingredients.GetSpriteForIngredientType(type), nullptr);
        EXPECT_NE(ingredients.GetColorForIngredientType(type), glm::vec4(1, 1, 1, 1));
    }
    for (auto rarity : {morsel::Rarity::COMMON, morsel::Rarity::UNCOMMON, morsel::Rarity::RARE}) {
        const auto pattern = ingredients.GetTextureForRarity(rarity);
        ASSERT_NE(pattern, nullptr);
        EXPECT_TRUE(pattern->Options().repeat) << "a pattern is tiled";
    }
    EXPECT_EQ(ingredients.GetColorForLevel(0), glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "no colour before level 1";
    // The curve holds one value per step between levels, so there is one level more than there are
    // values: 9 values would make 10 the highest level.
    const auto maxLevel =
        static_cast<int>(ingredients.IngredientLevelCurve().MathExpression.PrecomputedValues.size()) + 1;
    // Fatal, because the loop below relies on this being the true upper end. Grey is the answer
    // for level 0, so a grey level in the loop is one that has no colour of its own.
    ASSERT_TRUE(ingredients.IsMaxLevel(maxLevel));
    for (int level = 1; level <= maxLevel; ++level)
        EXPECT_NE(ingredients.GetColorForLevel(level), glm::vec4(0.5f, 0.5f, 0.5f, 1)) << level;
}

TEST(GameSceneTest, EverySoundOfItsTableHasAClipAndASource)
{
    testing_support::GameScene game;
    ASSERT_TRUE(morsel::PrepareStage(game.scene, MORSEL_TEST_ASSETS));
    game.scene.Load(morsel::BuildGameScene);
    game.host.Frame();
    // A list that fails to load becomes an empty one, which the next check rejects; otherwise the
    // loop would pass without testing a sound.
    const auto ids = morsel::IdList::Load<morsel::SoundIds>().value_or(morsel::SoundIds{});
    ASSERT_FALSE(ids.Ids().empty());
    morsel::SoundManager* sounds = morsel::SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    for (const std::string& id : ids.Ids()) {
        const morsel::SoundAsset* sound = sounds->GetSoundById(id);
        // Fatal, since the next line reads through the pointer.
        ASSERT_NE(sound, nullptr) << id;
        EXPECT_NE(sound->clip, nullptr) << id;
        EXPECT_NE(sounds->GetFreeAudioSource(id), nullptr) << id;
    }
}

} // namespace
