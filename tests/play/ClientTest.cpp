/*
 * Seats clients on a test table, takes them through set-up, turns, feeds and loot, and checks what
 * shows, sounds and is gained. The fixture owns a TableScene with a level already started, and its
 * helpers read labels, sounds, haptics and pickups back from that scene. A test builds a record,
 * seats a client from it and calls a method; where that returns a routine, the game is run until
 * the routine ends. Checks before the run cover what the call does at once and checks after it
 * what takes time, so moving one across a run changes its meaning. Owned cards and currency carry
 * over between the cases of a table.
 */
#include "play/Client.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/utils/Pool.h"
#include "play/ClientAnimation.h"
#include "play/ClientEffect.h"
#include "play/ClientManager.h"
#include "play/LevelManager.h"
#include "play/Loot.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "support/TableScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::TableScene;

namespace {

// An attack that only notes that it was played, by its name.
class NotedAttack final : public ClientEffect
{
public:
    // The list is held by reference, so it has to outlive the attack; the tests declare it before
    // the record that owns the attacks.
    NotedAttack(std::string name, std::vector<std::string>& played)
        : m_name(std::move(name)), m_played(played)
    {
    }

    engine::Routine Apply(engine::Weak<Client> client) override
    {
        // The base effect is awaited first, so the name is noted once the base's routine has
        // finished. A test can therefore see the list still empty while the attack is under way.
        co_await ClientEffect::Apply(client);
        m_played.push_back(m_name);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_played;
};

struct ClientTest : ::testing::Test
{
    TableScene table;

    // Starts a level in normal mode, so a test that needs nothing special can seat a client
    // straight away. The tests that vary hard mode start their own level for each case.
    ClientTest() { table.StartLevel(TableScene::Level({"02_01_mouse"}, 5, 3)); }

