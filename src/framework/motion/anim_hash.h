/*
 * Gives the animator names used in code one shared constant each, so that a misspelt one fails to
 * compile instead of going unnoticed in a string. The id is made from the quoted text, not from
 * the constant's name; the two are spelt alike here, and changing the text makes a different id.
 */
#pragma once

#include "engine/animation/anim_id.h"

// The animator states and parameters that the game's characters, machines, doors and views use.
namespace AnimHash {

// Being constexpr, the ids are built at compile time, and inline lets many source files include
// them as one object.
inline constexpr AnimId Create = "Create";
inline constexpr AnimId On = "On";
inline constexpr AnimId Work = "Work";
inline constexpr AnimId MoveSpeed = "MoveSpeed";
inline constexpr AnimId Idle = "Idle";
// States and parameters have the same type, so the compiler won't notice one passed in place of
// the other.
inline constexpr AnimId IsAppear = "IsAppear";
inline constexpr AnimId IsComplete = "IsComplete";
inline constexpr AnimId Pose = "Pose";
inline constexpr AnimId Walk = "Walk";
inline constexpr AnimId Waving = "Waving";
inline constexpr AnimId Carry = "Carry";
inline constexpr AnimId Sit = "Sit";
inline constexpr AnimId SittingHi = "SittingHi";
inline constexpr AnimId Open = "Open";
inline constexpr AnimId OutOpen = "OutOpen";
// The underscore and the small letter belong to the text and must stay as they are.
inline constexpr AnimId Appear_object = "Appear_object";
inline constexpr AnimId Run = "Run";
inline constexpr AnimId Phone = "Phone";
inline constexpr AnimId Angry = "Angry";
inline constexpr AnimId Sleep = "Sleep";
inline constexpr AnimId Awake = "Awake";
inline constexpr AnimId SofaSit = "SofaSit";
inline constexpr AnimId BarSit = "BarSit";
inline constexpr AnimId GroundSit = "GroundSit";
inline constexpr AnimId Restroom = "Restroom";
inline constexpr AnimId Kiosk = "Kiosk";
inline constexpr AnimId Segway = "Segway";
inline constexpr AnimId RideDuck = "RideDuck";
inline constexpr AnimId Eat = "Eat";
inline constexpr AnimId Shake = "Shake";
inline constexpr AnimId Hi = "Hi";
inline constexpr AnimId Lookaround = "Lookaround";
// This and the next name differ by just the leading "None", and swapping them still compiles.
inline constexpr AnimId NoneChangeCloth_CafeOpen = "NoneChangeCloth_CafeOpen";
inline constexpr AnimId ChangeCloth_CafeOpen = "ChangeCloth_CafeOpen";
// The number is merely part of the name; picking a dance by index needs a mapping of its own.
inline constexpr AnimId Dance_1 = "Dance_1";
inline constexpr AnimId Dance_2 = "Dance_2";
inline constexpr AnimId Dance_3 = "Dance_3";
// Show and Showing, like Hide and Hiding, are separate ids and not interchangeable.
inline constexpr AnimId Show = "Show";
inline constexpr AnimId Showing = "Showing";
inline constexpr AnimId Hide = "Hide";
inline constexpr AnimId Hiding = "Hiding";
inline constexpr AnimId Transition = "Transition";
inline constexpr AnimId Init = "Init";
inline constexpr AnimId Skip = "Skip";
inline constexpr AnimId Goal = "Goal";
inline constexpr AnimId ShortPose = "ShortPose";
inline constexpr AnimId IsMain = "IsMain";
inline constexpr AnimId Grade = "Grade";
inline constexpr AnimId LeftClap = "LeftClap";
inline constexpr AnimId RightClap = "RightClap";
inline constexpr AnimId First = "First";
inline constexpr AnimId Second = "Second";
inline constexpr AnimId Third = "Third";
inline constexpr AnimId Fourth = "Fourth";
inline constexpr AnimId IsSecondDraw = "IsSecondDraw";
inline constexpr AnimId DrawCount = "DrawCount";

}  // namespace AnimHash
