#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"

NAMED_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

// The service that knows whether the player must be asked before ads are requested, and asks.
class Consent {
public:
    // The message of a failure.
    using Error = std::optional<std::string>;

    virtual ~Consent() = default;

    virtual void Update(Callback<Error> done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(Callback<Error> done) = 0;
    virtual void ShowForm(Callback<Error> dismissed) = 0;
};
