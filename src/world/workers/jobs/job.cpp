/*
 * Runs a job as a chain of states: Check reserves a place and sends the worker to the walk or
 * straight to the work, the walk hands over to the job itself, and the work ends in NextState.
 * Both halves keep asking whether the worker still holds the place, and Exit gives it back through
 * TargetClear.
 */
#include "world/workers/jobs/job.h"

#include "world/workers/walking.h"

namespace {

// Compared with a squared distance, so 0.05 stands for about 0.22 units.
constexpr float ALREADY_THERE_SQUARED = 0.05f;

}  // namespace

void RoutineState::Enter(Worker& worker) const {
    worker.TargetClear();
    worker.PlayStateCoroutine(_run(worker));
}

bool Job::Check(Worker& worker) const {
    // Comes before Find, which overwrites the target fields that the old job's Release still has
    // to read.
    worker.TargetClear();
    if (!Find(worker)) return false;
    worker.job = this;
    worker.prevState = nullptr;
    worker.ShowSleepBalloon(false);
    if (Walking::SqrDistance(worker, Destination(worker)) > ALREADY_THERE_SQUARED)
        worker.ChangeState(walk);
    else
        worker.ChangeState(*this);
    return true;
}

void Job::Walk::Enter(Worker& worker) const { worker.PlayStateCoroutine(MoveCoroutine(worker)); }

void Job::Walk::Excute(Worker& worker) const {
    if (!_job.IsHeldBy(worker) || !_job.IsWorthTheTrip(worker)) worker.ChangeState(Worker_State::Idle);
}

// Keeps the reservation, unlike Job::Exit, because the next state may be the job that needs it.
void Job::Walk::Exit(Worker& worker) const {
    worker.ClearStateCoroutine();
    worker.StopWalking();
}

Routine Job::Walk::MoveCoroutine(Ref<Worker> worker) const {
    worker->WalkTo(_job.Destination(*worker));
    co_await Walking::Arrival(worker->thisAgent);
    const bool begins = _job.IsHeldBy(*worker) && _job.IsWorthTheTrip(*worker) && _job.MayBegin(*worker);
    worker->ChangeState(begins ? _job : Worker_State::Idle);
}

void Job::Enter(Worker& worker) const { worker.PlayStateCoroutine(WorkCoroutine(worker)); }

void Job::Excute(Worker& worker) const {
    if (!IsHeldBy(worker) || !MayGoOn(worker)) worker.ChangeState(NextState(worker));
}

void Job::Exit(Worker& worker) const {
    worker.ClearStateCoroutine();
    worker.TargetClear();
    worker.StopWalking();
}

Routine Job::WorkCoroutine(Ref<Worker> worker) const {
    if (IsHeldBy(*worker)) co_await Work(worker);
    worker->ChangeState(NextState(*worker));
}
