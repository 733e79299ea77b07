#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"

NAMED_ENUM(ShareResult, Unknown, Shared, NotShared);

struct ShareRequest {
    std::string subject, text, link;
};

// The device's sheet for sending something to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // Answers once, with the result and the name of the chosen target, on a later frame.
    virtual void Share(const ShareRequest& request, Callback<ShareResult, std::string> onResult) = 0;
};
