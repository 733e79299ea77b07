#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

// A step onto a mat that opens something: it acts once the player stands there with the stick let go, or, taken while
// the camera was away on a visit, once the camera is back if he still stands there. One who walks over or past it, the
// ring at his feet over its rim, opens nothing until he stops there. Each says whether the step acts now. What it
// opened answers that step, as what opens on a floor offer does: until the player touches it, a drag or a key begun on
// it walks him on, it fades while he steers, and it goes as he steps off. One who lifted his thumb on a mat between two
// drags, on his way elsewhere, found its screen over the world and his next drag taken by it.
class MatStep {
public:
    bool Entered(const Collider& other);
    bool Stays(const Collider& other);
    // Whether it was the player who left.
    bool Left(const Collider& other);
    // Said as what the step opens comes: `what` names it in a developer's log.
    static void Answered(std::string_view what);
    // What takes the place of the world, as the staff screen, goes at once as he steers on through it: he would walk
    // blind under it until he stepped off.
    static Routine GoesOnceSteeredThrough(bool (*isOpen)(), Callback<> close);
    // What lies over part of the world, as an office's panel at the foot of the screen, goes once he has walked on from
    // where it found him by `WALKED_ON`: it lay round his walk until he had left the mat. A thumb that settles him on
    // the mat goes less far.
    static constexpr float WALKED_ON = 0.5f;
    static Routine GoesOnceWalkedOn(bool (*isOpen)(), Callback<> close);

private:
    bool _pending = false;
};

// Spaces the steps of a loop evenly whatever the frame rate: a long frame is made up for by several steps in one.
class Pace {
public:
    Routine Wait(float seconds, float (*frameTime)());

private:
    float _elapsed = 0;
};

// Base of every trigger zone on the floor: its visual root, the pulse of its outline and the filling of its gauge.
class Area : public Component {
public:
    // The visual root; the zone's own object when left empty.
    Ref<Transform> thisTransform;
    // Its object, from Awake on.
    Ref<GameObject> areaObject;
    Ref<Transform> outlineTransform;
    bool isOutlineTween = false;
    float tweenScale = 1.2f, tweenTime = 0.5f;
    // The full money part of the price, in money units.
    float maxCreateCost = 0;

    static bool IsPlayer(const Collider& other);
    // No while the game loads, a stage switch runs, or the camera is away from the player.
    static bool CanReact();
    // The camera is away on a visit that flies back to a player who steered through it: he walks on meanwhile, and
    // what he steps onto answers once it is back, rather than only after he has stepped off and on again.
    static bool IsComingBackToHim();
    // A step onto it counts: now, or once the camera is back.
    static bool MayAnswer() { return CanReact() || IsComingBackToHim(); }
    static bool IsReactingTo(const Collider& other) { return IsPlayer(other) && CanReact(); }
    // The player has let go of the stick. A finger still down has not, though the stick may have dropped it, as a
    // courier's scene, an ad break or the staff draw's show does.
    static bool HasLetGo();
    // Whether the player, at rest, stopped on the disc of `radius` metres drawn round `middle`: his feet on it, or his
    // face to it from its rim. One who walked across it and stopped on his way with only the ring at his feet over its
    // far rim has not, and what spends jewels or opens a screen there does not answer him.
    static bool HasStoppedOn(Vec3 middle, float radius);

    // An override calls these first.
    void Awake() override;
    void OnEnable() override;
    // Back to the unpaid state.
    virtual void Reset() {}
    // The money that a build, office or upgrade zone still asks for. The build guide waits until the player has it.
    virtual int RemainingMoneyCost() const { return 0; }

protected:
    Tween UpdateAreaGauge(const Ref<Transform>& gauge, float targetScaleY, float duration);
    // Fills the gauge and then calls back, unless the zone is deactivated or this is called again before.
    void PlayAreaCompletion(const Ref<Transform>& gauge, float targetScaleY, Callback<> onComplete);
    // Whether the player stands on it and is its own.
    virtual bool HoldsPlayer() const { return false; }
    // Fills the gauge up to `full` in steps of a tenth of a second while it holds the player, and then calls back. It
    // stands still while the zones cannot react.
    Routine Charge(Ref<Transform> gauge, float full, int steps, Callback<> onCharged);

private:
    Tween _pendingAreaCompletionTween;
    Vec3 _initOutlineScale{1};
};
