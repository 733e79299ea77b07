/*
 * Creates scene objects from templates, places them, and destroys them again. The component
 * versions in the header build on Instantiate here and report through LogMissingComponent.
 */
#include "framework/assets/object_util.h"

#include "engine/core/format.h"

namespace ObjectUtil {

Ref<GameObject> Instantiate(const Template& source, const Ref<Transform>& parent, const Pose& pose) {
    if (!source) {
        Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return {};
    }
    // Declared outside the lambda, so that a creation that fails leaves it empty for the check
    // below.
    Ref<GameObject> object;
    Guarded(source.Path(), [&] { object = source.Instantiate(parent); });
    if (!object) {
        Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return {};
    }
    // Set once the object has its parent, since the pose is relative to it.
    object->transform->SetLocalPose(pose.pos, pose.rot, pose.scale);
    return object;
}

void LogMissingComponent(bool objectExists, const std::type_info& type) {
    Log::Error(Format(objectExists ? "[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {0}"
                                   : "[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {0}",
                      TypeName(type)));
}

void SafeDestroy(const Ref<Component>& component) {
    if (component) Destroy(component->gameObject);
}

void ChangeLayerWithAllChilds(const Ref<GameObject>& object, int layer) {
    if (object) object->SetLayerRecursively(layer);
}

}  // namespace ObjectUtil
