/*
 * Holds one answer and tells listeners of it, whether they subscribe before or after it arrives.
 */
#include "engine/platform/DeviceRequest.h"

namespace engine {

std::shared_ptr<DeviceRequest> DeviceRequest::Answered(std::string error)
{
    auto request = Make();
    request->Complete(std::move(error));
    return request;
}

void DeviceRequest::Complete(std::string error)
{
    if (m_done)
        return;
    // Set before raising, so listeners see the answer and a nested Complete does nothing.
    m_done = true;
    m_error = std::move(error);
    m_completed.Raise(*this);
}

Subscription DeviceRequest::OnCompleted(std::function<void(const DeviceRequest&)> listener)
{
    if (m_done) {
        listener(*this);
        return {};
    }
    return m_completed.Subscribe(std::move(listener));
}

} // namespace engine
