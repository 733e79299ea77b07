/*
 * Asks the platform for a store review in two chained steps: the answer to the request starts the
 * launch, and the launch's answer is only logged, so the caller of Show hears nothing back.
 */
#include "app/social/inapp_review.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "platform/review.h"
#include "services/analytics/analytics_sender.h"

namespace {

void OnLaunched(ReviewErrorCode error) {
    Log::Info("Review - LaunchReviewFlow - complete");
    if (error == ReviewErrorCode::ErrorLaunchingFlow) Log::Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
}

void OnRequested(ReviewErrorCode error) {
    Log::Info("Review - Complete");
    // The launch builds on a request that succeeded, so every other code is logged and ends the
    // chain here.
    if (error != ReviewErrorCode::NoError) return Log::Info(Format("Review - ErrorCode : ${0}", error));
    Log::Info("Review - LaunchReviewFlow");
    Platform::Current().review->LaunchReviewFlow({&Runtime::Current(), OnLaunched});
}

}  // namespace

void InappReview::Show() {
    AnalyticsSender::CustomEvent().Send("prompt_ratings");
    Log::Info("Review - Request");
    Platform::Current().review->RequestReviewFlow({&Runtime::Current(), OnRequested});
    Log::Info("Review - Wait");
}
