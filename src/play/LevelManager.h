#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/utils/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class RectTransform;
class Tween;
} // namespace engine

namespace morsel {

class Client;
class GridCell;
struct ClientData;

// The level controller. It holds the worlds and their levels for the whole run, which world
// is chosen and whether it is played in hard mode, answers which worlds and levels the
// player's progress unlocks, keeps the counters of the level being played, runs the turn
// after every placed piece or use of the bin, brings in the boss and decides the end.
class LevelManager final : public Singleton<LevelManager>
{
public:
    // The clients left or their total changed; true when a client's attack changed them.
    engine::Event<bool>& OnClientsChanged() { return m_onClientsChanged; }
    // The turns left changed; true when a client's attack took the turn.
    engine::Event<bool>& OnTurnChanged() { return m_onTurnChanged; }
    // The chosen world changed; it carries the current world.
    engine::Event<std::shared_ptr<const WorldData>>& OnWorldChanged() { return m_onWorldChanged; }

    // Reads "Data/worlds" and the levels of each world from "Data/levels", keeping the worlds
    // that have a level, in file order. False, leaving the list empty, when either file
    // cannot be used. The client catalog must be loaded first.
    bool Load();

    const std::vector<std::shared_ptr<const WorldData>>& Worlds() const { return m_worldDatas; }
    // The world at the player's selected index, held within the list; none without worlds.
    std::shared_ptr<const WorldData> CurrentWorld() const;
    // Selects the world (stored with the player info's next save) and its hard-mode choice.
    void SetCurrentWorld(const WorldData& world);

    // Starts the counters of a level as the in-level screen opens: clients to feed, turns
    // with the owned cards' bonus, the boss to come, and the level's records cleared.
    void Setup(std::shared_ptr<const LevelData> level);

    // Plays one turn: starts the turn routine, whose first step runs before this returns.
    void UseTurn();
    // One turn less, with no lower bound; nothing while the first-run tutorial is played.
    void ReduceTurn(bool fromClient);
    // Turns given by the continue offer; they count in the turns left but not in the total.
    void AddTurns(std::int32_t turns);
    // One more ordinary client to feed, seated at once while the row has a free place.
    void AddClient(bool fromClient);
    // The level is won: opens the results and records the progress.
    void CompleteLevel();
    // The level is lost: the continue offer the first time, the results afterwards.
    void FailLevel();
    // The player leaves the level: the running turn stops with every routine it started,
    // so that nothing of it reaches the next screen or level.
    void EndLevel();

    // The turn: input off, a turn less, a scan, expiring ingredients, the clients' own
    // turns, a scan, the boss's entrance, the end check, input on.
    engine::Routine UseTurnCoroutine();
    // Feeds every client whose request lies on the board, scanning again while new
    // requests appear.
    engine::Routine CheckForMatchingShapesCoroutine();
    // Adds the points to the client's satiety; a full client is counted, drops its loot
    // and is replaced or leaves with its slot.
    engine::Routine CompleteClientRequestCoroutine(engine::Weak<Client> client, float satietyPoints);

    // The level being played: a catalog level or the first-run tutorial's.
    const std::shared_ptr<const LevelData>& CurrentLevel() const { return m_currentLevel; }
    // Its place in the current world, or -1 when it is not one of its levels.
    std::int32_t CurrentLevelIndex() const;
    // Set from the player's choice for the world shown.
    bool IsHardMode() const { return m_isHardMode; }
    void SetIsHardMode(bool hardMode) { m_isHardMode = hardMode; }

    // The ordinary clients, and the boss when the level has one, whether it came or not.
    std::int32_t TotalClients() const;
    // The ordinary clients still to feed, and the boss until it is fed.
    std::int32_t ClientsLeft() const { return m_clientsLeft + m_bossLeft; }
    // The turns given at the start; turns added later do not count.
    std::int32_t TotalTurns() const { return m_totalTurns; }
    // May fall below 0.
    std::int32_t TurnsLeft() const { return m_turnsLeft; }
    // Set by the free-turn effect, which then raises OnTurnChanged itself.
    void SetTurnsLeft(std::int32_t turns) { m_turnsLeft = turns; }
    // Turns the continue offer added since the level was set up.
    std::int32_t AddedTurns() const { return m_addedTurns; }
    // Ordinary clients still to feed, without the boss.
    std::int32_t OrdinaryClientsLeft() const { return m_clientsLeft; }
    // The boss has still to be fed.
    bool BossLeft() const { return m_bossLeft > 0; }
    // The level's boss has still to come to the table.
    bool HasBoss() const { return m_hasBoss; }

