/*
 * Ranks the player among simulated rivals whose scores are not stored but replayed from a seed and
 * a play time. The controller owns the player's record and the rivals, while its list of totals
 * holds plain pointers to the same objects for sorting. Generate or LoadFile has to fill these
 * first; without a player's record, score changes and rank updates do nothing. A score change then
 * updates the record, replays the rivals, sorts the list, raises the events and saves the player's
 * file, and two routines repeat the saving and the ranking at set intervals.
 */
#include "features/events/sales_challenge/rank_info.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "engine/io/json.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "features/boosts/boost_state.h"
#include "features/events/event_random.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "features/events/sales_challenge/seeded_random.h"
#include "features/events/sales_challenge_manager.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/routines/yielders.h"
#include "game/game_manager.h"
#include "save/files/file_io_util.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"

using namespace Statics;

namespace {

// These texts are the format of the saved files: a changed one no longer finds what was stored
// under it.
constexpr const char *RANK_INFO_KEY = "RANK_INFO_KEY", *PREV_RANK_INFO_KEY = "PREV_RANK_INFO_KEY",
                     *SCORE_KEY = "SCORE_KEY", *PLAY_CHALLENGE_TIME = "PLAY_CHALLENGE_TIME",
                     *LAST_UPDATED_DATE_KEY = "LAST_UPDATED_DATE_KEY", *GROUP_KEY = "GROUP_KEY",
                     *INDEX_KEY = "INDEX_KEY", *THUMBNAIL_INDEX_KEY = "THUMBNAIL_INDEX_KEY", *SEED_KEY = "SEED_KEY";
// The share of the open period that rivals play before the player has.
constexpr double HEAD_START_SHARE = 0.2;
constexpr int SEED_LIMIT = 2147483647;

DateTime Now() { return TimerManager::GetCurrentTime(); }

// Where the trophies of work in the world burst out: where it is done, moved into the open part of the screen, clear of
// the top bar with its counters, the banner and the side columns, with room round it for their spread. Work done out of
// sight, as at a counter just above the view, sends them out from the nearest edge of the open part.
Vec2 InTheOpen(Vec3 screenPoint) {
    // In units of the layout: the spread and half a trophy.
    constexpr float ROOM = 60;
    const Vec2 screen = Screen::Size();
    const float room = ROOM * HudClearance::Scale(screen);
    Vec2 point(screenPoint);
    // The inner max keeps the upper bound from falling below the lower on a very small screen,
    // which std::clamp does not allow. With a room of 60 on a width of 1000, a point at -200 moves
    // to 60.
    point.x = std::clamp(point.x, room, std::max(room, screen.x - room));
    point.y = std::clamp(point.y, HudClearance::BannerLine(screen) + room,
                         std::max(HudClearance::BannerLine(screen) + room, HudClearance::TopBarLine(screen) - room));
    // The side columns are tested against the whole square round the point, and the result is
    // added as a shift.
    return point + HudClearance::ClearOfTheSideColumns(point - room, point + room);
}

// Clamped before the cast, since converting a double outside the range of int is undefined.
// Fractions are dropped: 59.9 gives 59.
int WholeSeconds(TimeSpan span) {
    return static_cast<int>(std::clamp(span.TotalSeconds(), -2147483648.0, 2147483647.0));
}

std::optional<Json> LoadObject(const char* fileName) {
    std::string failure;
    std::optional<Json> document = ParseJson(FileIOUtil::Load(fileName, true, true, false, true, failure));
    // An empty object, as SaveMyFile writes when there is no player's record, counts as no save
    // here.
    if (!document || !document->is_object() || !document->contains(RANK_INFO_KEY)) return std::nullopt;
    return document;
}

// The end of the open period that rivals play to. Once the period has closed the clock forgets its end, and the
// period's own length stands in for it, so that the final ranking does not collapse.
DateTime OpenPeriodEnd(const SalesChallengeManager& manager) {
    const DateTime end = TimerManager::GetOpenPeriodEndTime(ETimerType::SalesChallenge);
    if (end != DateTime::MinValue()) return end;
    return manager.OpenPeriodStart().AddMinutes(manager.GetOnTime());
}

}  // namespace