    std::string Text(const Client& client, const std::string& path) const
    {
        return client.GetObject().Get<engine::Label>(path).Text();
    }
    std::string Satiety(const Client& client) const
    {
        return Text(client, "ShapeContainer/BubbleOutline/HungerValue");
    }
    // Looks at the badge's own active flag, not at whether its parents are active too.
    bool BadgeShown(const Client& client) const
    {
        return client.GetObject().Get("CountdownContainer").ActiveSelf();
    }
    // Plays the client's turn to its end.
    void PlayTurn(Client& client)
    {
        // The handle turns false when the routine ends, which is what the wait looks for. The
        // ASSERT leaves this helper alone, not the calling test, so after a turn that does not end
        // the test still goes on to its next checks.
        engine::RoutineHandle turn = client.UseTurn();
        ASSERT_TRUE(table.game.RunUntil([&] { return !turn; }));
    }
    // Of these sound ids, those whose clip a source is playing now, in the same order.
    std::vector<std::string> Playing(const std::vector<std::string>& ids) const
    {
        // Sources are matched by clip, not by id: an id counts as playing if some source plays its
        // clip at this moment. Walking the ids rather than the sources gives a fixed order to
        // compare with, and an id without an asset is passed over.
        std::vector<engine::AudioSource*> sources;
        table.game.scene.FindObjectsOfType(sources, true);
        std::vector<std::string> playing;
        for (const std::string& id : ids) {
            const SoundAsset* asset = SoundManager::Instance()->GetSoundById(id);
            if (asset && std::any_of(sources.begin(), sources.end(), [&](const engine::AudioSource* source) {
                    return source->IsPlaying() && source->Clip() == asset->clip;
                }))
                playing.push_back(id);
        }
        return playing;
    }
    // Gives the record itself, which grows with each haptic until it is cleared. Clear it before
    // the action under test, or earlier haptics count as well.
    const std::vector<engine::HapticPreset>& Haptics() const
    {
        return table.game.services.HapticsRecord().Played();
    }
    // Looks below the table's object and tells the kinds of loot apart by their pool id, so a
    // pickup that has left the table is no longer counted.
    int Pickups(const std::string& poolId) const
    {
        std::vector<Loot*> pickups;
        table.table->GetComponentsInChildren(pickups);
        return static_cast<int>(std::count_if(pickups.begin(), pickups.end(),
                                              [&](const Loot* loot) { return loot->GetPoolId() == poolId; }));
    }
};

// Hunger and countdown at set-up, with hard mode and the cards that change them: each card of
// these shipped clients is worth 0.5, and cards once owned stay, so the cases own more and more.
TEST_F(ClientTest, SetUpTakesHardModeAndCardsIntoAccount)
{
    const std::vector<std::string> hungerCards{"01_06_bull", "03_01_crab"};
    const std::vector<std::string> cooldownCards{"01_03_snail", "04_06_yeti", "06_04_golem"};
    struct Case
    {
        // Hunger before hard mode and cards. Hard mode doubles it and the cards are taken off
        // afterwards: 3 with two cards gives 3 * 2 - 1 = 5, where the other order would give (3 -
        // 1) * 2 = 4.
        float hunger;
        int attackCountdown;
        int initialCountdown; // -1: the same as the attack countdown
        bool hard;
        // How many cards are owned by the time this case runs, not how many it adds. The cases
        // must keep both card counts from falling, because a card is not taken away again.
        int hungerCards;
        int cooldownCards;
        std::string satiety;
        // The countdown right after seating, while resetTo is the one after a reset. They differ
        // when the record has a first countdown of its own: 9 with a first one of 3 starts at 3
        // and is reset to 9.
        int countdown;
        int resetTo; // 0: cannot attack
    };
    const Case cases[] = {
        {3, 5, -1, true, 0, 0, "0/6", 4, 4},  {2.5f, 5, -1, false, 0, 0, "0/3", 5, 5},
        {4, 1, -1, true, 0, 0, "0/8", 1, 1},  // never below 1
        {4, 9, 3, false, 0, 0, "0/4", 3, 9},  // the first countdown as it is
        {4, 5, 0, false, 0, 0, "0/4", 0, 0},  // a first countdown of 0: no attack ever
        {4, 0, -1, false, 0, 0, "0/4", 1, 1}, // attacks on each of its turns
        {1, 5, -1, false, 1, 0, "0/1", 5, 5}, // 1 - 0.5 is held at 1
        {3, 5, -1, true, 2, 0, "0/5", 4, 4},  // 6 - 1
        {4, 5, -1, false, 2, 1, "0/3", 6, 6}, // a turn more per card
        {4, 5, -1, false, 2, 3, "0/3", 8, 8},
    };
    // Kept outside the loop because owned cards outlast a case: each case adds just the cards
    // missing up to its own count.
    int ownedHunger = 0;
    int ownedCooldown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hunger " << c.hunger << ", countdown " << c.attackCountdown << "/"
                                        << c.initialCountdown << (c.hard ? ", hard" : "") << ", cards "
                                        << c.hungerCards << "/" << c.cooldownCards);
        for (; ownedHunger < c.hungerCards; ++ownedHunger)
            TableScene::OwnCards({hungerCards[ownedHunger]});
        for (; ownedCooldown < c.cooldownCards; ++ownedCooldown)
            TableScene::OwnCards({cooldownCards[ownedCooldown]});
        table.StartLevel(TableScene::Level({"02_01_mouse"}, 5, 3), c.hard);
        // The effect gives the client something to attack with, so that whether it can attack
        // depends on the countdowns alone.
        auto data = TableScene::Record(
            {.hunger = c.hunger, .attackCountdown = c.attackCountdown, .effects = "UseTurn"});
        // The test is for 0 or more, not for more than 0, because a first countdown of 0 is a real
        // value here: it makes a client that cannot attack.
        if (c.initialCountdown >= 0)
            data->InitialAttackCountdown = c.initialCountdown;
        Client& client = table.Seat(data);
        EXPECT_EQ(Satiety(client), c.satiety);
        EXPECT_EQ(client.CanAttack(), c.resetTo > 0);
        EXPECT_EQ(BadgeShown(client), c.resetTo > 0);
        // A client that cannot attack has its badge hidden, so its countdown and the text on it
        // are not looked at.
        if (c.resetTo > 0) {
            EXPECT_EQ(client.AttackCountdown(), c.countdown);
            EXPECT_EQ(Text(client, "CountdownContainer/CountdownText"), std::to_string(c.countdown));
            client.ResetCooldown();
            EXPECT_EQ(client.AttackCountdown(), c.resetTo);
        }
        // The client goes back to its pool before the next case starts a level and seats another.
        Pool::Instance()->PoolObject(client);
    }
}

