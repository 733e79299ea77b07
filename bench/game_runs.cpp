// The whole game, on the busiest stage fully built and staffed, as the children of the game benchmarks play it.
#include <dlfcn.h>
#include <fmt/format.h>
#include <malloc.h>

#include <fstream>
#include <iostream>
#include <numeric>

#include "app/loading/loader.h"
#include "bare_drawing.h"
#include "child_run.h"
#include "content/launch.h"
#include "content/world/workers.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/game_manager.h"
#include "game/session/upgrade_levels.h"
#include "game/singletons.h"
#include "game/stage/stage.h"
#include "game/stage/stage_switcher.h"
#include "measure.h"
#include "platform/app_info.h"
#include "save/instance_save_data.h"
#include "support/bot/bot.h"
#include "support/saves.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/world_cover.h"
#include "world/upgrades/change_type.h"
#include "world/workers/worker.h"

namespace {

namespace fs = std::filesystem;

constexpr float MINUTE = 60, HOUR = 60 * MINUTE;
// The last main stage has the most tables, machines and visitors.
constexpr int BUSIEST_STAGE = 9;
// Opened, and next to it on the world map.
constexpr int NEIGHBOUR_STAGE = BUSIEST_STAGE - 1;
constexpr int TOP_LEVEL = 5;
constexpr int GAME_SCENE = 2;
constexpr double LAUNCH_PATIENCE_SECONDS = 60;
// Of the frames whose allocations are counted against the budget, the share with the most that is left out: those in
// which something is made for the first time, as a mesh for a new look, which the long run spreads over its frames.
constexpr double SPIKES = 0.01;
// A new player's stretch on the first stage, as the guide leads him: see PlayLedByTheGuide.
constexpr float GUIDED_SECONDS = 2 * MINUTE;
// What a run returns when it has nothing to measure in this build, which the test of the budget reports as skipped.
constexpr int SKIPPED = 77;

// Fully built and staffed, every level at the top.
PreparedSave Built(int stageId) {
    return saves::AllBuilt().OnStage(stageId).With([](InstanceSaveData& record) {
        record.playerMaxCountLevel = record.playerMoveSpeedLevel = TOP_LEVEL;
        record.zoneWorkerCount = record.zoneWorkerMaxCountLevel =
            record.zoneWorkerMoveSpeedLevel = {TOP_LEVEL, TOP_LEVEL};
    });
}

// In megabytes, from the kernel's account of this process: "VmRSS" now, or "VmHWM" at its peak.
double ResidentMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    throw std::runtime_error("the kernel does not report " + std::string(field));
}

