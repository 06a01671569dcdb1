/*
 * Plays a queue of granted rewards, one reveal at a time. Open turns its parameter into two
 * parallel lists, the rewards and their experience steps, and m_currentRewardIndex points into
 * both. PopReward hands the current reward to Setup, which starts RevealRoutine. A tap on the
 * background reads m_isAnimating to choose between finishing the reveal and moving the index on.
 * SkipAnimation writes directly the values that RevealRoutine animates towards, so a change to one
 * usually needs the same change in the other.
 */
#include "screens/RewardView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Typewriter.h"
#include "foundation/content/Constants.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/RewardData.h"
#include "foundation/presentation/AddressableImage.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerTutorial.h"
#include "screens/Feedback.h"
#include "screens/widgets/IngredientLevelGauge.h"
#include "screens/widgets/LevelContainer.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace morsel {
namespace {

using Reward = std::shared_ptr<const RewardData>;

// The resting height of the image container, shared by the reveal and the skip so that both end in
// the same place.
constexpr float kRevealedY = 300;
constexpr float kPopSeconds = 0.2f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kTitleDelay = 0.75f;
constexpr float kGaugeDelay = 0.5f;
constexpr float kNewScale = 5;

// Leaves the typewriter in its finished state; with an empty text it clears the label.
void ShowWhole(engine::Typewriter& typewriter, std::string text)
{
    typewriter.Play(std::move(text));
    typewriter.SkipToEnd();
}

std::string AmountText(const RewardData& reward)
{
    return fmt::format("+{}", reward.Amount);
}

bool IsIngredientReward(const RewardData& reward)
{
    return reward.Type == RewardType::INGREDIENT;
}

} // namespace

void RewardView::Initialize()
{
    engine::Object& object = GetObject();
    engine::Object& images = object.Get("ImageContainer");
    m_imageContainer = &images.Rect();
    m_image = &images.Get<AddressableImage>("Image");
    m_ingredientContainer = &images.Get("IngredientContainer").Rect();
    m_ingredientImage = &images.Get<AddressableImage>("IngredientContainer/Image");
    m_ingredientBackground = &images.Get<engine::Image>("IngredientContainer/Background");
    m_ingredientPatternImage = &images.Get<engine::RawImage>("IngredientContainer/Background/Pattern");
    images.Get("Particles").GetComponentsInChildren(m_particles, true);
    m_rays = &images.Get("Particles/Rays").Rect();
    m_newContainer = &images.Get<engine::CanvasGroup>("NewContainer");
    m_levelContainer = &images.Get<LevelContainer>("LevelContainer");

    engine::Object& info = object.Get("InfoContainer");
    m_infoContainer = &info.Require<engine::CanvasGroup>();
    m_nameText = &info.Get<engine::Typewriter>("NameText");
    m_amountText = &info.Get<engine::Typewriter>("AmountText");
    m_descriptionText = &info.Get<engine::Typewriter>("DescriptionText");
    m_gauge = &info.Get<IngredientLevelGauge>("CompletionGauge");
    m_gaugeCanvasGroup = &info.Get<engine::CanvasGroup>("CompletionGauge");
    m_foreground = &object.Get<engine::CanvasGroup>("Foreground");
    m_backgroundClick =
        object.Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundButton(); });
}

void RewardView::Open(std::any parameters)
{
    // The base class takes the parameters first, since Parameters() is read below.
    UIView::Open(std::move(parameters));
    m_rewards.clear();
    m_experience.clear();
    m_currentRewardIndex = 0;
    m_currentReward = nullptr;
    m_isAnimating = false;
    std::vector<Reward> given;
    // The pointer form of any_cast gives null for another type instead of throwing. A null reward
    // or an unexpected type leaves the list empty: nothing is revealed, and the first tap closes
    // the popup.
    if (const auto* one = std::any_cast<Reward>(&Parameters()); one && *one)
        given.push_back(*one);
    else if (const auto* list = std::any_cast<std::vector<Reward>>(&Parameters()))
        given = *list;
    QueueRewards(given);
    PopReward();
    m_rays->SetLocalScale(glm::vec3(0));
    engine::Tweens::ScaleTo(*m_rays, 1.0f, kPopSeconds);
    OnRewardClaimed.Raise();
    // The gauge is fed only after the title delay or by a tap, so a subscription made after
    // PopReward still hears its level-ups.
    m_levelUp = IngredientLevelGauge::OnLevelUp.Subscribe(
        [this](std::int32_t level, bool animate) { OnIngredientLevelUp(level, animate); });
}

