/*
 * Carries out the attacks on the board, the tray, the turn counter and the other clients. An Apply
 * first awaits the base pause, then looks at the game as it stands, acts, and mostly waits a fixed
 * time so that the animation can be seen before the turn goes on. Obstacle attacks choose empty
 * cells and pass them to Throw; destroying attacks choose cells with ingredients and pass them to
 * Shoot. The attacker is held weakly, because it can disappear during the pause, and attacks that
 * fire from it stop when it has.
 */
#include "play/ClientEffects.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/Constants.h"
#include "foundation/presentation/ParticleManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/utils/ListUtils.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/BottomContainer.h"
#include "play/Bullet.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/ShapeCell.h"

#include <algorithm>

namespace morsel {
namespace {

using CellList = Grid::CellList;

// The board wait matches the obstacle's jump, so the routine resumes at about the time the
// obstacle lands.
constexpr float kBoardAttackWait = 0.5f;
constexpr float kTrayAttackWait = 0.7f;
constexpr float kThrowSeconds = 0.5f;       // the jump of a thrown obstacle onto its cell
constexpr float kBulletDestroyDelay = 0.5f; // the ingredient shrinks once the bullet has landed

// The first count cells of the shuffled list, or all of them in order for a count below 0.
CellList Pick(CellList candidates, int count)
{
    // The list is taken by value, so shuffling and cutting it leave the caller's own list alone.
    if (count < 0)
        return candidates;
    ListUtils::Shuffle(candidates);
    // The smaller of the two sizes keeps resize from adding null cells: a count of 5 with 3
    // candidates gives 3.
    candidates.resize(std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(count)));
    return candidates;
}

// Lands the thrown obstacle at the board's own inset size, whatever size it left the attacker
// at, growing or shrinking to it during its jump.
void GrowToCell(Ingredient& obstacle)
{
    engine::RectTransform& rect = obstacle.GetObject().Rect();
    const auto inset = static_cast<float>(Constants::INGREDIENT_RECT_OFFSET);
    // The inset applies on both sides, so an inset of 10 gives a size delta of -20 on each axis.
    engine::Tweens::SizeDeltaTo(rect, {-2 * inset, -2 * inset}, kThrowSeconds);
    engine::Tweens::ScaleTo(rect, 1.0f, kThrowSeconds);
}

// Throws an obstacle from the attacker onto each cell; it lands with a puff of dust.
void Throw(Client& attacker, const std::shared_ptr<const IngredientData>& obstacleData,
           const CellList& targets)
{
    for (GridCell* cell : targets) {
        // When the pool gives no obstacle the remaining cells are skipped, and those already
        // thrown stay on the board.
        auto* obstacle = dynamic_cast<Ingredient*>(Pool::Instance()->GetObject("obstacle"));
        if (!obstacle)
            return;
        obstacle->Setup(obstacleData, false);
        obstacle->EnableTrail(true);
        // The obstacle is put in the attack cell first, so that its jump to the target starts from
        // the attacker.
        attacker.AttackCell()->SetIngredient(obstacle);
        cell->SetIngredient(obstacle, AnimationType::JUMP, false, "obstacle_appear");
        GrowToCell(*obstacle);
    }
}

// What a bullet does where it lands: a shield holds, anything else bursts.
void Land(const engine::Weak<GridCell>& cell, bool shielded)
{
    // The bullet lands later than it was fired, and the cell may be gone by then.
    if (!cell)
        return;
    ParticleManager& particles = *ParticleManager::Instance();
    if (shielded) {
        particles.CreateParticle("shield", cell->GetObject(), {0, 0, 0}, true);
        SoundManager::Instance()->PlaySound("sfx_shield");
        return;
    }
    particles.CreateParticle("ingredient_glow", cell->GetObject(), {0, 0, 0}, true);
    particles.CreateParticle("ingredient_poof", cell->GetObject(), {0, 0, 0}, true);
    SoundManager::Instance()->PlaySound("sfx_destroy");
}

// Fires a bullet from the attacker at each cell. A shielded ingredient stays; any other leaves
// its cell free at once and shrinks away after the bullet has landed.
void Shoot(Client& attacker, const CellList& targets)
{
    for (GridCell* cell : targets) {
        // Decided when firing and handed to Land, since an unshielded ingredient has left its cell
        // before the bullet arrives. Each target must hold an ingredient, as it is read without a
        // check.
        const bool shielded =
            cell->GetIngredient()->Data()->EffectType == IngredientEffectType::INDESTRUCTIBLE;
        // The bullet is only for show: if the pool gives none, the ingredient is removed all the
        // same.
        if (auto* bullet = dynamic_cast<Bullet*>(Pool::Instance()->GetObject("bullet"))) {
            bullet->GetObject().SetParent(&attacker.AttackCell()->GetObject(), false);
            TransformUtils::Reset(bullet->Rect());
            bullet->GoTo(cell->Rect(), true,
                         [target = engine::Weak<GridCell>(cell), shielded] { Land(target, shielded); });
        }
        if (!shielded)
            cell->RemoveIngredient(kBulletDestroyDelay);
    }
}

// The obstacle the attack throws, or none when the catalog lacks it: then nothing is thrown.
std::shared_ptr<const IngredientData> Obstacle(const std::string& obstacleId)
{
    return IngredientManager::Instance()->GetObstacleForId(obstacleId);
}

Grid& Board()
{
    return *Grid::Instance();
}

} // namespace

