#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ui/hud/hosted_popup.h"
#include "ui/hud/popup_kind.h"
#include "ui/hud/ui_manager.h"

// The one host of popups and full-screen views. A request waits until nothing else needs the player, so popups that are
// asked for together show in turn.
class PopupView : public Component {
public:
    Ref<RectTransform> rtCanvas;
    Ref<CanvasGroup> canvasGroup;
    LINKS(rtCanvas, canvasGroup)

    // Hides the object and makes it the kind's. The close object, if any, stays hidden for a moment after each showing.
    // A kind that is not registered shows nothing.
    void Register(EPopupView kind, const Ref<GameObject>& object, const Ref<GameObject>& closeObject = {});
    // The kind under which an event stage's popup is registered.
    static EPopupView EventKind(int eventStageIndex);

    // `value` is the stage id for EVENTSTAGE and the tokens wanted for TOKEN_CHANGE. `isStack` shows it at once, over
    // whatever is there. A request replaces a waiting one of its kind; `complete` runs once the popup shows.
    void Open(EPopupView kind, int value = 0, bool isStack = false, Callback<> complete = {});
    void OpenAfter(float delay, EPopupView kind, int value = 0, bool isStack = false, Callback<> complete = {});
    // For a popup that comes by itself: after the delay, it waits for its turn and for the rule of
    // `PlayerAttention::MayOpenByItself` too. Steered through, it is given `walkedThrough`, the answer that asks
    // nothing of the player (`PlayerAttention::AnswerAWalkThrough`).
    void OpenByItself(EPopupView kind, Callback<> walkedThrough, float delay = 0);
    // For a view of that kind that shows itself: `open` runs after the delay, once a request of the kind would show.
    // One that comes by itself and `isUp` says stands is answered by `walkedThrough` as a popup that comes by itself
    // is.
    void OpenOutside(float delay, EPopupView kind, Callback<> open, bool byItself = false,
                     std::function<bool()> isUp = {}, Callback<> walkedThrough = {});
    // A request that still waits is left waiting.
    void Close(EPopupView kind, int value = 0);
    void AllClose();
    // What a press on a screen of a higher layer opens, as the jewels' pack that a level's doubling for jewels opens
    // when there are none, stands over that screen: the popups' layer rises over `pressed` until no popup shows.
    void StandAbove(const Component& pressed);
    void Update() override;

    bool IsRegistered(EPopupView kind) const { return static_cast<bool>(ObjectOf(kind)); }
    bool IsActiveType(EPopupView kind) const;
    bool IsActiveAnyone() const;
    // A request of the kind waits for its turn, or to come back.
    bool IsWaiting(EPopupView kind) const;
    // Those that show, an event stage's under its own kind.
    std::vector<EPopupView> ActiveKinds() const;
    bool IsActiveInterstitialPopup() const { return IsActiveType(EPopupView::INTERSTITIAL); }

    // Empty for a kind that is not registered.
    Ref<GameObject> ObjectOf(EPopupView kind) const;
    template <class View = HostedPopup>
    Ref<View> ViewOf(EPopupView kind) const {
        const Ref<GameObject> object = ObjectOf(kind);
        return object ? object->GetComponent<View>() : Ref<View>();
    }
    void RefreshTimer(EPopupView kind, std::string_view time) const;
    void RefreshTimerInEventPopupView(int eventStageIndex, std::string_view time) const;
    void BrightDataPublicWebDataOpen() { Open(EPopupView::BRIGHTDATA_PUBLICWEBDATA, 0, true); }

private:
    struct Entry {
        Ref<GameObject> object, closeObject;
    };

    // Until nothing else needs the player.
    Routine AwaitTurn(EPopupView kind, bool byItself);
    static bool IsTurn(EPopupView kind, bool byItself);
    Routine WaitFocus(EPopupView kind, int value, bool isStack, Callback<> complete);
    Routine WaitByItself(float delay, EPopupView kind, Callback<> walkedThrough);
    Routine WaitOutside(float delay, EPopupView kind, Callback<> open, bool byItself, std::function<bool()> isUp,
                        Callback<> walkedThrough);
    void Show(EPopupView kind, int value);
    void Hide(EPopupView kind);
    void CoverStage(EPopupView kind, bool covered);

    std::map<EPopupView, Entry> _popupObjects;
    // Their objects in a flat list, for the question of whether any shows, asked several times a frame.
    std::vector<Ref<GameObject>> _objects;
    // The layer's own order while it stands raised.
    std::optional<int> _ownOrder;
    std::map<EPopupView, RoutineHandle> _enablePopup;
};
