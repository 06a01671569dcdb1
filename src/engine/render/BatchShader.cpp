/*
 * Holds the GLSL sources for interface batches: one vertex program for all variants and a fragment
 * source that Fragment completes with a shading number. The vertex program maps pixels to clip
 * space and passes the rest on; the fragment program picks its branch by that number.
 */
#include "engine/render/BatchShader.h"

namespace engine::BatchShader {

// The attribute locations must match those GlRenderer sets up. In a viewport 1080 wide, x = 540
// maps to 0 and x = 1080 to 1.
const std::string_view Vertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_params;
layout(location = 4) in float a_weight;
uniform vec2 u_viewport;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_params;
out float v_weight;
void main()
{
    // Texture rows are stored from the top while v grows upwards.
    v_uv = vec2(a_uv.x, 1.0 - a_uv.y);
    v_color = a_color;
    v_params = a_params;
    v_weight = a_weight;
    gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

namespace {

// Colours arrive premultiplied, textures are premultiplied. SHADING is defined before it.
constexpr std::string_view kFragment = R"(
precision highp float;
const int u_shading = SHADING;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_params;
in float v_weight;
out vec4 o_color;

vec4 DistanceGlyph(float distance)
{
    float soft = max(fwidth(distance), 1e-4) * 0.7;
    float edge = 0.5 - v_weight;
    float fill = smoothstep(edge - soft, edge + soft, distance);
    if (v_params.a <= 0.0)
        return v_color * fill;
    float outlineEdge = edge - v_params.a;
    float outline = smoothstep(outlineEdge - soft, outlineEdge + soft, distance);
    vec4 outlineColor = vec4(v_params.rgb, 1.0) * v_color.a;
    return mix(outlineColor, v_color, fill) * outline;
}

void main()
{
    vec4 texel = texture(u_texture, v_uv);
    if (u_shading == 4) {
        if (texel.a <= 0.5)
            discard;
        o_color = vec4(1.0);
        return;
    }
    if (u_shading == 2) {
        o_color = DistanceGlyph(texel.a);
        return;
    }
    vec4 color = texel * v_color;
    if (u_shading == 1) {
        color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    } else if (u_shading == 3) {
        float band = 1.0 - smoothstep(0.0, max(v_params.y, 1e-4), abs(v_params.z - v_params.x));
        color.rgb += band * 0.6 * color.a;
    }
    o_color = color;
}
)";

} // namespace

// GLSL wants #version first, so the define goes between it and the shared body. For 2 the body
// sees SHADING as 2 and runs DistanceGlyph, where a weight of 0.1 moves the glyph edge from 0.5 to
// 0.4 and thickens it.
std::string Fragment(int shading)
{
    return "#version 300 es\n#define SHADING " + std::to_string(shading) + "\n" + std::string(kFragment);
}

} // namespace engine::BatchShader
