/*
 * Decodes pictures on one background thread. Post queues a path, Run takes it and stores the
 * outcome, and Collect hands the outcomes over, in the order the paths were posted. The queues are
 * shared under m_mutex, while m_finished mirrors the size of m_results so that Collect can return
 * without locking.
 */
#include "engine/assets/DecodeWorker.h"

#include "engine/render/Texture.h"

namespace engine {

DecodeWorker::~DecodeWorker()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the thread cannot miss it between testing its wait condition and
        // going to sleep.
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

std::uint64_t DecodeWorker::Post(std::string path)
{
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(m_mutex);
        ticket = ++m_lastTicket;
        m_jobs.push_back({ticket, std::move(path)});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
    return ticket;
}

void DecodeWorker::Collect(std::vector<Result>& done)
{
    if (m_finished.load(std::memory_order_acquire) == 0)
        return;
    std::lock_guard lock(m_mutex);
    for (auto& result : m_results)
        done.push_back(std::move(result));
    m_results.clear();
    m_finished.store(0, std::memory_order_release);
}

void DecodeWorker::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping)
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Decoding runs unlocked, so that Post and Collect do not wait for a slow file.
        lock.unlock();
        auto texture = Texture::FromPngFile(job.path);
        lock.lock();
        m_results.push_back({job.ticket, std::move(texture)});
        m_finished.store(m_results.size(), std::memory_order_release);
    }
}

} // namespace engine
