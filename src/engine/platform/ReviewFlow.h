#pragma once

#include "engine/platform/DeviceRequest.h"

#include <memory>

namespace engine {

// The store's in-app review: ask for a flow, then launch it. Each step answers
// later, with an error's name when it fails.
class ReviewFlow
{
public:
    virtual ~ReviewFlow() = default;
    virtual std::shared_ptr<DeviceRequest> Request() = 0;
    // Shows the flow a successful Request gave; answered when the player is done.
    virtual std::shared_ptr<DeviceRequest> Launch() = 0;
};

// A desktop has no store to review the game in.
class ReviewFlowDesktop final : public ReviewFlow
{
public:
    static constexpr const char* kUnavailable = "Unavailable";
    std::shared_ptr<DeviceRequest> Request() override { return DeviceRequest::Answered(kUnavailable); }
    std::shared_ptr<DeviceRequest> Launch() override { return DeviceRequest::Answered(kUnavailable); }
};

// Answers as a test tells it and counts the steps taken.
class ReviewFlowRecorder final : public ReviewFlow
{
public:
    void SetRequestError(std::string error) { m_requestError = std::move(error); }
    void SetLaunchError(std::string error) { m_launchError = std::move(error); }
    std::shared_ptr<DeviceRequest> Request() override
    {
        ++m_requests;
        return DeviceRequest::Answered(m_requestError);
    }
    std::shared_ptr<DeviceRequest> Launch() override
    {
        ++m_launches;
        return DeviceRequest::Answered(m_launchError);
    }
    int Requests() const { return m_requests; }
    int Launches() const { return m_launches; }

private:
    std::string m_requestError;
    std::string m_launchError;
    int m_requests = 0;
    int m_launches = 0;
};

} // namespace engine
