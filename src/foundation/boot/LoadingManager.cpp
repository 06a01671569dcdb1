#include "foundation/boot/LoadingManager.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/text/Localization.h"
#include "foundation/boot/InitAssetsCommandAction.h"
#include "foundation/boot/InitQuillonSDKCommandAction.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "progress/PlayerData.h"
#include "screens/LoadingView.h"

#include <array>
#include <optional>
#include <string_view>

namespace morsel {
namespace {

constexpr std::array<std::string_view, 2> kTextSheets{"Texts/Interface", "Texts/Content"};
constexpr float kFirstViewDelay = 1;

} // namespace

void LoadingManager::OnStart()
{
    UIManager::Instance()->OpenView("loading");
    SetupLocalization();
    LoadContent();
    StartRoutine(Launch());
}

void LoadingManager::LoadContent()
{
    // Clients come first: levels resolve their client ids against that catalog.
    m_content.Require(ClientManager::Instance()->Load(), "Data/clients");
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
    Invoke([this] { DelayEndStack(); }, kFirstViewDelay);
}

void LoadingManager::DelayEndStack()
{
    UIManager::Instance()->OpenView("home");
}

void LoadingManager::StopBoot()
{
    engine::Log::Error("The game cannot start: its content is unusable ({}). The player's progress was "
                       "neither read nor written.",
                       m_content.Summary());
    engine::Application::Quit(UNUSABLE_CONTENT_EXIT_STATUS);
}

} // namespace morsel
