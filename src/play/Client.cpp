/*
 * Runs one client's visit, from its appearance to its loot. OnCreate looks up the child
 * components, and Setup then resets the state for a new ClientData, so it must run before the
 * methods that read that data. CreateShape shows the request, IncreaseSatiety feeds the client,
 * UseTurn counts down to its attacks and DropLoot pays out. The countdown methods share
 * m_canAttack and do nothing while it is off. PoolRelease clears what the visit left behind, so
 * that the object can be lent again.
 */
#include "play/Client.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/Constants.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/ParticleManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "play/ClientAnimation.h"
#include "play/ClientEffect.h"
#include "play/LevelManager.h"
#include "play/Loot.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "play/ShapeManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerTutorial.h"

#include <cmath>
#include <fmt/format.h>

namespace morsel {
namespace {

// The card modifier of the client cards owned, in percentage points.
float CardBonus(CardEffect effect)
{
    const PlayerCollection* collection = PlayerData::Part<PlayerCollection>();
    // Zero without a collection, so the formulas below need no case of their own.
    return collection ? collection->GetModifier(effect) : 0;
}

bool IsHard()
{
    const LevelManager* level = LevelManager::Instance();
    return level && level->IsHardMode();
}

bool InTutorialAt(int step)
{
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    return tutorial && tutorial->CurrentPhase() == 0 && tutorial->CurrentStepIndex() == step;
}

bool InTutorial()
{
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    return tutorial && tutorial->CurrentPhase() == 0;
}

void PlaySound(std::string_view id)
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(id);
}

void Haptic(engine::HapticPreset preset)
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->CallVibration(preset);
}

// Round half to even, the game's rounding.
int Rounded(float value)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void Client::OnCreate()
{
    engine::Object& object = GetObject();
    m_image = &object.Get<AddressableImage>("Image");
    m_imageAspectRatio = &object.Get<engine::AspectRatioFitter>("Image");
    m_countdownContainer = &object.Get("CountdownContainer").Rect();
    m_countdownText = &object.Get<engine::Label>("CountdownContainer/CountdownText");
    m_shapeContainer = &object.Get<engine::CanvasGroup>("ShapeContainer");
    m_shapeRect = &object.Get("ShapeContainer").Rect();
    m_hungerFillImage = &object.Get<engine::Image>("ShapeContainer/BubbleContent/FillImage");
    m_attackCell = &object.Get<ShapeCell>("AttackCell");
    // May be null, unlike the parts fetched by path, so each use checks it.
    m_animation = object.GetComponent<ClientAnimation>();
    m_hungerText = &object.Get<engine::Label>("ShapeContainer/BubbleOutline/HungerValue");
    m_rectTransform = &object.Rect();
    m_click = object.Get<engine::Button>("Image").OnClick.Subscribe([this] { OnButton(); });
}

Shape* Client::Request() const
{
    return m_currentRequestShape.Get();
}

