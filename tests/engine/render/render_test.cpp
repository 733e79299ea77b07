/*
 * Draws small scenes into a picture of the screen and checks single pixels, frame counters and
 * camera sums against values worked out by hand. The Drawing fixture holds one camera, a disabled
 * overlay painter, a plain unlit material and the last picture taken. A test spawns renderers,
 * calls Capture or Paint, and then reads that picture through Shows or the counters through Stats,
 * so whatever it changes in the scene counts from the next capture on. The projection, box and
 * bounds tests take no picture and compare numbers, several of them bit for bit. The test of a
 * run's screen stands outside the fixture, because it has to make and end its own Runtime twice.
 */
#include <cstring>
#include <set>

#include "engine/core/runtime.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particle_graphic.h"
#include "support/engine/engine_test.h"

namespace {

// SKY is the fixture camera's background, so a pixel expected to be SKY means that nothing was
// drawn there. Its three channels differ, which lets a blended or added colour be told from a
// plain one.
constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, SKY{0.2f, 0.4f, 0.6f};

// Red above blue, with a green frame 4 units wide.
constexpr char FRAMED_SVG[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">
    <rect width="32" height="32" fill="#0f0"/><rect x="4" y="4" width="24" height="12" fill="#f00"/>
    <rect x="4" y="16" width="24" height="12" fill="#00f"/></svg>)";

// A unit square that faces -z, cut into strips to give it weight.
MeshData Square(Color color, uint32_t strips = 1) {
    // With n strips this gives 2(n + 1) vertices and 2n triangles: 4 and 2 for the default, 402
    // and 400 for the 200 strips that several tests use. The count must be at least 1, since each
    // x is divided by it.
    MeshData data;
    // Runs to strips inclusive, because n strips have n + 1 edges. Each edge pushes its lower
    // vertex and then its upper one, so lower vertices have even indices and upper ones odd.
    for (uint32_t i = 0; i <= strips; i++)
        for (const float y : {-0.5f, 0.5f})
            data.vertices.push_back({{static_cast<float>(i) / strips - 0.5f, y, 0}, -Vec::FORWARD, color});
    // Here i is the lower left vertex of a strip, hence the steps of two. For the first strip the
    // triangles are 0, 1, 3 and 0, 3, 2: lower left, upper left, upper right, then back round by
    // the lower right. Both wind clockwise as seen from -z; the other way round, the square would
    // show its back to the camera.
    for (uint32_t i = 0; i < strips * 2; i += 2)
        data.indices.insert(data.indices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    return data;
}

// Lets a test put any drawing into the overlay as a lambda. The function has to be set before the
// painter is drawn, because calling an empty std::function throws; the fixture therefore keeps the
// painter disabled until Paint has given it one.
class Painter : public Drawable {
public:
    std::function<void(DrawList&)> paint;

    DrawSpace Space() const override { return DrawSpace::Overlay; }
    void Draw(DrawList& list, const Camera*) override { paint(list); }
};

// A screen of 100 x 100 pixels that shows the world from -5 to 5.
class Drawing : public EngineTest {
protected:
    // The members with initialisers below are made before this body runs, so the camera exists
    // here. At 100 pixels for 10 units, a world point lands at pixel 50 + 10 times its x or y,
    // with y counted upwards: the world point (3, 0) is the pixel (80, 50). Nearly all the pixel
    // positions in the tests come from this sum.
    Drawing() {
        Screen::SetSystemSize(100, 100);
        camera->transform->SetPosition({0, 0, -10});
        camera->backgroundColor = SKY;
    }

    // The scale of 2 makes the unit square 2 units wide, so it covers 20 pixels: one at x = -1
    // reaches from pixel 30 to 50. Without a material it takes the shared unlit one, which leaves
    // the mesh's own colours as they are.
    Ref<MeshRenderer> Show(MeshPtr mesh, Vec3 position, MaterialPtr material = nullptr) {
        const Ref<MeshRenderer> renderer = Spawn<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->SetSharedMaterial(material ? material : unlit);
        renderer->transform->SetLocalPose(position, Quat(), Vec3(2));
        return renderer;
    }
    Ref<MeshRenderer> Show(Color color, Vec3 position, MaterialPtr material = nullptr) {
        return Show(Mesh::Create(Square(color)), position, std::move(material));
    }

    // The function stays set and the painter enabled after this returns, so later calls of Capture
    // draw the overlay again until a test disables the painter.
    void Paint(std::function<void(DrawList&)> paint) {
        painter->paint = std::move(paint);
        painter->SetEnabled(true);
        Capture();
    }
    void Capture() { picture = Screen::Capture(); }
    const FrameStats& Stats() { return PerRun<SceneRenderer>().Stats(); }

    // Compares with a tolerance of 0.03 in each channel, alpha included, which is about 7 steps of
    // 255 and takes up the rounding of blends. A failure names the colour found; the plus before
    // the alpha makes it print as a number and not as a character.
    testing::AssertionResult Shows(int x, int y, Color32 wanted) {
        const Color32 seen = picture.At(x, y);
        const Color off = seen.ToColor() - wanted.ToColor();
        if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.ToColor().ToHex() << " at alpha " << +seen.a;
    }

    Ref<Camera> camera = Spawn<Camera>();
    // Made disabled at once, as it has no function to call yet. A test that never calls Paint gets
    // no overlay at all.
    Ref<Painter> painter = [this] {
        const Ref<Painter> made = Spawn<Painter>();
        made->SetEnabled(false);
        return made;
    }();
    MaterialPtr unlit = Material::Create(Color::WHITE, Shader::Unlit);
    Bitmap picture;
};

TEST_F(Drawing, CamerasConvertBetweenWorldAndScreen) {
    Screen::SetSystemSize(200, 400);
    // The camera is turned aslant so that a mix-up of axes shows. The point is given in the
    // camera's own space, 1 to the right, 2.5 up and 10 ahead, so the wanted pixels don't depend
    // on the angles.
    camera->transform->SetEulerAngles({50, 45, 0});
    camera->fieldOfView = 90;
    const Vec3 ahead = camera->transform->TransformPoint({1, 2.5f, 10});
    // Orthographic, 400 pixels span 10 units, so 40 pixels a unit give 100 + 40 and 200 + 100.
    // With a field of view of 90 degrees, half the height at depth 10 is 10 units, so 20 pixels a
    // unit give 100 + 20 and 200 + 50. The third number is the depth in front of the camera, in
    // world units.
    for (const auto& [orthographic, onScreen] : {std::pair(true, Vec3(140, 300, 10)), {false, Vec3(120, 250, 10)}}) {
        camera->orthographic = orthographic;
        EXPECT_LT(Distance(camera->WorldToScreenPoint(ahead), onScreen), 0.01f);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), ahead), 0.001f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The distance is measured from the ray's own origin, so the check holds wherever along
        // the line the ray starts, provided that its direction has unit length.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, ahead)), ahead), 0.001f);
    }
    // The view is taken again when the camera moves with what it hangs from, and when the screen changes size.
    const Ref<Transform> holder = GameObject::Create("Holder")->transform;
    camera->transform->SetParent(holder);
    holder->SetPosition({2, 0, 0});
    // The camera and the point have both moved by 2 along x, so the pixel must stay at (120, 250).
    // A view kept from before the holder moved would put it elsewhere. The loop above ended in
    // perspective, which holds for the rest of the test.
    EXPECT_LT(Distance(camera->WorldToScreenPoint(ahead + Vec3(2, 0, 0)), Vec3(120, 250, 10)), 0.01f);
    Screen::SetSystemSize(400, 800);
    EXPECT_LT(Distance(camera->WorldToScreenPoint(ahead + Vec3(2, 0, 0)), Vec3(240, 500, 10)), 0.01f);
    // A box's corners land where its points do.
    const auto [low, high] =
        camera->View().BoxOnScreen({-1, -1, -1}, {1, 1, 1}, glm::translate(Mat4(1), ahead), {2, 0, 0});
    // Starts inside out, so that the first corner sets both ends. The loop goes through all eight
    // corners, since under perspective and a turned camera the outermost corner on the screen can
    // be any of them.
    Vec2 least(1e9f), greatest(-1e9f);
    for (const Vec3& corner : {Vec3(-1), Vec3(1), Vec3(-1, 1, 1), Vec3(1, -1, -1), Vec3(1, 1, -1), Vec3(-1, -1, 1),
                               Vec3(1, -1, 1), Vec3(-1, 1, -1)}) {
        least = glm::min(least, Vec2(camera->WorldToScreenPoint(ahead + corner + Vec3(2, 0, 0))));
        greatest = glm::max(greatest, Vec2(camera->WorldToScreenPoint(ahead + corner + Vec3(2, 0, 0))));
    }
    EXPECT_LT(Distance(low, least) + Distance(high, greatest), 0.01f);
}

