#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh_renderer.h"

// What the passes that keep things in the world clear of the HUD and of each other share, so that a frame in which
// nothing moved costs them no allocation and no search of the scene.

// Calls `visit` with each component of type T on the object and under it, found as GetComponentsInChildren finds them,
// without making a list.
template <class T, class Visit>
void ForEachInChildren(const GameObject& object, bool includeInactive, const Visit& visit) {
    for (Component* component : object.Components())
        if (T* found = dynamic_cast<T*>(component)) visit(*found);
    for (const Transform* child : object.transform->Children())
        if (includeInactive || child->gameObject->ActiveSelf())
            ForEachInChildren<T>(*child->gameObject, includeInactive, visit);
}

// The components of type T on an object and under it, in the order in which ForEachInChildren finds them, looked for
// again only once something comes under the object or leaves, a component comes or goes there, or children change
// places (`Transform::ChangesBelow`): a frame that changes none of that walks no tree.
template <class T>
class FoundBelow {
public:
    // Calls `visit` with each that ForEachInChildren(object, false, visit) would, in the same order.
    template <class Visit>
    void ForEach(const GameObject& object, const Visit& visit) {
        const uint64_t changes = object.transform->ChangesBelow();
        if (_of != &object || _serial != object.Life().serial || _changes != changes) {
            _of = &object;
            _serial = object.Life().serial;
            _changes = changes;
            _found.clear();
            ForEachInChildren<T>(object, true, [&](T& found) { _found.emplace_back(found); });
        }
        for (const Ref<T>& found : _found)
            if (T* part = found.Get(); part && ShownBelow(*part->transform, *object.transform)) visit(*part);
    }

private:
    // Whether the part is under the root, and every object from its own up to the root's, not counting the root's, is
    // active itself, as the walk that leaves out inactive children asks.
    static bool ShownBelow(const Transform& part, const Transform& root) {
        for (const Transform* at = &part; at != &root; at = at->Parent().Get())
            if (!at || !at->gameObject->ActiveSelf()) return false;
        return true;
    }

    std::vector<Ref<T>> _found;
    // The object that they were found under, told apart from a later one in its place by its serial.
    const GameObject* _of = nullptr;
    uint64_t _serial = 0, _changes = 0;
};

// A list of boxes on the screen that many things in the world ask for in a frame, such as where the labels or the
// station's marks lie: worked out at most once a frame for the camera's view and for one `version` of what it is made
// of, in storage that it keeps.
template <class T>
class ScreenList {
public:
    // The list as `fill` leaves it when given an empty one, filled again only after the frame, the camera's view or the
    // version has changed.
    template <class Fill>
    const std::vector<T>& Of(const Camera& camera, uint64_t version, const Fill& fill) {
        const uint64_t view = camera.View().Serial();
        if (_frame != Time::FrameCount() || _version != version || _view != view) {
            _frame = Time::FrameCount();
            _version = version;
            _view = view;
            _items.clear();
            fill(_items);
        }
        return _items;
    }

private:
    std::vector<T> _items;
    int64_t _frame = -1;
    uint64_t _version = 0, _view = 0;
};

// The meshes drawn under an object, as GetComponentsInChildren<MeshRenderer>() finds them, looked for again only when
// the object's own children change and every so many frames after, for what comes and goes deeper down, such as what
// a guest carries.
class DrawnParts {
public:
    // Calls `visit` with each that is still under the object and active.
    template <class Visit>
    void ForEach(const GameObject& object, const Visit& visit) {
        Refresh(object);
        for (const Ref<MeshRenderer>& part : _parts)
            if (part && part->gameObject->ActiveInHierarchy() && part->transform->IsChildOf(*object.transform))
                visit(*part);
    }

private:
    static constexpr int64_t REFRESH_FRAMES = 15;

    void Refresh(const GameObject& object);

    std::vector<Ref<MeshRenderer>> _parts;
    size_t _children = 0;
    int64_t _foundAt = -REFRESH_FRAMES;
};

// Something found far off the screen, which may be passed over for a few frames after: a guest walks, and the chef's
// camera follows him, at a few metres a second, so nothing that far out comes onto the screen in those frames unless
// it or the camera is put somewhere else.
class FarOffTheScreen {
public:
    // Whether it was found far off the screen within the last few frames, with neither it, now at `at`, nor the camera
    // gone further than half a metre since, and the screen of the same size.
    bool StillFarOff(const Camera& camera, Vec3 at) const;
    // Where it was found on the screen, with it at `at`: far off the screen, more than an eighth of the screen's height
    // past an edge, it may be passed over for the next few frames; anywhere else, or with nothing drawn, it is looked
    // at in the next.
    void Found(const Camera& camera, const Rect& box, Vec3 at);
    // It is looked at in the next frame whatever it was found to be.
    void Forget() { _until = -1; }

private:
    int64_t _until = -1;
    Vec3 _eye{0}, _at{0};
    Vec2 _screen{0};
};
