#pragma once

#include "engine/text/Font.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Makes a font's glyph fields ahead of use, a few at a time: a field made on first use stops the
// frame that first draws its character for a millisecond or two.
class GlyphWarmUp
{
public:
    explicit GlyphWarmUp(std::shared_ptr<Font> font) : m_font(std::move(font)) {}

    // Queues the characters of a UTF-8 text whose fields are not made yet; tags are read as text.
    void Add(std::string_view utf8);
    // Makes up to that many of the queued fields, first queued first; true once none is left.
    bool MakeSome(std::size_t count);
    std::size_t Pending() const { return m_pending.size() - m_next; }

private:
    std::shared_ptr<Font> m_font;
    std::vector<char32_t> m_pending;
    std::size_t m_next = 0;
};

} // namespace engine
