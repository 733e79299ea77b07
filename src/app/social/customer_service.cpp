/*
 * Covers three ways out of the game to the people behind it: support mails, the refund help popup
 * and the social pages. A mail is assembled as one mailto link from locale texts, device facts and
 * the guest id. The popup is built on first use, kept, and steered through callbacks that the
 * manager passes to Show. Social addresses start from the shipped settings, may be replaced by
 * remote values, and are kept for the run. All links leave through SafeOpenURL.
 */
#include "app/social/customer_service.h"

#include <charconv>
#include <map>

#include "app/social/social_links.h"
#include "app/user/user.h"
#include "engine/core/format.h"
#include "engine/io/http.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "statics/locale.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"
#include "ui/kit/links/safe_open_url.h"
#include "ui/kit/views/show_hide_director.h"

namespace CustomerServiceMessageDB {

namespace {

const DeviceFacts& Facts() { return Platform::Current().device->Facts(); }

void ReplaceAll(std::string& text, std::string_view token, std::string_view value) {
    // Goes on behind the inserted value, so a value that contains the token can't cause an endless
    // loop. The token must not be empty, as an empty one is found everywhere.
    for (size_t at = 0; (at = text.find(token, at)) != std::string::npos; at += value.size())
        text.replace(at, token.size(), value);
}

// A text of the locale table in the player's language; the table falls back to English.
std::string Text(std::string_view key) { return Statics::ExtensionMethod::Locale(key); }

}  // namespace

std::string GetTitle(ECustomerServiceMessageType type) {
    static constexpr const char* TITLES[] = {"[CS] $GAME_NAME$", "[REFUND] $GAME_NAME$", "[CS: ACCOUNT] $GAME_NAME$"};
    const auto index = static_cast<size_t>(type);
    // The number of the type picks the title, so the array must keep the enum's order; a number
    // past the end gives an empty title.
    std::string title = index < std::size(TITLES) ? TITLES[index] : "";
    ReplaceAll(title, TOKEN_GAME_NAME, AppInfo::PRODUCT_NAME);
    return title;
}

std::string GetBody(ECustomerServiceMessageType type) {
    // The enumerator's name is part of the key, as in CS_BODY_Refund, so renaming one means
    // renaming its row in the locale table.
    std::string body = Text("CS_BODY_" + EnumName(type));
    ReplaceAll(body, TOKEN_GAME_NAME, AppInfo::PRODUCT_NAME);
    ReplaceAll(body, TOKEN_DEVICE_OS, Facts().platformName);
    ReplaceAll(body, TOKEN_DEVICE_MODEL, Facts().model);
    ReplaceAll(body, TOKEN_APP_VERSION, AppInfo::VERSION);
    return body;
}

std::string GetReceiptCheckGuide() {
    const std::string& platform = Facts().platformName;
    if (platform == "Android") return Text("CS_RECEIPT_GUIDE_Android");
    if (platform == "iOS") return Text("CS_RECEIPT_GUIDE_iOS");
    // Other platforms have no guide, and a refund mail then has an empty part between its
    // separators.
    return "";
}

std::string GetiOSRefundTitle() { return Text("CS_REFUND_TITLE"); }
std::string GetiOSRefundMessage() { return Text("CS_REFUND_MESSAGE"); }
std::string GetiOSRefundWebsiteLine() { return Text("CS_REFUND_WEBSITE_LINK"); }
std::string GetiOSRefundBtnOKCaption() { return Text("CS_REFUND_OK"); }

}  // namespace CustomerServiceMessageDB

namespace {

constexpr char SEPARATOR[] = "\n\n\n\n======================================";

// Spaces become "%20", never "+", so every mail program reads them alike.
std::string Encoded(std::string_view text) { return EscapeUrl(text); }

}  // namespace

CustomerServiceManager& CustomerServiceManager::Instance() { return PerRun<CustomerServiceManager>(); }