// The experience each reward found and left: walking back from the player's experience now,
// so that one ingredient given twice shows its two steps, and "NEW" on the first.
void RewardView::QueueRewards(const std::vector<Reward>& given)
{
    const auto* ingredients = IngredientManager::Instance();
    const auto& collection = feedback::Player<PlayerCollection>();
    std::map<std::string, int, std::less<>> running;
    std::vector<Experience> steps(given.size());
    // Walks from the last reward to the first, since the player's experience now is what the last
    // one left. With 50 now and gifts of 10 and then 20 of one ingredient, the second gets 30 to
    // 50 and the first 20 to 30.
    for (std::size_t i = given.size(); i-- > 0;) {
        const Reward& reward = given[i];
        if (!reward || !IsIngredientReward(*reward))
            continue;
        // The collection is asked once for each ingredient, at its last gift; earlier gifts
        // continue from the running value.
        auto [entry, fresh] = running.try_emplace(reward->Id, 0);
        if (fresh)
            entry->second = collection.GetIngredientXp(reward->Id);
        // Held at zero, so a gift larger than the stored experience cannot give a negative start.
        steps[i] = {std::max(0, entry->second - reward->Amount), entry->second};
        entry->second = steps[i].before;
    }
    // A second pass, forwards, keeps the order in which the rewards were given. Both lists grow
    // together, so one index fits both even when a null or unknown reward is left out.
    for (std::size_t i = 0; i < given.size(); ++i) {
        const Reward& reward = given[i];
        if (!reward)
            continue;
        if (IsIngredientReward(*reward) && !(ingredients && ingredients->GetIngredientForId(reward->Id))) {
            engine::Log::Warning("Reward of an unknown ingredient : " + reward->Id);
            continue;
        }
        m_rewards.push_back(reward);
        m_experience.push_back(steps[i]);
    }
}

void RewardView::PopReward()
{
    if (m_currentRewardIndex >= static_cast<int>(m_rewards.size()))
        return;
    // The first reward appears as the popup opens and needs no flash to hide a change of content.
    if (m_currentRewardIndex == 0) {
        Setup(m_rewards.front());
        return;
    }
    // During the flash m_isAnimating is still false until Setup runs, so a tap getting through
    // would move the index on and pass over a reward. The foreground takes the taps until it has
    // faded out again.
    m_foreground->SetBlocksRaycasts(true);
    engine::Sequence& flash = engine::Tweens::CreateSequence();
    flash.Append(m_foreground->FadeTo(1, kFlashSeconds).SetEase(engine::Ease::InFlash))
        .AppendCallback([this] { Setup(m_rewards[static_cast<std::size_t>(m_currentRewardIndex)]); })
        .Append(m_foreground->FadeTo(0, kFlashSeconds).SetEase(engine::Ease::OutFlash))
        .AppendCallback([this] { m_foreground->SetBlocksRaycasts(false); });
    // The callbacks use this view, so the sequence is tied to its lifetime.
    flash.SetLink(*this);
}

void RewardView::Setup(Reward reward)
{
    // Two reveals running at once would write to the same labels and containers.
    StopRoutine(m_reveal);
    m_reveal = StartRoutine(RevealRoutine(std::move(reward)));
}

// Level 0 stands for a reward that is not an ingredient.
int RewardView::LevelAt(int xp) const
{
    return m_ingredient ? IngredientManager::Instance()->GetIngredientLevel(m_ingredient->Id, xp) : 0;
}

// New means that this very gift brought the first experience. Of two gifts of one ingredient only
// the earlier starts from 0, and an ingredient whose data is marked Unlocked never counts.
bool RewardView::IsNew() const
{
    return m_ingredient && m_xp.before == 0 && m_xp.after > 0 && !m_ingredient->Unlocked;
}

std::string RewardView::DescriptionAt(int level) const
{
    if (!m_ingredient)
        return {};
    // The effect stops growing at the cap. Level 1 shows the base value: with a base of 10 and an
    // increment of 2, level 3 shows 10 + 2 * 2 = 14, if the cap is no lower than 3.
    const int capped = std::min(level, Constants::MAX_INGREDIENT_EFFECT_LEVEL_CAP);
    const engine::TextArgument value(m_ingredient->EffectValue +
                                     m_ingredient->EffectIncrement * (capped - 1));
    return engine::FormatText(m_ingredient->Description, std::span(&value, 1));
}

