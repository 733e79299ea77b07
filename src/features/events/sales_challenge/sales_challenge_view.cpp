/*
 * Draws the sales challenge screen: the ranking list with its rows, the reward gauge, the start
 * and claim buttons, and the climb of the player's row when the score has passed rivals since the
 * last visit. The state held by the manager picks the layout and the animator clip, and signals
 * sent by the clips then call back into the view to fill the list and to run the climb. Two flags
 * order this work: _isAnimation and _isRankAction hold back later clips, closing and the
 * description popup, and _isRankAction also stops live rank updates from disturbing the climb.
 * Rows read the ranking as it was last sorted, so a sort has to come before the refresh that is to
 * show it.
 */
#include "features/events/sales_challenge/sales_challenge_view.h"

#include <cmath>
#include <set>

#include "app/haptics/taptic.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/boosts/timed_buffs.h"
#include "features/events/reward_helper.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/currency_util.h"
#include "framework/gameplay/menu_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/stage_item_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/time_units.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/kit/view_util.h"
#include "world/player/skins/skin_manager.h"

using namespace Statics;

namespace {

// RIVAL_COLOUR is an index into each row's colour lists, where 0 is the player's.
// ROWS_ABOVE_TARGET is taken from a one-based rank to get a zero-based list index, so the row
// aimed at comes third from the top: rank 50 gives index 47, which is rank 48.
constexpr int RIVAL_COLOUR = 1, MEDAL_RANKS = 3, ROWS_ABOVE_TARGET = 3;
constexpr float WOBBLE_DEGREES = 10, WOBBLE_EDGE = 0.15f, WOBBLE_STEP = 0.3f, BALLOON_DROP = 10, WOBBLE_PAUSE = 0.2f;
constexpr float GAUGE_SECONDS = 0.1f, RANK_ACTION_PAUSE = 0.5f, TARGET_SCALE = 1.2f, TARGET_SCALE_SECONDS = 0.15f;
// The scroll's time is its distance over the speed, kept between the least and the most.
// REWARD_SWAP_SHARE splits the shrinking of the climbing row: the old rewards fade out for the
// first 0.7 of it and the new ones fade in for the rest.
constexpr float MOVE_SECONDS = 0.125f, MOVE_PAUSE = 0.1f, SCROLL_UNITS_PER_SECOND = 3000, SCROLL_LEAST = 0.25f,
                SCROLL_MOST = 2, INSERT_SECONDS = 0.2f, INSERT_PAUSE = 0.25f, INSERT_SCALE_SECONDS = 0.25f,
                REWARD_SWAP_SHARE = 0.7f, TOUCH_BACK_PAUSE = 0.5f;
// Lifts the climbing row over the list's rows while it travels; EndRankAction takes the override
// off again.
constexpr int TARGET_SORTING_ORDER = 2;
// The outfits' names run from "SKIN_NAME_1".
constexpr int SKIN_NAMES = 42;

bool IsPlaying(ETutorialType type) { return TutorialManager::IsPlayingType(type); }
bool CanPlayGaugeTutorial() { return TutorialManager::IsEnableTutorial(ETutorialType::SalesChallengeGaugeReward); }

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundedHalfEven(float value) { return std::nearbyint(value); }

}  // namespace

// The row.

void SalesChallengeRank::SetPosition(Vec2 position) { RectOf(*this)->SetAnchoredPosition(position); }

// Maps a thumbnail index to a name key. The bands alternate between restaurants and outfits, and a
// restaurant can come from two bands: t = 3 and t = 45 both give Cafe_Name3. Names are therefore
// not unique here; RivalNames settles clashes.
std::string SalesChallengeRank::GhostNameKey(int t, int stageId) {
    const auto skin = [](int n) { return Format("SKIN_NAME_{0}", n); };
    // A rival never bears the name of the restaurant that the player runs: he goes by his outfit's name instead.
    const auto cafe = [&](int n) { return n == stageId ? skin(t % SKIN_NAMES + 1) : Format("Cafe_Name{0}", n); };
    // The first match wins, so each bound also closes the band before it: 12 and 13 give
    // restaurants 5 and 6, 21 to 23 give 7 to 9, and 42 to 51 give 0 to 9. On stage 3, t = 45
    // becomes SKIN_NAME_4, since 45 % 42 + 1 is 4.
    if (t <= 4) return cafe(t);
    if (t <= 11) return skin(t + 1);
    if (t <= 13) return cafe(t - 7);
    if (t <= 20) return skin(t + 1);
    if (t <= 23) return cafe(t - 14);
    if (t <= 41) return skin(t + 1);
    if (t <= 51) return cafe(t - 42);
    return skin(t + 1);
}

// Returns one English name for each place in totals, with the player's place left empty. The whole
// list is named in one go because a rival's name depends on those already taken by others.
std::vector<std::string> SalesChallengeRank::RivalNames(const std::vector<SalesChallengeRankInfo*>& totals,
                                                        int stageId) {
    std::vector<std::pair<int, size_t>> rivals;
    for (size_t place = 0; place < totals.size(); ++place)
        if (const auto* rival = dynamic_cast<const SalesChallengeRankInfoGhost*>(totals[place]))
            rivals.emplace_back(rival->Index(), place);
    // Names are handed out by the rival's own index and not by place, so a new sort of the ranks
    // doesn't make rivals swap names.
    std::ranges::sort(rivals);
    const auto english = [](const std::string& key) {
        return Common::Helper::GetLanguageLocale(key, SystemLanguage::English);
    };
    std::vector<std::string> names(totals.size());
    // Clashes are judged by the English text and not by the key. The player's own restaurant
    // counts as taken from the start, so an outfit that reads the same is passed over too.
    std::set<std::string> taken{english(Format("Cafe_Name{0}", stageId))};
    for (const auto& [index, place] : rivals) {
        const int face = static_cast<const SalesChallengeRankInfoGhost*>(totals[place])->ThumbnailIndex();
        // If the name is taken, the outfits are tried in turn from the rival's own, wrapping after
        // the last: face 45 tries SKIN_NAME_4, then SKIN_NAME_5. A negative face starts at
        // SKIN_NAME_1. After 42 failed tries the last name stands even if it is a duplicate.
        std::string name = english(GhostNameKey(face, stageId));
        for (int step = 0; taken.contains(name) && step < SKIN_NAMES; ++step)
            name = english(Format("SKIN_NAME_{0}", (std::max(face, 0) + step) % SKIN_NAMES + 1));
        taken.insert(name);
        names[place] = std::move(name);
    }
    return names;
}

