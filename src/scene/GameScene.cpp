/*
 * Builds the whole game scene in one pass: first the canvas and the screens on it, then the
 * managers, then the piece templates that belong to one of those managers. BuildGameScene drives
 * the sequence and registers itself as the builder used for a restart. The order matters at both
 * joints: the managers need the finished canvas, and the piece templates need a manager that
 * BuildManagers has just created. Data made elsewhere in the scene folder, such as sounds,
 * ingredient looks and tutorial phases, is handed to its manager through setters as that manager
 * is added.
 */
#include "scene/GameScene.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "foundation/boot/GameManager.h"
#include "foundation/boot/LoadingManager.h"
#include "foundation/content/BackgroundColorData.h"
#include "foundation/content/Constants.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/ParticleManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/VFXManager.h"
#include "foundation/utils/Pool.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/ShapeManager.h"
#include "progress/AdsManager.h"
#include "progress/MissionManager.h"
#include "progress/NotificationManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMenu.h"
#include "progress/PlayerMissions.h"
#include "progress/PlayerRewards.h"
#include "progress/PlayerTutorial.h"
#include "progress/ProfileManager.h"
#include "progress/RewardManager.h"
#include "progress/SaveManager.h"
#include "scene/IngredientLooks.h"
#include "scene/Sounds.h"
#include "scene/Stage.h"
#include "scene/TutorialSteps.h"
#include "scene/kit/Theme.h"
#include "scene/layouts/CollectionLayout.h"
#include "scene/layouts/ConsentLayout.h"
#include "scene/layouts/DetailsLayout.h"
#include "scene/layouts/EndLayout.h"
#include "scene/layouts/GameLayout.h"
#include "scene/layouts/HomeLayout.h"
#include "scene/layouts/LevelSelectionLayout.h"
#include "scene/layouts/LoadingLayout.h"
#include "scene/layouts/MenuLayout.h"
#include "scene/layouts/MessageFailLayout.h"
#include "scene/layouts/MessageLayout.h"
#include "scene/layouts/MissionsLayout.h"
#include "scene/layouts/ProfileLayout.h"
#include "scene/layouts/RewardLayout.h"
#include "scene/layouts/SettingsLayout.h"
#include "scene/layouts/ShopLayout.h"
#include "scene/layouts/TutorialLayout.h"
#include "scene/layouts/UpgradesLayout.h"
#include "scene/layouts/WorldSelectionLayout.h"
#include "scene/particles/LevelParticles.h"
#include "scene/templates/BoardTemplates.h"
#include "scene/templates/ClientTemplates.h"
#include "scene/templates/CollectionTemplates.h"
#include "scene/templates/LevelSelectionTemplates.h"
#include "scene/templates/NotificationTemplates.h"
#include "scene/templates/PieceTemplates.h"
#include "screens/widgets/GameRestart.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace morsel {
namespace {

// The backgrounds of the home and in-level screens through the day.
BackgroundColorData BackgroundColors()
{
    using theme::Hex;
    // Each part of the day has a pair of colours, but only three times are set: NightColor has
    // none here, so the night boundary is not tuned by this table. The times rise from 6 to 18;
    // keep them in that order when changing one.
    return {.MorningColor = {Hex(0xa8e2f5), Hex(0xd9f3fb)},
            .AfternoonColor = {Hex(0x9fdcf0), Hex(0xc8ecf8)},
            .EveningColor = {Hex(0xf7b58c), Hex(0xfbd6b8)},
            .NightColor = {Hex(0x6c6fb8), Hex(0x9698d0)},
            .MorningTime = 6,
            .AfternoonTime = 12,
            .EveningTime = 18};
}

// A new player's purse: every currency held from the start, so that each can be spent as soon
// as it is earned, and a full bar of energy for the first levels.
std::vector<CurrencyAmount> InitialCurrencies()
{
    // Coins and diamonds are listed although they start at 0, because a currency left out of this
    // list would not be held from the start. Energy follows ENERGY_MAX, so raising that constant
    // also raises what a new player begins with.
    return {
        {CurrencyType::COIN, 0}, {CurrencyType::DIAMOND, 0}, {CurrencyType::ENERGY, Constants::ENERGY_MAX}};
}

// The piece templates, which the boot hands to the shape manager.
void BuildLevelContent(engine::Scene& scene)
{
    // The lookup is dereferenced at once, so a ShapeManager must already be in the scene: call
    // this only after BuildManagers.
    ShapeManager& shapes = *scene.FindObjectOfType<ShapeManager>();
    // These templates hang under the shape manager's own object. They are separate from the
    // scene-level "Templates" object, which holds what the pool copies.
    BuildPieceTemplates(scene.System<engine::AssetLoader>(), shapes.GetObject().AddChild("Templates"),
                        shapes);
}

} // namespace