// Each piece of the body is encoded by itself and then joined. The "?subject=" and "&body=" marks
// stay plain, because encoding the finished link would turn them into ordinary text.
std::string CustomerServiceManager::MailLink(ECustomerServiceMessageType type,
                                             const std::vector<std::string>& exParameters, const std::string& email) {
    namespace DB = CustomerServiceMessageDB;
    const DeviceFacts& facts = Platform::Current().device->Facts();
    std::string body = Encoded(DB::GetBody(type));
    if (type == ECustomerServiceMessageType::Refund)
        body += Encoded(std::string(SEPARATOR) + "\n") + Encoded(DB::GetReceiptCheckGuide());
    body += Encoded(SEPARATOR);
    for (const auto& [label, value] : {std::pair{"\nDevice : ", facts.uniqueId},
                                       {"\nDevice OS : ", facts.platformName},
                                       {"\nDevice Model : ", facts.model},
                                       {"\nApp Version : ", std::string(AppInfo::VERSION)},
                                       {"\nGame Name : ", std::string(AppInfo::PRODUCT_NAME)}})
        body += Encoded(label + value);
    if (type == ECustomerServiceMessageType::Account) {
        // Only account mails carry the caller's parameters, and they take the place of the guest
        // id; for other types the parameters are ignored.
        for (const std::string& parameter : exParameters) body += Encoded("\n" + parameter);
    } else if (const std::string guestId = User::FIREBASE_UID(); !guestId.empty()) {
        body += Encoded("\nGuest ID : " + guestId);
    }
    // The recipient comes from the settings or the caller; it is encoded too, so that it cannot add fields.
    const std::string& recipient = email.empty() ? SocialLinks::Current().supportAddress : email;
    return "mailto:" + Encoded(recipient) + "?subject=" + Encoded(DB::GetTitle(type)) + "&body=" + body;
}

void CustomerServiceManager::SendEmail(ECustomerServiceMessageType type, const std::vector<std::string>& exParameters,
                                       const std::string& email) {
    // A number that is no enumerator opens no mail at all.
    if (!EnumTable::Of<ECustomerServiceMessageType>().Find(static_cast<int>(type))) return;
    SafeOpenURL::Open(MailLink(type, exParameters, email));
}

bool CustomerServiceManager::TryOpenAppleRefundHelpPopup() {
    // A failed build leaves this null, so the next call tries again.
    if (!_appleRefundHelpPopupView) {
        const Template source(APPLE_REFUND_HELP_POPUP_PATH);
        const Ref<GameObject> object = source ? source.Build() : Ref<GameObject>();
        _appleRefundHelpPopupView = object ? object->GetComponent<AppleRefundHelpPopupView>() : nullptr;
        if (!_appleRefundHelpPopupView) {
            // An object without the view is destroyed, or each failed try would leave one more
            // behind.
            if (object) Destroy(object);
            Log::Error("[CustomerServiceManager.OpenAppleRefundHelpPopup] 팝업 로드에 실패했습니다.");
            return false;
        }
    }
    // Has to come before Show, as it prepares the director; on later calls it returns at once.
    _appleRefundHelpPopupView->Init();
    _appleRefundHelpPopupView->Show(
        {this,
         [this] {
             Log::Info("[CustomerServiceManager.OpenAppleRefundHelpPopup] 팝업 표시 완료");
             // Only OK closes the popup; the link opens the page and leaves the popup up.
             _appleRefundHelpPopupView->Hide();
         }},
        {this, [] {
             Log::Info("[CustomerServiceManager.OpenAppleRefundHelpPopup] 애플 환불 도움말 페이지 열기");
             SafeOpenURL::Open(SocialLinks::Current().refundPage);
         }});
    return true;
}

void AppleRefundHelpPopupView::Init() {
    // A second run would deactivate the object while the popup may be showing.
    if (_isInited) return;
    _showHideDirector->Init();
    gameObject->SetActive(false);
    _isInited = true;
}

void AppleRefundHelpPopupView::Show(Callback<> onClickBtnOK, Callback<> onClickBtnAppleLink) {
    // While the popup is up, the new callbacks are dropped and the earlier ones stay.
    if (_isVisible) return;
    _onClickBtnOK = std::move(onClickBtnOK);
    _onClickBtnAppleLink = std::move(onClickBtnAppleLink);
    // The texts are read at each showing, so a language changed in between is picked up.
    RefreshLocalization();
    gameObject->SetActive(true);
    // The buttons unlock when the director reports that showing is done, so a press during the
    // transition does nothing.
    _showHideDirector->Show({this, [this] { _lockedButtons = false; }});
    _isVisible = true;
}

