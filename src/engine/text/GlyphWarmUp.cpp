#include "engine/text/GlyphWarmUp.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utf8.h>

namespace engine {

void GlyphWarmUp::Add(std::string_view utf8)
{
    if (!m_font)
        return;
    std::string valid;
    if (utf8::find_invalid(utf8.begin(), utf8.end()) != utf8.end()) {
        utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
        utf8 = valid;
    }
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
    m_pending.clear();
    m_next = 0;
    return true;
}

} // namespace engine
