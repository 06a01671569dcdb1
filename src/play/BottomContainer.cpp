/*
 * Keeps the tray's slots and the pieces offered in them. Setup borrows the slots and fills them
 * one after another; DestroyShape, DestroyRandomShape and DestroyShapeAll take pieces out and
 * start a routine that refills. Slots and pieces sit in two separate lists, and RefillCoroutine
 * pairs them by index, so a piece leaves m_shapes as soon as it is given up, even while it still
 * shrinks on screen. Everything is held weakly because shots, tweens and routines finish after the
 * call that began them.
 */
#include "play/BottomContainer.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/Constants.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/ParticleManager.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/BottomContainerCell.h"
#include "play/Bullet.h"
#include "play/Client.h"
#include "play/CrystalBall.h"
#include "play/Ingredient.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "play/ShapeManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerTutorial.h"

#include <algorithm>

namespace morsel {
namespace {

constexpr float kShapeGap = 0.1f;
// As long as a bullet's 0.3 s flight plus the 0.2 s shrink, so new pieces come when the old ones
// have gone.
constexpr float kAttackRefillDelay = 0.5f;

bool InFirstTutorial()
{
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    return tutorial && tutorial->CurrentPhase() == 0;
}

// A copy of the template in the slot, growing in at its rotation.
Shape& CopyInto(const Shape& prefab, engine::Object& slot, int rotation)
{
    engine::Object& copy = engine::Scene::Current()->Instantiate(prefab.GetObject(), &slot);
    engine::RectTransform& rect = copy.Rect();
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalEulerAngles({0, 0, static_cast<float>(rotation)});
    // Starts from nothing; the OutBack ease overshoots full size slightly before settling.
    rect.SetLocalScale({0, 0, 0});
    engine::Tweens::ScaleTo(rect, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    return copy.Require<Shape>();
}

// Its ingredients go back to their pool, the piece itself is destroyed.
void DestroyPiece(Shape& shape)
{
    // Release comes first: ingredients still attached when the piece is destroyed would be lost to
    // the pool.
    shape.ReleaseIngredients();
    engine::Scene::Current()->Destroy(shape.GetObject());
}

// The piece stays in the scene for the 0.2 s of the tween, and Clear may destroy it meanwhile,
// hence the weak handle in the completion.
void ShrinkAway(Shape& shape)
{
    const engine::Weak<Shape> leaving(&shape);
    // Stops the growing tween of CopyInto, which would otherwise fight this one over the scale.
    engine::Tweens::Kill(shape.GetObject());
    engine::Tweens::ScaleTo(shape.GetObject().Rect(), 0.0f, 0.2f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([leaving] {
            if (Shape* piece = leaving.Get())
                DestroyPiece(*piece);
        });
}

} // namespace

engine::RoutineHandle BottomContainer::Setup()
{
    // Makes a repeated Setup start from an empty tray instead of adding more slots.
    Clear();
    for (int i = 0; i < Constants::BOTTOM_SHAPES_COUNT; ++i) {
        auto* slot = static_cast<BottomContainerCell*>(Pool::Instance()->GetObject("bottom_container_cell"));
        if (!slot)
            continue;
        // Reset first: the tray's layout places it once it joins.
        TransformUtils::Reset(slot->GetObject().Rect());
        slot->GetObject().SetParent(&GetObject(), false);
        m_cells.emplace_back(slot);
    }
    return StartRoutine(CreateShapesCoroutine(0));
}

void BottomContainer::Clear()
{
    // Comes first, so that no waiting refill wakes up and uses the lists emptied below.
    StopAllRoutines();
    // A piece being dragged has left its slot; the finger lets go of it with its level.
    for (const auto& shape : m_shapes)
        if (Shape* alive = shape.Get()) {
            if (alive->IsDragging())
                if (LevelManager* levels = LevelManager::Instance())
                    levels->SetIsDragging(false);
            DestroyPiece(*alive);
        }
    for (const auto& cell : m_cells)
        if (BottomContainerCell* slot = cell.Get()) {
            // Catches pieces that have already left m_shapes but still shrink or await a bullet in
            // the slot, which must go back to the pool empty.
            slot->Clear();
            Pool::Instance()->PoolObject(*slot);
        }
    m_cells.clear();
    m_shapes.clear();
}

engine::Routine BottomContainer::CreateShapesCoroutine(float delay)
{
    co_await engine::WaitSeconds{delay};
    // The loop is suspended between slots while it walks m_cells; this holds because Clear stops
    // the routine before it empties the list. With three slots the pieces come 0, 0.1 and 0.2 s
    // after the delay.
    for (const auto& cell : m_cells) {
        if (BottomContainerCell* slot = cell.Get())
            CreateShape(*slot);
        co_await engine::WaitSeconds{kShapeGap};
    }
    // Made last: an earlier preview goes to the first slot filled, the other slots draw their own
    // pieces, and the new preview waits for the next refill.
    if (CrystalBall* ball = CrystalBall::Instance())
        ball->CreateShape();
}

void BottomContainer::CreateShape(BottomContainerCell& cell)
{
    CrystalBall* ball = CrystalBall::Instance();
    if (ball && ball->HasShape()) {
        const ShapeData data = ball->GetShapeData();
        if (const Shape* prefab = data.ShapePrefab.Get()) {
            // The preview's rotation and ingredients are passed on, so the piece matches what the
            // ball showed.
            Shape& shape = CopyInto(*prefab, cell.GetObject(), data.Rotation);
            shape.Setup(data.Rotation, true, false, Constants::SHAPE_INGREDIENT_COUNT, data.Ingredients);
            m_shapes.emplace_back(shape);
        }
        ball->RemoveShape();
        return;
    }

    ShapeManager& shapes = *ShapeManager::Instance();
    const Shape* prefab = nullptr;
    int rotation = 0;
    if (InFirstTutorial()) {
        prefab = shapes.GetTutorialGridShape();
        // Template and rotation are both read before the counter moves on, so they belong to the
        // same tutorial piece.
        rotation = shapes.GetTutorialGridShapeRotation();
        shapes.IncreaseTutorialShapeCounter();
    } else {
        prefab = shapes.GetRandomGridShape();
        // The upper bound is excluded, which gives 0, 90, 180 or 270 degrees.
        rotation = 90 * engine::Random::Game().Range(0, 4);
    }
    if (!prefab)
        return;
    Shape& shape = CopyInto(*prefab, cell.GetObject(), rotation);
    shape.Setup(rotation, true, false, Constants::SHAPE_INGREDIENT_COUNT);
    m_shapes.emplace_back(shape);
}

void BottomContainer::DestroyShape(Shape& shape, bool animated, Client* client)
{
    // Taken off the list before any refill starts, so the refill counts the slot as free although
    // the piece may still be visible.
    std::erase_if(m_shapes, [&shape](const engine::Weak<Shape>& offered) { return offered.Get() == &shape; });
    if (!animated) {
        DestroyPiece(shape);
        StartRoutine(RefillCoroutine(0));
        return;
    }
    if (client) {
        ShootAt(shape, *client);
        StartRoutine(RefillCoroutine(kAttackRefillDelay));
        return;
    }
    Poof(shape);
    StartRoutine(RefillCoroutine(0));
}

void BottomContainer::DestroyRandomShape(Client* client)
{
    // Dead entries go first, so the draw below picks among live pieces and its result can be used
    // unchecked.
    std::erase_if(m_shapes, [](const engine::Weak<Shape>& shape) { return !shape; });
    if (m_shapes.empty())
        return;
    Shape* shape =
        m_shapes[static_cast<std::size_t>(engine::Random::Game().Range(0, static_cast<int>(m_shapes.size())))]
            .Get();
    DestroyShape(*shape, true, client);
}

void BottomContainer::DestroyShapeAll(Client* client)
{
    for (const auto& offered : m_shapes)
        if (Shape* shape = offered.Get()) {
            if (client)
                ShootAt(*shape, *client);
            else
                Poof(*shape);
        }
    // The pieces are still on screen here, but with the list empty the routine below offers a
    // fresh one in each slot.
    m_shapes.clear();
    StartRoutine(CreateShapesCoroutine(kAttackRefillDelay));
}

void BottomContainer::Poof(Shape& shape)
{
    // The particle hangs on the slot and not on the piece, so it does not shrink or die with it.
    if (engine::Object* slot = shape.GetObject().Parent())
        if (ParticleManager* particles = ParticleManager::Instance())
            particles->CreateParticle("shape_poof", *slot, {0, 0, 0}, true);
    ShrinkAway(shape);
}

// A shot from the attacker's cell; the piece poofs where it lands.
void BottomContainer::ShootAt(Shape& shape, Client& client)
{
    ShapeCell* origin = client.AttackCell();
    auto* bullet = origin ? static_cast<Bullet*>(Pool::Instance()->GetObject("bullet")) : nullptr;
    // With no attack cell or no bullet the piece still has to go, so it poofs at once.
    if (!bullet) {
        Poof(shape);
        return;
    }
    bullet->GetObject().SetParent(&origin->GetObject(), true);
    TransformUtils::Reset(bullet->GetObject().Rect());
    // The bullet lands later, when the tray may have been cleared; then the landing does nothing.
    const engine::Weak<Shape> target(&shape);
    const engine::Weak<BottomContainer> self(this);
    bullet->GoTo(shape.GetObject().Rect(), true, [self, target] {
        if (Shape* hit = target.Get(); hit && self)
            self->Poof(*hit);
    });
}

engine::Routine BottomContainer::RefillCoroutine(float delay)
{
    co_await engine::WaitSeconds{delay};
    std::erase_if(m_shapes, [](const engine::Weak<Shape>& shape) { return !shape; });
    // Slot i gets piece i. If A, B, C lose B, the list is A, C: A stays, C slides into the second
    // slot and the third gets a new piece. CreateShape appends to the list, so its size is read
    // afresh for each slot.
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        BottomContainerCell* slot = m_cells[i].Get();
        if (!slot)
            continue;
        if (i < m_shapes.size()) {
            engine::Object& piece = m_shapes[i]->GetObject();
            if (piece.Parent() != &slot->GetObject()) {
                // Keeps the piece's place on screen, so the tween slides it over from its old
                // slot.
                piece.SetParent(&slot->GetObject(), true);
                engine::Tweens::LocalMoveTo(piece.Rect(), {0, 0, 0}, 0.2f);
            }
        } else {
            CreateShape(*slot);
            // Renewed after each new piece, so that the next empty slot in this loop can take the
            // preview.
            if (CrystalBall* ball = CrystalBall::Instance())
                ball->CreateShape();
        }
    }
    co_await engine::NextFrame{};
}

BottomContainer::IngredientList BottomContainer::GetCurrentIngredients() const
{
    IngredientList ingredients;
    for (const auto& offered : m_shapes) {
        const Shape* shape = offered.Get();
        if (!shape)
            continue;
        for (const auto& column : shape->Cells())
            for (const ShapeCell* cell : column) {
                if (!cell || !cell->GetIngredient())
                    continue;
                const auto& data = cell->GetIngredient()->Data();
                // Compared by Id, keeping the first record met: Ids 1, 2, 1 give 1, 2.
                if (std::none_of(ingredients.begin(), ingredients.end(),
                                 [&](const auto& known) { return known->Id == data->Id; }))
                    ingredients.push_back(data);
            }
    }
    return ingredients;
}

} // namespace morsel
