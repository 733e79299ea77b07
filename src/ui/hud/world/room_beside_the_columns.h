#pragma once

#include "engine/engine.h"

class Camera;

// Frames the player in the part of the screen that the side columns of buttons leave open, rather than in the middle
// of the whole screen, and keeps the station spots near him out from under the columns: a narrow window with a wide
// column of buttons would otherwise hide the counter, the till and the bin whenever he stands beside them. The view
// slides only once he has come to rest, so that while he walks the camera follows every step as it always does.
class RoomBesideTheColumns : public Component {
public:
    void LateUpdate() override;

    // In pixels: how far right of the middle of the screen the player is framed now, and is to be framed once the view
    // has slid there.
    float Shift() const { return _shift; }
    float Goal() const { return _goal; }

private:
    float NeededShift(const Camera& camera) const;
    void Apply(const Camera& camera);

    float _shift = 0, _goal = 0, _still = 0;
    Vec3 _lastFeet{0};
};
