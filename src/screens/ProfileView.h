#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <string>
#include <vector>

namespace engine {
class GridLayoutGroup;
class InputField;
} // namespace engine

namespace morsel {

class AddressableImage;
class ProfileCell;

// The "profile" popup: the profile pictures to buy and choose, the chosen one shown large,
// and the player's name, edited in place. The grid is built the first time it is shown.
//
// Children: "Popup/Scroll View/Viewport/Content" (a grid layout), "Popup/ProfileImage/Image"
// (an addressable image), "Popup/NameInputField" (a text input), "Background" (the button
// that closes).
class ProfileView final : public UIView
{
public:
    // The longest name, in characters.
    static constexpr int kNameLimit = 16;

    ProfileView() = default;
    ProfileView(const ProfileView& other) : UIView(other) {}

    void Initialize() override;
    void OnStart() override;
    void Open(std::any parameters) override;
    void Close() override;

    void Setup();
    void Refresh();
    void OnProfileChanged(const std::string& profile);
    void OnNameInputChanged(const std::string& text);
    void OnNameInputSelected(const std::string& text);
    void OnBackgroundClose();

    const std::vector<ProfileCell*>& Cells() const { return m_cells; }

private:
    engine::GridLayoutGroup* m_grid = nullptr;
    AddressableImage* m_profileImage = nullptr;
    engine::InputField* m_inputField = nullptr;
    std::vector<ProfileCell*> m_cells;
    bool m_built = false;
    engine::Subscription m_profileChanged;
    engine::Subscription m_nameEdited;
    engine::Subscription m_nameSelected;
    engine::Subscription m_backgroundClick;
    engine::Subscription m_closeClick;
};

} // namespace morsel