SalesChallengeRankInfoMy::SalesChallengeRankInfoMy(int score, int prevScore, int playTime, DateTime lastUpdated)
    : _prevScore(prevScore) {
    _score = score;
    _playTime = playTime;
    _lastUpdatedDate = lastUpdated;
}

// A loss that would take the score below zero is refused whole: with 30 points, -50 returns false
// and leaves 30. Gains stop at the limit of int instead of wrapping round.
bool SalesChallengeRankInfoMy::ChangeScore(int amount, const Callback<int>& onChange) {
    const int sum = SaturatingAdd(_score, amount);
    if (amount < 0 && sum < 0) return false;
    _score = sum;
    onChange(_score);
    // Has to run before the date is set below, or the time since the last update would be lost
    // from the play time.
    CalculatePlayTime();
    _lastUpdatedDate = Now();
    return true;
}

// Overwrites the score with no check for a negative value, and leaves play time and date as they
// were.
void SalesChallengeRankInfoMy::SetScore(int amount, const Callback<int>& onChange) {
    _score = amount;
    onChange(amount);
}

void SalesChallengeRankInfoMy::CalculatePlayTime() {
    const DateTime now = Now();
    // When the clock stands at or before the last update, nothing is added and the date stays, so
    // play time never shrinks.
    if (_lastUpdatedDate >= now) return;
    _playTime = SaturatingAdd(_playTime, WholeSeconds(now - _lastUpdatedDate));
    _lastUpdatedDate = now;
}

// The index must be one that the table has, since the row is kept by pointer. Generate draws it
// from the row count, and LoadTotalFile looks it up first.
SalesChallengeRankInfoGhost::SalesChallengeRankInfoGhost(int group, int index, int thumbnailIndex, int seed)
    : _data(&SalesChallengeGhostData::GetData(index)),
      _group(group),
      _index(index),
      _thumbnailIndex(thumbnailIndex),
      _seed(seed) {}

// Each group weakens its rivals by a further percentage: 200 in group 2 at a ratio of 5 gives 200
// - 20 = 180, while group 0 keeps the full value. The product is taken in 64 bits, and the result
// does not fall below zero.
int SalesChallengeRankInfoGhost::CalculateScore(int value) const {
    const int64_t weakened =
        value + static_cast<int64_t>(value) * _group * SalesChallengeGhostData::GROUP_SCORE_RATIO() / -100;
    return static_cast<int>(std::clamp<int64_t>(weakened, 0, INT32_MAX));
}

int SalesChallengeRankInfoGhost::MinValue() const { return CalculateScore(_data->ghost_sale_min_value); }
int SalesChallengeRankInfoGhost::MaxValue() const { return CalculateScore(_data->ghost_sale_max_value); }

