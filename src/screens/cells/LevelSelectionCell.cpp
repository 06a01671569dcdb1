/*
 * Presents one level as a card that opens and closes, and starts the level when the player can pay
 * for it. Setup returns the pooled children of the previous level, fills in texts and portraits
 * from the level and the player's progress, then forces the card open or shut through Expand. Taps
 * on the card open it, and the play button checks ingredients and energy before running the action
 * given to Setup. The steps of Setup build on each other: the cost needs the completion flag, the
 * portraits need the title, and the open height needs the effect text switched on or off.
 */
#include "screens/cells/LevelSelectionCell.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/Localize.h"
#include "foundation/content/WorldData.h"
#include "foundation/content/WorldEffectUtils.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMenu.h"
#include "screens/MessageContent.h"
#include "screens/cells/ClientProfileCell.h"
#include "screens/cells/IngredientTypeCell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace morsel {
namespace {

constexpr float kExpandSeconds = 0.2f;
constexpr float kEffectExtraHeight = 110;
// The largest lean of the completion stamp, in degrees to either side.
constexpr float kStampTilt = 20;
constexpr const char* kClientCell = "client_cell";
constexpr const char* kMoreClientsCell = "more_clients_cell";

// A stable 32-bit hash of a text (FNV-1a), so a level's portraits always lean the same way.
std::int32_t TitleHash(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) {
        // Read as unsigned char, so bytes above 127, as in UTF-8 names, are not sign-extended into
        // the upper bits.
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// ((h x k) mod 10) - 5 with the product wrapping at 32 bits and the remainder keeping its sign.
float Tilt(std::int32_t hash, std::int32_t factor)
{
    // Multiplied as unsigned because overflow of a signed product is undefined.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(hash) * static_cast<std::uint32_t>(factor));
    // A negative product gives a negative remainder, so the range is -14 to 4: a product of 14
    // gives 4 - 5 = -1, and -13 gives -3 - 5 = -8.
    return static_cast<float>(product % 10 - 5);
}

void Selection()
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

// Returns null when the pool has nothing to give. Callers pass the result through dynamic_cast,
// which keeps null as null, so that place is simply left out. A lean has to be set after this
// call, once the transform has been reset.
Poolable* Take(std::string_view id, engine::Object& parent)
{
    Poolable* pooled = Pool::Instance()->GetObject(id);
    if (!pooled)
        return nullptr;
    pooled->GetObject().SetParent(&parent, false);
    TransformUtils::Reset(pooled->Rect());
    return pooled;
}

void GiveBackChildren(engine::Object& container)
{
    // Collected first and pooled afterwards, because pooling an item may take it out of the
    // container and shift the indices of the children still to be visited. Children that are not
    // poolable stay where they are.
    std::vector<Poolable*> pooled;
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        if (auto* item = container.Child(i).GetComponent<Poolable>())
            pooled.push_back(item);
    for (Poolable* item : pooled)
        Pool::Instance()->PoolObject(*item);
}

} // namespace

// Copies just the sizes, colours and portrait count. Child pointers, subscriptions and the level
// belong to one card, so a copy gets its own from OnCreate and Setup.
LevelSelectionCell::LevelSelectionCell(const LevelSelectionCell& other)
    : Poolable(other), m_clientsCount(other.m_clientsCount), m_expandedHeight(other.m_expandedHeight),
      m_collapsedHeight(other.m_collapsedHeight), m_backgroundColorNormal(other.m_backgroundColorNormal),
      m_backgroundColorHard(other.m_backgroundColorHard)
{
}

void LevelSelectionCell::OnCreate()
{
    engine::Object& card = GetObject();
    m_canvasGroup = &card.Require<engine::CanvasGroup>();
    m_ingredientsCanvasGroup = &card.Get<engine::CanvasGroup>("IngredientsContainer");
    m_goalsCanvasGroup = &card.Get<engine::CanvasGroup>("GoalsContainer");
    m_clientsCanvasGroup = &card.Get<engine::CanvasGroup>("ClientContainer");
    m_playButtonCanvasGroup = &card.Get<engine::CanvasGroup>("PlayButton");
    m_titleText = &card.Get<engine::Label>("TitleText");
    m_clientsText = &card.Get<engine::Label>("GoalsContainer/ClientsText");
    m_turnsText = &card.Get<engine::Label>("GoalsContainer/TurnsText");
    m_costText = &card.Get<engine::Label>("PlayButton/Text");
    m_effectText = &card.Get<engine::Label>("EffectText");
    // Remembered before Setup recolours the text, so a card reused after hard mode can return to
    // its own colour.
    m_effectTextColor = m_effectText->Color();
    m_completeImage = &card.Get<engine::Image>("CompleteImage");
    m_backgroundImage = &card.Get<engine::Image>("Background");
    m_cardClick = card.Require<engine::Button>().OnClick.Subscribe([this] { OnCellClick(); });
    m_playClick = card.Get<engine::Button>("PlayButton").OnClick.Subscribe([this] { OnPlayButton(); });
}

void LevelSelectionCell::Clear()
{
    GiveBackChildren(m_ingredientsCanvasGroup->GetObject());
    GiveBackChildren(m_clientsCanvasGroup->GetObject());
}

// Needs a level that is not null, since it is read straight away, and a card whose OnCreate has
// run. It can be called again on the same card.
void LevelSelectionCell::Setup(std::shared_ptr<const LevelData> level, bool hardMode,
                               std::function<void()> action)
{
    Clear();
    m_hardMode = hardMode;
    m_level = std::move(level);
    m_clickAction = std::move(action);
    const LevelManager& levels = *LevelManager::Instance();
    const auto* info = PlayerData::Part<PlayerInfo>();
    m_isLatestSelectable = levels.IsLatestLevelUnlocked(*m_level, hardMode);
    const auto& completed = hardMode ? info->CompletedHardLevels() : info->CompletedLevels();
    // Normal and hard completions are kept in separate lists, so finishing a level in one mode
    // does not mark it in the other. Cost() relies on this flag.
    m_levelComplete = std::ranges::find(completed, m_level->Id) != completed.end();

    m_titleText->SetText(m_level->Name);
    const glm::vec4 white{1, 1, 1, 1};
    const glm::vec4 black{0, 0, 0, 1};
    m_backgroundImage->SetColor(hardMode ? m_backgroundColorHard : m_backgroundColorNormal);
    m_clientsText->SetColor(hardMode ? white : black);
    m_turnsText->SetColor(hardMode ? white : black);
    m_effectText->SetColor(hardMode ? white : m_effectTextColor);

    m_completeImage->GetObject().SetActive(m_levelComplete);
    // Maps a random value onto the lean: 0.75 gives 0.75 * 2 * 20 - 20 = 10 degrees. Unlike the
    // portraits, the stamp leans differently at each Setup.
    m_completeImage->Rect().SetLocalEulerAngles(
        {0, 0, engine::Random::Game().Value() * 2 * kStampTilt - kStampTilt});

    for (IngredientType type : m_level->IngredientTypes)
        if (auto* cell = dynamic_cast<IngredientTypeCell*>(
                Take(IngredientTypeCell::c_poolId, m_ingredientsCanvasGroup->GetObject())))
            cell->Setup(type);

    // However many bosses are listed, they add one to the count: 3 clients to satisfy and 2 bosses
    // read as 4.
    const int boss = m_level->Bosses.empty() ? 0 : 1;
    m_clientsText->SetText(
        Localize({"LevelSelection.Clients", {static_cast<float>(m_level->ClientsToSatisfy + boss)}}));
    const auto* collection = PlayerData::Part<PlayerCollection>();
    // Rounded before it is added, so normal turns stay whole: 20 turns with a modifier of 2.4 make
    // 22. Hard mode multiplies the sum of turns and bonus, then rounds again.
    const float bonus =
        std::nearbyint(collection ? collection->GetModifier(CardEffect::INCREASE_TURNS) : 0.0f);
    const float turns = hardMode ? std::nearbyint(Constants::HARD_MODE_TURNS_MULTIPLIER *
                                                  (static_cast<float>(m_level->MaxTurns) + bonus))
                                 : static_cast<float>(m_level->MaxTurns) + bonus;
    m_turnsText->SetText(Localize({"LevelSelection.Turns", {turns}}));

    const auto* purse = PlayerData::Part<PlayerCurrency>();
    // Unlimited energy replaces the price with the start text; without a purse the price is still
    // shown.
    m_costText->SetText(purse && purse->IsEnergyUnlimited() ? Localize({"Start", {}})
                                                            : fmt::format("<sprite=2>{}", Cost()));
    SetupClients();

    // The effect comes from the current world, not from the level, and no world counts as no
    // effect.
    const auto world = levels.CurrentWorld();
    const WorldEffect effect = world ? world->Effect : WorldEffect::NONE;
    m_effectText->GetObject().SetActive(effect != WorldEffect::NONE);
    if (effect != WorldEffect::NONE)
        m_effectText->SetText(WorldEffectUtils::GetDescription(effect));

    // A locked level stays visible at half alpha, and its group stops taking input.
    const bool unlocked = levels.IsLevelUnlocked(*m_level, hardMode);
    m_canvasGroup->SetInteractable(unlocked);
    m_canvasGroup->SetAlpha(unlocked ? 1.0f : 0.5f);
    // Forced, because a reused card may already hold the same state from its last level and would
    // otherwise keep its old size and alpha.
    Expand(m_isLatestSelectable, true);
}

// Lays out clients first, then one boss, then the cell that stands for the rest. The title text
// must already be set, since its hash decides how the portraits lean.
void LevelSelectionCell::SetupClients()
{
    engine::Object& container = m_clientsCanvasGroup->GetObject();
    const int clients = static_cast<int>(m_level->Clients.size());
    const int bosses = static_cast<int>(m_level->Bosses.size());
    int slots = m_clientsCount;
    // When not everyone fits, one place is kept for the boss. With 5 places, 6 clients and 1 boss,
    // 4 clients and the boss are shown, followed by the more cell. With 4 clients and 1 boss all
    // fit and nothing is held back.
    if (slots < clients + bosses)
        slots -= std::min(bosses, 1);
    const std::int32_t hash = TitleHash(m_titleText->Text());
    for (int i = 0; i < std::min(clients, slots); ++i)
        if (auto* cell = dynamic_cast<ClientProfileCell*>(Take(kClientCell, container))) {
            // The factor i + 1 gives neighbours different products of the same hash, so they need
            // not lean alike.
            cell->Rect().SetLocalEulerAngles({0, 0, Tilt(hash, i + 1)});
            cell->Setup(m_level->Clients[static_cast<std::size_t>(i)], false);
        }
    if (bosses > 0)
        if (auto* cell = dynamic_cast<ClientProfileCell*>(Take(kClientCell, container))) {
            // Equals Tilt(hash, 1), so the boss leans the same way as the first client.
            cell->Rect().SetLocalEulerAngles({0, 0, static_cast<float>(hash % 10 - 5)});
            cell->Setup(m_level->Bosses.front(), true);
        }
    // Compares with the full count rather than with slots, so the extra cell appears exactly when
    // someone was left out. It comes on top of the counted places.
    if (m_clientsCount < clients + bosses)
        Take(kMoreClientsCell, container);
}

int LevelSelectionCell::Cost() const
{
    return m_levelComplete ? Constants::ENERGY_COST_LEVEL_COMPLETE : Constants::ENERGY_COST_LEVEL;
}

void LevelSelectionCell::SetDetailsAlpha(float alpha)
{
    // The effect text lies outside these four groups, so it is faded on its own.
    for (engine::CanvasGroup* group :
         {m_ingredientsCanvasGroup, m_goalsCanvasGroup, m_clientsCanvasGroup, m_playButtonCanvasGroup})
        group->SetAlpha(alpha);
    m_effectText->SetAlpha(alpha);
}

// Alpha and input are separate: fading a group leaves its input settings alone, so they are
// switched here. Only portraits and the play button are covered, as the other details have nothing
// to tap.
void LevelSelectionCell::SetDetailsLive(bool live)
{
    for (engine::CanvasGroup* group : {m_clientsCanvasGroup, m_playButtonCanvasGroup}) {
        group->SetInteractable(live);
        group->SetBlocksRaycasts(live);
    }
}

// Moves the card between its two heights, at once when forced and with a tween otherwise. An
// unforced call for the state it already has does nothing.
void LevelSelectionCell::Expand(bool expand, bool forced)
{
    if (expand == m_isExpanded && !forced)
        return;
    // Changed before the tween starts, so a second tap during the opening counts as a tap on an
    // open card.
    m_isExpanded = expand;
    // Stops the earlier tween, which would otherwise pull the same height and alphas the other
    // way.
    if (engine::Sequence* running = m_expandSequence.Get())
        running->Kill();
    engine::RectTransform& rect = Rect();
    const float width = rect.SizeDelta().x;
    if (!expand) {
        // Input goes off before the fade, so the play button cannot be pressed while it
        // disappears.
        SetDetailsLive(false);
        if (forced) {
            rect.SetSizeDelta({width, static_cast<float>(m_collapsedHeight)});
            SetDetailsAlpha(0);
            return;
        }
        engine::Sequence& collapse = engine::Tweens::CreateSequence();
        collapse.Join(engine::Tweens::SizeDeltaTo(rect, {width, static_cast<float>(m_collapsedHeight)},
                                                  kExpandSeconds));
        for (engine::CanvasGroup* group :
             {m_ingredientsCanvasGroup, m_goalsCanvasGroup, m_clientsCanvasGroup, m_playButtonCanvasGroup})
            collapse.Join(group->FadeTo(0, kExpandSeconds));
        collapse.Join(m_effectText->FadeTo(0, kExpandSeconds));
        m_expandSequence = &collapse;
        return;
    }
    // A visible effect text needs room: an expanded height of 400 becomes 510. This is why Setup
    // settles the text before it expands the card.
    const float height = static_cast<float>(m_expandedHeight) +
                         (m_effectText->GetObject().ActiveSelf() ? kEffectExtraHeight : 0.0f);
    if (forced) {
        rect.SetSizeDelta({width, height});
        SetDetailsAlpha(1);
        SetDetailsLive(true);
    } else {
        engine::Sequence& open = engine::Tweens::CreateSequence();
        open.Join(engine::Tweens::SizeDeltaTo(rect, {width, height}, kExpandSeconds));
        for (engine::CanvasGroup* group :
             {m_ingredientsCanvasGroup, m_goalsCanvasGroup, m_clientsCanvasGroup, m_playButtonCanvasGroup})
            open.Join(group->FadeTo(1, kExpandSeconds));
        open.Join(m_effectText->FadeTo(1, kExpandSeconds));
        // The details take taps only once fully open; the forced path above allows them at once.
        open.OnComplete([this] { SetDetailsLive(true); }).SetLink(*this);
        m_expandSequence = &open;
    }
    // Reached only on opening, since both ways of collapsing return earlier. A forced opening
    // raises it too, so listeners can be called from within Setup.
    OnCellExpanded.Raise(*this);
}

// A tap only ever opens the card; closing it is left to a call of Expand.
void LevelSelectionCell::OnCellClick()
{
    if (m_isExpanded)
        return;
    Expand(true, false);
    Selection();
}

void LevelSelectionCell::OnPlayButton()
{
    if (!m_level)
        return;
    const int cost = Cost();
    const auto* menu = PlayerData::Part<PlayerMenu>();
    auto* purse = PlayerData::Part<PlayerCurrency>();
    // Ingredients are checked before energy, so a menu that cannot serve the level costs nothing.
    // A missing menu counts as lacking ingredients.
    if (!menu || !menu->HasAllNeededIngredients(*m_level)) {
        UIManager::Instance()->OpenViewAdditive(
            "message", MessageContent(Localize({"LevelSelection.UnavailableIngredients", {}})));
        Selection();
        return;
    }
    if (purse && !purse->IsEnergyUnlimited()) {
        if (!purse->CanUse(CurrencyType::ENERGY, cost)) {
            UIManager::Instance()->OpenViewAdditive("message_energy");
            Selection();
            return;
        }
        // Taken only after CanUse has agreed to the same cost, and before the action runs, so the
        // action already finds the lower balance.
        purse->Add(CurrencyType::ENERGY, -cost);
    }
    if (m_clickAction)
        m_clickAction();
    Selection();
}

} // namespace morsel
