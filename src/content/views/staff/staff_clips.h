// How the staff move in the staff room and in the draw's set.
#pragma once

#include "engine/animation/animator_graph.h"

// "Sit" 1 types at the desk and 2 leans back, waving with "SittingHi"; "Shake", "Hi" and "Lookaround" play by name.
AnimatorGraph StaffRoomFigureGraph();
// Triggers "Init", "Walk", "Goal", "Skip", "Pose", "LeftClap" and "RightClap", the flag "ShortPose" and "IsMain".
AnimatorGraph DrawActorGraph();