// Where things lie on the screen decides what shows and where the player's helpers go, so a point must land bit for
// bit where the camera's two matrices put it, as it did before any shortcut.
TEST_F(Drawing, APointLandsBitForBitWhereTheViewAndProjectionPutIt) {
    Screen::SetSystemSize(540, 960);
    const Ref<Transform> holder = GameObject::Create("Holder")->transform;
    camera->transform->SetParent(holder);
    camera->transform->SetLocalPose({0.3f, 11.7f, -9.1f}, Euler(47.5f, 0, 0), Vec3(1));
    // The reference sum in its plainest order: view, then projection, then the divide by w and the
    // move from -1..1 to 0..1. A w of exactly 0 yields the zero vector, and z is the depth in view
    // space, not in clip space. Regrouping the terms could change the last bits and with them the
    // comparison.
    const auto asMatrices = [&](Vec3 world) {
        const Vec4 view = camera->ViewMatrix() * Vec4(world, 1);
        const Vec4 clip = camera->ProjectionMatrix() * view;
        return clip.w == 0 ? Vec3(0) : Vec3(Vec2(clip) / clip.w / 2.f + 0.5f, view.z);
    };
    // The fourth point equals the camera's local position. At yaw 0 the holder sits at the origin,
    // so that point falls on the camera itself, where w in perspective is zero or next to it. At a
    // yaw of 180 points that were ahead lie behind.
    const Vec3 points[] = {
        {0, 0, 0},     {1.37f, 0.02f, 4.9f}, {-12.6f, 3.3f, 20.1f}, {0.3f, 11.7f, -9.1f}, {1e-7f, -1e-7f, 1e-3f},
        {250, -4, 310}};
    for (const bool orthographic : {false, true})
        for (const float yaw : {0.f, 33.3f, 180.f, -71.2f}) {
            camera->orthographic = orthographic;
            holder->SetLocalPose({yaw / 10, 0, -yaw / 7}, Euler(0, yaw, 0), Vec3(1));
            for (const Vec3& point : points) {
                const Vec3 wanted = asMatrices(point), got = camera->WorldToViewportPoint(point);
                // Comparing bytes is stricter than ==, which takes 0 and -0 for equal; it also
                // lets two identical NaNs match, which == would not.
                EXPECT_EQ(std::memcmp(&wanted, &got, sizeof got), 0)
                    << orthographic << " " << yaw << " " << point.x << ": " << got.x << " " << got.y << " " << got.z
                    << " against " << wanted.x << " " << wanted.y << " " << wanted.z;
            }
        }
}

// A box's corners share the sums of the pose and of the view among them, which must leave each where the camera puts
// it on its own, bit for bit, zeros and all.
TEST_F(Drawing, ABoxLandsBitForBitWhereItsCornersDo) {
    Screen::SetSystemSize(540, 960);
    // The slow way, for reference: each corner goes through the pose, then the shift in world
    // space, then the camera on its own. The shift comes after the pose, so the pose neither turns
    // nor scales it.
    const auto cornerByCorner = [&](Vec3 low, Vec3 high, const Mat4& pose, Vec3 shift) {
        Vec2 least(std::numeric_limits<float>::max()), greatest(std::numeric_limits<float>::lowest());
        for (const float x : {low.x, high.x})
            for (const float y : {low.y, high.y})
                for (const float z : {low.z, high.z}) {
                    const Vec2 point(camera->WorldToScreenPoint(Vec3(pose * Vec4(x, y, z, 1)) + shift));
                    least = glm::min(least, point);
                    greatest = glm::max(greatest, point);
                }
        return std::pair(least, greatest);
    };
    // Besides a cube these hold a box with height alone, one shrunk to a point with zeros of
    // either sign, and one of tiny extents, where a shared sum that drops a zero term or adds in
    // another order would show in the bits.
    const std::pair<Vec3, Vec3> boxes[] = {{{-1, -1, -1}, {1, 1, 1}},
                                           {{0, 0, 0}, {0, 2.5f, 0}},
                                           {{-0.f, 0.3f, -0.f}, {0, 0.3f, 0}},
                                           {{-12.6f, 0, 20.1f}, {-11.9f, 3.3f, 21.7f}},
                                           {{1e-7f, -1e-7f, 0}, {2e-7f, 1e-7f, 1e-3f}}};
    const Mat4 poses[] = {
        Mat4(1), glm::translate(Mat4(1), Vec3(2.3f, 0.1f, -3.7f)),
        glm::scale(glm::translate(Mat4(1), Vec3(-0.7f, 1.1f, 5.3f)) * glm::mat4_cast(Euler(0, 33.3f, 10)),
                   Vec3(1.5f, 0.5f, 2))};
    // Aslant, and straight down or turned right round, where some of the view's terms are zeros.
    for (const Vec3& angles : {Vec3(47.5f, 12.5f, 0), Vec3(90, 0, 0), Vec3(35, 180, 0)})
        for (const bool orthographic : {false, true}) {
            camera->transform->SetLocalPose({0.3f, 11.7f, -9.1f}, Euler(angles), Vec3(1));
            camera->orthographic = orthographic;
            for (const auto& [low, high] : boxes)
                for (const Mat4& pose : poses)
                    for (const Vec3& shift : {Vec3(0), Vec3(0.137f, 0.25f, -0.71f)}) {
                        const auto [least, greatest] = camera->View().BoxOnScreen(low, high, pose, shift);
                        const auto [wantedLeast, wantedGreatest] = cornerByCorner(low, high, pose, shift);
                        EXPECT_EQ(std::memcmp(&least, &wantedLeast, sizeof least), 0) << orthographic << " " << low.x;
                        EXPECT_EQ(std::memcmp(&greatest, &wantedGreatest, sizeof greatest), 0)
                            << orthographic << " " << low.x;
                    }
            // A box along the world's axes lands where it does with no pose and no shift, finite or not.
            const float far = std::numeric_limits<float>::infinity();
            // An infinite side times a zero term of the view gives NaN, which is unequal even to
            // itself. The byte comparison still works there, so both overloads must come to the
            // same bits for this box too.
            for (const auto& [low, high] :
                 {boxes[0], boxes[2], boxes[4], std::pair(Vec3(-far, 0, 0), Vec3(1, far, 1))}) {
                const auto [least, greatest] = camera->View().BoxOnScreen(low, high);
                const auto [wantedLeast, wantedGreatest] = camera->View().BoxOnScreen(low, high, Mat4(1), Vec3(0));
                EXPECT_EQ(std::memcmp(&least, &wantedLeast, sizeof least), 0) << orthographic << " " << low.x;
                EXPECT_EQ(std::memcmp(&greatest, &wantedGreatest, sizeof greatest), 0) << orthographic << " " << low.x;
            }
        }
}

