#pragma once

#include "engine/engine.h"

class ObjectGauge;
class OrderBalloonManager;
class VipBalloon;

// What floats over the world, facing the camera.

// Every order balloon, and the number that rises over the player at a gain.
Ref<OrderBalloonManager> AddBalloonManagers(Ref<Transform> root);

// A hidden ring, 1.2 across, round a named icon if one is given. The component's own object stays active.
Ref<ObjectGauge> BuildObjectGauge(Ref<Transform> parent, Vec3 position, std::string_view icon = {},
                                  Color color = Color::Hex(0x5BCB3F));
// Hidden, with its tail at the position.
Ref<VipBalloon> BuildVipBalloon(Ref<Transform> parent, Vec3 position);

void RegisterBalloonGallery();
