#pragma once

#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/transform.h"

// One grade's pictures for the upgrade view.
struct StageTypeThumbnails {
    std::vector<SpritePtr> typeSprites;
};

// The side of a station that has one model for each grade.
class GradedStation {
public:
    std::vector<Ref<GameObject>> gradeObjects;
    // By grade. With fewer than two entries the station offers no choice of type.
    std::vector<StageTypeThumbnails> gradeObjectThumbnails;

    // Shows that grade's model alone; the last one serves any higher grade.
    virtual void ShowGrade(int grade);

protected:
    ~GradedStation() = default;
};
