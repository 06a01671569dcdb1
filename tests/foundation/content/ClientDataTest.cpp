/*
 * Builds ClientData from hand-filled records and checks the copied fields, the attack objects made
 * from the comma-separated list, the description that follows from them, and copying. Record
 * supplies one complete baseline in which a test varies just the attack list and its parameter.
 */
#include "foundation/content/ClientData.h"

#include "engine/core/Scene.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"
#include "play/ClientEffect.h"
#include "play/ClientEffects.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

struct ClientDataTest : ::testing::Test
{
    engine::Scene scene; // the texts of the sheets live in it

    // An absent list and an empty one lead to different descriptions, hence the optional. The drop
    // values and counts all differ, so two swapped fields would show.
    static ClientJSON Record(std::optional<std::string> effects, std::string parameter = "")
    {
        ClientJSON json;
        json.id = "01_01_hen";
        json.hunger = 4.5f;
        json.attackCountdown = 5;
        json.ingredientsPerRequest = 2;
        json.appearanceRate = 0.7f;
        json.cardDropRate = 0.12f;
        json.diamondDropRate = 0.06f;
        json.diamondDropValueMin = 1;
        json.diamondDropValueMax = 4;
        json.coinDropValueMin = 30;
        json.coinDropValueMax = 51;
        json.effects = std::move(effects);
        json.effectsParameter = std::move(parameter);
        json.cardEffect = "IncreaseCoinDrop";
        json.cardValue = 10;
        return json;
    }
};

TEST_F(ClientDataTest, FieldsComeFromTheFileRecord)
{
    const ClientData client(Record(std::nullopt));
    EXPECT_EQ(client.Id, "01_01_hen");
    EXPECT_EQ(client.Name, Localize({"Client.Name.01_01_hen", {}}));
    EXPECT_EQ(client.Hunger, 4.5f);
    EXPECT_EQ(client.AttackCountdown, 5);
    // One value of the record fills both countdown fields.
    EXPECT_EQ(client.InitialAttackCountdown, 5);
    EXPECT_EQ(client.IngredientsPerRequest, 2);
    EXPECT_EQ(client.AppearanceRate, 0.7f);
    EXPECT_EQ(client.CardDropRate, 0.12f);
    EXPECT_EQ(client.DiamondDropRate, 0.06f);
    EXPECT_EQ(client.DiamondDropValue.min, 1);
    EXPECT_EQ(client.DiamondDropValue.max, 4);
    EXPECT_EQ(client.CoinDropValue.min, 30);
    EXPECT_EQ(client.CoinDropValue.max, 51);
    EXPECT_EQ(client.CardEffect, CardEffect::INCREASE_COIN_DROP);
    EXPECT_EQ(client.CardValue, 10.0f);
}

TEST_F(ClientDataTest, AClientWithoutAttackListIsDescribedByItsOwnText)
{
    const ClientData client(Record(std::nullopt));
    EXPECT_TRUE(client.Effects.empty());
    EXPECT_EQ(client.Description, Localize({"Client.Description.01_01_hen", {}}));
}

TEST_F(ClientDataTest, AttacksThatGiveNoObjectAreLeftOutAndTheRestDescribed)
{
    // Four pieces go in and two attacks come out: " Obstacle " is trimmed and built with "rock",
    // "bogus" names no attack, the piece between the two commas is empty, and " RunAway" is
    // trimmed.
    const ClientData client(Record(" Obstacle ,bogus,, RunAway", "rock"));
    ASSERT_EQ(client.Effects.size(), 2u);
    const auto* obstacle = dynamic_cast<const ClientEffectObstacle*>(client.Effects[0].get());
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->ObstacleId(), "rock");
    EXPECT_NE(dynamic_cast<const ClientEffectRunAway*>(client.Effects[1].get()), nullptr);
    // The attack texts are joined in list order inside one pair of tags, and the turns text
    // follows after the closing tags.
    EXPECT_EQ(client.Description, "<b><wave a=0.1>" + ClientEffect::GetDescription("Obstacle") + " |\n" +
                                      ClientEffect::GetDescription("RunAway") + "</b></wave> " +
                                      Localize({"ClientDetails.Turns", {}}));

    // The last two fail for different reasons: "obstacle" has the wrong case, and "Obstacle" comes
    // without the parameter it was built with above. A list that is present but yields nothing
    // gives no description at all; the client's own text is used just when the list is absent.
    for (const char* failing : {"", " , ", "obstacle", "Obstacle"}) {
        const ClientData none(Record(failing));
        EXPECT_TRUE(none.Effects.empty()) << failing;
        EXPECT_EQ(none.Description, std::nullopt) << failing << ": no attack, no description";
    }
}

TEST_F(ClientDataTest, ACopyHasItsOwnAttackListHoldingTheSameAttacks)
{
    const ClientData original(Record("UseTurn,CallFriend"));
    ClientData copy(original);
    ASSERT_EQ(copy.Effects, original.Effects) << "the same attack objects";
    // Growing the copy's list and changing its hunger must not reach the original, even though
    // both lists point to the same two attacks.
    copy.Effects.push_back(ClientEffect::GetEffect("ObstacleAllButOne", "rock"));
    copy.Hunger = 8;
    EXPECT_EQ(original.Effects.size(), 2u);
    EXPECT_EQ(original.Hunger, 4.5f);
}

} // namespace
