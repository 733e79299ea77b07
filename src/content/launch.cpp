#include "content/launch.h"

#include "content/content.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/desktop_platform.h"

void LaunchGame(Runtime&, const LaunchOptions& options) {
    InstallDesktopPlatform(options.desktop);
    RegisterContent();
    if (options.openFirstScene && Scenes::Count() > 0) Scenes::Load(0);
}
