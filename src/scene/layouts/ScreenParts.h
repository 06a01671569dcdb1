#pragma once

#include "engine/core/Object.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "scene/kit/Widgets.h"

#include <functional>
#include <string>
#include <utility>

// Parts that several screens are built from, on top of the kit: each is a kit node with the
// component that gives it its behaviour.
namespace morsel::parts {

// The node with a component added after its own, set up with authored values.
template <typename T> kit::Node Attach(kit::Node node, std::function<void(T&)> configure = {})
{
    node.dress = [dress = std::move(node.dress), configure = std::move(configure)](engine::Object& object) {
        if (dress)
            dress(object);
        T& component = object.template AddComponent<T>();
        if (configure)
            configure(component);
    };
    return node;
}

// A kit gauge whose fill holds a second text ("Fill/Text"), as the gauge component reads it.
kit::Node GaugeFrame(kit::GaugeOptions options);
// The same with the fill gauge component.
kit::Node ValueGauge(kit::GaugeOptions options);

// A picture loaded by address ("Image" kind), drawn keeping its proportions.
kit::Node AddressablePicture(std::string name, kit::Place place, std::vector<kit::Node> children = {});

// A round red badge marking something new ("Notification").
kit::Node Notification(kit::Place place);

// One purse of a currency gauge, in a holder of its own that hides it when unlimited: a pill
// with the currency's icon, its amount ("Text") and, for energy, the time to the next point
// under it ("RefillText").
kit::Node Purse(std::string holder, CurrencyType currency, kit::Place place);

// A popup as the screens around the levels lay it out: the shade that closes it
// ("Background", a button) and the panel ("Popup") with its title ("Popup/Title/Text") when one
// is given, a close button ("Popup/CloseButton") and the content right under the panel.
kit::Node PopupFrame(std::string name, glm::vec2 size, std::string title, std::vector<kit::Node> content);

// A tall square button with a big icon and a word under it.
kit::Node IconButton(std::string name, kit::Place place, kit::ButtonStyle style, std::string icon,
                     std::string key, std::vector<kit::Node> extra = {});

} // namespace morsel::parts