// The seed restarts the same series of draws on each call, so a longer play time continues the
// same sales and the score can be rebuilt without being saved. Changing the number or the order of
// the draws would change the scores of rivals already saved.
void SalesChallengeRankInfoGhost::CalculateScoreAndTime(int playerPlayTime) {
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    if (!manager) return;
    const DateTime now = Now(), start = manager->OpenPeriodStart(), end = OpenPeriodEnd(*manager);
    const DateTime cutoff = now < end ? now : end;
    SeededRandom random(_seed);

    int t = playerPlayTime;
    // Before the player has played, rivals follow the clock up to the head start. In a period of
    // 36000 seconds that is 7200: after one hour t is 3600, after five hours 7200.
    if (playerPlayTime <= 0) {
        const auto headStart = static_cast<float>((end - start).TotalSeconds() * HEAD_START_SHARE);
        t = std::min(WholeSeconds(cutoff - start), RoundToInt(headStart));
    } else if (_playTime >= playerPlayTime && _lastUpdatedDate <= cutoff) {
        t = SaturatingAdd(_playTime, WholeSeconds(cutoff - _lastUpdatedDate));
    }
    _playTime = t;
    _lastUpdatedDate = now;
    // Also catches a negative time, as before the period's start. The loop below would count one
    // sale even then.
    if (t < 1) {
        _score = 0;
        return;
    }
    int64_t sum = 0, elapsed = 0;
    // The upper bounds are lifted to the lower ones, so that random.Next gets an ordered range
    // whatever the table holds.
    const int lo = MinValue(), hi = std::max(lo, MaxValue());
    const int intervalLo = _data->ghost_sale_interval_min,
              intervalHi = std::max(intervalLo, _data->ghost_sale_interval_max);
    // The sale whose interval reaches the play time still counts: for t = 60 and intervals of 25,
    // the loop ends at 75 after three sales.
    do {
        sum += random.Next(lo, hi);
        // An interval below a second would never reach the play time.
        elapsed += std::max(1, random.Next(intervalLo, intervalHi));
    } while (elapsed < t);
    _score = static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

Ref<SalesChallengeManager> SalesChallengeRankInfoController::Manager() const {
    return SalesChallengeManager::Instance();
}

// The settings are read on each call, so the routines below use the current value in each round.
// The two intervals are in seconds, and zero or less means a round per frame; the rate is a
// percentage.
float SalesChallengeRankInfoController::MY_SAVE_INTERVAL() { return RemoteConfigHelper::GetToFloat("AB_SC_SAVE"); }
float SalesChallengeRankInfoController::GHOST_UPDATE_INTERVAL() { return RemoteConfigHelper::GetToFloat("AB_SC_G_U"); }
float SalesChallengeRankInfoController::OFF_TIME_RATE() { return RemoteConfigHelper::GetToFloat("AB_SC_RATE"); }

void SalesChallengeRankInfoController::ChangeScore(ESalesChallengeScoreGetType type, int cnt,
                                                   const Ref<Transform>& trEffect, bool isUI) {
    const Ref<SalesChallengeManager> manager = Manager();
    if (!manager || !SalesChallengeManager::Active() || !manager->ActiveButton() ||
        manager->State() != ESalesChallengeState::Started || !manager->Counts(type))
        return;
    // A score of 5 for 3 pieces of work at a ratio of 2 makes 30 points. The sum is kept in 64
    // bits and then clamped to int.
    const int64_t points =
        int64_t{SalesChallengeScoreData::GetScore(type)} * cnt * Game().Boosts().salesChallengeScoreRatio;
    const int score = static_cast<int>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX));
    ChangeScore(score);
    PlayEffect(score, trEffect, isUI);
}

// Uses the manager unchecked, so it must be called where one is known to exist, as ChangeScore has
// made sure.
void SalesChallengeRankInfoController::PlayEffect(int points, const Ref<Transform>& trEffect, bool isUI) const {
    const Ref<SalesChallengeManager> manager = Manager();
    const Ref<CustomeCurrencyEffector> effector =
        manager->ActivePopup() ? Hud().salesChallengePopupEffector : Hud().salesChallengeEffector;
    if (!effector || points <= 0) return;
    // The icons are capped, so a large gain flies as fewer trophies than it has points.
    CurrencyFlight flight{.count = std::min(points, MAX_EFFECT_ICONS)};
    if (isUI && trEffect) {
        flight.spreadOrigin = trEffect;
    } else {
        // Work in the world goes on under the screens over it, a draw's show or a popup, an ad or a fade, which its
        // trophies would cross, and under a reward that the challenge's own screen shows over itself.
        if (manager->ActivePopup() ? RewardPopupManager::IsShowing() : PlayerAttention::IsScreenUp()) return;
        // Without a given transform the player's own is used. If there is none either, or no
        // camera, no spread point is set and the flight still plays.
        const Ref<Transform> from = trEffect           ? trEffect
                                    : Game().curPlayer ? Game().curPlayer->transform
                                                       : Ref<Transform>{};
        if (from && GameCamera().camera)
            Common::Helper::CurrencyEffectorSetSpreadPoint(
                effector, InTheOpen(GameCamera().camera->WorldToScreenPoint(from->Position())));
    }
    Common::Helper::CurrencyEffectorPlay(effector, flight);
}

