/*
 * Starts the game in a fixed order: preferences and developer mode, then the platform, then the
 * content, and last the first scene.
 */
#include "content/launch.h"

#include "content/content.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "framework/device/developer_run.h"
#include "platform/desktop/desktop_platform.h"
#include "save/files/backup_restore_detector.h"
#include "services/analytics/analytics_sender.h"
#include "statics/store/loader.h"

void LaunchGame(Runtime&, const LaunchOptions& options) {
    Preferences::ExpectInEveryFile(AnalyticsSender::FIRST_VERSION_KEY);
    DeveloperRun::Set(options.developer);
    InstallDesktopPlatform(options.desktop);
    RegisterContent();
    // Without a scene, this branch loads the tables itself and returns before backup detection.
    if (!options.openFirstScene) {
        Statics::Helper::Init(std::make_unique<Statics::Parser>());
        Statics::Helper::Load();
        return;
    }
    BackupRestoreDetector::Detect();
    Scenes::Load(0);
}
