/*
 * Adds the properties of sprites, materials and cameras, with short helpers that start a tween on
 * each through To.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

// Tweens and clip properties of what is drawn in the world.
namespace Properties {

// Being inline, the reference leads to the same object in every source file, as comparing
// properties by address requires.
inline constexpr const Property& SPRITE_COLOR = PROPERTY<SpriteRenderer, &SpriteRenderer::color>;
inline constexpr const Property& MATERIAL_COLOR = PROPERTY<Material, &Material::color>;
inline constexpr const Property& CAMERA_SIZE = PROPERTY<Camera, &Camera::orthographicSize>;

}  // namespace Properties

namespace Tweens {

inline Tween Tint(Ref<SpriteRenderer> sprite, Color end, float seconds) {
    return To(sprite, Properties::SPRITE_COLOR, end, seconds);
}
// The single number fills all four lanes of the end value, and the ALPHA mask keeps red, green and
// blue from being written.
inline Tween Fade(Ref<SpriteRenderer> sprite, float alpha, float seconds) {
    return To(sprite, Properties::SPRITE_COLOR, alpha, seconds, ALPHA);
}
inline Tween Tint(Ref<Material> material, Color end, float seconds) {
    return To(material, Properties::MATERIAL_COLOR, end, seconds);
}
inline Tween Zoom(Ref<Camera> camera, float orthographicSize, float seconds) {
    return To(camera, Properties::CAMERA_SIZE, orthographicSize, seconds);
}

}  // namespace Tweens
