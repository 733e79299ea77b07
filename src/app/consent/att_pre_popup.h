#pragma once

#include "ui/kit/views/ui_base.h"

class TextLabel;

// Explains, in the device's language, the system's question about tracking that is to follow. For the platforms that
// ask one.
namespace ATTPrePopupManager {

inline constexpr char VIEW_PREFAB_PATH[] = "ATTPrePopup/ATTPrePopupView";

// Calls back when it is closed, or at once when it cannot be shown.
void ShowPopup(Callback<> onHideCallback);
bool IsVisiblePopup();
// Forgets that it is shown; the view stays.
void Hide();

}  // namespace ATTPrePopupManager

class ATTPrePopupView : public UIBase {
public:
    Ref<Button> BTN_OK;
    Ref<TextLabel> TXT_Title, TXT_Message1, TXT_Message2, TXT_OK;
    LINKS(BTN_OK, TXT_Title, TXT_Message1, TXT_Message2, TXT_OK)

    void Show(Callback<> onHideCallback);
    void Hide();
    void OnButtonEvent(Ref<Button>) override { Hide(); }

private:
    bool RefreshView();

    Callback<> _onHideCallback;
};
