/*
 * Gives its label the current font at the start if it was built for another language, then
 * registers so that the manager can reach it through the two setters on each later change.
 */
#include "ui/kit/locale/font_change_listener.h"

#include "engine/ui/text_label.h"
#include "ui/kit/locale/font_manager.h"

void FontChangeListener::Start() {
    if (!canChangeFont) return;
    FontManager& manager = FontManager::Instance();
    if (manager.CurrentLanguage() != currentLanguage) manager.ApplyFont(this);
    manager.RegisterListener(this);
    _registeredOnChangeListener = true;
}

void FontChangeListener::OnDestroy() {
    // The flag keeps a listener that never registered from calling Instance, which could
    // initialise the manager just for this.
    if (std::exchange(_registeredOnChangeListener, false)) FontManager::Instance().UnregisterListener(this);
}

FontHandle FontChangeListener::Font() const { return label ? label->Font() : nullptr; }

void FontChangeListener::SetFont(FontHandle font) {
    if (label) label->SetFont(std::move(font));
    onFontChangeEvent.Raise();
}

TextMaterial FontChangeListener::FontSharedMaterial() const { return label ? label->FontMaterial() : TextMaterial{}; }

void FontChangeListener::SetFontSharedMaterial(const TextMaterial& material) {
    if (label) label->SetFontMaterial(material);
}
