/*
 * Keeps each transform's local pose and derives world values from it only when they are read. A
 * change marks the transform and everything below it stale, and the next read refreshes it and its
 * ancestors. Parent and sibling links change through Link and Unlink, which also count the change
 * in every ancestor. World setters convert to the parent's space and go through SetLocalPose.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_graph.h"

namespace {

// Axes with a near-zero divisor keep the fallback: (6, 5, 4) by (2, 0, 4) with a zero fallback
// gives (3, 0, 1).
Vec3 DivideOr(const Vec3& value, const Vec3& divisor, const Vec3& fallback) {
    Vec3 result = fallback;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(divisor[axis]) > 1e-9f) result[axis] = value[axis] / divisor[axis];
    return result;
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) { SetLocalPose(position, _localRotation, _localScale); }
void Transform::SetLocalRotation(const Quat& rotation) { SetLocalPose(_localPosition, rotation, _localScale); }
void Transform::SetLocalScale(const Vec3& scale) { SetLocalPose(_localPosition, _localRotation, scale); }

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Setting an equal pose must not mark the subtree stale or report a move.
    if (position == _localPosition && rotation == _localRotation && scale == _localScale) return;
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    if (_stale) Refresh();
    return _rotation;
}

Vec3 Transform::LossyScale() const {
    if (_stale) Refresh();
    return _lossyScale;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse: a world turn of 120 degrees under a
    // parent turned 90 about the same axis becomes 30. Normalizing stops rounding errors from
    // building up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    // A zero direction leaves the rotation as it is.
    if (direction != Vec::ZERO) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // Goes down from the root, undoing position, rotation and scale at each level. With position
    // (1, 0, 0), scale 2 and no rotation, (5, 0, 0) becomes (2, 0, 0). A flattened axis gives 0.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOr(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec::ZERO);
}

const Mat4& Transform::Refresh() const {
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _lossyScale = _localScale;
    if (_parent) {
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->Rotation() * _localRotation;
        // The parent's field can be read directly because the calls above have refreshed it. The
        // product is per axis and ignores rotation.
        _lossyScale = _parent->_lossyScale * _localScale;
    }
    _stale = false;
    ++_worldChanges;
    return _localToWorld;
}

// Everything below a stale transform is stale too, so the walk can stop there.
void Transform::Invalidate() {
    // Holds because Refresh brings the parent up to date before clearing its own flag. OnMoved is
    // thus called once per refresh, however many changes follow.
    if (std::exchange(_stale, true)) return;
    OnMoved();
    for (Transform* child : _children) child->Invalidate();
}

Ref<Transform> Transform::Root() { return _parent ? _parent->Root() : this; }

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
    if (parent.Get() == _parent) return;
    // IsChildOf is true for the transform itself too; a cycle would make the walks up the parents
    // endless.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(Name() + " cannot become its own descendant");

    // Read before Unlink, while the old parent still counts.
    const Vec3 position = Position(), scale = LossyScale();
    const Quat rotation = Rotation();
    Unlink();
    Link(parent.Get());
    Invalidate();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of scale 2 gives 3; an axis the parent flattens keeps its
        // local scale.
        SetLocalScale(_parent ? DivideOr(scale, _parent->LossyScale(), _localScale) : scale);
    }
    OnParentChanged(keepWorldPose);
    // Last, so that components woken by the move find the final parent and pose.
    gameObject->RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch is not the end: if the first "Arm" has no "Hand", "Arm/Hand" is looked
        // for in the next "Arm".
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Transform> Transform::FindDeep(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->Name() == name) return child;
        // Depth first, so a deep match under an earlier child beats a later child of that name.
        if (const Ref<Transform> found = child->FindDeep(name)) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this transform: moving a in [a, b, c] to 5 is clamped to 2
    // and gives [b, c, a].
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) {
        _parent->ChangedBelow();
        _parent->OnChildrenChanged();
    }
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : PerRun<SceneGraph>().Roots();
}

void Transform::Link(Transform* parent) {
    // Set first, since Siblings chooses its list by the parent.
    _parent = parent;
    Siblings().push_back(this);
    if (_parent) {
        _parent->ChangedBelow();
        _parent->OnChildrenChanged();
    }
}

void Transform::Unlink() {
    std::vector<Transform*>& siblings = Siblings();
    // Searched from the back, where Delete takes its children. The transform must be in the list,
    // and is in none afterwards until Link.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (Transform* old = std::exchange(_parent, nullptr)) {
        old->ChangedBelow();
        old->OnChildrenChanged();
    }
}

void Transform::ChangedBelow() {
    for (Transform* above = this; above; above = above->_parent) ++above->_changesBelow;
}