void SalesChallengeRankInfoController::ChangeScore(int score) {
    const Ref<SalesChallengeManager> manager = Manager();
    if (!manager || !SalesChallengeManager::Active() || !manager->ActiveButton() || score == 0 ||
        manager->State() != ESalesChallengeState::Started || !_my)
        return;
    // Taken before the score changes, so that the test below is about the reward that was next
    // when the points came in, whatever the listeners do. It may be null, and then nothing counts
    // as reached.
    const SalesChallengeGaugeRewardData* next =
        SalesChallengeGaugeRewardData::GetNextData(manager->Type(), manager->GaugeRewardIndex());
    // The result is not looked at: after a refused loss the red dot, the ranks and the file are
    // still brought up to date.
    _my->ChangeScore(score, {manager, [this](int changed) { OnScoreChanged.Raise(changed); }});
    const bool reached = next && _my->Score() >= next->score;
    Hud().Events().SetSalesChallengeReddot(reached);
    if (reached && TutorialManager::IsEnableTutorial(ETutorialType::SalesChallengeGaugeReward)) {
        if (manager->ActivePopup())
            TutorialManager::Play(ETutorialType::SalesChallengeGaugeReward, 2);
        else
            TutorialManager::Start(ETutorialType::SalesChallengeGaugeReward);
    }
    ProcessTotalRanks();
    // The player's file is enough here, since the rivals' file holds nothing that a score change
    // alters.
    SaveMyFile();
}

void SalesChallengeRankInfoController::GetGaugeReward() {
    const Ref<SalesChallengeManager> manager = Manager();
    if (!manager || !SalesChallengeManager::Active() || !manager->ActiveButton() ||
        manager->State() != ESalesChallengeState::Started)
        return;
    const SalesChallengeGaugeRewardData* next =
        SalesChallengeGaugeRewardData::GetNextData(manager->Type(), manager->GaugeRewardIndex());
    // The score is tested again here, so a call made too early gives nothing.
    if (!next || Score() < next->score) return;
    manager->ProcessGaugeRewardReceived(next);
    // The score is the same as before; the event lets the open popup follow the reward just given.
    if (manager->ActivePopup()) OnScoreChanged.Raise(Score());
}

void SalesChallengeRankInfoController::SetPrevScore() {
    if (!_my) return;
    _my->SetPrevScore();
    SaveMyFile();
}

// Compares the player's rank by the present score with that by the previous one, where a smaller
// number is better: 12 against 15 is a rise. Both sorts raise OnRankChanged, and the ranks are
// left as by the previous score until the next sort.
bool SalesChallengeRankInfoController::CheckRankIncrease() {
    const Ref<SalesChallengeManager> manager = Manager();
    if (!manager || manager->State() != ESalesChallengeState::Started || Score() == 0) return false;
    SortTotalRanksForMyScore();
    const int byScore = Rank();
    SortTotalRanksForMyPrevScore();
    return byScore < Rank();
}

void SalesChallengeRankInfoController::Generate(int count) {
    // Cleared first, because it points to objects that the next two lines destroy.
    _totals.clear();
    _ghosts.clear();
    _my.reset();
    const int rows = SalesChallengeGhostData::DataCnt();
    const Ref<SkinManager> skins = Singletons::skinManager();
    const int thumbnails = skins ? static_cast<int>(skins->spriteSkinThumbs.size()) : 0;
    // An empty table gives no rivals, and the test on rows also keeps the division below from a
    // zero divisor.
    for (int i = 0; rows > 0 && i < count; ++i) {
        const int thumbnail = EventRandom().Range(0, thumbnails);
        const int seed = EventRandom().Range(1, SEED_LIMIT);
        // Rivals go through the table's rows in turn, and each full pass starts a weaker group:
        // with 30 rows, i = 34 gives group 1 and index 5. Indices count from 1.
        _ghosts.push_back(std::make_unique<SalesChallengeRankInfoGhost>(i / rows, i % rows + 1, thumbnail, seed));
        _totals.push_back(_ghosts.back().get());
    }
    _my = std::make_unique<SalesChallengeRankInfoMy>(0, 0, 0, Now());
    _totals.push_back(_my.get());
    SaveFile();
}

// The two files are independent: without a readable player's file the rivals still load, but there
// is no player's record until Generate makes one.
void SalesChallengeRankInfoController::LoadFile() {
    _totals.clear();
    _ghosts.clear();
    _my.reset();
    LoadMyFile();
    LoadTotalFile();
}

