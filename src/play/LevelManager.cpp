/*
 * Loads the worlds, keeps the counters of the level being played and turns a victory into lasting
 * progress. Load has to come first, and Setup has to run before a level's turns, clients or
 * outcome are handled, because these work on the state it resets. Changes to turns and clients
 * update the counters first and then raise an event, so listeners read the new numbers. The saved
 * progress lives in the player info as positions in the world list and in a world's levels, and
 * the unlock queries compare a record's position with those indices.
 */
#include "play/LevelManager.h"

#include "foundation/content/Constants.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMissions.h"
#include "progress/PlayerTutorial.h"

#include <algorithm>
#include <cmath>

namespace morsel {
namespace {

// The record's place in the list, found by identity, or -1.
template <typename T> std::int32_t PositionIn(const std::vector<std::shared_ptr<T>>& list, const void* record)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [record](const auto& item) { return item.get() == record; });
    return found == list.end() ? -1 : static_cast<std::int32_t>(found - list.begin());
}

// Dereferenced without a check, so the player data has to hold its info part before any method
// here asks about progress.
const PlayerInfo& Info()
{
    return *PlayerData::Part<PlayerInfo>();
}

} // namespace

// Both files are read before the list is touched, so a failure adds no world. Leaving out a world
// without levels moves the later ones up a place, and the saved world indices refer to this
// shortened list. It also means that each listed world has a last level, which
// IsLatestLevelUnlocked reads directly.
bool LevelManager::Load()
{
    const auto worlds = ContentFile::Read<WorldsJSON>();
    const auto levels = ContentFile::Read<LevelsJSON>();
    if (!worlds || !levels)
        return false;
    for (const WorldJSON& json : worlds->Worlds) {
        auto world = std::make_shared<const WorldData>(json, levels->Levels);
        if (!world->Levels.empty())
            m_worldDatas.push_back(std::move(world));
    }
    return true;
}

std::shared_ptr<const WorldData> LevelManager::CurrentWorld() const
{
    if (m_worldDatas.empty())
        return nullptr;
    // A damaged index, below 0 or past the end, still names a world.
    const auto last = static_cast<std::int32_t>(m_worldDatas.size()) - 1;
    // With four worlds an index of -3 gives the first world and 9 gives the last. The check for an
    // empty list has to come before, since the upper bound would otherwise be -1, below the lower
    // one.
    return m_worldDatas[static_cast<std::size_t>(std::clamp(Info().SelectedWorldIndex(), 0, last))];
}

// The index and the hard-mode choice are both in place before the event goes out, so a listener
// that asks for either gets the new world's.
void LevelManager::SetCurrentWorld(const WorldData& world)
{
    PlayerData::Part<PlayerInfo>()->SetSelectedWorldIndex(PositionOf(world));
    m_isHardMode = Info().IsHardModeSelected(world.Id);
    m_onWorldChanged.Raise(CurrentWorld());
}

// Needs a level, not null, and the hard-mode choice already made, since that decides the turns and
// is not reset here. No event is raised, so listeners do not learn of the new counters from this
// call.
void LevelManager::Setup(std::shared_ptr<const LevelData> level)
{
    m_currentLevel = std::move(level);
    m_hasBoss = !m_currentLevel->Bosses.empty();
    m_totalClients = m_currentLevel->ClientsToSatisfy;
    // Rounded half to even, as everywhere in play.
    float turns =
        std::nearbyint(static_cast<float>(m_currentLevel->MaxTurns) +
                       PlayerData::Part<PlayerCollection>()->GetModifier(CardEffect::INCREASE_TURNS));
    // The multiplier works on turns that are already rounded, and its result is rounded again.
    // With halves going to the even number, 20 turns and a bonus of 2.5 give 22, not 23, before
    // the multiplier is applied.
    if (m_isHardMode)
        turns = std::nearbyint(Constants::HARD_MODE_TURNS_MULTIPLIER * turns);
    m_totalTurns = m_turnsLeft = static_cast<std::int32_t>(turns);
    m_clientsLeft = m_totalClients;
    m_bossLeft = m_hasBoss ? 1 : 0;
    m_cardDrop = m_diamondDrop = m_coinDrop = 0;
    m_attacked = m_usedBin = m_shouldCompleteRandomRequest = m_watchedAds = m_boughtTurns = m_isDragging =
        false;
    m_sawFailMessage = false;
    m_addedTurns = 0;
}