// The time that this share of the samples is no slower than.
double Beaten(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

// Times each frame that the driver plays, and counts its heap allocations, leaving out what the driver and the bot do
// between frames. `between` runs after each frame, uncounted.
class FrameLog {
public:
    explicit FrameLog(GameDriver& game, std::function<void()> between = {})
        : _game(game), _between(std::move(between)) {
        game.beforeFrame = [this] {
            _firstSamples.push_back(AllocationSamplesTaken());
            _allocationsBefore = AllocationsOnThisThread();
            CountTowardsSamples(true);
            _start = Clock::now();
        };
        game.afterFrame = [this] {
            const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
            const size_t allocations = AllocationsOnThisThread() - _allocationsBefore;
            CountTowardsSamples(false);
            _allocations.push_back(allocations);
            _milliseconds.push_back(milliseconds);
            if (_between) _between();
        };
    }
    ~FrameLog() { _game.beforeFrame = _game.afterFrame = {}; }

    double Mean() const {
        double sum = 0;
        for (const double frame : _milliseconds) sum += frame;
        return sum / static_cast<double>(Frames());
    }
    // The frame that this share of all frames is no slower than.
    double Quantile(double share) const { return Beaten(_milliseconds, share); }
    double Longest() const { return std::ranges::max(_milliseconds); }
    // The frame just played, to `between`.
    double Latest() const { return _milliseconds.back(); }
    double AllocationsPerFrame() const {
        return static_cast<double>(std::accumulate(_allocations.begin(), _allocations.end(), size_t{0})) /
               static_cast<double>(Frames());
    }
    // Leaving out the frames with the most, this share of them: those in which something is made for the first time,
    // as a mesh for a new look, which the long run spreads over its frames.
    double AllocationsPerFrameLeavingOut(double share) const {
        std::vector<size_t> sorted = _allocations;
        std::ranges::sort(sorted);
        sorted.resize(sorted.size() - static_cast<size_t>(share * static_cast<double>(sorted.size())));
        return static_cast<double>(std::accumulate(sorted.begin(), sorted.end(), size_t{0})) /
               static_cast<double>(std::max<size_t>(sorted.size(), 1));
    }
    // The sampled call stacks of the frames that AllocationsPerFrameLeavingOut(share) counts, each frame's under a line
    // with its number and its allocations.
    void PrintCountedSamples(double share) const {
        std::vector<size_t> frames(_allocations.size());
        std::iota(frames.begin(), frames.end(), size_t{0});
        std::ranges::sort(frames, {}, [&](size_t frame) { return std::pair(_allocations[frame], frame); });
        frames.resize(frames.size() - static_cast<size_t>(share * static_cast<double>(frames.size())));
        std::ranges::sort(frames);
        const size_t taken = AllocationSamplesTaken();
        for (const size_t frame : frames) {
            const size_t end = frame + 1 < _firstSamples.size() ? _firstSamples[frame + 1] : taken;
            if (_firstSamples[frame] == end) continue;
            std::cerr << "frame " << frame << ": " << _allocations[frame] << " allocations\n";
            for (size_t sample = _firstSamples[frame]; sample < end; ++sample) PrintAllocationSample(sample);
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    size_t Frames() const { return std::max<size_t>(_milliseconds.size(), 1); }

    GameDriver& _game;
    std::function<void()> _between;
    std::vector<double> _milliseconds;
    std::vector<size_t> _allocations;
    // The index of each frame's first allocation sample.
    std::vector<size_t> _firstSamples;
    size_t _allocationsBefore = 0;
    Clock::time_point _start;
};

// The busiest stage, launched, with a bot that only works there: everything is built already.
struct BusyGame {
    GameDriver game;
    std::optional<Bot> bot;

    explicit BusyGame(float frameSeconds = GameDriver::FRAME, int stageId = BUSIEST_STAGE) {
        game.frameSeconds = frameSeconds;
        game.Launch(Built(stageId));
        bot.emplace(game);
        bot->buys = false;
    }
};

// With BENCH_ALLOCATION_SAMPLES=N in the environment, the measured frames' allocations are sampled: see
// SampleAllocations.
void SampleIfAsked() {
    if (const char* every = std::getenv("BENCH_ALLOCATION_SAMPLES")) SampleAllocations(std::stoul(every));
}

// With BENCH_ALLOCATION_SAMPLES=N in the environment, also prints the call stack of every Nth allocation of the
// measured frames (see SampleAllocations), to find where they come from.
void Simulate(float measuredSeconds) {
    constexpr float WARM_UP_SECONDS = MINUTE;
    BusyGame busy;
    GameDriver& game = busy.game;
    Bot& bot = *busy.bot;
    bot.PlayFor(WARM_UP_SECONDS);
    SampleIfAsked();
    const FrameLog frames(game);
    bot.PlayFor(measuredSeconds);
    PrintAllocationSamples();

    Report("sim_ms_mean", frames.Mean());
    Report("sim_ms_p999", frames.Quantile(0.999));
    Report("sim_ms_longest", frames.Longest());
    Report("allocations_per_frame", frames.AllocationsPerFrame());
    Report("sim_peak_mb", ResidentMb("VmHWM"));
}

// Plays on, drawing every frame at one quality level as the window would and waiting for the picture to be finished,
// and gives the most draw calls and triangles of any frame.
FrameStats WorstDrawnFrame(Bot& bot, int level, float seconds) {
    struct Drawing {
        FrameStats worst;
        bool isOn = true;
    };
    // The hook outlives this call.
    const auto drawing = std::make_shared<Drawing>();
    PerRun<SceneRenderer>();
    Runtime::Current().On(Phase::Draw).Add(Runtime::Current(), [drawing, level] {
        if (!drawing->isOn) return;
        SceneRenderer& renderer = PerRun<SceneRenderer>();
        // The game lowers the level by itself when frames are slow.
        Quality::SetLevel(level);
        renderer.DrawScreen();
        renderer.Finish();
        drawing->worst.drawCalls = std::max(drawing->worst.drawCalls, renderer.Stats().drawCalls);
        drawing->worst.triangles = std::max(drawing->worst.triangles, renderer.Stats().triangles);
    });
    bot.PlayFor(seconds);
    drawing->isOn = false;
    return drawing->worst;
}

// A fixed piece of work, of the kind that a frame does: points put through a matrix and sorted, and a walk from one
// place to another through a table, as a frame goes from object to object. The simulation's time is judged against
// it, timed in the same run, so that the verdict holds however loaded the machine is. The table fits in a core's own
// cache, so that the work slows as the simulation does when the processor is slower or shared. Through a table larger
// than the caches, it waited on the memory that the machine's other work shares, so the ratio fell as the load rose,
// and it pushed the simulation's own data out of the caches before each frame, which then took twice as long. It is
// compiled as the game is and takes about as long as a frame: unoptimised, it took eight times as long, and in that
// gap the others' work pushed the simulation's data out of the shared cache, so the frames slowed with the load and
// the reference did not.
class ReferenceWork {
public:
    ReferenceWork() : _points(POINTS), _depths(POINTS), _next(TABLE) {
        uint32_t state = 1;
        const auto random = [&] {
            state = state * 1664525u + 1013904223u;
            return state >> 8;
        };
        for (Vec3& point : _points)
            point = Vec3(static_cast<float>(random() % 4000), static_cast<float>(random() % 400),
                         static_cast<float>(random() % 4000)) /
                        100.f -
                    Vec3(20, 0, 20);
        // One cycle through the whole table, in a random order.
        std::vector<uint32_t> order(TABLE);
        std::iota(order.begin(), order.end(), 0u);
        for (uint32_t i = TABLE - 1; i > 0; --i) std::swap(order[i], order[random() % (i + 1)]);
        for (uint32_t i = 0; i < TABLE; ++i) _next[order[i]] = order[(i + 1) % TABLE];
    }

    double Run() {
        const Mat4 view =
            glm::ortho(-10.f, 10.f, -18.f, 18.f, .3f, 100.f) * glm::lookAt(Vec3(0, 30, -25), Vec3(0), Vec::UP);
        double sum = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            for (size_t i = 0; i < _points.size(); ++i) {
                const Vec4 clip = view * Vec4(_points[i] + Vec3(static_cast<float>(round)), 1);
                _depths[i] = clip.z / clip.w + clip.x * 1e-3f;
            }
            std::ranges::sort(_depths);
            sum += _depths[_depths.size() / 2];
        }
        for (int step = 0; step < STEPS; ++step) _at = _next[_at];
        return sum + _at;
    }

private:
    static constexpr size_t POINTS = 1024;
    // 128 KB.
    static constexpr uint32_t TABLE = 1 << 15;
    static constexpr int ROUNDS = 2, STEPS = 60000;

    std::vector<Vec3> _points;
    std::vector<float> _depths;
    std::vector<uint32_t> _next;
    uint32_t _at = 0;
};

// At one quality level, drawing every frame as the window would, and waiting for the picture to be finished.
void Draw(int level) {
    constexpr float WARM_UP_SECONDS = 10, MEASURED_SECONDS = 20;
    BusyGame busy;
    GameDriver& game = busy.game;
    Bot& bot = *busy.bot;
    bot.PlayFor(WARM_UP_SECONDS);

    const FrameLog frames(game);
    const FrameStats worst = WorstDrawnFrame(bot, level, MEASURED_SECONDS);
    SceneRenderer& renderer = PerRun<SceneRenderer>();

    const std::string suffix = level == Quality::LOWEST ? "low" : "high";
    Report("draw_calls_" + suffix, worst.drawCalls);
    Report("triangles_" + suffix, static_cast<double>(worst.triangles));
    Report("frame_ms_" + suffix, frames.Mean());
    Report("resident_mb_" + suffix, ResidentMb("VmRSS"));
    const GpuUsage usage = renderer.Usage();
    Report("texture_mb_" + suffix, static_cast<double>(usage.textureBytes) / (1 << 20));
    Report("mesh_mb_" + suffix, static_cast<double>(usage.meshBytes) / (1 << 20));
}

// The game's frame on a stage fully built and staffed, at one quality level, against the same draw calls made bare
// (BareDrawing), with their colours and textures, with their textures alone, and in one colour, in a window of the
// offscreen driver. Frames drawn by the game
// and frames whose draw calls are recorded and drawn again bare take turns, so that all see the same play and the same
// load on the machine. Each is timed from the start of its drawing until the picture is finished and copied to the
// window, on the clock and in the processor time of all the process's threads, which other work on the machine slows
// less. A third of the measured time is played first, to warm up.
void Compare(int stageId, int level, float measuredSeconds) {
    enum Turn { GAME, BARE, UNCOLORED, UNTEXTURED, TURNS };
    struct Times {
        // On the clock, in the processor time of all the process's threads, and of the main thread alone.
        double milliseconds = 0, processor = 0, mainThread = 0;
        int frames = 0;
    };
    struct Turns {
        bool isOn = false;
        int next = GAME;
        DrawRecording recording;
        std::optional<BareDrawing> bare;
        std::array<Times, TURNS> times;
        FrameStats worst;
    };
    const Window window(std::string(AppInfo::PRODUCT_NAME), Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    BusyGame busy(GameDriver::FRAME, stageId);
    // The hook outlives this call.
    const auto turns = std::make_shared<Turns>();
    Runtime::Current().On(Phase::Draw).Add(Runtime::Current(), [turns, level] {
        const auto processor = [](clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
            timespec now{};
            clock_gettime(clock, &now);
            return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
        };
        SceneRenderer& renderer = PerRun<SceneRenderer>();
        Quality::SetLevel(level);
        const int turn = std::exchange(turns->next, (turns->next + 1) % TURNS);
        if (turn != GAME) {
            if (!turns->bare) turns->bare.emplace();
            renderer.Record(&turns->recording);
            renderer.DrawScreen();
            renderer.Record(nullptr);
            turns->bare->Load(turns->recording);
            renderer.Finish();
        }
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = processor(), startMainThread = processor(CLOCK_THREAD_CPUTIME_ID);
        if (turn == GAME) {
            renderer.DrawScreen();
            renderer.Present(Screen::Width(), Screen::Height());
            turns->worst.drawCalls = std::max(turns->worst.drawCalls, renderer.Stats().drawCalls);
            turns->worst.triangles = std::max(turns->worst.triangles, renderer.Stats().triangles);
        } else {
            turns->bare->Draw(Screen::Width(), Screen::Height(),
                              turn == BARE        ? BareDrawing::Fill::Colored
                              : turn == UNCOLORED ? BareDrawing::Fill::Uncolored
                                                  : BareDrawing::Fill::OneColor);
        }
        renderer.Finish();
        if (!turns->isOn) return;
        Times& times = turns->times[turn];
        times.milliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        times.processor += processor() - startProcessor;
        times.mainThread += processor(CLOCK_THREAD_CPUTIME_ID) - startMainThread;
        times.frames++;
    });
    busy.bot->PlayFor(measuredSeconds / 3);
    turns->isOn = true;
    turns->worst = {};
    busy.bot->PlayFor(measuredSeconds);
    turns->isOn = false;

    const auto mean = [&](Turn turn, double Times::* figure) {
        const Times& times = turns->times[turn];
        return times.*figure / std::max(times.frames, 1);
    };
    const std::string name = fmt::format("bare_stage_{}_", stageId + 1);
    Report(name + "frame_ms", mean(GAME, &Times::milliseconds));
    Report(name + "bare_ms", mean(BARE, &Times::milliseconds));
    Report(name + "ratio", mean(GAME, &Times::milliseconds) / mean(BARE, &Times::milliseconds));
    Report(name + "processor_ratio", mean(GAME, &Times::processor) / mean(BARE, &Times::processor));
    Report(name + "uncolored_ratio", mean(GAME, &Times::milliseconds) / mean(UNCOLORED, &Times::milliseconds));
    Report(name + "uncolored_processor_ratio", mean(GAME, &Times::processor) / mean(UNCOLORED, &Times::processor));
    Report(name + "untextured_ratio", mean(GAME, &Times::processor) / mean(UNTEXTURED, &Times::processor));
    Report(name + "frame_processor_ms", mean(GAME, &Times::processor));
    Report(name + "bare_processor_ms", mean(BARE, &Times::processor));
    Report(name + "frame_main_thread_ms", mean(GAME, &Times::mainThread));
    Report(name + "bare_main_thread_ms", mean(BARE, &Times::mainThread));
    Report(name + "draw_calls", turns->worst.drawCalls);
    Report(name + "triangles", static_cast<double>(turns->worst.triangles));
}

// Gives the busiest stage `crowd` times its guests, cars and crew: the same hired workers again, and the spawners'
// caps raised and their intervals shortened as much.
void GrowCrowd(int crowd) {
    Stage& stage = *Game().curStage;
    const auto times = static_cast<float>(crowd);
    stage.maxCustomerCount *= crowd;
    stage.maxCarCount *= crowd;
    stage.maxKioskCustomerCount *= crowd;
    stage.maxTakeOutTableCustomerCount *= crowd;
    for (float* interval : {&stage.customerSpawnTime, &stage.carSpawnTime, &stage.kioskCustomerSpawnTime,
                            &stage.takeOutTableCustomerSpawnTime, &stage.parkingCustomerSpawnTime})
        *interval /= times;
    for (int zone = 0; zone < 2; ++zone) {
        std::vector<Ref<Worker>>& crew = stage.zoneWorkers[zone].workers;
        const size_t hired = crew.size();
        for (size_t copy = hired; copy < hired * crowd; ++copy) {
            const Ref<Worker>& model = crew[copy % hired];
            const Ref<Worker> worker =
                crew.emplace_back(BuildWorker(model->transform->Parent(), Game().StageId(), static_cast<int>(copy)));
            worker->transform->SetPosition(model->transform->Position());
            worker->thisAgent->SetEnabled(true);
            worker->gameObject->SetActive(true);
        }
        Game().Levels().zoneWorkerCount.at(zone) = static_cast<int>(crew.size());
    }
}

// The people and the cars on the stage.
double PeopleAndCars() {
    return static_cast<double>(FindObjectsOfType<Customer>().size() + FindObjectsOfType<Worker>().size() +
                               FindObjectsOfType<Car>().size());
}

// The busiest stage with `crowd` times its guests, cars and crew (GrowCrowd). Reports the people and cars on the stage
// and the simulation's cost.
void Crowd(int crowd) {
    constexpr float WARM_UP_SECONDS = 2 * MINUTE, MEASURED_SECONDS = 3 * MINUTE;
    BusyGame busy;
    GameDriver& game = busy.game;
    GrowCrowd(crowd);

    busy.bot->PlayFor(WARM_UP_SECONDS);
    const auto present = [](auto found) { return static_cast<double>(found.size()); };
    double people = 0, cars = 0;
    int samples = 0;
    const FrameLog frames(game);
    for (float played = 0; played < MEASURED_SECONDS; played += 10) {
        busy.bot->PlayFor(10);
        people += present(FindObjectsOfType<Customer>()) + present(FindObjectsOfType<Worker>());
        cars += present(FindObjectsOfType<Car>());
        ++samples;
    }
    const std::string name = fmt::format("crowd_{}x_", crowd);
    Report(name + "people", people / samples);
    Report(name + "cars", cars / samples);
    Report(name + "sim_ms", frames.Mean());
    Report(name + "sim_ms_p99", frames.Quantile(0.99));
}

// Frames of the simulation, each followed by ReferenceWork timed at once, so that the two are slowed alike by the
// machine's other work and their ratio holds however loaded it is. Each of the two times is the one that a fifth of its
// samples beat, so that what other work on the machine slows in some of them counts for little.
class BesideReference {
public:
    void Add(double frameMilliseconds) {
        _frames.push_back(frameMilliseconds);
        const auto start = std::chrono::steady_clock::now();
        _kept = _kept + _reference.Run();
        _work.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    bool Empty() const { return _frames.empty(); }
    int Count() const { return static_cast<int>(_frames.size()); }
    double Frame() const { return Beaten(_frames, TIME_SHARE); }
    double Reference() const { return Beaten(_work, TIME_SHARE); }
    double Ratio() const { return Frame() / Reference(); }

private:
    static constexpr double TIME_SHARE = 0.2;

    ReferenceWork _reference;
    std::vector<double> _frames, _work;
    volatile double _kept = 0;
};

// The simulation's frames against ReferenceWork done after each, over so many seconds of play (BesideReference). With
// the frames' allocations, and the people and cars on the stage on average.
struct AgainstReference {
    double frame, reference, allocations, allocationsAll, peopleAndCars;

    double Ratio() const { return frame / reference; }
};

AgainstReference MeasureAgainstReference(GameDriver& game, Bot& bot, float seconds) {
    BesideReference timed;
    const double peopleBefore = PeopleAndCars();
    const FrameLog frames(game, [&] { timed.Add(frames.Latest()); });
    bot.PlayFor(seconds);
    return {.frame = timed.Frame(),
            .reference = timed.Reference(),
            .allocations = frames.AllocationsPerFrameLeavingOut(SPIKES),
            .allocationsAll = frames.AllocationsPerFrame(),
            .peopleAndCars = (peopleBefore + PeopleAndCars()) / 2};
}

// Where the arrow that offers a facility another style shows while a pad's face lies on the screen, the signs and the
// arrow keep clear of each other and of the pads: the bot's play comes there seldom, and a short stretch of it may
// never. So the chef stands a while beside each facility that offers a style. Gives the allocations a frame while he
// stands there, leaving out the frames with the most as the shipped stretch does, and the frames in which an arrow and
// a pad's face showed together.
struct BesideTheStyles {
    double allocations;
    int covered;
};

BesideTheStyles StandBesideTheStyles(GameDriver& game, float seconds) {
    const auto aPadShows = [] {
        const Ref<Camera> camera = Camera::Main();
        return camera && std::ranges::any_of(PerRun<Roster<HiddenUnderTheHud>>().Entries(), [&](const auto& entry) {
                   return entry.member->slides && entry.member->OnScreen(*camera).width > 0;
               });
    };
    double allocations = 0;
    int covered = 0, frames = 0;
    for (const Ref<ChangeType>& styled : FindObjectsOfType<ChangeType>()) {
        game.WalkTo(styled->transform->Position());
        game.RunFor(GameDriver::FRAME);
        if (!styled->changeTypeUI->gameObject->ActiveInHierarchy()) continue;
        int standing = 0;
        const FrameLog log(game, [&] {
            ++standing;
            if (styled->changeTypeUI->gameObject->ActiveInHierarchy() && aPadShows()) ++covered;
        });
        game.RunFor(seconds);
        allocations += log.AllocationsPerFrameLeavingOut(SPIKES) * standing;
        frames += standing;
    }
    return {allocations / std::max(frames, 1), covered};
}

// The chef standing with his hands full, his "MAX" over the count of what he carries, which the bot's play leaves
// seldom for long: a frame in which he and the labels over him stand still. Gives the allocations a frame, leaving out
// the frames with the most as the shipped stretch does, and how many frames the "MAX" did not show.
struct WithHandsFull {
    double allocations;
    int unfull;
};

WithHandsFull StandWithHandsFull(GameDriver& game, float seconds) {
    Player& chef = CurPlayer();
    while (chef.ItemCount() < chef.MaxCount()) chef.CreateItem(ItemType::Zerazo1);
    game.RunFor(GameDriver::FRAME);
    int unfull = 0;
    const FrameLog log(game, [&] { unfull += !Game().playerMaxObject->ActiveInHierarchy(); });
    game.RunFor(seconds);
    return {log.AllocationsPerFrameLeavingOut(SPIKES), unfull};
}

bool ArrowShows() {
    const Ref<GuideArrow>& arrow = Guides().Arrow();
    return arrow && arrow->gameObject->ActiveInHierarchy();
}

// The busiest stage's first two minutes of play, as the simulation's run plays them, where the guide's arrow and its
// hint show in about one frame of eight: the stretch after the long warm-up never shows them. Gives the simulation's
// time against ReferenceWork in the frames where the arrow shows, and how many those were.
struct WhereTheArrowShows {
    double timeRatio;
    int frames;
};

WhereTheArrowShows MeasureWhereTheArrowShows(float warmUpSeconds, float seconds) {
    BusyGame busy;
    busy.bot->PlayFor(warmUpSeconds);
    BesideReference timed;
    const FrameLog log(busy.game, [&] {
        if (ArrowShows()) timed.Add(log.Latest());
    });
    busy.bot->PlayFor(seconds);
    return {timed.Empty() ? 0 : timed.Ratio(), timed.Count()};
}

// A new player's first minutes on the first stage, which the bot's play on a stage where all stands never comes to:
// the guide leads him from pad to pad, to the food, the tables and the money, the camera goes to show what he has
// bought, and screens come over the world. Gives the allocations a frame, leaving out the frames with the most as the
// busiest stage's stretch does, and how often each of those came.
struct LedByTheGuide {
    double allocations;
    int errands, guidedFrames, visits, screens;
};

LedByTheGuide PlayLedByTheGuide(float seconds) {
    GameDriver game;
    game.Launch();
    Bot bot(game);
    // It goes where the hint leads rather than where it would on its own.
    bot.clearsTablesUnasked = bot.collectsPilesUnasked = false;
    bot.savesForTheNearest = true;
    LedByTheGuide led{};
    bot.onErrand = [&](std::string_view) { ++led.errands; };
    bool wasAway = false, wasCovered = false;
    const FrameLog log(game, [&] {
        if (ArrowShows()) ++led.guidedFrames;
        const bool away = GameCamera().IsAway(), covered = IsWorldCovered();
        led.visits += away && !wasAway;
        led.screens += covered && !wasCovered;
        wasAway = away;
        wasCovered = covered;
    });
    bot.PlayFor(seconds);
    led.allocations = log.AllocationsPerFrameLeavingOut(SPIKES);
    log.PrintCountedSamples(SPIKES);
    return led;
}

// The budget that CI holds the game to, in a short form of the simulation's run that a test can afford: the
// allocations in each frame, which do not depend on the machine, in the bot's play, beside the facilities that offer a
// style (StandBesideTheStyles) and as the guide leads a new player (PlayLedByTheGuide), the simulation's time as a
// ratio to ReferenceWork, also where the guide's arrow shows (MeasureWhereTheArrowShows), and how that ratio grows for
// each person and car with a larger crowd. Prints each figure and its limit, and fails when one is broken.
int Budget() {
    // A sanitizer's allocator leaves nothing to count.
    if (!AreAllocationsCounted()) {
        std::cerr << "allocations are not counted in this build\n";
        return SKIPPED;
    }
    constexpr float WARM_UP_SECONDS = 5 * MINUTE, WARM_UP_FRAME = 1 / 5.f, MEASURED_SECONDS = 10;
    constexpr float DRAWN_SECONDS = 1, STANDING_SECONDS = 1;
    constexpr float ARROW_WARM_UP_SECONDS = 30, ARROW_SECONDS = 90;
    constexpr int CROWD = 8;
    constexpr float CROWD_WARM_UP_SECONDS = 2 * MINUTE, CROWD_MEASURED_SECONDS = 5;
    // The simulation's time against the reference work is 0.71 to 0.81, and 1.05 to 1.18 where the guide's arrow
    // shows, in either build, alone or beside work that keeps the shared cache busy; work added to every frame that
    // made it 0.1 ms slower, half a frame, brought them to 1.18 to 1.20 and 1.55 to 1.60. The unoptimised
    // reference work of the dev build had it at 0.15 alone and up to 0.24 beside such work (0.35 to 0.40 beside
    // other tests).
    constexpr double MOST_TIME_RATIO = 1.1, MOST_ARROW_TIME_RATIO = 1.6;
    constexpr double MOST_ALLOCATIONS = 2, MOST_PEAK_MB = 100, MOST_DRAW_CALLS = 80, MOST_TRIANGLES = 40000,
                     MOST_CROWD_GROWTH = 1;
    // A new player's first minutes make about a quarter of an allocation a frame. The guide that planned its walk into
    // new lists at each step, and listed the bin's colliders anew as it chose its hint, made 0.63 here, and 2.5 a frame
    // in the busiest stage's ten minutes, over the budget there; one made in every frame of the arrow makes 1.19.
    constexpr double MOST_GUIDED_ALLOCATIONS = 0.5;
    const LedByTheGuide led = PlayLedByTheGuide(GUIDED_SECONDS);
    const WhereTheArrowShows arrow = MeasureWhereTheArrowShows(ARROW_WARM_UP_SECONDS, ARROW_SECONDS);
    BusyGame busy(WARM_UP_FRAME);
    GameDriver& game = busy.game;
    Bot& bot = *busy.bot;
    // Coarse frames, to fill the pools quickly, then as the game plays.
    const auto warmUp = [&](float seconds) {
        game.frameSeconds = WARM_UP_FRAME;
        bot.PlayFor(seconds);
        game.frameSeconds = GameDriver::FRAME;
        bot.PlayFor(1);
    };
    warmUp(WARM_UP_SECONDS);

    SampleIfAsked();
    const AgainstReference shipped = MeasureAgainstReference(game, bot, MEASURED_SECONDS);
    PrintAllocationSamples();
    const double peakMb = ResidentMb("VmHWM");
    Report("budget_allocations_per_frame", shipped.allocations);
    Report("budget_allocations_per_frame_all", shipped.allocationsAll);
    Report("budget_sim_ms", shipped.frame);
    Report("budget_reference_ms", shipped.reference);
    Report("budget_time_ratio", shipped.Ratio());
    bool met = true;
    const auto check = [&](std::string_view figure, double value, double most) {
        const bool within = value <= most;
        fmt::print("{}: {:.3f}, at most {} ({})\n", figure, value, most, within ? "met" : "BROKEN");
        met = met && within;
    };
    check("allocations a frame", shipped.allocations, MOST_ALLOCATIONS);
    check("the simulation's time against the reference work", shipped.Ratio(), MOST_TIME_RATIO);
    check("peak resident megabytes without drawing", peakMb, MOST_PEAK_MB);
    Report("budget_arrow_time_ratio", arrow.timeRatio);
    Report("budget_arrow_frames", arrow.frames);
    check("the simulation's time against the reference work where the guide's arrow shows", arrow.timeRatio,
          MOST_ARROW_TIME_RATIO);
    if (arrow.frames == 0) {
        fmt::print("the guide's arrow never showed on the busiest stage (BROKEN)\n");
        met = false;
    }
    // Then drawn at the lowest level, as the limits on calls and triangles are set.
    const FrameStats drawn = WorstDrawnFrame(bot, Quality::LOWEST, DRAWN_SECONDS);
    check("draw calls", drawn.drawCalls, MOST_DRAW_CALLS);
    check("triangles", static_cast<double>(drawn.triangles), MOST_TRIANGLES);
    const BesideTheStyles styles = StandBesideTheStyles(game, STANDING_SECONDS);
    Report("budget_styles_allocations_per_frame", styles.allocations);
    Report("budget_styles_frames_covered", styles.covered);
    check("allocations a frame beside the facilities that offer a style", styles.allocations, MOST_ALLOCATIONS);
    if (styles.covered == 0) {
        fmt::print("no frame showed a style's arrow and a pad's face together (BROKEN)\n");
        met = false;
    }

    const WithHandsFull full = StandWithHandsFull(game, STANDING_SECONDS);
    Report("budget_hands_full_allocations_per_frame", full.allocations);
    Report("budget_hands_full_frames_unfull", full.unfull);
    check("allocations a frame while the chef stands with his hands full", full.allocations, MOST_ALLOCATIONS);
    if (full.unfull > 0) {
        fmt::print("the chef's MAX did not show all the while that he stood with his hands full (BROKEN)\n");
        met = false;
    }

    Report("budget_guided_allocations_per_frame", led.allocations);
    Report("budget_guided_errands", led.errands);
    Report("budget_guided_frames", led.guidedFrames);
    Report("budget_guided_visits", led.visits);
    Report("budget_guided_screens", led.screens);
    check("allocations a frame as the guide leads a new player", led.allocations, MOST_GUIDED_ALLOCATIONS);
    if (std::min({led.errands, led.guidedFrames, led.visits, led.screens}) == 0) {
        fmt::print("the new player's stretch lacked errands, the guide's arrow, a visit or a screen (BROKEN)\n");
        met = false;
    }

    // Then with a larger crowd, whose cost for each person and car must not grow much past the shipped stage's.
    GrowCrowd(CROWD);
    warmUp(CROWD_WARM_UP_SECONDS);
    const AgainstReference crowded = MeasureAgainstReference(game, bot, CROWD_MEASURED_SECONDS);
    const double growth = (crowded.Ratio() / crowded.peopleAndCars) / (shipped.Ratio() / shipped.peopleAndCars);
    Report("budget_people_and_cars", shipped.peopleAndCars);
    Report("budget_crowd_people_and_cars", crowded.peopleAndCars);
    Report("budget_crowd_time_ratio", crowded.Ratio());
    Report("budget_crowd_cost_growth", growth);
    check("the cost of each person and car in a larger crowd, against the shipped stage's", growth, MOST_CROWD_GROWTH);
    return met ? 0 : 1;
}

// The new player's stretch of the budget alone. With BENCH_ALLOCATION_SAMPLES=N in the environment, also prints the
// call stacks of every Nth allocation of the frames that its figure counts, to find where they come from.
void Guided() {
    SampleIfAsked();
    const LedByTheGuide led = PlayLedByTheGuide(GUIDED_SECONDS);
    Report("budget_guided_allocations_per_frame", led.allocations);
    Report("budget_guided_errands", led.errands);
}

// Leaves a game saved on the busiest stage in the folder, as a player who comes back would have it.
void Prepare(const fs::path& folder) {
    BusyGame busy;
    GameDriver& game = busy.game;
    Bot& bot = *busy.bot;
    bot.PlayFor(MINUTE);
    game.Quit();
    fs::copy(game.DataFolder(), folder, fs::copy_options::recursive);
}

// As the program does it, with a window of the offscreen driver, on the clock of the system.
void Start(const fs::path& folder) {
    Window window(std::string(AppInfo::PRODUCT_NAME), Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    Runtime runtime({.dataFolder = folder, .seed = 1});
    window.ReportToScreen();
    bool drawn = false, isLate = false;
    const double launchedAt = Time::RealNow();
    // After the window's drawing, which Play adds to an earlier phase.
    runtime.On(Phase::EndOfFrame).Add(runtime, [&] {
        if (!drawn && PerRun<SceneRenderer>().Stats().drawCalls > 0) {
            drawn = true;
            ReportMoment("first_frame");
            Report("first_frame_resident_mb", ResidentMb("VmRSS"));
            const GpuUsage usage = PerRun<SceneRenderer>().Usage();
            Report("first_frame_texture_mb", static_cast<double>(usage.textureBytes) / (1 << 20));
            Report("first_frame_mesh_mb", static_cast<double>(usage.meshBytes) / (1 << 20));
        }
        const bool isPlaying = Scenes::ActiveIndex() == GAME_SCENE && !FindObjectOfType<Loader>();
        if (isPlaying && GameDriver::CanSteer()) {
            ReportMoment("control");
            runtime.RequestQuit();
        }
        if (Time::RealNow() - launchedAt > LAUNCH_PATIENCE_SECONDS) {
            isLate = true;
            runtime.RequestQuit();
        }
    });
    LaunchGame(runtime, {.desktop = {.gpuName = window.GpuName()}});
    Audio::OpenSpeakers();
    window.Play(runtime);
    // A throw from a hook would only be logged.
    if (isLate) throw std::runtime_error("the game could not be steered in time");
}

// Switches away from the busiest stage and back, and times each frame from the first tap to a few seconds after.
void Switch() {
    constexpr float SETTLING_SECONDS = 3;
    BusyGame busy;
    GameDriver& game = busy.game;
    Bot& bot = *busy.bot;
    bot.PlayFor(SETTLING_SECONDS);
    const FrameLog frames(game);
    bot.TravelTo(NEIGHBOUR_STAGE);
    game.RunFor(SETTLING_SECONDS);
    bot.TravelTo(BUSIEST_STAGE);
    game.RunFor(SETTLING_SECONDS);
    Report("stage_build_ms", frames.Longest());
}

// As the world map does it, without the taps that take the bot a while at a coarse frame.
void SwitchTo(GameDriver& game, int stageId) {
    if (!Game().Switcher().StageChange(stageId))
        throw std::runtime_error(fmt::format("cannot enter stage {}", stageId));
    game.RunUntil([&] { return Game().StageId() == stageId && !Game().isLoading; });
}

// What the game's own trims of the heap handed back, while the growth is measured: the resident size before and after
// each.
struct Trim {
    double beforeMb, afterMb;
};
std::vector<Trim>* trims = nullptr;
// Off, the game's trims hand nothing back, so that the resident size counts every page that the heap has used.
bool isTrimming = true;

// From here on, the kernel's peak resident size (VmHWM) counts from the resident size now.
void RestartPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Plays four hours at a coarser frame, switching stages fifty times, between the busiest stage and its neighbour. The
// game hands the free pages of its heap back after a stage is unloaded (SystemMemory::Trim), so the resident size at
// an hour's end also tells how many pages of free heap lay whole at the last trim; the peak of each hour does not
// depend on it. Without `trimming`, the game's trims are held back and the figures are named "untrimmed_...": the
// resident size then grows only by what the switches leave in use or spread over pages not touched before.
void Grow(bool trimming) {
    constexpr int SWITCHES = 50, HOURS = 4;
    constexpr float FRAME_SECONDS = 1 / 20.f, BETWEEN_SWITCHES = HOURS * HOUR / (SWITCHES + 1);
    const std::string kind = trimming ? "" : "untrimmed_";
    isTrimming = trimming;
    BusyGame busy(FRAME_SECONDS);
    GameDriver& game = busy.game;
    Bot& bot = *busy.bot;
    const double start = game.Clock().SteadySeconds();
    const auto played = [&] { return static_cast<float>(game.Clock().SteadySeconds() - start); };

    std::vector<Trim> trimmed;
    trims = &trimmed;
    double firstHourMb = 0, firstHourPeakMb = 0, peakMb = 0;
    int switches = 0;
    for (int hour = 1; hour <= HOURS; ++hour) {
        if (hour > 1) RestartPeak();
        const float hourEnd = static_cast<float>(hour) * HOUR;
        while (played() < hourEnd) {
            const float nextSwitch = static_cast<float>(switches + 1) * BETWEEN_SWITCHES;
            bot.PlayFor(std::max(std::min(nextSwitch, hourEnd) - played(), FRAME_SECONDS));
            if (played() < nextSwitch || switches == SWITCHES) continue;
            SwitchTo(game, Game().StageId() == BUSIEST_STAGE ? NEIGHBOUR_STAGE : BUSIEST_STAGE);
            ++switches;
        }
        const double hourPeakMb = ResidentMb("VmHWM");
        peakMb = std::max(peakMb, hourPeakMb);
        if (hour == 1) firstHourMb = ResidentMb("VmRSS"), firstHourPeakMb = hourPeakMb;
        Report(fmt::format("{}resident_mb_hour_{}", kind, hour), ResidentMb("VmRSS"));
        Report(fmt::format("{}resident_peak_mb_hour_{}", kind, hour), hourPeakMb);
        // What of the heap the game holds, and what it has given back to the allocator, which keeps it.
        const struct mallinfo2 heap = mallinfo2();
        Report(fmt::format("{}heap_in_use_mb_hour_{}", kind, hour), static_cast<double>(heap.uordblks) / (1 << 20));
        Report(fmt::format("{}heap_free_mb_hour_{}", kind, hour), static_cast<double>(heap.fordblks) / (1 << 20));
    }
    trims = nullptr;
    Report(kind + "stage_switches", switches);
    Report(kind + "growth_mb", ResidentMb("VmRSS") - firstHourMb);
    Report(kind + "peak_growth_mb", ResidentMb("VmHWM") - firstHourPeakMb);
    Report(kind + "grow_peak_mb", peakMb);
    Report(kind + "heap_trims", static_cast<double>(trimmed.size()));
    if (!trimmed.empty()) {
        Report(kind + "trimmed_mb_first", trimmed.front().beforeMb - trimmed.front().afterMb);
        Report(kind + "trimmed_mb_last", trimmed.back().beforeMb - trimmed.back().afterMb);
    }
}

// Switches between the busiest stage and its neighbour `switches` times, playing `seconds` on each, and gives the heap
// in use after each arrival back at the busiest stage: what a switch keeps that it should not shows as a steady rise.
// With BENCH_KEEP_AT_END in the environment, ends without freeing anything, so that a heap profiler counts all that is
// held.
void Switches(int switches, float seconds) {
    BusyGame busy(1 / 20.f);
    GameDriver& game = busy.game;
    Bot& bot = *busy.bot;
    bot.PlayFor(seconds);
    for (int switch_ = 1; switch_ <= switches; ++switch_) {
        SwitchTo(game, Game().StageId() == BUSIEST_STAGE ? NEIGHBOUR_STAGE : BUSIEST_STAGE);
        bot.PlayFor(seconds);
        if (Game().StageId() == BUSIEST_STAGE)
            Report(fmt::format("heap_in_use_kb_switch_{}", switch_), static_cast<double>(mallinfo2().uordblks) / 1024);
    }
    if (std::getenv("BENCH_KEEP_AT_END")) {
        std::cout.flush();
        _exit(0);
    }
}

// What every frame shows and decides, as one number: each object's place, pose and activity, each component's
// switch, each picture's colour and order. Two builds that play the same frames print the same numbers.
class Fingerprint {
public:
    void Frame() {
        static const char* every = std::getenv("BENCH_FINGERPRINT_EVERY");
        static const int64_t detailAt =
            std::getenv("BENCH_FINGERPRINT_DETAIL") ? std::atoll(std::getenv("BENCH_FINGERPRINT_DETAIL")) : -1;
        _detail = _frames + 1 == detailAt;
        for (const Transform* root : PerRun<SceneGraph>().Roots()) Add(*root, "");
        if (every) Report(fmt::format("fp_{}", _frames + 1), static_cast<double>(_hash % (1ull << 52)));
        if (++_frames % 600 == 0)
            Report(fmt::format("fingerprint_frame_{}", _frames), static_cast<double>(_hash % (1ull << 52)));
    }
    uint64_t Hash() const { return _hash; }

private:
    template <class T>
    void Mix(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof value; ++i) _hash = (_hash ^ bytes[i]) * 1099511628211ull;
    }
    void Add(const Transform& node, const std::string& path) {
        const std::string here = path + "/" + std::string(node.Name());
        if (_detail) std::cerr << "detail " << here << " " << _hash << "\n";
        Mix(node.gameObject->ActiveSelf());
        if (!node.gameObject->ActiveSelf()) return;
        Mix(node.LocalToWorld());
        for (const Component* component : node.gameObject->Components()) {
            Mix(component->IsEnabled());
            if (const auto* drawable = dynamic_cast<const Drawable*>(component)) Mix(drawable->sortingOrder);
            if (const auto* graphic = dynamic_cast<const Graphic*>(component)) Mix(graphic->color);
            if (const auto* picture = dynamic_cast<const SpriteRenderer*>(component)) Mix(picture->color);
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) Mix(group->alpha);
        }
        for (const Transform* child : node.Children()) Add(*child, here);
    }

    uint64_t _hash = 14695981039346656037ull;
    int64_t _frames = 0;
    bool _detail = false;
};

void Fingerprinted(float seconds) {
    BusyGame busy;
    Fingerprint print;
    busy.game.afterFrame = [&] { print.Frame(); };
    busy.bot->PlayFor(seconds);
    busy.game.afterFrame = {};
    Report("fingerprint", static_cast<double>(print.Hash() % (1ull << 52)));
}

}  // namespace

// The game's trims of the heap pass through here, so that the growth run can tell what each handed back.
extern "C" int malloc_trim(size_t pad) {
    static const auto trim = reinterpret_cast<int (*)(size_t)>(dlsym(RTLD_NEXT, "malloc_trim"));
    if (!trims) return trim(pad);
    const double before = ResidentMb("VmRSS");
    const int result = isTrimming ? trim(pad) : 0;
    trims->push_back({before, ResidentMb("VmRSS")});
    return result;
}

int RunGameRun(const std::string& run, std::span<char*> arguments) {
    const auto argument = [&](size_t index) -> std::string {
        if (index >= arguments.size()) throw std::runtime_error("the run " + run + " needs more arguments");
        return arguments[index];
    };
    if (run == "simulate")
        Simulate(arguments.empty() ? 10 * MINUTE : std::stof(argument(0)));
    else if (run == "draw")
        Draw(std::stoi(argument(0)));
    else if (run == "prepare")
        Prepare(argument(0));
    else if (run == "start")
        Start(argument(0));
    else if (run == "switch")
        Switch();
    else if (run == "fingerprint")
        Fingerprinted(std::stof(argument(0)));
    else if (run == "grow")
        Grow(arguments.empty() || argument(0) != "untrimmed");
    else if (run == "switches")
        Switches(std::stoi(argument(0)), arguments.size() > 1 ? std::stof(argument(1)) : 20);
    else if (run == "crowd")
        Crowd(std::stoi(argument(0)));
    else if (run == "compare")
        Compare(std::stoi(argument(0)), arguments.size() > 1 ? std::stoi(argument(1)) : Quality::LOWEST,
                arguments.size() > 2 ? std::stof(argument(2)) : 15);
    else if (run == "budget")
        return Budget();
    else if (run == "guided")
        Guided();
    else
        throw std::runtime_error("there is no run " + run);
    return 0;
}
