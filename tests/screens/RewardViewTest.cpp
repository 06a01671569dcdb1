#include "screens/RewardView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/RewardData.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "support/LogCapture.h"
#include "support/ScreenScene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

using Reward = std::shared_ptr<const morsel::RewardData>;

Reward Coins(int amount)
{
    return std::make_shared<const morsel::RewardData>("coin1", morsel::RewardType::CURRENCY,
                                                      morsel::CurrencyType::COIN, morsel::UpgradeType::NONE,
                                                      "Coins", std::nullopt, amount);
}

Reward Experience(const std::string& id, int amount)
{
    return std::make_shared<const morsel::RewardData>(id, morsel::RewardType::INGREDIENT,
                                                      morsel::CurrencyType::NONE, morsel::UpgradeType::NONE,
                                                      "Experience of " + id, std::nullopt, amount);
}

// An ingredient the player does not start with.
std::shared_ptr<const morsel::IngredientData> LockedIngredient()
{
    for (const auto& ingredient : morsel::IngredientManager::Instance()->AllIngredients())
        if (!ingredient->Unlocked)
            return ingredient;
    return nullptr;
}

struct RewardViewTest : ::testing::Test
{
    ScreenScene game;
    int claimed = 0;
    int closed = 0;
    engine::Subscription claimedSubscription =
        morsel::RewardView::OnRewardClaimed.Subscribe([this] { ++claimed; });
    engine::Subscription closedSubscription =
        morsel::RewardView::OnRewardViewClosed.Subscribe([this] { ++closed; });

    void Open(std::any rewards)
    {
        morsel::UIManager::Instance()->OpenViewAdditive("reward", std::move(rewards));
        game.Run(0.3f);
    }
    void Tap() { game.TapOn("reward", "Background"); }
    std::string Text(const char* path) const
    {
        return ScreenScene::At("reward", path).Require<engine::Label>().Text();
    }
    float NewAlpha() const
    {
        return ScreenScene::At("reward", "ImageContainer/NewContainer")
            .Require<engine::CanvasGroup>()
            .Alpha();
    }
    bool IsOpen() const { return ScreenScene::View("reward")->IsOpened(); }
};

TEST_F(RewardViewTest, ATapSkipsTheRevealTheNextClosesAndTheCloseIsReportedAfterItsTransition)
{
    Open(Coins(250));
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Text("InfoContainer/NameText"), "") << "the title waits 0.75 s";
    Tap();
    EXPECT_EQ(Text("InfoContainer/NameText"), "Coins") << "skipped to the end at once";
    EXPECT_FALSE(ScreenScene::At("reward", "InfoContainer/AmountText").ActiveSelf());
    EXPECT_FALSE(ScreenScene::At("reward", "InfoContainer/DescriptionText").ActiveSelf())
        << "a currency without a description shows none";

    const auto haptics = game.services.HapticsRecord().Played().size();
    Tap();
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), haptics + 1) << "the closing selection haptic";
    EXPECT_EQ(closed, 0) << "not before the transition has ended";
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardViewTest, NothingToRevealClosesOnTheFirstTap)
{
    for (const std::any& parameter : {std::any{}, std::any{std::vector<Reward>{}}, std::any{42}}) {
        Open(parameter);
        Tap();
        game.Run(0.5f);
        EXPECT_FALSE(IsOpen());
    }
}

