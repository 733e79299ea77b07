#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "features/events/sales_challenge/dynamic_scroll_view.h"
#include "features/events/sales_challenge_manager.h"

class Animator;
class Button;
class CanvasGroup;
class Canvas;
class Image;
class ParticleSystem;
class Slider;
class SalesChallengeRankInfo;
class TextLabel;

// One row of the ranking: rank or medal, face, name, score and the rewards of that rank. The player's own rows always
// show the player.
class SalesChallengeRank : public Component, public IDynamicScrollItem {
public:
    static constexpr Vec2 REWARD_SIZE_BIG{64, 64}, REWARD_SIZE_SMALL{55, 55};
    static constexpr int REWARD_SLOTS = 5;

    // By index 0 for the player, 1 for a rival.
    std::array<Color, 2> colorBg{}, colorScoreBg{}, colorScore{};
    Ref<GameObject> player, ghost, shine;
    Ref<Canvas> canvas;
    Ref<RectTransform> rtRank;
    std::array<SpritePtr, 3> medals{};
    Ref<TextLabel> rankText, playerText, ghostNameText, scoreText;
    Ref<Image> bgImage, scoreBgImage, medalImage, thumbnailImage;
    std::array<Ref<Image>, REWARD_SLOTS> rewardImages;
    std::array<Ref<TextLabel>, REWARD_SLOTS> rewardTexts;
    LINKS(player, ghost, shine, canvas, rtRank, rankText, playerText, ghostNameText, scoreText, bgImage, scoreBgImage,
          medalImage, thumbnailImage)

    bool isMy = false;

    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    void SetPosition(Vec2 position) override;
    const SalesChallengeRankInfo* Info() const { return _info; }

    // With `isPrev`, the player's row shows the score of the last visit.
    void Refresh(bool isPrev = false);
    void RefreshReward();
    // Scores and ranks shown while a climb counts them up.
    void ShowCounting(int score, int rank);
    void PlayShowReward(float duration);
    void PlayHideReward(float duration);

    void OnDisable() override;

    // The name that a rival of this face goes by in a ranking on that stage, in English whatever the language.
    static std::string GhostNameKey(int thumbnailIndex, int stageId);
    // The rivals' names in English, by their place in `totals`, the player's place left empty: each is its face's name
    // where no rival before it in row order bears that name, and the next outfit's name free of them otherwise.
    static std::vector<std::string> RivalNames(const std::vector<SalesChallengeRankInfo*>& totals, int stageId);
    // The player's outfit, or the rival's own face; nothing for one without.
    static void ShowFace(Image& image, const SalesChallengeRankInfo* info, bool isMy);

private:
    void ShowRank(int rank);
    void FadeRewards(float from, float to, float duration);

    int _index = 0;
    const SalesChallengeRankInfo* _info = nullptr;
};

// The faces of the first three on the podium above the list, kept to the ranking while the screen shows.
class SalesChallengePodium : public Component {
public:
    // By place: first, second, third.
    std::array<Ref<Image>, 3> faces;
    LINKS(faces)

    void LateUpdate() override;
};

enum class ERankState { None, Top, Bottom };

// The ranking list, with the player's row pinned to its top or bottom while the player's place is out of view.
class SalesChallengeDynamicScrollView : public DynamicScrollView<SalesChallengeRank> {
public:
    static constexpr int VIEW_COUNT = 6;

    Ref<SalesChallengeRank> topRank, bottomRank;
    Curve acScroll, acInsertMove, acInsertScale;

    ERankState State() const { return _state; }
    void SetContentPosY(int idx);
    void RefreshRanks(bool isDown);
    void UpdateVisibleRank(std::optional<bool> isDown = {});
    Ref<SalesChallengeRank> FindMyRank() const;

protected:
    void HandleScrollValueChanged(Vec2 value) override;

private:
    void SetRankState(ERankState state);

    float _scrollPosY = 1;
    ERankState _state = ERankState::None;
};

// The sales challenge's screen. It shows how to score and a start button before the challenge, the time, the gauge and
// the ranking while it runs, and the final ranking with a claim button once it is over; then it cannot be closed
// until the reward is claimed. Its clips call the steps that fill the list and play a climb.
class SalesChallengeView : public Component {
public:
    static constexpr Vec2 VIEW_BASE_SCALE{0.8f, 0.8f}, VIEW_CLOSE_SCALE{0.5f, 0.5f};
    static constexpr Vec2 RANK_STARTED_POS{0, -328.5f}, RANK_ENDED_POS{0, -240};
    static constexpr Vec2 RANK_READY_SIZE{620, 500}, RANK_STARED_SIZE{620, 580};
    static constexpr Vec2 BALLOON_INIT_POS{55, 130};
    static constexpr int CONTENT_SLOTS = 3;

    // A kind's picture, and what its corner shows over it, if anything.
    std::pair<SpritePtr, SpritePtr> ScoreIconOf(ESalesChallengeScoreGetType kind) const;
    // A kind's line.
    static std::string NameOf(ESalesChallengeScoreGetType kind);

