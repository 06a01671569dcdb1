/*
 * Keeps the lower outline of the filled area as segments running left to right, without gaps, over
 * the full width. Insert tries each segment's left end through FitAt, takes the highest place and
 * lets Place update the outline. Gaps closed off beneath a rectangle are not used again.
 */
#include "engine/render/RectPacker.h"

#include <limits>

namespace engine {

RectPacker::RectPacker(int width, int height) : m_width(width), m_height(height), m_skyline{{0, 0, width}} {}

std::optional<int> RectPacker::FitAt(std::size_t index, int width, int height) const
{
    const int x = m_skyline[index].x;
    if (x + width > m_width)
        return std::nullopt;
    int top = 0;
    // The rectangle must clear the lowest-reaching segment it spans. `covered` is how far the
    // segments seen so far reach from x; the width check above keeps the loop inside the skyline.
    for (std::size_t i = index, covered = 0; covered < static_cast<std::size_t>(width); ++i) {
        top = std::max(top, m_skyline[i].y);
        covered = static_cast<std::size_t>(m_skyline[i].x + m_skyline[i].width - x);
    }
    if (top + height > m_height)
        return std::nullopt;
    return top;
}

std::optional<glm::ivec2> RectPacker::Insert(int width, int height)
{
    if (width <= 0 || height <= 0 || width > m_width)
        return std::nullopt;
    std::size_t best = 0;
    glm::ivec2 corner{0, std::numeric_limits<int>::max()};
    // The strict comparison keeps the leftmost of equally high places.
    for (std::size_t i = 0; i < m_skyline.size(); ++i)
        if (auto top = FitAt(i, width, height); top && *top < corner.y) {
            corner = {m_skyline[i].x, *top};
            best = i;
        }
    if (corner.y == std::numeric_limits<int>::max())
        return std::nullopt;
    Place(best, corner, width, height);
    return corner;
}

void RectPacker::Place(std::size_t index, glm::ivec2 corner, int width, int height)
{
    // The new segment goes in first, then those under it are cut. In an area 10 wide, a 4x3
    // rectangle turns {0,0,10} into {0,3,4} and {4,0,6}.
    m_skyline.insert(m_skyline.begin() + static_cast<std::ptrdiff_t>(index),
                     {corner.x, corner.y + height, width});
    const int right = corner.x + width;
    for (std::size_t i = index + 1; i < m_skyline.size();) {
        Segment& segment = m_skyline[i];
        if (segment.x >= right)
            break;
        const int end = segment.x + segment.width;
        if (end <= right) {
            m_skyline.erase(m_skyline.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        segment.width = end - right;
        segment.x = right;
        break;
    }
    // Joins neighbours of equal depth; `i` stays put after a join because the next segment may
    // match too.
    for (std::size_t i = 0; i + 1 < m_skyline.size();) {
        if (m_skyline[i].y == m_skyline[i + 1].y) {
            m_skyline[i].width += m_skyline[i + 1].width;
            m_skyline.erase(m_skyline.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

} // namespace engine