engine::Routine RewardView::RevealRoutine(Reward reward)
{
    // Set before the first wait, so that a tap from here on finishes this reveal instead of moving
    // to the next reward.
    m_isAnimating = true;
    m_currentReward = reward;
    m_xp = m_experience[static_cast<std::size_t>(m_currentRewardIndex)];
    for (engine::ParticleSystem* particles : m_particles) {
        particles->Stop(true);
        particles->Play();
    }
    feedback::Sound("sfx_reward");
    feedback::LightImpact();

    const bool isIngredient = IsIngredientReward(*reward);
    const IngredientManager& ingredients = *IngredientManager::Instance();
    // Null for other kinds of reward. LevelAt, IsNew, DescriptionAt and SkipAnimation all take
    // their branch from this member, so it must be replaced for each reward.
    m_ingredient = isIngredient ? ingredients.GetIngredientForId(reward->Id) : nullptr;
    if (m_ingredient) {
        m_ingredientImage->Setup(m_ingredient->Id, AddressableType::INGREDIENT);
        m_ingredientBackground->SetColor(ingredients.GetColorForIngredientType(m_ingredient->Type));
        auto pattern = ingredients.GetTextureForRarity(m_ingredient->Rarity);
        m_ingredientPatternImage->GetObject().SetActive(pattern != nullptr);
        m_ingredientPatternImage->SetTexture(std::move(pattern));
    } else {
        m_image->Setup(reward->Id, AddressableType::REWARD);
    }

    const bool hasDescription = reward->Description && !reward->Description->empty();
    // Only one of the two pictures is active, so the motion below can scale both without asking
    // which is on show.
    m_amountText->GetObject().SetActive(isIngredient);
    m_gauge->GetObject().SetActive(isIngredient);
    m_levelContainer->GetObject().SetActive(isIngredient);
    m_ingredientContainer->GetObject().SetActive(isIngredient);
    m_image->GetObject().SetActive(!isIngredient);
    m_descriptionText->GetObject().SetActive(isIngredient || hasDescription);

    // Back to the starting pose, since the widgets still hold the end of the previous reveal. The
    // labels are emptied too, or the old texts would show as the info container fades in.
    m_image->GetObject().Rect().SetLocalScale(glm::vec3(0));
    m_ingredientContainer->SetLocalScale(glm::vec3(0));
    m_imageContainer->SetAnchoredPosition({0, 0});
    m_levelContainer->GetObject().Rect().SetLocalScale(glm::vec3(0));
    m_infoContainer->SetAlpha(0);
    m_gaugeCanvasGroup->SetAlpha(0);
    m_newContainer->SetAlpha(0);
    for (engine::Typewriter* text : {m_nameText, m_amountText, m_descriptionText})
        ShowWhole(*text, {});

    // The handle is weak and gives null once the motion is gone. One still running would pull the
    // containers away from the starting pose.
    if (engine::Tween* previous = m_sequence.Get())
        previous->Kill();
    engine::Sequence& motion = engine::Tweens::CreateSequence();
    // The picture grows from 0 to 0.5 seconds and rises from 0.5 to 1, while the info fades in
    // from 0.7 to 1.2. The title starts at 0.75, just after that fade has begun.
    motion
        .Append(
            engine::Tweens::ScaleTo(m_image->GetObject().Rect(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack))
        .Join(engine::Tweens::ScaleTo(*m_ingredientContainer, 1.0f, 0.5f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::AnchorPosYTo(*m_imageContainer, kRevealedY, 0.5f))
        .Insert(0.7f, m_infoContainer->FadeTo(1, 0.5f));
    motion.SetLink(*this);
    m_sequence = &motion;

    co_await engine::WaitSeconds{kTitleDelay};
    m_nameText->Play(reward->Title);

    if (m_ingredient) {
        m_amountText->Play(AmountText(*reward));
        // The description starts at the level held before the gift; OnIngredientLevelUp rewrites
        // it when the gauge reports a new level.
        const int earlierLevel = LevelAt(m_xp.before);
        m_descriptionText->Play(DescriptionAt(earlierLevel));
        m_gaugeCanvasGroup->FadeTo(1, kPopSeconds);
        // Level 1 has no badge, the same rule as in OnIngredientLevelUp.
        if (earlierLevel > 1)
            engine::Tweens::ScaleTo(m_levelContainer->GetObject().Rect(), 1.0f, kPopSeconds)
                .SetEase(engine::Ease::OutBack);
        // The mark starts at five times its size and shrinks as it fades in, both after the same
        // short delay.
        if (IsNew()) {
            engine::RectTransform& mark = m_newContainer->GetObject().Rect();
            mark.SetLocalScale(glm::vec3(kNewScale));
            engine::Tweens::ScaleTo(mark, 1.0f, kPopSeconds)
                .SetDelay(kPopSeconds)
                .SetEase(engine::Ease::InCubic);
            m_newContainer->FadeTo(1, kPopSeconds).SetDelay(kPopSeconds);
        }
        m_gauge->SetAnimationDelay(kGaugeDelay);
        // The routine waits here for the gauge, so m_isAnimating stays true and a tap meanwhile
        // still skips.
        co_await m_gauge->SetIngredient(m_ingredient, reward->Amount, m_xp.after);
        ShowTutorialIfNeeded(LevelAt(m_xp.after));
    } else if (reward->Description && !reward->Description->empty()) {
        m_descriptionText->Play(*reward->Description);
    }
    m_isAnimating = false;
}

// The routine and the motion are stopped before the end values are written, since either would go
// on to overwrite them.
void RewardView::SkipAnimation()
{
    m_isAnimating = false;
    StopRoutine(m_reveal);
    if (engine::Tween* motion = m_sequence.Get())
        motion->Kill();
    m_image->GetObject().Rect().SetLocalScale(glm::vec3(1));
    m_ingredientContainer->SetLocalScale(glm::vec3(1));
    m_imageContainer->SetAnchoredPosition({0, kRevealedY});
    m_infoContainer->SetAlpha(1);
    if (!m_currentReward)
        return;
    ShowWhole(*m_nameText, m_currentReward->Title);
    if (m_ingredient) {
        m_newContainer->SetAlpha(IsNew() ? 1 : 0);
        m_newContainer->GetObject().Rect().SetLocalScale(glm::vec3(1));
        m_gaugeCanvasGroup->SetAlpha(1);
        m_levelContainer->GetObject().Rect().SetLocalScale(glm::vec3(1));
        // Without the delay, and set straight to the final experience, so the gauge matches the
        // texts written below.
        m_gauge->SetAnimationDelay(0);
        m_gauge->ForceSetIngredient(m_ingredient, m_xp.after);
        ShowWhole(*m_amountText, AmountText(*m_currentReward));
        const int level = LevelAt(m_xp.after);
        ShowWhole(*m_descriptionText, DescriptionAt(level));
        ShowTutorialIfNeeded(level);
    } else if (m_currentReward->Description && !m_currentReward->Description->empty()) {
        ShowWhole(*m_descriptionText, *m_currentReward->Description);
    }
}

void RewardView::OnBackgroundButton()
{
    if (!IsOpened())
        return;
    if (m_isAnimating) {
        SkipAnimation();
        return;
    }
    // With two rewards, the tap after the first reveal moves the index to 1 and shows the second;
    // the next moves it to 2, which is past the end, and closes the popup.
    ++m_currentRewardIndex;
    if (m_currentRewardIndex < static_cast<int>(m_rewards.size())) {
        PopReward();
        return;
    }
    Close();
    feedback::Selection();
}

// Called at the end of the ingredient's reveal and from the skip, so the tutorial is considered on
// both paths.
void RewardView::ShowTutorialIfNeeded(int ingredientLevel)
{
    if (ingredientLevel > 1 && feedback::Player<PlayerTutorial>().CurrentPhase() == 2)
        feedback::OpenPopup("tutorial");
}

void RewardView::OnIngredientLevelUp(int level, bool animate)
{
    // A punch still running would keep changing the scale that is set below.
    if (engine::Tween* punch = m_levelTextTween.Get())
        punch->Kill();
    engine::RectTransform& badge = m_levelContainer->GetObject().Rect();
    m_levelContainer->Setup(level);
    // Below level 2 the badge is hidden by a scale of zero; its object stays active.
    badge.SetLocalScale(glm::vec3(level >= 2 ? 1.0f : 0.0f));
    if (level >= 2 && animate)
        m_levelTextTween = &engine::Tweens::PunchScale(badge, glm::vec3(0.5f), kPopSeconds, 10, 1);
    if (m_ingredient)
        ShowWhole(*m_descriptionText, DescriptionAt(level));
}

void RewardView::Close()
{
    UIView::Close();
    // The level-up event is shared by the whole gauge class, so a closed popup must stop listening
    // to it.
    m_levelUp = {};
}

void RewardView::CloseComplete()
{
    UIView::CloseComplete();
    // Raised after the base class has finished closing, so listeners find that work done.
    OnRewardViewClosed.Raise();
}

} // namespace morsel
