#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/kit/locale/font_data.h"

class TextLabel;

// Keeps a label in the font of the player's language.
class FontChangeListener : public Component {
public:
    Ref<TextLabel> label;
    bool canChangeFont = true;
    std::string materialKey{FontData::BASIC_MATERIAL};
    // The language whose font the label was built with.
    SystemLanguage currentLanguage = SystemLanguage::English;
    // Raised after the label's font was set.
    Event<> onFontChangeEvent;
    LINKS(label)

    void Start() override;
    void OnDestroy() override;

    FontHandle Font() const;
    void SetFont(FontHandle font);
    TextMaterial FontSharedMaterial() const;
    void SetFontSharedMaterial(const TextMaterial& material);

private:
    bool _registeredOnChangeListener = false;
};
