#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"
#include "features/staff/staff_manager.h"

class Button;
class CanvasGroup;
class SpriteRenderer;
class TextLabel;

// Which staff the card describes.
class ResumeModel {
public:
    int StaffId() const { return _staffId; }
    void SetStaffId(int id) { _staffId = std::max(id, 0); }

private:
    int _staffId = 0;
};

// The buttons under the card: confirm, and draw again with one staff or with five.
class ResumeButtonView : public Component {
public:
    static constexpr float SKIP_BLOCK_TIME = 0.15f, FADE_TIME = 0.5f, FADE_DELAY_TIME = 0.2f;
    static constexpr char CANVASGROUP_BLOCK[] = "ResumeButtonView_CanvasGroupBlock";

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> BTN_Confirm, BTN_OneDraw, BTN_MultiDraw;
    // Each draw-again button says what it hires and what it costs in jewels.
    Ref<TextLabel> TMP_Employment, TMP_MultiEmployment, TMP_OneDrawCost, TMP_MultiDrawCost;
    LINKS(canvasGroup, BTN_Confirm, BTN_OneDraw, BTN_MultiDraw, TMP_Employment, TMP_MultiEmployment, TMP_OneDrawCost,
          TMP_MultiDrawCost)

    void Init(Callback<> oneDrawReAction, Callback<> multiDrawReAction, Callback<> confirmAction);
    void Set(int drawCount, EDrawPlaceType placeType);
    void SetButton();
    void Open();
    // Shown at once, and touchable a moment later, so that the touch that skipped presses nothing.
    void OpenComplete();
    void Close();
    void OnButtonDown(const Ref<Button>& button);

private:
    EDrawPlaceType _drawPlaceType = EDrawPlaceType::Store;
    Callback<> _oneDrawReAction, _multiDrawReAction, _confirmAction;
    int _drawCount = 0;
};

// The card in the set: who the staff is, what they can do, their level, and the experience that the draw brought.
class ResumeInGameView : public Component {
public:
    static constexpr char BLUE_HEX_CODE[] = "#4C98F8", GREEN_HEX_CODE[] = "#61CC3C";
    static constexpr char RESUME_INGAMEVIEW_CLOSE_ID[] = "ResumeInGameView_Close_Id";
    // The fill's x when empty.
    static constexpr float GAUGE_MIN_X = -1.485f;
    // An empty gauge keeps a sliver too thin to see.
    static constexpr float MIN_GAUGE_SHARE = 0.001f;

    Ref<SpriteRenderer> thumbBGRenderer, thumbRenderer, thumbGradeRenderer, titleRenderer;
    Ref<TextLabel> TMP_Name, TMP_Speed, TMP_Capacity, TMP_Income, TMP_Level, TMP_Exp;
    // Not full, then full.
    std::vector<SpritePtr> arrowSprite;
    Ref<SpriteRenderer> arrowRenderer;
    std::vector<SpritePtr> gradeSprites;
    Ref<SpriteRenderer> gradeRenderer, gaugeRenderer;
    Ref<Transform> TR_ExpSlider, TR_Exp;
    LINKS(thumbBGRenderer, thumbRenderer, thumbGradeRenderer, titleRenderer, TMP_Name, TMP_Speed, TMP_Capacity,
          TMP_Income, TMP_Level, TMP_Exp, arrowRenderer, gradeRenderer, gaugeRenderer, TR_ExpSlider, TR_Exp)

    void Set(int id, int duplicateCount);
    void Open();
    void Close();
    void PlayGaugeAnimation();
    void SetImage(bool isFull);
    void SetGauge(float exp, float needExp);
    void SetGaugeAndArrow(float exp, float needExp);
    static bool IsFull(float exp, float needExp) { return exp >= needExp; }
    void OpenComplete();
    void InActive() { gameObject->SetActive(false); }

    // Within the level, after the draw; -1 at the top.
    int Exp() const { return _exp; }
    int NeedExp() const { return _needExp; }

private:
    static constexpr float GAUGE_TIME = 0.25f, PUNCH_DELAY = 0.125f, CLOSE_TIME = 0.5f;

    int _exp = 0, _needExp = -1, _duplicateCount = 0, _offsetExp = 1;
};

// Ties the card's model and its two views together.
class ResumeController {
public:
    ResumeController(class ResumeModel& model, Ref<ResumeButtonView> buttonView, Ref<ResumeInGameView> view);

    void Set(int drawCount, int staffId, EDrawPlaceType placeType, int duplicateCount);
    void Show();
    void Skip();
    void Close();

private:
    class ResumeModel& _model;
    Ref<ResumeButtonView> _buttonView;
    Ref<ResumeInGameView> _view;
};

// The résumé card at the end of a draw.
class Resume : public Component {
public:
    Ref<ResumeButtonView> buttonView;
    Ref<ResumeInGameView> view;
    LINKS(buttonView, view)

    void Init(Callback<> oneDrawReAction, Callback<> multiDrawReAction, Callback<> confirmAction);
    ResumeController& Controller() { return *_controller; }
    void Set(int drawCount, int staffId, EDrawPlaceType placeType, int duplicateCount) {
        _controller->Set(drawCount, staffId, placeType, duplicateCount);
    }
    // Whom the card shows.
    int StaffId() const { return _model->StaffId(); }
    void Show() { _controller->Show(); }
    void Skip() { _controller->Skip(); }
    void Close() { _controller->Close(); }

private:
    std::unique_ptr<class ResumeModel> _model;
    std::unique_ptr<ResumeController> _controller;
};