engine::Routine ClientEffectObstacle::Apply(engine::Weak<Client> client)
{
    // The members are copied before the pause, so the code after it reads only the routine's own
    // copies and not the attack object.
    const std::string obstacleId = m_obstacleId;
    const int count = m_count;
    co_await ClientEffect::Apply(client);
    const auto obstacle = Obstacle(obstacleId);
    // Gathered after the pause, so that the choice fits the board at the moment of the throw.
    const CellList candidates = Board().GetEmptyCells();
    // Ending here also skips the sound and the wait, so an attack with nothing to do costs the
    // turn only the opening pause.
    if (!client || !obstacle || candidates.empty())
        co_return;
    Throw(*client, obstacle, Pick(candidates, count));
    SoundManager::Instance()->PlaySound("sfx_obstacle");
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectObstacleLine::Apply(engine::Weak<Client> client)
{
    const std::string obstacleId = m_obstacleId;
    co_await ClientEffect::Apply(client);
    const auto obstacle = Obstacle(obstacleId);
    const CellList candidates = Board().GetEmptyCells();
    if (!client || !obstacle || candidates.empty())
        co_return;
    // The row is taken from a random empty cell, which ensures that it has at least one target.
    Throw(*client, obstacle, Board().GetEmptyCellsLine(ListUtils::Random(candidates)->Coord().y));
    SoundManager::Instance()->PlaySound("sfx_obstacle");
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectObstacleColumn::Apply(engine::Weak<Client> client)
{
    const std::string obstacleId = m_obstacleId;
    co_await ClientEffect::Apply(client);
    const auto obstacle = Obstacle(obstacleId);
    const CellList candidates = Board().GetEmptyCells();
    if (!client || !obstacle || candidates.empty())
        co_return;
    // As with the row, but x picks the column.
    Throw(*client, obstacle, Board().GetEmptyCellsColumn(ListUtils::Random(candidates)->Coord().x));
    SoundManager::Instance()->PlaySound("sfx_obstacle");
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectObstacleAllButOne::Apply(engine::Weak<Client> client)
{
    const std::string obstacleId = m_obstacleId;
    co_await ClientEffect::Apply(client);
    const auto obstacle = Obstacle(obstacleId);
    CellList targets = Board().GetEmptyCells();
    if (!client || !obstacle || targets.empty())
        co_return;
    ListUtils::Shuffle(targets);
    // The list isn't empty here, as pop_back requires. With one empty cell it becomes empty:
    // nothing is thrown, though the sound and the wait still follow.
    targets.pop_back(); // the one cell left free
    Throw(*client, obstacle, targets);
    SoundManager::Instance()->PlaySound("sfx_obstacle");
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectDestroyIngredient::Apply(engine::Weak<Client> client)
{
    const int count = m_count;
    co_await ClientEffect::Apply(client);
    const CellList candidates = Board().GetIngredientCells();
    if (!client || candidates.empty())
        co_return;
    // A count of 3 shoots at up to three random cells, and -1 at every cell with an ingredient.
    // Shielded ones can be drawn too, and then use up a shot.
    Shoot(*client, Pick(candidates, count));
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectDestroyIngredientsLine::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    const CellList candidates = Board().GetIngredientCells();
    if (!client || candidates.empty())
        co_return;
    // Starting from a random filled cell means that the row has something to shoot at.
    Shoot(*client, Board().GetIngredientCellsLine(ListUtils::Random(candidates)->Coord().y));
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectDestroyIngredientsColumn::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    const CellList candidates = Board().GetIngredientCells();
    if (!client || candidates.empty())
        co_return;
    Shoot(*client, Board().GetIngredientCellsColumn(ListUtils::Random(candidates)->Coord().x));
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectDestroyShape::Apply(engine::Weak<Client> client)
{
    const int count = m_count;
    co_await ClientEffect::Apply(client);
    if (!client)
        co_return;
    // Only the sign of the count matters here: below zero asks for all the shapes, anything else
    // for a single random one.
    if (count < 0)
        BottomContainer::Instance()->DestroyShapeAll(client.Get());
    else
        BottomContainer::Instance()->DestroyRandomShape(client.Get());
    co_await engine::WaitSeconds{kTrayAttackWait};
}

engine::Routine ClientEffectUseTurn::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    LevelManager& level = *LevelManager::Instance();
    // With no turns left there is nothing to take, and the attack ends without its wait.
    if (level.TurnsLeft() <= 0)
        co_return;
    level.ReduceTurn(true);
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectCallFriend::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    // The attacker isn't needed for this, so the call goes ahead even if it disappeared during the
    // pause.
    LevelManager::Instance()->AddClient(true);
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectReduceCooldownAll::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    ClientManager::Instance()->ReduceCooldownAll(client.Get());
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectRunAway::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    // A boss stays: the level could not be won without it.
    if (!client || client->IsBoss())
        co_return;
    // This only raises the flag; the client stays in its slot until the turn reads it and replaces
    // the client.
    client->SetRanAway(true);
    co_await engine::NextFrame{};
}

engine::Routine ClientEffectShuffleGrid::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    Board().Shuffle(); // once a turn: a second shuffle only waits
    co_await engine::WaitSeconds{kBoardAttackWait};
}

engine::Routine ClientEffectSwapIngredients::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
    // Like the shuffle, this acts on the board alone and never touches the attacker.
    Board().SwapIngredients();
    co_await engine::WaitSeconds{kBoardAttackWait};
}

} // namespace morsel
