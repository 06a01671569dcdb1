/*
 * Queues characters whose fields are missing and makes a few per call. Without a font nothing is
 * queued, so MakeSome never reaches the null pointer.
 */
#include "engine/text/GlyphWarmUp.h"

#include "engine/text/ValidUtf8.h"

#include <algorithm>
#include <string>
#include <utf8.h>

namespace engine {

void GlyphWarmUp::Add(std::string_view utf8)
{
    if (!m_font)
        return;
    std::string repaired;
    // The unchecked decoder below does not validate, so the text is repaired first.
    utf8 = ValidUtf8(utf8, repaired);
    auto it = utf8.begin();
    while (it != utf8.end()) {
        const auto code = static_cast<char32_t>(utf8::unchecked::next(it));
        // The queue holds a few hundred characters at most, read once at boot.
        if (!m_font->HasPicture(code) &&
            std::find(m_pending.begin(), m_pending.end(), code) == m_pending.end())
            m_pending.push_back(code);
    }
}

bool GlyphWarmUp::MakeSome(std::size_t count)
{
    for (; count > 0 && m_next < m_pending.size(); --count)
        m_font->GetPicturedGlyph(m_pending[m_next++]);
    if (Pending() > 0)
        return false;
    // Both are reset together, or Pending would subtract below zero.
    m_pending.clear();
    m_next = 0;
    return true;
}

} // namespace engine
