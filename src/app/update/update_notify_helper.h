#pragma once

#include <string>

#include "engine/core/event.h"

// Tells the player that one feature needs a newer version, in a view that the game supplies.
namespace UpdateNotifyHelper {

enum class EResult { Update = 1, NotNow = 2 };

// Answers NotNow at once when it is already shown or has no view.
void ShowPopup(Callback<EResult> onHideCallback);
void HidePopup();
bool IsVisiblePopup();
bool TryLoadView();

}  // namespace UpdateNotifyHelper

struct UpdateNotifySettings {
    static constexpr char SettingsPath[] = "Varnholt/UpdateNotifySettings";

    std::string viewPrefabPath = "VRN_UpdateNotifyPopup/UpdateNotifyPopupView";
};

class IUpdateNotifyPopupView {
public:
    virtual void Show(Callback<UpdateNotifyHelper::EResult> onCloseCallback) = 0;
    virtual void Hide() = 0;

protected:
    ~IUpdateNotifyPopupView() = default;
};
