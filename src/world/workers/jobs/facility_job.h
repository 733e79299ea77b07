#pragma once

#include <optional>
#include <span>

#include "game/stage/stage_object_lists.h"
#include "world/workers/jobs/job.h"
#include "world/workers/walking.h"

// A job at a facility that has a slot for one worker. A reservation is two references: the slot names the worker, and
// the worker's target names the facility.
template <class Facility>
class FacilityJob : public Job {
public:
    struct Slot {
        Ref<Facility> Worker::* target;
        Ref<Worker> Facility::* holder;
        // Set while the work is being done, which keeps the player waiting.
        bool Facility::* enterFlag = nullptr;
        // Whether a worker who is much nearer takes it over.
        bool isContested = false;
    };

    void Release(Worker& worker) const override {
        if (IsHeldBy(worker)) {
            (*Target(worker)).*_slot.holder = {};
            SetAtWork(worker, false);
        }
        worker.*_slot.target = {};
    }

protected:
    using Candidates = std::array<std::span<const Ref<Facility>>, 2>;

    explicit constexpr FacilityJob(Slot slot) : _slot(slot) {}
    ~FacilityJob() = default;

    static Candidates BothZones(const ZoneLists<Facility>& lists) { return {lists[0], lists[1]}; }

    virtual Candidates Facilities() const = 0;
    virtual bool HasWork(const Facility& facility, const Worker& worker) const = 0;
    // Where the worker goes.
    virtual Vec3 PointOf(const Facility& facility) const { return facility.transform->Position(); }
    // The lowest wins, and the first among equals.
    virtual float Rank(const Facility& facility, const Worker& worker) const {
        return Walking::SqrDistance(worker, PointOf(facility));
    }

    const Ref<Facility>& Target(const Worker& worker) const { return worker.*_slot.target; }

    void SetAtWork(const Worker& worker, bool isAtWork) const {
        if (_slot.enterFlag) (*Target(worker)).*_slot.enterFlag = isAtWork;
    }

    bool Find(Worker& worker) const override {
        Ref<Facility> chosen = Best(worker, /*mustBeFree=*/true);
        if (!chosen && _slot.isContested) chosen = TakeOver(worker);
        if (!chosen) return false;
        worker.*_slot.target = chosen;
        (*chosen).*_slot.holder = worker;
        return true;
    }

    bool IsHeldBy(const Worker& worker) const override {
        return Target(worker) && (*Target(worker)).*_slot.holder == &worker;
    }

    Vec3 Destination(const Worker& worker) const override { return PointOf(*Target(worker)); }

private:
    // How many times as far away the holder must be to lose its reservation.
    static constexpr float DISTANCE_OFFSET = 1.5f;

    Ref<Facility> Best(const Worker& worker, bool mustBeFree) const {
        Ref<Facility> best;
        float bestRank = 0;
        for (const auto& list : Facilities()) {
            for (const Ref<Facility>& facility : list) {
                if (!facility || !facility->gameObject->ActiveInHierarchy()) continue;
                if ((mustBeFree && (*facility).*_slot.holder) || !HasWork(*facility, worker)) continue;
                const float rank = Rank(*facility, worker);
                if (best && rank >= bestRank) continue;
                best = facility;
                bestRank = rank;
            }
        }
        return best;
    }

    Ref<Facility> TakeOver(const Worker& worker) const {
        const Ref<Facility> facility = Best(worker, /*mustBeFree=*/false);
        if (!facility) return {};
        const Ref<Worker> holder = (*facility).*_slot.holder;
        // A holder who has left the stage gives the place up to anyone.
        if (!holder->gameObject->ActiveInHierarchy()) {
            (*holder).*_slot.target = {};
            return facility;
        }
        const Vec3 point = PointOf(*facility);
        const float ownDistance = Walking::SqrDistance(worker, point) * DISTANCE_OFFSET * DISTANCE_OFFSET;
        if (ownDistance >= Walking::SqrDistance(*holder, point)) return {};
        holder->ChangeState(Worker_State::Idle);
        return facility;
    }

    Slot _slot;
};
