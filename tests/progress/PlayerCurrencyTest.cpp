/*
 * Checks how a player's purse loads, clamps its amounts, saves itself and refills energy over
 * time. Each test boots a player through Load, which fills the store if given a document, builds
 * the hub, sets the initial purse and then loads. Tests move the clock with Wait and let a frame,
 * a regained focus or a new start grant the points that fell due. They compare the amounts, the
 * next due time and the exact stored text, while the list of changes shows what listeners were
 * told.
 */
#include "progress/PlayerCurrency.h"

#include "progress/PlayerDataTime.h"
#include "support/PlayerBoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

using namespace morsel;
using namespace std::chrono;
using testing_support::PlayerBoot;

namespace {

constexpr auto COIN = CurrencyType::COIN;
constexpr auto DIAMOND = CurrencyType::DIAMOND;
constexpr auto ENERGY = CurrencyType::ENERGY;

struct PlayerCurrencyTest : ::testing::Test
{
    PlayerBoot boot;
    // Holds what listeners were told, in order. The number is the new total and not the
    // difference: removing 150 from 100 coins records {COIN, 0}.
    std::vector<std::pair<CurrencyType, int>> changes;
    // Declared after the list it fills, so it is created later and destroyed earlier than that
    // list.
    engine::Subscription changed = PlayerCurrency::OnCurrencyChanged.Subscribe(
        [this](CurrencyType type, int amount) { changes.emplace_back(type, amount); });

