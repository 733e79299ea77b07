#pragma once

#include "engine/engine.h"

class Button;
class TextLabel;

// The top slot's follow button, with a red dot while no network is followed yet.
class SNSFollowButton : public Component {
public:
    Ref<Button> _btnSelf;
    Ref<GameObject> GO_Reddot;
    Ref<TextLabel> TMP_Follow;
    LINKS(_btnSelf, GO_Reddot)

    // `callback` runs once the popup that a press opens has closed.
    void Init(Callback<> callback);
    void Open();
    void Close() { gameObject->SetActive(false); }
    bool IsOpen() const { return gameObject->ActiveSelf(); }
    void SetReddot();
    void SetText() {}
};
