/*
 * Keeps a material's named properties as a short list of name and vector pairs, searched from the
 * front. Floats and colours are stored as vectors too, so the getters and setters all end in
 * GetVector and SetVector.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace {

auto FindProperty(auto& properties, std::string_view name) {
    return std::ranges::find_if(properties, [&](const auto& property) { return property.first == name; });
}

}  // namespace

MaterialPtr Material::Create(Color color, Shader shader) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->shader = shader;
    return material;
}

// The texture is shared, but the properties are copied, so setting one on the clone leaves this
// material alone. A field added to Material has to be copied here as well.
MaterialPtr Material::Clone() const {
    MaterialPtr copy = Create(color, shader);
    copy->texture = texture;
    copy->transparent = transparent;
    copy->doubleSided = doubleSided;
    copy->_properties = _properties;
    return copy;
}

bool Material::HasProperty(std::string_view name) const { return FindProperty(_properties, name) != _properties.end(); }

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = FindProperty(_properties, name);
    return found == _properties.end() ? Vec4(0) : found->second;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

// Overwrites a name already present, which keeps names unique.
void Material::SetVector(std::string_view name, Vec4 value) {
    if (const auto found = FindProperty(_properties, name); found != _properties.end())
        found->second = value;
    else
        _properties.emplace_back(name, value);
}

void Material::SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
