#pragma once

// The store's prompt for a review.
namespace InappReview {

void Show();

}  // namespace InappReview