// Attacks come in the order of the list, one per expired countdown; a newcomer keeps its
// countdown on its first turn; the rage tint and the badge's pulse follow a countdown below 2.
TEST_F(ClientTest, TheCountdownCyclesThroughTheAttacks)
{
    std::vector<std::string> played;
    auto data = TableScene::Record({.hunger = 4, .attackCountdown = 2});
    data->Effects = {std::make_shared<NotedAttack>("A", played), std::make_shared<NotedAttack>("B", played),
                     std::make_shared<NotedAttack>("C", played)};
    // The second argument seats the client as a newcomer, which is why its first turn below leaves
    // the countdown at 2.
    Client& client = table.Seat(data, true);
    auto& animation = client.GetObject().Require<ClientAnimation>();
    PlayTurn(client);
    EXPECT_EQ(client.AttackCountdown(), 2) << "skipped on its first turn";
    PlayTurn(client);
    EXPECT_EQ(client.AttackCountdown(), 1);
    EXPECT_TRUE(animation.IsEnraged());
    EXPECT_TRUE(engine::Tweens::IsTweening(client.GetObject().Get("CountdownContainer")));
    // Raising the countdown from 1 to 2 has to undo the rage at once, without a turn. The opposite
    // step afterwards puts it back to 1 for the turns that follow.
    client.IncreaseCooldown(1);
    EXPECT_FALSE(animation.IsEnraged()) << "back to 2, calm again";
    client.IncreaseCooldown(-1);
    // From 1, the first turn attacks and resets to 2, the second counts down to 1, the third
    // attacks again. Nine turns thus attack on turns 1, 3, 5, 7 and 9: A, B, C, then A and B as
    // the list starts over.
    for (int turn = 0; turn < 9; ++turn)
        PlayTurn(client);
    EXPECT_EQ(played, (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    EXPECT_TRUE(client.Attacked());
    // The level notes the attack too, apart from the client's own flag.
    EXPECT_TRUE(LevelManager::Instance()->Attacked());
    EXPECT_EQ(client.AttackCountdown(), 2) << "reset after the last attack";
}

// A feed that does not satisfy only fills the gauge; one that does shows it full.
TEST_F(ClientTest, FeedingFillsTheGaugeUntilTheClientIsSatisfied)
{
    // A hunger of 2.5 tells the two displays apart: the text shows it as 3, while the gauge works
    // with 2.5.
    Client& client = table.Seat(TableScene::Record({.hunger = 2.5f}));
    const auto& fill = client.GetObject().Get<engine::Image>("ShapeContainer/BubbleContent/FillImage");
    engine::RoutineHandle feeding = client.IncreaseSatiety(1);
    // Read before any frame has run: the text changes within the call, while the gauge is read
    // after the routine and a little more time.
    EXPECT_EQ(Satiety(client), "1/3");
    ASSERT_TRUE(table.game.RunUntil([&] { return !feeding; }));
    table.game.Run(0.1f);
    // 1 of 2.5 is 0.4. Had the gauge used the shown hunger of 3, it would stand at about 0.33.
    EXPECT_NEAR(fill.FillAmount(), 0.4f, 1e-4f);
    EXPECT_FALSE(client.IsSatisfied());
    // The satiety comes to 1 + 2 = 3, above the hunger of 2.5; the client is satisfied and the
    // gauge reads 1, not 3 / 2.5 = 1.2.
    feeding = client.IncreaseSatiety(2);
    EXPECT_EQ(Satiety(client), "3/3");
    EXPECT_TRUE(client.IsSatisfied());
    ASSERT_TRUE(table.game.RunUntil([&] { return !feeding; }));
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
    EXPECT_EQ(client.GetObject().Get("Image").Rect().LocalScale().x, 0)
        << "the satisfied client shrinks away";
}

// A feed is heard and felt: a hit, or the hit of the satisfaction with its own sound and a
// sparkle left above the row; an attack has its sound and a light impact.
TEST_F(ClientTest, FeedsAndAttacksAreHeardAndFelt)
{
    const std::vector<std::string> sounds{"sfx_hit", "sfx_satisfaction", "sfx_attack"};
    // Counts particle systems that are direct children of the table's object. Those sitting
    // deeper, such as inside a client, are left out, so the count shows where the sparkle was
    // attached.
    const auto sparkles = [this] {
        std::vector<engine::ParticleSystem*> systems;
        table.table->GetComponentsInChildren(systems);
        return std::count_if(systems.begin(), systems.end(), [this](const engine::ParticleSystem* system) {
            return system->GetObject().Parent() == table.table;
        });
    };
    Client& client = table.Seat(TableScene::Record({.hunger = 2}));
    table.game.Run(0.5f);
    // Clears the record once the client has settled in, so that the haptics compared below come
    // from the feeds.
    table.game.services.HapticsRecord().Clear();

    engine::RoutineHandle feeding = client.IncreaseSatiety(1);
    // Sound and haptic are checked with no frame in between, so both have to start within the call
    // itself.
    EXPECT_EQ(Playing(sounds), std::vector<std::string>{"sfx_hit"});
    EXPECT_EQ(Haptics(), std::vector{engine::HapticPreset::Selection});
    EXPECT_EQ(sparkles(), 0);
    ASSERT_TRUE(table.game.RunUntil([&] { return !feeding; }));
    // Time passes before the second feed because Playing cannot tell a new hit from an earlier one
    // that is still sounding.
    table.game.Run(0.5f);

    feeding = client.IncreaseSatiety(1);
    EXPECT_EQ(Playing(sounds), (std::vector<std::string>{"sfx_hit", "sfx_satisfaction"}));
    // The record has not been cleared since the first feed: one of the two is from that feed, so
    // the satisfying feed adds one, not two.
    EXPECT_EQ(Haptics(), std::vector(2, engine::HapticPreset::Selection));
    EXPECT_EQ(sparkles(), 1) << "under the row's parent, so that it outlives the client";
    ASSERT_TRUE(table.game.RunUntil([&] { return !feeding; }));
    // The satisfied client is put back in its pool before the attacker is seated.
    Pool::Instance()->PoolObject(client);
    table.game.Run(0.5f);

    std::vector<std::string> played;
    // With a countdown of 1 the attack falls on the very first turn, so one call is enough to hear
    // it.
    auto attacker = TableScene::Record({.hunger = 4, .attackCountdown = 1});
    attacker->Effects = {std::make_shared<NotedAttack>("A", played)};
    Client& other = table.Seat(attacker);
    table.game.Run(0.5f);
    table.game.services.HapticsRecord().Clear();
    engine::RoutineHandle turn = other.UseTurn();
    EXPECT_EQ(Playing(sounds), std::vector<std::string>{"sfx_attack"});
    EXPECT_EQ(Haptics(), std::vector{engine::HapticPreset::LightImpact});
    EXPECT_TRUE(played.empty()) << "the attack comes after a pause";
    ASSERT_TRUE(table.game.RunUntil([&] { return !turn; }));
    EXPECT_EQ(played, std::vector<std::string>{"A"});
}

// What a client drops as it leaves: its card, or coins and maybe diamonds, by the rolls.
TEST_F(ClientTest, DropsFollowTheRollsTheBonusesAndHardMode)
{
    // One way of leaving: the rolls to feed in and the loot they should give. The record below has
    // a card rate of 0.6 and a diamond rate of 0.5, so a roll of 1 loses either.
    struct Case
    {
        const char* name;
        bool hard;
        // Owning lasts beyond the case, so the cases that count on the card not being owned stand
        // before the one that sets this. Those after it roll 1 and would not win the card anyway.
        bool ownsCard;
        float cardRoll;
        // Three draws go into one amount of coins, so a case that gets coins lists three. It is
        // empty where the card is won, since no coins are drawn then.
        std::vector<int> coinDraws;
        float coinModifier;
        float diamondRoll;
        int diamondDraw;
        bool card;
        // The amount after hard mode and the bonus: draws of 1, 1, 1 give 1 coin in normal mode
        // and 2 in hard mode.
        int coins;
        // The amount after hard mode: a draw of 3 gives 5 diamonds there.
        int diamonds;
    };
    const Case cases[] = {
        {"a roll under the rate wins the card", false, false, 0.5f, {}, 0, 1, 0, true, 0, 0},
        {"hard mode raises the roll", true, false, 0.5f, {1, 1, 1}, 0, 1, 0, false, 2, 0},
        {"a card owned falls through", false, true, 0.1f, {1, 1, 1}, 0, 1, 0, false, 1, 0},
        {"hard coins with a bonus", true, false, 1, {5, 7, 9}, 10, 1, 0, false, 9, 0},
        {"hard diamonds", true, false, 1, {1, 1, 1}, 0, 0.1f, 3, false, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.StartLevel(TableScene::Level({"02_01_mouse"}, 5, 3), c.hard);
        auto data = TableScene::Record({.id = "01_05_frog",
                                        .hunger = 4,
                                        .cardDropRate = 0.6f,
                                        .diamondDropRate = 0.5f,
                                        .diamondDropValueMin = 1,
                                        .diamondDropValueMax = 10,
                                        .coinDropValueMin = 1,
                                        .coinDropValueMax = 10});
        if (c.ownsCard)
            TableScene::OwnCards({"01_05_frog"});
        Client& client = table.Seat(data);
        client.SetCoinDropModifier(c.coinModifier);
        table.game.Run(0.1f);
        auto& currency = *PlayerData::Part<PlayerCurrency>();
        // Balances and the card count are taken beforehand and compared as differences, since
        // earlier cases have already added to the player's currency.
        const int coins = currency.Get(CurrencyType::COIN);
        const int diamonds = currency.Get(CurrencyType::DIAMOND);
        const int cards = LevelManager::Instance()->CardDrop();
        // The rolls are queued in the order of the loot: the card, then the coins, then the
        // diamonds. A won card ends it there, so the diamond roll is queued only when the card is
        // lost, and the draw for the amount only when the diamond roll wins.
        table.random->QueueValue(c.cardRoll);
        for (int draw : c.coinDraws)
            table.random->QueueRange(draw);
        if (!c.card)
            table.random->QueueValue(c.diamondRoll);
        if (c.diamondDraw > 0)
            table.random->QueueRange(c.diamondDraw);

        // The result tells whether the card was dropped, not whether there was loot at all: it is
        // false for a client that leaves coins or diamonds.
        EXPECT_EQ(client.DropLoot(), c.card);
        EXPECT_EQ(LevelManager::Instance()->CardDrop() - cards, c.card ? 1 : 0);
        EXPECT_EQ(Pickups("loot_card"), c.card ? 1 : 0);
        // The currency is credited within the call, before any frame moves the pickups.
        EXPECT_EQ(currency.Get(CurrencyType::COIN) - coins, c.coins);
        // Compared as it stands, not as a difference, because it counts for the level, which each
        // case starts afresh.
        EXPECT_EQ(LevelManager::Instance()->CoinDrop(), c.coins);
        // One pickup stands for two coins, rounded down: 9 coins show 4 pickups, and a single coin
        // is credited with no pickup at all. Diamonds show one pickup each.
        EXPECT_EQ(Pickups("loot_coin"), c.coins / 2);
        EXPECT_EQ(currency.Get(CurrencyType::DIAMOND) - diamonds, c.diamonds);
        EXPECT_EQ(Pickups("loot_diamond"), c.diamonds);
        // Two seconds are enough for the pickups to finish. The next case counts pickups again, so
        // none may be left over.
        table.game.Run(2);
        EXPECT_EQ(Pickups("loot_card") + Pickups("loot_coin") + Pickups("loot_diamond"), 0)
            << "the pickups have gone back to their pools";
        Pool::Instance()->PoolObject(client);
    }
}

} // namespace
