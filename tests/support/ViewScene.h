#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/presentation/UIView.h"

#include <string>

namespace testing_support {

// The interface's root, as the scene makes it: a canvas with its scaler.
inline engine::Object& AddCanvas(engine::Scene& scene, std::string name = "Canvas")
{
    engine::Object& canvas = scene.CreateObject(std::move(name));
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    return canvas;
}

// A screen under the canvas: an object named after its id, with its group and its view.
template <typename View = morsel::UIView> View& AddView(engine::Object& canvas, const std::string& id)
{
    engine::Object& object = canvas.AddChild(id);
    object.AddComponent<engine::CanvasGroup>();
    View& view = object.AddComponent<View>();
    view.SetViewId(id);
    return view;
}

} // namespace testing_support
