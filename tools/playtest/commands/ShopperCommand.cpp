#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "commands/Holdings.h"
#include "commands/MonkeyWatch.h"
#include "commands/StoredStart.h"
#include "driver/Logbook.h"
#include "driver/Session.h"
#include "driver/Sight.h"
#include "driver/Touch.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/LevelManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <optional>
#include <thread>

namespace playtest {
namespace {

// Virtual time without anything to do before the game counts as stuck.
constexpr float kPatience = 120;
// Virtual time between a purchase's tap and the line that tells what it stored.
constexpr float kSettle = 0.25f;

// A player who spends all the time: both baskets at every visit to the shop, the energy offer's
// diamonds whenever energy runs out, and the continue offer's diamonds whenever a level is lost,
// levels being lost on purpose by the bin. Before each tap that buys it writes what the store
// holds and the price; once the purchase's popups have settled, what the store holds then.
class Shopper
{
public:
    Shopper(Session& session, std::uint64_t seed, std::chrono::microseconds pace)
        : m_session(session), m_finger(session.host), m_player(session, {.seed = seed}), m_pace(pace)
    {
    }

    // One look at the screen and the action it calls for; false when nothing could be done.
    bool Act();
    int Bought() const { return m_bought; }
    const std::string& Failure() const { return m_failure; }

private:
    bool ActInShop();
    bool CanPay(const Purchase& purchase) const;
    // Taps the button that pays, between the two lines, and checks the goods came with the price.
    bool Buy(const Purchase& purchase, std::string_view view, std::string_view name);

