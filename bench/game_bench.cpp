// The whole game's figures. Each run is a child process of its own; see child_run.h.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "child_run.h"
#include "engine/render/quality.h"
#include "support/engine/temp_folder.h"

namespace {

// The picture comes from Mesa's renderer on the processor, without a display.
const std::vector<std::string> SOFTWARE_DRAWING = {"SDL_VIDEODRIVER=offscreen", "LIBGL_ALWAYS_SOFTWARE=1"};
constexpr int STARTS = 3;

// A run that fails is reported, and the other benchmarks go on.
template <class Measure>
void Guarded(benchmark::State& state, Measure measure) {
    for ([[maybe_unused]] const auto iteration : state) try {
            measure();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
}

void Publish(benchmark::State& state, const Figures& figures) {
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

// Both runs without drawing, and the higher of their peaks; beside them, the growth with the game's trims held back.
void Simulation(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const Figures simulation = RunInChild("simulate"), growth = RunInChild("grow");
        Publish(state, simulation);
        Publish(state, growth);
        Publish(state, RunInChild("grow", {"untrimmed"}));
        state.counters["peak_mb"] = std::max(simulation.at("sim_peak_mb"), growth.at("grow_peak_mb"));
    }
}
BENCHMARK(Simulation)->Iterations(1);

void StageSwitch(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) Publish(state, RunInChild("switch"));
}
BENCHMARK(StageSwitch)->Iterations(1);

void Drawing(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const Figures low = RunInChild("draw", {std::to_string(Quality::LOWEST)}, SOFTWARE_DRAWING);
        const Figures high = RunInChild("draw", {std::to_string(Quality::HIGHEST)}, SOFTWARE_DRAWING);
        Publish(state, low);
        Publish(state, high);
        state.counters["draw_calls"] = std::max(low.at("draw_calls_low"), high.at("draw_calls_high"));
        state.counters["software_frame_ms"] = low.at("frame_ms_low");
    }
}
BENCHMARK(Drawing)->Iterations(1);

// The frame of the first stage and of the busiest, each against its draw calls made bare.
void BareDrawingRatio(benchmark::State& state) {
    constexpr int FIRST_STAGE = 0, BUSIEST_STAGE = 9;
    for ([[maybe_unused]] const auto iteration : state)
        for (const int stage : {FIRST_STAGE, BUSIEST_STAGE})
            Publish(state, RunInChild("compare", {std::to_string(stage)}, SOFTWARE_DRAWING));
}
BENCHMARK(BareDrawingRatio)->Iterations(1);

// The simulation's cost against the number of people and cars: each run has so many times the busiest stage's guests,
// crew and spawning, and reports how many there were. The cost must grow no faster than they do.
void Crowds(benchmark::State& state) {
    constexpr int CROWDS[] = {1, 2, 4, 8, 16};
    constexpr double ENOUGH = 8;
    for ([[maybe_unused]] const auto iteration : state) {
        double basePeople = 0, baseCost = 0, worstGrowth = 0, costAtEnough = 0;
        for (const int crowd : CROWDS) {
            const Figures figures = RunInChild("crowd", {std::to_string(crowd)});
            Publish(state, figures);
            const std::string name = "crowd_" + std::to_string(crowd) + "x_";
            const double people = figures.at(name + "people") + figures.at(name + "cars");
            const double cost = figures.at(name + "sim_ms");
            if (crowd == 1) basePeople = people, baseCost = cost;
            const double reached = people / basePeople;
            state.counters[name + "reached"] = reached;
            // Per person and car, against the busiest stage as it ships.
            worstGrowth = std::max(worstGrowth, (cost / people) / (baseCost / basePeople));
            if (reached >= ENOUGH && costAtEnough == 0) costAtEnough = figures.at(name + "sim_ms_p99");
        }
        state.counters["crowd_cost_growth"] = worstGrowth;
        state.counters["crowd_at_8x_sim_ms_p99"] = costAtEnough;
    }
}
BENCHMARK(Crowds)->Iterations(1);

// From a game saved on the busiest stage; the middle of a few starts.
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const TempFolder folder;
        const std::filesystem::path saved = folder.Path() / "saved";
        RunInChild("prepare", {saved.string()});
        std::vector<double> firstFrames, controls, residents;
        for (int start = 0; start < STARTS; ++start) {
            const std::filesystem::path copy = folder.Path() / std::to_string(start);
            std::filesystem::copy(saved, copy, std::filesystem::copy_options::recursive);
            const Figures figures = RunInChild("start", {copy.string()}, SOFTWARE_DRAWING);
            firstFrames.push_back(figures.at("first_frame_at"));
            residents.push_back(figures.at("first_frame_resident_mb"));
            controls.push_back(figures.at("control_at") / 1000);
        }
        state.counters["first_frame_ms"] = Median(firstFrames);
        state.counters["first_frame_resident_mb"] = Median(residents);
        state.counters["start_to_control_s"] = Median(controls);
    }
}
BENCHMARK(StartUp)->Iterations(1);

}  // namespace
