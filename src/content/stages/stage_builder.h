#pragma once

#include "content/stages/stage_file.h"
#include "engine/core/ref.h"

class FloorLock;
class GameObject;
class Stage;
class Transform;

// What became of one name of a stage file.
struct StagePiece {
    // At the facility's pose, or at the middle of the plot. All of the piece lies below it.
    Ref<Transform> place;
    // What a step shows to put it on sale.
    Ref<GameObject> offer;
    // By grade: the object that is active once it has that grade. The first stands for "built" or "open".
    std::vector<Ref<GameObject>> grades;
    Ref<GameObject> upgradePad;
    // Of a plot: what goes when it opens.
    std::vector<Ref<GameObject>> closed;
    Ref<FloorLock> floorLock;
};

struct BuiltStage {
    Ref<Stage> stage;
    std::map<std::string, StagePiece> pieces;
};

// The whole restaurant of a file, inactive, as it is before any save has been applied to it.
BuiltStage BuildStage(const Ref<Transform>& parent, const StageFile& file);
