/*
 * Measures the engine on small scenes made up here, without the game's stages: idle objects, many
 * moving copies of one model, and a crowd of figures. Each benchmark fills a BareRun, lets
 * MeasureFrames step it and publishes the costs as counters. The two drawn benchmarks share the
 * camera, the spread of places and MeasureDrawing, so they differ in what is drawn and at which
 * quality, not in the view.
 */
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "engine/engine.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/scene_renderer.h"
#include "measure.h"

namespace {

class Waiter : public Component {
public:
    // Never finishes, so a waiter that starts it keeps one routine pending for the whole run.
    Routine WaitOverAndOver(float seconds) {
        while (true) co_await WaitForSeconds(seconds);
    }
};

class Mover : public Component {
public:
    // Turns a little in every frame, so the pose is never the same as in the frame before.
    void Update() override { transform->Rotate({0, 3, 0}); }
};

void IdleScene(benchmark::State& state) {
    BareRun run;
    for (int i = 0; i < 5000; i++) {
        const Ref<Waiter> waiter = GameObject::Create("Idle")->AddComponent<Waiter>();
        // One object in ten waits, for 0.2 up to 1.198 seconds. The differing lengths keep the
        // routines from all waking in the same frame.
        if (i < 500) waiter->StartRoutine(waiter->WaitOverAndOver(0.2f + 0.002f * static_cast<float>(i)));
    }
    const FrameCost cost = MeasureFrames(state, [&] { run.Step(); });
    state.counters["idle_frame_ms"] = cost.milliseconds;
    state.counters["idle_allocations_per_frame"] = cost.allocations;
}
BENCHMARK(IdleScene)->Iterations(20000);

void AddGameCamera() {
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 11;
    camera->transform->SetEulerAngles({50, 0, 0});
    // Backs off 40 units along its own line of sight, so the camera looks straight at the origin.
    camera->transform->SetPosition(camera->transform->Forward() * -40.f);
}

// Spreads `count` places over what the camera sees.
Vec3 PlaceOf(int index, int count) {
    const auto share = static_cast<float>(index) / static_cast<float>(count);
    // The depth runs evenly from -13 to just under 11, while the steps of 0.618, wrapped at 1,
    // scatter the width between -5.5 and 5.5. Place 10 of 40 has a share of 0.25 and a wrapped
    // step of 0.18, which gives x = -3.52 and z = -7.
    return {Repeat(static_cast<float>(index) * 0.618f, 1) * 11 - 5.5f, 0, share * 24 - 13};
}

void MeasureDrawing(benchmark::State& state, BareRun& run, const std::string& prefix) {
    SceneRenderer& renderer = PerRun<SceneRenderer>();
    const FrameCost cost = MeasureFrames(state, [&] {
        run.Step();
        renderer.DrawScreen();
        // Waits for the picture to be finished, so that the frame's time includes the drawing
        // itself and not only the handing over of commands.
        renderer.Finish();
    });
    state.counters[prefix + "_frame_ms"] = cost.milliseconds;
    // Read once after the last frame, so the calls and triangles are not averages as the time is.
    state.counters[prefix + "_draw_calls"] = renderer.Stats().drawCalls;
    state.counters[prefix + "_triangles"] = static_cast<double>(renderer.Stats().triangles);
}

void MovingItems(benchmark::State& state) {
    constexpr int COUNT = 600;
    BareRun run;
    Quality::SetLevel(Quality::LOWEST);
    AddGameCamera();
    // Made once outside the loop, so all 600 items share one mesh, unlike the parts in Crowd.
    const MeshPtr item = LazyMesh([] { return RoundedBox({0.4f, 0.1f, 0.25f}, palette::GREEN); });
    for (int i = 0; i < COUNT; i++) AddModel({}, "Item", item, PlaceOf(i, COUNT))->gameObject->AddComponent<Mover>();
    MeasureDrawing(state, run, "items");
}
BENCHMARK(MovingItems)->Iterations(100);

// The worst case for batching: forty figures on a floor, and no two of their parts alike.
void Crowd(benchmark::State& state) {
    constexpr int COUNT = 40, PARTS = 7;
    BareRun run;
    Quality::SetLevel(static_cast<int>(state.range(0)));
    AddGameCamera();
    AddModel({}, "Floor", MeshOf(Tile, 60, 60, palette::SAND));
    for (int i = 0; i < COUNT; i++) {
        const Ref<BlobShadow> figure = GameObject::Create("Figure")->AddComponent<BlobShadow>();
        figure->transform->SetPosition(PlaceOf(i, COUNT));
        figure->gameObject->AddComponent<Mover>();
        // LazyMesh is called anew for each part, 40 times 7 or 280 in all. Moving it out of the
        // loops would make the parts alike and defeat the measurement.
        for (int part = 0; part < PARTS; part++)
            AddModel(figure->transform, "Part", LazyMesh([] { return Sphere(0.3f, palette::CORAL, 12); }),
                     {0.2f, 0.3f * static_cast<float>(part), 0});
    }
    // Each level gets its own prefix, so the figures of the two runs stay apart.
    MeasureDrawing(state, run, Quality::Level() == Quality::LOWEST ? "crowd_low" : "crowd_high");
}
BENCHMARK(Crowd)->Arg(Quality::LOWEST)->Arg(Quality::HIGHEST)->Iterations(100);

}  // namespace