// Fills the row from the ranking. With isPrev the player's row shows the score of the last close,
// from which the climb counts up; rivals ignore the flag.
void SalesChallengeRank::Refresh(bool isPrev) {
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    if (!manager) return;
    SalesChallengeRankInfoController& ranking = manager->RankInfoCtrl();
    if (!ranking.My() || _index >= ranking.TotalCnt()) return;
    // Pinned and climbing rows follow the player wherever he ranks, while list rows show whoever
    // holds their index. _info is kept because RefreshReward reads it later.
    _info = isMy ? ranking.My() : ranking.Totals().at(_index);
    // Compared by address, so a list row at the player's place also takes the player's colours and
    // label, not just the rows marked isMy.
    const bool mine = _info == ranking.My();
    const int colour = mine ? 0 : RIVAL_COLOUR;
    bgImage->color = colorBg.at(colour);
    scoreBgImage->color = colorScoreBg.at(colour);
    scoreText->color = colorScore.at(colour);
    for (const Ref<TextLabel>& text : rewardTexts)
        if (text) text->color = colorScore.at(colour);
    ShowRank(_info->Rank());

    player->SetActive(mine);
    ghost->SetActive(!mine);
    // The player's own row reads "You" in the player's language, as its label was made.
    if (!mine) {
        const std::vector<SalesChallengeRankInfo*>& totals = ranking.Totals();
        // If _info is not in the list, find gives the end, place equals the size, and the check
        // below leaves the old name in place.
        const auto place = std::ranges::find(totals, _info) - totals.begin();
        const std::vector<std::string> names = RivalNames(totals, Game().StageId());
        if (place < std::ssize(names)) ghostNameText->SetText(names[place]);
    }
    ShowFace(*thumbnailImage, _info, mine);

    RefreshReward();
    const int score = isPrev && mine ? ranking.PrevScore() : _info->Score();
    Common::Helper::SetCountText(score, scoreText);
}

// The player's face is the outfit worn now and a rival's is the one it was generated with; both
// index the same thumbnails. An index outside them, or a missing skin manager, switches the image
// off so that no blank square is drawn.
void SalesChallengeRank::ShowFace(Image& image, const SalesChallengeRankInfo* info, bool isMy) {
    const Ref<SkinManager> skins = Singletons::skinManager();
    int thumbnail = -1;
    if (isMy && skins)
        thumbnail = skins->selectedSkinIndex;
    else if (const auto* rival = dynamic_cast<const SalesChallengeRankInfoGhost*>(info))
        thumbnail = rival->ThumbnailIndex();
    const bool hasThumbnail = skins && thumbnail >= 0 && thumbnail < static_cast<int>(skins->spriteSkinThumbs.size());
    image.SetSprite(hasThumbnail ? skins->spriteSkinThumbs[thumbnail] : SpritePtr{});
    image.SetEnabled(hasThumbnail);
}

// Read afresh each frame, so the faces follow a sort or a change of outfit without listening to
// any event. Spots beyond the end of the ranking are switched off.
void SalesChallengePodium::LateUpdate() {
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    if (!manager) return;
    const SalesChallengeRankInfoController& ranking = manager->RankInfoCtrl();
    const std::vector<SalesChallengeRankInfo*>& totals = ranking.Totals();
    for (size_t place = 0; place < faces.size(); ++place) {
        if (!faces[place]) continue;
        const SalesChallengeRankInfo* info = place < totals.size() ? totals[place] : nullptr;
        if (info)
            SalesChallengeRank::ShowFace(*faces[place], info, info == ranking.My());
        else
            faces[place]->SetEnabled(false);
    }
}

void SalesChallengeRank::ShowRank(int rank) {
    // A rank of 0, which an entry has until one is set, fails the lower bound and is shown as a
    // number; without that bound medals.at(-1) would throw.
    const bool medal = rank >= 1 && rank <= MEDAL_RANKS;
    medalImage->gameObject->SetActive(medal);
    rankText->gameObject->SetActive(!medal);
    if (medal)
        medalImage->SetSprite(medals.at(rank - 1));
    else
        rankText->SetText(std::to_string(rank));
}

// Used while the list scrolls under the climbing row: it changes the number and the medal without
// touching _info or the rewards.
void SalesChallengeRank::ShowCounting(int score, int rank) {
    Common::Helper::SetCountText(score, scoreText);
    ShowRank(rank);
}

// Works from the rank stored in _info, so Refresh has to have run before. With no reward row for
// that rank, every reward image is hidden.
void SalesChallengeRank::RefreshReward() {
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    if (!manager || !_info) return;
    const SalesChallengeRankRewardData* row =
        SalesChallengeRankRewardData::GetData(manager->Type(), _info->Rank(), manager->RankInfoCtrl().TotalCnt());
    int shown = 0;
    for (size_t slot = 0; slot < rewardImages.size(); ++slot) {
        const Ref<Image>& image = rewardImages[slot];
        if (!image) continue;
        const ERewardType type = row ? row->Types().at(slot) : ERewardType::Unknown;
        image->gameObject->SetActive(row && type != ERewardType::Unknown);
        if (!row || type == ERewardType::Unknown) continue;
        const float value = row->Values().at(slot);
        // The sprite is picked by the plain value, while the text beside it shows the value with
        // the reward bonus applied.
        image->SetSprite(CurrencyUtil::GetCurrencySprite(type, value, true));
        RewardHelper::GetRewardDesc(type, value * SalesChallengeManager::RewardBonus(), rewardTexts[slot]);
        ++shown;
    }
    // The size depends on how many slots are filled, which is known only after the loop above,
    // hence a second pass: a row with an empty slot gets the big icons.
    for (const Ref<Image>& image : rewardImages)
        if (image) RectOf(*image)->SetSizeDelta(shown < REWARD_SLOTS ? REWARD_SIZE_BIG : REWARD_SIZE_SMALL);
}

