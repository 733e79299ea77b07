#pragma once

#include <array>

#include "engine/render/assets.h"
#include "engine/ui/rect_transform.h"

class Image;

// Base of a tutorial's overlay: a dimmed view with a pointing hand.
class TutorialView : public Component {
public:
    static constexpr Vec3 FINGER_SCALE{0.9f}, FINGER_END_POSITION{7, -140, 0};

    Ref<RectTransform> viewRect, backgroundRect, handsRect;
    Ref<Image> handsImage;
    // Released, then pressed.
    std::array<SpritePtr, 2> hands;
    LINKS(viewRect, backgroundRect, handsRect, handsImage, hands)

    virtual void Init(Callback<> closeAction) = 0;
    virtual void Clear() = 0;
    virtual void Refresh(int stepNumber) = 0;

    void Open(int stepNumber);
    void Close() { gameObject->SetActive(false); }
    void Touch();
    void TouchIn();

protected:
    bool _isInit = false;
    Callback<> _closeAction;
};
