/*
 * Builds the shared glyph pools on first use, under a root object that survives scene changes,
 * unless the settings give printers pools of their own.
 */
#include "ui/kit/image_text/image_text_manager.h"

#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"

ImageTextManager& ImageTextManager::Instance() {
    ImageTextManager& manager = PerRun<ImageTextManager>();
    if (!manager._root && !ImageTextSetting::Instance().setInnerObjectPool) manager.Init();
    return manager;
}

void ImageTextManager::Init() {
    // Set before the themes are built, so an early return below is not retried by each call of
    // Instance.
    _root = GameObject::Create("ImageTextPools");
    DontDestroyOnLoad(_root);
    for (const ImageTextThemeData& data : ImageTextSetting::Instance().datas) {
        // A repeated theme ends the loop, so the entries after it get no pools.
        if (Has(data.theme))
            return DebugLogger::LogError(Format("aleady in _themePoolTable : {0}", EnumName(data.theme)));
        Build(data, _root->transform);
    }
}

void ImageTextManager::Release() {
    Destroy(std::exchange(_root, nullptr));
    ImageTextPoolTable::Release();
}