void SalesChallengeRankInfoController::LoadMyFile() {
    const std::optional<Json> document = LoadObject(MY_FILE);
    if (!document) return;
    const Json& info = JsonMember(*document, RANK_INFO_KEY);
    const int score = JsonGet<int>(info, SCORE_KEY), playTime = JsonGet<int>(info, PLAY_CHALLENGE_TIME);
    const int prevScore = JsonGet<int>(JsonMember(*document, PREV_RANK_INFO_KEY), SCORE_KEY);
    const DateTime now = Now();
    const std::optional<DateTime> stored = DateTime::Parse(JsonGet<std::string>(info, LAST_UPDATED_DATE_KEY));
    // Without a time to measure against nothing shows that the clock went back, so the challenge stands.
    const DateTime reference = stored.value_or(now);
    const Ref<SalesChallengeManager> manager = Manager();
    // A clock that stands at or before the stored time marks the challenge's time as not valid.
    if (manager) manager->SetIsValidTime(!stored || now > reference);

    int credited = playTime;
    if (now > reference && manager) {
        // Time away counts at the table's rate, and none of it after the period's end.
        const DateTime end = OpenPeriodEnd(*manager);
        const DateTime until = now < end ? now : end;
        if (until > reference) {
            const float rate = OFF_TIME_RATE() * 0.01f;
            // With 100 seconds played, 3600 away and a rate of 10, the player is credited with 100
            // + 360 = 460.
            const double seconds = (until - reference).TotalSeconds() * static_cast<double>(rate);
            credited = SaturatingAdd(playTime, static_cast<int>(std::min(seconds, 2147483647.0)));
        }
    }
    // Dated now, so that the next CalculatePlayTime does not count the time away a second time.
    _my = std::make_unique<SalesChallengeRankInfoMy>(score, prevScore, credited, now);
    _totals.push_back(_my.get());
}

void SalesChallengeRankInfoController::LoadTotalFile() {
    const std::optional<Json> document = LoadObject(TOTAL_FILE);
    if (!document) return;
    const Json& entries = JsonMember(*document, RANK_INFO_KEY);
    if (!entries.is_array()) return;
    for (const Json& entry : entries) {
        const int group = JsonGet<int>(entry, GROUP_KEY), index = JsonGet<int>(entry, INDEX_KEY),
                  thumbnail = JsonGet<int>(entry, THUMBNAIL_INDEX_KEY), seed = JsonGet<int>(entry, SEED_KEY);
        // This is the player's place as SaveTotalFile writes it. The player joins the list in
        // LoadMyFile, so reading it here would add a false rival.
        if (group == 0 && index == 0 && thumbnail == 0 && seed == 0) continue;
        // A rival whose row has left the table cannot be replayed.
        if (!SalesChallengeGhostData::Data().Find(index)) continue;
        _ghosts.push_back(std::make_unique<SalesChallengeRankInfoGhost>(group, index, thumbnail, seed));
        _totals.push_back(_ghosts.back().get());
    }
}

void SalesChallengeRankInfoController::SaveFile() const {
    SaveMyFile();
    SaveTotalFile();
}

void SalesChallengeRankInfoController::SaveMyFile() const {
    // Stays an empty object when there is no player's record, which replaces whatever the file
    // held before.
    Json document = Json::object();
    if (_my) {
        document[RANK_INFO_KEY] = {{SCORE_KEY, std::to_string(_my->Score())},
                                   {PLAY_CHALLENGE_TIME, std::to_string(_my->PlayTime())},
                                   {LAST_UPDATED_DATE_KEY, _my->LastUpdatedDate().ToString()}};
        document[PREV_RANK_INFO_KEY] = {{SCORE_KEY, std::to_string(_my->PrevScore())}};
    }
    FileIOUtil::Save(MY_FILE, JsonText(document), true, true, true);
}

// A rival's score and play time are not saved, only the four values from which it can be built and
// replayed.
void SalesChallengeRankInfoController::SaveTotalFile() const {
    Json document = Json::object();
    for (const SalesChallengeRankInfo* entry : _totals) {
        // The player's place is kept as four zeros.
        const auto* ghost = dynamic_cast<const SalesChallengeRankInfoGhost*>(entry);
        const auto text = [&](int (SalesChallengeRankInfoGhost::*value)() const) {
            return std::to_string(ghost ? (ghost->*value)() : 0);
        };
        document[RANK_INFO_KEY].push_back({{GROUP_KEY, text(&SalesChallengeRankInfoGhost::Group)},
                                           {INDEX_KEY, text(&SalesChallengeRankInfoGhost::Index)},
                                           {THUMBNAIL_INDEX_KEY, text(&SalesChallengeRankInfoGhost::ThumbnailIndex)},
                                           {SEED_KEY, text(&SalesChallengeRankInfoGhost::Seed)}});
    }
    FileIOUtil::Save(TOTAL_FILE, JsonText(document), true, true, true);
}

