#include "platform/desktop/start_up/desktop_consent.h"

#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "platform/desktop/answer_later.h"
#include "platform/desktop/start_up/consent_form.h"

namespace {

constexpr char OBTAINED_KEY[] = "desktop_consent_obtained";
// The European Economic Area, Switzerland and the United Kingdom.
constexpr std::string_view REGULATED_COUNTRIES[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                    "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                                    "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

}  // namespace

DesktopConsent::DesktopConsent(std::string_view country)
    : _isRequired(std::ranges::count(REGULATED_COUNTRIES, country) > 0) {}

void DesktopConsent::Update(Callback<Error> done) { AnswerLater(done, Error()); }

ConsentStatus DesktopConsent::Status() const {
    if (!_isRequired) return ConsentStatus::NotRequired;
    return Preferences::GetBool(OBTAINED_KEY) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void DesktopConsent::LoadForm(Callback<Error> done) {
    AnswerLater(done, Template(ConsentForm::PATH) ? Error() : Error("there is no consent form"));
}

void DesktopConsent::ShowForm(Callback<Error> dismissed) {
    const Ref<ConsentForm> form = Template(ConsentForm::PATH).Instantiate<ConsentForm>();
    DontDestroyOnLoad(form->gameObject);
    form->accepted = {this, [dismissed] {
                          Preferences::SetBool(OBTAINED_KEY, true);
                          Preferences::Save();
                          AnswerLater(dismissed, Error());
                      }};
}
