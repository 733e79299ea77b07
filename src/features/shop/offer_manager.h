#pragma once

#include "engine/core/enum.h"
#include "features/shop/product.h"

// Decides when the shop's packs are offered: it opens one offer's popup at chosen moments of play, keeps its HUD button
// and countdown, and chains one offer into the next when its time is up. Running offers outlast a restart.
namespace OfferManager {

NAMED_ENUM(OfferType, ADSFREEPACK, PREMIUM, VIPSUBSCRIPTIONPACK, JEWEL, DRAW, Total);
NAMED_ENUM(OfferInfoType, ADSFREEPACK_0, ADSFREEPACK_15, ADSFREEPACK_30, STARTERPACK_50, PREMIUM_0, PREMIUM_10,
           PREMIUM_20, VIPSUBSCRIPTIONPACK_0, JEWEL_20, JEWEL_30, JEWEL_40, JEWEL_50, DRAW_JUNIOR, DRAW_SENIOR,
           DRAW_JUNIOR_30, DRAW_SENIOR_50, Total);

// A duration of 0 is held in memory only; a negative one has no end.
struct OfferInfo {
    OfferType offerType = OfferType::Total;
    EProductName productName = EProductName::Unknown;
    int durationTime = 0;
};

inline constexpr const char* FORMAT_FOR_DATETIME = "yyyy/MM/dd HH:mm:ss";
inline constexpr int DEV_DURATION_SECONDS = 300;
inline constexpr int DrawSeniorPackMaxCount = 10;
// Junior draw offers never end by count.
inline constexpr int DrawJuniorPackMaxCount = -1;

// Each is false until the store says what is owned.
bool IsPurchasedAds();
bool IsPurchasedStarterPack();
bool IsPurchasedVIP();
bool IsPurchasedPremium();
bool IsPurchasedBattlePath();
bool IsPurchased(EProductName product);

// Once a run; later calls change nothing.
void Init(int elapsedDay);
bool IsInit();
bool isShowAtAppOpen();

void OfferAtGameStart();
void OfferAfterStartTime();
void OfferAfterIntertial();
void OfferEndSegway();
void OfferCreateTable(bool isDelay);
void OfferHrRoom();
void DrawOfferCheck();

void Open(OfferType kind);
// In seconds; -1 for an offer without an end.
int GetOfferTime(OfferInfoType type);
const OfferInfo* InfoOf(OfferInfoType type);
bool IsRunning(OfferInfoType type);
// The running offer whose product this is, if any.
std::optional<OfferInfoType> RunningOfferOf(EProductName product);
// When the running offer ends; nothing for one without an end or not stored.
std::optional<DateTime> EndTimeOf(OfferInfoType type);

void ExitOffer(OfferInfoType type);
void Save(OfferInfoType type);

// Draw packs bought since the current draw offer opened.
int DrawPackCount();
void SetDrawPackCount(int value);
// The last draw offer opened was the discounted junior or senior one.
bool DrawJuniorPack30();
bool DrawSeniorPack50();

}  // namespace OfferManager
