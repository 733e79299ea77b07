/*
 * Walks the path from its end towards the entrance until the wanted place falls within a straight
 * segment.
 */
#include "world/stations/queue_path.h"

std::optional<Vec3> QueueTarget(const QueuePath& path, float spacing, int index, int wavepointIndex) {
    for (int i = static_cast<int>(path.size()) - 1; i >= 1; --i) {
        Vec3 place = path[i]->Position();
        const Vec3 back = path[i - 1]->Position() - place;
        const bool alongX = RoundToInt(back.x) != 0;
        if (alongX && RoundToInt(back.z) != 0) continue;

        const int axis = alongX ? 0 : 2;
        const float length = std::abs(back[axis]), distance = spacing * index;
        if (distance < length) {
            if (wavepointIndex < i) return path.at(wavepointIndex)->Position();
            place[axis] += back[axis] < 0 ? -distance : distance;
            return place;
        }
        // Takes off the places this segment holds: at length 5 and spacing 2, index 3 lies at 6,
        // too far, and becomes index 1 on the next segment.
        index -= FloorToInt(length / spacing);
    }
    return std::nullopt;
}
