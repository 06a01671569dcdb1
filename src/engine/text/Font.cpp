/*
 * Measures glyphs with FreeType and renders their distance fields into the atlas. Find caches a
 * glyph's measures on first use, and GetPicturedGlyph has Picture add the field later. Both steps
 * load into the face's one glyph slot, so what a load leaves there must be used before the next.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include <cmath>

namespace engine {

namespace {
FT_Library Library(void* handle)
{
    return static_cast<FT_Library>(handle);
}
FT_Face Face(void* handle)
{
    return static_cast<FT_Face>(handle);
}
float FromFixed(FT_Pos value)
{
    // FreeType counts in 64ths of a pixel: 96 is 1.5 pixels.
    return static_cast<float>(value) / 64.0f;
}
} // namespace

std::shared_ptr<Font> Font::Load(const std::string& path)
{
    std::shared_ptr<Font> font(new Font());
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("Cannot start the font rasteriser");
        return nullptr;
    }
    // Each handle is stored as soon as it exists, so an early return lets the destructor release
    // it.
    font->m_library = library;
    FT_Int spread = static_cast<FT_Int>(kSpread);
    // FreeType has one renderer for outlines and one for bitmaps. Both get the spread that
    // MakeGlyph adds to the quad, so field and quad agree.
    FT_Property_Set(library, "sdf", "spread", &spread);
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        Log::Error("Cannot read font {}", path);
        return nullptr;
    }
    font->m_face = face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kBaseSize));
    font->m_hasKerning = FT_HAS_KERNING(face);
    font->m_ascender = FromFixed(face->size->metrics.ascender);
    font->m_descender = FromFixed(face->size->metrics.descender);
    font->m_lineHeight = FromFixed(face->size->metrics.height);
    return font;
}

Font::~Font()
{
    // The face goes first, since closing the library destroys its faces too.
    if (m_face)
        FT_Done_Face(Face(m_face));
    if (m_library)
        FT_Done_FreeType(Library(m_library));
}

Glyph& Font::Find(char32_t code)
{
    // References to the map's elements survive later insertions, so a caller may keep a glyph
    // while others are added.
    auto found = m_glyphs.find(code);
    if (found == m_glyphs.end())
        found = m_glyphs.emplace(code, MakeGlyph(code)).first;
    return found->second;
}

const Glyph& Font::GetGlyph(char32_t code)
{
    return Find(code);
}

const Glyph& Font::GetPicturedGlyph(char32_t code)
{
    Glyph& glyph = Find(code);
    if (!glyph.pictured)
        Picture(code, glyph);
    return glyph;
}

bool Font::HasPicture(char32_t code) const
{
    const auto found = m_glyphs.find(code);
    return found != m_glyphs.end() && found->second.pictured;
}

bool Font::HasCharacter(char32_t code) const
{
    return FT_Get_Char_Index(Face(m_face), code) != 0;
}

// Measured from the outline alone: the field, made only when the glyph is first drawn, covers
// the pixels the outline touches and the spread around them.
Glyph Font::MakeGlyph(char32_t code)
{
    Glyph glyph;
    glyph.pictured = true; // until a picture is known to be needed
    if (code < 0x20)
        return glyph; // control characters take no room and show nothing
    FT_Face face = Face(m_face);
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING) != 0)
        return glyph;
    FT_GlyphSlot slot = face->glyph;
    glyph.advance = FromFixed(slot->advance.x);
    // A space ends here: it keeps its advance but stays invisible, and counts as pictured so that
    // Picture is not called for it.
    if (slot->outline.n_points == 0)
        return glyph;
    FT_BBox box{};
    FT_Outline_Get_CBox(&slot->outline, &box);
    // Bounds grow to whole pixels, then by the spread: x from 1.3 to 20.6 becomes 1 to 21, giving
    // an offset of -7 and a width of 36.
    const glm::vec2 low{std::floor(FromFixed(box.xMin)), std::floor(FromFixed(box.yMin))};
    const glm::vec2 high{std::ceil(FromFixed(box.xMax)), std::ceil(FromFixed(box.yMax))};
    glyph.offset = low - kSpread;
    glyph.size = high - low + 2 * kSpread;
    glyph.visible = true;
    glyph.pictured = false;
    return glyph;
}

void Font::Picture(char32_t code, Glyph& glyph)
{
    // Set before the attempt, so a glyph that fails is not tried again at every draw.
    glyph.pictured = true;
    FT_Face face = Face(m_face);
    FT_GlyphSlot slot = face->glyph;
    // The field comes from the glyph's anti-aliased picture rather than from its outline: the
    // same field within a few levels of 255, made in a quarter of the time.
    const bool rendered = FT_Load_Char(face, code, FT_LOAD_NO_HINTING) == 0 &&
                          FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
                          FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (!rendered || bitmap.width == 0 || bitmap.rows == 0) {
        glyph.visible = false;
        return;
    }
    // The pitch is passed because bitmap rows may be padded. The atlas copies the values, so the
    // slot can be reused afterwards.
    const auto place = m_atlas.Add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                   bitmap.buffer, bitmap.pitch);
    if (!place) {
        Log::Error("The glyph atlas is full");
        glyph.visible = false;
        return;
    }
    glyph.atlasRect = *place;
}

float Font::Kerning(char32_t left, char32_t right)
{
    if (!m_hasKerning)
        return 0;
    FT_Face face = Face(m_face);
    FT_Vector kerning{};
    // Unfitted keeps fractions of a pixel, which matter once text is scaled.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNFITTED,
                   &kerning);
    return FromFixed(kerning.x);
}

} // namespace engine
