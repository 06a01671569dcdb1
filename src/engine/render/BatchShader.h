#pragma once

#include <string>
#include <string_view>

namespace engine {

// The programs interface batches draw with, one per variant (the Shading values, and
// MaskShading for stencil shapes). Each variant is compiled on its own, so that a pixel runs
// only its own branch: a software rasteriser would otherwise shade every pixel through all.
namespace BatchShader {
inline constexpr int MaskShading = 4;
inline constexpr int VariantCount = 5;
extern const std::string_view Vertex;
// The fragment program of one variant.
std::string Fragment(int shading);
} // namespace BatchShader

} // namespace engine
