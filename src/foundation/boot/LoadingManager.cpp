#include "foundation/boot/LoadingManager.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphWarmUp.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasSystem.h"
#include "foundation/boot/InitAssetsCommandAction.h"
#include "foundation/boot/InitQuillonSDKCommandAction.h"
#include "foundation/content/LevelData.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/MissionManager.h"
#include "progress/NotificationManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerTutorial.h"
#include "progress/ProfileManager.h"
#include "progress/RewardManager.h"
#include "screens/LoadingView.h"

#include <array>
#include <optional>
#include <string_view>

namespace morsel {
namespace {

constexpr std::array<std::string_view, 2> kTextSheets{"Texts/Interface", "Texts/Content"};
constexpr float kFirstViewDelay = 1;
// A glyph takes a millisecond or two to make: all of them are made well within the first view's
// delay, without holding up a frame of the loading screen for long.
constexpr std::size_t kGlyphsPerFrame = 3;
// The tutorial phase from which the game reminds the player to come back.
constexpr std::int32_t kRemindersPhase = 2;

// The player's tutorial phase: 0 on the very first run.
std::int32_t TutorialPhase()
{
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    return tutorial ? tutorial->CurrentPhase() : 0;
}

} // namespace

void LoadingManager::OnStart()
{
    UIManager::Instance()->OpenView("loading");
    SetupLocalization();
    StartRoutine(WarmGlyphs());
    LoadContent();
    StartRoutine(Launch());
}

// Only frames that are drawn make glyphs, so that a run without a screen, which never needs their
// pictures, pays nothing; once the first view is asked for, a glyph not made yet is made on use.
engine::Routine LoadingManager::WarmGlyphs()
{
    engine::Scene& scene = *engine::Scene::Current();
    engine::GlyphWarmUp warmUp(scene.System<engine::FontLibrary>().Default());
    std::string ascii;
    for (char c = ' '; c <= '~'; ++c)
        ascii += c;
    warmUp.Add(ascii);
    engine::Localization::Current().ForEachText([&warmUp](std::string_view text) { warmUp.Add(text); });
    const auto& canvases = scene.System<engine::CanvasSystem>();
    long drawn = canvases.DrawnFrames();
    while (!m_firstViewAsked && warmUp.Pending() > 0) {
        co_await engine::NextFrame{};
        if (canvases.DrawnFrames() != drawn)
            warmUp.MakeSome(kGlyphsPerFrame);
        drawn = canvases.DrawnFrames();
    }
}

void LoadingManager::LoadContent()
{
    // Clients come first: levels resolve their client ids against that catalog.
    m_content.Require(ClientManager::Instance()->Load(), "Data/clients");
    m_content.Require(IngredientManager::Instance()->Load(),
                      "Data/ingredients, Data/obstacles or Data/LevelCurve");
    m_content.Require(RewardManager::Instance()->Load(), "Data/rewards");
    LevelManager& levels = *LevelManager::Instance();
    if (!levels.Load())
        m_content.AddProblem("Data/worlds or Data/levels");
    else if (levels.Worlds().empty())
        m_content.AddProblem("no playable world");
    MissionManager& missions = *MissionManager::Instance();
    if (!missions.Load())
        m_content.AddProblem("Data/missions");
    else if (missions.AllMissions().empty())
        m_content.AddProblem("no mission template");
    m_content.Require(ProfileManager::Instance()->Load(), "Data/profiles");
}

void LoadingManager::SetupLocalization()
{
    engine::Localization& texts = engine::Localization::Current();
    const engine::PackedResources* resources = engine::PackedResources::Current();
    for (std::string_view sheet : kTextSheets) {
        if (const auto csv = resources ? resources->ReadText(sheet) : std::nullopt)
            texts.AddSheet(*csv);
        else
            engine::Log::Error("Text sheet {} not found", sheet);
    }
    const bool french = engine::DeviceServices::Current()->GetDeviceInfo().Language() == "fr";
    texts.SetLanguage(french ? "French" : "English");
}

engine::Routine LoadingManager::Launch()
{
    m_startupStack = std::make_unique<CommandStack>();
    m_startupStack->AddAction(std::make_unique<InitQuillonSDKCommandAction>());
    m_startupStack->AddAction(std::make_unique<InitAssetsCommandAction>(m_content));
    m_stackProgress =
        m_startupStack->OnStackProgress().Subscribe([this](float ratio) { OnStartupStackProgress(ratio); });
    m_stackComplete = m_startupStack->OnStackComplete().Subscribe([this] { OnStartupStackComplete(); });
    m_startupStack->StartStack();
    co_await engine::NextFrame{};
}

void LoadingManager::OnStartupStackProgress(float ratio)
{
    if (auto* loading = dynamic_cast<LoadingView*>(UIManager::Instance()->GetView("loading")))
        loading->SetLoadingValue(ratio);
}

void LoadingManager::OnStartupStackComplete()
{
    m_stackProgress.Reset();
    m_stackComplete.Reset();
    if (!m_content.IsUsable()) {
        StopBoot();
        return;
    }
    PlayerData::Instance()->Load();
    if (TutorialPhase() >= kRemindersPhase)
        NotificationManager::Instance()->Setup();
    Invoke([this] { DelayEndStack(); }, kFirstViewDelay);
}

void LoadingManager::DelayEndStack()
{
    m_firstViewAsked = true;
    if (TutorialPhase() != 0) {
        UIManager::Instance()->OpenView("home");
        return;
    }
    // The first run plays the built-in tutorial level, a record of its own rather than the
    // catalog's, so the view shares it.
    UIManager::Instance()->OpenView("game", std::shared_ptr<const LevelData>(LevelData::GetLevelTutorial()));
    engine::DeviceServices::Current()->GetAnalytics().LogEvent(engine::Analytics::kTutorialBegin);
}

void LoadingManager::StopBoot()
{
    engine::Log::Error("The game cannot start: its content is unusable ({}). The player's progress was "
                       "neither read nor written.",
                       m_content.Summary());
    engine::Application::Quit(UNUSABLE_CONTENT_EXIT_STATUS);
}

} // namespace morsel
