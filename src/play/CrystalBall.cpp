/*
 * Builds a small copy of a random piece, shows it in the middle of the ball and remembers how it
 * was made. The record of template, ingredients and rotation outlives the copy, so it can be read
 * after the preview has been removed.
 */
#include "play/CrystalBall.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/Constants.h"
#include "play/Shape.h"
#include "play/ShapeManager.h"

namespace morsel {

void CrystalBall::OnCreate()
{
    Singleton<CrystalBall>::OnCreate();
    m_container = &GetObject().Get("Center");
}

void CrystalBall::CreateShape()
{
    // While the ball is inactive the old record stays too.
    if (!GetObject().ActiveInHierarchy())
        return;
    Shape* prefab = ShapeManager::Instance()->GetRandomGridShape();
    if (!prefab)
        return;
    engine::Object& copy = engine::Scene::Current()->Instantiate(prefab->GetObject(), m_container);
    Shape& shape = copy.Require<Shape>();
    // One of the quarter turns 0, 90, 180 and 270.
    const int rotation = 90 * engine::Random::Game().Range(0, 4);
    engine::RectTransform& rect = copy.Rect();
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalEulerAngles({0, 0, static_cast<float>(rotation)});
    rect.SetLocalScale({0, 0, 0});
    engine::Tweens::ScaleTo(rect, 0.4f, 0.2f).SetEase(engine::Ease::OutBack);
    shape.Setup(rotation, true, false, Constants::SHAPE_INGREDIENT_COUNT);
    shape.SetCrystalBallMode(true);
    m_shape = &shape;
    // Recorded after Setup, so the list holds the ingredients this copy really shows.
    m_shapeData = {.ShapePrefab = prefab, .Ingredients = shape.Ingredients(), .Rotation = rotation};
}

void CrystalBall::RemoveShape()
{
    Shape* shape = m_shape.Get();
    // Forgotten at once, so HasShape is false and a new preview may appear while the old one still
    // shrinks.
    m_shape.Reset();
    if (!shape)
        return;
    const engine::Weak<Shape> leaving(shape);
    engine::Tweens::ScaleTo(shape->GetObject().Rect(), 0.0f, 0.2f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([leaving] {
            // The piece may be destroyed before the tween ends, hence the weak reference.
            if (Shape* piece = leaving.Get()) {
                piece->ReleaseIngredients();
                engine::Scene::Current()->Destroy(piece->GetObject());
            }
        });
}

void CrystalBall::Clear()
{
    if (Shape* shape = m_shape.Get()) {
        shape->ReleaseIngredients();
        engine::Scene::Current()->Destroy(shape->GetObject());
    }
    m_shape.Reset();
}

} // namespace morsel
