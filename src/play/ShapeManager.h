#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/Singleton.h"

#include <cstdint>
#include <vector>

namespace morsel {

class Shape;

// The piece templates: the tray's, the requests', the extra hard requests' (registered at start
// by the boot's asset step), and the first-run tutorial's lists set with the scene.
class ShapeManager final : public Singleton<ShapeManager>
{
public:
    using Templates = std::vector<engine::Weak<Shape>>;

    ShapeManager() = default;
    ShapeManager(const ShapeManager&) = delete;

    void SetTutorialGridShapes(Templates shapes) { m_tutoGridShapes = std::move(shapes); }
    void SetTutorialRequestShapes(Templates shapes) { m_tutoRequestShapes = std::move(shapes); }
    void SetTutorialGridShapesRotations(std::vector<std::int32_t> rotations)
    {
        m_tutoGridShapesRotations = std::move(rotations);
    }

    void AddGridShape(Shape& shape);
    void AddRequestShape(Shape& shape);
    void AddRequestShapeHard(Shape& shape);

    // Uniform picks; none from an empty list.
    Shape* GetRandomGridShape() const;
    // The hard templates join the pool for a boss, and for a hard level a quarter of the time.
    Shape* GetRandomRequestShape(bool hard, bool isBoss) const;
    // The tutorial tray template and rotation for the next tutorial piece (0 without rotations).
    Shape* GetTutorialGridShape() const;
    std::int32_t GetTutorialGridShapeRotation() const;
    void IncreaseTutorialShapeCounter() { ++m_currentTutorialShape; }
    Shape* GetTutorialRequestShape() const;

    const Templates& GridShapes() const { return m_gridShapes; }
    const Templates& RequestShapes() const { return m_requestShapes; }
    const Templates& RequestShapesHard() const { return m_requestShapesHard; }

private:
    Templates m_tutoGridShapes;
    Templates m_tutoRequestShapes;
    std::vector<std::int32_t> m_tutoGridShapesRotations;
    Templates m_gridShapes;
    Templates m_requestShapes;
    Templates m_requestShapesHard;
    std::int32_t m_currentTutorialShape = 0;
};

} // namespace morsel
