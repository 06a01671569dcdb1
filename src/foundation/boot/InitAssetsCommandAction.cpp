#include "foundation/boot/InitAssetsCommandAction.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"

#include <chrono>
#include <string_view>

namespace morsel {
namespace {

using enum InitAssetsCommandAction::PieceTemplates;

struct AssetGroup
{
    std::string_view label;
    InitAssetsCommandAction::PieceTemplates templates;
};

// In loading order. The pictures are only warmed up; the templates are taken.
constexpr std::array<AssetGroup, 12> kAssetGroups{{
    {"Client", NONE},
    {"World", NONE},
    {"WorldMin", NONE},
    {"WorldFront", NONE},
    {"Landscape", NONE},
    {"Ingredient", NONE},
    {"Obstacle", NONE},
    {"Reward", NONE},
    {"Profile", NONE},
    {"RequestShape", REQUEST},
    {"RequestShapeHard", REQUEST_HARD},
    {"GridShape", GRID},
}};

} // namespace

void InitAssetsCommandAction::Execute()
{
    m_timer = engine::DeviceServices::Current()->GetWallClock().Now();
    auto& loader = engine::Scene::Current()->System<engine::AssetLoader>();
    for (const AssetGroup& group : kAssetGroups)
        m_operations.push_back(loader.LoadLabel(group.label));

    m_operationCount = static_cast<std::int32_t>(m_operations.size());
    for (std::size_t i = 0; i < m_operations.size(); ++i) {
        const PieceTemplates kind = kAssetGroups[i].templates;
        m_completions.push_back(m_operations[i]->OnCompleted(
            [this, kind](engine::AssetOperation& operation) { OnOperationComplete(operation, kind); }));
    }
}

void InitAssetsCommandAction::OnOperationComplete(engine::AssetOperation& operation, PieceTemplates kind)
{
    // The loader has named each picture that failed; this names the group it belongs to.
    if (!operation.Succeeded())
        engine::Log::Warning("The asset group {} did not load completely", operation.Key());
    TakeTemplates(operation, kind);

    --m_operationCount;
    if (m_operationCount > 0)
        return;
    CheckTemplates();
    NotifyComplete();
    const std::chrono::duration<double, std::milli> elapsed =
        engine::DeviceServices::Current()->GetWallClock().Now() - m_timer;
    engine::Log::Info("Loaded assets in {}ms", elapsed.count());
}

void InitAssetsCommandAction::TakeTemplates(const engine::AssetOperation& operation, PieceTemplates kind)
{
    if (kind == NONE)
        return;
    for (const engine::Weak<engine::Object>& object : operation.Objects())
        if (object)
            ++m_templateCounts[static_cast<std::size_t>(kind)];
}

// The tray and every client's request draw from these lists, so a level could not open
// without them. Hard-mode templates only add to the request list.
void InitAssetsCommandAction::CheckTemplates()
{
    if (TemplateCount(GRID) == 0)
        m_content.AddProblem("no tray piece template (GridShape)");
    if (TemplateCount(REQUEST) == 0)
        m_content.AddProblem("no request piece template (RequestShape)");
}

} // namespace morsel
