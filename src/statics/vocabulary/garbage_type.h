#pragma once

#include "engine/core/enum.h"

// What a meal leaves on its table. Total also stands for "none".
NAMED_ENUM(GarbageType, Garbage01, Garbage02, Garbage03, Total);
