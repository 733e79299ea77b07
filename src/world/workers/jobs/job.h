#pragma once

#include "world/workers/worker.h"
#include "world/workers/worker_states.h"

// A state that is one routine, which ends by changing to another state.
class RoutineState final : public State<Worker> {
public:
    explicit constexpr RoutineState(Routine (*run)(Ref<Worker>)) : _run(run) {}

    void Enter(Worker& worker) const override;
    void Exit(Worker& worker) const override { worker.ClearStateCoroutine(); }

private:
    Routine (*_run)(Ref<Worker>);
};

// One kind of work: a worker reserves a place, walks there, works and lets go. However the job ends, `Release` is
// called once, so no path through it can leave a reservation behind.
class Job : public State<Worker> {
public:
    // The breath that a worker takes after its last item, and before it decides where to go.
    static constexpr float PAUSE_SECONDS = 0.3f;
    static constexpr float ITEM_SECONDS = 0.05f;

    class Walk final : public State<Worker> {
    public:
        explicit constexpr Walk(const Job& job) : _job(job) {}

        void Enter(Worker& worker) const override;
        void Excute(Worker& worker) const override;
        void Exit(Worker& worker) const override;

    private:
        Routine MoveCoroutine(Ref<Worker> worker) const;

        const Job& _job;
    };

    const Walk walk{*this};

    // Looks for such work, and sends the worker, who holds no job, to it. False when there is none.
    bool Check(Worker& worker) const;
    // Whether a worker who finds none dozes off, or looks for something else at once.
    virtual bool IsRestful() const { return false; }

    void Enter(Worker& worker) const override;
    void Excute(Worker& worker) const override;
    void Exit(Worker& worker) const override;
    virtual void Release(Worker& worker) const = 0;

protected:
    ~Job() = default;

    // Reserves the best place and names it in the worker.
    virtual bool Find(Worker& worker) const = 0;
    virtual bool IsHeldBy(const Worker& worker) const = 0;
    virtual Vec3 Destination(const Worker& worker) const = 0;
    // Asked every frame of the walk, on arrival, and every frame of the work. A no ends the job.
    virtual bool IsWorthTheTrip(const Worker& /*worker*/) const { return true; }
    virtual bool MayBegin(const Worker& /*worker*/) const { return true; }
    virtual bool MayGoOn(const Worker& /*worker*/) const { return true; }
    virtual Routine Work(Ref<Worker> worker) const = 0;
    virtual const State<Worker>& NextState(const Worker& /*worker*/) const { return Worker_State::Idle; }

private:
    Routine WorkCoroutine(Ref<Worker> worker) const;
};
