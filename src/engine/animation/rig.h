#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/ref.h"

// The values of one object tree that clips move. A pose is put together from clips and then written, changes only.
class Rig {
public:
    // For each track of a clip, the slot that it moves.
    using Binding = std::vector<int>;

    // Finds the clip's parts below `root`. A part's present state becomes its rest pose unless it is known already.
    Binding Bind(GameObject& root, const Clip& clip);

    // The clip's parts blend from where they are now to whatever the next poses say.
    void StartFade(const Binding& binding, float seconds);
    bool IsFading() const { return _fading; }

    void BeginPose();
    void Add(const Clip& clip, const Binding& binding, float time, bool additive = false);
    void WritePose(float elapsedSeconds);

private:
    static constexpr int NO_SLOT = -1;

    struct Slot {
        Ref<Object> holder;
        const Property* property;
        Vec4 rest;
        Vec4 wanted = rest;
        Vec4 shown = rest;
        Vec4 fadeFrom = rest;
        float fadeSeconds = 0;
        float fadeLeft = 0;
        bool stale = false;  // something else may have moved the part since `shown` was written
    };

    int SlotFor(GameObject& root, const Clip::Track& track);

    std::vector<Slot> _slots;
    bool _fading = false;
};