void LevelManager::ReduceTurn(bool fromClient)
{
    // The first-run tutorial level never runs out of turns.
    if (PlayerData::Part<PlayerTutorial>()->CurrentPhase() == 0)
        return;
    // The tutorial returns before this point, so it raises no event either.
    --m_turnsLeft;
    m_onTurnChanged.Raise(fromClient);
}

// Adds to whatever is left, even below 0: with -1 left, five more turns give 4.
void LevelManager::AddTurns(std::int32_t turns)
{
    m_turnsLeft += turns;
    m_addedTurns += turns;
    m_onTurnChanged.Raise(false);
}

// The counters grow whether or not there is a free place; only the seating depends on the row.
void LevelManager::AddClient(bool fromClient)
{
    ++m_totalClients;
    ++m_clientsLeft;
    // A full row seats the friend later, in the place of a fed client.
    ClientManager& clients = *ClientManager::Instance();
    if (static_cast<std::int32_t>(clients.CurrentClients().size()) < clients.VisibleClientsCount())
        clients.CreateClient(true, true);
    m_onClientsChanged.Raise(fromClient);
}

// The view is opened before the progress moves, so whatever that call reads still sees the indices
// from before the victory.
void LevelManager::CompleteLevel()
{
    UIManager::Instance()->OpenViewAdditive("success");
    RecordVictory();
}

// The flag is set on the first loss and cleared only by Setup, so a level shows the offer once:
// the first call opens "message_fail", and later calls in the same level open "fail".
void LevelManager::FailLevel()
{
    if (!m_sawFailMessage) {
        m_sawFailMessage = true;
        UIManager::Instance()->OpenViewAdditive("message_fail");
        return;
    }
    UIManager::Instance()->OpenViewAdditive("fail");
}

// Moves the progress index only when the level won is the newest one open in its mode, so
// replaying an older level unlocks nothing. The completed list and the missions are updated in
// both cases.
void LevelManager::RecordVictory()
{
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    const auto world = CurrentWorld();
    const auto levelCount = static_cast<std::int32_t>(world->Levels.size());
    if (m_isHardMode) {
        // The last level still counts as the latest once all are beaten, so the second condition
        // stops the index from growing with each replay. In a world of five levels it ends at 5,
        // which means all are beaten.
        if (IsLatestLevelUnlocked(*m_currentLevel, true) &&
            info.GetHardModeLevelIndex(world->Id) < levelCount)
            info.IncreaseHardModeLevelIndex(world->Id);
    } else if (info.LastWorldIndex() == info.SelectedWorldIndex() &&
               CurrentLevelIndex() == info.LastLevelIndex()) {
        // In a world of five levels, winning at index 3 moves to 4, and winning at 4 opens level 0
        // of the next world. After the final world the index points one past the list, which is
        // what makes IsWorldComplete true for that world.
        if (info.LastLevelIndex() < levelCount - 1) {
            info.SetLastLevelIndex(info.LastLevelIndex() + 1);
        } else {
            info.SetLastLevelIndex(0);
            info.SetLastWorldIndex(info.LastWorldIndex() + 1);
            PlayerTutorial& tutorial = *PlayerData::Part<PlayerTutorial>();
            tutorial.SetWorldChanged(true);
            tutorial.Save();
        }
    }
    // A reference to the stored list of the mode played, so the push changes the player info
    // itself. An id is entered once per mode, however often the level is won.
    auto& completed = m_isHardMode ? info.CompletedHardLevels() : info.CompletedLevels();
    if (std::find(completed.begin(), completed.end(), m_currentLevel->Id) == completed.end())
        completed.push_back(m_currentLevel->Id);
    info.Save();
    PlayerMissions& missions = *PlayerData::Part<PlayerMissions>();
    // Runs for each victory, replays included, and uses the flags gathered since Setup, which the
    // next Setup clears.
    missions.IncreaseLevelProgression(m_usedBin, m_attacked);
    missions.Save();
}