// The bounds are kept between asks, and must follow every change of the pose above and of the mesh.
TEST_F(Drawing, AMeshsWorldBoundsFollowItsPoseAndItsMesh) {
    const Ref<Transform> holder = GameObject::Create("Holder")->transform;
    const Ref<MeshRenderer> renderer = Show(Color::WHITE, {0, 1, 0});
    renderer->transform->SetParent(holder);
    MeshData wide = Square(Color::WHITE);
    // The x of the corners goes from 0.5 to 1.5 either way, so these bounds differ from the first
    // mesh's and stale ones can't pass for them. The square is flat, so the factor on z changes
    // nothing.
    for (MeshVertex& vertex : wide.vertices) vertex.position *= Vec3(3, 1, 0.5f);
    const MeshPtr other = Mesh::Create(std::move(wide));
    // The steps build on each other in this order: the holder's turn is still there when the
    // renderer's own scale goes from 2 to 3, and the mesh is swapped under that same pose. The
    // first entry changes nothing and checks the plain case.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as it was", [] {}},
        {"the holder moves", [&] { holder->SetPosition({1.5f, 0.25f, -2}); }},
        {"the holder turns and grows", [&] { holder->SetLocalPose(Vec3(1), Euler(10, 35, 0), {2, 1, 0.5f}); }},
        {"its own pose", [&] { renderer->transform->SetLocalScale(3); }},
        {"another mesh", [&] { renderer->mesh = other; }},
        {"no mesh", [&] { renderer->mesh = nullptr; }},
        {"the mesh again", [&] { renderer->mesh = other; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const Bounds kept = renderer->WorldBounds();
        // The bounds worked out afresh from the mesh and the full pose. With no mesh an empty
        // Bounds goes through the same transform, which is what the renderer must then return.
        const Bounds wanted = (renderer->mesh ? renderer->mesh->LocalBounds() : Bounds{})
                                  .Transformed(renderer->transform->LocalToWorld());
        EXPECT_EQ(std::memcmp(&kept, &wanted, sizeof kept), 0) << what;
        // Asked again with nothing changed.
        const Bounds again = renderer->WorldBounds();
        // The second ask must match the same value, so that an answer kept from the first one is
        // tested as well as a newly made one.
        EXPECT_EQ(std::memcmp(&again, &wanted, sizeof again), 0) << what;
    }
}

TEST_F(Drawing, ALowerResolutionScalesTheSafeAreaAndLastsUntilTheDisplayChanges) {
    Screen::SetSystemSize(1080, 2400);
    Screen::SetSafeInsets(0, 60, 0, 120);
    Screen::SetResolution(540, 1200);
    // Reporting the size that the display already has must leave the chosen resolution alone; only
    // the different size further down ends it.
    Screen::SetSystemSize(1080, 2400);
    // At half the resolution the insets of 60 and 120 become 30 and 60, so the area starts at 30
    // and is 1200 - 30 - 60 = 1110 high.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 30, 540, 1110}));
    Screen::SetSystemSize(800, 600);
    EXPECT_EQ(Screen::Size(), Vec2(800, 600));
}

// The screen is each run's own: a run after one that changed it starts at the default size.
TEST(ScreenOfARun, StartsAtTheDefaultSizeAfterARunThatChangedIt) {
    // The Runtime lives for one round of the loop. The first round leaves the screen at 300 x 200
    // when its Runtime ends, so the second one finds the default only if nothing carries over.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the first run" : "the next run");
        Runtime runtime;
        EXPECT_EQ(Screen::Size(), Vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT));
        Screen::SetSystemSize(300, 200);
        EXPECT_EQ(Screen::Size(), Vec2(300, 200));
    }
}

TEST_F(Drawing, MeshesHideEachOtherAndShowOnlyTheirFronts) {
    // The same scene is drawn with meshes of 2 and of 400 triangles, which take the two ways of
    // drawing that the trace names; both must give the same pixels.
    for (const uint32_t strips : {1u, 200u}) {
        SCOPED_TRACE(strips == 1 ? "merged" : "instanced");
        const MeshPtr white = Mesh::Create(Square(Color::WHITE, strips));
        const auto tinted = [](Color color) { return Material::Create(color, Shader::Unlit); };
        const std::vector shown{Show(white, {0, 3, 0}, tinted(RED)), Show(white, {1, 3, 1}, tinted(BLUE)),
                                Show(white, {-3, 0, 0}), Show(white, {3, 0, 0}),
                                Show(white, {-1, 3, -1}, tinted(GREEN.WithAlpha(0.5f)))};
        // Turned by 180 degrees the square shows its back, so the sky is expected in its place.
        // The next one is mirrored by a negative x scale, which reverses the winding of its
        // triangles on the screen, and it must still count as facing the camera.
        shown[2]->transform->SetEulerAngles({0, 180, 0});
        shown[3]->transform->SetLocalScale({-2, 2, 2});
        Capture();

        EXPECT_TRUE(Shows(55, 80, RED));
        EXPECT_TRUE(Shows(65, 80, BLUE));
        // Half transparent green, the nearest of the three at z = -1, over the red at z = 0: half
        // of each gives (0.5, 0.5, 0).
        EXPECT_TRUE(Shows(45, 80, Color{0.5f, 0.5f, 0}));
        EXPECT_TRUE(Shows(20, 50, SKY));
        EXPECT_TRUE(Shows(80, 50, Color::WHITE));
        // Both rounds share one scene, so the first round's squares must go before the second
        // places its own on the same spots.
        for (const auto& renderer : shown) renderer->SetEnabled(false);
    }
}

// The merged triangles of what stands still are taken from the frame before; what has moved, been tinted or taken
// another mesh since, each on its own, shows as it is now, and what was merged before it stays as it stood.
TEST_F(Drawing, AMergedMeshShowsAsItStandsInEachFrame) {
    Show(GREEN, {0, -3, 0});
    const Ref<MeshRenderer> shown = Show(Color::WHITE, {3, 0, 0});
    // Each check also looks at the green square at pixel (50, 20), which was made first and never
    // changes. It would be lost or out of place if a change to the other mesh disturbed the
    // triangles kept for this one.
    const auto shows = [&](int x, Color color) { return Shows(x, 50, color) && Shows(50, 20, GREEN); };
    Capture();
    EXPECT_TRUE(shows(80, Color::WHITE));
    // A second picture with nothing changed, so that this one can draw on triangles kept from the
    // first.
    Capture();
    EXPECT_TRUE(shows(80, Color::WHITE));
    shown->transform->SetPosition({-3, 0, 0});
    Capture();
    EXPECT_TRUE(shows(20, Color::WHITE));
    EXPECT_TRUE(Shows(80, 50, SKY));
    shown->SetSharedMaterial(Material::Create(RED, Shader::Unlit));
    Capture();
    EXPECT_TRUE(shows(20, RED));
    shown->SetSharedMaterial(unlit);
    Capture();
    EXPECT_TRUE(shows(20, Color::WHITE));
    shown->mesh = Mesh::Create(Square(BLUE));
    Capture();
    EXPECT_TRUE(shows(20, BLUE));
    shown->SetEnabled(false);
    Capture();
    EXPECT_TRUE(shows(20, SKY));
}

