/*
 * Saves a camera's picture as a PNG file. SaveScene checks and completes the path, Photograph
 * renders or takes over the camera's target and copies it into a texture, and the bitmap is then
 * written to disk.
 */
#include "framework/imaging/screen_shot_util.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/imaging/texture_extensions.h"
#include "framework/imaging/texture_scale_util.h"

namespace {

TexturePtr Photograph(const Ref<Camera>& camera, int size) {
    constexpr int LARGEST_SMOOTHED = 1023;
    // Taking the target also clears it on the camera. Only a camera that had none is rendered
    // here.
    RenderTexturePtr target = std::exchange(camera->targetTexture, nullptr);
    if (!target) {
        target = RenderTexture::Create(size, size);
        TextureExtensions::Capture(target, camera);
    }
    const TexturePtr picture = Texture::Create(Bitmap(size, size));
    picture->Write(target->ReadPixels(), 0, 0);
    // The size stays the same, but bilinear sampling steps by (size - 1) / size, so neighbouring
    // pixels blend a little: at 512, pixel 256 reads from 255.5.
    if (size <= LARGEST_SMOOTHED) TextureScaleUtil::ChangeScale(picture, size, size);
    return picture;
}

}  // namespace

void ScreenShotUtil::SaveScene(std::string folder, std::string fileName, const Ref<Camera>& camera, int outputSize) {
    if (folder.empty()) return Log::Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
    std::filesystem::create_directories(folder);
    if (folder.ends_with('/')) folder.pop_back();
    if (fileName.empty()) return Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
    if (fileName.find(".png") == std::string::npos) fileName += ".png";
    if (!camera) return Log::Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");

    const std::string path = folder + "/" + fileName;
    // The size is tested first, so no texture is created with a size of zero or less.
    if (outputSize > 0 && Photograph(camera, outputSize)->Pixels().SavePng(path)) {
        Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
    } else {
        Log::Error("[ScreenShotUtil.SaveScene] Could not write " + path);
    }
}
