/*
 * Collects load problems in the order they are reported and joins them into one comma-separated
 * line; a successful load adds nothing.
 */
#include "foundation/boot/ContentReport.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace morsel {

void ContentReport::AddProblem(std::string what)
{
    m_problems.push_back(std::move(what));
}

void ContentReport::Require(bool loaded, std::string_view what)
{
    if (!loaded)
        AddProblem(std::string(what));
}

std::string ContentReport::Summary() const
{
    return fmt::format("{}", fmt::join(m_problems, ", "));
}

} // namespace morsel