void SalesChallengeRankInfoController::CalculateGhostScores() {
    // Without a player's record the rivals are scored as if the player had not played yet, by the
    // head start.
    const int playTime = _my ? _my->PlayTime() : 0;
    for (const auto& ghost : _ghosts) ghost->CalculateScoreAndTime(playTime);
}

// The given score stands in for the player's own during the sort without changing the record,
// which lets the same list be ranked by the present or by the previous score.
void SalesChallengeRankInfoController::SortTotalRanks(int score) {
    const auto key = [&](const SalesChallengeRankInfo* entry) { return entry == _my.get() ? score : entry->Score(); };
    std::ranges::sort(_totals, [&](const SalesChallengeRankInfo* a, const SalesChallengeRankInfo* b) {
        if (key(a) != key(b)) return key(a) > key(b);
        // A tie goes to the entry updated earlier, and then to the one that ranked better before.
        if (a->LastUpdatedDate() != b->LastUpdatedDate()) return a->LastUpdatedDate() < b->LastUpdatedDate();
        return a->Rank() < b->Rank();
    });
    // Written after the sort, because the comparison reads the old ranks. Equal scores do not
    // share a rank: 50, 40 and 40 become 1, 2 and 3.
    for (size_t i = 0; i < _totals.size(); ++i) _totals[i]->SetRank(static_cast<int>(i) + 1);
    OnRankChanged.Raise(Rank());
}

void SalesChallengeRankInfoController::ProcessTotalRanks() {
    const Ref<SalesChallengeManager> manager = Manager();
    const Ref<SalesChallengeView> view = manager ? manager->Popup() : Ref<SalesChallengeView>{};
    // While the view is playing a rank action the list is left alone, so neither the scores nor
    // the order change under it.
    if (!manager || !view || view->IsRankAction() || !_my) return;
    const int oldRank = Rank();
    // The rivals are replayed before the sort, which would otherwise rank the player against their
    // old scores.
    CalculateGhostScores();
    SortTotalRanksForMyScore();
    // True when the player has held or bettered the rank: from 8 to 5 gives true, from 5 to 8
    // false.
    OnTotalUpdated.Raise(oldRank >= Rank());
}

void SalesChallengeRankInfoController::StartMySave() { App::SwapCoroutine(_coMySave, CoMySave()); }
void SalesChallengeRankInfoController::StopMySave() { App::ReleaseCoroutine(_coMySave); }
void SalesChallengeRankInfoController::StartGhostUpdate() { App::SwapCoroutine(_coUpdateGhost, CoUpdateGhost()); }
void SalesChallengeRankInfoController::StopGhostUpdate() { App::ReleaseCoroutine(_coUpdateGhost); }

Routine SalesChallengeRankInfoController::CoMySave() {
    co_await WaitWhile([this] { return !_my; });
    while (true) {
        const float interval = MY_SAVE_INTERVAL();
        if (interval > 0)
            co_await WaitForSeconds(interval);
        else
            co_await NextFrame();
        // The record can go away during the wait, as LoadFile resets it and may find no file. The
        // loop then waits again before the next look, so it does not run without a pause.
        if (!_my) continue;
        // Adds the time since the last update first, so that the file holds the play time up to
        // this moment.
        _my->CalculatePlayTime();
        SaveMyFile();
    }
}

Routine SalesChallengeRankInfoController::CoUpdateGhost() {
    while (true) {
        // Ranks once at the start and then after each wait, so a restart brings the ranks up to
        // date at once.
        ProcessTotalRanks();
        const float interval = GHOST_UPDATE_INTERVAL();
        if (interval > 0)
            co_await WaitForSeconds(interval);
        else
            co_await NextFrame();
    }
}
