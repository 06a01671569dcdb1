/*
 * Keeps one board square in step with what lies on it: the ingredient's parent and motion, and the
 * background tint. SetIngredient stores an ingredient, brings it to the centre and sets the
 * resting colour; RemoveIngredient and MoveIngredientTo empty the cell at once, while the
 * departing picture plays out its tween and only then returns to its pool. The tween callbacks
 * hold weak references, because the cell or the ingredient may be gone when they run. m_tempColor
 * is the colour a highlight falls back to, and animated tints go through TintTo, which stops the
 * one before.
 */
#include "play/GridCell.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RayTarget.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/ParticleManager.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "foundation/utils/Pool.h"
#include "play/Grid.h"
#include "play/Ingredient.h"
#include "play/IngredientManager.h"

#include <string>

namespace morsel {
namespace {

constexpr float kTintSeconds = 0.2f;

void PlayParticle(std::string_view id, engine::Object& cell)
{
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->CreateParticle(id, cell, {0, 0, 0}, true);
}

// Back to its pool once its last motion is over.
void GiveBack(const engine::Weak<Ingredient>& ingredient)
{
    if (Ingredient* alive = ingredient.Get())
        if (Pool* pool = Pool::Instance())
            pool->PoolObject(*alive);
}

} // namespace

void GridCell::OnCreate()
{
    m_boxCollider = &GetObject().Require<engine::RayTarget>();
    m_backgroundImage = &GetObject().Get<engine::Image>("Background");
    // Read here, ahead of the tints, so that it stays the colour of an empty cell through every
    // later reuse.
    m_initialColor = m_backgroundImage->Color();
    m_tempColor = m_initialColor;
}

void GridCell::PoolInit()
{
    Poolable::PoolInit();
    m_ingredient.Reset();
    // The whole pitch takes the ray, spacing included, so a piece cell over the gap between
    // two cells still finds one.
    if (const Grid* grid = Grid::Instance()) {
        // With cells 100 wide and 10 apart the target is 110 by 110, so neighbouring targets meet
        // edge to edge.
        const float pitch = grid->CellSize() + grid->CellSpacing();
        m_boxCollider->SetSize(glm::vec2(pitch, pitch));
    }
    m_isHighlighted = false;
}

void GridCell::PoolRelease()
{
    Poolable::PoolRelease();
    if (Ingredient* ingredient = m_ingredient.Get())
        engine::Scene::Current()->Destroy(ingredient->GetObject());
    m_ingredient.Reset();
    m_isHighlighted = false;
    m_tempColor = m_initialColor;
    // A tint still running would go on overwriting the colour set on the next line.
    engine::Tweens::Kill(*m_backgroundImage);
    m_backgroundImage->SetColor(m_initialColor);
}

bool GridCell::IsObstacle() const
{
    const Ingredient* ingredient = m_ingredient.Get();
    return ingredient && ingredient->IsObstacle();
}

// A highlight leaves m_tempColor alone, which is how switching it off finds the ingredient's
// colour again; canPlace matters only while switching on.
void GridCell::SetHighlighted(bool isHighlighted, bool canPlace)
{
    m_isHighlighted = isHighlighted;
    if (!isHighlighted)
        TintTo(m_tempColor);
    else
        TintTo(canPlace ? m_availableColor : m_unavailableColor);
}

// Changes the shown tint but not the resting colour, so the next end of a highlight undoes it.
void GridCell::SetColor(glm::vec4 color)
{
    TintTo(color);
}

void GridCell::SetIngredient(Ingredient* ingredient, AnimationType animationType, bool resize,
                             std::string_view particleId)
{
    m_ingredient = ingredient;
    if (!ingredient) {
        RestAtInitialColor();
        return;
    }

    engine::RectTransform& rect = ingredient->GetObject().Rect();
    ingredient->GetObject().SetParent(&GetObject(), true);
    // Stops earlier motions before the new ones start; after them, this call would stop those too.
    engine::Tweens::Kill(ingredient->GetObject());
    const engine::Weak<GridCell> self(this);
    // The particle id is copied into a string, since the view may point to text that is gone when
    // a jump lands half a second later. An empty id plays nothing.
    auto arrived = [self, particle = std::string(particleId)] {
        if (GridCell* cell = self.Get(); cell && !particle.empty())
            PlayParticle(particle, cell->GetObject());
    };
    switch (animationType) {
    case AnimationType::MOVE:
        engine::Tweens::LocalMoveTo(rect, {0, 0, 0}, 0.2f).OnComplete(arrived);
        break;
    case AnimationType::JUMP:
        engine::Tweens::LocalJumpTo(rect, {0, 0, 0}, 250, 1, 0.5f).OnComplete(arrived);
        break;
    case AnimationType::NONE:
        rect.SetLocalPosition({0, 0, 0});
        arrived();
        break;
    }
    engine::Tweens::RotateTo(rect, {0, 0, 0}, 0.2f);
    if (resize)
        ingredient->RefreshRectTransform();

    if (ingredient->IsObstacle()) {
        RestAtInitialColor();
        return;
    }
    // Stored as well as shown, so that a highlight ending later returns to the type's colour. The
    // ingredient must have been set up by now, since its record is read.
    m_tempColor = IngredientManager::Instance()->GetColorForIngredientType(ingredient->Data()->Type);
    TintTo(m_tempColor);
}

void GridCell::RemoveIngredient(float animationDelay)
{
    Ingredient* ingredient = m_ingredient.Get();
    if (!ingredient)
        return;
    // Noted now, because the ingredient may no longer exist when the delayed shrink completes.
    const bool wasObstacle = ingredient->IsObstacle();
    const engine::Weak<GridCell> self(this);
    const engine::Weak<Ingredient> leaving(ingredient);
    engine::Tweens::Kill(ingredient->GetObject());
    engine::Tweens::ScaleTo(ingredient->GetObject().Rect(), 0.0f, 0.2f)
        .SetEase(engine::Ease::InBack)
        .SetDelay(animationDelay)
        .OnComplete([self, leaving, wasObstacle] {
            if (GridCell* cell = self.Get(); cell && wasObstacle)
                PlayParticle("obstacle_clear", cell->GetObject());
            GiveBack(leaving);
        });
    // Emptied while the picture is still shrinking, so the cell can take another ingredient
    // straight away; the callback therefore works on its own reference, not on this field.
    m_ingredient.Reset();
    RestAtInitialColor();
}

void GridCell::GlowIngredient()
{
    const Ingredient* ingredient = m_ingredient.Get();
    ParticleManager* particles = ParticleManager::Instance();
    if (!ingredient || !particles)
        return;
    engine::ParticleSystem* glow = particles->CreateParticle("ingredient_glow", GetObject(), {0, 0, 0}, true);
    if (!glow)
        return;
    const glm::vec4 color =
        IngredientManager::Instance()->GetColorForIngredientType(ingredient->Data()->Type);
    // The effect may consist of several nested systems, and each needs the start colour for the
    // glow to be of one colour.
    std::vector<engine::ParticleSystem*> systems;
    glow->GetObject().GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* system : systems)
        system->Settings().startColor = color;
}

