#include "ui/hud/world/screen_lists.h"

namespace {

// Changes when a child comes, goes, or is shown or hidden.
size_t ChildrenOf(const GameObject& object) {
    size_t children = object.transform->Children().size();
    for (const Transform* child : object.transform->Children())
        children = children * 31 + std::hash<const void*>{}(child) + (child->gameObject->ActiveSelf() ? 1 : 0);
    return children;
}

// In shares of the screen's height: how far off the screen something lies when it may be passed over, for this many
// frames, for as long as neither it nor the camera has gone further than this many metres from where they were.
constexpr float AWAY_SHARE = 0.125f, AWAY_REACH = 0.5f;
constexpr int64_t AWAY_FRAMES = 6;

}  // namespace

void DrawnParts::Refresh(const GameObject& object) {
    const size_t children = ChildrenOf(object);
    if (children == _children && Time::FrameCount() - _foundAt < REFRESH_FRAMES) return;
    _children = children;
    _foundAt = Time::FrameCount();
    _parts.clear();
    ForEachInChildren<MeshRenderer>(object, false, [&](MeshRenderer& part) { _parts.emplace_back(&part); });
}

bool FarOffTheScreen::StillFarOff(const Camera& camera, Vec3 at) const {
    return Time::FrameCount() < _until && Distance(camera.transform->Position(), _eye) <= AWAY_REACH &&
           Distance(at, _at) <= AWAY_REACH && camera.PixelSize() == _screen;
}

void FarOffTheScreen::Found(const Camera& camera, const Rect& box, Vec3 at) {
    _until = -1;
    if (box.width <= 0 || box.height <= 0) return;
    const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
    const float margin = AWAY_SHARE * screen.height;
    if (box.Overlaps(Rect::FromMinMax(screen.Min() - margin, screen.Max() + margin))) return;
    _until = Time::FrameCount() + AWAY_FRAMES;
    _eye = camera.transform->Position();
    _at = at;
    _screen = camera.PixelSize();
}
