#pragma once

#include <memory>

#include "engine/render/assets.h"
#include "statics/vocabulary/staff_types.h"

class StaffInst;
class StaffRoomInst;

// Who manages a stage, as the map shows them in either variant of the staff. It is blank where nobody does.
struct StageManagerCard {
    SpritePtr thumbnail;
    // A staff room's manager has a picture before being hired.
    bool isHired = false;
    EStaffGradeType grade = EStaffGradeType::None;
    // One of these at most.
    std::shared_ptr<const StaffInst> drawn;
    std::shared_ptr<const StaffRoomInst> ofRoom;

    static StageManagerCard Of(int stageId);
};
