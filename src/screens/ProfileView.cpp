/*
 * Fills the picture grid from the profile list and carries name edits from the input field to
 * PlayerInfo. Initialize only finds the widgets and subscribes to them; Setup, run from OnStart,
 * takes the cells from the pool and shows the player's current picture and name. From then on
 * PlayerInfo holds the truth: its profile event leads to Refresh, which redraws the large picture
 * and the cells from it. The event is heard only between Open and Close.
 */
#include "screens/ProfileView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "progress/PlayerInfo.h"
#include "progress/ProfileManager.h"
#include "screens/CloseButton.h"
#include "screens/Feedback.h"
#include "screens/cells/ProfileCell.h"

namespace morsel {
namespace {

// The proportions of a profile card.
constexpr float kCellHeightPerWidth = 306.0f / 242.0f;

// Text made only of whitespace comes back empty, which OnNameInputChanged treats as no name at
// all.
std::string Trimmed(const std::string& text)
{
    constexpr const char* kSpaces = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// The first characters of a UTF-8 text, at most that many.
std::string FirstCharacters(const std::string& text, int count)
{
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted, and the cut
    // never splits one. With count 2, "aéb" is four bytes: "a" and the first byte of "é" are
    // counted, its second is passed over, and "b" stops the loop at byte 3, leaving "aé".
    std::size_t end = 0;
    for (int taken = 0; end < text.size() && taken <= count; ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && taken++ == count)
            break;
    return text.substr(0, end);
}

} // namespace

void ProfileView::Initialize()
{
    engine::Object& popup = GetObject().Get("Popup");
    m_grid = &popup.Get<engine::GridLayoutGroup>("Scroll View/Viewport/Content");
    m_profileImage = &popup.Get<AddressableImage>("ProfileImage/Image");
    m_inputField = &popup.Get<engine::InputField>("NameInputField");
    m_inputField->SetCharacterLimit(kNameLimit);
    m_nameEdited =
        m_inputField->OnEndEdit.Subscribe([this](const std::string& text) { OnNameInputChanged(text); });
    m_nameSelected =
        m_inputField->OnBeginEdit.Subscribe([this](const std::string& text) { OnNameInputSelected(text); });
    m_backgroundClick =
        GetObject().Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundClose(); });
    m_closeClick = WireCloseButton(GetObject(), [this] { OnBackgroundClose(); });
}

// The first time the popup is live.
void ProfileView::OnStart()
{
    Setup();
}

void ProfileView::Setup()
{
    // Setup is public, and a second run would add every cell again.
    if (m_built)
        return;
    m_built = true;
    // At least one column, so that the division below stays defined.
    const int columns = std::max(1, m_grid->ConstraintCount());
    const engine::Padding& padding = m_grid->GetPadding();
    // What remains after padding and gaps is shared by the columns. A grid 806 wide with paddings
    // of 20, a spacing of 20 and 3 columns gives (806 - 40 - 40) / 3 = 242, and so a height of
    // 306.
    const float width = (m_grid->Rect().Size().x - padding.left - padding.right -
                         m_grid->Spacing().x * static_cast<float>(columns - 1)) /
                        static_cast<float>(columns);
    m_grid->SetCellSize({width, width * kCellHeightPerWidth});
    for (const auto& profile : ProfileManager::Instance()->AllProfiles()) {
        auto* cell = dynamic_cast<ProfileCell*>(Pool::Instance()->GetObject(ProfileCell::c_poolId));
        // A null or an object of another type from the pool costs only this profile its cell.
        if (!cell)
            continue;
        cell->GetObject().SetParent(&m_grid->GetObject(), false);
        TransformUtils::Reset(cell->Rect());
        cell->Setup(profile);
        m_cells.push_back(cell);
    }
    const auto& info = feedback::Player<PlayerInfo>();
    m_profileImage->Setup(info.SelectedProfile(), AddressableType::PROFILE);
    m_inputField->SetTextWithoutNotify(info.PlayerName());
}

// Pictures granted elsewhere since the last opening lose their locks here too.
void ProfileView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    m_profileChanged = PlayerInfo::OnProfileChanged.Subscribe(
        [this](const std::string& profile) { OnProfileChanged(profile); });
    for (ProfileCell* cell : m_cells)
        cell->RefreshLock();
}

void ProfileView::Close()
{
    UIView::Close();
    m_profileChanged = {};
}

void ProfileView::OnProfileChanged(const std::string& /*profile*/)
{
    Refresh();
}

void ProfileView::Refresh()
{
    m_profileImage->Setup(feedback::Player<PlayerInfo>().SelectedProfile(), AddressableType::PROFILE);
    for (ProfileCell* cell : m_cells)
        cell->Refresh();
}

// The cut to the limit can fall just after a space inside the name, hence the second trim.
void ProfileView::OnNameInputChanged(const std::string& text)
{
    auto& info = feedback::Player<PlayerInfo>();
    // Spaces around the name take none of its characters.
    const std::string name = Trimmed(FirstCharacters(Trimmed(text), kNameLimit));
    // An empty or unchanged name is not saved; the field goes back to the stored one, which also
    // removes any spaces typed around it.
    if (name.empty() || name == info.PlayerName()) {
        m_inputField->SetTextWithoutNotify(info.PlayerName());
        return;
    }
    m_inputField->SetTextWithoutNotify(name);
    info.SetName(name);
}

void ProfileView::OnNameInputSelected(const std::string& /*text*/)
{
    feedback::Selection();
}

void ProfileView::OnBackgroundClose()
{
    Close();
    feedback::Selection();
}

} // namespace morsel