void SalesChallengeRank::FadeRewards(float from, float to, float duration) {
    for (size_t slot = 0; slot < rewardImages.size(); ++slot) {
        if (rewardImages[slot]) Tweens::Fade(rewardImages[slot], to, duration).From(AnimValue(from));
        if (rewardTexts[slot]) Tweens::Fade(rewardTexts[slot], to, duration).From(AnimValue(from));
    }
}

void SalesChallengeRank::PlayShowReward(float duration) {
    // The refresh comes first so that the rewards of the new rank are the ones that fade in. It
    // also puts the present score and rank on the row, which matters for a climb within view,
    // where nothing has counted them up.
    Refresh();
    FadeRewards(0, 1, duration);
}

void SalesChallengeRank::PlayHideReward(float duration) { FadeRewards(1, 0, duration); }

void SalesChallengeRank::OnDisable() {
    // A row switched off in mid-shine would otherwise still shine when it is next switched on.
    if (shine) shine->SetActive(false);
}

// The list.

void SalesChallengeDynamicScrollView::SetContentPosY(int idx) {
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    // The count is set before the position, because the position is worked out for a list of that
    // length.
    if (manager) SetTotalCount(manager->RankInfoCtrl().TotalCnt());
    SetContentPos(idx, 0);
    // The rows may show an order from before the last sort.
    UpdateView();
    UpdateVisibleRank();
}

void SalesChallengeDynamicScrollView::RefreshRanks(bool isDown) {
    UpdateView();
    UpdateVisibleRank(isDown);
}

void SalesChallengeDynamicScrollView::HandleScrollValueChanged(Vec2) {
    const float value = scrollRect->VerticalNormalizedPosition();
    // A falling normalised position is taken as scrolling down. UpdateVisibleRank needs the
    // direction for the case where the player's row is the last one in view.
    UpdateVisibleRank(value < _scrollPosY);
    _scrollPosY = value;
}

// Decides whether the player's own row is pinned to the top, pinned to the bottom or left in the
// list. Without a direction, isDown counts as false.
void SalesChallengeDynamicScrollView::UpdateVisibleRank(std::optional<bool> isDown) {
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    const Ref<SalesChallengeView> view = manager ? manager->Popup() : Ref<SalesChallengeView>{};
    // While the climb runs, the separate climbing row stands for the player, so both pinned rows
    // and the player's row in the list stay hidden. The state is set to None first, so that
    // FindMyRank looks among the list's rows.
    if (view && view->IsRankAction()) {
        SetRankState(ERankState::None);
        if (const Ref<SalesChallengeRank> mine = FindMyRank()) mine->gameObject->SetActive(false);
        return;
    }
    // Zero-based, to match the list's indices: with first index 4, rank 5 gives i = 4 and is
    // already pinned to the top.
    const int i = manager && manager->RankInfoCtrl().My() ? manager->RankInfoCtrl().Rank() - 1 : -1;
    ERankState state = ERankState::None;
    if (i <= FirstIndex())
        state = ERankState::Top;
    else if (i > LastIndex())
        state = ERankState::Bottom;
    else if (i == LastIndex() && !isDown.value_or(false))
        state = ERankState::Bottom;
    SetRankState(state);
}

void SalesChallengeDynamicScrollView::SetRankState(ERankState state) {
    // An unchanged state returns early, so a pinned row is not redrawn here when only its score
    // changes; RefreshRank redraws both pinned rows for that.
    if (state == _state) return;
    _state = state;
    // The bottom pinned row takes the room of one list row, so the list shows one fewer.
    SetVisibleCount(state == ERankState::Bottom ? VIEW_COUNT - 1 : VIEW_COUNT);
    topRank->gameObject->SetActive(state == ERankState::Top);
    bottomRank->gameObject->SetActive(state == ERankState::Bottom);
    if (state == ERankState::Top) topRank->Refresh();
    if (state == ERankState::Bottom) bottomRank->Refresh();
}

// A pinned row wins over the list's. The result is null when the player's row is neither pinned
// nor among the rows the list now holds, so callers have to check it.
Ref<SalesChallengeRank> SalesChallengeDynamicScrollView::FindMyRank() const {
    if (_state == ERankState::Bottom) return bottomRank;
    if (_state == ERankState::Top) return topRank;
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    if (!manager) return {};
    for (const Ref<SalesChallengeRank>& row : Items())
        if (row->Index() + 1 == manager->RankInfoCtrl().Rank()) return row;
    return {};
}

// The screen.

ESalesChallengeState SalesChallengeView::State() const {
    const Ref<SalesChallengeManager> manager = Manager();
    return manager ? manager->State() : ESalesChallengeState::None;
}

ESalesChallengeState SalesChallengeView::PrevState() const {
    const Ref<SalesChallengeManager> manager = Manager();
    return manager ? manager->PrevState() : ESalesChallengeState::None;
}

// Needs a manager: it dereferences without a check, so test Manager() before calling this where
// there may be none.
SalesChallengeRankInfoController& SalesChallengeView::Ranking() const { return Manager()->RankInfoCtrl(); }

// The icon's parent is the button itself. The tutorial borrows the whole button, while the wobble
// turns only the icon inside it.
Ref<RectTransform> SalesChallengeView::RtGaugeRewardButton() const { return RectOf(rtGaugeRewardIcon->Parent()); }

