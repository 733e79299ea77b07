#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "statics/vocabulary/staff_types.h"

class Button;
class CanvasGroup;
class DrawView;
class Image;
class ScrollRect;
class TextLabel;

// The draw store: a full page around the draw popup that slides in over the game, and the popup of a pack's chances.
// Its object stays active; the page below it is what opens and closes.
class DrawStoreView : public Component {
public:
    Ref<GameObject> page;
    Ref<DrawView> _drawView;
    Ref<Button> _btnDrawStoreClose, _btnDrawNewProbability;
    Ref<ScrollRect> _scrDrawStore;
    Ref<CanvasGroup> _cgDrawStoreBackground;
    Ref<RectTransform> _trDrawStoreTitle;
    Ref<Transform> _trDrawStoreContent;
    Ref<GameObject> _objDrawProbabilityPopup;
    Ref<Button> _btnDrawProbabilityPopupClose;
    Ref<TextLabel> _txtDrawPackName, _txtDrawPackDesc;
    Ref<Image> _imgDrawPackIcon;
    // Normal to Legend.
    std::array<Ref<TextLabel>, 4> _txtDrawProbability;
    LINKS(page, _drawView, _btnDrawStoreClose, _cgDrawStoreBackground, _trDrawStoreTitle, _trDrawStoreContent,
          _objDrawProbabilityPopup, _btnDrawProbabilityPopupClose, _txtDrawPackName, _txtDrawPackDesc, _imgDrawPackIcon)

    // Empty until one has woken.
    static Ref<DrawStoreView> Instance();

    void Awake() override;

    bool IsOpen() const { return page->ActiveSelf(); }
    void Init(Callback<> closeAction);
    void Open(Callback<> complete = {});
    void Close(Callback<> complete = {});
    // Shown again at once when a draw's cinematic over the page ends, and hidden at once when one begins.
    void OpenAfterDraw();
    void CloseBeforeDraw();
    void DrawProbabilityPopupOpen(EDrawPackType drawPack);
    void DrawProbabilityPopupClose();

private:
    void OnLockButtonEvent(bool isLock) { _isLockCloseButton = isLock; }
    void ShowStoreCounters(bool isShown);

    bool _isLockCloseButton = false;
};

// How the rest of the game opens and closes the draw store; each logs when there is none.
namespace DrawStore {

bool IsDrawStoreOpen();
void DrawStoreOpen(Callback<> complete = {});
void DrawStoreOpenAfterDraw();
void DrawStoreClose(Callback<> complete = {});
void DrawStoreCloseBeforeDraw();

}  // namespace DrawStore
