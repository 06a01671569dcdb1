#pragma once

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/CarouselCell.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Label;
class Sequence;
} // namespace engine

namespace morsel {

class AddressableImage;
class Gauge;
class Gift;
class UIBouncingScale;
struct WorldData;

// A world's card in the world selection: its small picture and name, a lock and greyscale
// while locked, the normal levels won while unfinished, the gift of its reward once finished,
// and the marker on the world chosen. Cards lean and shrink away from the middle.
//
// Children: "WorldImage" (an addressable image), "Text", "RewardButton" (a gift), "LockImage",
// "LocationImage" (with a bouncing scale) and "CompletionGauge" (a gauge); a button on itself.
class WorldSelectionCell : public engine::CarouselCell
{
public:
    WorldSelectionCell() = default;
    WorldSelectionCell(const WorldSelectionCell& other) : CarouselCell(other) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh(const std::shared_ptr<const WorldData>& world);
    void OnPositionUpdated(float position) override;
    void EnableLocationImage(bool enable, bool animated);
    void OnWorldChanged(const std::shared_ptr<const WorldData>& world);
    void OnSelection();
    void OnGetRewardButton();

    const std::shared_ptr<const WorldData>& World() const { return m_world; }

private:
    std::shared_ptr<const WorldData> m_world;
    AddressableImage* m_worldImage = nullptr;
    engine::Image* m_worldImageEffect = nullptr;
    engine::Label* m_text = nullptr;
    engine::Button* m_worldButton = nullptr;
    Gift* m_rewardGift = nullptr;
    engine::Object* m_lockImage = nullptr;
    engine::Image* m_locationImage = nullptr;
    UIBouncingScale* m_locationImageBounce = nullptr;
    Gauge* m_completionGauge = nullptr;
    engine::Weak<engine::Sequence> m_locationSequence;
    engine::Subscription m_worldChanged;
    engine::Subscription m_selectionClick;
    engine::Subscription m_rewardClick;
};

} // namespace morsel
