#pragma once

#include "features/progression/tutorial.h"

// The tutorial of a feature that is not built yet. It keeps its stored completion and is never enabled, so that no
// caller starts it.
class FeatureTutorial : public ITutorial {
public:
    using ITutorial::ITutorial;

    bool IsEnableTutorial() const override;
    bool Play(int stepNumber, Callback<> closeAction) override;

private:
    void Unbuilt(std::string_view operation) const;
};
