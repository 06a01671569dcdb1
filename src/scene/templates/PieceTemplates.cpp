/*
 * Turns small text patterns into piece templates and hands them to the loader in three labelled
 * lists: pieces for the tray, requests and harder requests. PieceNode describes a pattern as a
 * grid of cells and holes, and a Templates collector builds it and remembers the object. Some of
 * the built shapes are also given to the ShapeManager as the fixed opening of the tutorial.
 */
#include "scene/templates/PieceTemplates.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "play/ShapeManager.h"
#include "scene/kit/Widgets.h"

#include <string>
#include <vector>

namespace morsel {

using namespace kit;

namespace {

// Rows from the bottom up; 'X' is a cell, '.' a hole.
using Pattern = std::vector<std::string>;

// The wash must come between background and outline: half white over the type's colour turns a
// channel of 0.2 into 0.6 and leaves the outline untouched.
Node CellNode()
{
    return {
        .name = "Cell",
        .dress = [](engine::Object& object) { object.AddComponent<ShapeCell>(); },
        .children =
            {
                Picture({.name = "Background", .sprite = "UI/tile"}),
                // Pales the type's strong colour to the fill an ingredient shows on.
                Picture({.name = "Wash", .sprite = "UI/tile", .color = {1, 1, 1, 0.5f}}),
                Picture({.name = "Outline", .sprite = "UI/piece_outline"}),
            },
    };
}

// Rows must not be empty and must all be as long as the first, which alone sets the column count.
Node PieceNode(std::string name, const Pattern& rows)
{
    const int cols = static_cast<int>(rows.front().size());
    std::vector<Node> children;
    // Holes become empty nodes because the grid places children purely by order. In Jay, "XXX"
    // then "..X", the last cell would slide to the left without them and make an Ell.
    for (const std::string& row : rows)
        for (const char slot : row)
            children.push_back(slot == 'X' ? CellNode() : Node{.name = "Hole"});
    return {
        .name = std::move(name),
        .place = {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0.5f}},
        .dress =
            [cols](engine::Object& object) {
                auto& layout = object.AddComponent<engine::GridLayoutGroup>();
                layout.SetCellSize({kPieceCellSize, kPieceCellSize});
                layout.SetSpacing({0, 0});
                // Start corner and axis have to match the order of the children: left to right,
                // from the bottom row up.
                layout.SetStartCorner(engine::GridLayoutGroup::Corner::LowerLeft);
                layout.SetStartAxis(engine::GridLayoutGroup::Axis::Horizontal);
                layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                layout.SetConstraintCount(cols);
                auto& fitter = object.AddComponent<engine::ContentSizeFitter>();
                fitter.SetHorizontalFit(engine::ContentSizeFitter::Fit::PreferredSize);
                fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
                // Laid out by nobody: not by the board while it is dragged over it.
                object.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
                object.AddComponent<Shape>();
            },
        .children = std::move(children),
    };
}

struct Templates
{
    engine::Object& root;
    // Weak handles: the list owns nothing, and the pieces live as long as the root keeps them.
    std::vector<engine::Weak<engine::Object>> objects{};

    // The returned reference is to the component on the built object, so it stays good after the
    // list is moved to the loader.
    Shape& Add(std::string name, const Pattern& rows)
    {
        engine::Object& built = Build(root, PieceNode(std::move(name), rows));
        objects.emplace_back(built);
        return built.Require<Shape>();
    }
};

} // namespace

void BuildPieceTemplates(engine::AssetLoader& loader, engine::Object& templates, ShapeManager& shapes)
{
    // Done before anything is built, so that no template is ever active in the scene.
    templates.SetActive(false);

    Templates tray{templates};
    tray.Add("Single", {"X"});
    tray.Add("Domino", {"XX"});
    Shape& bar = tray.Add("Bar", {"XXX"});
    Shape& corner = tray.Add("Corner", {"XX", "X."});
    tray.Add("Square", {"XX", "XX"});
    tray.Add("Ell", {"XXX", "X.."});
    tray.Add("Jay", {"XXX", "..X"});
    tray.Add("Tee", {"XXX", ".X."});
    tray.Add("Ess", {"XX.", ".XX"});
    tray.Add("Zed", {".XX", "XX."});
    tray.Add("BigCorner", {"XXX", "X..", "X.."});
    tray.Add("Plus", {".X.", "XXX", ".X."});

    Templates requests{templates};
    Shape& domino = requests.Add("RequestDomino", {"XX"});
    requests.Add("RequestBar", {"XXX"});
    requests.Add("RequestCorner", {"XX", "X."});
    requests.Add("RequestSquare", {"XX", "XX"});

    // Same root, separate list: what decides a piece's label is the collector it was added
    // through.
    Templates hard{templates};
    hard.Add("RequestEll", {"XXX", "X.."});
    hard.Add("RequestTee", {"XXX", ".X."});
    hard.Add("RequestEss", {"XX.", ".XX"});

    loader.SetLabelObjects("GridShape", std::move(tray.objects));
    loader.SetLabelObjects("RequestShape", std::move(requests.objects));
    loader.SetLabelObjects("RequestShapeHard", std::move(hard.objects));

    // The first three turns of the first-run level go the same way whatever the player does.
    shapes.SetTutorialGridShapes({&corner, &corner, &corner, &corner, &bar});
    // Matched by position with the shapes above: the four corners stay unturned, and the bar,
    // turned by 90, stands upright.
    shapes.SetTutorialGridShapesRotations({0, 0, 0, 0, 90});
    shapes.SetTutorialRequestShapes({&domino});
}

} // namespace morsel
