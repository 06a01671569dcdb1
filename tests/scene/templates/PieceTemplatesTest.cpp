#include "scene/templates/PieceTemplates.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "play/ShapeManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace morsel;

namespace {

// A built template's rows from the bottom up, 'X' for a cell and '.' for a hole.
std::vector<std::string> Rows(const engine::Object& piece)
{
    const auto columns = static_cast<std::size_t>(piece.Require<engine::GridLayoutGroup>().ConstraintCount());
    std::vector<std::string> rows;
    for (std::size_t index = 0; index < piece.ChildCount(); ++index) {
        if (index % columns == 0)
            rows.emplace_back();
        rows.back() += piece.Child(index).Name() == "Cell" ? 'X' : '.';
    }
    return rows;
}

// A template must fit the smallest board, the first-run level's 3 by 3, or a tray could hold a
// piece that goes nowhere; and a template is only worth its place when it is a shape of its own.
TEST(PieceTemplatesTest, EveryTemplateFitsTheSmallestBoardWithoutEmptyEdgesAndNoneRepeats)
{
    engine::Scene scene;
    ShapeManager& shapes = scene.CreateObject("shapes").AddComponent<ShapeManager>();
    engine::Object& templates = shapes.GetObject().AddChild("Templates");
    BuildPieceTemplates(scene.System<engine::AssetLoader>(), templates, shapes);
    ASSERT_GT(templates.ChildCount(), 0u);

    std::vector<std::string> culprits;
    std::map<bool, std::set<std::vector<std::string>>> seen; // by request or tray
    for (std::size_t index = 0; index < templates.ChildCount(); ++index) {
        const engine::Object& piece = templates.Child(index);
        const std::vector<std::string> rows = Rows(piece);
        const std::string& bottom = rows.front();
        if (rows.size() > 3 || bottom.size() > 3 || rows.back().size() != bottom.size())
            culprits.push_back(piece.Name() + " is larger than 3 by 3 or not a rectangle");
        const auto rowEmpty = [](const std::string& row) { return row.find('X') == std::string::npos; };
        const auto columnEmpty = [&rows](std::size_t column) {
            return std::all_of(rows.begin(), rows.end(),
                               [column](const std::string& r) { return r[column] == '.'; });
        };
        if (rowEmpty(rows.front()) || rowEmpty(rows.back()) || columnEmpty(0) ||
            columnEmpty(bottom.size() - 1))
            culprits.push_back(piece.Name() + " has an empty edge");
        if (!seen[piece.Name().starts_with("Request")].insert(rows).second)
            culprits.push_back(piece.Name() + " repeats another template");
    }
    EXPECT_EQ(culprits, std::vector<std::string>{});
}

} // namespace
