#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

struct FrameClock;

// Resumes the scene's routines whose waits are over, in the order they started.
class RoutineScheduler
{
public:
    void Add(std::shared_ptr<RoutineState> routine);
    // Resumes the routines that are ready after this frame's updates.
    void Resume(const FrameClock& clock);
    // Resumes those that wait for the end of the frame.
    void ResumeAtEndOfFrame(const FrameClock& clock);
    std::size_t Count() const { return m_routines.size(); }
    void Clear();

private:
    void Pass(const FrameClock& clock, bool endOfFrame);

    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

} // namespace engine
