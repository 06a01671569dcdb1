#pragma once

#include <filesystem>

namespace engine {
class Object;
class Scene;
} // namespace engine

namespace morsel {

// Readies the engine side of a game scene from the assets folder: fonts, the
// interface atlas, the picture labels of the asset loader. False, logged, when
// the interface pictures cannot be read.
bool PrepareStage(engine::Scene& scene, const std::filesystem::path& assets);

// The interface root: a canvas scaled from the 1080 x 1920 reference, fitted to width.
engine::Object& BuildCanvas(engine::Scene& scene);

} // namespace morsel