// The sequence of calls below is itself the start order, so moving a line changes when that
// manager starts. A new manager goes after those its start step relies on and before the loading
// manager.
void BuildManagers(engine::Scene& scene, engine::Canvas& canvas)
{
    engine::Object& managers = scene.CreateObject("Managers");
    managers.AddChild("SaveManager").AddComponent<SaveManager>();
    managers.AddChild("SoundManager").AddComponent<SoundManager>().SetSoundList(SoundList());
    auto& game = managers.AddChild("GameManager").AddComponent<GameManager>();
    game.SetTargetFramerate(60);
    game.SetTimeScale(1);
    // The manager is given the canvas by address, so the canvas has to be built first and must
    // stay alive as long as the manager uses it.
    managers.AddChild("UIManager").AddComponent<UIManager>().SetTargetCanvas(&canvas);
    // The pooled templates wait out of sight; the pool copies them ahead when it is created.
    engine::Object& templates = scene.CreateObject("Templates");
    // Switched off while still empty, so that no template is active in the scene even while it is
    // being built.
    templates.SetActive(false);
    std::vector<PoolItem> pooled;
    // Each builder puts its objects under the shared inactive parent and hands back the matching
    // pool items. They are gathered into one list because the pool is given its items in a single
    // call.
    std::ranges::move(BuildClientTemplates(templates), std::back_inserter(pooled));
    std::ranges::move(BuildCollectionTemplates(templates), std::back_inserter(pooled));
    std::ranges::move(BuildNotificationTemplates(templates), std::back_inserter(pooled));
    std::ranges::move(BuildBoardTemplates(templates), std::back_inserter(pooled));
    std::ranges::move(BuildLevelSelectionTemplates(templates), std::back_inserter(pooled));
    // The list is moved away here, so a further set of templates has to be appended above this
    // line.
    managers.AddChild("Pool").AddComponent<Pool>().SetPooledItems(std::move(pooled));
    managers.AddChild("HapticManager").AddComponent<HapticManager>();
    engine::Object& particles = managers.AddChild("ParticleManager");
    // The particle templates sit under the particle manager's own object and go straight to it,
    // not through the pool.
    particles.AddComponent<ParticleManager>().SetParticlesList(
        BuildLevelParticles(particles.AddChild("Templates")));
    managers.AddChild("VFXManager").AddComponent<VFXManager>().SetBackgroundColorData(BackgroundColors());
    managers.AddChild("ClientManager").AddComponent<ClientManager>();
    // The type marks are fetched from the scene's interface atlas during this call, so the atlas
    // must be loaded by now; otherwise the types get their colours but no pictures.
    SetIngredientLooks(managers.AddChild("IngredientManager").AddComponent<IngredientManager>(), scene);
    managers.AddChild("ShapeManager").AddComponent<ShapeManager>();
    managers.AddChild("RewardManager").AddComponent<RewardManager>();
    managers.AddChild("LevelManager").AddComponent<LevelManager>();
    managers.AddChild("MissionManager").AddComponent<MissionManager>();
    managers.AddChild("ProfileManager").AddComponent<ProfileManager>();
    managers.AddChild("NotificationManager").AddComponent<NotificationManager>();
    managers.AddChild("AdsManager").AddComponent<AdsManager>();
    // Seven parts of the player's state share this object. PlayerData is attached after them, so
    // the others are already beside it when it arrives.
    engine::Object& player = managers.AddChild("PlayerData");
    player.AddComponent<PlayerInfo>();
    player.AddComponent<PlayerCollection>();
    player.AddComponent<PlayerCurrency>().SetInitialCurrencies(InitialCurrencies());
    player.AddComponent<PlayerRewards>();
    player.AddComponent<PlayerMenu>();
    player.AddComponent<PlayerMissions>();
    // When the tutorial text cannot be used this is an empty list, and the scene is still built,
    // just without tutorial phases.
    player.AddComponent<PlayerTutorial>().SetPhases(TutorialPhases());
    player.AddComponent<PlayerData>();
    // Keep this the last manager added: one placed below it would start after the boot has begun.
    managers.AddChild("LoadingManager").AddComponent<LoadingManager>();
}

void BuildGameScene(engine::Scene& scene)
{
    // Hands over this very function, so nothing in it may count on running only once. It keeps no
    // state of its own and works only on the scene it is given.
    scene.System<GameRestart>().SetBuilder(BuildGameScene);
    engine::Object& canvas = BuildCanvas(scene);
    BuildLoadingLayout(canvas);
    BuildGameLayout(canvas);
    BuildHomeLayout(canvas);
    // Both end screens come from one builder and differ only by the flag, so a change to that
    // layout reaches the two of them.
    BuildEndLayout(canvas, true);
    BuildEndLayout(canvas, false);
    BuildMessageFailLayout(canvas);
    BuildLevelSelectionLayout(canvas);
    BuildMessageEnergyLayout(canvas);
    BuildWorldSelectionLayout(canvas);
    BuildCollectionLayout(canvas);
    BuildMenuLayout(canvas);
    BuildMissionsLayout(canvas);
    BuildProfileLayout(canvas);
    BuildClientDetailsLayout(canvas);
    BuildIngredientDetailsLayout(canvas);
    BuildRewardLayout(canvas);
    BuildShopLayout(canvas);
    BuildSettingsLayout(canvas);
    BuildUpgradesLayout(canvas);
    BuildConsentLayout(canvas);
    BuildTransitionLayout(canvas);
    BuildMessageLayout(canvas);
    BuildMissionNotificationLayout(canvas);
    BuildTutorialLayout(canvas);
    // The steps are read here, separately from the tutorial phases, though from the same text. If
    // that read fails, the layout receives a phase with no steps.
    BuildCongratulationsLayout(canvas, CongratulationsPhase());
    // Runs after the layouts, so every screen is already on the canvas when the managers are
    // added. Require asks for the Canvas component that BuildCanvas attached.
    BuildManagers(scene, canvas.Require<engine::Canvas>());
    // Comes last because it looks up the shape manager that the call above creates.
    BuildLevelContent(scene);
}

} // namespace morsel
