#include "progress/PlayerCurrency.h"

#include "engine/platform/DeviceServices.h"
#include "foundation/content/Constants.h"
#include "progress/AddClamped.h"
#include "progress/PlayerCurrencyJSON.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace morsel {
namespace {

using namespace std::chrono;

constexpr seconds kRefillPeriod{Constants::ENERGY_REFILL_TIME};

engine::LocalTime Now()
{
    return engine::DeviceServices::Current()->GetWallClock().Now();
}

} // namespace

void PlayerCurrency::Add(CurrencyType currency, std::int32_t amount)
{
    AddAmount(currency, amount);
}

void PlayerCurrency::Remove(CurrencyType currency, std::int32_t amount)
{
    AddAmount(currency, -static_cast<std::int64_t>(amount));
}

void PlayerCurrency::AddAmount(CurrencyType currency, std::int64_t change)
{
    const std::int32_t total = std::max(0, AddClamped(Get(currency), change));
    Set(currency, total);
    if (currency == CurrencyType::ENERGY)
        UpdateEnergyRefill();
    Save();
    OnCurrencyChanged.Raise(currency, total);
}

std::int32_t PlayerCurrency::Get(CurrencyType currency) const
{
    const auto found =
        std::find_if(m_currencies.begin(), m_currencies.end(),
                     [currency](const CurrencyAmount& entry) { return entry.Type == currency; });
    return found == m_currencies.end() ? 0 : found->Amount;
}

bool PlayerCurrency::CanUse(CurrencyType currency, std::int32_t amount) const
{
    return std::any_of(m_currencies.begin(), m_currencies.end(), [&](const CurrencyAmount& entry) {
        return entry.Type == currency && entry.Amount >= amount;
    });
}

void PlayerCurrency::Set(CurrencyType currency, std::int32_t amount)
{
    const auto found =
        std::find_if(m_currencies.begin(), m_currencies.end(),
                     [currency](const CurrencyAmount& entry) { return entry.Type == currency; });
    if (found == m_currencies.end())
        m_currencies.push_back({currency, amount});
    else
        found->Amount = amount;
}

std::string PlayerCurrency::TimeToNextEnergy() const
{
    // The frame that grants a point sees the span at or below zero; the countdown then shows 00:00.
    const milliseconds span = std::max(m_timeToNextEnergy, milliseconds{0});
    return fmt::format("{:02}:{:02}", duration_cast<minutes>(span).count() % 60,
                       duration_cast<seconds>(span).count() % 60);
}

void PlayerCurrency::SetEnergyUnlimited()
{
    m_isEnergyUnlimited = true;
    Set(CurrencyType::ENERGY, Constants::ENERGY_MAX);
    OnUnlimitedEnergyEnabled.Raise();
    Save();
}

void PlayerCurrency::UpdateEnergyRefill()
{
    if (Get(CurrencyType::ENERGY) >= Constants::ENERGY_MAX) {
        m_nextEnergyRefillTime = PlayerDataTime::NotScheduled();
        return;
    }
    // A point due at this very moment has been granted: the next one is a period away.
    const engine::LocalTime now = Now();
    if (m_nextEnergyRefillTime == PlayerDataTime::NotScheduled() || now >= m_nextEnergyRefillTime)
        m_nextEnergyRefillTime = now + kRefillPeriod;
}

bool PlayerCurrency::RefillEnergyIfNeeded(bool notify)
{
    const engine::LocalTime now = Now();
    if (now < m_nextEnergyRefillTime)
        return false;
    const milliseconds elapsed = now - m_nextEnergyRefillTime;
    // One point for the due time itself and one for each whole period since.
    const float periods =
        duration<float>(elapsed).count() / static_cast<float>(Constants::ENERGY_REFILL_TIME);
    const std::int64_t points = static_cast<std::int64_t>(std::floor(periods)) + 1;
    const std::int32_t energy = Get(CurrencyType::ENERGY);
    if (energy + points < Constants::ENERGY_MAX) {
        Set(CurrencyType::ENERGY, static_cast<std::int32_t>(energy + points));
        const seconds intoPeriod{duration_cast<seconds>(elapsed).count() % Constants::ENERGY_REFILL_TIME};
        m_nextEnergyRefillTime = now + (kRefillPeriod - intoPeriod);
    } else {
        if (energy < Constants::ENERGY_MAX)
            Set(CurrencyType::ENERGY, Constants::ENERGY_MAX);
        m_nextEnergyRefillTime = PlayerDataTime::NotScheduled();
    }
    if (notify)
        OnCurrencyChanged.Raise(CurrencyType::ENERGY, Get(CurrencyType::ENERGY));
    return true;
}

void PlayerCurrency::OnUpdate()
{
    if (!IsLoaded() || m_nextEnergyRefillTime == PlayerDataTime::NotScheduled())
        return;
    m_timeToNextEnergy = duration_cast<milliseconds>(m_nextEnergyRefillTime - Now());
    if (m_timeToNextEnergy.count() <= 0)
        Add(CurrencyType::ENERGY, 1);
}

void PlayerCurrency::OnFocusChanged(bool /*focused*/)
{
    if (IsLoaded() && RefillEnergyIfNeeded(true))
        Save();
}

void PlayerCurrency::ReadDocument(JsonReader& document)
{
    PlayerCurrencyJSON record;
    record.Read(document);
    m_currencies.clear();
    for (const CurrencyAmount& entry : record.Currencies)
        Set(entry.Type, entry.Amount);
    m_nextEnergyRefillTime = PlayerDataTime::NotScheduled();
    m_savedRefillTime = PlayerDataTime::Parse(record.NextEnergyRefillTime);
    m_isEnergyUnlimited = record.IsEnergyUnlimited;
    m_isNewPlayer = false;
}

void PlayerCurrency::WriteDocument(JsonWriter& document) const
{
    PlayerCurrencyJSON record;
    record.Currencies = m_currencies;
    record.NextEnergyRefillTime = PlayerDataTime::Format(m_nextEnergyRefillTime);
    record.IsEnergyUnlimited = m_isEnergyUnlimited;
    record.Write(document);
}

void PlayerCurrency::SetNewPlayerState()
{
    m_currencies.clear();
    for (const CurrencyAmount& entry : m_initialCurrencies)
        Set(entry.Type, entry.Amount);
    m_nextEnergyRefillTime = PlayerDataTime::NotScheduled();
    m_savedRefillTime.reset();
    m_isEnergyUnlimited = false;
    m_isNewPlayer = true;
}

void PlayerCurrency::OnLoaded()
{
    if (m_isNewPlayer) {
        UpdateEnergyRefill();
        Save();
        return;
    }
    bool changed = false;
    if (m_savedRefillTime) {
        if (Get(CurrencyType::ENERGY) < Constants::ENERGY_MAX) {
            m_nextEnergyRefillTime = *m_savedRefillTime;
            RefillEnergyIfNeeded(false);
        }
        changed = true;
    }
    // Without a readable time (or with the not-scheduled marker) energy below the cap would
    // never come back: it is scheduled from now, as after a change of energy.
    if (Get(CurrencyType::ENERGY) < Constants::ENERGY_MAX &&
        m_nextEnergyRefillTime == PlayerDataTime::NotScheduled()) {
        UpdateEnergyRefill();
        changed = true;
    }
    m_savedRefillTime.reset();
    if (changed)
        Save();
}

} // namespace morsel