void SalesChallengeView::Awake() {
    scrollView->InitView(0);
    for (const Ref<SalesChallengeRank>& row : {scrollView->topRank, scrollView->bottomRank, targetRank}) {
        // These rows always show the player, whatever index they carry.
        row->isMy = true;
        row->Refresh();
    }
    targetRank->gameObject->SetActive(false);
    for (const char* signal :
         {"IsAnimationOn", "IsAnimationOff", "ActivateScrollView", "PlayRankAction", "ChallengeEndParticlePlay"}) {
        // The handlers run long after this loop, so each keeps its own copy of the name.
        const std::string name = signal;
        animator->OnSignal(AnimId(name), this, [this, name] {
            if (name == "IsAnimationOn") IsAnimationOn();
            if (name == "IsAnimationOff") IsAnimationOff();
            if (name == "ActivateScrollView") ActivateScrollView();
            if (name == "PlayRankAction") PlayRankAction();
            if (name == "ChallengeEndParticlePlay") ChallengeEndParticlePlay();
        });
    }
}

void SalesChallengeView::OnEnable() {
    // Listeners are added before the refresh, so that rows and scores changed by it already reach
    // them.
    scrollView->OnItemUpdated.Add(this, [this](Ref<SalesChallengeRank> row) { OnItemViewUpdated(row); });
    if (Manager()) {
        Ranking().OnScoreChanged.Add(this, [this](int score) { RefreshGauge(score, true); });
        Ranking().OnTotalUpdated.Add(this, [this](bool isDown) { RefreshRank(isDown); });
        Manager()->PlayTutorial(1);
    }
    Refresh(true);
}

void SalesChallengeView::OnDisable() {
    // A flag left set would hold back the opening clip of the next visit, since CoPlayAnimation
    // waits for both to clear.
    _isAnimation = _isRankAction = false;
    Tweens::Kill(viewGroup);
    // The next opening starts unseen until LayOut brings the group back to full alpha.
    viewGroup->alpha = 0;
    Tweens::Kill(rtView);
    rtView->SetLocalScale(Vec3(VIEW_BASE_SCALE, 1));
    _coAnimWait.Stop();
    animator->SetEnabled(false);
    scrollView->OnItemUpdated.Remove(this);
    if (Manager()) {
        Ranking().OnScoreChanged.Remove(this);
        Ranking().OnTotalUpdated.Remove(this);
    }
}

void SalesChallengeView::ShowTimer(bool shown) {
    timerObject->SetActive(shown);
    timerDescObject->SetActive(!shown);
    howToObject->SetActive(false);
}

// Picks the clip from the pair of previous and present state, then fills in the texts. Set the
// state on the manager before calling this, or the change is not seen and the parts are merely
// laid out again.
void SalesChallengeView::Refresh(bool isOpen) {
    const ESalesChallengeState state = State(), prev = PrevState();
    if (state == ESalesChallengeState::RewardClaimed || !Manager()) return;
    using enum ESalesChallengeState;
    if (isOpen) {
        PlayAnimation(state == None ? "OpenReady" : Format("Open{0}", state), [this] { Manager()->PlayTutorial(2); });
    } else if (prev == Ready && state == Started) {
        PlayAnimation("Start", {});
    } else if (prev == Started && state == Ended) {
        PlayAnimation("End", {});
    } else if (prev == Ended && state == Ready) {
        PlayAnimation("Ready", {});
    } else if (!_isAnimation) {
        LayOut();
    }

    switch (state) {
        case Ended: ShowTimerDescription("FINISHED", 1, false); break;
        case Started:
            // The timer shows a moment after Start; until then the description of the state left says nothing.
            if (_startStepPending) {
                timerDescObject->SetActive(false);
                howToObject->SetActive(false);
            } else {
                ShowTimer(true);
            }
            // Rivals' scores are brought up to date first, because CheckRankIncrease on opening
            // compares the player with them.
            Ranking().CalculateGhostScores();
            if (isOpen) {
                // This has to stay below the PlayAnimation call above; the order is what lets the
                // opening clip pass its own hold.
                _isRankAction = Ranking().CheckRankIncrease();
                // Needed only on opening: a challenge started from this screen had its content and
                // its empty gauge filled in while it was Ready.
                RefreshContent();
                RefreshGauge(Ranking().Score(), false);
            }
            break;
        case Ready:
            RefreshContent();
            RefreshGauge(0, false);
            ShowTimerDescription("SC_HOW_DESC1", 0, true);
            break;
        default: break;
    }
}

void SalesChallengeView::ShowTimerDescription(std::string_view key, size_t colour, bool showHowTo) {
    timerObject->SetActive(false);
    timerDescText->SetText(Common::Helper::GetLanguageLocale(key));
    timerDescText->color = timerDescColors.at(colour);
    timerDescObject->SetActive(true);
    howToObject->SetActive(showHowTo);
}

void SalesChallengeView::LayOut() {
    const ESalesChallengeState state = State();
    using enum ESalesChallengeState;
    // The animator is switched off before the parts are set by hand, so that a clip doesn't write
    // over them.
    animator->SetEnabled(false);
    // A running tween of the scale or the fade is left to finish; setting the value here would
    // make the window jump.
    if (!Tweens::IsTweening(rtView)) rtView->SetLocalScale(Vec3(VIEW_BASE_SCALE, 1));
    if (!Tweens::IsTweening(viewGroup)) viewGroup->alpha = 1;
    rtBottomPart->SetAnchoredPosition(state == Started ? RANK_STARTED_POS : RANK_ENDED_POS);
    rtBottomPart->SetSizeDelta(state == Ready ? RANK_READY_SIZE : RANK_STARED_SIZE);
    startedGroup->alpha = endedGroup->alpha = 1;
    mainParts[0]->SetActive(state == Ready || state == Started);
    mainParts[1]->SetActive(state == Ended);
    readyObjects->SetActive(state == Ready);
    gaugeObject->SetActive(state == Started);
    lockObject->SetActive(state == Ready);
    rankArea->SetActive(state == Started || state == Ended);
}