void AppleRefundHelpPopupView::Hide() {
    if (!_isVisible) return;
    _showHideDirector->Hide({this, [this] {
                                 // Cleared only when hiding is done, so a Show during the
                                 // transition is ignored.
                                 _isVisible = false;
                                 gameObject->SetActive(false);
                             }});
}

void AppleRefundHelpPopupView::RefreshLocalization() {
    namespace DB = CustomerServiceMessageDB;
    TXT_Title->SetText(DB::GetiOSRefundTitle());
    TXT_Message->SetText(DB::GetiOSRefundMessage());
    TXT_AppleLink->SetText("<color=#323232>" + DB::GetiOSRefundWebsiteLine() + "</color> " +
                           SocialLinks::Current().RefundHost());
    TXT_BtnOKCaption->SetText(DB::GetiOSRefundBtnOKCaption());
}

void AppleRefundHelpPopupView::OnButtonEvent(Ref<Button> button) {
    if (!button || _lockedButtons) return;
    if (button == BTN_OK) {
        // Locked before the callback, so a second press can't run it again; the next finished Show
        // unlocks it.
        _lockedButtons = true;
        _onClickBtnOK();
    } else if (button == BTN_AppleLink) {
        _onClickBtnAppleLink();
    }
}

namespace SNSLinker {

namespace {

// Caches for the run: an empty map means that the addresses are not made yet, an empty optional
// that the switch is not read yet.
struct Links {
    std::map<ESNSType, std::string> urlSet;
    std::optional<bool> enabled;
};

Links& L() { return PerRun<Links>(); }

// A shipped row, or else a value that was fetched for a key without one.
std::optional<std::string> Remote(std::string_view key) {
    if (auto row = RemoteConfigExtension::GetRemoteConfigValue(key)) return row;
    return Statics::DataBase::GetRemoteConfigValue(key);
}

const char* LinkKey(ESNSType type) {
    static constexpr const char* KEYS[] = {"SNS_A_I", "SNS_A_Y", "SNS_A_T"};
    // The enum's number is the index, so the keys must keep its order and the type must be a real
    // enumerator. The same holds for RewardKey.
    return KEYS[static_cast<size_t>(type)];
}

const char* RewardKey(ESNSType type) {
    static constexpr const char* KEYS[] = {"SNS_A_I_RA", "SNS_A_Y_RA", "SNS_A_T_RA"};
    return KEYS[static_cast<size_t>(type)];
}

}  // namespace

bool Enabled() {
    if (!L().enabled) {
        const auto value = Remote(KEY_ENABLED);
        // On when the key is missing; a value that is there must be exactly "1", so "true"
        // switches it off.
        L().enabled = !value || *value == "1";
    }
    return *L().enabled;
}

void MakeUrls() {
    const SocialLinks& links = SocialLinks::Current();
    L().urlSet = {
        {ESNSType::Instagram, links.instagram}, {ESNSType::TikTok, links.tiktok}, {ESNSType::Youtube, links.youtube}};
    // The shipped address stays unless the remote value is there and not empty.
    for (auto& [type, url] : L().urlSet)
        if (const auto value = Remote(LinkKey(type)); value && !value->empty()) url = *value;
}

bool TryOpenSNS(ESNSType type) {
    // Made once, so a remote value that arrives later has no effect in this run.
    if (L().urlSet.empty()) MakeUrls();
    const auto found = L().urlSet.find(type);
    if (found == L().urlSet.end()) {
        Log::Warning(Format("[Varnholt.SNSLinker.TryOpenSNS] Not found {0} url.", type));
        return false;
    }
    // Remote values can say anything, so only the safe opener may take them.
    SafeOpenURL::Open(found->second);
    // Tells that an address was found and handed over, not that a page opened.
    return true;
}

int GetRewardAmount(ESNSType type) {
    const auto value = Remote(RewardKey(type));
    if (!value) return 0;
    int amount = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), amount);
    // The whole text must be a number that fits an int: "50" gives 50, while "50 coins", "+5", an
    // empty text or an overflow give 0. Negative amounts become 0 too.
    return error == std::errc() && end == value->data() + value->size() ? std::max(amount, 0) : 0;
}

}  // namespace SNSLinker
