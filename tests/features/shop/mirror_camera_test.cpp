#include "features/shop/skin/mirror_camera.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"

namespace {

constexpr int SIZE = 64;

// Two cameras film the same scene into pictures of their own, the second through a mirror.
class MirrorCameraTest : public EngineTest {
protected:
    MirrorCameraTest() {
        Screen::SetSystemSize(SIZE, SIZE);
        // A solid, lit and lopsided subject: any face drawn from the wrong side, or any flip that is not one, shows.
        AddModel({}, "Tower", LazyMesh([] { return Box({1, 2, 1}, palette::RED).At(0.8f, 0, 0); }));
        AddModel({}, "Ball", LazyMesh([] { return Sphere(0.6f, palette::BLUE).At(-0.9f, 1.2f, 0.5f); }));
        plain = Film("Plain");
        mirrored = Film("Mirrored");
        mirrored->gameObject->AddComponent<MirrorCamera>();
        // The mirrored one draws first, so that a culling left inverted would spoil the plain one's picture.
        mirrored->depth = -1;
    }

    Ref<Camera> Film(std::string name) {
        const Ref<Camera> camera = Spawn<Camera>(std::move(name));
        camera->transform->SetPosition({1.5f, 2.5f, -6});
        camera->transform->SetEulerAngles({20, -10, 0});
        camera->orthographicSize = 2;
        camera->targetTexture = RenderTexture::Create(SIZE, SIZE);
        return camera;
    }

    static Bitmap Picture(const Ref<Camera>& camera) { return camera->targetTexture->ReadPixels(); }

    // Of the pixels of one picture that differ from those of the other, flipped or not. Pixels on an edge are left
    // out: a line is not rasterised quite the same from the other side.
    static int Mismatches(const Bitmap& one, const Bitmap& other, bool flipped = true) {
        const auto seen = [&](int x, int y) { return one.At(flipped ? SIZE - 1 - x : x, y); };
        const auto isInside = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (!(seen(x + dx, y + dy) == seen(x, y))) return false;
            return true;
        };
        int mismatches = 0;
        for (int y = 1; y < SIZE - 1; ++y)
            for (int x = 1; x < SIZE - 1; ++x)
                if (isInside(x, y) && !(seen(x, y) == other.At(x, y))) ++mismatches;
        return mismatches;
    }

    void Draw(int frames = 1) {
        Step(frames);
        Screen::Capture();
    }

    Ref<Camera> plain, mirrored;
};

TEST_F(MirrorCameraTest, ShowsTheSceneFlippedLeftToRightWithEveryFaceAndSparesTheNextCamera) {
    Draw(2);
    const Bitmap before = Picture(plain), flipped = Picture(mirrored);
    EXPECT_NE(Mismatches(before, before), 0) << "the subject must not look the same in a mirror";
    EXPECT_EQ(Mismatches(before, flipped), 0);

    mirrored->SetEnabled(false);
    Draw();
    EXPECT_EQ(Mismatches(Picture(plain), before, false), 0);
}

TEST_F(MirrorCameraTest, FollowsAChangeOfTheCamerasSizeAtOnce) {
    for (const float size : {1.2f, 3.5f}) {
        plain->orthographicSize = mirrored->orthographicSize = size;
        Draw();
        EXPECT_EQ(Mismatches(Picture(plain), Picture(mirrored)), 0) << size;
    }
}

}  // namespace
