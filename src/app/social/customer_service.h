#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "ui/kit/views/ui_base.h"

class TextLabel;
class ShowHideDirector;

NAMED_ENUM(ECustomerServiceMessageType, General, Refund, Account);

// The support mail's texts, in the player's language or else in English.
namespace CustomerServiceMessageDB {

inline constexpr char TOKEN_GAME_NAME[] = "$GAME_NAME$", TOKEN_DEVICE_OS[] = "$DEVICE_OS$",
                      TOKEN_DEVICE_MODEL[] = "$DEVICE_MODEL$", TOKEN_APP_VERSION[] = "$APP_VERSION$";

std::string GetTitle(ECustomerServiceMessageType type);
std::string GetBody(ECustomerServiceMessageType type);
std::string GetReceiptCheckGuide();
std::string GetiOSRefundTitle();
std::string GetiOSRefundMessage();
std::string GetiOSRefundWebsiteLine();
std::string GetiOSRefundBtnOKCaption();

}  // namespace CustomerServiceMessageDB

// The popup that tells how a purchase from the phone's store is refunded, with a link to the store's page for it.
class AppleRefundHelpPopupView : public UIBase {
public:
    Ref<Button> BTN_AppleLink, BTN_OK;
    Ref<GameObject> IMG_Dimd;
    Ref<RectTransform> RTF_Contents;
    Ref<TextLabel> TXT_Title, TXT_Message, TXT_AppleLink, TXT_BtnOKCaption;
    Ref<ShowHideDirector> _showHideDirector;
    LINKS(BTN_AppleLink, BTN_OK, RTF_Contents, TXT_Title, TXT_Message, TXT_AppleLink, TXT_BtnOKCaption,
          _showHideDirector)

    void Init();
    void Show(Callback<> onClickBtnOK, Callback<> onClickBtnAppleLink);
    void Hide();
    void RefreshLocalization();
    void OnButtonEvent(Ref<Button> button) override;
    bool IsVisible() const { return _isVisible; }

private:
    bool _isInited = false, _isVisible = false, _lockedButtons = true;
    Callback<> _onClickBtnOK, _onClickBtnAppleLink;
};

// Writes the player's mail to support, with the device's facts, and explains refunds.
class CustomerServiceManager : public Object {
public:
    static constexpr char APPLE_REFUND_HELP_POPUP_PATH[] = "AppleRefundHelpPopup/AppleRefundHelpPopupView";

    static CustomerServiceManager& Instance();

    // An empty recipient is the support address.
    void SendEmail(ECustomerServiceMessageType type, const std::vector<std::string>& exParameters,
                   const std::string& email = {});
    bool TryOpenAppleRefundHelpPopup();

    // The whole "mailto:" link.
    static std::string MailLink(ECustomerServiceMessageType type, const std::vector<std::string>& exParameters,
                                const std::string& email);

private:
    Ref<AppleRefundHelpPopupView> _appleRefundHelpPopupView;
};

// Opens the makers' pages on the three networks, with links that remote values may replace.
namespace SNSLinker {

NAMED_ENUM(ESNSType, Instagram, Youtube, TikTok);

inline constexpr char KEY_ENABLED[] = "SNS_A_ON";

bool Enabled();
bool TryOpenSNS(ESNSType type);
int GetRewardAmount(ESNSType type);
void MakeUrls();

}  // namespace SNSLinker
