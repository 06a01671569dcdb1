/*
 * Starts the game, runs it and turns its result into the process exit code. main opens the asset
 * folder, the saved preferences and the window in turn, and each of these can end the start with
 * code 1. After that it prepares the stage, loads the game scene and hands control to the host,
 * which calls back into DrawFrame with the scene to draw.
 */
#include "engine/assets/AssetFolder.h"
#include "engine/assets/FreedMemory.h"
#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Host.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasSystem.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <random>

namespace {

// Draws the scene's canvases in the window's picture area.
void DrawFrame(engine::GlRenderer& renderer, const engine::Window& window, engine::Scene& scene)
{
    const engine::ScreenInfo& screen = scene.Screen();
    const engine::Rect viewport = window.Viewport();
    // The picture area may start away from the window's corner, so drawing is shifted by its
    // whole-pixel offset.
    renderer.SetOrigin({static_cast<int>(viewport.x), static_cast<int>(viewport.y)});
    renderer.BeginFrame(screen.width, screen.height, scene.System<engine::RenderSettings>());
    // Without a canvas system the frame is still begun and ended, just with nothing drawn in it.
    if (auto* canvases = scene.FindSystem<engine::CanvasSystem>())
        canvases->Draw(renderer);
    renderer.EndFrame();
}

std::uint64_t FreshSeed()
{
    // Two 32-bit draws fill the high and low halves: draws of 1 and 2 give 4294967298.
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32U) | device();
}

} // namespace

int main(int argc, char** argv)
{
    engine::ReturnLargeBlocksWhenFreed();
    CLI::App app{"Morsel, a cooking puzzle"};
    bool hidden = false;
    app.add_flag("--hidden", hidden, "Run without showing the window");
    // The macro returns from main on --help or a bad argument, before any file or window is
    // opened.
    CLI11_PARSE(app, argc, argv);

    const auto assets = engine::FindAssetFolder();
    if (!assets)
        return 1;
    engine::PackedResources resources(*assets);

    engine::PreferenceStore store;
    // Both failures return before the window opens, so a second start ends without touching the
    // progress in use.
    switch (store.Open(engine::PreferenceStore::DefaultPath("morsel"))) {
    case engine::PreferenceStore::OpenResult::Opened:
        break;
    case engine::PreferenceStore::OpenResult::InUse:
        engine::Log::Error("Morsel is already running; close it before starting it again");
        return 1;
    case engine::PreferenceStore::OpenResult::Failed:
        engine::Log::Error("Morsel cannot open its saved progress, so it does not start");
        return 1;
    }
    auto services = engine::DeviceServices::Desktop("Morsel");

    std::string error;
    auto window = engine::Window::Open(
        {.title = "Morsel", .iconPath = (*assets / "Title" / "icon.png").string(), .hidden = hidden}, error);
    if (!window) {
        engine::Log::Error("Morsel cannot start: {}", error);
        return 1;
    }
    // Each start plays new draws; tests and tools pass their own seed to repeat a run.
    engine::Scene scene(FreshSeed());
    if (!morsel::PrepareStage(scene, *assets))
        return 1;
    scene.Load(morsel::BuildGameScene);
    engine::GlRenderer renderer;
    // The callback holds references to the window and renderer. The host is declared last and so
    // destroyed first, while everything it refers to still exists.
    engine::Host host(
        *window, scene, [&](engine::Scene& drawn) { DrawFrame(renderer, *window, drawn); },
        engine::HostServices(&store, services.get()));
    host.Run();
    return scene.ExitStatus();
}
