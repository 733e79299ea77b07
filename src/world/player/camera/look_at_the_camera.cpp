#include "world/player/camera/look_at_the_camera.h"

#include <cstring>

#include "world/player/camera/follow_camera.h"

namespace {

// The facing as last worked out, and for which turn of the camera: every label and the guide's arrow ask for it many
// times a frame, and the camera turns seldom.
struct LastFacing {
    Quat turn{0, 0, 0, 0};
    Quat facing;
};

}  // namespace

Quat LookAtTheCamera::Facing() {
    const Quat turn = GameCamera().transform->Rotation();
    LastFacing& last = PerRun<LastFacing>();
    // Bit for bit, so that a zero's sign, which the angles keep, is never taken for the other's.
    if (std::memcmp(&last.turn, &turn, sizeof turn) != 0) {
        last.turn = turn;
        last.facing = Euler(MyCamera::PITCH, EulerAngles(turn).y, 0);
    }
    return last.facing;
}

void LookAtTheCamera::LateUpdate() {
    if (Singletons::followCamera()) transform->SetRotation(Facing());
}
