#pragma once

#include "engine/animation/animator_graph.h"

// How every person moves.
//
// Flags for the whole body: Run (paced by MoveSpeed), Work, Kiosk, Restroom, Sit, SofaSit, BarSit, GroundSit, Segway,
// RideDuck. Over those, for arms and head: Carry, Eat, Waving, Phone, Angry, Sleep, Awake.
// States to play by name: Idle, Walk, Dance_1 to Dance_3, Pose, Clap and Cheer loop; Hi and Lookaround return to Idle.
AnimatorGraph PersonGraph();
