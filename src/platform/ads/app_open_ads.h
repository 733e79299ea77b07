#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

// The network of the ad that greets a player. It holds one ad at a time, and its events come on a later frame.
class AppOpenAds {
public:
    virtual ~AppOpenAds() = default;

    Event<> loaded, opened, closed;
    // With the network's message.
    Event<const std::string&> loadFailed, showFailed;
    // In millionths of a US dollar.
    Event<std::optional<int64_t>> paid;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual void Show() = 0;
};
