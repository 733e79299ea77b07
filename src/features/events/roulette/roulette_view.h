#pragma once

#include <functional>
#include <map>

#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "features/events/roulette/roulette.h"
#include "ui/kit/audio/sound_ids.h"

class Animator;
class Button;
class CurrencyButtonView;
class Image;
class TextLabel;

// A bulb of the wheel's rim.
class Bulb : public Component {
public:
    Ref<GameObject> goOn, goOff;
    LINKS(goOn, goOff)

    void SetLight(bool on);
};

// One prize slot of a board.
class RoulettePiece : public Component {
public:
    static constexpr float BLINK_SPEED = 0.25f;

    Ref<Image> imgIcon, imgBg, imgHighlightBg;
    Ref<TextLabel> tmpValue;
    Ref<GameObject> objLight, objItemParticle;
    LINKS(imgIcon, imgBg, imgHighlightBg, tmpValue, objLight, objItemParticle)
    std::vector<Color> colorBg;

    void Init(const IRouletteItem& item);
    void InitBackgroundColor(size_t index);
    void SetHighlightBgAlpha(float alpha);
    Routine Co_FlashHighlightBgImg();
    Ref<Transform> GetIconTF() const { return imgIcon->transform; }
};

// The turning board with its pieces, pointer and bulbs.
class RouletteBoard : public Component {
public:
    static constexpr float INITIAL_BULB_FLASH_INTERVAL = 0.5f, LAST_BULB_FLASH_INTERVAL = 0.1f;
    static constexpr float SOUND_INTERVAL_ANGLE = 45;

    Ref<RectTransform> rect, rtfPieceRoot, rtfPin;
    std::vector<Ref<RoulettePiece>> pieceList;
    std::vector<Ref<Bulb>> bulbList;
    LINKS(rect, rtfPieceRoot, rtfPin)

    void Init(const Roulette& wheel);
    void SetOffPieceHighlight();
    Routine Co_HighlightPiece(const IRouletteItem* item);
    Routine Co_Spin(int spinCount, float duration, const IRouletteItem* item, Curve curve);
    void Skip() { _spinSkip = true; }
    void FlashBulbs();
    void ChangeBulbFlashSpeed(float duration, Curve curve);
    void ResetBulbFlashInterval() { _bulbFlashInterval = INITIAL_BULB_FLASH_INTERVAL; }
    void SetBulbFlashFast() { _bulbFlashInterval = LAST_BULB_FLASH_INTERVAL; }
    Ref<Transform> GetPieceIconTF(const IRouletteItem* item) const;
    void Shake(float interval, float duration, float magnitudeStart, float magnitudeEnd, Curve magnitudeCurve);
    int CurPieceOrder() const { return _curPieceOrder; }

private:
    Routine Co_FlashBulbs();
    Routine Co_ChangeBulbInterval(float duration, Curve curve);
    Routine Co_ShakeMagnitude(float duration, float start, float end, Curve curve);
    Routine Co_Shake(float interval, float duration);

    ERouletteType _type = ERouletteType::Normal;
    std::map<const IRouletteItem*, Ref<RoulettePiece>> _pieceByItem;
    int _curPieceOrder = 1;
    float _bulbFlashInterval = INITIAL_BULB_FLASH_INTERVAL;
    RoutineHandle _coFlashBulb, _coChangeBulbInterval;
    SoundId _soundType = SoundId::Roulette1;
    bool _spinSkip = false;
    float _shakeIntencity = 0;
};

// One wheel's panel: the board, its buttons and, on the special wheel, the cool-down clock.
class RoulettePanel : public Component {
public:
    static constexpr float COOLTIME_UPDATE_INTERVAL = 0.05f;
    // From the collection of a spin's prize to what comes next, as the turn into the super wheel.
    static constexpr float AFTER_COLLECTION_PAUSE = 1;

