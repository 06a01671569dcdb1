#pragma once

namespace engine {

// A GL ES 3 context with a stencil and no visible window, for tests and tools that
// draw pictures (with SDL_VIDEODRIVER=offscreen it needs no display at all).
class OffscreenContext
{
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // False, with a log line, when no context could be made.
    bool IsValid() const { return m_context != nullptr; }

private:
    void* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
