#pragma once

#include "engine/core/Event.h"
#include "foundation/utils/Poolable.h"

#include <memory>

namespace engine {
class Label;
class Object;
} // namespace engine

namespace morsel {

struct ProfileData;
class AddressableImage;

// A profile picture of the profile popup: locked with its price until owned, highlighted
// while selected. A tap selects it, or offers to buy it.
//
// Children: "Mask/Image" (an addressable image), "Highlight", "Mask/LockOverlay" with its
// "Text" (the price), "LockIcon"; the cell's own button calls OnButton.
class ProfileCell : public Poolable
{
public:
    static constexpr const char* c_poolId = "profile_cell";

    ProfileCell() : Poolable(c_poolId) {}
    ProfileCell(const ProfileCell& other) : Poolable(other) {}

    const std::shared_ptr<const ProfileData>& Data() const { return m_data; }

    void OnCreate() override;
    void Setup(std::shared_ptr<const ProfileData> profile);
    void Refresh();
    // The lock marks from the player's pictures.
    void RefreshLock();
    void OnButton();

private:
    void Buy();

    std::shared_ptr<const ProfileData> m_data;
    AddressableImage* m_image = nullptr;
    engine::Object* m_selectionHighlight = nullptr;
    engine::Label* m_costText = nullptr;
    engine::Object* m_lockOverlay = nullptr;
    engine::Object* m_lockIcon = nullptr;
    engine::Subscription m_click;
};

} // namespace morsel