// One ingredient given twice in a list: each reveal shows its own step, so the first one,
// which brought the ingredient, is marked new, and the second is not; the gauge stops at the
// experience each step left.
TEST_F(RewardViewTest, OneIngredientTwiceShowsEachStepAndNewOnlyOnTheFirst)
{
    const auto ingredient = LockedIngredient();
    ASSERT_NE(ingredient, nullptr);
    const int need = static_cast<int>(morsel::IngredientManager::Instance()->GetXPNeededForLevel(1));
    ASSERT_GT(need, 3) << "both steps stay within the first level";
    auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
    collection.IncreaseIngredientXp(ingredient->Id, 3); // what the two rewards granted
    Open(std::vector<Reward>{Experience(ingredient->Id, 1), Coins(5), Experience(ingredient->Id, 2)});

    Tap(); // skip the first
    EXPECT_EQ(Text("InfoContainer/AmountText"), "+1");
    EXPECT_EQ(Text("InfoContainer/CompletionGauge/Text"), fmt::format("1/{}", need));
    EXPECT_EQ(NewAlpha(), 1) << "the first reward brought the ingredient";
    Tap(); // next: the coins, behind the flash
    game.Run(0.3f);
    Tap(); // skip the coins
    Tap(); // next: the second step, left to run to its end
    game.Run(4.0f);
    EXPECT_EQ(Text("InfoContainer/AmountText"), "+2");
    EXPECT_EQ(Text("InfoContainer/CompletionGauge/Text"), fmt::format("3/{}", need));
    EXPECT_EQ(NewAlpha(), 0) << "the ingredient was already owned";
    EXPECT_EQ(claimed, 1) << "one opening";
}

// The flash between two rewards takes the taps that land during it, so a quick second tap can
// neither skip the next reward unseen nor close the screen under the flash's own setup.
TEST_F(RewardViewTest, ATapDuringTheFlashIsTakenByIt)
{
    const auto ingredient = LockedIngredient();
    ASSERT_NE(ingredient, nullptr);
    Open(std::vector<Reward>{Experience(ingredient->Id, 1), Coins(7)});
    Tap(); // skip the first
    Tap(); // next, behind the flash
    Tap(); // lands on the flash
    game.Run(0.3f);
    ASSERT_TRUE(IsOpen());
    Tap(); // skip the second
    EXPECT_EQ(Text("InfoContainer/NameText"), "Coins");
    Tap();
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen());
}

// A later opening reveals only its own rewards, with the experience they brought.
TEST_F(RewardViewTest, ASecondOpeningShowsItsOwnStep)
{
    const auto ingredient = LockedIngredient();
    const int need = static_cast<int>(morsel::IngredientManager::Instance()->GetXPNeededForLevel(1));
    auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
    collection.IncreaseIngredientXp(ingredient->Id, 1);
    Open(Experience(ingredient->Id, 1));
    Tap();
    Tap();
    game.Run(0.6f);
    ASSERT_FALSE(IsOpen());

    collection.IncreaseIngredientXp(ingredient->Id, 2);
    Open(Experience(ingredient->Id, 2));
    game.Run(4.0f);
    EXPECT_EQ(Text("InfoContainer/AmountText"), "+2");
    EXPECT_EQ(Text("InfoContainer/CompletionGauge/Text"), fmt::format("3/{}", need));
    EXPECT_EQ(NewAlpha(), 0);
}

TEST_F(RewardViewTest, ARewardOfNoCatalogIngredientIsPassedOverWithALogLine)
{
    testing_support::LogCapture log;
    Open(std::vector<Reward>{Experience("no_such_ingredient", 10), Coins(7)});
    EXPECT_TRUE(log.Contains("no_such_ingredient"));
    Tap();
    EXPECT_EQ(Text("InfoContainer/NameText"), "Coins") << "the coins are the first reward shown";
    Tap();
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen()) << "and the last";
}

TEST_F(RewardViewTest, TheLevelBadgeReadsTheLevelsAboveTheFirst)
{
    const auto ingredient = LockedIngredient();
    auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
    const auto& manager = *morsel::IngredientManager::Instance();
    int xp = 0;
    while (manager.GetIngredientLevel(ingredient->Id, xp) < 3)
        ++xp;
    collection.IncreaseIngredientXp(ingredient->Id, xp);
    Open(Experience(ingredient->Id, xp));
    game.Run(4.0f); // the gauge runs through two levels
    EXPECT_EQ(Text("ImageContainer/LevelContainer/Text"), "+2");
    EXPECT_EQ(ScreenScene::At("reward", "ImageContainer/LevelContainer").Rect().LocalScale().x, 1);
}

} // namespace
