#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

// Runs work(0) .. work(count - 1) and hands each result to print in index order, as soon as it
// and every one before it are known. With more than one job the items are spread over that many
// forked processes: the game's managers belong to the process, so the caller forks only while
// no session is alive. troubles is the log the work adds to; the result is that log with what
// the workers added, and a line for every worker that did not finish.
std::vector<std::string> RunOnWorkers(int count, int jobs, const std::function<std::string(int)>& work,
                                      const std::function<void(const std::string&)>& print,
                                      const std::vector<std::string>& troubles);

} // namespace playtest
