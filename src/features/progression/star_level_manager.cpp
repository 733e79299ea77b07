#include "features/progression/star_level_manager.h"

#include <utility>

#include "app/app.h"
#include "app/social/inapp_review.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "features/progression/battle_path_manager.h"
#include "features/progression/quest_triggers.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_up_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "features/staff/staff_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/staff/staff_collection_tables.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/star_progress_ui.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/screen/joystick.h"

namespace StarLevelManager {
namespace {

using StarLevelHelper::GetNeedExp;
using StarLevelHelper::GetStarLevelId;

struct State {
    StarLevelUpManager levelUps;
    bool isSetAfterRestore = false, isSilentRecalculation = false;
    // A level was gained since the bar was last refreshed.
    bool isLevelUp = false;
    // Levels' draws whose show stood aside, and when, in real time, the player last asked for one, and whether by his
    // step onto the office's mat.
    int drawsAside = 0;
    double drawAskedAt = -1;
    bool isAskedOnHisStep = false;
};

State& Stars() { return PerRun<State>(); }

// How long a press that asks for a draw's show waits for the screen to be free of what closes as it comes; and, of the
// game's time, how long the show waits after the claim of its level for the camera's visits to what the level gave.
constexpr double ASKED_SECONDS = 1, CLAIM_ANSWERED_WITHIN = 6;

bool IsDrawAsked() { return Time::UnscaledNow() - Stars().drawAskedAt < ASKED_SECONDS; }

// A walk through the card of whom the level drew took it away a moment after it came, and the player never read it: a
// notice over the world names them as he walks on.
void SayWhomHeDrew(const std::vector<int>& drawn) {
    std::string names;
    for (const int id : drawn)
        if (const Statics::StaffData* const* row = Statics::StaffData::Data().Find(id); row && *row)
            names += (names.empty() ? "" : ", ") + (*row)->name;
    if (!names.empty())
        SimpleToastMessage::ShowOverTheWorld(Common::Helper::GetLanguageLocale("STAFF_DRAWN_JOINED", names));
}

Routine FollowRewards(std::vector<int> drawn) {
    const double claimedAt = Time::Now();
    bool answersTheClaim = true;
    // The player's hands on the controls end the claim, and so does what comes in between, as a visitor's scene or a
    // lead.
    const auto followsTheClaim = [&] {
        if (Input::PointerHeld() || Stick().IsHeld() || Singletons::directionManager()->IsDirecting() ||
            TutorialManager::IsPlaying() || Time::Now() - claimedAt > CLAIM_ANSWERED_WITHIN)
            answersTheClaim = false;
        return answersTheClaim;
    };
    // Once the camera has shown all that the level gave: its gate opens for a frame between two visits, and the lead
    // came there, over the flight to the level's next district.
    const auto isFree = [] { return GameCamera().EnableFocus() && !GameCamera().IsFocusing(); };
    // The star bar's lead, which tells of the level risen, answers the claim too, as soon as the camera has shown what
    // the level gave, unless the show of whom the level drew does so: the lead would hold the show back until the
    // player had been through the Star Fund.
    if (TutorialManager::IsEnableTutorial(ETutorialType::BattlePath)) {
        co_await WaitUntil([&] {
            followsTheClaim();
            return isFree();
        });
        if (drawn.empty() && followsTheClaim())
            TutorialManager::TryStartAsAnAnswer(ETutorialType::BattlePath);
        else
            TutorialManager::TryStart(ETutorialType::BattlePath);
        co_await NextFrame();
    }
    if (drawn.empty()) co_return;
    // The show of whom the level drew answers the player's claim: it comes as soon as the screen is free after it, as
    // the rest of what he claimed does, unless he has his hands on the controls by then or something else came. Come by
    // itself two or three minutes later, it was one more screen in the way, and read as having nothing to do with the
    // level. Otherwise it comes by itself, after some play, not as the next screen after the level's. It takes the
    // world from the chef, so it waits for a real pause, and for one in which it can show: asked for while other
    // levels' views waited in line, it would come at once as the last of them closed, under the next drag. It hides the
    // world. Steered through before he has answered it, by a finger or a key, as it comes or once it stands, it stands
    // aside at once, even while it still darkens the screen, for the chef cannot walk under it: waiting for the
    // darkening held the walk for half a second, and a set that stood whole again as he let go hid where he had walked,
    // so that every walk through it looked lost. It comes back by itself as any such screen comes, at his first pause
    // once the spacing is over, or at once as he asks for it by the staff's button or the office's mat: coming back at
    // each of his rests, it covered the restaurant seven times in a minute and a half. It comes back by itself once
    // only, after it came with the claim or by itself: walked through again, it waits for his button or mat, as it came
    // back four times in twenty minutes and felt like nagging. It keeps its turn of the spacing, seen or not, and takes
    // it anew as it comes back: given back, the next screen came seven seconds after it. Walked through at its prompt
    // to touch, each time it came, it left the player never knowing whom he drew, and on the first stage no staff
    // button shows until the office is built: so once he has walked through its prompt, it comes back straight at the
    // card of whom it drew, as its skip leaves it, once more if need be. Walked through at the card, it waits for his
    // button or mat, and a notice names whom he drew.
    constexpr int SHOWN_UNASKED = 2, SHOWN_AT_THE_CARD = SHOWN_UNASKED + 1;
    int shownUnasked = 0;
    bool isAside = false, isPromptWalkedThrough = false, isCardShown = false;
    while (true) {
        co_await WaitUntil([&] {
            const bool isClaimed = followsTheClaim();
            const bool mayComeByItself =
                !isCardShown && (shownUnasked < SHOWN_UNASKED || (isAside && shownUnasked < SHOWN_AT_THE_CARD));
            // A level's view that waits goes first: behind two showings of a draw, level 4's came five minutes after
            // the level.
            const bool isViewWaiting = Stars().levelUps.GetReservedViewCount() > 0;
            return isFree() && StaffManager::MayShowDraw() &&
                   (isClaimed || IsDrawAsked() ||
                    (mayComeByItself && !isViewWaiting && PlayerAttention::MayOfferByItself()));
        });
        bool atTheCard = false;
        if (std::exchange(isAside, false)) --Stars().drawsAside;
        // The player's own press opens it as any screen of his, which takes every touch; his step onto the office's mat
        // as a mat's screen, which lets a walk on through it: stopped there between two drags, players found the show
        // over the world the moment the first ended, and the next taken by it.
        if (IsDrawAsked()) {
            Stars().drawAskedAt = -1;
            if (std::exchange(Stars().isAskedOnHisStep, false))
                PlayerAttention::AnswersHisStep("a level's draw, on the office's mat");
        } else {
            answersTheClaim ? PlayerAttention::AnswersHisStep("a level's draw, as it was claimed")
                            : PlayerAttention::OpensByItself("a level's draw");
            ++shownUnasked;
            atTheCard = isPromptWalkedThrough || shownUnasked == SHOWN_AT_THE_CARD;
        }
        answersTheClaim = false;
        StaffManager::ShowDrawn(drawn, EDrawPlaceType::LevelUp, atTheCard);
        // Until it has begun to come, and then until it has closed or is steered through.
        co_await WaitUntil(StaffManager::IsDrawDirecting);
        co_await WaitUntil([] { return !StaffManager::IsDrawDirecting() || PlayerAttention::IsSteeringThrough(); });
        if (!StaffManager::IsDrawDirecting()) co_return;
        const bool wasShown = StaffManager::StandDrawAside();
        if (wasShown && atTheCard) SayWhomHeDrew(drawn);
        isCardShown = isCardShown || (wasShown && atTheCard);
        isPromptWalkedThrough = isPromptWalkedThrough || wasShown;
        isAside = true;
        ++Stars().drawsAside;
    }
}

void CompleteAfterReward(std::vector<int> drawn) { App::Coroutine(FollowRewards(std::move(drawn))); }

// Experience stops at the threshold of the top level.
void Climb(InstanceSaveData& record, const std::function<void(int level)>& onLevel) {
    while (true) {
        const int need = GetNeedExp(record.stageId, record.stageStarLevel);
        if (need <= 0 || record.stageStarExp < need) return;
        if (GetNeedExp(record.stageId, record.stageStarLevel + 1) < need) {
            record.stageStarExp = need;
            return;
        }
        onLevel(++record.stageStarLevel);
    }
}

void RewardLevel(int stageId, int level) {
    Stars().isLevelUp = true;
    Stars().levelUps.Reward(GetStarLevelId(stageId, level), {Game(), CompleteAfterReward});
    if (stageId == Game().stageManager->CurrentEventStageId())
        EventStageQuestEventTrigger::EventOccurred(EQuestConditionType::QCN_E_PROGRESS, 1);
}

void RefreshBar(const InstanceSaveData& record, Vec3 from, bool animate) {
    const int level = record.stageStarLevel;
    Hud().progressUI->Set(std::exchange(Stars().isLevelUp, false), level, record.stageStarExp,
                          GetNeedExp(record.stageId, level), from, animate);
}

void ShowBattlePath() {
    if (!Stars().isSetAfterRestore) return;
    if (Game().StageId() != 0 || Game().CurInstanceData().stageStarLevel > 0) BattlePathManager::Open();
}

void CloseBattlePath() {
    Hud().progressUI->RefreshRedDot(false);
    if (OneTimeFlags::ShowReview.IsSet()) return;
    InappReview::Show();
    OneTimeFlags::ShowReview.Set();
}

void SetBattlePath() { BattlePathManager::Set(Game().StageId(), {Game(), CloseBattlePath}); }

void LoadReward(int stageId, int storedLevel) {
    // The level comes from a file: the loops end with the table whatever it holds.
    const int reachedLevel = std::min(storedLevel, StarLevelHelper::GetTopStarLevel(stageId));
    StarLevelUpManager& levelUps = Stars().levelUps;
    for (int level = 0; level <= reachedLevel; ++level) levelUps.LoadReward(GetStarLevelId(stageId, level));

    // A player who has come over to drawn staff is owed the draws of the levels already reached.
    if (!StarLevelUpManager::DrawsStaff() || StaffManager::GetTakeLevelUpReward(stageId)) return;
    for (int level = 0; level <= reachedLevel; ++level) levelUps.LoadItemReward(GetStarLevelId(stageId, level));
    StaffManager::SetTakeLevelUpReward(stageId);
}

Routine SetAfterRestoreWhenReady() {
    while (Game().isLoading || !Game().Purchases().isEndRestore) co_await NextFrame();
    if (!Stars().isSetAfterRestore) SetAfterRestore();
}

}  // namespace

void Init() {
    StarLevelHelper::UnRegister(Game());
    StarLevelHelper::Register({Game(), [](EStarLevelFacilityType type, Vec3 position, bool isBasic) {
                                   AcquireExp(type, position, isBasic);
                               }});
    StarLevelHelper::RegisterValue({Game(), [](int value, Vec3 position) { AcquireExp(value, position); }});
    Hud().progressUI->Init({Game(), ShowBattlePath});
}

void Set(bool isStageChange) {
    Guarded("StarLevelManager.Set 함수 초기화 중 예외 발생", [&] {
        const InstanceSaveData* record = Game().Saves().GetInstanceData(Game().StageId());
        if (!record) return;
        if (isStageChange) SetBattlePath();
        // Whatever was gained without a view is put in place below.
        Stars().isLevelUp = false;
        RefreshBar(*record, {}, false);
        Stars().levelUps.ReleaseReward();
        LoadReward(record->stageId, record->stageStarLevel);
        Stars().levelUps.OpenOwed(record->stageId, record->stageStarLevel, !isStageChange);
        if (!Stars().isSetAfterRestore) Game().RestartRoutine("SetAfterRestore", SetAfterRestoreWhenReady());
    });
}

void SetAfterRestore() {
    SetBattlePath();
    Hud().progressUI->RefreshRedDot(false);
    Stars().isSetAfterRestore = true;
}

void AddExp(EStarLevelFacilityType type, bool isBasic, bool levelup) {
    if (const int exp = StarLevelHelper::GetExp(type, isBasic); exp > 0)
        AddExp(Game().StageId(), exp, levelup, false, {});
}

void AcquireExp(EStarLevelFacilityType type, Vec3 position, bool isBasic) {
    if (const int exp = StarLevelHelper::GetExp(type, isBasic); exp > 0) AcquireExp(exp, position);
}

void AcquireExp(int addExp, Vec3 position) { AddExp(Game().StageId(), addExp, true, true, position); }

void AddExp(int stageId, int addExp, bool levelUp, bool isRefreshUI, Vec3 position) {
    InstanceSaveData* record = Game().Saves().GetInstanceData(stageId);
    if (!record) return;
    record->stageStarExp = SaturatingAdd(record->stageStarExp, addExp);
    if (levelUp) {
        Climb(*record, [&](int level) {
            RewardLevel(stageId, level);
            if (stageId == 0 && record->stagePrestigeStarLevel == 0) AnalyticsHelper::StarLevelFunnel(level);
        });
    }
    if (!isRefreshUI || stageId != Game().StageId()) return;
    if (Stars().isLevelUp) Stars().levelUps.Open(GetStarLevelId(stageId, record->stageStarLevel));
    RefreshBar(*record, position, true);
}

void SetExp(int stageId, int setExp, bool isRefreshUI, bool isAnimationDelayTime) {
    InstanceSaveData* record = Game().Saves().GetInstanceData(stageId);
    if (!record) return;
    record->stageStarExp = setExp;
    Climb(*record, [&](int level) {
        if (!Stars().isSilentRecalculation) RewardLevel(stageId, level);
    });
    if (isRefreshUI && stageId == Game().StageId()) RefreshBar(*record, {}, isAnimationDelayTime);
}

void SetIsSilentRecalculation(bool silent) { Stars().isSilentRecalculation = silent; }

bool IsADrawAside() { return Stars().drawsAside > 0; }

bool AskForADrawAside() {
    if (!IsADrawAside()) return false;
    Stars().drawAskedAt = Time::UnscaledNow();
    Stars().isAskedOnHisStep = false;
    return true;
}

void AskedOnHisStep() {
    if (IsDrawAsked()) Stars().isAskedOnHisStep = true;
}

bool IsOpenView() { return Stars().levelUps.IsOpenView(); }

int GetReservedViewCount() { return Stars().levelUps.GetReservedViewCount(); }

int UnclaimedMoney(int moneyIndex) { return Stars().levelUps.UnclaimedMoney(moneyIndex); }

}  // namespace StarLevelManager
