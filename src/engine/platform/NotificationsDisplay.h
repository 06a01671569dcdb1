#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Where the desktop shows a reminder that falls due.
class NotificationsDisplay
{
public:
    virtual ~NotificationsDisplay() = default;
    // The shown notice's id, or none when it could not be shown.
    virtual std::optional<std::uint32_t> Show(const std::string& title, const std::string& body,
                                              const std::string& icon) = 0;
    virtual void Close(std::uint32_t id) = 0;
};

} // namespace engine
