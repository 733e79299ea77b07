#pragma once

#include <vector>
#include "ui/hud/hosted_popup.h"

// Tells the player that an ad is next. The game's time stands still while it shows.
class InterstitialNotice : public HostedPopup {
public:
    // One of them shows, at random.
    std::vector<Ref<GameObject>> variants;
    LINKS(variants)

    void Open(int value) override;
    void Close() override;

private:
    Routine StopTime();
};
