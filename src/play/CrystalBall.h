#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/Singleton.h"
#include "play/ShapeData.h"

namespace engine {
class Object;
}

namespace morsel {

class Shape;

// The preview of the tray's next piece, active in levels where the player owns the upgrade.
// Children: "Center", under which the preview sits.
class CrystalBall final : public Singleton<CrystalBall>
{
public:
    CrystalBall() = default;
    CrystalBall(const CrystalBall&) = delete;

    void OnCreate() override;

    // Draws a new preview; nothing while the ball is inactive.
    void CreateShape();
    // The preview shrinks away.
    void RemoveShape();
    // Destroys the preview at once.
    void Clear();

    bool HasShape() const { return static_cast<bool>(m_shape); }
    Shape* GetShape() const { return m_shape.Get(); }
    // The last preview's template, records and rotation; kept after it is handed over.
    const morsel::ShapeData& GetShapeData() const { return m_shapeData; }

private:
    engine::Object* m_container = nullptr;
    engine::Weak<Shape> m_shape;
    morsel::ShapeData m_shapeData;
};

} // namespace morsel
