#pragma once

#include "engine/animation/rig.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

// The base of the components that play clips: they advance once a frame while enabled, and pass on the clips' signals.
class ClipPlayer : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    Event<AnimId> signalled;

    // Calls `listener` whenever a clip gives this signal, for as long as `owner` lives.
    template <class Listener>
    void OnSignal(AnimId name, Owner owner, Listener listener) {
        signalled.Add(owner, [name, listener](AnimId signal) {
            if (signal == name) listener();
        });
    }

    // Moves on by hand and writes the pose. The engine does so every frame.
    virtual void Advance(float seconds) = 0;

    void OnEnable() override;

protected:
    Rig _rig;

private:
    friend class ClipPlayers;

    bool _listed = false;
};
