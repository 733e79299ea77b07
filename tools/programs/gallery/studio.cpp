/*
 * Runs the game offscreen, arranges a gallery entry in it and captures the screen. Take launches a
 * new run for each view, while a model is built in a cleared run and removed after its picture, so
 * that the next model can use the same run; _isClear tells whether that is possible. Game time
 * moves only through Step, by one fixed frame of a manual clock, and so does not depend on the
 * machine's speed.
 */
#include "studio.h"

#include <fstream>
#include <iostream>

#include "content/launch.h"
#include "engine/render/camera.h"
#include "engine/render/framing.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "ui/kit/locale/font_manager.h"

namespace {

constexpr Color MODEL_BACKGROUND = Color::Hex(0xCFE3EA);
constexpr Color VIEW_BACKGROUND = Color::Hex(0x7DB98A);
constexpr float MODEL_MARGIN = 1.2f;
constexpr int GAME_SCENE = 2;
// From the game scene's first frame until the loader has gone and the player has control.
constexpr float GAME_START_SECONDS = 3;

Ref<Camera> AddBackdrop(Color color, uint32_t cullingMask) {
    const Ref<Camera> camera = GameObject::Create("Backdrop")->AddComponent<Camera>();
    camera->backgroundColor = color;
    camera->cullingMask = cullingMask;
    camera->depth = std::numeric_limits<float>::lowest();
    return camera;
}

}  // namespace

Studio::Studio() { Clear(); }

void Studio::Clear() {
    if (!_isClear) Launch({Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT}, SystemLanguage::English, GalleryEntry{});
    // Set only once Launch has returned, so a launch that throws is not mistaken for a clear run.
    _isClear = true;
}

Bitmap Studio::Take(size_t index, const GalleryEntry::Shot& shot) {
    if (Gallery::Entries().at(index).model) {
        Clear();
        Screen::SetSystemSize(shot.size.x, shot.size.y);
        // Looked up again, as Clear may have launched a new run since the check above.
        return TakeModel(Gallery::Entries().at(index));
    }

    // A copy, because Launch still reads the entry after it has ended the run that the entry came
    // from.
    const GalleryEntry wanted = Gallery::Entries().at(index);
    Launch(shot.size, shot.language, wanted);
    if (wanted.needsGame) {
        _run.RunUntil([] { return Scenes::ActiveIndex() == GAME_SCENE; });
        _run.RunFor(GAME_START_SECONDS);
    } else {
        AddBackdrop(VIEW_BACKGROUND, 0);
    }
    if (shot.language != SystemLanguage::English) FontManager::Instance().ChangeLanguage(shot.language);
    Quality::SetLevel(Quality::HIGHEST);

    // This run's own entry, as it may hold on to this run's assets.
    Gallery::Entries().at(index).arrange(_run);
    _run.RunFor(wanted.settleSeconds);
    Step();
    return Screen::Capture();
}

void Studio::Step() {
    _clock->Advance(GalleryRun::FRAME);
    _runtime->Step();
}

// The device speaks the shot's language too, for the notices that come before the game's own choice.
void Studio::Launch(glm::ivec2 size, SystemLanguage language, const GalleryEntry& entry) {
    const auto report = [this](LogLevel level, std::string_view text) {
        if (level < LogLevel::Error) return;
        std::cerr << text << '\n';
        // Adds up over all runs and is never reset; callers compare two counts to see what one
        // picture added.
        _errors++;
    };
    _isClear = false;
    // The old runtime has to end before the clock and the data folder it was given are replaced.
    _runtime.reset();
    _clock = std::make_shared<ManualClock>();
    _runtime.emplace(RuntimeOptions{.dataFolder = _dataFolder.emplace().Path(), .clock = _clock, .logOutput = report});
    Screen::SetSystemSize(size.x, size.y);
    if (entry.beforeLaunch) entry.beforeLaunch();
    DesktopSettings desktop = DesktopSettings::Sealed();
    desktop.deviceFacts->language = language;
    _drawServer.reset();
    if (entry.drawServerSeason > 0) _drawServer.emplace(StandInServer::AtSeason(entry.drawServerSeason));
    // The server is started first because its address goes into these values.
    const std::string config = entry.RemoteValues(_drawServer ? _drawServer->Address() : "");
    if (!config.empty()) {
        desktop.remoteConfigFile = _dataFolder->Path() / "remote_config.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LaunchGame is called.
        std::ofstream(desktop.remoteConfigFile) << config;
    }
    LaunchGame(*_runtime,
               {.desktop = std::move(desktop), .openFirstScene = entry.needsGame, .developer = entry.asDeveloper});
}

Bitmap Studio::TakeModel(const GalleryEntry& entry) {
    // Stays false if anything below throws, so the next Clear launches a new run and does not
    // reuse one with leftovers.
    _isClear = false;
    const Ref<GameObject> stand = GameObject::Create("Stand");
    // Kept inactive until the model is built and the main camera is in place and turned.
    stand->SetActive(false);
    entry.model(stand->transform)->SetActive(true);
    const Ref<Camera> camera = AddBackdrop(MODEL_BACKGROUND, ~0u);
    camera->isMain = true;
    camera->transform->SetEulerAngles(entry.viewAngles);
    stand->SetActive(true);
    Step();
    _run.RunFor(entry.settleSeconds);

    // Framed only after settling, so that the margin fits the model as it stands when captured.
    FrameModel(*camera, *stand, entry.viewAngles, MODEL_MARGIN);
    Bitmap picture = Screen::Capture();
    Destroy(stand);
    Destroy(camera->gameObject);
    Step();
    _isClear = true;
    return picture;
}
