/*
 * Keeps a follow record for each network, saves them together and pays money when a network's page
 * is opened for the first time. Init fills the records and hands the two popup controllers their
 * actions. A follow from either popup or from elsewhere ends in StartFollow, which marks the
 * record and starts the Follow routine; that one saves and pays, or takes the mark back if the
 * link did not open. Each popup has a visibility flag and one stored hide callback, and the flags
 * also steer how a reward is presented.
 */
#include "app/social/sns_follow_manager.h"

#include <map>

#include "app/app.h"
#include "app/social/sns_follow_popup.h"
#include "app/social/sns_follow_single_popup.h"
#include "app/social/social_links.h"
#include "engine/core/format.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/singletons.h"
#include "game/stage/stage_manager.h"
#include "save/files/file_io_util.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "statics/shop/time_reward_tables.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/links/safe_open_url.h"
#include "world/player/player.h"

namespace SNSFollowManager {

namespace {

constexpr char FIRST_OPEN_KEY[] = "qc_sns_first";
constexpr int FOLLOW_REWARD_ORDER = 2;

struct State : Object {
    std::map<ESNSType, SNSInstData> records;
    SNSFollowPopupController popupController;
    SNSFollowSinglePopupController singlePopupController;
    Callback<> onSNSPopupHideCallback, onSNSSinglePopupHideCallback;
    bool isInited = false, isVisibleSNSPopup = false, isVisibleSNSSinglePopup = false;
    // Follows that were marked and wait for the opener's answer.
    std::vector<RoutineHandle> follows;
};

State& S() { return PerRun<State>(); }

SNSInstData* Find(ESNSType type) {
    const auto found = S().records.find(type);
    return found == S().records.end() ? nullptr : &found->second;
}

// Checks a number read from the save before it is cast to the enum.
bool IsKnown(int number) { return EnumTable::Of<ESNSType>().Find(number) != nullptr; }

// Matched by name, so a network without an offer of the same name gives None.
EOfferId OfferNamedLike(ESNSType type) { return ParseEnum<EOfferId>(EnumName(type)).value_or(EOfferId::None); }

// Where the money flies from, and which offer the analytics name, depend on the popup that is up.
void PresentReward(ESNSType type, int amount, const Ref<Transform>& row) {
    const auto play = [](const Ref<Transform>& from) {
        Common::Helper::CurrencyEffectorPlay(Hud().moneyEffector, {.count = REWARD_ICONS, .spreadOrigin = from});
        Sounds().PlayFXOneShot(SoundId::GetMoney, 1);
    };
    EOfferId offer = EOfferId::None;
    // The single popup wins if both flags are set. With neither popup up, nothing flies or sounds,
    // and the transaction is still sent, with the offer None.
    if (S().isVisibleSNSSinglePopup) {
        offer = OfferNamedLike(type);
        play(S().singlePopupController.PopupView()->TryFollowButton()->transform);
    } else if (S().isVisibleSNSPopup) {
        offer = EOfferId::SNS;
        // Without a row to fly from, the money starts at the player's place on the screen.
        if (!row && Game().curPlayer)
            Common::Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(Hud().moneyEffector,
                                                                         Game().curPlayer->transform->Position());
        play(row);
    }
    AnalyticsHelper::Transaction("SNS_" + EnumName(type), ECurrencyItemType::Money, amount, 0, 0, 0, offer);
    if (S().isVisibleSNSSinglePopup) AnalyticsHelper::Offer(offer, EInteractionType::Click, -1);
}

Routine Follow(ESNSType type, Ref<Transform> row, Callback<bool> done) {
    bool opened = false;
    // `opened` lives in the coroutine's frame, so the opener's callback can write to it while the
    // routine is suspended.
    co_await SafeOpenURL::Co_Open(GetURL(type), {&S(), [&opened](bool result) { opened = result; }});
    SNSInstData* record = Find(type);
    if (!opened) {
        // Taking the mark back lets the player try this network again.
        if (record) record->CancelFollow();
        co_return done(false);
    }
    SaveInstDatas();
    // Read once, so the wallet and the analytics get the same amount even if the stage changes
    // later.
    const int amount = GetFollowCoinReward();
    Game().Wallets().AddMainMoneyWithSave(amount);
    PresentReward(type, amount, row);
    done(true);
}

void StartFollow(ESNSType type, const Ref<Transform>& row, Callback<bool> done) {
    Init();
    SNSInstData* record = Find(type);
    if (!record || record->IsFollowing() || GetURL(type).empty()) return done(false);
    // Marked before the link opens: a second press during the wait then fails the IsFollowing test
    // above and cannot pay twice. An empty link is refused before the mark, so there is nothing to
    // undo.
    record->TryFollow();
    App::Coroutine(Follow(type, row, std::move(done)));
}

}  // namespace

std::string SNSInstData::ToJson() const {
    // Both values are written as text: a followed network whose enum value is 2 becomes "st": "2"
    // and "ifw": "1".
    return JsonText(
        Json{{JNN_SNSTYPE, std::to_string(static_cast<int>(_type))}, {JNN_IS_FOLLOWING, _isFollowing ? "1" : "0"}});
}

void SNSInstData::Parse(const Json& item) {
    if (item.is_null()) return;
    const int type = JsonAs<int>(JsonMember(item, JNN_SNSTYPE)).value_or(static_cast<int>(ESNSType::Unknown));
    // A record never changes its network; an item for another one is logged and leaves the record
    // as it was.
    if (type != static_cast<int>(_type))
        return Log::Error(
            Format("[SNSFollowingManager.SNSInstData.Parse] SNSType 이 맞지 않는데 파싱하려 합니다. "
                   "SNSType: {0},  jsonSNSTypeInt: {1}",
                   _type, type));
    // A missing or unreadable value counts as not followed, as does any number but 1.
    _isFollowing = JsonAs<int>(JsonMember(item, JNN_IS_FOLLOWING)).value_or(0) == 1;
}

void Init() {
    State& state = S();
    if (state.isInited) return;
    // Every enum member gets an unfollowed record first, and the file is then laid over them, so a
    // network that the save doesn't mention can still be found.
    for (const auto& member : EnumTable::Of<ESNSType>().Members())
        state.records.try_emplace(static_cast<ESNSType>(member.value), static_cast<ESNSType>(member.value));
    LoadInstDatas();
    state.popupController.Init(GetIsFollowing, TryFollowMultiPopup, GetURL);
    state.singlePopupController.Init(
        GetIsFollowing, [](ESNSType type, Callback<bool> done) { TryFollow(type, std::move(done)); }, GetURL);
    // Set last, so that SaveInstDatas, which checks it, writes nothing while the records are still
    // being loaded.
    state.isInited = true;
}

bool IsInited() { return S().isInited; }

bool GetIsFollowing(ESNSType type) {
    Init();
    if (const SNSInstData* record = Find(type)) return record->IsFollowing();
    Log::Info(Format("[SNSFollowManager.GetIsFollowing] not support type. snsType: {0}", type));
    return false;
}

void ShowSNSPopup(Callback<> onHideCallback) {
    // The popup that is up keeps its first caller's callback; the second caller is answered at
    // once.
    if (S().isVisibleSNSPopup) return onHideCallback();
    Init();
    S().isVisibleSNSPopup = true;
    S().onSNSPopupHideCallback = std::move(onHideCallback);
    S().popupController.ShowPopup({&S(), HideSNSPopup});
    AnalyticsHelper::ClickSNS();
    if (!Preferences::HasKey(FIRST_OPEN_KEY)) {
        Preferences::SetInt(FIRST_OPEN_KEY, 1);
        AnalyticsSender::DesignEvent().SendEvent({"sns", "enter", "first"});
    }
}

void HideSNSPopup() {
    // Reads and clears the flag in one step, so a nested or repeated hide stops here and the
    // callback runs once for each showing.
    if (!std::exchange(S().isVisibleSNSPopup, false)) return;
    S().popupController.HidePopup();
    std::exchange(S().onSNSPopupHideCallback, {})();
}

bool IsVisibleSNSPopup() { return S().isVisibleSNSPopup; }

void ShowSNSSinglePopup(Callback<> onHideCallback) {
    if (S().isVisibleSNSSinglePopup) return onHideCallback();
    Init();
    S().onSNSSinglePopupHideCallback = std::move(onHideCallback);
    // Flag and callback are in place before the controller shows anything. Should it close again
    // within ShowPopup, HideSNSSinglePopup would otherwise return early and the caller would never
    // be answered.
    S().isVisibleSNSSinglePopup = true;
    S().singlePopupController.ShowPopup({&S(), HideSNSSinglePopup});
}

void HideSNSSinglePopup() {
    if (!std::exchange(S().isVisibleSNSSinglePopup, false)) return;
    S().singlePopupController.HidePopup();
    std::exchange(S().onSNSSinglePopupHideCallback, {})();
}

bool IsVisibleSNSSinglePopup() { return S().isVisibleSNSSinglePopup; }

SNSFollowSinglePopupController& SinglePopupController() { return S().singlePopupController; }

// Passes no row, so PresentReward picks the starting point from the popup that is up.
void TryFollow(ESNSType type, Callback<bool> done) { StartFollow(type, {}, std::move(done)); }

void TryFollowMultiPopup(const Ref<SNSFollowPopupItemView>& row, Callback<bool> done) {
    if (!row) return done(false);
    // The row supplies both the network and the button that the money flies from.
    StartFollow(row->SNSTypeEnum(), row->FollowButton()->transform, std::move(done));
}

std::string GetURL(ESNSType type) {
    const SocialLinks& links = SocialLinks::Current();
    switch (type) {
        case ESNSType::Youtube: return links.youtube;
        case ESNSType::Tiktok: return links.tiktok;
        case ESNSType::Instagram: return links.instagram;
        default: break;
    }
    Log::Error(Format("[SNSFollowManager.GetURL] Not found SNS URL. snsType: {0}", type));
    return "";
}

void OpenSNS(ESNSType type) {
    if (type == ESNSType::Unknown)
        return Log::Error(Format("[SNSFollowManager.OpenSNS] 해당 타입은 SNS 를 열 수 없습니다. type: {0}", type));
    const std::string url = GetURL(type);
    if (url.empty())
        return Log::Error(Format("[SNSFollowManager.OpenSNS] 해당 타입의 SNS Url 이 손상되었습니다. type: {0}", type));
    SafeOpenURL::Open(url);
}

int GetFollowCoinReward() {
    const StageManager& stages = *Game().stageManager;
    // During an event stage the reward follows the previous main stage, in line with the main
    // wallet that is paid.
    const int stage = stages.IsEventStage() ? stages.PrevMainStageId() : stages.StageId();
    // The lookup takes the stage id plus one: id 4 asks for 5.
    return Statics::TimeRewardAmountByStage::GetRewardAmount(FOLLOW_REWARD_ORDER, stage + 1);
}

// A follow pays into the wallet of the main stage, which an event stage leaves as it was.
SpritePtr FollowRewardSprite() { return Common::Helper::GetMoneySprite(EMoneyType::Basic, 0, true); }

void LoadInstDatas() {
    const std::string text = FileIOUtil::Load(SAVE_FILE_PATH, true, true);
    // With no text, or text that is not a JSON array, the records stay as they are.
    if (text.empty()) return;
    const auto document = ParseJson(text);
    if (!document || !document->is_array()) return;
    for (const Json& item : *document) {
        if (item.is_null()) continue;
        const auto number = JsonAs<int>(JsonMember(item, JNN_SNSTYPE));
        // Items without a readable type, or with a number that the enum lacks, are skipped, and
        // the rest still load.
        if (!number || !IsKnown(*number)) continue;
        const auto type = static_cast<ESNSType>(*number);
        // Finds the record that Init made, or adds one, so Parse is always given an item of its
        // own type.
        S().records.try_emplace(type, type).first->second.Parse(item);
    }
}

void SaveInstDatas() {
    // Before Init has loaded the file, a save would replace the stored follows with an empty list.
    if (!S().isInited) return;
    Json document = Json::array();
    // ToJson returns text, so it is parsed back to make each array element an object, not a quoted
    // string. Unfollowed networks are written too.
    for (const auto& [type, record] : S().records) document.push_back(*ParseJson(record.ToJson()));
    FileIOUtil::Save(SAVE_FILE_PATH, JsonText(document), true, true, false);
}

}  // namespace SNSFollowManager