void SalesChallengeView::PlayAnimation(std::string name, std::function<void()> onComplete) {
    // Only the latest clip counts. One still waiting or playing is dropped, and its onComplete
    // with it.
    _coAnimWait.Stop();
    _coAnimWait = StartRoutine(CoPlayAnimation(std::move(name), std::move(onComplete)));
}

Routine SalesChallengeView::CoPlayAnimation(std::string name, std::function<void()> onComplete) {
    // Besides the two flags, the Start clip also waits until the challenge's tutorial has finished
    // playing.
    const auto isHeldBack = [this, name] {
        return _isAnimation || _isRankAction ||
               (name == "Start" && TutorialManager::IsEnableTutorial(ETutorialType::SalesChallenge) &&
                TutorialManager::IsPlayingType(ETutorialType::SalesChallenge));
    };
    // Asked at once: the opening plays the climb that the rest of its refresh is about to find pending, and a wait
    // of a frame would see that climb and hold back the very clip that runs it.
    if (isHeldBack()) co_await WaitWhile(isHeldBack);
    // The clip plays over the parts of the state that it leads to, and an opening grows the window into place.
    LayOut();
    if (name.starts_with("Open")) {
        // Comes after LayOut, which would set the scale back to its full size.
        rtView->SetLocalScale(Vec3(VIEW_BASE_SCALE * OPEN_FROM, 1));
        Tweens::Scale(rtView, AnimValue(Vec3(VIEW_BASE_SCALE, 1)), OPEN_SECONDS).Eased(Ease::OutBack);
    }
    // LayOut has just switched the animator off, so it is switched on again before the state is
    // looked up and played.
    animator->SetEnabled(true);
    const bool hasClip = animator->HasState(AnimId(name));
    if (hasClip) animator->Play(AnimId(name), 0);
    // Without a clip for this name the length is 0; the routine then waits one frame and still
    // lays out and completes.
    const float length = hasClip ? animator->StateLength() : 0;
    if (length > 0)
        co_await WaitForSeconds(length);
    else
        co_await NextFrame();
    // If a signal has marked an animation as still running, the layout is left to it.
    if (!_isAnimation) LayOut();
    if (onComplete) onComplete();
}

void SalesChallengeView::IsAnimationOff() {
    // Clearing the flag also releases any clip that CoPlayAnimation is holding back.
    _isAnimation = false;
    animator->SetEnabled(false);
}

void SalesChallengeView::RefreshTimer(const std::string& text) {
    const ESalesChallengeState state = State();
    // Once the challenge has ended, a late tick no longer changes the timer's text.
    if (state == ESalesChallengeState::Ended || state == ESalesChallengeState::RewardClaimed) return;
    timerText->SetText(text);
}

// Returns the icon and a badge. In a stage, food and packages show the dish or the package with
// money for a sale or a plus for making. Other kinds, or no stage, take the icon listed under the
// kind's number without a badge, or nothing if the list is too short.
std::pair<SpritePtr, SpritePtr> SalesChallengeView::ScoreIconOf(ESalesChallengeScoreGetType kind) const {
    using enum ESalesChallengeScoreGetType;
    const bool isFood = kind == FoodMake || kind == FoodSell, isPackage = kind == PackageMake || kind == PackageSell;
    if ((isFood || isPackage) && Game().curStage) {
        // The food and the money of the stage played: a burger on the hot-dog stage would say another's.
        const ItemType item = isFood ? Common::Helper::GetStageItemType(::EFoodType::Type1)
                                     : Common::Helper::GetStagePackageType(Game().stageManager->StageId());
        const bool isSale = kind == FoodSell || kind == PackageSell;
        return {Common::Helper::GetSprite(item),
                isSale ? Common::Helper::GetMoneySprite(EMoneyType::Basic) : Resources::Load<Sprite>("Icon/Plus")};
    }
    const auto kindIndex = static_cast<size_t>(ToInt(kind));
    return {kindIndex < scoreIcons.size() ? scoreIcons[kindIndex] : SpritePtr{}, SpritePtr{}};
}

// The boxes are named by the stage's own dish: "Pack boxes" on the hot-dog stage named nothing that it sells.
std::string SalesChallengeView::NameOf(ESalesChallengeScoreGetType kind) {
    using enum ESalesChallengeScoreGetType;
    const std::string key = Format("SC_SCORE_DESC_{0}", kind);
    if ((kind != PackageMake && kind != PackageSell) || !Game().curStage) return Common::Helper::GetLanguageLocale(key);
    const ItemType dish = Common::Helper::GetStageItemType(::EFoodType::Type1);
    return Common::Helper::GetLanguageLocale(key, Common::Helper::GetLanguageLocale(Format("SC_FOOD_{0}", dish)));
}

// Writes the same entries to the screen and to the description popup. Kinds beyond CONTENT_SLOTS
// are dropped, and slots without a kind keep what they had.
void SalesChallengeView::RefreshContent() {
    size_t slot = 0;
    for (const ESalesChallengeScoreGetType kind : Manager()->Kinds()) {
        if (slot >= CONTENT_SLOTS) break;
        const std::string name = NameOf(kind);
        const std::string points = Format("+{0}", SalesChallengeScoreData::GetScore(kind));
        const auto [icon, badge] = ScoreIconOf(kind);
        for (const auto* names : {&contentNames, &descNames}) names->at(slot)->SetText(name);
        for (const auto* labels : {&contentPoints, &descPoints}) labels->at(slot)->SetText(points);
        for (const auto* icons : {&contentIcons, &descIcons}) icons->at(slot)->SetSprite(icon);
        for (const auto* badges : {&contentBadges, &descBadges}) {
            const Ref<Image>& shown = badges->at(slot);
            if (!shown) continue;
            shown->SetSprite(badge);
            shown->gameObject->SetActive(badge != nullptr);
        }
        ++slot;
    }
}

