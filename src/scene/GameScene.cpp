#include "scene/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "foundation/boot/GameManager.h"
#include "foundation/boot/LoadingManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "progress/PlayerData.h"
#include "progress/SaveManager.h"
#include "scene/Stage.h"
#include "scene/layouts/LoadingLayout.h"

namespace morsel {
namespace {

// Each manager on an object of its own, in the order of their start steps: the
// loading manager's start runs the boot, so it comes after every manager it uses.
void BuildManagers(engine::Scene& scene, engine::Canvas& canvas)
{
    engine::Object& managers = scene.CreateObject("Managers");
    managers.AddChild("SaveManager").AddComponent<SaveManager>();
    auto& game = managers.AddChild("GameManager").AddComponent<GameManager>();
    game.SetTargetFramerate(60);
    game.SetTimeScale(1);
    managers.AddChild("UIManager").AddComponent<UIManager>().SetTargetCanvas(&canvas);
    managers.AddChild("ClientManager").AddComponent<ClientManager>();
    managers.AddChild("PlayerData").AddComponent<PlayerData>();
    managers.AddChild("LoadingManager").AddComponent<LoadingManager>();
}

} // namespace

void BuildGameScene(engine::Scene& scene)
{
    engine::Object& canvas = BuildCanvas(scene);
    BuildLoadingLayout(canvas);
    BuildManagers(scene, canvas.Require<engine::Canvas>());
}

} // namespace morsel