    // Boots and loads a player whose purse is that document, or a new player with that
    // initial purse when the document is empty.
    PlayerCurrency& Load(const std::string& document, std::vector<CurrencyAmount> initial = {})
    {
        // An empty document leaves the store untouched. A second Load("") therefore reads what the
        // previous player saved, and a test that wants a new player again must clear the store
        // first.
        if (!document.empty())
            boot.store.SetString("playerCurrency", document);
        boot.Boot();
        PlayerData& hub = boot.MakeHub<PlayerCurrency>();
        PlayerCurrency& currency = *PlayerData::Part<PlayerCurrency>();
        // Has to come before the hub loads, because the load is what gives a new player this
        // purse.
        currency.SetInitialCurrencies(std::move(initial));
        hub.Load();
        return currency;
    }
    // A saved purse with that much energy and the next point due at that time.
    static std::string Saved(int energy, engine::LocalTime due, int coins = 0)
    {
        // Doubled braces are literal braces to fmt. The coin entry is written even when it is
        // zero, so the result can be compared with a purse saved again after loading.
        return fmt::format(R"({{"Currencies":[{{"Type":0,"Amount":{}}},{{"Type":2,"Amount":{}}}],)"
                           R"("NextEnergyRefillTime":"{}","IsEnergyUnlimited":false}})",
                           coins, energy, PlayerDataTime::Format(due));
    }
    std::string Stored() const { return boot.store.GetString("playerCurrency"); }
};

TEST_F(PlayerCurrencyTest, ANewPlayerStartsWithTheInitialPurseSavedAtOnce)
{
    // Three energy is below the cap of 5, so a point is scheduled 1800 seconds after the start.
    // The clock starts at 14:00:00, which gives the stored 14:30:00.
    const PlayerCurrency& currency = Load("", {{COIN, 200}, {DIAMOND, 20}, {ENERGY, 3}});
    EXPECT_EQ(Stored(),
              R"({"Currencies":[{"Type":0,"Amount":200},{"Type":1,"Amount":20},{"Type":2,"Amount":3}],)"
              R"("NextEnergyRefillTime":"03/03/2025 14:30:00","IsEnergyUnlimited":false})");
    EXPECT_EQ(currency.NextEnergyRefillTime(), PlayerBoot::kStart + seconds{1800});

    // Without this the second Load would find the saved purse and ignore the initial one.
    boot.store.DeleteAll();
    const PlayerCurrency& full = Load("", {{ENERGY, 5}});
    EXPECT_EQ(full.NextEnergyRefillTime(), PlayerDataTime::NotScheduled())
        << "a full purse schedules nothing";
    EXPECT_EQ(Stored(), R"({"Currencies":[{"Type":2,"Amount":5}],)"
                        R"("NextEnergyRefillTime":"12/31/9999 23:59:59","IsEnergyUnlimited":false})");
}

TEST_F(PlayerCurrencyTest, AmountsStayBetweenZeroAndTheLargestIntegerAndEveryChangeSavesThenTells)
{
    PlayerCurrency& currency = Load("", {{COIN, 100}, {ENERGY, 5}});
    EXPECT_FALSE(currency.CanUse(DIAMOND, 0)) << "a currency never held cannot be used, even for nothing";
    EXPECT_EQ(currency.Get(DIAMOND), 0);
    EXPECT_TRUE(currency.CanUse(COIN, 100));
    EXPECT_FALSE(currency.CanUse(COIN, 101));

    engine::Subscription checkSaved =
        PlayerCurrency::OnCurrencyChanged.Subscribe([this](CurrencyType, int amount) {
            // Runs inside each change, so the store must already hold the new total when the
            // listener is called.
            EXPECT_NE(Stored().find(fmt::format(R"("Amount":{})", amount)), std::string::npos)
                << "the part is saved before the change is told";
        });
    // 100 - 150 would be negative; the amount stops at 0.
    currency.Remove(COIN, 150);
    EXPECT_EQ(currency.Get(COIN), 0);
    constexpr int most = std::numeric_limits<int>::max();
    currency.Add(DIAMOND, most);
    currency.Add(DIAMOND, 10);
    EXPECT_EQ(currency.Get(DIAMOND), most) << "a full purse stops at the limit instead of wrapping round";
    // The smallest int has no positive counterpart in an int, so subtracting it from the amount
    // must not be worked out in plain int arithmetic. The purse stays at the limit.
    currency.Remove(DIAMOND, std::numeric_limits<int>::min());
    EXPECT_EQ(currency.Get(DIAMOND), most);
    // Three diamond entries, since a change that leaves the amount at the limit is still told.
    EXPECT_EQ(changes, (std::vector<std::pair<CurrencyType, int>>{
                           {COIN, 0}, {DIAMOND, most}, {DIAMOND, most}, {DIAMOND, most}}));
}

TEST_F(PlayerCurrencyTest, SpendingEnergySchedulesOnePointAndOnlyTheFirstSpendMovesIt)
{
    PlayerCurrency& currency = Load("", {{ENERGY, 5}});
    // 5 falls to 4, below the cap, and that starts the 1800-second period.
    currency.Remove(ENERGY, 1);
    EXPECT_EQ(currency.NextEnergyRefillTime(), boot.Now() + seconds{1800});
    const engine::LocalTime due = currency.NextEnergyRefillTime();
    // Ten minutes into the period the second spend takes 4 down to 3. Restarting the period there
    // would put the point 40 minutes after the first spend instead of 30.
    boot.Wait(minutes{10});
    currency.Remove(ENERGY, 1);
    EXPECT_EQ(currency.NextEnergyRefillTime(), due) << "a point already on its way keeps its time";

    // 3 + 4 = 7: the cap of 5 limits refills, not amounts that are added. Reaching it cancels the
    // pending point.
    currency.Add(ENERGY, 4);
    EXPECT_EQ(currency.Get(ENERGY), 7);
    EXPECT_EQ(currency.NextEnergyRefillTime(), PlayerDataTime::NotScheduled())
        << "above the cap nothing is due";
}

TEST_F(PlayerCurrencyTest, TheLivePointFallsOnceWhenAFrameLandsExactlyOnItsTime)
{
    PlayerCurrency& currency = Load(Saved(3, PlayerBoot::kStart + seconds{60}));
    // Puts the clock exactly on the due time, so the comparison with it must count equality as
    // due.
    boot.Wait(seconds{60});
    boot.host->Frame(0);
    EXPECT_EQ(currency.Get(ENERGY), 4);
    EXPECT_EQ(currency.NextEnergyRefillTime(), boot.Now() + seconds{1800}) << "re-armed a whole period ahead";
    boot.host->Frame(0);
    EXPECT_EQ(currency.Get(ENERGY), 4) << "the same moment grants no second point";
    EXPECT_EQ(changes, (std::vector<std::pair<CurrencyType, int>>{{ENERGY, 4}}));

    // One second of the new period has passed, leaving 1799 of 1800 seconds, shown as 29:59.
    boot.host->Frame(1.0f);
    EXPECT_EQ(currency.TimeToNextEnergy(), "29:59");
    EXPECT_EQ(Stored(), Saved(4, PlayerBoot::kStart + seconds{60 + 1800}));
}

TEST_F(PlayerCurrencyTest, FocusCatchesUpThePointsThatFellDueMeanwhile)
{
    // A late return grants one point for the due time plus one for each whole 1800 seconds after
    // it, up to 5. With energy 1 and 1800 s late that is 1 + 1 = 2 points, giving 3 with a full
    // period left. With energy 2 and 3900 s late it is 1 + 2 = 3 points, which fills the purse and
    // leaves nothing scheduled.
    struct Case
    {
        int energy;
        seconds late;
        int expected;
        std::optional<seconds> nextIn; // none: nothing scheduled
    };
    for (const Case& c :
         {Case{3, seconds{10}, 4, seconds{1790}}, Case{2, seconds{3900}, 5, std::nullopt},
          Case{1, seconds{1800}, 3, seconds{1800}}, Case{4, seconds{7200}, 5, std::nullopt}}) {
        SCOPED_TRACE(fmt::format("energy {} and {} s late", c.energy, c.late.count()));
        boot.store.DeleteAll();
        changes.clear();
        // The clock keeps running from case to case, so the due time is counted from now and not
        // from the start.
        PlayerCurrency& currency = Load(Saved(c.energy, boot.Now() + seconds{5}));
        boot.Wait(seconds{5} + c.late);
        boot.host->SetFocus(true);
        EXPECT_EQ(currency.Get(ENERGY), c.expected);
        EXPECT_EQ(currency.NextEnergyRefillTime(),
                  c.nextIn ? boot.Now() + *c.nextIn : PlayerDataTime::NotScheduled());
        // Several points granted together are told as one change with the final total.
        EXPECT_EQ(changes, (std::vector<std::pair<CurrencyType, int>>{{ENERGY, c.expected}}));
        EXPECT_EQ(Stored(),
                  fmt::format(R"({{"Currencies":[{{"Type":0,"Amount":0}},{{"Type":2,"Amount":{}}}],)"
                              R"("NextEnergyRefillTime":"{}","IsEnergyUnlimited":false}})",
                              c.expected, PlayerDataTime::Format(currency.NextEnergyRefillTime())));
    }

    // The last case left a full purse with nothing scheduled. With the store emptied, any save
    // would bring the key back.
    changes.clear();
    boot.store.DeleteAll();
    boot.host->SetFocus(true);
    EXPECT_TRUE(changes.empty()) << "nothing due: no change";
    EXPECT_FALSE(boot.store.HasKey("playerCurrency")) << "and no save";
}

TEST_F(PlayerCurrencyTest, ASecondStartCatchesUpTheAbsenceQuietlyAndSaves)
{
    Load("", {{COIN, 50}, {ENERGY, 1}});
    // Read while the first player is still running: energy 1 puts the point 30 minutes after the
    // start.
    const engine::LocalTime due = PlayerData::Part<PlayerCurrency>()->NextEnergyRefillTime();
    boot.host->Quit();
    // 65 minutes cover the points at 30 and 60 minutes, so 1 becomes 3. The next falls at 90
    // minutes, which is the old due time plus 60.
    boot.Wait(minutes{65});
    changes.clear();

    const PlayerCurrency& currency = Load("");
    EXPECT_EQ(currency.Get(ENERGY), 3) << "a point at the due time and one per whole period after it";
    EXPECT_EQ(currency.Get(COIN), 50);
    EXPECT_TRUE(changes.empty()) << "the load tells nobody";
    EXPECT_EQ(currency.NextEnergyRefillTime(), due + minutes{60});
    EXPECT_EQ(Stored(), Saved(3, due + minutes{60}, 50));
}

TEST_F(PlayerCurrencyTest, EnergyBelowTheCapAlwaysHasAPointComingAfterTheLoad)
{
    // A blank time, an unreadable one and the marker for nothing scheduled. Taken as they stand,
    // none of them would ever bring a point to this empty purse.
    for (const char* time : {"", "yesterday", "12/31/9999 23:59:59"}) {
        SCOPED_TRACE(time);
        const PlayerCurrency& currency = Load(fmt::format(R"({{"Currencies":[{{"Type":2,"Amount":0}}],)"
                                                          R"("NextEnergyRefillTime":"{}"}})",
                                                          time));
        // Nothing waits in this loop, so each pass starts a fresh period at the same moment and
        // stores 14:30:00.
        EXPECT_EQ(currency.NextEnergyRefillTime(), boot.Now() + seconds{1800});
        EXPECT_EQ(Stored(),
                  R"({"Currencies":[{"Type":2,"Amount":0}],"NextEnergyRefillTime":"03/03/2025 14:30:00",)"
                  R"("IsEnergyUnlimited":false})")
            << "and the schedule is stored";
    }
}

TEST_F(PlayerCurrencyTest, UnlimitedEnergyFillsTheCapOnceAndKeepsTheSchedule)
{
    PlayerCurrency& currency = Load(Saved(2, PlayerBoot::kStart + minutes{20}));
    bool told = false;
    engine::Subscription unlimited =
        PlayerCurrency::OnUnlimitedEnergyEnabled.Subscribe([&told] { told = true; });
    currency.SetEnergyUnlimited();
    EXPECT_TRUE(told);
    EXPECT_TRUE(currency.IsEnergyUnlimited());
    EXPECT_EQ(currency.Get(ENERGY), 5);
    // The schedule survives although the purse is now full, unlike an Add past the cap, which
    // cancels it.
    EXPECT_EQ(currency.NextEnergyRefillTime(), PlayerBoot::kStart + minutes{20});
    EXPECT_NE(Stored().find(R"("IsEnergyUnlimited":true)"), std::string::npos);
    // An empty document makes this a second start from the stored purse, so the flag must come
    // from the save.
    EXPECT_TRUE(Load("").IsEnergyUnlimited());
}

} // namespace
