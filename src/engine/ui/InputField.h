#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/ChildLink.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

class InputFieldCaret;
class TextDisplay;

// A one-line text field. A press selects it for editing and puts the caret under
// the finger; a drag selects text. While it is edited it takes the keys: typing
// (up to the character limit), backspace, delete, arrows, home and end; Enter
// submits and ends the edit, Escape restores the text and ends it, and a press on
// anything else ends it. Characters are Unicode code points.
class InputField : public Component,
                   public PointerDownHandler,
                   public DragHandler,
                   public SelectHandler,
                   public KeyHandler
{
public:
    InputField() = default;
    InputField(const InputField& other);

    Event<const std::string&> OnValueChanged; // each change, typed or set
    Event<const std::string&> OnBeginEdit;    // an edit begins
    Event<const std::string&> OnSubmit;       // Enter
    Event<const std::string&> OnEndEdit;      // an edit ends, however

    // The object whose component implements TextDisplay; the caret is drawn over it.
    void SetTextDisplay(Object* display);
    // Shown while the text is empty.
    void SetPlaceholder(Object* placeholder);

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // The most characters the text may hold; 0 for no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    bool IsEditing() const { return m_editing; }
    // Starts or ends editing, as a press on the field or elsewhere would.
    void Activate();
    void Deactivate();
    int CaretIndex() const { return m_caret; }
    int SelectionStart() const { return std::min(m_caret, m_anchor); }
    int SelectionEnd() const { return std::max(m_caret, m_anchor); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(const KeyEvent& key) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnUpdate() override;

private:
    TextDisplay* Display() const;
    InputFieldCaret* Caret();
    int IndexAt(glm::vec2 screenPoint) const;
    void Insert(std::string_view typed);
    void Erase(int from, int to);
    void MoveCaret(int index);
    void Change(std::string text, int caret);
    void EndEdit();
    void Refresh();
    void ShowCaret();

    ChildLink m_display;
    ChildLink m_placeholder;
    Weak<InputFieldCaret> m_caretGraphic;
    std::string m_text;
    int m_characterLimit = 0;
    bool m_interactable = true;

    bool m_editing = false;
    std::string m_textBeforeEdit;
    int m_caret = 0;
    int m_anchor = 0; // the other end of the selection
    float m_blink = 0;
};

} // namespace engine
