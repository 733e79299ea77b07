#pragma once

#include <span>

#include "statics/vocabulary/zone.h"
#include "world/stations/queue_path.h"

class CoffeeMachineNode;
class CounterNode;
class DriveCarCounterNode;
class Kiosk;
class PackageTableNode;
class ShowCase;
class TakeOutTable;
class TrashBox;

// Every station, complete and working at the origin: models of all grades and types, triggers, floor marks, signs,
// navigation blockers, paths and money piles. Build them under an inactive parent. Points below are (x, z); a pile
// takes 1.4 x 1.6 around its point.
//
// A node comes with its station hidden, and without its pads: the pads' builders fill in `createArea` and
// `upgradeArea`.

struct StationSpec {
    int stageId = 0;
    Zone zone = Zone::Zone_1;
    // The camera's yaw less the station's: where a side that it is worked from faces away from the camera, its marks
    // lie further out, on floor that the camera sees past it.
    float viewYaw = USUAL_VIEW_YAW;

    static constexpr float USUAL_VIEW_YAW = 45;
};

// Worked from +z, where these need the floor free up to z 1.9.

// Fills x -1.35..1.35, z -0.55..0.55. `number` counts a zone's machines from 1, and picks the food and the prices.
Ref<CoffeeMachineNode> BuildMachine(const Ref<Transform>& parent, const StationSpec& spec, int number);
// Fills x -1.6..1.6, z -0.6..0.6, and 0.65 more towards -x for each further food of the zone.
Ref<PackageTableNode> BuildPackageTable(const Ref<Transform>& parent, const StationSpec& spec);
// Fills 0.9 x 0.9. It takes all that a passer-by carries, so turn it away from where food is carried.
Ref<TrashBox> BuildTrashBox(const Ref<Transform>& parent, const StationSpec& spec);

// Worked from -z, where these need the floor free down to z -1.8. Their guests are at +z. A line runs straight in from
// z 10 unless it is routed, and `customerOutPoint` lies beside its start unless it is moved.

// Fills x -1.7..1.7, z -0.5..0.5. The line ends at (-1, 1.15) and the pile lies at (-2.8, 0).
Ref<CounterNode> BuildCounter(const Ref<Transform>& parent, const StationSpec& spec);
// Along the counter, where the chef stands to put food down, by the way the view looks at it.
float CounterDropX(const StationSpec& spec);
// Fills x -1.4..1.4, z -0.5..0.5, with the pile at (-2.45, -0.7). Cars drive towards +x along z 2.1, from x -24 to the
// window at x 0 and on to x 24, unless they are routed. The road is the stage's.
Ref<DriveCarCounterNode> BuildDriveThru(const Ref<Transform>& parent, const StationSpec& spec);
// Fills x -1.6..1.6, z -0.45..0.45. The lines end at (-1.15, 1.1) and (1.15, 1.1), and the pile lies at (2.5, 0).
Ref<Kiosk> BuildKiosk(const Ref<Transform>& parent, const StationSpec& spec);
// Fills x -1.8..1.8, z -0.65..0.65. The line ends at (0.7, 1.3) and the pile lies at (2.7, 0).
Ref<TakeOutTable> BuildTakeOutTable(const Ref<Transform>& parent, const StationSpec& spec);
// Fills x -1.1..1.1, z -0.5..0.5, with the pile at (2, 0). It has no line of its own.
Ref<ShowCase> BuildShowCase(const Ref<Transform>& parent, const StationSpec& spec);

// These lead a placed station's path through points of the world. A way in keeps its last point and a way out its
// first, which are at the station.
void RouteIn(QueuePath& path, std::span<const Vec3> points);
void RouteOut(QueuePath& path, std::span<const Vec3> points);

// The car spawner.
void AddStationManagers(const Ref<Transform>& root);
// The balloon of a typing customer, and the stations' gallery entries.
void RegisterStationContent();
