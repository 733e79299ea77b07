#include "features/progression/star_creator.h"

#include "engine/core/log.h"

void StarCreator::Create(int, Vec3, Vec3) { NotBuiltYet("StarCreator::Create"); }
