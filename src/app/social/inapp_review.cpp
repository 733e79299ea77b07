#include "app/social/inapp_review.h"

#include "engine/core/log.h"

void InappReview::Show() { NotBuiltYet("InappReview::Show"); }
