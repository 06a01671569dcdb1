#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The answer of a device service that comes later (a review flow, a channel set
// up, a dependency check). A routine can wait for it; the caller keeps it alive.
class DeviceRequest final : public Completable
{
public:
    static std::shared_ptr<DeviceRequest> Make() { return std::make_shared<DeviceRequest>(); }
    // A request that has already been answered.
    static std::shared_ptr<DeviceRequest> Answered(std::string error = {});

    bool IsDone() const override { return m_done; }
    bool Succeeded() const { return m_done && m_error.empty(); }
    // The name of what went wrong; empty on success.
    const std::string& Error() const { return m_error; }

    // Answers once: an empty error is success. Later answers are ignored.
    void Complete(std::string error = {});
    // Calls the listener when the request is answered, or at once if it was.
    [[nodiscard]] Subscription OnCompleted(std::function<void(const DeviceRequest&)> listener);

private:
    Event<const DeviceRequest&> m_completed;
    std::string m_error;
    bool m_done = false;
};

} // namespace engine
