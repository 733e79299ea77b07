#pragma once

#include "world/customers/chore_spot.h"

class RestRoom;

// One toilet's trash box, which is emptied by stepping up to it.
class RestRoomTrashBox : public ChoreSpot {
public:
    Ref<RestRoom> restRoom;
    std::vector<Ref<GameObject>> garbageObjects;
    LINKS(restRoom, garbageObjects)

    int restRoomGarbageCount = 0;

    void Cleaning();
    void SetGarbageCount(int count);
    // Shows the toilet clean, after the last piece has been taken.
    void FinishCleaning();

private:
    bool HasChore() const override { return restRoomGarbageCount > 0; }
    void BeginChore() override { Cleaning(); }
    Routine CleaningCoroutine();
};
