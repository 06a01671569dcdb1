/*
 * Counts holders; a new generation starts when the count leaves zero, so the first is 1 and 0
 * means none.
 */
#include "engine/render/GpuContext.h"

namespace engine {

namespace {
std::uint32_t g_generation = 0;
int g_holders = 0;
} // namespace

void GpuContext::Acquire()
{
    if (g_holders++ == 0)
        ++g_generation;
}

void GpuContext::Release()
{
    --g_holders;
}

std::uint32_t GpuContext::Generation()
{
    return g_holders > 0 ? g_generation : 0;
}

} // namespace engine
