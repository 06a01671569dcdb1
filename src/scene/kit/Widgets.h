#pragma once

#include "engine/text/TextStyle.h"
#include "scene/kit/Node.h"
#include "scene/kit/Theme.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

// The widget kit: every screen is made of these few pieces and the theme.
namespace morsel::kit {

// A plain container; by default it fills its parent.
struct GroupOptions
{
    std::string name{};
    Place place = Fill();
    std::vector<Node> children{};
    bool active = true;
};
Node Group(GroupOptions options);
// The root of a screen: a group with the canvas group its view fades and blocks.
Node Screen(GroupOptions options);

enum class Fit
{
    Auto,    // sliced when the picture has borders, else stretched
    Stretch, // the whole picture over the rectangle
    Aspect,  // the whole picture, keeping its proportions
    Sliced,
    Tiled,
    FillHorizontal, // a gauge's fill, shown from the left up to an amount
    FillRadial,
};

// A picture from the interface atlas ("UI/panel", "Icons/shop"); without a sprite, a
// plain rectangle of the colour.
struct PictureOptions
{
    std::string name{};
    Place place = Fill();
    std::string sprite{};
    glm::vec4 color = theme::kWhite;
    Fit fit = Fit::Auto;
    float amount = 1; // how much of a filled picture shows
    bool touchable = false;
    std::vector<Node> children{};
    bool active = true;
};
Node Picture(PictureOptions options);

enum class TextKind
{
    Title,
    Heading,
    Body,
    Small,
    Number,
    Button,
};

// A text: a localized key, or a text shown as given (numbers, names). A literal
// text shows exactly what it is given, tags and braces included.
struct TextOptions
{
    std::string name = "Text";
    Place place = Fill();
    std::string key{};
    std::string text{};
    TextKind kind = TextKind::Body;
    glm::vec4 color = theme::kPlum;
    engine::HorizontalAlignment align = engine::HorizontalAlignment::Center;
    engine::VerticalAlignment valign = engine::VerticalAlignment::Middle;
    bool outline = false; // a plum outline, for light text on colour
    bool literal = false;
    bool wrap = true;
    bool active = true;
};
Node Text(TextOptions options);

enum class ButtonStyle
{
    Green,
    Blue,
    Yellow,
    Red,
    Purple,
    Grey,
    Round, // a round icon button
    Close,
    Bare, // no picture of its own: its children are the button
};

// A button with a lip: an optional icon beside an optional label ("Icon", "Text").
struct ButtonOptions
{
    std::string name{};
    Place place{};
    ButtonStyle style = ButtonStyle::Green;
    std::string key{};
    std::string text{};
    std::string icon{};
    std::vector<Node> children{};
    bool active = true;
};
Node Button(ButtonOptions options);

// A popup over a shade that closes it when tapped ("Background"), with a panel
// ("Panel") holding a title ("Panel/Title/Text"), a close button ("Panel/Close")
// and the content ("Panel/Content").
struct PopupOptions
{
    std::string name{};
    glm::vec2 size{920, 1200};
    std::string title{};
    bool closeButton = true;
    std::vector<Node> content{};
};
Node Popup(PopupOptions options);

// A gauge: its back, a fill shown up to an amount ("Fill") and a text ("Text").
struct GaugeOptions
{
    std::string name{};
    Place place{};
    std::string back = "UI/gauge_back";
    std::string fill = "UI/gauge_fill";
    float amount = 0;
    float inset = 8;
    bool label = true;
};
Node Gauge(GaugeOptions options);

// A small tinted disc holding a number ("Text"), like a client's countdown.
struct BadgeOptions
{
    std::string name{};
    Place place{};
    glm::vec4 color = theme::kRed;
    std::string text{};
    bool active = true;
};
Node Badge(BadgeOptions options);

// A white capsule with an icon at its left and a number ("Icon", "Text").
struct CounterOptions
{
    std::string name{};
    Place place{};
    std::string icon{};
    std::string text{};
    std::vector<Node> children{};
};
Node Counter(CounterOptions options);

} // namespace morsel::kit
