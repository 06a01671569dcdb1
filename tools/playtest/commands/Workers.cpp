/*
 * Computes a numbered list of results, in this process or across forked children, and prints them
 * in index order. Each child works through its own stride of the indices and writes line records
 * to a pipe; the parent polls the pipes, cuts the bytes back into lines and holds a result until
 * those before it are printed. The pipes are read to their end before the children are waited for,
 * since a child blocked on a full pipe could not exit.
 */
#include "commands/Workers.h"

#include <algorithm>
#include <fmt/format.h>
#include <iostream>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

// A worker's report, a line each: "R <index> <result>" or "L <trouble>".
void Send(int fd, std::string line)
{
    // A newline ends a record, so one inside a result would split it in two for the reader.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    for (std::size_t sent = 0; sent < line.size();) {
        const ssize_t wrote = write(fd, line.data() + sent, line.size() - sent);
        if (wrote <= 0)
            return;
        sent += static_cast<std::size_t>(wrote);
    }
}

[[noreturn]] void BeWorker(int fd, int first, int count, int jobs,
                           const std::function<std::string(int)>& work,
                           const std::vector<std::string>& troubles)
{
    // troubles is the live log that work appends to. The lines counted here were there before the
    // fork and the parent has them already, so just the later ones are sent.
    const std::size_t known = troubles.size();
    // With 10 items and 3 jobs, the worker whose first is 1 does items 1, 4 and 7.
    for (int index = first; index < count; index += jobs)
        Send(fd, fmt::format("R {} {}", index, work(index)));
    for (std::size_t trouble = known; trouble < troubles.size(); ++trouble)
        Send(fd, "L " + troubles[trouble]);
    close(fd);
    // No destructors: they belong to the parent's copy of the program's state.
    _exit(0);
}

struct Worker
{
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

} // namespace

std::vector<std::string> RunOnWorkers(int count, int jobs, const std::function<std::string(int)>& work,
                                      const std::function<void(const std::string&)>& print,
                                      const std::vector<std::string>& troubles)
{
    jobs = std::min(jobs, count);
    if (jobs <= 1) {
        for (int index = 0; index < count; ++index)
            print(work(index));
        return troubles;
    }
    std::vector<std::string> found = troubles;
    // Text still buffered here would be copied into each child and could come out again if a child
    // flushed its copy.
    std::cout << std::flush;
    std::vector<Worker> workers;
    for (int job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) {
            found.push_back("no pipe for a worker");
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            for (const Worker& other : workers)
                close(other.fd);
            close(ends[0]);
            BeWorker(ends[1], job, count, jobs, work, troubles);
        }
        // If the parent kept this write end, the pipe would never report its end and the loop
        // below would wait forever.
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            found.push_back("no worker process");
            break;
        }
        workers.push_back({pid, ends[0], {}});
    }

    // An empty optional marks a result that has not arrived, which an empty string could not,
    // since work may return one.
    std::vector<std::optional<std::string>> results(static_cast<std::size_t>(count));
    std::size_t printed = 0;
    const auto take = [&](const std::string& line) {
        if (line.starts_with("L ")) {
            found.push_back(line.substr(2));
            return;
        }
        std::size_t end = 0;
        // For "R 12 abc" the number is read from "12 abc", end is 2, and the text starts at 2 + 2
        // + 1 = 5.
        const int index = std::stoi(line.substr(2), &end);
        results.at(static_cast<std::size_t>(index)) = line.substr(2 + end + 1);
        for (; printed < results.size() && results[printed]; ++printed)
            print(*results[printed]);
    };
    for (;;) {
        std::vector<pollfd> open;
        for (const Worker& worker : workers)
            if (worker.fd >= 0)
                open.push_back({worker.fd, POLLIN, 0});
        if (open.empty())
            break;
        if (poll(open.data(), open.size(), -1) < 0)
            continue;
        for (Worker& worker : workers) {
            const auto ready = std::ranges::find_if(open, [&](const pollfd& p) { return p.fd == worker.fd; });
            if (ready == open.end() || ready->revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(worker.fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(worker.fd);
                worker.fd = -1;
                continue;
            }
            worker.pending.append(buffer, static_cast<std::size_t>(got));
            // One read can bring several lines or stop inside one; the unfinished tail waits in
            // pending for the next read.
            for (std::size_t newline; (newline = worker.pending.find('\n')) != std::string::npos;) {
                take(worker.pending.substr(0, newline));
                worker.pending.erase(0, newline + 1);
            }
        }
    }
    for (const Worker& worker : workers) {
        int status = 0;
        waitpid(worker.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            found.push_back(fmt::format("a worker stopped before its end (status {})", status));
    }
    // What a stopped worker left unknown is said, and the rows after it still shown.
    for (; printed < results.size(); ++printed) {
        if (results[printed])
            print(*results[printed]);
        else
            found.push_back(fmt::format("no result for item {}", printed));
    }
    return found;
}

} // namespace playtest
