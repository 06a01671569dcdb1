#pragma once

namespace morsel {

// How an ingredient arrives on a board cell.
enum class AnimationType
{
    NONE = 0, // placed at once
    JUMP = 1, // jumps in
    MOVE = 2, // slides in
};

} // namespace morsel
