/*
 * Keeps separate lists of piece templates and hands them out. Normal tray pieces and all requests
 * are drawn at random, while the tutorial tray follows a running counter that its template and its
 * rotation share. The getters don't move that counter, so both describe the same piece until
 * IncreaseTutorialShapeCounter is called.
 */
#include "play/ShapeManager.h"

#include "engine/core/Random.h"
#include "foundation/content/Constants.h"
#include "play/Shape.h"

namespace morsel {
namespace {

Shape* Pick(const ShapeManager::Templates& templates)
{
    if (templates.empty())
        return nullptr;
    return templates[static_cast<std::size_t>(
                         engine::Random::Game().Range(0, static_cast<int>(templates.size())))]
        .Get();
}

} // namespace

void ShapeManager::AddGridShape(Shape& shape)
{
    m_gridShapes.emplace_back(shape);
}

void ShapeManager::AddRequestShape(Shape& shape)
{
    m_requestShapes.emplace_back(shape);
}

void ShapeManager::AddRequestShapeHard(Shape& shape)
{
    m_requestShapesHard.emplace_back(shape);
}

Shape* ShapeManager::GetRandomGridShape() const
{
    return Pick(m_gridShapes);
}

Shape* ShapeManager::GetRandomRequestShape(bool hard, bool isBoss) const
{
    // A boss takes the joined pool without a roll; only a hard level that is no boss draws a
    // random value here.
    bool withHard = isBoss;
    if (hard && !isBoss)
        withHard = engine::Random::Game().Value() <= Constants::HARD_MODE_SHAPE_APPEARANCE_RATE;
    if (!withHard)
        return Pick(m_requestShapes);
    // The lists are joined in a copy, so the stored ones stay as they are. Plain templates can
    // still come out: with 6 plain and 2 hard ones, a hard one has 2 chances in 8.
    Templates pool = m_requestShapes;
    pool.insert(pool.end(), m_requestShapesHard.begin(), m_requestShapesHard.end());
    return Pick(pool);
}

Shape* ShapeManager::GetTutorialGridShape() const
{
    if (m_tutoGridShapes.empty())
        return nullptr;
    return m_tutoGridShapes[static_cast<std::size_t>(m_currentTutorialShape) % m_tutoGridShapes.size()].Get();
}

std::int32_t ShapeManager::GetTutorialGridShapeRotation() const
{
    if (m_tutoGridShapesRotations.empty())
        return 0;
    // Wraps by its own length, apart from the templates: with 3 templates and 2 rotations, counter
    // 4 gives template 1 and rotation 0.
    return m_tutoGridShapesRotations[static_cast<std::size_t>(m_currentTutorialShape) %
                                     m_tutoGridShapesRotations.size()];
}

Shape* ShapeManager::GetTutorialRequestShape() const
{
    return Pick(m_tutoRequestShapes);
}

} // namespace morsel
