#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/routine.h"

class Component;

// One started routine, with the routines that it is running inline.
struct RoutineRun {
    // Its handle's cell: the serial number while it runs, 0 once it has ended or been stopped.
    uint64_t serial = 0;
    // Null once ended or stopped.
    Component* owner = nullptr;
    RoutineRun* nextOfOwner = nullptr;
    std::string name;
    Routine root;
    Routine::Frame innermost;
    bool executing = false;

    // The wait lives in the suspended frame.
    const Wait* wait = nullptr;
    Wait::Kind kind = Wait::Kind::Frame;
    double deadline = 0;
    int64_t waitingSince = 0;
};

// Resumes the started routines, in the order in which they were started.
class RoutineScheduler : public Object {
public:
    RoutineScheduler();

    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    void Stop(RoutineRun& run);
    void Suspend(RoutineRun& run, const Wait& wait);
    size_t RunningCount() const;

private:
    template <class IsDue>
    void ResumeAll(IsDue isDue);
    void ResumeFrameWaits();
    void ResumeWaitsOf(Wait::Kind kind);
    bool IsConditionMet(RoutineRun& run);
    void Resume(RoutineRun& run);
    void Recycle();

    std::deque<RoutineRun> _storage;
    std::vector<RoutineRun*> _started, _free;
    uint64_t _lastSerial = 0;
    // Counts the passes over fixed-step and end-of-frame waits, so that a wait begun in a pass is left to the next.
    int64_t _pass = 0;
    size_t _passWaits[2] = {};
};
