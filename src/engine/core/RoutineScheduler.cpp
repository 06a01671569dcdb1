#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

namespace engine {

void RoutineScheduler::Add(std::shared_ptr<RoutineState> routine)
{
    m_routines.push_back(std::move(routine));
}

void RoutineScheduler::Resume(const FrameClock& clock)
{
    Pass(clock, false);
}

void RoutineScheduler::ResumeAtEndOfFrame(const FrameClock& clock)
{
    Pass(clock, true);
}

void RoutineScheduler::Pass(const FrameClock& clock, bool endOfFrame)
{
    // Routines started during the pass already ran to their first wait: they wait
    // for the next pass. Holding a reference keeps a state alive while it runs.
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> routine = m_routines[i];
        if (routine->IsDone())
            continue;
        if (!routine->Owner()) {
            routine->Stop();
            continue;
        }
        if (routine->IsReady(clock.frame, clock.time, clock.realTime, endOfFrame))
            routine->Resume();
    }
    std::erase_if(m_routines, [](const auto& routine) { return routine->IsDone(); });
}

void RoutineScheduler::Clear()
{
    for (auto& routine : m_routines)
        routine->Stop();
    m_routines.clear();
}

} // namespace engine
