#pragma once

#include "engine/core/Event.h"
#include "engine/platform/WallClock.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "progress/CurrencyAmount.h"
#include "progress/PlayerDataPart.h"
#include "progress/PlayerDataTime.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// The player's purse: coins, diamonds and energy, and energy's refill, one point every
// ENERGY_REFILL_TIME seconds while energy is below ENERGY_MAX, the time the game was closed
// included. Amounts never fall below 0 and stop at the largest 32-bit value. Stored under
// "playerCurrency"; every change of an amount saves.
class PlayerCurrency final : public PlayerDataPart
{
public:
    static constexpr std::string_view c_ppName = "playerCurrency";

    // A currency and its new amount.
    static inline engine::Event<CurrencyType, std::int32_t> OnCurrencyChanged;
    static inline engine::Event<> OnUnlimitedEnergyEnabled;

    PlayerCurrency() = default;
    // A copy keeps the authored purse of a new player, not the state.
    PlayerCurrency(const PlayerCurrency& other)
        : PlayerDataPart(other), m_initialCurrencies(other.m_initialCurrencies)
    {
    }

    std::string_view Key() const override { return c_ppName; }

    // Authored: what a new player starts with, set in list order. It should hold ENERGY.
    const std::vector<CurrencyAmount>& InitialCurrencies() const { return m_initialCurrencies; }
    void SetInitialCurrencies(std::vector<CurrencyAmount> currencies)
    {
        m_initialCurrencies = std::move(currencies);
    }

    // Adds a signed amount (the total stays at least 0), re-arms the refill for energy,
    // saves, and raises OnCurrencyChanged.
    void Add(CurrencyType currency, std::int32_t amount);
    // Callers ask CanUse with the same amount first.
    void Remove(CurrencyType currency, std::int32_t amount);
    // 0 for a currency never set.
    std::int32_t Get(CurrencyType currency) const;
    // False for a currency never set, even for 0.
    bool CanUse(CurrencyType currency, std::int32_t amount) const;

    // "mm:ss" to the next energy point.
    std::string TimeToNextEnergy() const;
    // PlayerDataTime::NotScheduled() while no refill is due.
    engine::LocalTime NextEnergyRefillTime() const { return m_nextEnergyRefillTime; }
    bool IsEnergyUnlimited() const { return m_isEnergyUnlimited; }
    // Fills energy to the cap once, keeps the refill as it is, and is never undone.
    void SetEnergyUnlimited();

    // Schedules the next point one period from now when energy is below the cap and no
    // point is still ahead; clears the schedule at the cap.
    void UpdateEnergyRefill();
    // Grants the points that fell due while nobody looked; false when none was due. It
    // does not save.
    bool RefillEnergyIfNeeded(bool notify);

    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;

protected:
    void ReadDocument(JsonReader& document) override;
    void WriteDocument(JsonWriter& document) const override;
    void SetNewPlayerState() override;
    void OnLoaded() override;

private:
    void AddAmount(CurrencyType currency, std::int64_t change);
    void Set(CurrencyType currency, std::int32_t amount);

    std::vector<CurrencyAmount> m_initialCurrencies;
    // In the order the currencies were first set.
    std::vector<CurrencyAmount> m_currencies;
    engine::LocalTime m_nextEnergyRefillTime = PlayerDataTime::NotScheduled();
    std::chrono::milliseconds m_timeToNextEnergy{0};
    bool m_isEnergyUnlimited = false;
    // Between reading the document and the end of the load: the refill time it held, if it
    // was readable, or none for a new player.
    std::optional<engine::LocalTime> m_savedRefillTime;
    bool m_isNewPlayer = false;
};

} // namespace morsel
