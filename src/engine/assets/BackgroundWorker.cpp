/*
 * Runs jobs in order on one thread, started by the first queued job, and keeps each job's finish
 * for the caller of RunFinished. m_mutex guards both queues, and m_pending counts a job until its
 * finish has run.
 */
#include "engine/assets/BackgroundWorker.h"

namespace engine {

BackgroundWorker::~BackgroundWorker()
{
    {
        // Set under the lock so that the worker cannot miss it between its test and its sleep.
        // Jobs still queued are dropped.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundWorker::Post(Job job)
{
    m_pending.fetch_add(1, std::memory_order_acq_rel);
    // An inline job runs at once, but its finish still waits for RunFinished.
    if (m_inline) {
        Finish finish = job();
        std::lock_guard lock(m_mutex);
        m_finished.push_back(std::move(finish));
        m_ready.store(m_finished.size(), std::memory_order_release);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

void BackgroundWorker::RunFinished()
{
    if (m_ready.load(std::memory_order_acquire) == 0)
        return;
    {
        std::lock_guard lock(m_mutex);
        std::swap(m_running, m_finished);
        m_ready.store(0, std::memory_order_release);
    }
    // Runs without the lock, so a finish may post more jobs; their finishes go to m_finished, not
    // to the list being walked.
    for (auto& finish : m_running) {
        if (finish)
            finish();
        m_pending.fetch_sub(1, std::memory_order_acq_rel);
    }
    m_running.clear();
}

void BackgroundWorker::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping)
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked so that Post and RunFinished need not wait for a long job.
        lock.unlock();
        Finish finish = job();
        lock.lock();
        m_finished.push_back(std::move(finish));
        m_ready.store(m_finished.size(), std::memory_order_release);
    }
}

} // namespace engine
