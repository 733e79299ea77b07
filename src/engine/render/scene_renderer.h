#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/mesh_queue.h"
#include "engine/render/sprite_atlas.h"

class Camera;
class Drawable;
class GameObject;
class RenderTarget;
enum class DrawSpace;

// Draws the scene: PerRun<SceneRenderer>(). It is made, and OpenGL first touched, only when a picture is wanted. It
// uses the window's context, or else opens one without a display; it throws when there is none to be had.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Every enabled camera, then the overlays.
    void DrawScreen();
    Bitmap ReadScreen();
    // Stretches what DrawScreen drew over the window.
    void Present(int width, int height);
    // Returns once the graphics card has done all that it was given.
    void Finish();
    // Of the last DrawScreen.
    const FrameStats& Stats() const { return _stats; }
    // From the next DrawScreen on, each picture's draw calls are also put into `recording`, emptied first; null
    // stops it.
    void Record(DrawRecording* recording) { _recording = recording; }
    GpuUsage Usage() const;

    void DrawToTexture(const Camera& camera);
    Bitmap ReadPixels(RenderTexture& texture);
    // The model's meshes, which may be inactive, fitted into a picture with a clear background.
    Bitmap Photograph(const GameObject& model, Vec3 viewAngles, int width, int height);

private:
    struct Device;

    struct QueuedDrawable {
        Drawable* drawable;
        float distance;
        uint64_t arrival;
    };

    void DrawCamera(const Camera& camera, RenderTarget& target);
    // In the world, `under` picks the pictures under the figures that show through, or those over them.
    void DrawFlat(DrawSpace space, const Camera* camera, RenderTarget& target, bool under = false);
    static bool IsScreenHidden();
    void QueueDrawables(DrawSpace space, const Camera* camera, bool under);

    std::unique_ptr<Device> _device;
    SpriteAtlas _atlas;
    DrawList _list{_atlas};
    MeshQueue _meshes;
    // Of the model being photographed, which may be while `_meshes` are drawn.
    MeshQueue _photoMeshes;
    std::vector<QueuedDrawable> _drawables;
    std::vector<std::pair<uint64_t, const Camera*>> _cameras;
    FrameStats _stats;
    DrawRecording* _recording = nullptr;
};
