#pragma once

#include <string_view>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/material.h"

// The grey-out and the white-out, which meshes and flat pictures share.
namespace ColorEffect {

inline constexpr std::string_view SOURCE = R"(
uniform float uGray;
uniform float uWhite;

vec4 ApplyColorEffect(vec4 premultiplied) {
    vec3 rgb = mix(premultiplied.rgb, vec3(dot(premultiplied.rgb, vec3(0.3, 0.59, 0.11))), uGray);
    return vec4(mix(rgb, vec3(premultiplied.a), uWhite), premultiplied.a);
}
)";

inline float AmountOf(const Material* material, Shader shader) {
    return material && material->shader == shader ? material->GetFloat("_EffectAmount") : 0;
}

// Whether the material greys or whitens what it paints at all: with neither, the colours are left as they are.
inline bool Changes(const Material* material) {
    return AmountOf(material, Shader::Grayscale) != 0 || AmountOf(material, Shader::WhiteOut) != 0;
}

inline void SetUniforms(const GlProgram& program, const Material* material) {
    program.Set("uGray", AmountOf(material, Shader::Grayscale));
    program.Set("uWhite", AmountOf(material, Shader::WhiteOut));
}

}  // namespace ColorEffect
