#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A text drawn in the object's rectangle: rich-text tags (see RichText) unless
// literal, wrapping, alignment, an outline, inline sprites from its sprite list,
// and an optional shrink-to-fit. It lays itself out again only when something
// that moves its characters changes.
class Label : public Graphic
{
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // Literal text shows exactly what it is given, tags and braces included.
    bool IsRichText() const { return m_rich; }
    void SetRichText(bool rich);

    // The scene's default font until one is set.
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);

    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return m_style.fontSize; }
    void SetFontSize(float size);
    // Shrinks (or grows) the text to the largest size between these that fits.
    void SetAutoSize(bool enabled, float minSize, float maxSize);
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    void SetLineSpacing(float spacing);
    void SetWrapping(bool wrap);
    void SetBold(bool bold);

    glm::vec4 OutlineColor() const { return m_outlineColor; }
    float OutlineWidth() const { return m_outlineWidth; }
    // Width in pixels at the text's size; 0 for none.
    void SetOutline(glm::vec4 color, float width);

    // The pictures of <sprite=N>, by N.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }
    void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites);

    // Characters after tags are read; an inline sprite counts as one.
    int CharacterCount() const { return static_cast<int>(m_parsed.Characters().size()); }
    // The character at an index, 0 for an inline sprite.
    char32_t CharacterAt(int index) const;
    // How many characters show, from the first; -1 shows all.
    int VisibleCharacters() const { return m_visible; }
    void SetVisibleCharacters(int count) { m_visible = count; }

    // The font size used after shrinking to fit.
    float ShownFontSize();
    // The size the text takes, laid out in the current width.
    glm::vec2 PreferredSize();
    // The size it asks of the layout around it: the above when it wraps, else its one line at
    // its largest size, whatever it has shrunk to in the room it has now.
    glm::vec2 NaturalSize();
    // The id of the <link> under a screen point, if any.
    std::optional<std::string> LinkAt(glm::vec2 screenPoint);

    void Draw(DrawContext& context, float alpha) override;
    void OnRectChanged() override { m_layoutDirty = true; }

private:
    // Lays the text out if needed; false without a font.
    bool EnsureLayout();
    // The text or its style changed: lay it out anew, and tell the layout around it.
    void Changed();

    std::string m_text;
    bool m_rich = true;
    std::shared_ptr<Font> m_font;
    TextStyle m_style;
    glm::vec4 m_outlineColor{0, 0, 0, 1};
    float m_outlineWidth = 0;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
    int m_visible = -1;

    RichText m_parsed;
    TextLayout m_layout;
    TextLayout m_naturalLayout; // a line that does not wrap, unshrunk, for the size it asks for
    TextMesh m_mesh;
    glm::vec2 m_laidOutSize{-1};
    bool m_layoutDirty = true;
};

} // namespace engine
