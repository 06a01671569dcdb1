#include "foundation/boot/InitAssetsCommandAction.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "foundation/content/AddressableTypeUtils.h"
#include "play/Shape.h"
#include "play/ShapeManager.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace morsel {
namespace {

using enum InitAssetsCommandAction::PieceTemplates;

struct AssetGroup
{
    std::string_view label;
    // The pictures of a group are those of one kind of address, in its folder.
    std::optional<AddressableType> pictures;
    InitAssetsCommandAction::PieceTemplates templates;
};

// In loading order. The pictures are only warmed up; the templates, objects the scene gives
// the loader under their labels, are taken.
constexpr std::array<AssetGroup, 12> kAssetGroups{{
    {"Client", AddressableType::CLIENT, NONE},
    {"World", AddressableType::WORLD, NONE},
    {"WorldMin", AddressableType::WORLD_MIN, NONE},
    {"WorldFront", AddressableType::WORLD_FRONT, NONE},
    {"Landscape", AddressableType::LANDSCAPE, NONE},
    {"Ingredient", AddressableType::INGREDIENT, NONE},
    {"Obstacle", AddressableType::OBSTACLE, NONE},
    {"Reward", AddressableType::REWARD, NONE},
    {"Profile", AddressableType::PROFILE, NONE},
    {"RequestShape", std::nullopt, REQUEST},
    {"RequestShapeHard", std::nullopt, REQUEST_HARD},
    {"GridShape", std::nullopt, GRID},
}};

// "Clients/" holds the group "Client".
std::string FolderOf(AddressableType type)
{
    std::string_view prefix = AddressableTypeUtils::GetAddress(type);
    prefix.remove_suffix(prefix.ends_with('/') ? 1 : 0);
    return std::string(prefix);
}

} // namespace

void InitAssetsCommandAction::Execute()
{
    m_timer = engine::DeviceServices::Current()->GetWallClock().Now();
    auto& loader = engine::Scene::Current()->System<engine::AssetLoader>();
    for (const AssetGroup& group : kAssetGroups) {
        if (group.pictures)
            loader.SetLabelFolder(std::string(group.label), FolderOf(*group.pictures));
        m_operations.push_back(loader.LoadLabel(group.label));
    }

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

// Each live object of a template label that is a piece goes to the shape manager, in the order
// the loader delivers them.
void InitAssetsCommandAction::TakeTemplates(const engine::AssetOperation& operation, PieceTemplates kind)
{
    ShapeManager* shapes = ShapeManager::Instance();
    if (kind == NONE || !shapes)
        return;
    for (const engine::Weak<engine::Object>& object : operation.Objects()) {
        Shape* shape = object ? object->GetComponent<Shape>() : nullptr;
        if (!shape)
            continue;
        if (kind == GRID)
            shapes->AddGridShape(*shape);
        else if (kind == REQUEST)
            shapes->AddRequestShape(*shape);
        else
            shapes->AddRequestShapeHard(*shape);
        ++m_templateCounts[static_cast<std::size_t>(kind)];
    }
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
