#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "foundation/utils/Poolable.h"

#include <glm/glm.hpp>
#include <memory>
#include <string_view>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Tween;
class AspectRatioFitter;
} // namespace engine

namespace morsel {

class AddressableImage;
class ClientAnimation;
class Shape;
class ShapeCell;
struct ClientData;

// One customer at the table: a portrait, a bubble showing its request with a satiety gauge,
// and, when it can attack, a countdown badge. Clients come from the pool "client", bosses from
// "boss"; the roster places them and the turn drives them.
//
// Children: "Image" (portrait, with an aspect-ratio fitter), "CountdownContainer",
// "CountdownContainer/CountdownText", "ShapeContainer" (the bubble, with a canvas group),
// "ShapeContainer/BubbleContent/FillImage", "ShapeContainer/BubbleContent/Request" (where
// the request is put), "ShapeContainer/BubbleOutline/HungerValue",
// "AttackCell" (a piece cell, where its shots leave from). A ClientAnimation on the same
// object; a button on "Image", whose click calls OnButton.
class Client final : public Poolable
{
public:
    Client() = default;
    Client(const Client& other)
        : Poolable(other), m_calmBadgeColor(other.m_calmBadgeColor),
          m_enragedBadgeColor(other.m_enragedBadgeColor)
    {
    }

    // Prepares a client just placed in a slot: hunger and countdown with the hard-mode and
    // card modifiers, the portrait, the badge, the appear animation.
    void Setup(std::shared_ptr<const ClientData> data, bool waitOnFirstTurn, bool isBoss);
    // Replaces the request with a new one in the bubble, sliding the bubble in.
    void CreateShape(bool hard);

    // Exit animations of the bubble, the badge and the portrait.
    void RemoveShape();
    void RemoveCountdown();
    void Disappear();

    // The client's own turn: the countdown, and an attack when it runs out. The turn waits on it.
    engine::RoutineHandle UseTurn();

    void IncreaseCooldown(int value);
    void ReduceCooldown(int value, bool playAnimation);
    void ResetCooldown();

    // Adds satiety points with the gauge, the hit or satisfaction animation; ends when it has played.
    engine::RoutineHandle IncreaseSatiety(float increment);
    // Silent changes made by ingredient effects; the next feeding shows them.
    void ReduceHungerTemp(float reduction);
    void SatisfyClientTemp();

    // Once, when the client leaves satisfied: its card, or coins and maybe diamonds. True when
    // the card dropped.
    bool DropLoot();
    // One flying pickup of that pool at the client.
    void InstantiateLoot(std::string_view poolId);

    // Opens the client's details.
    void OnButton();

    // Drop bonuses in percentage points, set by ingredient effects while the client is fed.
    void SetCardDropModifier(float modifier) { m_cardDropModifier = modifier; }
    void SetDiamondDropModifier(float modifier) { m_diamondDropModifier = modifier; }
    void SetCoinDropModifier(float modifier) { m_coinDropModifier = modifier; }
    float CardDropModifier() const { return m_cardDropModifier; }
    float DiamondDropModifier() const { return m_diamondDropModifier; }
    float CoinDropModifier() const { return m_coinDropModifier; }

    // The badge's tint while calm and while an attack is one turn away (set by the template).
    void SetBadgeColors(glm::vec4 calm, glm::vec4 enraged)
    {
        m_calmBadgeColor = calm;
        m_enragedBadgeColor = enraged;
    }

    // Set by the run-away attack; the turn then replaces the client.
    bool RanAway() const { return m_ranAway; }
    void SetRanAway(bool ranAway) { m_ranAway = ranAway; }

    // The request in the bubble, or none.
    Shape* Request() const;
    ShapeCell* AttackCell() const { return m_attackCell; }
    bool IsSatisfied() const { return m_satiety >= m_hunger; }
    // It has attacked at least once.
    bool Attacked() const { return m_currentAttack > 0; }
    bool IsBoss() const { return m_isBoss; }
    bool CanAttack() const { return m_canAttack; }
    int AttackCountdown() const { return m_attackCountdown; }
    float Satiety() const { return m_satiety; }
    float Hunger() const { return m_hunger; }
    const std::shared_ptr<const ClientData>& Data() const { return m_data; }
    engine::RectTransform& GetRectTransform() const { return *m_rectTransform; }

    void OnCreate() override;
    void PoolRelease() override;

private:
    engine::Routine UseTurnCoroutine();
    engine::Routine IncreaseSatietyCoroutine(float increment);
    // The rage tint and the badge's pulse while the countdown is below 2.
    void RefreshCountdownContainer();
    void ShowCountdown();
    void PunchCountdown();
    void ShowSatiety();
    // Under the parent of the client row, keeping its place, so that it outlives the slot.
    void MoveAboveRow(engine::Object& object) const;

    AddressableImage* m_image = nullptr;
    engine::AspectRatioFitter* m_imageAspectRatio = nullptr;
    engine::RectTransform* m_countdownContainer = nullptr;
    engine::Label* m_countdownText = nullptr;
    float m_satiety = 0;
    float m_hunger = 1;
    int m_attackCountdown = 0;
    int m_initialCountdown = 1;
    int m_currentAttack = 0;
    engine::Weak<Shape> m_currentRequestShape;
    engine::CanvasGroup* m_shapeContainer = nullptr;
    engine::RectTransform* m_shapeRect = nullptr;
    engine::Image* m_hungerFillImage = nullptr;
    std::shared_ptr<const ClientData> m_data;
    ShapeCell* m_attackCell = nullptr;
    bool m_canAttack = false;
    bool m_waitOnFirstTurn = false;
    ClientAnimation* m_animation = nullptr;
    bool m_isBoss = false;
    engine::Weak<engine::Tween> m_countdownTween;
    engine::Weak<engine::Tween> m_countdownPunch;
    engine::Label* m_hungerText = nullptr;
    engine::RectTransform* m_rectTransform = nullptr;
    float m_cardDropModifier = 0;
    float m_diamondDropModifier = 0;
    float m_coinDropModifier = 0;
    bool m_ranAway = false;
    engine::Subscription m_click;
    glm::vec4 m_calmBadgeColor{1, 1, 1, 1};
    glm::vec4 m_enragedBadgeColor{1, 1, 1, 1};
};

} // namespace morsel
