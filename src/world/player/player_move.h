#pragma once

#include "engine/scene/transform.h"

class Player;

// Turns the joystick into the player's walk, and lets the carried stack lean back and spring upright.
class PlayerMove : public Component {
public:
    Ref<Player> player;
    LINKS(player)

    // The share of the remaining angle that is turned in a second.
    float rotateSpeed = 20;
    // This frame's stick on the ground plane, the same turned by the camera's heading, and the step taken.
    Vec3 joystickVector{0}, moveVector{0}, nextVector{0};

    void FixedUpdate() override;
    void Update() override;
    // The player has taken a step since the last fixed step. Zones look at it in the fixed step that finds the player
    // inside them, when the stick may already have been let go in the very frame after the step that carried him in.
    bool HasJustWalked() const { return _hasJustWalked; }

private:
    void Steer();
    void Halt();
    void Move(bool wasMoving);
    // His pace at full stick, for how long the stick's own pace has walked him.
    float Speed() const;
    std::optional<float> FingersLead(Vec3 way) const;
    void ReturnToWalkableGround();
    void GetItemsMove(float magnitude);
    Routine GetItemsMoveStop();

    float _lastBendMagnitude = 0;
    int _lastItemCount = 0;
    // Since the finger that steers landed, and where the player stood then; whether the stick's pace has taken over
    // from it.
    float _dragSeconds = 0;
    bool _hasStickTakenOver = false;
    // How far the finger had gone from where it landed when it last went further out, and how long ago that was.
    float _restTravel = 0, _restSeconds = 0;
    // Since the stick's own pace walks him: on the keys since they pushed it out of its idle zone, on a finger since
    // the stick took over from its lead.
    float _paceSeconds = 0;
    // The game's time that the stick has pushed him for and that his steps have not taken yet.
    float _unwalkedSeconds = 0;
    Vec3 _dragStart{0};
    bool _hasWalkedSinceFixedStep = false, _hasJustWalked = false;
    // From a stand, until he first faces the way that he is steered.
    bool _isSettingOff = false;
    RoutineHandle _coStopItemMove;
};