    ERouletteType type = ERouletteType::Normal;
    float spinDuration = 5;
    int spinCount = 5;
    Curve boardSpeedCurve, bulbSpeedCurve;
    Ref<RouletteBoard> board;
    Ref<RectTransform> rtfContents;
    Ref<Button> btnClose, btnSpin, btnJewelSpin, btnSkipSpin;
    Ref<GameObject> objButtons, goTouchBlock;
    Ref<TextLabel> tmpSpin, tmpSpinCooltime;
    LINKS(board, rtfContents, btnClose, btnSpin, btnSkipSpin, objButtons, goTouchBlock, tmpSpin)

    ERouletteType Type() const { return type; }
    bool IsSpinning() const { return _coSpin.IsRunning(); }

    void Init(const Roulette& wheel, std::function<void(bool)> onClickSpin, std::function<void()> onClickClose);
    void OnClickButton(const Ref<Button>& button);
    void Show();
    void ChangePanel();
    void RefreshRvPanel(bool isSpinCountRemain, DateTime resetTime);
    void StartRvCooltime(bool isSpinCountRemain, DateTime resetTime);
    void Spin(const IRouletteItem* item, std::function<void()> onObtainItem, std::function<void()> doneCallback);
    void Skip();
    Ref<Transform> GetPieceIconTF(const IRouletteItem* item) const { return board->GetPieceIconTF(item); }
    // The jewel button takes its price only for a spin that would be made.
    void RefreshJewelButton();
    // The close shows only while it would close: not while a spin runs, up to the collection of its prize, nor while
    // the wheels change.
    void RefreshClose();
    void LateUpdate() override;

private:
    Routine Co_Spin(const IRouletteItem* item, std::function<void()> onObtainItem, std::function<void()> doneCallback);
    Routine Co_RvCooltime(bool isSpinCountRemain, DateTime resetTime);
    void SetTouchBlock(bool blocked);
    void SetJewelPrice();

    std::function<void(bool)> _onClickSpin;
    std::function<void()> _onClickClose;
    RoutineHandle _coSpin, _coCheckRvCooltime;
    const Roulette* _roulette = nullptr;
    Ref<CurrencyButtonView> _currencyJewely;
    // Where the close stands once the panel has grown.
    Vec2 _closeRest{0};
};

// The prize wheel's screen: the two wheels as panels, and the change from the normal to the special one.
class RouletteView : public Component {
public:
    Ref<GameObject> imgDimed;
    std::vector<Ref<RoulettePanel>> panelList;
    Ref<Animator> anim, animTransition;
    Ref<TextLabel> txtRvLimit;
    // Both wheels, which give way to the screen of what a spin gave while that stands over them.
    Ref<CanvasGroup> wheels;
    float shakeStartProgress = 0.2f;
    float shakingInterval = 0.03f, shakingDuration = 0.6f, shakingMagnitudeStart = 14, shakingMagnitudeEnd = 0;
    Curve magnitudeCurve;
    LINKS(imgDimed, anim, animTransition, txtRvLimit, wheels)

    Ref<TextLabel> TxtRvLimit() const { return txtRvLimit; }
    Ref<RectTransform> RTF_Contents() const;
    Ref<RoulettePanel> Panel(ERouletteType type) const;
    bool IsShown() const { return gameObject->ActiveSelf() && _isShow; }

    void Init(const std::map<ERouletteType, std::unique_ptr<Roulette>>& rouletteDict,
              std::function<void(bool)> onClickSpin, std::function<void()> onClickClose);
    void Show(ERouletteType type, bool isSpinCountRemain, DateTime resetTime);
    void Hide();
    void HideDoneCallback();
    void Spin(ERouletteType type, const IRouletteItem* item, std::function<void()> onObtainItem,
              std::function<void()> doneCallback);
    Ref<Transform> GetSpreadPoint(ERouletteType type, const IRouletteItem* item) const;
    void StartRvCooltime(bool isSpinCountRemain, DateTime resetTime);
    // Whether a spin or the change of wheels is under way.
    bool IsBusy() const;

    void Awake() override;
    void Update() override;

private:
    static constexpr float TRANSITION_STEP = 0.1f;

    Routine Co_PlayTransition();
    void ShakeBoard();

    std::map<ERouletteType, Ref<RoulettePanel>> _panelByType;
    bool _isShow = false;
};
