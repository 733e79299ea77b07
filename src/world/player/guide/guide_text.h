#pragma once

#include <string_view>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class TextLabel;

// The pulsing line that says what to do next.
class GuideText : public Component {
public:
    Ref<TextLabel> label;
    LINKS(label)

    void OnEnable() override;
    void OnDisable() override { _pulse.Kill(); }

    void Active(std::string_view id);
    void InActive() { gameObject->SetActive(false); }

private:
    Tween _pulse;
};
