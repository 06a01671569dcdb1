/*
 * Shows one ingredient or obstacle record and runs its expiry countdown. Setup must come first: it
 * stores the record that the type questions, the details view and the tint depend on, and decides
 * whether the piece can expire. UseTurn then lowers the duration turn by turn, and this class only
 * reports expiry, leaving removal to others. Since objects are pooled, Setup resets every
 * countdown field instead of relying on a fresh object.
 */
#include "play/Ingredient.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/Trail.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"

#include <cmath>
#include <string>

namespace morsel {
namespace {

// Half to even, as every rounding of the game.
std::int32_t Rounded(float value)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

bool InExpiringWorld()
{
    const LevelManager* levels = LevelManager::Instance();
    const auto world = levels ? levels->CurrentWorld() : nullptr;
    return world && world->Effect == WorldEffect::EXPIRABLE_3;
}

} // namespace

void Ingredient::OnCreate()
{
    engine::Object& object = GetObject();
    m_image = &object.Get<AddressableImage>("Image");
    m_picture = &object.Get<engine::Image>("Image");
    m_countdownContainer = &object.Get<engine::Image>("CountdownContainer");
    m_countdownText = &object.Get<engine::Label>("CountdownContainer/CountdownText");
    m_trail = &object.Get<engine::Trail>("Trail");
    if (auto* button = object.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

// False until a record is set, as are the questions below.
bool Ingredient::IsObstacle() const
{
    return m_data && m_data->IsObstacle;
}

bool Ingredient::IsReplaceable() const
{
    return m_data && m_data->EffectType == IngredientEffectType::REPLACEABLE;
}

bool Ingredient::CanReplaceSameType() const
{
    return m_data && m_data->EffectType == IngredientEffectType::REPLACE;
}

bool Ingredient::CanReplaceAny() const
{
    return m_data && m_data->EffectType == IngredientEffectType::REPLACE_ANY;
}

void Ingredient::Setup(std::shared_ptr<const IngredientData> data, bool isRequest)
{
    m_data = std::move(data);
    m_skipFirstTurn = false;
    // Hidden until its picture is there, so that no blank tile shows while it loads.
    m_picture->SetAlpha(0);
    m_image->Setup(m_data->Id, m_data->IsObstacle ? AddressableType::OBSTACLE : AddressableType::INGREDIENT,
                   [picture = m_picture] { picture->SetAlpha(1); });

    m_duration = 0;
    m_canExpire = false;
    if (m_data->IsObstacle) {
        m_duration = Rounded(m_data->EffectValue);
        // A value that rounds to 0 means an obstacle that never expires. It must skip this block,
        // because the floor of 1 would give it a countdown.
        if (m_duration >= 1) {
            const PlayerCollection* collection = PlayerData::Part<PlayerCollection>();
            const float cards = collection ? collection->GetModifier(CardEffect::REDUCE_OBSTACLES) : 0;
            // A value of 5 with cards worth 2 leaves 3 turns; with cards worth 7 it leaves 1, not
            // -2.
            m_duration = std::max(m_duration - Rounded(cards), 1);
        }
        m_canExpire = m_duration > 0;
    } else if (InExpiringWorld()) {
        // Drawn before isRequest is looked at, so a request uses up a random number as well;
        // testing it first would shift the draws that follow.
        const float draw = engine::Random::Game().Value();
        if (draw <= Constants::WORLD_EFFECT_EXPIRABLE_RATE && !isRequest) {
            m_duration = 3;
            m_canExpire = true;
            // The first UseTurn only clears this flag, so a duration of 3 runs 3, 2, 1, 0 and
            // expires on the fourth call. Obstacles count from the first.
            m_skipFirstTurn = true;
        }
    }
    ShowCountdown();

    const glm::vec4 color = IngredientManager::Instance()->GetColorForIngredientType(m_data->Type);
    m_trail->SetColors(color, color);
    EnableTrail(false);
}

void Ingredient::RefreshRectTransform()
{
    engine::RectTransform& rect = GetObject().Rect();
    const auto inset = static_cast<float>(Constants::INGREDIENT_RECT_OFFSET);
    // The anchors stretch it over the parent and the offsets pull each edge inwards, hence the
    // minus on the upper corner: an inset of 10 in a parent 100 wide leaves 80.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

void Ingredient::UseTurn()
{
    if (!m_canExpire)
        return;
    if (m_skipFirstTurn) {
        m_skipFirstTurn = false;
        return;
    }
    // May fall below 0 if turns go on after expiry; IsExpired tests for 0 or less, so the answer
    // stays the same.
    --m_duration;
    ShowCountdown();
}

void Ingredient::EnableTrail(bool enabled)
{
    // Cleared on both switches, so that no streak from an earlier place shows when the trail comes
    // back.
    m_trail->Clear();
    m_trail->GetObject().SetActive(enabled);
}

void Ingredient::OnButton()
{
    UIManager::Instance()->OpenViewAdditive("ingredient_details", m_data);
    HapticManager::Instance()->HapticSelection();
}

void Ingredient::ShowCountdown()
{
    m_countdownContainer->GetObject().SetActive(m_canExpire);
    m_countdownText->SetText(std::to_string(m_duration));
}

} // namespace morsel
