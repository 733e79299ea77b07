/*
 * Opens links through the platform's opener and shows a toast when that reports failure. The legal
 * pages are joined from the publisher's site, a path and a language code, and go through the same
 * call.
 */
#include "ui/kit/links/safe_open_url.h"

#include "app/app.h"
#include "engine/core/format.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "statics/locale.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

constexpr std::string_view PUBLISHER_SITE = "https://varnholt.example";

bool OpenLegalPage(std::string_view path) {
    // Korean gets its own pages; any other language gets the English ones.
    return SafeOpenURL::Open(
        Format("{0}/{1}?lang={2}", PUBLISHER_SITE, path, App::Language() == SystemLanguage::Korean ? "ko" : "en"));
}

}  // namespace

// A press that leads nowhere says so, rather than seeming to do nothing.
bool SafeOpenURL::Open(const std::string& url) {
    const bool opened = Platform::Current().linkOpener->Open(url);
    if (!opened) SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("LINK_NOT_OPENED"));
    return opened;
}

Routine SafeOpenURL::Co_Open(std::string url, Callback<bool> onResult) {
    const bool opened = Open(url);
    // The result is known before the wait, and the callback gets it two frames later whether or
    // not the link opened.
    co_await NextFrame();
    co_await NextFrame();
    onResult(opened);
}

bool SafeOpenURL::OpenPrivacyPolicy() { return OpenLegalPage("privacypolicy"); }

bool SafeOpenURL::OpenTermsOfService() { return OpenLegalPage("legal/game-service-terms"); }
