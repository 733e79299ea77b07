/*
 * Turns a click on a text link into an action by the link's id. PublicWebData opens a popup inside
 * the game, and an id listed in PAGES opens that path on the site held in brightData.
 */
#include "features/boosts/bright_data_tmp_link.h"

#include "engine/ui/text_label.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/links/safe_open_url.h"

void BrightDataTMPLink::OnPointerClick(PointerEvent& event) {
    constexpr std::pair<std::string_view, const char*> PAGES[] = {
        {"BrightData", ""},
        {"PrivacyPolicy", "/legal/sdk-privacy"},
        {"EULA", "/legal/sdk-eula"},
        {"LearnMore", "/users#learn-more-about-bright-sdk-web-indexing"}};

    const std::optional<TextLink> link = gameObject->GetComponent<TextLabel>()->LinkAt(event.position);
    // A click beside the links does nothing.
    if (!link) return;
    if (link->id == "PublicWebData") Hud().Notices().BrightDataPublicWebDataPopupOpen();
    for (const auto& [id, path] : PAGES)
        if (link->id == id) SafeOpenURL::Open(brightData + path);
}
