#pragma once

namespace engine {
class AssetLoader;
class Object;
} // namespace engine

namespace morsel {

class ShapeManager;

// The piece templates, built inactive under the given object and handed to the loader under the
// labels "GridShape" (tray), "RequestShape" and "RequestShapeHard", which the boot's asset step
// gives to the shape manager; the first-run tutorial's lists go to the manager at once. Every
// template fits three cells either way, so that all tray pieces show at one scale in their slots.
// Cells are laid out from the lower left by rows, y up, as the board is.
void BuildPieceTemplates(engine::AssetLoader& loader, engine::Object& templates, ShapeManager& shapes);

// The side of a piece cell in the tray and in a request, in layout units.
inline constexpr float kPieceCellSize = 80;

} // namespace morsel
