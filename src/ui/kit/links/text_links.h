#pragma once

#include "engine/engine.h"
#include "engine/text/font_asset.h"
#include "engine/ui/event_system.h"

// Opens the address that a tapped link of its object's label has as its id.
class TMProHyperLink : public Component, public PressHandler {
public:
    void Awake() override;
    void OnPointerClick(PointerEvent& event) override;

protected:
    virtual void OpenLink(const std::string& id);
};

// A notice whose links "PrivacyPolicy" and "TermsOfService" open those pages, and read in Korean when the game does.
class PolicyTMPLink : public TMProHyperLink {
public:
    void Start() override;

protected:
    void OpenLink(const std::string& id) override;

private:
    void ApplyLanguage();

    std::string _originalText, _koreanText;
    FontHandle _originalFont;
    TextMaterial _originalMaterial;
};