void GridCell::MoveIngredientTo(engine::RectTransform& target, bool jump)
{
    Ingredient* ingredient = m_ingredient.Get();
    if (!ingredient)
        return;
    // Above the board, so that it flies over everything of the screen.
    engine::Object* above = &GetObject();
    if (const UIManager* views = UIManager::Instance(); views && views->CurrentView())
        above = &views->CurrentView()->GetObject();
    ingredient->GetObject().SetParent(above, true);
    ingredient->EnableTrail(true);

    engine::RectTransform& rect = ingredient->GetObject().Rect();
    engine::Tweens::Kill(ingredient->GetObject());
    // Read once at take-off: a target that moves during the flight is not followed.
    const glm::vec3 destination = target.Position();
    engine::Tween& flight = jump ? engine::Tweens::JumpTo(rect, destination, 10, 1, 0.5f)
                                 : engine::Tweens::MoveTo(rect, destination, 0.5f);
    flight.SetEase(engine::Ease::OutFlash);
    engine::Tween& shrink = engine::Tweens::ScaleTo(rect, 0.0f, 0.2f).SetEase(engine::Ease::OutCubic);
    const engine::Weak<Ingredient> leaving(ingredient);
    // The shrink follows the flight, so the ingredient is given back after 0.5 + 0.2 = 0.7
    // seconds. Its trail goes off first, so that it does not enter the pool with the trail still
    // on.
    engine::Tweens::CreateSequence().Append(flight).Append(shrink).OnComplete([leaving] {
        if (Ingredient* alive = leaving.Get())
            alive->EnableTrail(false);
        GiveBack(leaving);
    });

    m_ingredient.Reset();
    RestAtInitialColor();
}

void GridCell::TintTo(glm::vec4 color)
{
    // Without this, an older tint and the new one would both write the colour.
    engine::Tweens::Kill(*m_backgroundImage);
    m_backgroundImage->ColorTo(color, kTintSeconds);
}

void GridCell::RestAtInitialColor()
{
    m_tempColor = m_initialColor;
    TintTo(m_tempColor);
}

} // namespace morsel