    Session& m_session;
    Finger m_finger;
    Campaign m_player;                    // everything but the spending, as the campaign's player does it
    std::chrono::microseconds m_pace;     // real time before each frame of a purchase
    std::optional<Purchase> m_confirming; // the basket whose confirmation is awaited
    int m_basketsThisVisit = 0;
    bool m_shopDue = true;
    int m_bought = 0;
    std::string m_failure;
};

bool Shopper::CanPay(const Purchase& purchase) const
{
    const auto* purse = morsel::PlayerData::Part<morsel::PlayerCurrency>();
    return purse && purse->CanUse(purchase.currency, purchase.price);
}

bool Shopper::Buy(const Purchase& purchase, std::string_view view, std::string_view name)
{
    engine::Button* button = m_player.Reachable(view, name);
    if (!button)
        return false;
    // An energy point that falls due while the purchase settles would count as its goods: it
    // comes first. Then what the store holds is what the game holds, nothing waiting for a commit.
    const auto* purse = morsel::PlayerData::Part<morsel::PlayerCurrency>();
    const auto untilRefill = purse->NextEnergyRefillTime() - m_session.services.Clock().Now();
    if (untilRefill >= std::chrono::seconds(0) && untilRefill < std::chrono::seconds(1))
        m_session.Run(1.0f); // longer than the settling
    if (m_session.store.HasUncommitted())
        m_session.host.Frame();
    const Holdings before = ReadHoldings(m_session.store);
    const int turnsBefore = morsel::LevelManager::Instance()->TurnsLeft();
    std::printf("before buy %s: %s; price %d\n", purchase.name, Describe(before).c_str(), purchase.price);
    // The purchase's frames come at a pace, as on a device that waits for the screen between two,
    // so that a kill aimed at it falls before, during or after the commit of its tap alike. What
    // the store holds is told once its popups have settled, a few frames on.
    m_session.host.SetFrameHooks({.begin = [this] { std::this_thread::sleep_for(m_pace); }, .advanced = {}});
    m_finger.TapOn(button->GetObject());
    m_session.Run(kSettle);
    m_session.host.SetFrameHooks({});
    const Holdings after = ReadHoldings(m_session.store);
    std::printf("after buy %s: %s\n", purchase.name, Describe(after).c_str());
    std::string shortfall = Shortfall(purchase, before, after);
    const int turnsGiven = morsel::LevelManager::Instance()->TurnsLeft() - turnsBefore;
    if (shortfall.empty() && purchase.turns > 0 && turnsGiven != purchase.turns)
        shortfall = fmt::format("{} turns given instead of {}", turnsGiven, purchase.turns);
    if (shortfall.empty() && m_session.store.HasUncommitted())
        shortfall = "the purchase was not stored with its frame";
    if (!shortfall.empty())
        m_failure = fmt::format("buying {}: {}", purchase.name, shortfall);
    ++m_bought;
    return true;
}

bool Shopper::ActInShop()
{
    // The coin basket, then the diamond one.
    const Purchase& basket = m_basketsThisVisit == 0 ? kCommonBasket : kPremiumBasket;
    const char* cart = m_basketsThisVisit == 0 ? "CommonCart" : "PremiumCart";
    if (m_basketsThisVisit < 2)
        for (engine::Button* button : ReachableButtons(m_session.scene))
            if (button->GetObject().Name() == "DefaultButton" && button->GetObject().Parent() &&
                button->GetObject().Parent()->Name() == cart) {
                ++m_basketsThisVisit;
                m_confirming = basket;
                m_finger.TapOn(button->GetObject());
                return true;
            }
    // Under a popup (the reward's reveal) the campaign's player knows what to do.
    return m_player.Press("shop", "CloseButton") || m_player.Press("shop", "Background") || m_player.Act();
}

bool Shopper::Act()
{
    if (IsShown("message") && m_confirming) {
        const Purchase basket = *std::exchange(m_confirming, std::nullopt);
        if (Buy(basket, "message", "ConfirmButton"))
            return true;
    }
    if (IsShown("message_fail"))
        return CanPay(kTurns) ? Buy(kTurns, "message_fail", "DiamondButton")
                              : m_player.Press("message_fail", "CloseButton");
    if (IsShown("message_energy") && CanPay(kEnergy))
        return Buy(kEnergy, "message_energy", "DiamondButton");
    if (IsShown("shop"))
        return ActInShop();
    // A level is lost at once, turn after turn in the bin.
    if (IsShown("game") && m_player.Press("game", "BinButton"))
        return true;
    // The shop between two levels.
    if (IsShown("home") && m_shopDue && m_player.Press("home", "ShopButton")) {
        m_shopDue = false;
        m_basketsThisVisit = 0;
        return true;
    }
    if (IsShown("level_selection"))
        m_shopDue = true;
    return m_player.Act();
}

} // namespace

int RunShopper(const Common& common, const ShopperOptions& options)
{
    const std::filesystem::path& store = options.store;
    // Each line reaches a reader at once, so that one killed at any moment has told all it did.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Logbook log(common.verbose);
    const bool fresh = !std::filesystem::exists(store);
    std::string failure;
    std::unique_ptr<Session> session = StartOnStore(common, store, std::nullopt, failure);
    if (session && fresh && options.fromWorlds > 0) {
        Campaign road(*session, {.seed = common.seed, .worlds = options.fromWorlds});
        if (!road.Play())
            failure = "the save was not reached: " + road.Failure();
        const engine::LocalTime now = Quit(session);
        if (failure.empty())
            session = StartOnStore(common, store, now, failure);
    }
    if (session && !session->RunUntil([] { return IsShown("home"); }))
        failure = "the boot did not reach home, shown: " + VisibleViews();
    if (failure.empty() && !log.Troubles().empty())
        failure = "the boot told " + log.Troubles().front();
    if (failure.empty())
        std::printf("home reached, nothing wrong in the log\n");
    std::optional<Shopper> shopper;
    if (session)
        shopper.emplace(*session, common.seed, std::chrono::microseconds(options.paceMicroseconds));
    float idle = 0;
    while (failure.empty() && shopper->Bought() < options.purchases) {
        if (shopper->Act()) {
            idle = 0;
        } else {
            session->Run(0.25f);
            idle += 0.25f;
            if (idle > kPatience)
                failure = fmt::format("nothing to do for {} s, shown: {}", kPatience, VisibleViews());
        }
        if (failure.empty())
            failure = shopper->Failure();
        if (failure.empty() && !log.Troubles().empty())
            failure = log.Troubles().front();
    }
    if (session)
        Quit(session);
    if (!failure.empty()) {
        std::printf("failed after %d purchases: %s\nreplay: playtest shopper --store <a copy of the store> "
                    "--seed %llu\n",
                    shopper ? shopper->Bought() : 0, failure.c_str(),
                    static_cast<unsigned long long>(common.seed));
        return 1;
    }
    std::printf("%d purchases, nothing broke\n", shopper->Bought());
    return 0;
}

} // namespace playtest
