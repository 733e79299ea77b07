#pragma once

#include "engine/scene/component.h"

// A trigger in which the player does a chore, as soon as there is one to do. Workers do the same chores; the two flags
// keep them apart.
class ChoreSpot : public Component {
public:
    bool playerCleanEnter = false, workerCleanEnter = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Ends a worker's chore, finished or not.
    virtual void StopWorkerChore() { workerCleanEnter = false; }

    // Rubbish goes only into empty hands or onto other rubbish.
    static bool PlayerCanTakeCups();

protected:
    virtual bool HasChore() const = 0;
    virtual void BeginChore() = 0;
    virtual void OnPlayerLeft();

    // Runs the chore of picking rubbish up, which goes on when the player leaves, and so must not start twice.
    void StartCleaning(Routine cleaning);

    // Flies empty cups to the player one by one, telling `onTaken` how many are left after each.
    static Routine HandCupsToPlayer(Ref<Transform> from, int count, std::function<void(int)> onTaken);

private:
    Routine TriggerEnter();
};
