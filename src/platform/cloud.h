#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, CheckFailed);

// What the cloud services have in common. Their events and user properties go through AnalyticsServices::cloud.
class Cloud {
public:
    struct InstanceId {
        std::string id;
        // Empty on success.
        std::string error;
    };

    virtual ~Cloud() = default;

    virtual void CheckAndFixDependencies(Callback<DependencyStatus> done) = 0;
    // The id under which analytics knows this installation.
    virtual void GetAnalyticsInstanceId(Callback<InstanceId> done) = 0;
};
