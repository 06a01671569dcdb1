/*
 * Checks how pointer input becomes events on UI objects: which object takes the hit, which handler
 * hears of it, and in what order. Listeners write each event, with their object's name, into one
 * journal shared by the test, so the journal shows the order across objects. Buttons are checked
 * through ClickCounter instead. Down, Move and Up need a Frame() before their results are read,
 * whereas Tap() is followed directly by the checks. The hovered object carries over from one tap
 * to the next, so enter and exit appear only where the pointer changes objects.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

using namespace engine;
using namespace ui_test;

namespace {

// Notes every pointer event it hears, by name.
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public ScrollHandler
{
public:
    // Must be set before the first event arrives, since the handlers write through it unchecked;
    // Listen() does so.
    std::vector<std::string>* journal = nullptr;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin drag"); }
    void OnDrag(PointerEventData&) override
    {
        // Drag events that follow each other directly are noted once, so expectations do not
        // depend on how many moves a drag is made of. Another event in between makes the next drag
        // appear again.
        if (journal->empty() || journal->back() != GetObject().Name() + " drag")
            Note("drag");
    }
    void OnEndDrag(PointerEventData&) override { Note("end drag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData& data) override
    {
        Note("scroll " + std::to_string(int(data.scrollDelta.y)));
    }

private:
    void Note(const std::string& what) { journal->push_back(GetObject().Name() + " " + what); }
};

struct EventSystemTest : UiFixture
{
    std::vector<std::string> journal;

    Listener& Listen(Object& object)
    {
        Listener& listener = object.AddComponent<Listener>();
        listener.journal = &journal;
        return listener;
    }
};

// The callback captures this, so a counter must stay where it was built: a copy or move would
// leave the callback counting in the old one.
struct ClickCounter
{
    int clicks = 0;
    Subscription subscription;
    explicit ClickCounter(Button& button) : subscription(button.OnClick.Subscribe([this] { ++clicks; })) {}
};

TEST_F(EventSystemTest, APopupThatBlocksKeepsClicksFromTheButtonBehindIt)
{
    Button& behind = Place(canvas, "behind", {100, 100, 200, 200}).AddComponent<Button>();
    ClickCounter counter(behind);
    Object& popup = Place(canvas, "popup", {0, 0, 1080, 1920}, false);
    CanvasGroup& group = popup.AddComponent<CanvasGroup>();
    Place(popup, "background", {0, 0, 1080, 1920});

    Tap({150, 150});
    EXPECT_EQ(counter.clicks, 0) << "the popup's background lies on top";
    EXPECT_TRUE(events.IsPointerOverAnything());

    // The group sits on the popup while the hit was taken by its child, the background, so the
    // flag has to be looked up through the parents.
    group.SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_EQ(counter.clicks, 1) << "a group that lets raycasts through hides its whole subtree from hits";

    Tap({900, 900});
    EXPECT_FALSE(events.IsPointerOverAnything());
    EXPECT_TRUE(Near(events.PointerPosition(), {900, 900}));
}

TEST_F(EventSystemTest, AButtonInANonInteractableGroupIsInertAndStillTakesTheHit)
{
    Object& back = Place(canvas, "back", {0, 0, 1080, 1920});
    // Lies behind the panel and would write to the journal if the inert button let the tap
    // through.
    Listen(back);
    Object& panel = Place(canvas, "panel", {0, 0, 500, 500}, false);
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Button& button = Place(panel, "button", {100, 100, 200, 200}).AddComponent<Button>();
    ClickCounter counter(button);
    int pressed = 0;
    Subscription onPressed = button.OnPressed.Subscribe([&pressed] { ++pressed; });

    group.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(journal.empty()) << "the click stops at the inert button";

    group.SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(pressed, 1);
    // The press must not outlast the tap, even though the button was inert a moment ago.
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndClicksNeedTheReleaseOnThePressedObject)
{
    Object& card = Place(canvas, "card", {0, 0, 400, 400});
    Listen(card);
    Place(card, "icon", {50, 50, 100, 100});
    Object& other = Place(canvas, "other", {600, 0, 400, 400});
    Listen(other);

    // The tap lands on the icon, which has no handlers, so the events go up to the card.
    Tap({60, 60});
    EXPECT_EQ(journal, (std::vector<std::string>{"card enter", "card down", "card up", "card click"}));

    // The pointer is still over the card from the tap, so no second enter is expected. On release
    // the order is up on the pressed object, drop on the one below the pointer, then end drag; no
    // click follows.
    journal.clear();
    Down({60, 60});
    Move({700, 60});
    Up({700, 60});
    Frame();
    // The card is a drag target too: the press became a drag that dropped on the other.
    EXPECT_EQ(journal, (std::vector<std::string>{"card down", "card exit", "other enter", "card begin drag",
                                                 "card drag", "card up", "other drop", "card end drag"}));
}

TEST_F(EventSystemTest, ACancelEndsTheDragWithoutADropAndWheelStepsScroll)
{
    Object& piece = Place(canvas, "piece", {0, 0, 100, 100});
    Listen(piece);
    Object& cell = Place(canvas, "cell", {500, 0, 100, 100});
    Listen(cell);

    // Three moves without a release. The first leaves the piece and starts the drag, the last
    // enters the cell, which is why the piece's drag is noted twice, before and after that enter.
    Drag({50, 50}, {550, 50}, 3, false);
    // The cancel comes while the pointer is over the cell, where a release would have dropped the
    // piece. The piece still hears up and end drag, so it can tidy up.
    scene.Input().pointer.push_back({PointerEvent::Kind::Cancel, {550, 50}, {0, 0}});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"piece enter", "piece down", "piece exit",
                                                 "piece begin drag", "piece drag", "cell enter", "piece drag",
                                                 "piece up", "piece end drag"}));
    EXPECT_FALSE(events.IsPointerDown());

    journal.clear();
    // The cell hears no second enter: the cancel ended the press but not the hover.
    Pointer(PointerEvent::Kind::Wheel, {550, 50}, {0, -2});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"cell scroll -2"}));
}

TEST_F(EventSystemTest, TheCanvasDrawnLastTakesTheHitAndMasksHideWhatTheyClip)
{
    Object& game = Place(canvas, "game", {0, 0, 400, 400});
    Listen(game);
    Object& overlay = scene.CreateObject("Overlay");
    Canvas& overlayCanvas = overlay.AddComponent<Canvas>();
    // The overlay is created after the game's canvas, so the first tap shows that the sort order
    // outweighs the order of creation.
    overlayCanvas.SetSortOrder(-1);
    Object& tutorial = Place(overlay, "tutorial", {0, 0, 400, 400});
    Listen(tutorial);

    Tap({100, 100});
    overlayCanvas.SetSortOrder(1);
    Tap({100, 100});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"game enter", "game down", "game up", "game click", "game exit",
                                        "tutorial enter", "tutorial down", "tutorial up", "tutorial click"}));

    // A hole in the overlay lets touches through to the game; around it, the dark
    // screen takes them.
    Object& unmask = Place(overlay, "hole", {100, 100, 100, 100});
    unmask.GetComponent<Graphic>()->SetRaycastTarget(false); // the hole's shape itself takes no hits
    Mask& hole = unmask.AddComponent<Mask>();
    hole.SetInverted(true);
    // A mask clips what lies beneath it in the hierarchy, so the tutorial has to become a child of
    // the hole.
    tutorial.SetParent(&hole.GetObject(), true);
    journal.clear();
    // The first point lies in the hole, from 100 to 200 on both axes, where the inverted mask cuts
    // the tutorial away. The second lies outside it, where the tutorial still covers the game.
    Tap({150, 150});
    Tap({300, 300});
    EXPECT_EQ(journal, (std::vector<std::string>{"tutorial exit", "game enter", "game down", "game up",
                                                 "game click", "game exit", "tutorial enter", "tutorial down",
                                                 "tutorial up", "tutorial click"}));

    // A list's cell scrolled out of its viewport cannot be pressed.
    overlay.SetActive(false);
    Object& viewport = Place(canvas, "viewport", {600, 0, 200, 200});
    viewport.AddComponent<Mask>();
    Object& cell = Place(viewport, "cell", {0, 150, 200, 200});
    Listen(cell);
    journal.clear();
    Listen(viewport);
    // The cell spans y = 150 to 350 and the viewport 0 to 200. At 300 the cell is clipped, so
    // nothing is hit; at 180 both are there and the cell wins; at 100 only the viewport is left.
    Tap({700, 300});
    Tap({700, 180});
    Tap({700, 100});
    // Enter reaches the parent first and then the child, while down, up and click go only to the
    // nearest handler. Moving from the cell to the bare viewport is an exit for the cell but no
    // new enter for the viewport, which the pointer never left.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"viewport enter", "cell enter", "cell down", "cell up", "cell click",
                                        "cell exit", "viewport down", "viewport up", "viewport click"}))
        << "the hidden overlay hears no exit; the viewport's own graphic still takes hits";
}

TEST_F(EventSystemTest, AMoveBelowTheThresholdIsStillAClick)
{
    Button& button = Place(canvas, "button", {0, 0, 200, 200}).AddComponent<Button>();
    Listen(Place(canvas, "scroll", {0, 0, 1080, 1920}, false)); // not an ancestor: no drag target
    ClickCounter counter(button);
    Down({100, 100});
    Move({105, 100});
    Up({105, 100});
    Frame();
    EXPECT_EQ(counter.clicks, 1);

    Down({100, 100});
    // Ends at y = 180, still on the 200 high button. With nothing to drag, distance alone does not
    // spoil the click; only a release off the button does, as the last press shows.
    Move({100, 180}); // far, but the button has no drag handler above it
    Up({100, 180});
    Frame();
    EXPECT_EQ(counter.clicks, 2);

    Down({100, 100});
    Up({400, 400});
    Frame();
    EXPECT_EQ(counter.clicks, 2) << "released off the button";
}

} // namespace
