#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace engine {
inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}
} // namespace engine

namespace ui_test {

// Two points equal within a tolerance, printed readably when they differ.
inline ::testing::AssertionResult Near(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f)
{
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec2(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

// A graphic that takes hits and draws nothing.
class Panel : public engine::Graphic
{
public:
    void Draw(engine::DrawContext&, float) override {}
};

// A scene with a screen-sized canvas whose children are placed by their lower-left
// corners, and helpers that script the pointer frame by frame.
struct UiFixture : ::testing::Test
{
    engine::Scene scene;
    engine::EventSystem& events = scene.System<engine::EventSystem>();
    engine::Object& canvas = MakeCanvas();

    engine::Object& MakeCanvas()
    {
        engine::Object& root = scene.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>(); // 1080 x 1920 pixels, from the lower left
        return root;
    }

    // An object whose rectangle is (x, y, width, height) in its parent, optionally with a panel.
    static engine::Object& Place(engine::Object& parent, std::string name, engine::Rect rect,
                                 bool panel = true)
    {
        engine::Object& object = parent.AddChild(std::move(name));
        object.Rect().SetAnchors({0, 0}, {0, 0});
        object.Rect().SetPivot({0, 0});
        object.Rect().SetAnchoredPosition({rect.x, rect.y});
        object.Rect().SetSizeDelta({rect.width, rect.height});
        if (panel)
            object.AddComponent<Panel>();
        return object;
    }

    // The object's rectangle on screen.
    static engine::Rect ScreenRect(const engine::Object& object)
    {
        const auto corners = object.Rect().WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    void Frame(float seconds = 1.0f / 60)
    {
        scene.Advance(seconds);
        scene.FinishFrame();
        scene.Input().Clear();
    }
    void Pointer(engine::PointerEvent::Kind kind, glm::vec2 at, glm::vec2 wheel = {0, 0})
    {
        scene.Input().pointer.push_back({kind, at, wheel});
        scene.Input().pointerPosition = at;
    }
    void Down(glm::vec2 at) { Pointer(engine::PointerEvent::Kind::Down, at); }
    void Move(glm::vec2 at) { Pointer(engine::PointerEvent::Kind::Move, at); }
    void Up(glm::vec2 at) { Pointer(engine::PointerEvent::Kind::Up, at); }
    void Tap(glm::vec2 at)
    {
        Down(at);
        Up(at);
        Frame();
    }
    // Presses, moves in even steps one frame apart, and optionally releases.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, bool release = true)
    {
        Down(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        if (release) {
            Up(to);
            Frame();
        }
    }
};

} // namespace ui_test
