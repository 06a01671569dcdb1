#pragma once

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// A glyph's place and size at the font's base size, in pixels, y up from the pen on
// the baseline. Its quad includes the distance field's spread.
struct Glyph
{
    glm::vec2 offset{0}; // bottom left of the quad
    glm::vec2 size{0};
    float advance = 0;
    glm::ivec4 atlasRect{0}; // x, y from the top, width, height in the atlas, once pictured
    bool visible = false;    // spaces have no picture
    bool pictured = false;   // its field is in the atlas, or has nothing to show
};

// A TrueType font rendered as signed distance fields into one growing atlas, so
// text stays sharp at any size and scale. A glyph is measured on first use and its
// field made when it is first drawn: laying text out never waits for a field.
class Font
{
public:
    static constexpr float kBaseSize = 48;
    // How far the field reaches past an edge, in base pixels; the field's 0..1
    // covers twice this, with the edge at one half.
    static constexpr float kSpread = 8;

    // Null, with a log line, when the file is not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Its measures; the atlas place only once pictured.
    const Glyph& GetGlyph(char32_t code);
    // With its field in the atlas, made the first time: a millisecond or two. A glyph whose
    // field cannot be made turns invisible.
    const Glyph& GetPicturedGlyph(char32_t code);
    // Whether that character's field is made already.
    bool HasPicture(char32_t code) const;
    // Whether the font draws that character, rather than its box for a missing one.
    bool HasCharacter(char32_t code) const;
    // Extra advance between two characters, in base pixels.
    float Kerning(char32_t left, char32_t right);
    float Ascender() const { return m_ascender; }
    float Descender() const { return m_descender; } // below the baseline, negative
    float LineHeight() const { return m_lineHeight; }
    const std::shared_ptr<Texture>& AtlasTexture() const { return m_atlas.GetTexture(); }

private:
    Font() = default;
    Glyph& Find(char32_t code);
    Glyph MakeGlyph(char32_t code);
    void Picture(char32_t code, Glyph& glyph);

    void* m_library = nullptr; // FreeType's handles, kept out of this header
    void* m_face = nullptr;
    bool m_hasKerning = false;
    float m_ascender = 0;
    float m_descender = 0;
    float m_lineHeight = 0;
    GlyphAtlas m_atlas;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace engine
