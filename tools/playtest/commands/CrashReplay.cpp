#include "commands/CrashReplay.h"

#include <array>
#include <csignal>
#include <string>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace playtest {
namespace {

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Built before anything can go wrong: a signal handler may only write what is ready.
std::string g_replay;
std::array<struct sigaction, kFatalSignals.size()> g_previous{};
volatile std::sig_atomic_t g_told = 0;

void Tell()
{
    if (g_told)
        return;
    g_told = 1;
    const ssize_t written = ::write(STDOUT_FILENO, g_replay.data(), g_replay.size());
    static_cast<void>(written); // nothing more can be done about a lost line
}

// Tells, then hands the signal to whoever had it before (the default, or a sanitizer), which
// takes it as soon as this handler returns.
void OnFatalSignal(int signal)
{
    Tell();
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        if (kFatalSignals[i] == signal)
            ::sigaction(signal, &g_previous[i], nullptr);
    std::raise(signal);
}

} // namespace

void TellReplayOnCrash(int argc, char** argv)
{
    g_replay = "crashed\nreplay: playtest";
    for (int i = 1; i < argc; ++i)
        g_replay += std::string(" ") + argv[i];
    g_replay += "\n";
    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        ::sigaction(kFatalSignals[i], &action, &g_previous[i]);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(Tell);
#endif
}

} // namespace playtest
