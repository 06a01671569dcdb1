#pragma once

#include <string_view>

namespace engine {

// The one program every interface batch draws with; u_shading picks the variant
// (the Shading values, and MaskShading for stencil shapes).
namespace BatchShader {
inline constexpr int MaskShading = 4;
extern const std::string_view Vertex;
extern const std::string_view Fragment;
} // namespace BatchShader

} // namespace engine
