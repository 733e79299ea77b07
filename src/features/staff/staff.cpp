#include "features/staff/staff.h"

#include "engine/core/log.h"

int Staff::Level() const {
    NotBuiltYet("Staff::Level");
    return {};
}

int Staff::MaxCount() const {
    NotBuiltYet("Staff::MaxCount");
    return {};
}

float Staff::MoveSpeed() const {
    NotBuiltYet("Staff::MoveSpeed");
    return {};
}
