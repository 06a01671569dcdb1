#include "screens/cells/IngredientProfileCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/AddressableImage.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "screens/Feedback.h"
#include "screens/widgets/LevelContainer.h"

#include <algorithm>

namespace morsel {
namespace {

constexpr glm::vec4 kShown{1, 1, 1, 1};
constexpr glm::vec4 kSilhouette{0, 0, 0, 1};

bool IsNew(const std::string& id)
{
    const auto& marks = feedback::Player<PlayerCollection>().NewIngredients();
    return std::find(marks.begin(), marks.end(), id) != marks.end();
}

} // namespace

void IngredientProfileCell::OnCreate()
{
    engine::Object& object = GetObject();
    m_image = &object.Get<engine::Image>("IngredientImage");
    m_addressableImage = &object.Get<AddressableImage>("IngredientImage");
    m_backgroundImage = &object.Get<engine::Image>("Background");
    m_patternImage = &object.Get<engine::RawImage>("Background/Pattern");
    m_unknownText = &object.Get("UnknownText");
    m_levelContainer = &object.Get<LevelContainer>("LevelContainer");
    m_notification = object.Find("Notification");
    if (auto* button = object.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

void IngredientProfileCell::Setup(std::shared_ptr<const IngredientData> ingredient)
{
    m_ingredient = std::move(ingredient);
    if (!m_ingredient)
        return;
    const IngredientManager& ingredients = *IngredientManager::Instance();
    m_addressableImage->Setup(m_ingredient->Id, m_ingredient->IsObstacle ? AddressableType::OBSTACLE
                                                                         : AddressableType::INGREDIENT);
    m_backgroundImage->SetColor(ingredients.GetColorForIngredientType(m_ingredient->Type));
    auto pattern = ingredients.GetTextureForRarity(m_ingredient->Rarity);
    m_patternImage->GetObject().SetActive(pattern != nullptr);
    m_patternImage->SetTexture(std::move(pattern));
    Refresh();
}

void IngredientProfileCell::Refresh()
{
    if (!m_ingredient)
        return;
    if (m_ingredient->IsObstacle) {
        m_image->SetColor(kShown);
        m_unknownText->SetActive(false);
        m_levelContainer->GetObject().SetActive(false);
        return;
    }
    const auto& collection = feedback::Player<PlayerCollection>();
    const bool owned = collection.HasIngredient(m_ingredient->Id);
    const int level = collection.GetIngredientLevel(m_ingredient->Id);
    m_image->SetColor(owned ? kShown : kSilhouette);
    m_unknownText->SetActive(!owned);
    m_levelContainer->GetObject().SetActive(owned && level > 1);
    m_levelContainer->Setup(level);
    if (m_notification)
        m_notification->SetActive(IsNew(m_ingredient->Id));
}

// Unlike a client's, a cell without a new mark leaves the list as it is.
void IngredientProfileCell::OnButton()
{
    if (!m_ingredient)
        return;
    feedback::OpenPopup("ingredient_details", m_ingredient);
    feedback::Selection();
    if (m_notification) {
        m_notification->SetActive(false);
        feedback::Player<PlayerCollection>().RemoveNewIngredient(m_ingredient->Id);
    }
}

} // namespace morsel
