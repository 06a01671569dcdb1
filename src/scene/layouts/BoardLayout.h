#pragma once

#include "scene/kit/Node.h"

namespace morsel {

// The board, the tray and the crystal ball of the in-level screen, as nodes its layout places.

// "Board", the cream frame (700 x 720 at the reference size, its shadow below included), holding
// "Board/Grid", the square the cells fill whatever the board's side.
kit::Node BoardNode(kit::Place place);
// "Tray", the wooden tray (1000 x 280), holding "Tray/BottomContainer" with its three slots.
kit::Node TrayNode(kit::Place place);
// "CrystalBall", the ball on its stand (160 x 176), with "Center" where the preview shows; it is
// shown only to players who own it.
kit::Node CrystalBallNode(kit::Place place);

} // namespace morsel
