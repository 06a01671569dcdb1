#include "driver/Session.h"
#include "progress/PlayerData.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"

// The boot lives apart from the rest of the session, so that programs driving only the engine
// take nothing of the game with it.
namespace playtest {

bool Session::BootGame()
{
    if (!morsel::PrepareStage(scene, m_assets))
        return false;
    scene.Load(morsel::BuildGameScene);
    services.PublisherRecord().Start({}); // at once, with neither consent
    return RunUntilLoaded([] { return morsel::PlayerData::IsLoaded(); });
}

bool Session::RunPastBoot()
{
    int frames = 0;
    return RunUntilLoaded([&frames] { return ++frames > 90; });
}

} // namespace playtest
