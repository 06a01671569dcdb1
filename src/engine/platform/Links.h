#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web pages and mail links in the system's programs. Only http, https and
// mailto links are opened: anything else could start a program on the device.
class Links
{
public:
    virtual ~Links() = default;

    static bool IsAllowed(std::string_view url);
    // False when the link is refused or could not be opened.
    bool Open(std::string_view url);

protected:
    virtual bool Launch(const std::string& url) = 0;
};

// Hands links to the desktop's default programs.
class LinksDesktop final : public Links
{
protected:
    bool Launch(const std::string& url) override;
};

// Remembers the links it was asked to open, for tests.
class LinksRecorder final : public Links
{
public:
    const std::vector<std::string>& Opened() const { return m_opened; }

protected:
    bool Launch(const std::string& url) override
    {
        m_opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string> m_opened;
};

} // namespace engine