    // The score sources' icons, by kind.
    std::vector<SpritePtr> scoreIcons;
    Ref<SalesChallengeRank> targetRank;
    Ref<SalesChallengeDynamicScrollView> scrollView;
    // 0 for the how-to text, 1 for the word for finished.
    std::array<Color, 2> timerDescColors{};
    // 0 before and during the challenge, 1 after it.
    std::array<Ref<GameObject>, 2> mainParts;
    Ref<GameObject> readyObjects, lockObject, rankArea, timerObject, timerDescObject, howToObject, descPopup;
    // The gauge shows once the challenge has started; before, how to score takes the room.
    Ref<GameObject> gaugeObject, gaugeRewardEffect, gaugeRewardBalloon, gaugeRewardNotice;
    Ref<RectTransform> rtGaugeRewardIcon, rtGaugeRewardBalloon, rtBottomPart, rtStartButton;
    // The bar's own trophy at its start, where trophies earned while the screen is open fly in, beside the figure.
    Ref<RectTransform> rtGaugeTrophy;
    Ref<TextLabel> timerText, timerDescText, gaugeText, gaugeRewardText;
    std::array<Ref<TextLabel>, CONTENT_SLOTS> contentNames, contentPoints, descNames, descPoints;
    std::array<Ref<Image>, CONTENT_SLOTS> contentIcons, descIcons;
    // On the corner of each icon: what is done with the stage's food, made or sold.
    std::array<Ref<Image>, CONTENT_SLOTS> contentBadges, descBadges;
    Ref<Image> gaugeRewardIcon;
    Ref<Slider> gaugeSlider;
    Ref<Animator> animator;
    Ref<CanvasGroup> viewGroup, rankListGroup, startedGroup, endedGroup;
    Ref<ParticleSystem> confetti;
    Ref<RectTransform> rtView;
    // How to score, which the first challenge's tutorial lifts above its dim beside the start button.
    std::vector<Ref<RectTransform>> trChallengeDesc;
    Vec2 targetCenterPos{0};
    LINKS(targetRank, scrollView, readyObjects, lockObject, rankArea, timerObject, timerDescObject, howToObject,
          descPopup, gaugeObject, gaugeRewardEffect, gaugeRewardBalloon, gaugeRewardNotice, rtGaugeRewardIcon,
          rtGaugeTrophy, rtGaugeRewardBalloon, rtBottomPart, rtStartButton, timerText, timerDescText, gaugeText,
          gaugeRewardText, gaugeRewardIcon, gaugeSlider, animator, viewGroup, rankListGroup, startedGroup, endedGroup,
          confetti, rtView)

    Ref<SalesChallengeManager> Manager() const { return SalesChallengeManager::Instance(); }
    ESalesChallengeState State() const;
    ESalesChallengeState PrevState() const;
    bool IsRankAction() const { return _isRankAction; }
    bool IsAnimation() const { return _isAnimation; }
    Ref<RectTransform> RtStartButton() const { return rtStartButton; }
    Ref<RectTransform> RtGaugeRewardButton() const;

    void Refresh(bool isOpen);
    void RefreshTimer(const std::string& text);
    void OnClose(bool forceClose);

    // The buttons.
    void OnStart();
    void OnReward();
    void OnCloseButton() { OnClose(false); }
    void GetGaugeReward();
    void OnDescPopupOpen();
    void OnDescPopupClose();

    // What the clips call.
    void IsAnimationOn() { _isAnimation = true; }
    void IsAnimationOff();
    void ActivateScrollView();
    void PlayRankAction();
    void ChallengeEndParticlePlay();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float FADE_SECONDS = 0.25f, START_STEP_DELAY = 1, OPEN_FROM = 0.6f, OPEN_SECONDS = 0.3f;

    SalesChallengeRankInfoController& Ranking() const;
    void PlayAnimation(std::string name, std::function<void()> onComplete);
    Routine CoPlayAnimation(std::string name, std::function<void()> onComplete);
    void LayOut();
    void RefreshContent();
    void RefreshGauge(int score, bool isAction);
    void StartGaugeWobble();
    void StopGaugeWobble();
    void RefreshRank(bool isDown);
    void OnItemViewUpdated(const Ref<SalesChallengeRank>& row);
    void ShowTimer(bool shown);
    // In place of the time: what to do before the start, or that the challenge is over.
    void ShowTimerDescription(std::string_view key, size_t colour, bool showHowTo);
    void CloseAnimated(std::function<void()> then);
    Routine CoShowTargetRank();
    Routine CoPlayRankAction();
    void PlayTargetRankMoveAction(int prevRank, int curRank, std::function<void()> onInsert);
    void PlayTargetRankInsertAction();
    void EndRankAction();

    bool _isAnimation = false, _isRankAction = false, _startStepPending = false;
    TweenSequence _gaugeRewardSq;
    RoutineHandle _coAnimWait;
};
