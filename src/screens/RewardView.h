#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "foundation/presentation/UIView.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class RawImage;
class RectTransform;
class Sequence;
class Tween;
class Typewriter;
} // namespace engine

namespace morsel {

struct IngredientData;
struct RewardData;
class AddressableImage;
class IngredientLevelGauge;
class LevelContainer;

// The "reward" popup: reveals what was just granted, one reward at a time. An ingredient's
// experience flows into its level gauge. A tap skips the running reveal, the next moves to the
// next reward, the one after the last closes. Opened with one reward or a list of them (a
// std::shared_ptr<const RewardData> or a std::vector of them).
//
// Children: "ImageContainer" with "Image", "IngredientContainer" (with "Image" and
// "Background/Pattern"), "Particles" (every particle system beneath, "Particles/Rays" among
// them), "NewContainer" and "LevelContainer"; "InfoContainer" with "NameText", "AmountText",
// "DescriptionText" (typewriter labels) and "CompletionGauge" (level gauge and its own group);
// "Foreground" (a group); "Background" (the full-screen button).
class RewardView final : public UIView
{
public:
    // Raised each time the popup opens, and when it has finished closing.
    static inline engine::Event<> OnRewardClaimed;
    static inline engine::Event<> OnRewardViewClosed;

    RewardView() = default;
    RewardView(const RewardView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;
    void CloseComplete() override;

    // The popup's only input: skip, next, or close.
    void OnBackgroundButton();

private:
    // The experience of the ingredient before and after one reward.
    struct Experience
    {
        int before = 0;
        int after = 0;
    };

    void QueueRewards(const std::vector<std::shared_ptr<const RewardData>>& given);
    void PopReward();
    void Setup(std::shared_ptr<const RewardData> reward);
    engine::Routine RevealRoutine(std::shared_ptr<const RewardData> reward);
    void SkipAnimation();
    void ShowTutorialIfNeeded(int ingredientLevel);
    void OnIngredientLevelUp(int level, bool animate);
    bool IsNew() const;
    int LevelAt(int xp) const;
    std::string DescriptionAt(int level) const;

    AddressableImage* m_image = nullptr;
    AddressableImage* m_ingredientImage = nullptr;
    engine::RectTransform* m_ingredientContainer = nullptr;
    engine::Image* m_ingredientBackground = nullptr;
    engine::RawImage* m_ingredientPatternImage = nullptr;
    engine::Typewriter* m_nameText = nullptr;
    engine::Typewriter* m_amountText = nullptr;
    engine::Typewriter* m_descriptionText = nullptr;
    std::vector<engine::ParticleSystem*> m_particles;
    engine::CanvasGroup* m_foreground = nullptr;
    engine::RectTransform* m_rays = nullptr;
    IngredientLevelGauge* m_gauge = nullptr;
    engine::CanvasGroup* m_gaugeCanvasGroup = nullptr;
    engine::RectTransform* m_imageContainer = nullptr;
    engine::CanvasGroup* m_infoContainer = nullptr;
    engine::CanvasGroup* m_newContainer = nullptr;
    LevelContainer* m_levelContainer = nullptr;
    engine::Weak<engine::Tween> m_sequence;
    engine::Weak<engine::Tween> m_levelTextTween;
    bool m_isAnimating = false;
    std::vector<std::shared_ptr<const RewardData>> m_rewards;
    int m_currentRewardIndex = 0;
    std::shared_ptr<const RewardData> m_currentReward;
    std::shared_ptr<const IngredientData> m_ingredient;
    std::vector<Experience> m_experience; // one for each queued reward
    Experience m_xp;                      // the reward's on show
    engine::RoutineHandle m_reveal;
    engine::Subscription m_levelUp;
    engine::Subscription m_backgroundClick;
};

} // namespace morsel
