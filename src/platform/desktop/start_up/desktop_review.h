#pragma once

#include "platform/desktop/answer_later.h"
#include "platform/review.h"

// There is no store to leave a rating in, so it always declines to show its dialog.
class DesktopReview : public Review {
public:
    void RequestReviewFlow(Callback<ReviewErrorCode> done) override { AnswerLater(done, ReviewErrorCode::NoError); }
    void LaunchReviewFlow(Callback<ReviewErrorCode> done) override { AnswerLater(done, ReviewErrorCode::NoError); }
};