// The object is reused from visit to visit, so whatever the last client changed has to be set
// again here.
void Client::Setup(std::shared_ptr<const ClientData> data, bool waitOnFirstTurn, bool isBoss)
{
    m_data = std::move(data);
    m_waitOnFirstTurn = waitOnFirstTurn;
    m_isBoss = isBoss;
    m_cardDropModifier = 0;
    m_diamondDropModifier = 0;
    m_coinDropModifier = 0;
    m_ranAway = false;

    // Unseen until its own picture arrives, rather than a blank or the last client's face.
    auto& portrait = m_image->GetObject().Require<engine::Image>();
    // Must precede the image's Setup, whose callback makes the portrait opaque again.
    portrait.SetColor({1, 1, 1, 0});
    m_image->Setup(m_data->Id, AddressableType::CLIENT, [this, &portrait] {
        // The height check keeps the division defined; a 200 by 100 picture gives a ratio of 2.
        if (const auto& sprite = m_image->GetSprite(); sprite && sprite->Size().y > 0)
            m_imageAspectRatio->SetAspectRatio(sprite->Size().x / sprite->Size().y);
        portrait.SetColor({1, 1, 1, 1});
    });

    const bool hard = IsHard();
    // Hard mode scales the hunger before the cards reduce it. In normal mode a hunger of 10 with a
    // modifier of 2 leaves 8.
    const float hunger = m_data->Hunger * (hard ? Constants::HARD_MODE_HUNGER_MULTIPLIER : 1.0f) -
                         CardBonus(CardEffect::REDUCE_HUNGER);
    // At least 1, because the fill amount divides by it.
    m_hunger = hunger < 1 ? 1 : hunger;
    m_satiety = 0;
    engine::Tweens::Kill(*m_hungerFillImage); // a fill still running from the client before
    m_hungerFillImage->SetFillAmount(0);
    ShowSatiety();

    // The countdown used after each attack, at least 1. In normal mode a countdown of 3 with a
    // card bonus of 1 gives 4.
    const int reset = m_data->AttackCountdown + Rounded(CardBonus(CardEffect::INCREASE_COOLDOWN)) -
                      (hard ? Constants::HARD_MODE_COOLDOWN_REDUCTION : 0);
    m_initialCountdown = reset < 1 ? 1 : reset;
    // A separate first countdown is taken as it stands, without cards or hard mode; if the data
    // gives the same number for both, the adjusted value applies from the start.
    m_attackCountdown = m_data->InitialAttackCountdown != m_data->AttackCountdown
                            ? m_data->InitialAttackCountdown
                            : m_initialCountdown;
    m_currentAttack = 0;
    // Also guarantees that UseTurnCoroutine has at least one effect to choose from, as it takes a
    // remainder by their number.
    m_canAttack = m_attackCountdown >= 1 && !m_data->Effects.empty();

    // Ends a shrink left by RemoveCountdown and restores the size. It has to come before the
    // refresh below, which may start the pulse on this same object.
    engine::Tweens::Kill(m_countdownContainer->GetObject());
    m_countdownContainer->SetLocalScale(glm::vec3(1));
    m_countdownContainer->GetObject().SetActive(m_canAttack);
    ShowCountdown();
    RefreshCountdownContainer();

    if (m_animation)
        m_animation->PlayAppear();
}

void Client::CreateShape(bool hard)
{
    if (Shape* old = m_currentRequestShape.Get()) {
        old->ReleaseIngredients();
        engine::Scene::Current()->Destroy(old->GetObject());
    }
    // Cleared before a template is chosen, so that Request() gives none if there is no template.
    m_currentRequestShape.Reset();

    const ShapeManager* shapes = ShapeManager::Instance();
    const Shape* prefab = !shapes        ? nullptr
                          : InTutorial() ? shapes->GetTutorialRequestShape()
                                         : shapes->GetRandomRequestShape(hard, m_isBoss);
    if (!prefab)
        return;
    engine::Object& copy = engine::Scene::Current()->Instantiate(
        prefab->GetObject(), &m_shapeRect->GetObject().Get("BubbleContent/Request"));
    copy.SetActive(true);
    Shape* request = copy.GetComponent<Shape>();
    if (!request)
        return;

    // One of four quarter turns: 0, 90, 180 or 270 degrees.
    const int rotation = engine::Random::Game().Range(0, 4) * 90;
    int kinds = m_data->IngredientsPerRequest;
    // The roll is made in hard mode alone, so a normal game spends no draw of the shared random
    // source here.
    if (IsHard() && engine::Random::Game().Value() <= Constants::HARD_MODE_INGREDIENT_ADDITION_RATE)
        kinds += Constants::HARD_MODE_INGREDIENT_ADDITION;

    engine::RectTransform& rect = copy.Rect();
    // Turned and shown about the middle of the bubble, whatever the template's own anchors.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalEulerAngles({0, 0, static_cast<float>(rotation)});
    rect.SetLocalScale(glm::vec3(0.7f));
    // The shape gets the same rotation as its rect, so its logical layout can agree with the
    // picture.
    request->Setup(rotation, false, true, kinds);
    m_currentRequestShape = request;

    // A RemoveShape still fading or sliding the bubble would pull against the entrance below.
    engine::Tweens::Kill(m_shapeRect->GetObject());
    engine::Tweens::Kill(*m_shapeContainer);
    m_shapeContainer->SetAlpha(0);
    // Starts transparent and 100 units low, then rises to 0 while it fades in.
    m_shapeRect->SetAnchoredPosition({m_shapeRect->AnchoredPosition().x, -100});
    m_shapeContainer->FadeTo(1, 0.2f);
    engine::Tweens::AnchorPosYTo(*m_shapeRect, 0, 0.2f).SetEase(engine::Ease::OutBack);
}

