#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

// Places rectangles in an area, each as high up as it fits (a skyline), for atlas
// pages and the glyph atlas. Coordinates are pixels with y from the top.
class RectPacker
{
public:
    RectPacker(int width, int height);

    // The top-left corner of a free place of this size, or none when the area is full.
    std::optional<glm::ivec2> Insert(int width, int height);
    // Makes the area taller; what was placed stays where it is.
    void SetHeight(int height) { m_height = height; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    struct Segment
    {
        int x, y, width;
    };
    std::optional<int> FitAt(std::size_t index, int width, int height) const;
    void Place(std::size_t index, glm::ivec2 corner, int width, int height);

    int m_width;
    int m_height;
    std::vector<Segment> m_skyline;
};

} // namespace engine
