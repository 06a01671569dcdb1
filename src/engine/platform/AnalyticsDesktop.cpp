/*
 * Turns events into log lines and, on request, installs a process-wide terminate handler that logs
 * the uncaught exception before passing control to the handler it replaced. A terminate handler
 * takes no arguments, so the replaced one is kept in a static, not in the object.
 */
#include "engine/platform/AnalyticsDesktop.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace engine {
namespace {

std::terminate_handler& PreviousHandler()
{
    static std::terminate_handler previous = nullptr;
    return previous;
}

[[noreturn]] void ReportFatal()
{
    std::string what = "an unknown exception";
    // Terminate can also come without an exception, and then nothing is logged.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& exception) {
            what = exception.what();
        } catch (...) {
        }
        Log::Error("fatal crash: uncaught exception: {}", what);
    }
    if (std::terminate_handler previous = PreviousHandler())
        previous();
    std::abort();
}

} // namespace

AnalyticsDesktop::~AnalyticsDesktop()
{
    SetReportUncaughtAsFatal(false);
}

void AnalyticsDesktop::SetReportUncaughtAsFatal(bool fatal)
{
    // Without this, enabling twice would save ReportFatal as its own predecessor, and a crash
    // would recurse.
    if (fatal == m_reporting)
        return;
    m_reporting = fatal;
    if (fatal)
        PreviousHandler() = std::set_terminate(ReportFatal);
    else
        std::set_terminate(PreviousHandler());
}

std::string AnalyticsDesktop::Describe(std::string_view name,
                                       const std::vector<AnalyticsParameter>& parameters)
{
    // Gives a line such as "analytics: level_end success=1".
    std::string line = fmt::format("analytics: {}", name);
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                   parameter.value);
    return line;
}

void AnalyticsDesktop::Record(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    Log::Info(std::string_view{Describe(name, parameters)});
}

} // namespace engine
