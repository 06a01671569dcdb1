#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One character of a text after its tags are read, with the styles around it.
struct RichCharacter
{
    char32_t code = 0; // 0 for an inline sprite
    int sprite = -1;   // index in the text's sprite list
    int link = -1;     // index in RichText::Links
    glm::vec4 color{1};
    bool colored = false;
    bool bold = false;
    bool wave = false;
};

// Reads the tags of a text: <b>, <wave>, <color=#rrggbb[aa]>, <sprite=N> and
// <link="id">, each closed by its own </...>. Each kind keeps its own nesting, so
// tags closed in the wrong order still work. Anything else is shown as written.
class RichText
{
public:
    // Literal mode shows the text exactly, tags included.
    void Parse(std::string_view utf8, bool literal);

    const std::vector<RichCharacter>& Characters() const { return m_characters; }
    const std::vector<std::string>& Links() const { return m_links; }

private:
    bool ReadTag(std::string_view tag);
    void Push(char32_t code, int sprite = -1);

    std::vector<RichCharacter> m_characters;
    std::vector<std::string> m_links;
    std::vector<glm::vec4> m_colors;
    std::vector<int> m_openLinks;
    int m_bold = 0;
    int m_wave = 0;
};

} // namespace engine
