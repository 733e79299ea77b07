/*
 * Passes the tutorial's name and the called operation to NotBuiltYet, then answers false without
 * using the step or the close action.
 */
#include "features/progression/feature_tutorial.h"

#include "engine/core/format.h"

bool FeatureTutorial::IsEnableTutorial() const {
    Unbuilt("IsEnableTutorial");
    return false;
}

bool FeatureTutorial::Play(int /*stepNumber*/, Callback<> /*closeAction*/) {
    Unbuilt("Play");
    return false;
}

void FeatureTutorial::Unbuilt(std::string_view operation) const { NotBuiltYet(Format("{0}::{1}", Name(), operation)); }
