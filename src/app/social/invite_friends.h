#pragma once

#include <functional>

#include "ui/kit/views/ui_base.h"

class TextLabel;

// The popup that asks the player to share the game.
class InviteFrieldsPopupView : public UIBase {
public:
    Ref<Button> BTN_Close, BTN_TryShare;
    Ref<TextLabel> TMP_Title, TMP_MESSAGE, TMP_TryShare;
    LINKS(BTN_Close, BTN_TryShare)

    void Init(Callback<> onClickClose, std::function<void(Callback<bool>)> onClickShare,
              std::function<int()> onGetRewardCount);
    void OnButtonEvent(Ref<Button> button) override;

private:
    void OnShared(bool isShared);

    Callback<> _onClickClose;
    std::function<void(Callback<bool>)> _onClickShare;
    std::function<int()> _onGetRewardCount;
};

// The top slot's invite button; gone for good once the game was shared.
class InviteFriendsButton : public Component {
public:
    Ref<Button> _btnSelf;
    LINKS(_btnSelf)

    // `callback` runs once the popup that a press opens has closed.
    void Init(Callback<> callback);
    void Open();
    void Close() { gameObject->SetActive(false); }
    bool IsOpen() const { return gameObject->ActiveSelf(); }
};

// Pays 3 jewels, once for each install, for sharing the game through the device's share sheet.
namespace InviteFriendsHelper {

inline constexpr char KEY_IS_ALREADY_SHARED[] = "kq_ifh_ias", VIEW_PATH[] = "UI/InviteFrieldsPopupView",
                      SHARE_SUBJECT[] = "Patchora!";
inline constexpr int REWARD_JEWEL = 3;

bool IsAlreadyShared();
// Calls back at once when it cannot open.
void ShowPopup(Callback<> onHideCallback);
void HidePopup();
void ClosePopup();
void TryShare(Callback<bool> doneCallback);
bool CreatePopupView();
bool IsVisiblePopup();

}  // namespace InviteFriendsHelper
