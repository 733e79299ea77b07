#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// An object's place in the hierarchy and in space. World values are worked out when asked for.
class Transform : public Component {
public:
    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ::EulerAngles(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ::EulerAngles(Rotation()); }
    // The product of the scales above it, which ignores the skew that rotations among them cause.
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotation() * Vec::FORWARD; }
    Vec3 Right() const { return Rotation() * Vec::RIGHT; }
    Vec3 Up() const { return Rotation() * Vec::UP; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetForward(const Vec3& direction) { SetRotation(LookRotation(direction)); }
    // Does nothing for its own position.
    void LookAt(const Vec3& point, const Vec3& up = Vec::UP);
    // About its own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(glm::normalize(_localRotation * Euler(degrees))); }

    const Mat4& LocalToWorld() const { return _stale ? Refresh() : _localToWorld; }
    // Asks for what LocalToWorld reads to be loaded into the cache, for a walk over many to ask ahead of its reading.
    void PrefetchWorld() const {
        __builtin_prefetch(&_stale);
        __builtin_prefetch(&_localToWorld);
        __builtin_prefetch(&_localToWorld[3]);
    }
    // Rises each time the world matrix is worked out again: asked for after LocalToWorld, it stands for as long as
    // that gives the same matrix.
    uint64_t WorldChanges() const { return _worldChanges; }
    Vec3 TransformPoint(const Vec3& local) const;
    // 0 along an axis whose scale is 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    Ref<Transform> Parent() const { return _parent; }
    Ref<Transform> Root();
    // Becomes the last child. An empty parent makes it a root.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
    // Also true of itself.
    bool IsChildOf(const Transform& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws when out of range.
    Ref<Transform> GetChild(int index) const { return _children.at(index); }
    // Copy it before a walk that may reparent or create objects. Never store the pointers.
    const std::vector<Transform*>& Children() const { return _children; }
    // Its object's own active flag, kept here for the walks down a tree that pass by inactive branches: they need not
    // load each object to skip it.
    bool ObjectActiveSelf() const { return _objectActiveSelf; }
    // A descendant by its path of names, such as "Body/Head", active or not.
    Ref<Transform> Find(std::string_view path) const;
    // The first descendant of that name at any depth.
    Ref<Transform> FindDeep(std::string_view name) const;
    // Rises whenever an object comes under it, anywhere below, or leaves, or changes places among its siblings, or a
    // component is added to one of them or to its own object, or taken away: what is found by searching below it, and
    // the order in which it is found, stand until then.
    uint64_t ChangesBelow() const { return _changesBelow; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    // Its world matrix, which had been asked for, is out of date.
    virtual void OnMoved() {}
    // Also called when it is created under a parent.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    // A child came, went or changed places.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class SceneGraph;

    const Mat4& Refresh() const;
    void Invalidate();
    std::vector<Transform*>& Siblings() const;
    void Link(Transform* parent);
    void Unlink();
    // Counts a change of what lies under it, and under each of the transforms above.
    void ChangedBelow();

    Vec3 _localPosition{0}, _localScale{1};
    Quat _localRotation;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    bool _objectActiveSelf = true;
    // The world matrix, rotation and lossy scale, worked out together when first asked for after a move.
    mutable Mat4 _localToWorld;
    mutable Quat _rotation;
    mutable Vec3 _lossyScale{1};
    mutable bool _stale = true;
    mutable uint64_t _worldChanges = 0;
    uint64_t _changesBelow = 0;
};