// Looks at the level's own boss list because m_hasBoss speaks only of a boss still to come. Ten
// ordinary clients and a boss give 11, and a list of several bosses still adds just one.
std::int32_t LevelManager::TotalClients() const
{
    return m_totalClients + (m_currentLevel && !m_currentLevel->Bosses.empty() ? 1 : 0);
}

std::int32_t LevelManager::CurrentLevelIndex() const
{
    const auto world = CurrentWorld();
    return world && m_currentLevel ? PositionIn(world->Levels, m_currentLevel.get()) : -1;
}

std::int32_t LevelManager::PositionOf(const WorldData& world) const
{
    return PositionIn(m_worldDatas, &world);
}

// With a last world index of 2, the worlds at 0, 1 and 2 are unlocked, while only 0 and 1 are
// complete.
bool LevelManager::IsWorldUnlocked(const WorldData& world) const
{
    return PositionOf(world) <= Info().LastWorldIndex();
}

bool LevelManager::IsWorldComplete(const WorldData& world) const
{
    return PositionOf(world) < Info().LastWorldIndex();
}

// Hard mode keeps an index for each world, so an index of 2 opens positions 0 to 2. Normal mode
// has a single level index that belongs to the newest world.
bool LevelManager::IsLevelUnlocked(const LevelData& level, bool hardMode) const
{
    const auto world = CurrentWorld();
    if (!world)
        return false;
    const std::int32_t position = PositionIn(world->Levels, &level);
    if (hardMode)
        return position <= Info().GetHardModeLevelIndex(world->Id);
    // Another selected world is taken to be one the player has already finished, so its levels are
    // all open. Without this the newest world's level index would be applied to it and lock some
    // of them again.
    if (Info().LastWorldIndex() != Info().SelectedWorldIndex())
        return true;
    return position <= Info().LastLevelIndex();
}

bool LevelManager::IsLatestLevelUnlocked(const LevelData& level, bool hardMode) const
{
    const auto world = CurrentWorld();
    if (!world)
        return false;
    const std::int32_t position = PositionIn(world->Levels, &level);
    const bool isLast = &level == world->Levels.back().get();
    if (hardMode) {
        const std::int32_t index = Info().GetHardModeLevelIndex(world->Id);
        // With five levels and a hard index of 5 no position matches, so the last level, at
        // position 4, stands in as the latest.
        return index < static_cast<std::int32_t>(world->Levels.size()) ? position == index : isLast;
    }
    return Info().LastWorldIndex() == Info().SelectedWorldIndex() ? position == Info().LastLevelIndex()
                                                                  : isLast;
}

// The search stops at a world's first matching level, which is why a world with several such
// levels is listed once. The result keeps the order of the world list and is empty when no level
// has the client.
std::vector<std::shared_ptr<const WorldData>>
LevelManager::GetWorldsWithClient(const ClientData& client) const
{
    std::vector<std::shared_ptr<const WorldData>> worlds;
    for (const auto& world : m_worldDatas)
        if (std::any_of(world->Levels.begin(), world->Levels.end(), [&client](const auto& level) {
                return std::any_of(level->Clients.begin(), level->Clients.end(),
                                   [&client](const auto& candidate) { return candidate.get() == &client; });
            }))
            worlds.push_back(world);
    return worlds;
}

} // namespace morsel
