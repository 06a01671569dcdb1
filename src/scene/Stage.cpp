/*
 * Prepares what the scene needs before any screen is built, in two steps: PrepareStage points the
 * engine's systems at the assets folder, and BuildCanvas makes the root object for the interface.
 */
#include "scene/Stage.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "scene/kit/InterfaceSprites.h"

namespace morsel {
namespace {

// Asset labels and the folders of pictures they load.
constexpr std::pair<const char*, const char*> kPictureLabels[] = {
    {"Client", "Clients"},
    {"World", "Worlds"},
    {"WorldMin", "WorldsMin"},
    {"WorldFront", "WorldsFront"},
    {"Landscape", "WorldsLandscapes"},
    {"Ingredient", "Ingredients"},
    {"Obstacle", "Obstacles"},
    {"Reward", "Rewards"},
    {"Profile", "Profiles"},
};

} // namespace

bool PrepareStage(engine::Scene& scene, const std::filesystem::path& assets)
{
    scene.System<engine::FontLibrary>().SetAssetsFolder(assets.string());
    auto& loader = scene.System<engine::AssetLoader>();
    loader.SetRoot(assets);
    for (const auto& [label, folder] : kPictureLabels)
        loader.SetLabelFolder(label, folder);
    // The result is dropped on purpose: asking for the system is what gives the scene one.
    scene.System<engine::EventSystem>();
    // Only this last step decides the result; the fonts and picture labels are already set up even
    // when it returns false.
    return scene.System<kit::InterfaceSprites>().Load(assets);
}

engine::Object& BuildCanvas(engine::Scene& scene)
{
    engine::Object& canvas = scene.CreateObject("Canvas");
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    // Matching 0 follows width alone: a 540 x 1200 screen gets a scale of 0.5 and a canvas of 1080
    // x 2400 units. Layouts can count on the width but not on the height.
    scaler.SetMatchWidthOrHeight(0);
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

} // namespace morsel
