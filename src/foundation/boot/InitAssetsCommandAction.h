#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/core/Event.h"
#include "engine/platform/WallClock.h"
#include "foundation/boot/CommandAction.h"
#include "foundation/boot/ContentReport.h"

#include <array>
#include <cstdint>
#include <vector>

namespace morsel {

// Preloads the twelve asset groups by label and takes the piece templates among them. Every
// load counts once it has finished, whether it succeeded or not; the step completes when the
// last one has. Content without a tray or a request template is reported unusable. The loads
// are never released: the pictures and templates stay for the game's life.
class InitAssetsCommandAction final : public CommandAction
{
public:
    // What the loaded groups hold of piece templates.
    enum class PieceTemplates
    {
        NONE,
        REQUEST,
        REQUEST_HARD,
        GRID,
    };

    explicit InitAssetsCommandAction(ContentReport& content) : m_content(content) {}

    void Execute() override;
    std::string_view TypeName() const override { return "InitAssetsCommandAction"; }

    // The templates taken of a kind: live pieces delivered under its label.
    int TemplateCount(PieceTemplates kind) const { return m_templateCounts[static_cast<std::size_t>(kind)]; }

private:
    void OnOperationComplete(engine::AssetOperation& operation, PieceTemplates kind);
    void TakeTemplates(const engine::AssetOperation& operation, PieceTemplates kind);
    void CheckTemplates();

    ContentReport& m_content;
    std::int32_t m_operationCount = 0;
    engine::LocalTime m_timer;
    std::vector<engine::AssetHandle> m_operations;
    std::vector<engine::Subscription> m_completions;
    std::array<int, 4> m_templateCounts{}; // by PieceTemplates
};

} // namespace morsel
