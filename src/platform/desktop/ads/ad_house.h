#pragma once

#include <list>
#include <optional>

#include "engine/core/event.h"
#include "platform/ads/ad_mediation.h"
#include "platform/desktop/ads/ad_service_mode.h"

class AdCard;
class AdStrip;

// What the desktop's ad services share: their pace, their failures and the one screen.
class AdHouse : public Object {
public:
    struct Showing {
        bool isRewarded = false;
        Callback<> displayed, clicked;
        // With whether it was watched to its end.
        Callback<bool> closed;
        Callback<const AdError&> failed;
    };

    static AdHouse& Current();

    // May be changed at any time.
    AdServiceModes modes;

    AdHouse();

    // On the next frame, or later in the slow mode.
    void Answer(AdServiceMode mode, Callback<> answer);
    // Why a load fails in that mode, if it does.
    static std::optional<AdError> LoadError(AdServiceMode mode);
    // Puts a card up on the next frame.
    void Show(AdServiceMode mode, bool isLoaded, Showing showing);
    // Empty while there is none.
    const Ref<AdCard>& Card() const { return _card; }
    // Hidden at first. Without a width, a banner spans the screen.
    static Ref<AdStrip> CreateStrip(bool isRectangle, AdViewPosition position, std::optional<float> width);

private:
    struct SlowAnswer {
        double dueTime;
        Callback<> answer;
    };

    void DeliverSlowAnswers();
    void OpenCard(const Showing& showing);

    std::list<SlowAnswer> _slowAnswers;
    Ref<AdCard> _card;
    int _cardsShown = 0;
};
