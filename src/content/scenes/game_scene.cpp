#include "app/app_infomation.h"
#include "app/loading/loader.h"
#include "app/performance/auto_frame_rate.h"
#include "content/scenes/scenes.h"
#include "content/sound/sounds.h"
#include "engine/render/camera.h"

void BuildGameScene(Ref<Transform> root) {
    const Ref<GameObject> device = GameObject::Create("Device", root);
    device->AddComponent<AppInfomation>();
    device->AddComponent<AutoFrameRate>();

    AddSoundManager(root);
    GameObject::Create("Main Camera", root)->AddComponent<Camera>()->isMain = true;

    NotBuiltYet("GameManager::LoadingCheck");
    Loader::SetIsOpeningStart(true);
}
