#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/assets.h"

// How a surface is coloured, and the named properties that each way reads. Flat pictures are never lit.
enum class Shader {
    Lit,
    Unlit,
    Additive,   // Unlit, and brightens what lies behind it.
    Outline,    // Meshes: lit, with a rim of "_OutlineColor" that is "_OutlineWidth" screen units wide.
    Grayscale,  // Drained of colour by "_EffectAmount", 0 to 1.
    WhiteOut,   // Washed towards white by "_EffectAmount", 0 to 1.
    Ring,       // Flat: hides the first "_Arc1" and the last "_Arc2" degrees, clockwise from the top.
    Hole,       // Flat: "_ImageColor", but for "_TransparentArea" (centre, size), a circle while "_Shape" is 0.
};

// The look of a mesh or flat picture. Materials that differ only in `color` are drawn together.
class Material : public Object {
public:
    Shader shader = Shader::Lit;
    Color color{1, 1, 1, 1};  // Multiplies the vertex colours. An alpha below 1 makes a mesh see-through.
    TexturePtr texture;
    bool transparent = false;  // For meshes whose vertex colours or texture have alpha.
    bool doubleSided = false;

    static MaterialPtr Create(Color color = {1, 1, 1, 1}, Shader shader = Shader::Lit);
    MaterialPtr Clone() const;

    // A property that was never set reads as zero.
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);

private:
    std::vector<std::pair<std::string, Vec4>> _properties;
};
