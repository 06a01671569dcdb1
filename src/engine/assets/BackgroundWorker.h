#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Runs slow work (decoding, packing) on a thread of its own, one job after the
// other. A job returns what must then happen on the main thread, which runs it
// when it collects. The thread starts with the first job and ends with the worker.
class BackgroundWorker
{
public:
    using Finish = std::function<void()>;
    using Job = std::function<Finish()>;

    BackgroundWorker() = default;
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Post(Job job);
    // Runs each job on the caller's thread as it is posted, its finish still waiting for the
    // next collection: the same order of events, but repeatable from one run to the next.
    void SetInline(bool isInline) { m_inline = isInline; }
    // Main thread: runs the finishes of the jobs done; cheap when none is.
    void RunFinished();
    bool IsIdle() const { return m_pending.load(std::memory_order_acquire) == 0; }

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<Finish> m_finished;
    std::vector<Finish> m_running; // the main thread's batch, kept to reuse its memory
    std::atomic<std::size_t> m_ready{0};
    std::atomic<std::size_t> m_pending{0}; // posted and not yet finished
    bool m_stopping = false;
    bool m_inline = false;
    std::thread m_thread;
};

} // namespace engine