// Hides the bubble but leaves the request itself in place; the next CreateShape or PoolRelease
// destroys it.
void Client::RemoveShape()
{
    engine::Tweens::Kill(m_shapeRect->GetObject());
    engine::Tweens::Kill(*m_shapeContainer);
    m_shapeContainer->FadeTo(0, 0.2f);
    engine::Tweens::AnchorPosYTo(*m_shapeRect, -100, 0.2f).SetEase(engine::Ease::InBack);
}

void Client::RemoveCountdown()
{
    engine::Tweens::ScaleTo(*m_countdownContainer, 0, 0.2f).SetEase(engine::Ease::InBack);
}

void Client::Disappear()
{
    if (m_animation)
        m_animation->PlayDisappear();
}

engine::RoutineHandle Client::UseTurn()
{
    return StartRoutine(UseTurnCoroutine());
}

engine::Routine Client::UseTurnCoroutine()
{
    if (!m_canAttack)
        co_return;
    // The first turn is used up by clearing the flag, and the countdown stays as it was.
    if (m_waitOnFirstTurn) {
        m_waitOnFirstTurn = false;
        co_return;
    }
    // From a countdown of 2, one turn leaves 1 and ends here; the next reaches 0 and attacks.
    IncreaseCooldown(-1);
    if (m_attackCountdown > 0)
        co_return;

    if (m_animation)
        m_animation->PlayAttack();
    Haptic(engine::HapticPreset::LightImpact);
    co_await engine::WaitSeconds{0.2f};

    // Holds its own share of the data, so the effect stays alive across the wait even if m_data is
    // replaced.
    const std::shared_ptr<const ClientData> data = m_data;
    const auto& attacks = data->Effects;
    // Attacks take turns: with two effects the order is 0, 1, 0, 1. An empty entry applies
    // nothing, yet the countdown still starts over.
    if (const auto& attack = attacks[static_cast<std::size_t>(m_currentAttack) % attacks.size()])
        co_await attack->Apply(engine::Weak<Client>(this));

    if (InTutorialAt(4)) {
        if (PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>(); tutorial && tutorial->NextStep()) {
            co_await engine::WaitSeconds{0.5f};
            if (UIManager* ui = UIManager::Instance())
                ui->OpenViewAdditive("tutorial");
        }
    }

    // Comes after the effect has finished, so the badge shows 0 or less during the attack.
    ResetCooldown();
    ++m_currentAttack;
    if (LevelManager* level = LevelManager::Instance())
        level->SetAttacked(true);
}

// Works in both directions: UseTurn and ReduceCooldown pass negative values. The refresh follows
// the change, since it picks the badge's look from the new number.
void Client::IncreaseCooldown(int value)
{
    if (!m_canAttack)
        return;
    m_attackCountdown += value;
    ShowCountdown();
    PunchCountdown();
    RefreshCountdownContainer();
}

void Client::ReduceCooldown(int value, bool playAnimation)
{
    IncreaseCooldown(-value);
    if (playAnimation && m_animation)
        m_animation->PlayBoost();
}

void Client::ResetCooldown()
{
    if (!m_canAttack)
        return;
    // This is the value for repeated attacks, which may differ from the one the visit began with.
    m_attackCountdown = m_initialCountdown;
    ShowCountdown();
    PunchCountdown();
    RefreshCountdownContainer();
}

void Client::RefreshCountdownContainer()
{
    if (!m_canAttack)
        return;
    // The running pulse doubles as the record of being enraged. Testing it means that going from 1
    // to 0 does not start a second pulse, and that the calm look is restored once, on the way back
    // to 2 or more.
    if (m_attackCountdown < 2 && !m_countdownTween) {
        if (m_animation)
            m_animation->PlayRage();
        m_countdownContainer->GetObject().Require<engine::Image>().SetColor(m_enragedBadgeColor);
        // The pulse swings between the current size and 1.2, so it has to begin at exactly 1.
        m_countdownContainer->SetLocalScale(glm::vec3(1));
        m_countdownTween = &engine::Tweens::ScaleTo(*m_countdownContainer, 1.2f, 0.5f)
                                .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
    } else if (m_attackCountdown >= 2 && m_countdownTween) {
        if (m_animation)
            m_animation->StopRage();
        // The pulse loops forever, so it must be killed; the scale is then put back because it can
        // stop at any point of the swing.
        m_countdownTween->Kill();
        m_countdownTween.Reset();
        m_countdownContainer->SetLocalScale(glm::vec3(1));
        m_countdownContainer->GetObject().Require<engine::Image>().SetColor(m_calmBadgeColor);
    }
}

