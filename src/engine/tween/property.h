#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"

// Any animatable value, held as four floats so that tweens and clips need only one kind of arithmetic.
struct AnimValue {
    AnimValue() = default;
    // A single number fills every lane: as a scale it is uniform.
    AnimValue(float all) : lanes(all) {}
    AnimValue(float x, float y, float z = 0, float w = 0) : lanes(x, y, z, w) {}
    AnimValue(Vec2 v) : lanes(v, 0, 0) {}
    AnimValue(Vec3 v) : lanes(v, 0) {}
    AnimValue(Vec4 v) : lanes(v) {}
    AnimValue(Quat q) : lanes(q.x, q.y, q.z, q.w) {}
    AnimValue(Color c) : lanes(c.r, c.g, c.b, c.a) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, bool>)
            return lanes.x > 0.5f;
        else if constexpr (std::is_same_v<T, float>)
            return lanes.x;
        else if constexpr (std::is_same_v<T, Quat>)
            return Quat(lanes.w, lanes.x, lanes.y, lanes.z);
        else if constexpr (std::is_same_v<T, Color>)
            return Color{lanes.x, lanes.y, lanes.z, lanes.w};
        else
            return T(lanes);
    }

    Vec4 lanes{0};
};

// One animatable value of some class of scene object. Properties are compared by address.
struct Property {
    Object* (*holderOn)(GameObject&);  // the component that has the value, or null
    AnimValue (*read)(Object&);
    void (*write)(Object&, AnimValue);
};

// Makes a property of a field, `PROPERTY<Camera, &Camera::orthographicSize>`, or of a getter and a setter.
template <class Holder, auto GET, auto SET = nullptr>
inline constexpr Property PROPERTY{
    [](GameObject& object) -> Object* {
        if constexpr (std::is_same_v<Holder, GameObject>)
            return &object;
        else if constexpr (std::is_base_of_v<Transform, Holder>)
            return dynamic_cast<Holder*>(object.transform.Get());
        else
            return object.GetComponent<Holder>().Get();
    },
    [](Object& holder) { return AnimValue(std::invoke(GET, static_cast<Holder&>(holder))); },
    [](Object& holder, AnimValue value) {
        using Value = std::remove_cvref_t<std::invoke_result_t<decltype(GET), Holder&>>;
        if constexpr (std::is_null_pointer_v<decltype(SET)>)
            static_cast<Holder&>(holder).*GET = value.As<Value>();
        else
            (static_cast<Holder&>(holder).*SET)(value.As<Value>());
    },
};

namespace Properties {

extern const Property& POSITION;
extern const Property& LOCAL_POSITION;
extern const Property& ROTATION;
extern const Property& LOCAL_ROTATION;
extern const Property& LOCAL_ANGLES;
extern const Property& SCALE;
extern const Property& ACTIVE;

}  // namespace Properties
