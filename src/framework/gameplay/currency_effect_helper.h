#pragma once

// Starts the icons that fly to a counter, and one-shot effects in the world.
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "framework/gameplay/pool_kinds.h"

class Camera;
class CustomeCurrencyEffector;
class Transform;

// One flight of icons.
struct CurrencyFlight {
    int count = 0;
    // Without one, the effector's own icon and size.
    SpritePtr sprite{};
    Vec2 size{0};
    Callback<> onAbsorb{}, onFinish{};
    Ref<Transform> spreadOrigin{};
};

namespace Common::Helper {

// Where the icons start and end. Without a camera, the follow camera's is meant.
void CurrencyEffectorSetSpreadPoint(const Ref<CustomeCurrencyEffector>& effector, Vec2 screenPoint);
void CurrencyEffectorSetSpreadPoint_WorldToScreen(const Ref<CustomeCurrencyEffector>& effector, Vec3 worldPoint,
                                                  const Ref<Camera>& camera = {});
void CurrencyEffectorSetSpreadPoint_ViewPortToScreen(const Ref<CustomeCurrencyEffector>& effector, Vec2 viewportPoint,
                                                     const Ref<Camera>& camera = {});
void CurrencyEffectorSetAbsorbPoint(const Ref<CustomeCurrencyEffector>& effector, Vec2 screenPoint);
void CurrencyEffectorSetAbsorbPoint_WorldToScreen(const Ref<CustomeCurrencyEffector>& effector, Vec3 worldPoint,
                                                  const Ref<Camera>& camera = {});
void CurrencyEffectorSetAbsorbPoint_ViewPortToScreen(const Ref<CustomeCurrencyEffector>& effector, Vec2 viewportPoint,
                                                     const Ref<Camera>& camera = {});

// Nothing flies while the effector is inactive or its counter is covered, and then neither callback comes: grant
// nothing in them.
void CurrencyEffectorPlay(const Ref<CustomeCurrencyEffector>& effector, const CurrencyFlight& flight);

void ParticlePlay(ParticleType type, Vec3 position, const Ref<Transform>& parent = {}, float scale = 1);

}  // namespace Common::Helper
