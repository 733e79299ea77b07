#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"

NAMED_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound);

// The store's rating dialog. The store decides whether it appears.
class Review {
public:
    virtual ~Review() = default;

    virtual void RequestReviewFlow(Callback<ReviewErrorCode> done) = 0;
    virtual void LaunchReviewFlow(Callback<ReviewErrorCode> done) = 0;
};
