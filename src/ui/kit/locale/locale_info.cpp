/*
 * Hands a placed label and its key to LocaleHelper at the start, while an empty key leaves the
 * text as it was placed.
 */
#include "ui/kit/locale/locale_info.h"

#include "engine/ui/text_label.h"
#include "ui/kit/locale/locale_helper.h"

void LocaleInfoForTMP::Start() {
    if (!localeKey.empty()) LocaleHelper::Localize(label, localeKey);
}

void LocaleInfo::Start() {
    if (localeKey != LocaleHelper::NOP_KEY) LocaleInfoForTMP::Start();
}

void StringChange::Start() {
    _textMesh = GetComponent<TextLabel>();
    ChangeString();
}

void StringChange::ChangeString() {
    if (!id.empty()) LocaleHelper::Localize(_textMesh, id);
}