// The gauge spans from the last reward taken to the next one. With rewards at 100 and 300 and a
// score of 150, the fill is 50 / 200 = 0.25 and the text at rest reads 150/300.
void SalesChallengeView::RefreshGauge(int score, bool isAction) {
    const int type = Manager()->Type(), index = Manager()->GaugeRewardIndex();
    const SalesChallengeGaugeRewardData* prev = SalesChallengeGaugeRewardData::GetPrevData(type, index);
    const SalesChallengeGaugeRewardData* next = SalesChallengeGaugeRewardData::GetNextData(type, index);
    const int low = prev ? prev->score : 0, high = next ? next->score : low;
    // Stays true until the reward is claimed and the index moves on, so the notice, the red dot
    // and the wobble last as long as a reward waits.
    const bool reached = next && score >= next->score;
    Hud().Events().SetSalesChallengeReddot(reached);
    for (const Ref<GameObject>& shown : {gaugeRewardEffect, gaugeRewardBalloon, gaugeRewardNotice})
        shown->SetActive(reached);
    if (reached) {
        if (CanPlayGaugeTutorial()) TutorialManager::Play(ETutorialType::SalesChallengeGaugeReward, 1);
        StartGaugeWobble();
    } else {
        StopGaugeWobble();
    }

    // An earlier fill still running would go on writing its old slider value and text.
    Tweens::Kill(gaugeSlider);
    // With no further reward, high falls back to low and the gauge stands full. This case also
    // keeps the division below from dividing by 0.
    if (low == high) {
        gaugeSlider->SetNormalizedValue(1);
        gaugeText->SetText(Format("{0}/{1}", high, high));
    } else {
        const float fill = std::clamp(static_cast<float>(score - low) / static_cast<float>(high - low), 0.f, 1.f);
        if (isAction) {
            // After a claim the span changes and the fill drops, so the bar starts again from
            // empty instead of running backwards: from a full gauge, a new fill of 0.1 grows from
            // 0 to 0.1.
            const float from = fill < gaugeSlider->NormalizedValue() ? 0 : gaugeSlider->NormalizedValue();
            Tweens::Value<float>(
                gaugeSlider, from, fill, GAUGE_SECONDS,
                [this, high](float value) {
                    gaugeSlider->SetNormalizedValue(value);
                    gaugeText->SetText(Format("{0}/{1}", RoundedHalfEven(value * static_cast<float>(high)), high));
                })
                .Eased(Ease::OutSine)
                .OnComplete(this, [this, score, high] { gaugeText->SetText(Format("{0}/{1}", score, high)); });
        } else {
            gaugeSlider->SetNormalizedValue(fill);
            gaugeText->SetText(Format("{0}/{1}", score, high));
        }
    }

    // Once every reward is taken, the last one stays on show.
    const SalesChallengeGaugeRewardData* shown = next ? next : prev;
    if (!shown) return;
    const ERewardType rewardType = shown->Types().at(0);
    const float value = shown->Values().at(0);
    gaugeRewardIcon->SetSprite(CurrencyUtil::GetCurrencySprite(rewardType, value, true));
    gaugeRewardText->SetText(RewardHelper::GetRewardDesc(
        rewardType, value, Statics::UnitMark(Statics::TimeUnit::Minute), Statics::UnitMark(Statics::TimeUnit::Day)));
}

void SalesChallengeView::StartGaugeWobble() {
    // RefreshGauge runs on each change of score, so a wobble already going is left alone and
    // doesn't start over.
    if (_gaugeRewardSq.IsAlive()) return;
    const auto turn = [this](float degrees, float seconds) {
        return Tweens::LocalRotate(rtGaugeRewardIcon, Vec3(0, 0, degrees), seconds).Linear();
    };
    const Vec2 balloon = BALLOON_INIT_POS;
    // One round takes 1.7 seconds: 1.2 for the icon's swings, 0.3 for the balloon's dip and
    // return, and a pause of 0.2.
    _gaugeRewardSq = Tweens::Sequence(this)
                         .Then(turn(WOBBLE_DEGREES, WOBBLE_EDGE))
                         .Then(turn(-WOBBLE_DEGREES, WOBBLE_STEP))
                         .Then(turn(WOBBLE_DEGREES, WOBBLE_STEP))
                         .Then(turn(-WOBBLE_DEGREES, WOBBLE_STEP))
                         .Then(turn(0, WOBBLE_EDGE))
                         .Then(Tweens::Slide(rtGaugeRewardBalloon, balloon - Vec2(0, BALLOON_DROP), WOBBLE_EDGE))
                         .Then(Tweens::Slide(rtGaugeRewardBalloon, balloon, WOBBLE_EDGE))
                         .Wait(WOBBLE_PAUSE);
    _gaugeRewardSq.Loop();
}

void SalesChallengeView::StopGaugeWobble() {
    // A killed sequence leaves the icon and the balloon wherever they were, so their resting pose
    // is restored by hand below.
    _gaugeRewardSq.Kill();
    _gaugeRewardSq = {};
    rtGaugeRewardIcon->SetLocalRotation(Quat(1, 0, 0, 0));
    rtGaugeRewardIcon->SetLocalScale(Vec3(1));
    rtGaugeRewardBalloon->SetAnchoredPosition(BALLOON_INIT_POS);
}

void SalesChallengeView::OnStart() {
    // A start that is not pressed in an open period would later be paid for a challenge never played.
    if (State() != ESalesChallengeState::Ready) return;
    Manager()->PlayTutorial(3);
    // Set before Refresh, which reads it to keep both the timer and the old description hidden
    // until the delay has passed.
    _startStepPending = true;
    Tweens::After(this, START_STEP_DELAY, [this] {
        _startStepPending = false;
        ShowTimer(true);
    });
    // The state moves first, so that Refresh sees Ready turn into Started and plays the Start
    // clip.
    Manager()->SetState(ESalesChallengeState::Started);
    Refresh(false);
    Hud().Events().ShowSalesChallengeRank(true);
    Game().Buffs().StartSalesChallengeScoreRatioBoostADObjectCheck(0);
    Taptic::Light();
}