// Of two meshes at one depth, the one drawn first stays on top; which that is must not hang on where the allocator put
// them, or a run's pictures would change with what it had made and freed before.
TEST_F(Drawing, TwoMeshesAtOneDepthShowAlikeWhereverTheyLieInMemory) {
    std::vector<Color32> seen;
    for (const bool blueLower : {true, false}) {
        // The two index lists have equal contents, so trading them alters only which colour owns
        // the lower address. One round puts blue's list lower and the other red's, whatever the
        // allocator handed out.
        MeshData red = Square(RED), blue = Square(BLUE);
        // Their triangles are the same, so the lists may trade places.
        if ((blue.indices.data() < red.indices.data()) != blueLower) std::swap(red.indices, blue.indices);
        const std::vector shown{Show(Mesh::Create(std::move(red)), {0, 0, 0}),
                                Show(Mesh::Create(std::move(blue)), {0, 0, 0})};
        Capture();
        seen.push_back(picture.At(50, 50));
        for (const auto& renderer : shown) renderer->SetEnabled(false);
    }
    // Asks only that both rounds agree and leaves open which colour wins. An order that depended
    // on addresses would flip between the rounds.
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(Drawing, AMeshThatShowsThroughIsASilhouetteOnlyWhereSomethingWellInFrontHidesIt) {
    // Blue covers pixels 40 to 60, red 30 to 50 from 1 unit nearer, and green 55 to 75 from only
    // 0.1 nearer. So 45 is blue behind red, 35 red alone, 52 blue in plain sight and 58 blue
    // behind the green that is too close to count.
    const Ref<MeshRenderer> hidden = Show(BLUE, {0, 0, 1});
    hidden->showsThrough = true;
    Show(RED, {-1, 0, 0});
    Show(GREEN, {1.5f, 0, 0.9f});
    Capture();

    // Its own blue taken half way to the violet, over the red.
    const Color silhouetteOnRed{0.332f, 0.1f, 0.648f};
    EXPECT_TRUE(Shows(45, 50, silhouetteOnRed));
    EXPECT_TRUE(Shows(35, 50, RED));
    EXPECT_TRUE(Shows(52, 50, BLUE));
    // Too near to count as standing in front, as a body's own arm is.
    EXPECT_TRUE(Shows(58, 50, GREEN));
}

// What a figure stands right behind, as the hood of a machine or the back of a desk, hides it from a few tenths of a
// unit in front, and shows it through: the figure vanished behind the first machine.
TEST_F(Drawing, ASilhouetteShowsBehindWhatStandsJustInFront) {
    const Ref<MeshRenderer> hidden = Show(BLUE, {0, 0, 1});
    hidden->showsThrough = true;
    // The red stands 0.3 in front of the blue here. With the 0.1 that gives no silhouette in the
    // test before, this brackets the gap at which one begins.
    Show(RED, {-1, 0, 0.7f});
    Capture();
    EXPECT_TRUE(Shows(45, 50, Color{0.332f, 0.1f, 0.648f}));
    EXPECT_TRUE(Shows(52, 50, BLUE));
}

// A figure in pale clothes, as the chef in his white, hidden by a cream counter, a white machine, its red side or a
// wooden table, still stands out from what hides it: a flat pale silhouette all but vanished over the pale ones.
TEST_F(Drawing, APaleFigureStandsOutFromWhatHidesIt) {
    constexpr Color CREAM{1, 0.95f, 0.85f}, WHITE_SHIRT{0.97f, 0.97f, 0.95f}, BROWN{0.45f, 0.3f, 0.2f},
        TOMATO{0.85f, 0.2f, 0.2f};
    constexpr float STANDS_OUT = 0.2f;
    // Each of the four fronts is paired with both figures, cream before cream included, where the
    // two colours give no contrast of their own. One channel that differs by more than 0.2 from
    // the bare front is enough.
    for (const Color front : {CREAM, Color::WHITE, TOMATO, BROWN})
        for (const Color figure : {WHITE_SHIRT, CREAM}) {
            const Ref<MeshRenderer> hidden = Show(figure, {0, 0, 1});
            hidden->showsThrough = true;
            const Ref<MeshRenderer> wall = Show(front, {0, 0, 0});
            Capture();
            const Color seen = picture.At(50, 50).ToColor(), off = seen - front;
            EXPECT_GT(std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}), STANDS_OUT)
                << "a figure of " << figure.ToHex() << " behind " << front.ToHex() << " shows as " << seen.ToHex();
            // Both are put away before the next pair, or the walls and figures of earlier rounds
            // would stand on the same spot.
            hidden->gameObject->SetActive(false);
            wall->gameObject->SetActive(false);
        }
}

// A figure's own parts, which stand well in front of each other when it has a big head, and what it rides or holds
// never show it through them: only what stands between it and the camera does.
TEST_F(Drawing, NeitherAFiguresOwnPartsNorWhatItCarriesShowItThrough) {
    const Ref<MeshRenderer> back = Show(BLUE, {0, 0, 1});
    back->showsThrough = true;
    Show(GREEN, {-1.5f, 0, 0})->showsThrough = true;
    Show(RED, {1.5f, 0, 0})->carried = true;
    // Narrowed to 0.8 units, the white covers pixels 46 to 54, between the green that ends at 45
    // and the red that starts at 55. Each of the three then hides its own part of the blue, and
    // just the white one, neither a figure nor carried, must show a silhouette.
    Show(Color::WHITE, {0, 0, 0})->transform->SetLocalScale({0.8f, 2, 2});
    Capture();

    EXPECT_TRUE(Shows(42, 50, GREEN));
    EXPECT_TRUE(Shows(58, 50, RED));
    EXPECT_TRUE(Shows(50, 50, Color{0.332f, 0.3f, 0.848f})) << "no silhouette over what stands in front of it";
}

// People before a figure are drawn round it, merged or instanced, and still hide what stands behind them; what else
// stands before it shows it as a silhouette, over them too. Its silhouette over a purple guest was lost.
TEST_F(Drawing, WhatGivesWayToAFigureIsDrawnRoundIt) {
    for (const uint32_t strips : {1u, 200u}) {
        SCOPED_TRACE(strips == 1 ? "merged" : "instanced");
        // The blue figure covers pixels 40 to 60 and the red person 30 to 50, a unit nearer. The
        // white at the back reaches from 25 to 45, and the green wall from 55 to 75.
        const Ref<MeshRenderer> figure = Show(BLUE, {0, 0, 1});
        figure->showsThrough = true;
        const Ref<MeshRenderer> person = Show(Mesh::Create(Square(RED, strips)), {-1, 0, 0});
        person->givesWay = true;
        const std::vector shown{figure, person, Show(Color::WHITE, {-1.5f, 0, 2}), Show(GREEN, {1.5f, 0, 0})};
        Capture();

        // The person is nearer here, yet the figure must show in its full colour and not as a
        // silhouette. At 35, beside the figure, the same person still hides the white behind.
        EXPECT_TRUE(Shows(45, 50, BLUE)) << "the person hides the figure";
        EXPECT_TRUE(Shows(35, 50, RED)) << "the person beside it";
        EXPECT_TRUE(Shows(27, 50, Color::WHITE));
        EXPECT_TRUE(Shows(58, 50, Color{0.132f, 0.3f, 0.648f})) << "no silhouette behind the wall";

        // This wall stands before both the person and the figure. The colour wanted is the
        // silhouette over green with no red in it, so the person in between must leave no trace.
        const Ref<MeshRenderer> wall = Show(GREEN, {0, 0, -1});
        Capture();
        EXPECT_TRUE(Shows(45, 50, Color{0.132f, 0.3f, 0.648f})) << "no silhouette behind a wall before the person";
        for (const auto& renderer : shown) renderer->gameObject->SetActive(false);
        wall->gameObject->SetActive(false);
    }
}

