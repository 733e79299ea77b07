#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "features/shop/product.h"

// The VIP subscription: which package is owned, its dates, the daily jewels that can be collected for missed days, and
// the control of its purchase popup.
namespace VIPPackSubscriptionHelper {

inline constexpr std::string_view FILE_NAME = "kq_s_aioh";
inline constexpr std::string_view JNN_PURCHASE_DATE = "pd", JNN_EXPIRE_DATE = "ed", JNN_LAST_GET_DATE = "lgd";
// Days missed beyond this count as one.
inline constexpr int MAX_COLLECTED_DAYS = 100;
inline constexpr std::array PACKAGES{EProductName::Sub_Weekly_VipPackage,  EProductName::Sub_Monthly_VipPackage,
                                     EProductName::Sub_Weekly_VipPackage2, EProductName::Sub_Monthly_VipPackage2,
                                     EProductName::s7allinoneweek,         EProductName::s7allinonemonth};

// Reads ownership once, or again when forced; `done` comes when it has been read.
void Init(bool forced, Callback<> done);
bool HasAllInOneProduct();
bool HasAllInOneProduct2();
EProductName HasProductName();
DateTime PurchaseDate();
DateTime ExpireDate();
DateTime LastGetDate();
bool HasAnyTicketLeftToReceive();
// False, changing nothing, when today's jewels (UTC) were collected already.
bool TryGetJewels(int jewelCount, bool isFirst);

// `onHide` hears whether a subscription was bought while the popup was open.
void ShowPopupView(Callback<bool> onHide);
void HidePopupView();
bool IsPopupShown();
void TryBuy(EProductName product, Callback<bool> done);
void TryRestore(Callback<> done);
void OnClosePopup();

// Each date stays the least date unless the file has it.
void TryGetCachedData(DateTime& purchaseDate, DateTime& expireDate, DateTime& lastGetDate);
void SaveCache();

}  // namespace VIPPackSubscriptionHelper
