#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/gameplay/pool_kinds.h"

struct CameraSideReach;
class FollowCamera;
class FollowTarget;
class GameObject;
class GuideText;
class MoneyArea;
class OnBoarding_CafeOpen;
class ParticleBalloon;
class Player;
class Transform;

// The templates of items, effects, arrows, pooled piles and special characters, and their gallery entries.
void RegisterPlayerContent();

// What the GameManager links to.
struct PlayerManagers {
    Ref<GameObject> mainLight;
    Ref<FollowTarget> followTarget;
    Ref<GameObject> playerMaxObject;
};

// The pools, the camera and its light, the joystick, and the guide, skin and cut-scene managers. Call it before the
// HUD is added, which lies over the joystick.
PlayerManagers AddPlayerManagers(Ref<Transform> root);

// How far from the middle of the player's feet the body that triggers meet reaches, and the outer edge of the ring
// drawn round them. Pads and stations' spots take the player as soon as that ring touches what they draw on the
// floor: their triggers reach out by the difference.
inline constexpr float PLAYER_BODY_RADIUS = 0.35f, FEET_RING_RADIUS = 0.49f;
inline constexpr float RING_REACH = FEET_RING_RADIUS - PLAYER_BODY_RADIUS;
// How far pads and stations' spots reach further on the side of a stage's camera, where the chef's body up to
// `drawnUpTo` over his feet is drawn over their rim: the floor that it hides behind his feet, less what the ring beyond
// his body takes in.
CameraSideReach CameraSideReachOn(int stageId, float drawnUpTo);

// A stage's player, 0.7 wide.
Ref<Player> BuildPlayer(Ref<Transform> parent);

// A pile of 1.4 x 1.6 that is picked up from 1.25 around its centre. It is hidden unless it starts with money.
Ref<MoneyArea> BuildMoneyPile(Ref<Transform> parent, Vec3 position = {}, int startingMoney = 0);

// A place for a pooled effect, on an object of its own.
Ref<ParticleBalloon> AddParticleBalloon(Ref<Transform> parent, ParticleType type, Vec3 position = {});

// One object that holds both opening cut-scenes, for a door zone to link to. Put it where it stays active.
Ref<OnBoarding_CafeOpen> BuildCafeOpening(Ref<Transform> parent);
