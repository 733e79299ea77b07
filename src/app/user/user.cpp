/*
 * Keeps one player record in memory for each run and decides when it goes to disk. The first read
 * of a stored value loads the files; changes go through Edit or SetBigCoin, which mark the state
 * as changed. Save hands copies of the texts to the file writer, whose job reports a failure back
 * through a flag. The big coin number has its own file but shares that mark and that save.
 */
#include "app/user/user.h"

#include <atomic>

#include "app/user/file_save_util.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/io/file_writer.h"

namespace {

constexpr char FILENAME_BIGCOIN[] = "UserData_BigCoin";
constexpr bool USE_ENCODE_BIGCOIN = true;

struct UserState {
    // This body runs before the members are destroyed. A queued save still refers to `failed`, so
    // the writer must be done with it first.
    ~UserState() { writer.Finish(); }

    // Made first, so that it outlasts the saves handed to it.
    FileWriter& writer = FileWriter::Current();
    std::optional<UserData> data;
    bool dirty = false;
    // Set by the writer when a save failed, so that the next one tries again.
    std::atomic<bool> failed = false;
    int lastLoseCoin = 0;
    std::string bigCoin = "0";
    DateTime lastAdTime = DateTime::Now();
    Event<int> onChangedCoin;
    Event<std::string> onChangeBigCoin;
    Event<> refreshNoAds;
};

UserState& State() { return PerRun<UserState>(); }

UserState& Loaded() {
    if (!User::IsInitialize()) User::Init();
    return State();
}

// "0" for a negative number and for what is no number.
std::string AsCoinDigits(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const size_t first = text.find_first_not_of('0');
    // A text without a digit from 1 to 9 has to be caught before substr, which throws for npos.
    // `+007` gives 7, while `-5`, `1.5`, `000` and an empty text give 0.
    if (first == text.npos || text.find_first_not_of("0123456789") != text.npos) return "0";
    return std::string(text.substr(first));
}

template <class T>
bool Has(const std::vector<T>& list, int id) {
    return id >= 0 && id < std::ssize(list);
}

template <class T>
T Entry(const std::vector<T>& list, int id) {
    return Has(list, id) ? list[id] : T{};
}

// An id past the end lengthens the list: with 101 entries, id 120 makes it 121 and leaves 101 to
// 119 at zero. A negative id returns before Edit marks a change.
template <class T>
void SetSkinEntry(std::vector<T> UserData::* field, int id, T value) {
    if (id < 0) return;
    std::vector<T>& list = User::Edit().*field;
    if (!Has(list, id)) list.resize(id + size_t{1});
    list[id] = value;
}

}  // namespace

namespace User {

// `dataClear` does not empty the save: it replaces the held record with what the file holds. No
// event is raised.
void Init(bool dataClear) {
    // A save handed over is read back as it will be written.
    State().writer.Finish();
    if (dataClear || !IsInitialize()) State().data = UserData::LoadFromLocal();
    State().bigCoin = AsCoinDigits(FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN));
}

bool IsInitialize() { return State().data.has_value(); }

