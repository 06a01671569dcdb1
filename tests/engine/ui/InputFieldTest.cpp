/*
 * Feeds taps, drags and key events to a text field and checks its text, caret, selection and the
 * order of its events. Key only queues an event; the field handles the queue, in order, during the
 * next Frame, so several keys can share one frame. The field asks its text display where
 * characters lie, and a display with fixed 20-unit cells makes those positions easy to compute.
 * The callbacks write to one journal, so a single comparison covers both which events fired and in
 * what order. The last test swaps in a real label and its font.
 */
#include "engine/ui/InputField.h"

#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelTextDisplay.h"
#include "engine/ui/TextDisplay.h"
#include "support/UiFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace ui_test;

namespace {

// Shows text in cells 20 units wide, one per character.
class FixedWidthText : public Component, public TextDisplay
{
public:
    std::string shown;
    void ShowPlainText(std::string_view utf8) override { shown = utf8; }
    float CaretOffset(int index) const override { return 20.0f * static_cast<float>(index); }
    // Rounds to the nearest gap between characters: 43 / 20 = 2.15 gives 2, and 55 / 20 = 2.75
    // gives 3. The result is not limited to the length of the text; that is left to the field.
    int CaretIndexAt(float offset) const override { return static_cast<int>(std::lround(offset / 20)); }
};

// A name field 600 wide at (100, 800), its text starting at its left edge.
struct InputFieldTest : UiFixture
{
    Object& object = Place(canvas, "NameInputField", {100, 800, 600, 100});
    InputField& field = object.AddComponent<InputField>();
    Object& text = Place(object, "Text", {0, 0, 600, 100}, false);
    FixedWidthText& display = text.AddComponent<FixedWidthText>();
    Object& placeholder = Place(object, "Placeholder", {0, 0, 600, 100}, false);
    // Declared before the subscriptions, whose callbacks write to it: members are destroyed in
    // reverse order, so the subscriptions go first.
    std::vector<std::string> journal;
    Subscription subscriptions[4] = {
        field.OnValueChanged.Subscribe([this](const std::string& t) { journal.push_back("changed " + t); }),
        field.OnBeginEdit.Subscribe([this](const std::string& t) { journal.push_back("begin " + t); }),
        field.OnSubmit.Subscribe([this](const std::string& t) { journal.push_back("submit " + t); }),
        field.OnEndEdit.Subscribe([this](const std::string& t) { journal.push_back("end " + t); }),
    };

    InputFieldTest()
    {
        field.SetTextDisplay(&text);
        field.SetPlaceholder(&placeholder);
    }
    void Key(KeyEvent::Kind kind, std::string typed = {})
    {
        scene.Input().keys.push_back({kind, std::move(typed)});
    }
    // A screen point just right of a caret position, at half the field's height. Index 3 gives x =
    // 163, which is 63 into the text, and 63 / 20 = 3.15 rounds back to 3.
    glm::vec2 AtCaret(int index) const { return {100 + 20.0f * index + 3, 850}; }
};

TEST_F(InputFieldTest, EditsMultiByteCharactersOneCharacterAtATime)
{
    field.SetText("Zoé");
    EXPECT_FALSE(placeholder.ActiveSelf());
    // 550 units into the text the display answers 28, so the field must limit the caret to the 3
    // characters there are.
    Tap({650, 850});
    ASSERT_TRUE(field.IsEditing());
    EXPECT_TRUE(events.WantsTextInput());
    EXPECT_EQ(field.CaretIndex(), 3) << "a press past the end puts the caret at the end";

    Key(KeyEvent::Kind::Text, "日本");
    Key(KeyEvent::Kind::Backspace);
    Frame();
    EXPECT_EQ(field.Text(), "Zoé日");
    // The caret goes from 4 to 2, between "o" and "é", so Delete takes the two-byte "é" whole and
    // the caret stays at 2.
    Key(KeyEvent::Kind::Left);
    Key(KeyEvent::Kind::Left);
    Key(KeyEvent::Kind::Delete);
    Frame();
    EXPECT_EQ(field.Text(), "Zo日");
    EXPECT_EQ(field.CaretIndex(), 2);
    Key(KeyEvent::Kind::Home);
    Key(KeyEvent::Kind::Text, "ñ\n");
    Key(KeyEvent::Kind::End);
    Frame();
    EXPECT_EQ(field.Text(), "ñZo日") << "a line break is not part of a one-line text";
    EXPECT_EQ(field.CaretIndex(), 4);
    EXPECT_EQ(display.shown, "ñZo日");

    // Four characters are in the text, so one of the three typed fits and the rest are dropped. In
    // UTF-8 the text already takes 7 bytes, so a limit in bytes would have let nothing in.
    field.SetCharacterLimit(5);
    Key(KeyEvent::Kind::Text, "äbc");
    Frame();
    EXPECT_EQ(field.Text(), "ñZo日ä") << "the limit counts characters, not bytes";
    // Setting the text from code reports a change as well. Moving the caret and setting the limit
    // report nothing, and there is no "end" because the edit is still open.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"changed Zoé", "begin Zoé", "changed Zoé日本", "changed Zoé日",
                                        "changed Zo日", "changed ñZo日", "changed ñZo日ä"}));
}