// Fade and shrink take the same time; the screen is closed, and then is called, only when the
// shrink has completed.
void SalesChallengeView::CloseAnimated(std::function<void()> then) {
    animator->SetEnabled(false);
    Tweens::Fade(viewGroup, 0, FADE_SECONDS);
    Tweens::Scale(rtView, AnimValue(Vec3(VIEW_CLOSE_SCALE, 1)), FADE_SECONDS).OnComplete(this, [then] {
        Hud().Screens().CloseSalesChallengeNoTransition();
        if (then) then();
    });
}

void SalesChallengeView::OnReward() {
    // The closing fade leaves the button pressable for a moment; the claim pays once.
    if (State() != ESalesChallengeState::Ended) return;
    // Paid while the state is still Ended; the next line moves the state on, which makes a second
    // press return at the check above.
    Manager()->ProcessRankRewardReceived();
    Manager()->SetState(ESalesChallengeState::RewardClaimed);
    Hud().Events().CloseSalesChallengeButton();
    CloseAnimated({});
}

void SalesChallengeView::OnClose(bool forceClose) {
    // A playing tutorial blocks even a forced close.
    if (IsPlaying(ETutorialType::SalesChallenge) || IsPlaying(ETutorialType::SalesChallengeGaugeReward)) return;
    const ESalesChallengeState state = State();
    // An unforced close also waits for tweens, clips and the climb, and is refused once the
    // challenge has ended, when the way out is the claim button.
    if (!forceClose && (Tweens::IsTweening(rtView) || _isAnimation || _isRankAction ||
                        state == ESalesChallengeState::Ended || state == ESalesChallengeState::RewardClaimed))
        return;
    CloseAnimated({});
    if (Manager()) {
        // Marks the present score as seen, so the next opening climbs only for what is earned
        // after this. The rival updates started in ActivateScrollView end here.
        Ranking().SetPrevScore();
        Ranking().StopGhostUpdate();
    }
}

void SalesChallengeView::GetGaugeReward() {
    Ranking().GetGaugeReward();
    // Third step of the gauge's tutorial. RefreshGauge plays the first when a reward is reached,
    // and the second comes once the list has settled.
    if (CanPlayGaugeTutorial()) TutorialManager::Play(ETutorialType::SalesChallengeGaugeReward, 3);
}

void SalesChallengeView::OnDescPopupOpen() {
    const Ref<Transform> popup = descPopup->transform;
    if (Tweens::IsTweening(popup) || _isRankAction || _isAnimation) return;
    // Shrunk to nothing before it is switched on, so that the popup doesn't flash at full size.
    popup->SetLocalScale(Vec3(0));
    descPopup->SetActive(true);
    Tweens::Scale(popup, AnimValue(Vec3(1)), FADE_SECONDS);
}

void SalesChallengeView::OnDescPopupClose() {
    const Ref<Transform> popup = descPopup->transform;
    if (Tweens::IsTweening(popup)) return;
    Tweens::Scale(popup, AnimValue(Vec3(0)), FADE_SECONDS).OnComplete(this, [this] { descPopup->SetActive(false); });
}

void SalesChallengeView::ChallengeEndParticlePlay() {
    confetti->gameObject->SetActive(true);
    // Stopped and cleared first, so that a burst still in the air doesn't mix with the new one.
    confetti->Stop();
    confetti->Clear();
    confetti->Play();
}

void SalesChallengeView::OnItemViewUpdated(const Ref<SalesChallengeRank>& row) {
    // The climb switches off the row at the player's place; a row given new content has to be
    // visible again.
    row->gameObject->SetActive(true);
    row->Refresh();
}

void SalesChallengeView::RefreshRank(bool isDown) {
    // A live update in mid-climb would redraw the list under the moving row. EndRankAction redraws
    // it afterwards.
    if (_isRankAction) return;
    scrollView->RefreshRanks(isDown);
    scrollView->topRank->Refresh();
    scrollView->bottomRank->Refresh();
}

// Called by a clip's signal. With a climb pending, the list is first sorted by the previous score,
// so that the player starts from his old place; otherwise it opens at the top in its present
// order.
void SalesChallengeView::ActivateScrollView() {
    switch (State()) {
        case ESalesChallengeState::Ended:
            Ranking().ProcessTotalRanks();
            scrollView->SetContentPosY(0);
            return;
        case ESalesChallengeState::Started:
            Ranking().StartGhostUpdate();
            Ranking().StartMySave();
            if (_isRankAction) {
                Ranking().SortTotalRanksForMyPrevScore();
                StartRoutine(CoShowTargetRank());
            } else {
                Ranking().SortTotalRanksForMyScore();
                scrollView->SetContentPosY(0);
            }
            return;
        default: return;
    }
}

Routine SalesChallengeView::CoShowTargetRank() {
    // Touches on the list are blocked until the climb is over, since a scroll by hand would spoil
    // the positions read here. PlayTargetRankInsertAction gives them back.
    rankListGroup->blocksRaycasts = false;
    scrollView->SetContentPosY(std::max(Ranking().Rank() - ROWS_ABOVE_TARGET, 0));
    // Gives the list a frame to settle its rows before the position of the player's row is read.
    co_await NextFrame();
    targetRank->Refresh(true);
    targetRank->gameObject->SetActive(true);
    targetRank->canvas->overrideSorting = true;
    targetRank->canvas->sortingOrder = TARGET_SORTING_ORDER;
    if (const Ref<SalesChallengeRank> mine = scrollView->FindMyRank()) {
        // The climbing row is laid exactly over the player's row, which is then hidden, so the
        // swap can't be seen.
        RectOf(*targetRank)->SetPosition(RectOf(*mine)->Position());
        if (mine != scrollView->topRank && mine != scrollView->bottomRank) mine->gameObject->SetActive(false);
    }
}

