/*
 * Registers what the app can open: the build settings as a resource, each scene as a name with the
 * function that builds it, and gallery views of the loading screen. The first scene is little more
 * than a camera that clears to the splash colour, the App and the InitializeScene component.
 * Builders are handed over as functions and get their root when a scene is built.
 */
#include "content/scenes/scenes.h"

#include "app/app.h"
#include "app/build_setting.h"
#include "app/loading/initialize_scene.h"
#include "content/gallery.h"
#include "content/views/devtools/devtools_views.h"
#include "devtools/cheats/ad_test_ui.h"
#include "devtools/samples/scroll_view_sample.h"
#include "engine/render/camera.h"
#include "platform/app_info.h"

namespace {

// The desktop's services only need ids to be there and to differ.
std::shared_ptr<BuildSetting> ShippedBuildSetting() {
    const auto setting = std::make_shared<BuildSetting>();
    setting->_code = "patchora";
    setting->_bundleId = AppInfo::IDENTIFIER;
    setting->_appsflyerDevKey = "local";
    // The chained assignment gives both platforms the same ids, each in its own copy.
    setting->_aos = setting->_ios = {._appsflyerAppId = AppInfo::IDENTIFIER,
                                     ._rewardedVideo = "local-rewarded",
                                     ._interstitial = "local-interstitial",
                                     ._banner = "local-banner",
                                     ._mrec = "local-rectangle",
                                     ._appopen_ads = "local-app-open-direct",
                                     ._max_appopen_ads = "local-app-open"};
    return setting;
}

void BuildFirstScene(Ref<Transform> root) {
    // Only the colour, so that the first picture needs no more of the drawing than a clear.
    const Ref<Camera> splash = GameObject::Create("Camera", root)->AddComponent<Camera>();
    splash->backgroundColor = SPLASH_COLOR;
    // A mask of zero matches no layer, so the camera clears the screen and draws nothing else.
    splash->cullingMask = 0;
    GameObject::Create("App", root)->AddComponent<App>();
    GameObject::Create("InitializeScene", root)->AddComponent<InitializeScene>();
}

void AddLoaderViews() {
    // The four views run the same launch from scene 0 and differ only in the delay and the size.
    // The delays have to follow any change in the timing of the logos or the fade, or a view will
    // show another stage than its name says.
    const auto launch = [](GalleryRun&) { Scenes::Load(0); };
    Gallery::AddView("loading/logo", launch).After(0.9f).Sized(540, 960);
    Gallery::AddView("loading/fade", launch).After(1.6f).Sized(540, 960);
    Gallery::AddView("loading/gauge", launch).After(2.7f);
    Gallery::AddView("loading/landscape", launch).After(2.7f).Sized(1280, 720);
}

}  // namespace

void RegisterScenes() {
    Resources::Add<BuildSetting>(BuildSetting::RESOURCE_PATH, ShippedBuildSetting);
    // The order counts: the loader views start the app by index 0, which is the scene added first.
    Scenes::Add("Initialize", BuildFirstScene);
    Scenes::Add("Loader", BuildLoaderScene);
    Scenes::Add("Game", BuildGameScene);
    Scenes::Add(SampleAds::SCENE, BuildSampleAdsScene);
    Scenes::Add(ScrollViewSample::SCENE, BuildScrollViewSampleScene);
    AddLoaderViews();
}