    // The board takes a piece or the bin.
    bool CanPlay() const { return m_canPlay; }
    void SetCanPlay(bool canPlay) { m_canPlay = canPlay; }
    bool IsDragging() const { return m_isDragging; }
    void SetIsDragging(bool dragging) { m_isDragging = dragging; }
    // What the level's clients dropped.
    std::int32_t CardDrop() const { return m_cardDrop; }
    void SetCardDrop(std::int32_t cards) { m_cardDrop = cards; }
    std::int32_t DiamondDrop() const { return m_diamondDrop; }
    void SetDiamondDrop(std::int32_t diamonds) { m_diamondDrop = diamonds; }
    std::int32_t CoinDrop() const { return m_coinDrop; }
    void SetCoinDrop(std::int32_t coins) { m_coinDrop = coins; }
    // Some client attacked in this level.
    bool Attacked() const { return m_attacked; }
    void SetAttacked(bool attacked) { m_attacked = attacked; }
    bool UsedBin() const { return m_usedBin; }
    void SetUsedBin(bool used) { m_usedBin = used; }
    // An extra request completion waits.
    bool ShouldCompleteRandomRequest() const { return m_shouldCompleteRandomRequest; }
    void SetShouldCompleteRandomRequest(bool pending) { m_shouldCompleteRandomRequest = pending; }
    // The continue offer's video, and its turns bought with diamonds, in this level.
    bool WatchedAds() const { return m_watchedAds; }
    void SetWatchedAds(bool watched) { m_watchedAds = watched; }
    bool BoughtTurns() const { return m_boughtTurns; }
    void SetBoughtTurns(bool bought) { m_boughtTurns = bought; }

    bool IsWorldUnlocked(const WorldData& world) const;
    bool IsWorldComplete(const WorldData& world) const;
    // Levels are taken in the current world.
    bool IsLevelUnlocked(const LevelData& level, bool hardMode) const;
    // The level to beat next, or the world's last level once all are beaten.
    bool IsLatestLevelUnlocked(const LevelData& level, bool hardMode) const;
    // The worlds, each once, with a level whose clients hold this very record; bosses are
    // not searched.
    std::vector<std::shared_ptr<const WorldData>> GetWorldsWithClient(const ClientData& client) const;

private:
    // The world's place in the list, or -1.
    std::int32_t PositionOf(const WorldData& world) const;
    // The progress a won level earns.
    void RecordVictory();
    // Parts of the turn.
    void CountDownExpiringIngredients();
    engine::Routine ClientPhaseCoroutine();
    engine::Routine BossEntranceCoroutine();
    static void MoveAboveClientRow(const Client& client, engine::Object& object);
    // Keeps what the turn waits on that other components run, to stop it with the level.
    engine::RoutineHandle Track(engine::RoutineHandle routine);
    // Parts of the request scan.
    float ScoreMatch(Client& client, const std::vector<GridCell*>& cells);
    bool ShouldReplace(const Client& fed) const;
    static void AdvanceTutorialAt(std::int32_t step);

    engine::Event<bool> m_onClientsChanged;
    engine::Event<bool> m_onTurnChanged;
    engine::Event<std::shared_ptr<const WorldData>> m_onWorldChanged;
    std::vector<std::shared_ptr<const WorldData>> m_worldDatas;
    std::int32_t m_totalClients = 0;
    std::int32_t m_totalTurns = 0;
    std::int32_t m_clientsLeft = 0;
    std::int32_t m_turnsLeft = 0;
    // 1 until the level's boss is fed.
    std::int32_t m_bossLeft = 0;
    // The boss's entrance is still to come.
    bool m_hasBoss = false;
    // Ingredient ids whose effect, and types whose level bonus, the current match applied.
    std::vector<std::string> m_appliedIngredientEffects;
    std::vector<IngredientType> m_appliedIngredientType;
    // A request appeared during the running scan, so the board is scanned again.
    bool m_createdNewRequest = false;
    // The continue offer was shown in this level.
    bool m_sawFailMessage = false;
    std::int32_t m_addedTurns = 0;
    // What the turn waits on elsewhere, and the screen it shakes: stopped with the turn
    // when the level is left.
    std::vector<engine::RoutineHandle> m_started;
    engine::Weak<engine::Tween> m_screenShake;
    engine::Weak<engine::Object> m_shakenScreen;
    std::shared_ptr<const LevelData> m_currentLevel;
    bool m_isHardMode = false;
    bool m_canPlay = false;
    bool m_isDragging = false;
    std::int32_t m_cardDrop = 0;
    std::int32_t m_diamondDrop = 0;
    std::int32_t m_coinDrop = 0;
    bool m_attacked = false;
    bool m_usedBin = false;
    bool m_shouldCompleteRandomRequest = false;
    bool m_watchedAds = false;
    bool m_boughtTurns = false;
};

} // namespace morsel