// A picture drawn on top, as what a pad says is, lies over walls but under a figure that shows through them: seen
// where it is seen, a silhouette where a wall hides it. Pictures sorted higher still cover the figure.
TEST_F(Drawing, APictureOnTopLeavesAFigureThatShowsThroughInSightUnlessSortedOverIt) {
    const Ref<MeshRenderer> figure = Show(BLUE, {0, 0, 1});
    figure->showsThrough = true;
    Show(RED, {-1, 0, 0});
    const Ref<SpriteRenderer> writing = Spawn<SpriteRenderer>();
    // The sprite is far larger than the figure and lies behind it at z = 2, so where it shows over
    // the red wall, that comes from being drawn on top and not from its depth.
    writing->sprite = Sprite::FromBitmap(Bitmap(2, 2, GREEN), {.size = {400, 400}});
    writing->transform->SetPosition({0, 0, 2});
    writing->drawOnTop = true;
    writing->sortingOrder = Drawable::UNDER_FIGURES - 1;
    Capture();

    EXPECT_TRUE(Shows(52, 50, BLUE));
    // The writing covers the red wall, so the fifth that comes through the silhouette is the
    // writing's green: (0.132, 0.3, 0.648) and not the (0.332, 0.1, 0.648) over bare red.
    EXPECT_TRUE(Shows(45, 50, Color{0.132f, 0.3f, 0.648f})) << "no silhouette over the writing";
    EXPECT_TRUE(Shows(35, 50, GREEN));
    EXPECT_TRUE(Shows(65, 50, GREEN));

    // UNDER_FIGURES itself already counts as over the figures; one less is the highest order that
    // stays under them.
    writing->sortingOrder = Drawable::UNDER_FIGURES;
    Capture();
    EXPECT_TRUE(Shows(52, 50, GREEN));
}

TEST_F(Drawing, SubmeshesTakeTheirMaterialsAndTheLowestLevelThePlainerMesh) {
    MeshData data = Square(Color::WHITE, 2);
    // Two strips make 12 indices, and a second part that starts at index 6 gives each strip its
    // own material: the left half red, the right half blue.
    data.submeshStarts = {6};
    data.lowDetail = Mesh::Create(Square(Color::WHITE));
    Show(Mesh::Create(data), {})->materials = {Material::Create(RED, Shader::Unlit),
                                               Material::Create(BLUE, Shader::Unlit)};
    Capture();
    EXPECT_TRUE(Shows(45, 50, RED));
    EXPECT_TRUE(Shows(52, 50, BLUE));

    Quality::SetLevel(Quality::LOWEST);
    Capture();
    // The full mesh has 4 triangles and its plainer one 2, so the count shows which of them was
    // drawn.
    EXPECT_EQ(Stats().triangles, 2u);

    // There are only 6 vertices, so index 99 points past the end and Create must refuse the mesh.
    // Changing the local data leaves the mesh made from it earlier out of this check.
    data.indices.back() = 99;
    EXPECT_THROW(Mesh::Create(data), std::invalid_argument);
}

TEST_F(Drawing, ARecordingHoldsEveryCallWhereItsTrianglesFall) {
    // Two copies of a mesh heavy enough to be instanced, one of them tinted, a light one that is merged, and a painted
    // rectangle.
    const MeshPtr heavy = Mesh::Create(Square(RED, 200));
    Show(heavy, {-3, 0, 0});
    Show(heavy, {3, 0, 0}, Material::Create(Color(0.5f, 1, 1), Shader::Unlit));
    Show(BLUE, {0, 3, 0});
    DrawRecording recording;
    // Recording has to be on before Paint, which takes the picture. It is ended straight after
    // with a null pointer, so the renderer keeps no pointer to this local object.
    PerRun<SceneRenderer>().Record(&recording);
    Paint([](DrawList& list) { list.AddRect({0, 0, 10, 10}, {.tint = GREEN}); });
    PerRun<SceneRenderer>().Record(nullptr);

    ASSERT_EQ(static_cast<int>(recording.calls.size()), Stats().drawCalls);
    size_t indices = 0;
    for (const DrawRecording::Call& call : recording.calls) indices += call.indexCount;
    // The two heavy copies give 400 triangles each, the blue square and the rectangle 2 each: 804.
    // The copies must be written out one by one for the recorded indices to add up to that.
    EXPECT_EQ(indices / 3, Stats().triangles);
    EXPECT_EQ(indices, recording.indices.size());
    EXPECT_EQ(recording.uvs.size(), recording.positions.size());
    EXPECT_EQ(recording.colors.size(), recording.positions.size());
    for (const uint32_t index : recording.indices) ASSERT_LT(index, recording.positions.size());
    // Each vertex in its mesh's colour and its copy's tint, as it is before it is lit.
    std::set<std::tuple<bool, int, int, int, int>> colors;
    for (const DrawRecording::Call& call : recording.calls)
        for (size_t index = call.firstIndex; index < call.firstIndex + call.indexCount; index++) {
            const Color32 color = recording.colors[recording.indices[index]];
            colors.emplace(call.depthTested, color.r, color.g, color.b, color.a);
        }
    // Red times the tint (0.5, 1, 1) leaves (0.5, 0, 0), stored as 128. The leading flag tells the
    // world's meshes from the overlay, whose green must come from a call without a depth test.
    // Comparing sets ignores how often and in which order the colours appear.
    const std::set<std::tuple<bool, int, int, int, int>> painted{
        {true, 255, 0, 0, 255}, {true, 128, 0, 0, 255}, {true, 0, 0, 255, 255}, {false, 0, 255, 0, 255}};
    EXPECT_EQ(colors, painted);
    // Each copy where it stands: from 2 to 4 units either side of the middle of a view 10 units wide.
    float leftmost = 1, rightmost = -1;
    for (const DrawRecording::Call& call : recording.calls)
        for (size_t index = call.firstIndex; call.depthTested && index < call.firstIndex + call.indexCount; index++) {
            // Positions are in clip space, so dividing by w gives -1 to 1 across the screen. The
            // outer edges at 4 units out of 5 land at 0.8 either way; the overlay is left out, as
            // its rectangle starts at the very edge of the screen.
            const Vec4& position = recording.positions[recording.indices[index]];
            leftmost = std::min(leftmost, position.x / position.w);
            rightmost = std::max(rightmost, position.x / position.w);
        }
    EXPECT_NEAR(leftmost, -0.8f, 1e-4f);
    EXPECT_NEAR(rightmost, 0.8f, 1e-4f);
    EXPECT_FALSE(recording.calls.back().depthTested) << "the overlay is not depth-tested";

    const size_t calls = recording.calls.size();
    Show(BLUE, {0, -3, 0});
    Capture();
    EXPECT_EQ(recording.calls.size(), calls) << "a stopped recording is left as it was";
}

TEST_F(Drawing, AShadowLiesOnTheGroundUnderAFlyingThing) {
    camera->transform->SetEulerAngles({45, 0, 0});
    // Pulls the camera back 10 units along its own view, so that the world's origin lies in the
    // middle of the picture, at pixel (50, 50).
    camera->transform->SetPosition(camera->transform->Forward() * -10.f);
    const Ref<BlobShadow> shadow = Spawn<BlobShadow>();
    shadow->transform->SetPosition({0, 4, 0});
    shadow->groundHeight = 0;
    Capture();
    // The shadow falls on the ground at the origin, below the thing that casts it. The thing
    // itself, 4 units up and seen at 45 degrees, would be about 4 x 0.707 = 2.8 units above the
    // middle, at pixel 78, where the sky must be untouched.
    EXPECT_LT(picture.At(50, 50).b, Color32(SKY).b - 10);
    EXPECT_TRUE(Shows(50, 78, SKY));
}

