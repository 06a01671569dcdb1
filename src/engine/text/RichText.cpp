/*
 * Turns a UTF-8 string into a flat list of characters that carry their own styles. Parse walks the
 * string once, offers what stands between < and > to ReadTag, and sends other characters to Push.
 * ReadTag updates the counters and stacks of open styles, and Push stamps their present state on
 * the new character, so a tag affects only what comes after it.
 */
#include "engine/text/RichText.h"

#include "engine/text/ValidUtf8.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utf8.h>

namespace engine {

namespace {

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Takes six or eight hex digits after the #, quoted or not; alpha stays 1 when left out. "#ff8000"
// gives about (1, 0.502, 0, 1).
std::optional<glm::vec4> ParseColor(std::string_view value)
{
    value = Unquote(value);
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    glm::vec4 color{1};
    for (std::size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
        unsigned byte = 0;
        const char* begin = value.data() + 1 + channel * 2;
        // from_chars stops early at a bad digit without an error, as in "1g", so the end is
        // checked too.
        const auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
        if (error != std::errc() || end != begin + 2)
            return std::nullopt;
        color[static_cast<int>(channel)] = static_cast<float>(byte) / 255.0f;
    }
    return color;
}

} // namespace

void RichText::Parse(std::string_view utf8, bool literal)
{
    m_characters.clear();
    m_links.clear();
    m_colors.clear();
    m_openLinks.clear();
    m_bold = m_wave = 0;

    // Holds the mended bytes utf8 may point to after the next line, so it must outlive the loop.
    // The unchecked decoder below needs valid text.
    std::string repaired;
    utf8 = ValidUtf8(utf8, repaired);
    auto it = utf8.begin();
    while (it != utf8.end()) {
        if (!literal && *it == '<') {
            const auto close = utf8.find('>', static_cast<std::size_t>(it - utf8.begin()));
            if (close != std::string_view::npos) {
                const auto start = static_cast<std::size_t>(it - utf8.begin()) + 1;
                // When a tag is refused, only its '<' is shown and reading resumes right after it,
                // so the <b> in "a < b <b>" is still found.
                if (ReadTag(utf8.substr(start, close - start))) {
                    it = utf8.begin() + static_cast<std::ptrdiff_t>(close) + 1;
                    continue;
                }
            }
        }
        const auto code = static_cast<char32_t>(utf8::unchecked::next(it));
        if (code != '\r')
            Push(code);
        else if (it == utf8.end() || *it != '\n')
            Push('\n'); // text sheets written on some systems break lines with CR LF or CR
    }
}

void RichText::Push(char32_t code, int sprite)
{
    RichCharacter character;
    character.code = code;
    character.sprite = sprite;
    character.link = m_openLinks.empty() ? -1 : m_openLinks.back();
    character.colored = !m_colors.empty();
    if (character.colored)
        character.color = m_colors.back();
    character.bold = m_bold > 0;
    character.wave = m_wave > 0;
    m_characters.push_back(character);
}

// Refuses a tag before changing any state, so Parse can show it as plain text.
bool RichText::ReadTag(std::string_view tag)
{
    // A tag is a name, then either "=value" or attributes after a space
    // (<wave a=0.1>), which only <sprite index=N> reads.
    const auto equals = tag.find('=');
    const std::string_view name = tag.substr(0, std::min(equals, tag.find(' ')));
    const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    // Stops at 0, so a stray closing tag cannot cancel a later opening one.
    const auto close = [](int& depth) { depth = depth > 0 ? depth - 1 : 0; };

    if (tag == "b")
        ++m_bold;
    else if (tag == "/b")
        close(m_bold);
    else if (name == "wave")
        ++m_wave;
    else if (tag == "/wave")
        close(m_wave);
    else if (name == "color") {
        const std::optional<glm::vec4> color = ParseColor(value);
        if (!color)
            return false;
        m_colors.push_back(*color);
    } else if (tag == "/color") {
        if (!m_colors.empty())
            m_colors.pop_back();
    } else if (name == "sprite") {
        const std::string_view digits = Unquote(value);
        int index = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (error != std::errc() || end != digits.data() + digits.size() || index < 0)
            return false;
        Push(0, index);
    } else if (name == "link" && !value.empty()) {
        m_links.emplace_back(Unquote(value));
        // Links are only added during a parse, so the indexes stored in characters stay valid
        // after </link>.
        m_openLinks.push_back(static_cast<int>(m_links.size()) - 1);
    } else if (tag == "/link") {
        if (!m_openLinks.empty())
            m_openLinks.pop_back();
    } else {
        return false;
    }
    return true;
}

} // namespace engine
