#include "engine/assets/AssetFolder.h"
#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Host.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasSystem.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app{"Morsel, a cooking puzzle"};
    bool hidden = false;
    app.add_flag("--hidden", hidden, "Run without showing the window");
    CLI11_PARSE(app, argc, argv);

    const auto assets = engine::FindAssetFolder();
    if (!assets)
        return 1;
    engine::PackedResources resources(*assets);

    std::string error;
    auto window = engine::Window::Open({.title = "Morsel", .iconPath = {}, .hidden = hidden}, error);
    if (!window) {
        engine::Log::Error("Morsel cannot start: {}", error);
        return 1;
    }
    engine::Scene scene;
    engine::GlRenderer renderer;
    engine::Host host(*window, scene, [&renderer, &window](engine::Scene& drawn) {
        const engine::ScreenInfo& screen = drawn.Screen();
        const engine::Rect viewport = window->Viewport();
        renderer.SetOrigin({static_cast<int>(viewport.x), static_cast<int>(viewport.y)});
        renderer.BeginFrame(screen.width, screen.height, drawn.System<engine::RenderSettings>());
        if (auto* canvases = drawn.FindSystem<engine::CanvasSystem>())
            canvases->Draw(renderer);
        renderer.EndFrame();
    });
    host.Run();
    return scene.ExitStatus();
}
