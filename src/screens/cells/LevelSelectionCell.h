#pragma once

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "foundation/utils/Poolable.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Sequence;
} // namespace engine

namespace morsel {

struct LevelData;

// A level's card in the level selection, pooled under "level_selection_cell": its name, and,
// when expanded, its ingredient types, clients and turns, the clients to come, the world's
// effect and the play button with the energy it costs. Only the next level to beat opens
// expanded; the play button checks the equipped menu and the energy, spends it and starts.
//
// Children: "Background" (image), "TitleText", "CompleteImage", "EffectText", and the groups
// "IngredientsContainer", "GoalsContainer" (with "ClientsText" and "TurnsText"),
// "ClientContainer" and "PlayButton" (a button, with "Text"); the card's own button and group.
class LevelSelectionCell : public Poolable
{
public:
    static constexpr const char* c_poolId = "level_selection_cell";

    LevelSelectionCell() : Poolable(c_poolId) {}
    LevelSelectionCell(const LevelSelectionCell& other);

    // Raised when a card expands.
    static inline engine::Event<LevelSelectionCell&> OnCellExpanded;

    // Authored on the template.
    void SetColors(glm::vec4 normal, glm::vec4 hard)
    {
        m_backgroundColorNormal = normal;
        m_backgroundColorHard = hard;
    }
    void SetHeights(int expanded, int collapsed)
    {
        m_expandedHeight = expanded;
        m_collapsedHeight = collapsed;
    }

    void OnCreate() override;

    void Setup(std::shared_ptr<const LevelData> level, bool hardMode,
               std::function<void()> onCellClickAction);
    // Gives back the type icons and client portraits to the pool.
    void Clear();
    void Expand(bool expand, bool forced);
    void OnCellClick();
    void OnPlayButton();

    bool IsLatestSelectable() const { return m_isLatestSelectable; }
    bool IsExpanded() const { return m_isExpanded; }
    const std::shared_ptr<const LevelData>& Level() const { return m_level; }

private:
    int Cost() const;
    void SetupClients();
    void SetDetailsAlpha(float alpha);
    void SetDetailsLive(bool live);

    int m_clientsCount = 6;
    int m_expandedHeight = 450;
    int m_collapsedHeight = 125;
    glm::vec4 m_backgroundColorNormal{1};
    glm::vec4 m_backgroundColorHard{1};
    engine::CanvasGroup* m_canvasGroup = nullptr;
    engine::CanvasGroup* m_ingredientsCanvasGroup = nullptr;
    engine::CanvasGroup* m_goalsCanvasGroup = nullptr;
    engine::CanvasGroup* m_clientsCanvasGroup = nullptr;
    engine::CanvasGroup* m_playButtonCanvasGroup = nullptr;
    engine::Label* m_titleText = nullptr;
    engine::Label* m_clientsText = nullptr;
    engine::Label* m_turnsText = nullptr;
    engine::Label* m_costText = nullptr;
    engine::Label* m_effectText = nullptr;
    glm::vec4 m_effectTextColor{1};
    engine::Image* m_completeImage = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    std::function<void()> m_clickAction;
    std::shared_ptr<const LevelData> m_level;
    bool m_isExpanded = false;
    engine::Weak<engine::Sequence> m_expandSequence;
    bool m_isLatestSelectable = false;
    bool m_hardMode = false;
    bool m_levelComplete = false;
    engine::Subscription m_cardClick;
    engine::Subscription m_playClick;
};

} // namespace morsel
