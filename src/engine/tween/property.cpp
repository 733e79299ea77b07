/*
 * Binds the shared property names to the accessors of Transform and GameObject, so that a tween
 * can read and write each through plain function pointers.
 */
#include "engine/tween/property.h"

namespace Properties {
namespace {

// The declared pointer type settles which overload is meant, which an auto template parameter
// could not do by itself.
constexpr void (Transform::*SET_SCALE)(const Vec3&) = &Transform::SetLocalScale;

}  // namespace

const Property& POSITION = PROPERTY<Transform, &Transform::Position, &Transform::SetPosition>;
const Property& LOCAL_POSITION = PROPERTY<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>;
const Property& ROTATION = PROPERTY<Transform, &Transform::Rotation, &Transform::SetRotation>;
const Property& LOCAL_ROTATION = PROPERTY<Transform, &Transform::LocalRotation, &Transform::SetLocalRotation>;
const Property& LOCAL_ANGLES = PROPERTY<Transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;
const Property& SCALE = PROPERTY<Transform, &Transform::LocalScale, SET_SCALE>;
const Property& ACTIVE = PROPERTY<GameObject, &GameObject::ActiveSelf, &GameObject::SetActive>;

}  // namespace Properties
