#pragma once

#include "engine/platform/NotificationsDisplay.h"

#include <memory>
#include <string>

namespace engine {

// Desktop notifications through the session bus's notification service. The bus
// library is loaded when first needed, so the game builds and runs without it;
// with no bus (a console, a test run) nothing is shown and one line says why.
class NotificationsBus final : public NotificationsDisplay
{
public:
    explicit NotificationsBus(std::string application);
    ~NotificationsBus() override;
    NotificationsBus(const NotificationsBus&) = delete;
    NotificationsBus& operator=(const NotificationsBus&) = delete;

    std::optional<std::uint32_t> Show(const std::string& title, const std::string& body,
                                      const std::string& icon) override;
    void Close(std::uint32_t id) override;

private:
    struct Library;
    bool Connect();

    std::string m_application;
    std::unique_ptr<Library> m_library;
    void* m_connection = nullptr;
    bool m_tried = false;
};

} // namespace engine
