/*
 * Keeps the text, caret and selection of an edited line and pushes them to a separate text display
 * and caret graphic. Selection in the event system drives editing: OnSelect starts it and
 * OnDeselect or OnDisable ends it, while Activate and Deactivate merely change the selection.
 * Typing and erasing pass through Change, and text set from code through SetTextWithoutNotify;
 * both end in Refresh, which updates the display before the caret is measured on it. Keys, presses
 * and drags are ignored unless an edit is under way.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GroupRules.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextDisplay.h"
#include "engine/ui/TextEditing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1.0f; // seconds; the caret shows for the first half
// Used both to find and to create the child, so an existing caret is reused instead of doubled.
constexpr const char* kCaretName = "Caret";

} // namespace

// Editing state, event handlers and the cached caret are not carried over, so a copy starts idle
// and looks up its own caret. The links are built with the source's object as their reference.
InputField::InputField(const InputField& other)
    : Component(other), m_display(other.m_display, other.GetObject()),
      m_placeholder(other.m_placeholder, other.GetObject()), m_text(other.m_text),
      m_characterLimit(other.m_characterLimit), m_interactable(other.m_interactable)
{
}

void InputField::SetTextDisplay(Object* display)
{
    m_display.Set(display);
    // The cached caret sits under the previous display; clearing it makes Caret look under the new
    // one.
    m_caretGraphic.Reset();
    Refresh();
}

void InputField::SetPlaceholder(Object* placeholder)
{
    m_placeholder.Set(placeholder);
    Refresh();
}

void InputField::SetText(std::string_view text)
{
    // Compares what is stored, not what was passed: with a limit of 3, setting "abcd" over "abc"
    // raises nothing.
    const std::string before = m_text;
    SetTextWithoutNotify(text);
    if (m_text != before)
        OnValueChanged.Raise(m_text);
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    // The argument may be a view of m_text itself, as from SetCharacterLimit, so the result is
    // built apart before m_text is replaced.
    std::string clean = text_editing::CleanLine(text);
    if (m_characterLimit > 0)
        clean = std::string(text_editing::Prefix(clean, m_characterLimit));
    m_text = std::move(clean);
    // The selection collapses and the caret stays put where it can: at 5, it moves to 3 if the new
    // text has 3 characters.
    m_caret = m_anchor = std::min(m_caret, text_editing::Length(m_text));
    Refresh();
}

void InputField::SetCharacterLimit(int limit)
{
    // A negative limit becomes 0, meaning none. Setting the text again cuts it to the new limit
    // and raises the event if that changed it.
    m_characterLimit = std::max(limit, 0);
    SetText(m_text);
}

TextDisplay* InputField::Display() const
{
    const Object* display = m_display.Get(GetObject());
    if (!display)
        return nullptr;
    for (std::size_t i = 0; i < display->ComponentCount(); ++i) {
        Component& component = display->ComponentAt(i);
        // The first enabled component that implements the interface wins; callers must cope with
        // null when there is none.
        if (auto* found = dynamic_cast<TextDisplay*>(&component); found && component.IsActiveAndEnabled())
            return found;
    }
    return nullptr;
}

InputFieldCaret* InputField::Caret()
{
    if (m_caretGraphic)
        return m_caretGraphic.Get();
    Object* display = m_display.Get(GetObject());
    if (!display)
        return nullptr;
    Object* caret = display->Find(kCaretName);
    if (!caret) {
        caret = &display->AddChild(kCaretName);
        caret->Rect().Fill();
        caret->AddComponent<InputFieldCaret>();
    }
    // Null if a child of that name exists without the component, which ShowCaret checks for.
    m_caretGraphic = caret->GetComponent<InputFieldCaret>();
    return m_caretGraphic.Get();
}

void InputField::Activate()
{
    EventSystem::Current().SetSelected(&GetObject());
}

void InputField::Deactivate()
{
    EventSystem* events = Scene::Current()->FindSystem<EventSystem>();
    // Leaves the selection alone when something else holds it, so ending this field cannot
    // deselect another.
    if (events && events->Selected() == &GetObject())
        events->SetSelected(nullptr);
}

void InputField::OnSelect()
{
    // A field that may not be used gives the selection back before any editing state is set, so no
    // begin or end event is raised.
    if (!m_interactable || !GroupsAllowInteraction(GetObject())) {
        Deactivate();
        return;
    }
    m_editing = true;
    // Kept for Escape, which puts this text back.
    m_textBeforeEdit = m_text;
    m_caret = m_anchor = text_editing::Length(m_text);
    m_blink = 0;
    Refresh();
    OnBeginEdit.Raise(m_text);
}

void InputField::OnDeselect()
{
    EndEdit();
}

void InputField::OnDisable()
{
    // Ending the edit first means a deselect callback from Deactivate finds m_editing false, and
    // OnEndEdit is not raised twice.
    EndEdit();
    Deactivate();
}

void InputField::EndEdit()
{
    if (!m_editing)
        return;
    // Cleared before Refresh so that the caret is hidden, and before the event so that handlers
    // see the edit as over.
    m_editing = false;
    m_anchor = m_caret;
    Refresh();
    OnEndEdit.Raise(m_text);
}

int InputField::IndexAt(glm::vec2 screenPoint) const
{
    const Object* object = m_display.Get(GetObject());
    const TextDisplay* display = Display();
    if (!object || !display)
        return text_editing::Length(m_text);
    const RectTransform& rect = object->Rect();
    // Measures from the display's left edge: with a rectangle starting at -50, a local x of -20
    // becomes 30.
    const float x = rect.InverseTransformPoint({screenPoint, 0}).x - rect.LocalRect().x;
    return std::clamp(display->CaretIndexAt(x), 0, text_editing::Length(m_text));
}

void InputField::OnPointerDown(PointerEventData& data)
{
    // OnSelect must have run before the press arrives here, or the caret stays at the end of the
    // text.
    if (!m_editing)
        return;
    m_caret = m_anchor = IndexAt(data.position);
    m_blink = 0;
    ShowCaret();
}

void InputField::OnDrag(PointerEventData& data)
{
    if (!m_editing)
        return;
    // The anchor stays where the press put it: pressing at 2 and dragging to 5 selects 2 to 5, and
    // dragging back to 1 selects 1 to 2.
    m_caret = IndexAt(data.position);
    m_blink = 0;
    ShowCaret();
}

void InputField::OnKey(const KeyEvent& key)
{
    if (!m_editing)
        return;
    const int length = text_editing::Length(m_text);
    const bool selection = m_caret != m_anchor;
    switch (key.kind) {
    case KeyEvent::Kind::Text:
        Insert(key.text);
        break;
    case KeyEvent::Kind::Backspace:
        if (selection)
            Erase(SelectionStart(), SelectionEnd());
        else if (m_caret > 0)
            Erase(m_caret - 1, m_caret);
        break;
    case KeyEvent::Kind::Delete:
        if (selection)
            Erase(SelectionStart(), SelectionEnd());
        else if (m_caret < length)
            Erase(m_caret, m_caret + 1);
        break;
    case KeyEvent::Kind::Left:
        // With a selection, the arrow collapses it to that side instead of stepping. MoveCaret
        // clamps, so -1 at the start is harmless.
        MoveCaret(selection ? SelectionStart() : m_caret - 1);
        break;
    case KeyEvent::Kind::Right:
        MoveCaret(selection ? SelectionEnd() : m_caret + 1);
        break;
    case KeyEvent::Kind::Home:
        MoveCaret(0);
        break;
    case KeyEvent::Kind::End:
        MoveCaret(length);
        break;
    case KeyEvent::Kind::Enter:
        // Raised while the edit is still open, so submit handlers run ahead of OnEndEdit.
        OnSubmit.Raise(m_text);
        Deactivate();
        break;
    case KeyEvent::Kind::Escape:
        // The text is restored before the edit ends, so OnEndEdit reports the restored text.
        SetText(m_textBeforeEdit);
        Deactivate();
        break;
    }
}

void InputField::Insert(std::string_view typed)
{
    std::string clean = text_editing::CleanLine(typed);
    if (m_characterLimit > 0) {
        // Selected characters are about to be replaced, so they count as free: a full field of 10
        // with 3 selected has room for 3.
        const int room =
            m_characterLimit - (text_editing::Length(m_text) - (SelectionEnd() - SelectionStart()));
        clean = std::string(text_editing::Prefix(clean, std::max(room, 0)));
    }
    // Input with nothing left to insert keeps the selection and raises no event.
    if (clean.empty())
        return;
    const int start = SelectionStart();
    Change(text_editing::Replace(m_text, start, SelectionEnd(), clean), start + text_editing::Length(clean));
}

void InputField::Erase(int from, int to)
{
    // The caret lands on the start of the gap: from 4, Backspace removes 3 to 4 and leaves it at
    // 3, while Delete leaves it at 4.
    Change(text_editing::Replace(m_text, from, to, {}), from);
}

void InputField::MoveCaret(int index)
{
    m_caret = m_anchor = std::clamp(index, 0, text_editing::Length(m_text));
    m_blink = 0;
    ShowCaret();
}

void InputField::Change(std::string text, int caret)
{
    m_text = std::move(text);
    m_caret = m_anchor = caret;
    m_blink = 0;
    Refresh();
    // Raised last, so a handler sees the finished text and caret and may set the text again.
    OnValueChanged.Raise(m_text);
}

void InputField::Refresh()
{
    if (TextDisplay* display = Display())
        display->ShowPlainText(m_text);
    if (Object* placeholder = m_placeholder.Get(GetObject()))
        placeholder->SetActive(m_text.empty());
    ShowCaret();
}

void InputField::ShowCaret()
{
    InputFieldCaret* caret = Caret();
    const TextDisplay* display = Display();
    if (!caret || !display)
        return;
    if (!m_editing) {
        caret->Hide();
        return;
    }
    // A blink time of 0 falls in the visible half, which is why edits and caret moves reset it. At
    // 0.7 the caret is hidden, at 1.2 shown again.
    const bool visible = std::fmod(m_blink, kBlinkPeriod) < kBlinkPeriod / 2;
    caret->Show(display->CaretOffset(m_caret), visible, display->CaretOffset(SelectionStart()),
                display->CaretOffset(SelectionEnd()));
}

void InputField::OnUpdate()
{
    if (!m_editing)
        return;
    const bool wasVisible = std::fmod(m_blink, kBlinkPeriod) < kBlinkPeriod / 2;
    // Unscaled time keeps the caret blinking at the same rate when game time is slowed or paused.
    m_blink += Time::UnscaledDeltaTime();
    if (wasVisible != (std::fmod(m_blink, kBlinkPeriod) < kBlinkPeriod / 2))
        ShowCaret();
}

} // namespace engine
