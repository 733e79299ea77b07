#pragma once

#include <string>

#include "app/social/sns_type.h"
#include "engine/core/event.h"
#include "engine/render/assets.h"

class SNSFollowPopupItemView;
class SNSFollowSinglePopupController;
#include "engine/io/json_fwd.h"

// Pays the player once for each network whose page they open: from the list popup, the single popup and the settings
// screen. A follow counts once the link was handed to the device; the follow records are kept in one file.
namespace SNSFollowManager {

// One network's follow record.
class SNSInstData {
public:
    explicit SNSInstData(ESNSType type) : _type(type) {}

    ESNSType SNSTypeEnum() const { return _type; }
    bool IsFollowing() const { return _isFollowing; }
    // False when it already was.
    bool TryFollow() { return !std::exchange(_isFollowing, true); }
    void CancelFollow() { _isFollowing = false; }
    std::string ToJson() const;
    void Parse(const Json& item);

private:
    ESNSType _type;
    bool _isFollowing = false;
};

inline constexpr char SAVE_FILE_PATH[] = "kq_sf_sfm", JNN_SNSTYPE[] = "st", JNN_IS_FOLLOWING[] = "ifw";
inline constexpr int REWARD_ICONS = 10;

void Init();
bool IsInited();
bool GetIsFollowing(ESNSType type);

void ShowSNSPopup(Callback<> onHideCallback);
void HideSNSPopup();
bool IsVisibleSNSPopup();
// Calls back at once when it is up already or has nothing to offer.
void ShowSNSSinglePopup(Callback<> onHideCallback);
void HideSNSSinglePopup();
bool IsVisibleSNSSinglePopup();
SNSFollowSinglePopupController& SinglePopupController();

// Opens the network's link and pays once the opener says it was handed over; `done` hears whether it paid.
void TryFollow(ESNSType type, Callback<bool> done);
void TryFollowMultiPopup(const Ref<SNSFollowPopupItemView>& row, Callback<bool> done);
std::string GetURL(ESNSType type);
// Only opens the page.
void OpenSNS(ESNSType type);
int GetFollowCoinReward();
// The picture of the money that a follow pays.
SpritePtr FollowRewardSprite();

void LoadInstDatas();
void SaveInstDatas();

}  // namespace SNSFollowManager
