#pragma once

#include <cstdint>

namespace engine {

// Tells GPU resources whether the context they were made in still exists. Each
// renderer holds the context alive while it lives; a texture uploaded under an
// older generation uploads itself again instead of using a dead name.
class GpuContext
{
public:
    static void Acquire();
    static void Release();
    // Zero while no renderer lives.
    static std::uint32_t Generation();

    // Holds the context for the life of its owner.
    struct Hold
    {
        Hold() { Acquire(); }
        ~Hold() { Release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
};

} // namespace engine
