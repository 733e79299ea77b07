/*
 * Shows a feature's update notice in a view whose prefab path comes from the settings. The view is
 * loaded on first use and kept in a per-run object beside the visible flag, which is cleared
 * before the caller hears the result.
 */
#include "app/update/update_notify_helper.h"

#include "app/notices/lasting_view.h"

namespace {

struct FeatureUpdateNotice : Object {
    Ref<IUpdateNotifyPopupView> view;
    bool isVisible = false;
};

FeatureUpdateNotice& Notice() { return PerRun<FeatureUpdateNotice>(); }

bool Fail(const std::string& error) {
    Log::Error(error);
    return false;
}

}  // namespace

void UpdateNotifyHelper::ShowPopup(Callback<EResult> onHideCallback) {
    if (IsVisiblePopup() || !TryLoadView()) return onHideCallback(EResult::NotNow);
    Notice().isVisible = true;
    Notice().view->Show({&Notice(), [onHideCallback](EResult result) {
                             // Cleared first, so that the callback can show the notice again.
                             Notice().isVisible = false;
                             onHideCallback(result);
                         }});
}

void UpdateNotifyHelper::HidePopup() {
    // Does nothing when the notice isn't shown. Otherwise the flag goes off before the view is
    // told to hide.
    if (std::exchange(Notice().isVisible, false)) Notice().view->Hide();
}

bool UpdateNotifyHelper::IsVisiblePopup() { return Notice().isVisible; }

bool UpdateNotifyHelper::TryLoadView() {
    // Only success is kept; after a failure the next call reads the settings again.
    if (Notice().view) return true;
    const auto settings = Resources::Load<UpdateNotifySettings>(UpdateNotifySettings::SettingsPath);
    if (!settings) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    const std::string& path = settings->viewPrefabPath;
    if (path.empty()) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
    // Checked on its own, so the log tells a prefab that won't load from one without the needed
    // interface.
    if (!Template(path)) return Fail("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);
    Notice().view = MakeLastingView<IUpdateNotifyPopupView>(path);
    return Notice().view ||
           Fail("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " + path);
}
