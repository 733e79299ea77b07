/*
 * Runs a callable through Guarded with one message for failed analytics.
 */
#pragma once

#include "engine/core/log.h"

template <class Send>
void GuardedSend(Send&& send) {
    Guarded("[AnalyticsHelper] analytics send failed", send);
}
