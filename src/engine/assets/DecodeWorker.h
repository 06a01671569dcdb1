#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Texture;

// Decodes picture files on a thread of its own, one after the other; the main
// thread collects what is done. The thread starts with the first file.
class DecodeWorker
{
public:
    struct Result
    {
        std::uint64_t ticket;
        std::shared_ptr<Texture> texture; // null when the file could not be decoded
    };

    DecodeWorker() = default;
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    // A ticket that comes back with the result.
    std::uint64_t Post(std::string path);
    // Moves the finished results into `done`; cheap when nothing finished.
    void Collect(std::vector<Result>& done);

private:
    struct Job
    {
        std::uint64_t ticket;
        std::string path;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<Result> m_results;
    std::atomic<std::size_t> m_finished{0};
    std::uint64_t m_lastTicket = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace engine
