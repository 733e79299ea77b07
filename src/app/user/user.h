#pragma once

#include "app/user/user_data.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"

// The player's record, shared by the ad, analytics and start-up code. Changes reach the disk only through Save.
namespace User {

// Loads the record, unless one is held and `dataClear` is false. The first use of any value does so too.
void Init(bool dataClear = false);
bool IsInitialize();
// Writes when something has changed. After a failure the next call tries again.
void Save();

const UserData& Data();
// The record, marked as changed.
UserData& Edit();

inline bool NoAds() { return Data().no_ads; }
void SetNoAds(bool value);
// Raised after NoAds has changed.
Event<>& RefreshNoAds();
inline bool IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
void SetIsOnOpenAppAds(bool value);
// When the last full-screen ad closed, in local time. Not stored.
DateTime LastAdTime();
void SetLastAdTime(DateTime time);
// The first id sticks.
std::string FIREBASE_UID();
void SetFIREBASE_UID(std::string id);

// Stage is the highest stage reached; both it and CurStage count from 1.
inline int Stage() { return Data().stage; }
inline void SetStage(int value) { Edit().stage = value; }
inline int CurStage() { return Data().cur_stage; }
inline void SetCurStage(int value) { Edit().cur_stage = value; }
inline int Level() { return Data().level; }
inline void SetLevel(int value) { Edit().level = value; }

inline int PurchaseCount() { return Data().purchaseCount; }
inline void SetPurchaseCount(int value) { Edit().purchaseCount = value; }
inline float TotalIapRev() { return Data().totalIapRev; }
inline void SetTotalIapRev(float value) { Edit().totalIapRev = value; }
inline float TotalIaaRev() { return Data().totalIaaRev; }
inline void SetTotalIaaRev(float value) { Edit().totalIaaRev = value; }
inline float TotalAdRvRev() { return Data().totalAdRvRev; }
inline void SetTotalAdRvRev(float value) { Edit().totalAdRvRev = value; }
inline float LastRvRev() { return Data().lastRvRev; }
inline void SetLastRvRev(float value) { Edit().lastRvRev = value; }
inline int AdImpressionCount() { return Data().adimpressionCount; }
inline void SetAdImpressionCount(int value) { Edit().adimpressionCount = value; }
inline int RvImpressionCount() { return Data().rvimpressionCount; }
inline void SetRvImpressionCount(int value) { Edit().rvimpressionCount = value; }
inline int IsImpressionCount() { return Data().isimpressionCount; }
inline void SetIsImpressionCount(int value) { Edit().isimpressionCount = value; }
inline bool IsRewardShown() { return Data().is_reward_shown; }
inline void SetIsRewardShown(bool value) { Edit().is_reward_shown = value; }

inline int Score() { return Data().score; }
inline void SetScore(int value) { Edit().score = value; }
inline int LastRanking() { return Data().last_ranking; }
inline void SetLastRanking(int value) { Edit().last_ranking = value; }
inline int Color() { return Data().color; }
inline void SetColor(int value) { Edit().color = value; }
inline int Skin() { return Data().skin; }
inline void SetSkin(int value) { Edit().skin = value; }
inline int Item() { return Data().item; }
inline void SetItem(int value) { Edit().item = value; }
inline std::string NickName() { return Data().nick_name; }
inline void SetNickName(std::string value) { Edit().nick_name = std::move(value); }
inline std::string Country() { return Data().country; }
inline void SetCountry(std::string value) { Edit().country = std::move(value); }
inline bool IsCountryUnlocked() { return Data().is_country_unlocked; }
inline void SetIsCountryUnlocked(bool value) { Edit().is_country_unlocked = value; }

// These never go below 0.
inline int Coin() { return Data().coin; }
void SetCoin(int value);
Event<int>& OnChangedCoinEvent();
inline int RoundCoin() { return Data().roundCoin; }
void SetRoundCoin(int value);
inline int Key() { return Data().key; }
void SetKey(int value);
// A whole number of any size, as its decimal digits.
std::string BigCoin();
void SetBigCoin(std::string_view digits);
Event<std::string>& OnChangeBigCoinEvent();
// Not stored.
int LastLoseCoin();
void SetLastLoseCoin(int value);

int GetSkinCnt(int skinID);
bool IsSkinFound(int skinID);
bool IsSkinUnlocked(int skinID);
void IncreaseSkinCnt(int skinID, int val);
void SetSkinFound(int skinID);
void SetSkinUnlocked(int skinID);
void SetSkinUnlockedAll();

int GetBannerCount(int bannerID);
int GetDailyBannerCount(int bannerID);
void IncreaseBannerCount(int bannerID);

inline DateTime UtcNow() { return DateTime::UtcNow(); }
// By the offset that was stored at the first start, so changing the time zone gains nothing.
DateTime LocalNow();

}  // namespace User
