/*
 * Checks how ingredients are chosen for new pieces and for requests. Start opens a level with
 * given types and clears the counts, Choose scripts the draws and returns the chosen ids, and Uses
 * reads how often a record has been counted. The counts build up from one Choose to the next, so
 * the order of calls within a test matters. The first draw picks the rule to apply, and the later
 * ones the order of the candidates.
 */
#include "foundation/content/IngredientData.h"
#include "play/IngredientManager.h"
#include "support/BoardScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::BoardScene;

namespace {

// The choice of a new piece's ingredients on a level of cereals and plants, bread and tomato
// equipped, with the tray emptied and the counts started over.
struct IngredientChoiceTest : ::testing::Test
{
    BoardScene board;

    void Start(std::vector<IngredientType> types = {IngredientType::CEREAL, IngredientType::PLANT})
    {
        board.Open(std::make_shared<const LevelData>("choice", "Choice", std::move(types), 3, 10,
                                                     std::vector<std::string>{}, std::vector<std::string>{},
                                                     0, false, 1));
        BoardScene::Tray().Clear();
        BoardScene::Ingredients().Setup();
    }
    std::vector<std::string> Choose(int count, bool request, float draw, std::vector<int> shuffles = {})
    {
        // One value for the rule and the whole-number draws for the shuffle. The script has to be
        // set before the choice, which takes its draws from it.
        board.random->Script({draw}, std::move(shuffles));
        std::vector<std::string> ids;
        for (const auto& record : BoardScene::Ingredients().GetRandomIngredients(count, request))
            ids.push_back(record->Id);
        return ids;
    }
    int Uses(std::string_view id) const
    {
        return BoardScene::Ingredients().UsageCount(*BoardScene::Ingredients().GetIngredientForId(id));
    }
};

using Ids = std::vector<std::string>;

TEST_F(IngredientChoiceTest, TheCandidatesAreTheEquippedIngredientsOfTheLevelsTypesInItsOrder)
{
    // The types are given in the reverse of the usual order, so the result shows that the level's
    // order decides.
    Start({IngredientType::PLANT, IngredientType::CEREAL});
    Ids ids;
    for (const auto& record : BoardScene::Ingredients().CurrentIngredients())
        ids.push_back(record->Id);
    EXPECT_EQ(ids, (Ids{"tomato", "bread"}));
}

TEST_F(IngredientChoiceTest, ATrayPieceLeavesTheMostUsedCandidateOutAndATieGoesToTheLater)
{
    Start();
    EXPECT_EQ(Choose(1, false, 0.9f, {0}), (Ids{"bread"})) << "no counts yet: nothing is left out";
    // No clients ask for anything, so the request branch falls back to the candidates.
    EXPECT_EQ(Choose(1, false, 0.7f, {1}), (Ids{"tomato"}));
    // Bread keeps its count of 1, so the draw of 0.7 left nothing out, although bread was the most
    // used.
    EXPECT_EQ(Uses("bread"), 1);
    EXPECT_EQ(Uses("tomato"), 1);
    EXPECT_EQ(Choose(1, false, 0.9f), (Ids{"bread"})) << "the tie drops tomato, counted last";
    // Being left out sets a count back to 0. Bread goes from 1 to 2 here, which makes it the one
    // to drop in the next call.
    EXPECT_EQ(Uses("tomato"), 0);
    EXPECT_EQ(Uses("bread"), 2);
    EXPECT_EQ(Choose(1, false, 0.9f), (Ids{"tomato"})) << "now bread is the most used";
    EXPECT_EQ(Uses("bread"), 0);
}

TEST_F(IngredientChoiceTest, WithOneCandidateTheMostUsedRuleDropsNothing)
{
    // Dropping the single candidate would leave nothing to choose. Its count is not set back
    // either and reaches 3.
    Start({IngredientType::CEREAL});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Choose(1, false, 0.95f), (Ids{"bread"}));
    EXPECT_EQ(Uses("bread"), 3);
}

TEST_F(IngredientChoiceTest, ARequestSometimesTakesWhatLiesOnTheBoardAndInTheTrayButCountsNothing)
{
    Start();
    EXPECT_EQ(Choose(3, true, 0.3f, {0, 1}), (Ids{"bread", "tomato"})) << "nothing around: the candidates";

    BoardScene::PutOnBoard({0, 0}, "rice");
    // Rice is not among the candidates, so it can only come from the board. A draw of 0.3 still
    // takes what lies around; 0.31 goes to the candidates.
    EXPECT_EQ(Choose(3, true, 0.3f), (Ids{"rice"}));
    EXPECT_EQ(Choose(3, true, 0.31f, {0, 1}), (Ids{"bread", "tomato"}));

    // The board's rice and the tray's records, each list as it is.
    const engine::RoutineHandle filling = BoardScene::Tray().Setup();
    ASSERT_TRUE(board.game.RunUntil([&] { return !filling; }));
    // Filling the tray chooses pieces and counts them, so the counts are started over for the
    // check at the end.
    BoardScene::Ingredients().Setup();
    const std::size_t offered = BoardScene::Tray().GetCurrentIngredients().size();
    const Ids chosen = Choose(3, true, 0.3f);
    // Rice adds one to the tray's records, and the total is cut to the three asked for.
    EXPECT_EQ(chosen.size(), std::min<std::size_t>(3, 1 + offered));
    EXPECT_EQ(Uses("bread") + Uses("tomato") + Uses("rice"), 0) << "requests count nothing";
}

TEST_F(IngredientChoiceTest, AChoiceNeverHoldsMoreThanAsked)
{
    Start();
    EXPECT_EQ(Choose(1, true, 0.9f).size(), 1u);
    EXPECT_EQ(Choose(5, true, 0.9f).size(), 2u) << "fewer when fewer are there";
}

} // namespace