TEST_F(Drawing, TheSunLightsWhatFacesIt) {
    Show(Color::WHITE, {}, Material::Create());
    const Ref<Light> light = Spawn<Light>();
    // Sky and ground get the same blue, so that light from around doesn't depend on which way the
    // square faces. Only the red of the sun can then change between the two pictures.
    light->lighting = {.sun = RED, .sky = BLUE, .ground = BLUE};
    Capture();
    // The blue from around plus the full red of the sun on the face gives (1, 0, 1). After the
    // light turns right round, the sun comes from behind the face and adds nothing.
    EXPECT_TRUE(Shows(50, 50, Color{1, 0, 1}));

    light->transform->SetEulerAngles({0, 180, 0});
    Capture();
    EXPECT_TRUE(Shows(50, 50, BLUE));
}

TEST_F(Drawing, CopiesAreOneCallACrowdIsFewAndWhatIsOutOfViewIsNone) {
    const MeshPtr item = Mesh::Create(Square(RED));
    // The last copy stands at x = 5.99 and its left edge at 4.99, just within the view that ends
    // at 5. All 600 therefore count, 1200 triangles in one call, though each has a material and a
    // tint of its own.
    for (int i = 0; i < 600; i++) Show(item, {i * 0.01f, 0, 0}, Material::Create(Color::Hex(i)));
    // The first two have their near edge at 5.1, just past the border of the view, and the third
    // lies behind the camera at z = -10. None of them may add a triangle or a call.
    for (const Vec3& away : {Vec3(6.1f, 0, 0), Vec3(0, -6.1f, 0), Vec3(0, 0, -11)}) Show(RED, away);
    Capture();
    EXPECT_EQ(Stats().drawCalls, 1);
    EXPECT_EQ(Stats().triangles, 1200u);

    // 280 different meshes of 200 to 758 triangles each, so that they can't be drawn as copies of
    // one another, and yet they must come to fewer than 40 calls.
    for (uint32_t kind = 0; kind < 280; kind++) Show(Mesh::Create(Square(RED, 100 + kind)), {});
    Capture();
    EXPECT_LT(Stats().drawCalls, 40);
}

TEST_F(Drawing, AnOverlayThatHidesTheCamerasSparesTheirPictures) {
    Show(RED, {});
    painter->hidesCameras = true;
    Paint([](DrawList& list) { list.AddRect({0, 0, 100, 100}, {.tint = GREEN}); });
    EXPECT_TRUE(Shows(50, 50, GREEN));
    // The 2 triangles are the overlay's rectangle alone. With the flag off the red square is drawn
    // under it, which makes 4, though the picture would look the same.
    EXPECT_EQ(Stats().triangles, 2u);

    painter->hidesCameras = false;
    Capture();
    EXPECT_EQ(Stats().triangles, 4u);
    painter->SetEnabled(false);
    Capture();
    EXPECT_TRUE(Shows(50, 50, RED));
}

TEST_F(Drawing, CamerasStackByDepthSeeTheirLayersAndMayMirror) {
    Show(RED, {2, 0, 0});
    Show(BLUE, {3, 0, 5})->gameObject->SetLayer(8);
    // The mask has one bit for each layer: 1 is layer 0, where the red stays, and 1 << 8 is the
    // layer that the blue was moved to.
    camera->cullingMask = 1;
    const Ref<Camera> over = Spawn<Camera>();
    over->cullingMask = 1 << 8;
    // Clears depth but not colour. So the blue at z = 5 shows over the nearer red at pixel 75,
    // while the red that the first camera drew remains at 65.
    over->clear = CameraClear::DepthOnly;
    over->depth = 1;
    Capture();
    EXPECT_TRUE(Shows(65, 50, RED));
    EXPECT_TRUE(Shows(75, 50, BLUE));

    // Now this camera draws first, and the main one clears its picture to the sky, so nothing of
    // the blue is left at pixel 85.
    over->depth = -1;
    // Scaling x by -1 mirrors the view, so the red at x = 2 appears about pixel 30 and not 70.
    // Mirroring also reverses the winding on the screen, and the front must still be the side that
    // shows.
    camera->SetProjectionMatrix(camera->ProjectionMatrix() * Compose(Vec::ZERO, Quat(), {-1, 1, 1}));
    Capture();
    EXPECT_TRUE(Shows(25, 50, RED));
    EXPECT_TRUE(Shows(85, 50, SKY));
}

TEST_F(Drawing, AMeshIsSeenByTheCamerasOfItsLayerAsItIsNow) {
    const Ref<MeshRenderer> red = Show(RED, {2, 0, 0});
    camera->cullingMask = 1;
    Capture();
    EXPECT_TRUE(Shows(70, 50, RED));
    red->gameObject->SetLayer(8);
    Capture();
    EXPECT_TRUE(Shows(70, 50, SKY));
    red->gameObject->SetLayerRecursively(0);
    Capture();
    EXPECT_TRUE(Shows(70, 50, RED));

    // The layer changes while the renderer is off, so the renderer must come back on under its new
    // layer and not under the one that it had when it was switched off.
    red->SetEnabled(false);
    red->gameObject->SetLayer(8);
    red->SetEnabled(true);
    Capture();
    EXPECT_TRUE(Shows(70, 50, SKY));
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatCanBeShownAndSaved) {
    Show(RED, {0, 4, 0});
    // The texture has 2 pixels a unit. Drawn into a rectangle of 50 pixels it shows 5 a unit, so
    // the red square at y = 4 covers 20 to 30 across and 40 to 50 up.
    const RenderTexturePtr texture = camera->targetTexture = RenderTexture::Create(20, 20);
    camera->backgroundColor = BLUE;
    Paint([&](DrawList& list) { list.AddRect({0, 0, 50, 50}, {.texture = texture.get()}); });
    EXPECT_TRUE(Shows(25, 45, RED));
    EXPECT_TRUE(Shows(25, 5, BLUE));

    camera->SetEnabled(false);
    camera->backgroundColor = GREEN.WithAlpha(0.5f);
    // Rendering by hand must work while the camera is disabled, and take the background set since
    // the last picture.
    camera->Render();
    ASSERT_TRUE(texture->ReadPixels().SavePng(folder.Path() / "shot.png"));
    picture = Bitmap::LoadPng(folder.Path() / "shot.png").value();
    EXPECT_TRUE(Shows(10, 18, RED));
    // The saved picture is the texture's own 20 x 20 pixels, where the red covers 8 to 12 across
    // and 16 to 20 up. Shows also compares alpha, so the half transparent background must survive
    // both the reading back and the PNG.
    EXPECT_TRUE(Shows(10, 2, GREEN.WithAlpha(0.5f)));
}

