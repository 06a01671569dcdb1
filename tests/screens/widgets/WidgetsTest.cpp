/*
 * Checks the small widgets through the texts, fills and rotations they show. Gauges, the level
 * plate and the gift are built under a holder on the home screen; the currency gauges are the ones
 * home already has. Values are set directly or through the player's data, then frames are run so
 * that animated counts can be seen both on their way and at their end.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "scene/kit/Node.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/widgets/CurrencyGauge.h"
#include "screens/widgets/Gift.h"
#include "screens/widgets/IngredientLevelGauge.h"
#include "screens/widgets/LevelContainer.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

struct WidgetsTest : ::testing::Test
{
    ScreenScene game;
    engine::Object* holder = nullptr;

    void SetUp() override
    {
        holder = &ScreenScene::At("home", "").AddChild("TestWidgets");
        // Kept inactive so that a widget built under it does not wake before its children are in
        // place.
        holder->SetActive(false);
        ASSERT_TRUE(game.Show("home"));
    }
    // Builds a widget out of sight and wakes it, as a screen does when it first opens.
    template <typename T> T& Make(kit::Node node)
    {
        engine::Object& built = kit::Build(*holder, parts::Attach<T>(std::move(node)));
        holder->SetActive(true);
        return built.Require<T>();
    }
    static std::string Text(const engine::Component& widget)
    {
        return widget.GetObject().Get<engine::Label>("Text").Text();
    }
    static float Fill(const engine::Component& widget)
    {
        return widget.GetObject().Get<engine::Image>("Fill").FillAmount();
    }
};

TEST_F(WidgetsTest, AGaugeRoundsHalfToEvenAndAnAnimatedCountEndsOnTheTrueValue)
{
    Gauge& gauge = Make<Gauge>(parts::GaugeFrame({.name = "Gauge"}));
    gauge.SetValue(0.5f, false);
    EXPECT_EQ(Text(gauge), "50%");
    EXPECT_EQ(gauge.GetObject().Get<engine::Label>("Fill/Text").Text(), "50%") << "both texts";
    // 0.125 is exact in binary, so this is a true tie at 12.5%. Half to even gives 12, where
    // rounding half up would give 13.
    gauge.SetValue(0.125f, false);
    EXPECT_EQ(Text(gauge), "12%");

    // The last flag chooses the animation: false puts the count at 0/7 at once, and true on the
    // next call makes it run from there.
    gauge.SetValue(0, 7, false, false);
    std::vector<std::string> shown;
    gauge.SetValue(3, 7, false, true);
    for (int frame = 0; frame < 20; ++frame) {
        game.host.Frame();
        // Keeps a text only when it differs from the one before, so the list holds the sequence of
        // counts however many frames each one lasts.
        if (shown.empty() || shown.back() != Text(gauge))
            shown.push_back(Text(gauge));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0/7", "1/7", "2/7", "3/7"}));
    // 13/22 x 22 floors to 12 in single precision: the end still shows 13.
    gauge.SetValue(0, 22, false, false);
    gauge.SetValue(13, 22, false, true);
    game.Run(0.3f);
    EXPECT_EQ(Text(gauge), "13/22");
}

TEST_F(WidgetsTest, ALevelGaugeRaisesTheStartLevelAndEachLevelReachedUpToTheMaximum)
{
    IngredientLevelGauge& gauge = Make<IngredientLevelGauge>(parts::GaugeFrame({.name = "Level"}));
    auto ingredient = IngredientManager::Instance()->GetIngredientForId("bread");
    ASSERT_NE(ingredient, nullptr);
    PlayerCollection& collection = *PlayerData::Part<PlayerCollection>();
    const int start = collection.GetIngredientXp("bread");
    // The expected levels below hold only for a start within level 1.
    ASSERT_EQ(IngredientManager::Instance()->GetIngredientLevel("bread", start), 1);
    std::vector<int> levels;
    auto heard = IngredientLevelGauge::OnLevelUp.Subscribe([&](int level, bool) { levels.push_back(level); });

    // Through two levels: 20 and 30 more, and 5 into the third.
    const int gain = 20 - start + 30 + 5;
    // The experience is added first; the gauge is then told how much of the total is new. From a
    // start of 0 the gain is 55: 20 fills level 1, 30 fills level 2, and 5 of 40 remain.
    collection.IncreaseIngredientXp("bread", gain);
    const auto animation = gauge.SetIngredient(ingredient, gain);
    // The handle turns false when the animation has ended; the 3 seconds are only a limit.
    game.RunUntil([&] { return !animation; }, 3);
    // Level 1 is in the list because the start level is raised too, not just the levels gained.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Text(gauge), "5/40");

    // Past the curve's end: the maximum, never a division by nothing.
    levels.clear();
    collection.IncreaseIngredientXp("bread", 5000);
    gauge.SetIngredient(ingredient, 5000);
    game.Run(4);
    ASSERT_FALSE(levels.empty());
    EXPECT_TRUE(IngredientManager::Instance()->IsMaxLevel(levels.back()));
    EXPECT_EQ(Text(gauge), "MAX");
    EXPECT_FLOAT_EQ(Fill(gauge), 1);
}

TEST_F(WidgetsTest, CurrencyGaugesCountFromTheAmountLastSet)
{
    PlayerCurrency& purse = *PlayerData::Part<PlayerCurrency>();
    // Adding the difference brings the purse to the wanted amount whatever the player started
    // with.
    purse.Add(CurrencyType::ENERGY, 3 - purse.Get(CurrencyType::ENERGY));
    purse.Add(CurrencyType::COIN, 1250 - purse.Get(CurrencyType::COIN));
    auto& energy = ScreenScene::At("home", "SafeArea/Currencies/Energy/Gauge").Require<CurrencyGauge>();
    auto& coins = ScreenScene::At("home", "SafeArea/Currencies/Coins/Gauge").Require<CurrencyGauge>();
    game.Run(0.3f);
    EXPECT_EQ(Text(energy), "3/5");
    EXPECT_EQ(Text(coins), "1250");
    EXPECT_TRUE(energy.GetObject().Get("RefillText").ActiveSelf()) << "a point is on its way";

    purse.Add(CurrencyType::COIN, 100);
    // Short enough that the count from 1250 to 1350 may still be running when the second change
    // arrives.
    game.Run(0.1f);
    purse.Add(CurrencyType::COIN, 100);
    game.host.Frame();
    // The second count runs from 1350 to 1450, so one frame later it already shows at least 1350.
    // Starting from the number on screen could show less.
    EXPECT_GE(std::stoi(Text(coins)), 1350) << "the second count starts from the first change's amount";
    game.Run(0.3f);
    EXPECT_EQ(Text(coins), "1450");

    purse.SetEnergyUnlimited();
    EXPECT_FALSE(ScreenScene::At("home", "SafeArea/Currencies/Energy").ActiveSelf());
}

TEST_F(WidgetsTest, APlateCountsTheLevelsAboveTheFirstAndAGiftWigglesOnlyWhileClosed)
{
    LevelContainer& plate =
        Make<LevelContainer>(kit::Picture({.name = "Plate", .children = {kit::Text({})}}));
    // The plate shows the level minus one: level 1 gives +0 and level 4 gives +3.
    plate.Setup(1);
    EXPECT_EQ(Text(plate), "+0");
    plate.Setup(4);
    EXPECT_EQ(Text(plate), "+3");

    Gift& boxed = Make<Gift>(kit::Button({.name = "Box",
                                          .place = kit::At(kit::Anchor::Center, {0, 0}, {150, 150}),
                                          .style = kit::ButtonStyle::Bare}));
    boxed.SetOpen(false);
    game.Run(0.1f);
    EXPECT_NE(boxed.Rect().LocalEulerAngles().z, 0.0f) << "a closed gift wiggles";
    boxed.SetOpen(true);
    game.Run(0.3f);
    // Opening must also bring the box upright, not freeze it at the angle the wiggle had reached.
    EXPECT_FLOAT_EQ(boxed.Rect().LocalEulerAngles().z, 0);
    // An open gift takes no more taps.
    EXPECT_FALSE(boxed.GetObject().Require<engine::Button>().Interactable());
}

} // namespace
