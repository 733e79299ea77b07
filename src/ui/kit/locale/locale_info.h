// Components that localise a placed text at their first frame.
#pragma once

#include <string>

#include "engine/scene/component.h"

class TextLabel;

// Takes every key for a real one.
class LocaleInfoForTMP : public Component {
public:
    Ref<TextLabel> label;
    std::string localeKey;
    LINKS(label)

    void Start() override;
};

// Leaves the text alone when its key is LocaleHelper::NOP_KEY.
class LocaleInfo : public LocaleInfoForTMP {
public:
    void Start() override;
};

using LocaleInfoTMP = LocaleInfo;
using LocaleInfoText = LocaleInfo;

// Finds the text on its own object, and can be asked to localise it again.
class StringChange : public Component {
public:
    std::string id;

    void Start() override;
    void ChangeString();

private:
    Ref<TextLabel> _textMesh;
};