void Client::ShowCountdown()
{
    m_countdownText->SetText(std::to_string(m_attackCountdown));
}

void Client::PunchCountdown()
{
    engine::RectTransform& text = m_countdownText->Rect();
    // A punch cut short leaves the text at an odd size, so it is killed and the scale reset before
    // the next one starts from there.
    if (engine::Tween* punch = m_countdownPunch.Get())
        punch->Kill();
    text.SetLocalScale(glm::vec3(1));
    m_countdownPunch = &engine::Tweens::PunchScale(text, glm::vec3(0.5f), 0.2f, 10, 1);
}

void Client::ShowSatiety()
{
    // Eaten is rounded down and needed is rounded up: 2.7 of 7.2 reads "2/8".
    m_hungerText->SetText(
        fmt::format("{}/{}", static_cast<int>(std::floor(m_satiety)), static_cast<int>(std::ceil(m_hunger))));
}

engine::RoutineHandle Client::IncreaseSatiety(float increment)
{
    return StartRoutine(IncreaseSatietyCoroutine(increment));
}

engine::Routine Client::IncreaseSatietyCoroutine(float increment)
{
    // Counted before the animation, so IsSatisfied below already includes this helping.
    m_satiety += increment;
    ShowSatiety();
    engine::Image& fill = *m_hungerFillImage;
    // Runs from the present fill to the new share: 3 of 12 ends at 0.25.
    engine::Tweens::To<float>(
        fill, [&fill] { return fill.FillAmount(); }, [&fill](float amount) { fill.SetFillAmount(amount); },
        m_satiety / m_hunger, 0.2f);

    engine::Weak<engine::Tween> animation;
    if (IsSatisfied()) {
        if (m_animation)
            animation = m_animation->PlaySatisfaction();
        if (ParticleManager* particles = ParticleManager::Instance())
            if (engine::ParticleSystem* particle = particles->CreateParticle(
                    "client_satisfaction", m_attackCell->GetObject(), glm::vec3(0), true))
                MoveAboveRow(particle->GetObject());
        PlaySound("sfx_satisfaction");
    } else if (m_animation) {
        animation = m_animation->PlayHit();
    }
    Haptic(engine::HapticPreset::Selection);
    // The routine lasts as long as the animation, so a caller waiting on its handle continues
    // after the reaction.
    if (animation)
        co_await animation;
}

void Client::ReduceHungerTemp(float reduction)
{
    // Changes the number alone; the text and the fill catch up at the next IncreaseSatiety.
    m_satiety += reduction;
}

void Client::SatisfyClientTemp()
{
    m_satiety = m_hunger;
}

