#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(EStaffGradeType, None, Normal, Magic, Epic, Legend, Total);

// The packs that staff are drawn from, by rising chance of a high grade.
NAMED_ENUM(EDrawPackType, None, New, Junior, Senior, Director, Total);

NAMED_ENUM(EDrawType, None, One, Multi, AD);

// How a draw was come by.
NAMED_ENUM(EDrawMethodType, Gem, Tutorial, JuniorPack, SeniorPack, Ad, Free, LevelUp);
