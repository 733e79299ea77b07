#include "framework/motion/update_service.h"

#include <map>
#include <stdexcept>

#include "engine/core/runtime.h"

namespace UpdateService {
namespace {

struct Service : Object {
    struct Entry {
        Job job;
        Callback<int> callback;
    };

    Service() { Runtime::Current().On(Phase::Update).Add(this, &Service::Update); }

    // Keys rise, so jobs that are added on the way lie beyond `newest` and wait for the next frame.
    void Update() {
        const int newest = lastKey;
        for (auto next = jobs.begin(); next != jobs.end() && next->first <= newest;) {
            const int key = next->first;
            Step(key, next->second);
            next = jobs.upper_bound(key);
        }
    }

    // Holds the entry, as a job may remove itself.
    void Step(int key, std::shared_ptr<Entry> entry) {
        bool goesOn = false;
        const bool survived = Guarded("UpdateService", [&] { goesOn = entry->job(); });
        if (!goesOn && jobs.erase(key) > 0 && survived) entry->callback(key);
    }

    std::map<int, std::shared_ptr<Entry>> jobs;
    int lastKey = 0;
};

}  // namespace

int AddJob(Job job, Callback<int> callback) {
    if (!job) throw std::invalid_argument("UpdateService : job is null");
    Service& service = PerRun<Service>();
    const int key = ++service.lastKey;
    if (job())
        service.jobs[key] = std::make_shared<Service::Entry>(std::move(job), std::move(callback));
    else
        callback(key);
    return key;
}

bool RemoveJob(int key) { return PerRun<Service>().jobs.erase(key) > 0; }

bool ContainsJob(int key) { return PerRun<Service>().jobs.contains(key); }

}  // namespace UpdateService