// Gives either a card or coins with perhaps some diamonds. The result is true for a card alone,
// and false even when diamonds fall.
bool Client::DropLoot()
{
    const bool hard = IsHard();
    const float rateMultiplier = hard ? Constants::HARD_MODE_DROP_RATE_MULTIPLIER : 1.0f;
    const float valueMultiplier = hard ? Constants::HARD_MODE_DROP_VALUE_MULTIPLIER : 1.0f;
    engine::RandomSource& random = engine::Random::Game();
    PlayerCollection* collection = PlayerData::Part<PlayerCollection>();
    PlayerCurrency* currency = PlayerData::Part<PlayerCurrency>();
    LevelManager* level = LevelManager::Instance();

    PlaySound("sfx_drop");

    const float cardRoll = random.Value();
    // A low roll wins, and bonuses in percentage points lower it. In normal mode a roll of 0.35
    // with 10 points counts as 0.25 and wins at a rate of 0.3, which the bare roll would miss.
    const bool cardWon =
        (cardRoll - m_cardDropModifier / 100 - CardBonus(CardEffect::INCREASE_CARD_DROP) / 100) *
            rateMultiplier <=
        m_data->CardDropRate;
    // A winning roll for a card already owned goes on to the coins below; in the tutorial the card
    // drops regardless.
    if (cardWon && (InTutorial() || (collection && !collection->HasClientCard(m_data->Id)))) {
        InstantiateLoot("loot_card");
        if (collection)
            collection->AddClientCard(m_data->Id);
        if (level)
            level->SetCardDrop(level->CardDrop() + 1);
        return true;
    }

    const int c1 = m_data->CoinDropValue.Value();
    const int c2 = m_data->CoinDropValue.Value();
    const int c3 = m_data->CoinDropValue.Value();
    // The base, the client's own bonus and the card bonus each use their own value. With 10 for
    // all three, a modifier of 25 and no card bonus, the sum is 10 + 2 = 12, as 2.5 rounds to 2.
    const float coinSum =
        static_cast<float>(c1 + Rounded(m_coinDropModifier * static_cast<float>(c2) / 100) +
                           Rounded(CardBonus(CardEffect::INCREASE_COIN_DROP) * static_cast<float>(c3) / 100));
    const int coins = static_cast<int>(std::ceil(coinSum * valueMultiplier));
    // One pickup stands for two coins: 5 coins show two pickups, while the currency and the
    // level's tally get all 5.
    if (coins >= 2)
        for (int i = 0; i < coins / 2; ++i)
            InstantiateLoot("loot_coin");
    if (currency)
        currency->Add(CurrencyType::COIN, coins);
    if (level)
        level->SetCoinDrop(level->CoinDrop() + coins);

    const float diamondRoll = random.Value();
    const bool diamondWon =
        (diamondRoll - m_diamondDropModifier / 100 - CardBonus(CardEffect::INCREASE_DIAMOND_DROP) / 100) *
            rateMultiplier <=
        m_data->DiamondDropRate;
    if (diamondWon) {
        const int diamonds = static_cast<int>(
            std::ceil(static_cast<float>(m_data->DiamondDropValue.Value()) * valueMultiplier));
        // Diamonds, unlike coins, show one pickup each.
        for (int i = 0; i < diamonds; ++i)
            InstantiateLoot("loot_diamond");
        if (currency)
            currency->Add(CurrencyType::DIAMOND, diamonds);
        if (level)
            level->SetDiamondDrop(level->DiamondDrop() + diamonds);
    }
    return false;
}

void Client::InstantiateLoot(std::string_view poolId)
{
    Pool* pool = Pool::Instance();
    Poolable* pickup = pool ? pool->GetObject(poolId) : nullptr;
    // The pickup is mere show. DropLoot books the amounts itself, so nothing is lost when the pool
    // has none to lend.
    if (!pickup)
        return;
    engine::RectTransform& rect = pickup->GetObject().Rect();
    // The new parent comes first, because the local scale set below is relative to it.
    MoveAboveRow(pickup->GetObject());
    rect.SetPosition(m_rectTransform->Position());
    rect.SetLocalScale(glm::vec3(1));
    if (auto* loot = dynamic_cast<Loot*>(pickup))
        loot->Animate();
}

void Client::MoveAboveRow(engine::Object& object) const
{
    // Climbs to the third ancestor. If the hierarchy ends sooner, the object stays where it is.
    engine::Object* above = GetObject().Parent();
    for (int i = 0; i < 2 && above; ++i)
        above = above->Parent();
    if (above)
        object.SetParent(above, true);
}

void Client::OnButton()
{
    if (UIManager* ui = UIManager::Instance())
        ui->OpenViewAdditive("client_details", m_data);
    Haptic(engine::HapticPreset::Selection);
}

void Client::PoolRelease()
{
    Poolable::PoolRelease();
    if (m_animation) {
        m_animation->Stop();
        m_animation->StopRage();
    }
    if (Shape* request = m_currentRequestShape.Get()) {
        // The ingredients are released before the request is destroyed, so they do not go with it.
        request->ReleaseIngredients();
        engine::Scene::Current()->Destroy(request->GetObject());
    }
    m_currentRequestShape.Reset();
    // The endless pulse would otherwise keep scaling the badge while the client lies in the pool,
    // and the next visit would take it for rage already showing.
    if (engine::Tween* pulse = m_countdownTween.Get())
        pulse->Kill();
    m_countdownTween.Reset();
    // Still null if the object is released before OnCreate has run.
    if (m_countdownContainer) {
        m_countdownContainer->SetLocalScale(glm::vec3(1));
        m_countdownContainer->GetObject().Require<engine::Image>().SetColor(m_calmBadgeColor);
    }
}

} // namespace morsel