TEST_F(InputFieldTest, PlacesTheCaretUnderThePointerAndTypingReplacesADraggedSelection)
{
    field.SetText("abcdefgh");
    Tap(AtCaret(3));
    EXPECT_EQ(field.CaretIndex(), 3);
    Drag(AtCaret(2), AtCaret(6), 4);
    EXPECT_EQ(field.SelectionStart(), 2);
    EXPECT_EQ(field.SelectionEnd(), 6);
    EXPECT_TRUE(field.IsEditing()) << "dragging inside the field keeps editing";
    // The test never made this object: the field itself puts a "Caret" under its text display.
    auto* caret = text.Get("Caret").GetComponent<InputFieldCaret>();
    ASSERT_NE(caret, nullptr);

    // Replaces characters 2 to 5, "cdef", and leaves the caret behind the new one, at 2 + 1 = 3.
    Key(KeyEvent::Kind::Text, "X");
    Frame();
    EXPECT_EQ(field.Text(), "abXgh");
    EXPECT_EQ(field.CaretIndex(), 3);
    EXPECT_TRUE(caret->IsCaretVisible());
    // No input during these frames, so the blink runs on. The count must end in a hidden phase; a
    // different frame time or blink rate would need another count.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(caret->IsCaretVisible()) << "the caret blinks";
}

TEST_F(InputFieldTest, EnterSubmitsEscapeRestoresAndAPressElsewhereEndsTheEdit)
{
    Button& button = Place(canvas, "Close", {800, 100, 200, 200}).AddComponent<Button>();
    int clicks = 0;
    Subscription onClick = button.OnClick.Subscribe([&clicks] { ++clicks; });

    // Lies 300 into the text, beyond its few characters, so each of these taps puts the caret at
    // the end. An empty text keeps the placeholder on show even while editing.
    Tap({400, 850});
    EXPECT_TRUE(placeholder.ActiveSelf());
    Key(KeyEvent::Kind::Text, "Chef");
    Key(KeyEvent::Kind::Enter);
    Frame();
    EXPECT_FALSE(field.IsEditing());
    EXPECT_FALSE(events.WantsTextInput());
    EXPECT_FALSE(placeholder.ActiveSelf());

    Tap({400, 850});
    Key(KeyEvent::Kind::Text, "!!");
    // Restores the text from when the edit began. That counts as a change and is followed by an
    // end, but not by a submit.
    Key(KeyEvent::Kind::Escape);
    Frame();
    EXPECT_EQ(field.Text(), "Chef");

    Tap({400, 850});
    Key(KeyEvent::Kind::Backspace);
    Frame();
    // Inside the button and outside the field. The edit ends with what was typed, "Che", and
    // without a submit.
    Tap({900, 200});
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(clicks, 1) << "the press that ends the edit still reaches the button";
    EXPECT_EQ(journal, (std::vector<std::string>{"begin ", "changed Chef", "submit Chef", "end Chef",
                                                 "begin Chef", "changed Chef!!", "changed Chef", "end Chef",
                                                 "begin Chef", "changed Che", "end Che"}));
}

TEST_F(InputFieldTest, ShowsItsTextInALabelAsTypedAndPutsTheCaretBetweenItsCharacters)
{
    scene.System<FontLibrary>().SetAssetsFolder(MORSEL_TEST_ASSETS);
    Object& shown = Place(object, "Label", {0, 0, 600, 100}, false);
    Label& label = shown.AddComponent<Label>();
    label.SetWrapping(false);
    LabelTextDisplay& labelDisplay = shown.AddComponent<LabelTextDisplay>();
    field.SetTextDisplay(&shown);
    field.SetText("<b>Zoé</b>");
    EXPECT_EQ(label.Text(), "<b>Zoé</b>");
    EXPECT_EQ(label.CharacterCount(), 10) << "a name is shown as typed, tags and all";

    float previous = labelDisplay.CaretOffset(0);
    EXPECT_EQ(previous, 0);
    for (int i = 1; i <= 10; ++i) {
        const float offset = labelDisplay.CaretOffset(i);
        EXPECT_GT(offset, previous) << i;
        previous = offset;
    }
    // Halfway across the fifth character, the "o", the nearest gap changes from 4 to 5, so one
    // unit to either side must give different answers. An offset far past the text gives the last
    // position, 10.
    const float between = (labelDisplay.CaretOffset(4) + labelDisplay.CaretOffset(5)) / 2;
    EXPECT_EQ(labelDisplay.CaretIndexAt(between - 1), 4);
    EXPECT_EQ(labelDisplay.CaretIndexAt(between + 1), 5);
    EXPECT_EQ(labelDisplay.CaretIndexAt(1000), 10);

    // The label starts at the field's left edge, x = 100, so an offset in the text plus 100 is a
    // screen x. The first tap opens the edit, and the second lands in one already open.
    Tap({100 + between + 1, 850});
    Tap({100 + between + 1, 850});
    EXPECT_EQ(field.CaretIndex(), 5);
}

} // namespace
