#pragma once

#include "platform/consent.h"

// Asks once, in the countries whose law wants that.
class DesktopConsent : public Consent, public Object {
public:
    explicit DesktopConsent(std::string_view country);

    void Update(Callback<Error> done) override;
    ConsentStatus Status() const override;
    void LoadForm(Callback<Error> done) override;
    void ShowForm(Callback<Error> dismissed) override;

private:
    bool _isRequired;
};