// The texts are written by the run's file writer, so that no frame waits for the disk.
void Save() {
    UserState& state = State();
    // When nothing has changed, the failure mark of an earlier job is taken instead and starts
    // another try. Both marks arise only after a load, so `data` holds a record below.
    if (!std::exchange(state.dirty, false) && !state.failed.exchange(false)) return;
    // The record's text and the coin number are copied here, so later edits cannot alter what the
    // writer is putting on disk.
    state.writer.Hand(UserData::FILE_NAME, [&failed = state.failed, record = state.data->Text(), coin = state.bigCoin] {
        failed = !FileSaveUtil::Save(UserData::FILE_NAME, record) ||
                 !FileSaveUtil::Save(FILENAME_BIGCOIN, coin, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    });
}

const UserData& Data() { return *Loaded().data; }

UserData& Edit() {
    Loaded().dirty = true;
    return *State().data;
}

void SetNoAds(bool value) {
    if (value == NoAds()) return;
    Edit().no_ads = value;
    RefreshNoAds().Raise();
}

Event<>& RefreshNoAds() { return State().refreshNoAds; }

void SetIsOnOpenAppAds(bool value) {
    if (value != IsOnOpenAppAds()) Edit().isOnOpenAppAds = value;
}

DateTime LastAdTime() { return State().lastAdTime; }
void SetLastAdTime(DateTime time) { State().lastAdTime = time; }

// Before the load this returns an empty id and does not start one, unlike the getters that use
// Data.
std::string FIREBASE_UID() { return IsInitialize() ? Data().fb_id : ""; }

void SetFIREBASE_UID(std::string id) {
    if (Data().fb_id.empty()) Edit().fb_id = std::move(id);
}

void SetCoin(int value) {
    Edit().coin = std::max(0, value);
    OnChangedCoinEvent().Raise(Coin());
}

Event<int>& OnChangedCoinEvent() { return State().onChangedCoin; }
void SetRoundCoin(int value) { Edit().roundCoin = std::max(0, value); }
void SetKey(int value) { Edit().key = std::max(0, value); }

std::string BigCoin() { return Loaded().bigCoin; }

void SetBigCoin(std::string_view digits) {
    // The load has to come first: Init reads the coin number from its file and would overwrite the
    // new one.
    Loaded().dirty = true;
    State().bigCoin = AsCoinDigits(digits);
    OnChangeBigCoinEvent().Raise(BigCoin());
}

Event<std::string>& OnChangeBigCoinEvent() { return State().onChangeBigCoin; }
int LastLoseCoin() { return State().lastLoseCoin; }
void SetLastLoseCoin(int value) { State().lastLoseCoin = value; }

int GetSkinCnt(int skinID) { return Entry(Data().skin_piece_cnt, skinID); }
bool IsSkinFound(int skinID) { return Entry(Data().skin_find, skinID); }
bool IsSkinUnlocked(int skinID) { return Entry(Data().skin_unlock, skinID); }

void IncreaseSkinCnt(int skinID, int val) {
    SetSkinEntry(&UserData::skin_piece_cnt, skinID, SaturatingAdd(GetSkinCnt(skinID), val));
}

void SetSkinFound(int skinID) { SetSkinEntry(&UserData::skin_find, skinID, true); }
void SetSkinUnlocked(int skinID) { SetSkinEntry(&UserData::skin_unlock, skinID, true); }
void SetSkinUnlockedAll() { Edit().skin_unlock.assign(Data().skin_unlock.size(), true); }

int GetBannerCount(int bannerID) { return Entry(Data().banner_total_cnt, bannerID); }

int GetDailyBannerCount(int bannerID) {
    if (!Has(Data().banner_total_cnt, bannerID)) return 0;
    // Reading also starts a new day: with 3 counted on day 14, a call on day 15 stores 15 and
    // returns 0.
    if (const int today = DateTime::Now().Day(); Data().banner_daily_time[bannerID] != today) {
        Edit().banner_daily_time[bannerID] = today;
        Edit().banner_daily_cnt[bannerID] = 0;
    }
    return Data().banner_daily_cnt[bannerID];
}

void IncreaseBannerCount(int bannerID) {
    if (!Has(Data().banner_total_cnt, bannerID)) return;
    Edit().banner_total_cnt[bannerID] = SaturatingAdd(GetBannerCount(bannerID), 1);
    // GetDailyBannerCount runs before the store, so the first banner of a new day takes the count
    // from 0 to 1.
    Edit().banner_daily_cnt[bannerID] = SaturatingAdd(GetDailyBannerCount(bannerID), 1);
}

DateTime LocalNow() { return UtcNow().AddHours(Data().TimeOffset()); }

}  // namespace User
