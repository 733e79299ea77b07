// The two services that can change the game's switches from afar.
#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"

using RemoteValues = std::map<std::string, std::string, std::less<>>;

NAMED_ENUM(LastFetchStatus, Success, Failure, Pending);

struct FetchInfo {
    enum class Reason { Invalid, Throttled, Error };

    LastFetchStatus status = LastFetchStatus::Pending;
    Reason failureReason = Reason::Invalid;
    DateTime fetchTime, throttledEndTime;
};

// The cloud's remote configuration.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(RemoteValues defaults, Callback<> done) = 0;
    // Never from a cache.
    virtual void Fetch(Callback<FetchInfo> done) = 0;
    virtual void Activate(Callback<> done) = 0;
    // The defaults, overlaid with the fetched values once those are activated.
    virtual const RemoteValues& Values() const = 0;
};

// The values of the in-game analytics service's A/B tests.
class TestValueService {
public:
    virtual ~TestValueService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void WhenUpdated(Callback<> notice) = 0;
    // Empty for a key that no test sets.
    virtual std::string Value(std::string_view key) const = 0;
};
