#pragma once

#include "content/kit/model.h"
#include "content/models/theme.h"

inline constexpr int FACILITY_GRADES = 3;
inline constexpr int FACILITY_TYPES = 3;

// Which version of a facility to make. Grade 0 is wooden, 1 is painted and 2 has gold trim and ornaments. Type 1 swaps
// the theme's two colours, and type 2 is the luxury one.
//
// All facilities stand centred on the origin with their front, the side that the customer or user comes to, at +z.
// Their measures are the same for every style.
struct Style {
    int stageId = 0;
    int grade = 0;
    int type = 0;
};

// The paints of a style.
struct Finish {
    Finish(Style style);

    int grade;
    Color body;
    Color top;
    Color trim;
    Color main;
    Color accent;
    ItemType signature;
};

// A cupboard on a plinth under a worktop, which most stations are built on.
Model Cabinet(const Finish& finish, Vec3 size);
// A marked place on a worktop where a stack stands.
Model StackMat(const Finish& finish, Vec3 at, float width = 0.56f);
// A striped sunshade that slopes down towards +z from its back edge at the origin.
Model Awning(float width, float depth, Color color, Color alternate);
Model Monitor(float width, float height, Color frame);
Model PottedFlower(Color pot, Color bloom);