TEST_F(Drawing, SlicedSpritesKeepTheirBorderAndClipsNest) {
    const SpritePtr sprite = Sprite::FromSvg(FRAMED_SVG, {.border = {6, 6, 6, 6}});
    EXPECT_EQ(sprite->Size(), Vec2(32));
    Paint([&](DrawList& list) {
        // Clips nest by what they have in common: the first two leave x from 0 to 60 and y from 20
        // to 100. The third has no area, so the rectangle drawn within it must not appear, and an
        // empty clip must not be taken for no clip.
        list.PushClip({0, 0, 60, 100});
        list.PushClip({0, 20, 100, 80});
        list.AddSlicedRect({0, 0, 100, 100}, {.sprite = sprite.get()});
        list.PushClip({50, 50, 0, 0});
        list.AddRect({0, 0, 100, 100}, {});
        // All three are taken off again, or the last rectangle at x = 90 would be cut away by the
        // first clip.
        for (int i = 0; i < 3; i++) list.PopClip();
        list.AddRect({90, 0, 10, 10}, {.tint = RED});
    });
    EXPECT_TRUE(Shows(2, 70, GREEN));
    // The border of 6 keeps its size, so the green frame stays 4 pixels wide and pixel 6 is
    // already red. Stretched as a whole, the 32 units would grow to 100 pixels and the frame to
    // 12.5, leaving this pixel green.
    EXPECT_TRUE(Shows(6, 70, RED));
    EXPECT_TRUE(Shows(59, 20, BLUE));
    // Pixels 59 and 20 are the last and the first inside the clips; one step further, at 60 or at
    // 19, the sky must show.
    EXPECT_TRUE(Shows(60, 20, SKY));
    EXPECT_TRUE(Shows(59, 19, SKY));
    EXPECT_TRUE(Shows(95, 5, RED));
    EXPECT_EQ(Stats().drawCalls, 1);
}

TEST_F(Drawing, BatchesAreJoinedOnlyWhereThePaintingOrderAllows) {
    const TexturePtr letters = Texture::Create(Bitmap(1, 1, BLUE));
    const auto paintButtons = [&](DrawList& list) {
        // Five buttons, each a plain rectangle with a textured one on it. They stand 20 apart and
        // are 18 high, so no button touches another and the ten rectangles can go out as two
        // calls: all the red ones, then all the letters.
        for (float y = 0; y < 100; y += 20) {
            list.AddRect({0, y, 50, 18}, {.tint = RED});
            list.AddRect({10, y, 30, 10}, {.texture = letters.get()});
        }
    };
    Paint(paintButtons);
    EXPECT_EQ(Stats().drawCalls, 2);

    // Writes into a texture that has already been drawn, so the next picture must show the new
    // white and not the blue.
    letters->Write(Bitmap(1, 1, Color::WHITE), 0, 0);
    Paint([&](DrawList& list) {
        paintButtons(list);
        // It is plain like the red rectangles but overlaps the lowest letters, which reach from x
        // = 10 to 40. Joined to the first batch it would end up under them, and pixel (15, 5)
        // would be white.
        list.AddRect({0, 0, 20, 20}, {.tint = GREEN});
    });
    EXPECT_TRUE(Shows(15, 5, GREEN));
    EXPECT_TRUE(Shows(25, 5, Color::WHITE));
}

TEST_F(Drawing, SpritesArePaintedOnlyWhenSeenAndAsFinelyAsNeeded) {
    std::vector<int> paintedWidths;
    const Ref<SpriteRenderer> renderer = Spawn<SpriteRenderer>();
    renderer->sprite = Sprite::FromPainter({{512, 512}}, [&](int width, int height) {
        paintedWidths.push_back(width);
        return Bitmap(width, height, RED);
    });
    // At x = 20 the sprite is far out of view, so taking a picture must not ask for its pixels.
    // Then it comes into view, but a Step without a capture must not ask either.
    renderer->transform->SetPosition({20, 0, 0});
    Capture();
    renderer->transform->SetPosition({});
    Step();
    EXPECT_TRUE(paintedWidths.empty());

    Capture();
    Capture();
    renderer->transform->SetLocalScale(4);
    Capture();
    // The second picture reuses the first painting, and the larger scale asks for a finer one: two
    // widths for three pictures, both well below the sprite's own 512.
    EXPECT_EQ(paintedWidths, (std::vector{64, 256}));

    renderer->sprite = Sprite::FromPainter({{8, 8}}, [](int, int) -> Bitmap { throw std::runtime_error("torn"); });
    Capture();
    Capture();
    // Two pictures but one error: a painter that has failed is not called again for each frame,
    // and its exception must not reach the caller of Capture.
    EXPECT_EQ(log.TakeErrors("torn"), 1);
    EXPECT_FALSE(Sprite::FromFile(folder.Path() / "missing.svg"));
    EXPECT_EQ(log.TakeErrors("missing.svg"), 1);
}

TEST_F(Drawing, WorldSpritesSortAndHideBehindMeshesUnlessOnTop) {
    const auto addSprite = [&](Color color, float z) {
        const Ref<SpriteRenderer> renderer = Spawn<SpriteRenderer>();
        renderer->sprite = Sprite::FromBitmap(Bitmap(2, 2, color), {.size = {400, 400}});
        renderer->transform->SetPosition({0, 0, z});
        return renderer;
    };
    addSprite(GREEN, 1);
    const Ref<SpriteRenderer> far = addSprite(BLUE, 2);
    Show(RED, {});
    Capture();
    EXPECT_TRUE(Shows(50, 50, RED));
    // Beside the red mesh the green at z = 1 covers the blue at z = 2, although the blue was made
    // later: with equal sorting orders the nearer sprite wins.
    EXPECT_TRUE(Shows(65, 50, GREEN));

    // The order lifts the blue above the green sprite, and drawOnTop lifts it above the red mesh,
    // which its depth would otherwise leave in front.
    far->sortingOrder = 1;
    far->drawOnTop = true;
    Capture();
    EXPECT_TRUE(Shows(50, 50, BLUE));
    EXPECT_TRUE(Shows(65, 50, BLUE));
}

// A sprite clipped to a box on the screen shows only within it, however it is turned in the world.
TEST_F(Drawing, AWorldSpriteClippedToABoxOnTheScreenShowsOnlyWithinIt) {
    const Ref<SpriteRenderer> renderer = Spawn<SpriteRenderer>();
    renderer->sprite = Sprite::FromBitmap(Bitmap(2, 2, GREEN), {.size = {400, 400}});
    // Turning the sprite slants its edges on the screen, while the clip has to stay an upright box
    // of 50 x 50 pixels.
    renderer->transform->SetEulerAngles({60, 30, 0});
    renderer->screenClip = Rect{0, 0, 50, 50};
    Capture();
    EXPECT_TRUE(Shows(45, 45, GREEN));
    EXPECT_TRUE(Shows(55, 45, SKY));
    EXPECT_TRUE(Shows(45, 55, SKY));

    renderer->screenClip.reset();
    Capture();
    // With the clip gone the same turned sprite reaches this pixel, so the sky seen before came
    // from the clip and not from the sprite's own edge.
    EXPECT_TRUE(Shows(55, 55, GREEN));
}

TEST_F(Drawing, APictureOfAModelFillsItsSpriteAndLeavesNothingBehind) {
    const auto build = [this] {
        // Builds the model 30 units to the side and inactive, so it can't appear in the camera's
        // own view; it can reach the screen only through the sprite.
        const Ref<GameObject> model = Show(RED, {30, 0, 0})->gameObject;
        model->SetName("Model");
        model->SetActive(false);
        model->transform->SetLocalScale({1, 4, 1});
        return model;
    };
    const SpritePtr sprite = Sprite::FromModel({{100, 100}}, build, Vec::ZERO);
    Show(BLUE, {4, 0, 0});
    Paint([&](DrawList& list) { list.AddRect({0, 0, 100, 100}, {.sprite = sprite.get()}); });
    // The model is four times as high as wide. Fitted to the square picture it fills the height,
    // so red reaches pixel 95, and takes about a quarter of the width, so at 30 the picture is
    // clear and shows the sky.
    EXPECT_TRUE(Shows(50, 95, RED));
    EXPECT_TRUE(Shows(30, 50, SKY));
    EXPECT_TRUE(Shows(90, 50, BLUE));
    Step();
    // The one renderer left is the blue square, so the model that build made must be gone by then.
    EXPECT_EQ(FindObjectsOfType<MeshRenderer>(true).size(), 1u);
}

