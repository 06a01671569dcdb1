#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// What the boot learns of the packed content while it loads it. A load step that finds its
// content unusable says what it lacks; the boot then stops before the player's state is read,
// so that a broken build can never save a player's progress with entries dropped.
class ContentReport
{
public:
    // Notes what is unusable, such as "Data/clients" or "no tray piece template".
    void AddProblem(std::string what);
    // Notes the problem when the load did not succeed.
    void Require(bool loaded, std::string_view what);

    bool IsUsable() const { return m_problems.empty(); }
    const std::vector<std::string>& Problems() const { return m_problems; }
    // One line naming every problem, for the log.
    std::string Summary() const;

private:
    std::vector<std::string> m_problems;
};

} // namespace morsel
