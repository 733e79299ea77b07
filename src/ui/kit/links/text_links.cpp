/*
 * Turns a tap on a label's link into the opening of a page, and keeps the policy notice's wording
 * and font in step with the language. The base class finds the link under the pointer and passes
 * its id to the virtual OpenLink, which opens the id as an address or, in the notice, picks one of
 * two legal pages. The notice builds both wordings once at its start, and later only switches
 * between them.
 */
#include "ui/kit/links/text_links.h"

#include "app/app.h"
#include "engine/ui/text_label.h"
#include "ui/kit/links/safe_open_url.h"
#include "ui/kit/locale/font_manager.h"

namespace {

constexpr std::string_view PRIVACY_LINK = "PrivacyPolicy", TERMS_LINK = "TermsOfService";

// Searches from the link's own tag on, as the same words may also stand outside it.
void ReplaceWords(std::string& text, const TextLink& link, std::string_view words) {
    // The searches run from the inside out: a link tag, the id, the end of that tag, then the
    // words. A search that fails gives npos, from which the next ones fail too, so the text stays
    // as it was.
    const size_t start = text.find(link.words, text.find('>', text.find(link.id, text.find("<link"))));
    if (start != std::string::npos) text.replace(start, link.words.size(), words);
}

}  // namespace

void TMProHyperLink::Awake() { GetComponent<TextLabel>()->raycastTarget = true; }

void TMProHyperLink::OnPointerClick(PointerEvent& event) {
    if (const auto link = GetComponent<TextLabel>()->LinkAt(event.position)) OpenLink(link->id);
}

void TMProHyperLink::OpenLink(const std::string& id) { SafeOpenURL::Open(id); }

void PolicyTMPLink::Start() {
    TextLabel& label = *GetComponent<TextLabel>();
    _originalText = _koreanText = label.Text();
    _originalFont = label.Font();
    _originalMaterial = label.FontMaterial();
    for (const TextLink& link : label.Links()) {
        if (link.id == PRIVACY_LINK) ReplaceWords(_koreanText, link, "개인정보처리방침");
        if (link.id == TERMS_LINK) ReplaceWords(_koreanText, link, "이용약관");
    }
    ApplyLanguage();
    FontManager::Instance().RegisteListener({this, &PolicyTMPLink::ApplyLanguage});
}

void PolicyTMPLink::ApplyLanguage() {
    // Must come before the language is read, as the first call to Instance may itself change the
    // language.
    const FontManager& fonts = FontManager::Instance();
    const bool isKorean = App::Language() == SystemLanguage::Korean;
    const bool takesFont = isKorean && fonts.CurrentFontAsset();
    TextLabel& label = *GetComponent<TextLabel>();
    label.SetFont(takesFont ? fonts.CurrentFontAsset() : _originalFont);
    label.SetFontMaterial(takesFont ? fonts.CurrentFontDefaultMaterial().value_or(_originalMaterial)
                                    : _originalMaterial);
    label.SetText(isKorean ? _koreanText : _originalText);
}

void PolicyTMPLink::OpenLink(const std::string& id) {
    if (id == PRIVACY_LINK) SafeOpenURL::OpenPrivacyPolicy();
    if (id == TERMS_LINK) SafeOpenURL::OpenTermsOfService();
}