// A picture of a model first painted among the world's pictures under the figures, as a pad's icon that comes into
// sight, is taken between the meshes under them and those over them: the figure that shows through still shows, where
// the picture took the frame's meshes for its own and the figure's silhouette was lost.
TEST_F(Drawing, APictureOfAModelTakenAmongTheWorldsPicturesLeavesTheFiguresAsTheyAre) {
    const Ref<MeshRenderer> figure = Show(BLUE, {0, 0, 1});
    figure->showsThrough = true;
    Show(RED, {-1, 0, 0});
    const auto build = [this] {
        const Ref<GameObject> model = Show(GREEN, {30, 0, 0})->gameObject;
        model->SetActive(false);
        return model;
    };
    const Ref<SpriteRenderer> icon = Spawn<SpriteRenderer>();
    icon->sprite = Sprite::FromModel({{100, 100}}, build, Vec::ZERO);
    // Stands well away from the figure, about pixel (85, 85), so a change at the pixels checked
    // can't come from the icon covering them.
    icon->transform->SetPosition({3.5f, 3.5f, 0});
    // Sorted just under the figures, so the model's picture is first needed midway through the
    // frame, after the walls and before the silhouettes.
    icon->sortingOrder = Drawable::UNDER_FIGURES - 1;
    Capture();
    EXPECT_TRUE(Shows(45, 50, Color{0.332f, 0.1f, 0.648f})) << "the figure's silhouette";
    EXPECT_TRUE(Shows(52, 50, BLUE));
}

TEST_F(Drawing, FlatMaterialsFollowTheirProperties) {
    struct Case {
        Shader shader;
        std::vector<std::pair<const char*, Vec4>> properties;
        // Read at pixels (70, 70) and (30, 70). Each case wants a given colour on either side,
        // which tells effects that depend on the place, such as the arcs and the hole, from those
        // that treat the whole sprite alike.
        Color upperRight, upperLeft;
    };
    // The arcs run clockwise from the top: ending at 270 degrees leaves out the upper left
    // quarter, and starting at 90 leaves out the upper right one. The additive case puts red on
    // the sky, so the first channel, 1 + 0.2, is held at 1.
    const std::vector<Case> cases{
        {Shader::Ring, {{"_Arc2", Vec4(270)}}, RED, SKY},
        {Shader::Ring, {{"_Arc1", Vec4(90)}}, SKY, RED},
        {Shader::Grayscale, {{"_EffectAmount", Vec4(1)}}, {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}},
        {Shader::WhiteOut, {{"_EffectAmount", Vec4(0.5f)}}, {1, 0.5f, 0.5f}, {1, 0.5f, 0.5f}},
        {Shader::Hole, {{"_ImageColor", {0, 1, 0, 1}}, {"_TransparentArea", {0.7f, 0.7f, 0.2f, 0}}}, SKY, GREEN},
        {Shader::Additive, {}, {1, SKY.g, SKY.b}, {1, SKY.g, SKY.b}},
    };
    const SpritePtr sprite = Sprite::FromBitmap(Bitmap(4, 4, RED));
    for (const Case& test : cases) {
        // The distance from the first element is the number of the case, which works because test
        // is a reference into the vector and not a copy.
        SCOPED_TRACE(&test - cases.data());
        const MaterialPtr material = Material::Create(Color::WHITE, test.shader);
        for (const auto& [name, value] : test.properties) material->SetVector(name, value);
        Paint([&](DrawList& list) {
            list.AddRect({0, 0, 100, 100}, {.sprite = sprite.get(), .material = material.get()});
        });
        EXPECT_TRUE(Shows(70, 70, test.upperRight));
        EXPECT_TRUE(Shows(30, 70, test.upperLeft));
    }
}

TEST_F(Drawing, AnEffectLivesUntilItsChildrensLastParticleDies) {
    const Ref<ParticleSystem> burst = Spawn<ParticleSystem>();
    const Ref<ParticleSystem> smoke = Spawn<ParticleSystem>("Smoke", burst->transform);
    // Asks for 10 particles at once with room for 8, so the limit must hold. The smoke goes on
    // emitting for 1 second and each puff lives 1 second, so the last of it dies near 2 seconds,
    // long after the burst is over at 0.5.
    burst->settings = {.duration = 0.2f, .maxParticles = 8, .bursts = {{0, 10}}, .lifetime = 0.5f};
    smoke->settings = {.duration = 1, .rate = 20, .lifetime = 1};
    // The second round starts from a finished effect, and the same counts must come out again, so
    // Restart has to start the child afresh too.
    for (int round = 0; round < 2; round++) {
        burst->Restart();
        RunFor(0.42f);
        EXPECT_EQ(burst->ParticleCount(), 8u);
        // 20 a second for 0.42 seconds is 8.4, so 8 have come out. The burst's particles, with a
        // life of 0.5 seconds, are all still there.
        EXPECT_EQ(smoke->ParticleCount(), 8u);
        RunFor(1.4f);
        // At 1.82 seconds the burst has no particle of its own left, but by default IsAlive also
        // asks the children, and the smoke still has some. At 2.12 seconds that has ended as well.
        EXPECT_FALSE(burst->IsAlive(false));
        EXPECT_TRUE(burst->IsAlive());
        RunFor(0.3f);
        EXPECT_FALSE(burst->IsAlive());
    }
}

TEST_F(Drawing, WorldParticlesStayBehindAndALoopEndsOnlyWhenStopped) {
    const Ref<ParticleSystem> trail = Spawn<ParticleSystem>();
    trail->settings = {.duration = 0.1f,
                       .loop = true,
                       .space = ParticleSpace::World,
                       .rateOverDistance = 1,
                       .lifetime = 10,
                       .speed = 0,
                       .size = 2,
                       .colors = {RED}};
    // Five times the duration passes while the thing stands still. The loop must outlast it, or
    // nothing would come out during the moves below.
    RunFor(0.5f);
    for (const float x : {1.f, 40.f}) {
        trail->transform->SetPosition({x, 0, 0});
        Step();
    }
    // The move of 1 unit sheds one particle, and the leap from 1 to 40 within a single step adds
    // none. In world space the particle stays at x = 1, pixel 60, while its emitter is far out of
    // view.
    EXPECT_EQ(trail->ParticleCount(), 1u);
    Capture();
    EXPECT_TRUE(Shows(60, 50, RED));

    trail->Stop();
    // Stopping ends the emission but not the particle, which lives for 10 seconds; deactivating
    // the object ends the effect at once.
    EXPECT_TRUE(trail->IsAlive());
    trail->gameObject->SetActive(false);
    EXPECT_FALSE(trail->IsAlive());
}

TEST_F(Drawing, ACanvasPaintsParticlesInItsOwnUnits) {
    const Ref<Canvas> canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    const Ref<GameObject> sparkle = GameObject::Create<RectTransform>("Sparkle", canvas->transform);
    sparkle->AddComponent<ParticleSystem>()->settings = {
        .bursts = {{0, 1}}, .spread = ParticleSpread::Screen, .coneAngle = 0, .speed = 60, .size = 20, .colors = {RED}};
    sparkle->AddComponent<ParticleGraphic>();
    RunFor(0.5f);
    Capture();
    // With a cone angle of 0 the particle goes straight up at 60 canvas units a second, so half a
    // second takes it 30 up from the middle to pixel 80. The 2 triangles counted are that one
    // particle and nothing else.
    EXPECT_TRUE(Shows(50, 80, RED));
    EXPECT_EQ(Stats().triangles, 2u);
}

}  // namespace
