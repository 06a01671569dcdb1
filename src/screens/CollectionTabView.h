#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class Object;
} // namespace engine

namespace morsel {

// One tab of the collection: its button, a new-item mark on it, and the page it shows. The
// selected tab is drawn over the other, with its tilt mirrored.
//
// Children: "TabButton" (a button) with "Notification".
class CollectionTabView : public engine::Component
{
public:
    // Raised when a tab's button asks to show it.
    static inline engine::Event<CollectionTabView*> OnTabViewSelected;

    CollectionTabView() = default;
    CollectionTabView(const CollectionTabView& other) : Component(other) {}

    void OnCreate() override;
    // Builds the page, once.
    virtual void Setup() {}
    // Brings the page up to the player's state, at each opening.
    virtual void Refresh() {}
    virtual void SetSelected(bool selected, bool animated);
    bool IsSelected() const { return m_selected; }

    void OnTabButton();

protected:
    engine::Object& Notification() const { return *m_notification; }

private:
    engine::Button* m_tabButton = nullptr;
    bool m_selected = false;
    engine::Object* m_notification = nullptr;
    engine::Subscription m_click;
};

} // namespace morsel