void SalesChallengeView::PlayRankAction() {
    // Without a climb there is nothing to play, so the list takes touches at once and the gauge's
    // tutorial can go on.
    if (_isRankAction) {
        StartRoutine(CoPlayRankAction());
        return;
    }
    rankListGroup->blocksRaycasts = true;
    if (gaugeRewardNotice->ActiveSelf() && CanPlayGaugeTutorial())
        TutorialManager::Play(ETutorialType::SalesChallengeGaugeReward, 2);
}

Routine SalesChallengeView::CoPlayRankAction() {
    co_await WaitForSeconds(RANK_ACTION_PAUSE);
    Tweens::Scale(targetRank->rtRank, AnimValue(Vec3(TARGET_SCALE)), TARGET_SCALE_SECONDS).Eased(Ease::InBack);
    // Read before the sort, which gives the player his new rank.
    const int prevRank = Ranking().Rank();
    Ranking().SortTotalRanksForMyScore();
    const int curRank = Ranking().Rank();
    // The list already shows the new order here, while the climbing row still carries the old
    // score and rank.
    scrollView->RefreshRanks(false);
    // A row in view needs no scroll; one out of view is scrolled to first.
    const bool inView = curRank - 1 >= scrollView->FirstIndex() && curRank - 1 <= scrollView->LastIndex();
    if (inView)
        PlayTargetRankInsertAction();
    else
        PlayTargetRankMoveAction(prevRank, curRank, [this] { PlayTargetRankInsertAction(); });
}

void SalesChallengeView::PlayTargetRankMoveAction(int prevRank, int curRank, std::function<void()> onInsert) {
    const Ref<RectTransform> content = scrollView->RtContent();
    const float target = scrollView->GetContentPos(std::max(curRank - ROWS_ABOVE_TARGET, 0), 0);
    const float current = content->AnchoredPosition().y;
    // Travel of 4500 units takes 1.5 seconds; 600 would take 0.2 and is raised to 0.25, and 9000
    // would take 3 and is cut to 2.
    const float seconds = std::clamp(std::abs(target - current) / SCROLL_UNITS_PER_SECOND, SCROLL_LEAST, SCROLL_MOST);
    const int prevScore = Ranking().PrevScore(), score = Ranking().Score();
    const Ref<RectTransform> row = RectOf(*targetRank);
    Tweens::Sequence(this)
        .Then(Tweens::Slide(row, Tweens::Y, targetCenterPos.y, MOVE_SECONDS).Eased(Ease::InOutSine))
        .Wait(MOVE_PAUSE)
        .Then(Tweens::Progress(
            content, seconds,
            [this, content, current, target, prevScore, score, prevRank, curRank](float share) {
                // One eased share drives the scroll, the score and the rank, so they arrive
                // together: from rank 50 to rank 10, a share of 0.5 shows rank 30.
                const float a = scrollView->acScroll.Evaluate(share);
                content->SetAnchoredPosition({content->AnchoredPosition().x, Lerp(current, target, a)});
                // The content is moved directly, so the list is told of each move by hand.
                scrollView->OnScrollValueChanged(Vec2(0));
                targetRank->ShowCounting(
                    static_cast<int>(Lerp(static_cast<float>(prevScore), static_cast<float>(score), a)),
                    static_cast<int>(std::lround(Lerp(static_cast<float>(prevRank), static_cast<float>(curRank), a))));
            }))
        .Call(this, std::move(onInsert));
}

void SalesChallengeView::PlayTargetRankInsertAction() {
    const Ref<SalesChallengeRank> mine = scrollView->FindMyRank();
    const Ref<RectTransform> row = RectOf(*targetRank);
    // The player's row is hidden but still has its place in the list, so it tells where to land.
    // If none is found, the climbing row stays at its height.
    const float height = mine ? RectOf(*mine)->Position().y : row->Position().y;
    const float swapAt = INSERT_SCALE_SECONDS * REWARD_SWAP_SHARE;
    // Timed from 0: the row lands at 0.2, begins to shrink and to fade its old rewards at 0.45,
    // brings in the new ones at 0.625, ends the climb at 0.7 and gives touches back at 1.2
    // seconds.
    Tweens::Sequence(this)
        .Then(Tweens::Move(row, Tweens::Y, height, INSERT_SECONDS).Eased(scrollView->acInsertMove))
        .Wait(INSERT_PAUSE)
        .Call(this, [this, swapAt] { targetRank->PlayHideReward(swapAt); })
        .Then(Tweens::Scale(targetRank->rtRank, AnimValue(Vec3(1)), INSERT_SCALE_SECONDS)
                  .Eased(scrollView->acInsertScale))
        .At(INSERT_SECONDS + INSERT_PAUSE + swapAt,
            Tweens::After(this, 0, [this, swapAt] { targetRank->PlayShowReward(INSERT_SCALE_SECONDS - swapAt); }))
        .Call(this, [this] { EndRankAction(); })
        .Wait(TOUCH_BACK_PAUSE)
        .Call(this, [this] { rankListGroup->blocksRaycasts = true; });
}

void SalesChallengeView::EndRankAction() {
    // Cleared before the refresh below; while it is set, UpdateVisibleRank hides the player's row
    // and both pinned rows.
    _isRankAction = false;
    targetRank->canvas->overrideSorting = false;
    targetRank->gameObject->SetActive(false);
    scrollView->RefreshRanks(false);
    if (const Ref<SalesChallengeRank> mine = scrollView->FindMyRank()) {
        // The row was switched off for the climb, and the refresh above may have left it so.
        mine->gameObject->SetActive(true);
        mine->Refresh();
        mine->shine->SetActive(true);
    }
    // Without this, the same climb would be found again at the next check.
    Ranking().SetPrevScore();
    if (gaugeRewardNotice->ActiveSelf() && CanPlayGaugeTutorial())
        TutorialManager::Play(ETutorialType::SalesChallengeGaugeReward, 2);
}
