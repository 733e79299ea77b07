#pragma once

#include "world/stations/graded_station.h"

class Animator;
class Worker;

// The side of a station that somebody works at: the player, a hired worker on a shift, or a worker of its own.
class StaffedStation : public GradedStation {
public:
    // Marks where to stand, and is lit while somebody works there.
    Ref<GameObject> sellBoard;
    Ref<Animator> sellBoardAnimator;
    // The station's own cashier or packer, shown from the employ grade on.
    Ref<GameObject> workerObject;
    Ref<Animator> workerAnimator;
    // Optional.
    Ref<GameObject> storageGuideObject;

    bool HasOwnWorker() const { return workerObject->ActiveSelf(); }
    void Employ();
    // Ends a hired worker's shift.
    void LeavePost(Worker& worker, bool isPlayerWorking);

protected:
    ~StaffedStation() = default;

    void LightBoard(bool on);
    bool IsBoardLit() const;
    void TurnGuideToCamera();
    // A hired worker's shift: it stands still on the board and faces the station.
    void TakePost(Worker& worker, const Transform& station);
};
