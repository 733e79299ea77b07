#pragma once

#include "engine/engine.h"

class Button;
class RectTransform;
class Slider;
class StarCreator;
class TextLabel;

// The HUD's bar of star level and experience, which is also the button of the reward track.
class StarProgressUI : public Component {
public:
    Ref<RectTransform> RTF_Star;
    Ref<TextLabel> TMP_Level, TMP_Exp;
    Ref<GameObject> GO_Reddot;
    Ref<Button> BTN_BattlePath;
    Ref<Slider> slider;
    LINKS(RTF_Star, TMP_Level, TMP_Exp, GO_Reddot, BTN_BattlePath, slider)

    Ref<RectTransform> StarTransform() const { return RTF_Star; }
    Ref<Transform> Parent() const { return transform->Parent(); }

    // Only the first call counts.
    void Init(Callback<> openAction);
    // `level` counts from 0. Animated, stars fly in from the world position and the bar moves as they land.
    void Set(bool levelUp, int level, int prevExp, int exp, int needExp, Vec3 from, bool animate);
    void Set(bool levelUp, int level, int exp, int needExp, Vec3 from, bool animate) {
        Refresh(levelUp, level, exp, needExp, from, animate);
    }
    void Refresh(bool levelUp, int level, int exp, int needExp, Vec3 from, bool animate);
    void RefreshRedDot(bool levelUp);
    bool CheckBattlePathReceiveItem() const;
    void OnButtonEvent(const Ref<Button>& button);

private:
    void SlideAnimation(int level, int startExp, int targetExp, int maxExp);
    void RefreshText(int level, float exp, int maxExp);

    std::shared_ptr<StarCreator> _starCreator;
    Callback<> _openAction;
    int _prevExp = 0;
};
