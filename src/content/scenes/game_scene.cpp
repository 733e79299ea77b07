/*
 * Builds the play scene by hanging its managers and views on one root, in a fixed order of calls.
 * Most steps need only the root, but two also take the result of another: the player's managers go
 * to the game manager, and what the HUD returns goes to the world map.
 */
#include "app/app_infomation.h"
#include "app/performance/auto_frame_rate.h"
#include "content/map/world_map.h"
#include "content/scenes/scenes.h"
#include "content/sound/sounds.h"
#include "content/views/hud/hud.h"
#include "content/views/staff/draw_set.h"
#include "content/world/balloons.h"
#include "content/world/customers.h"
#include "content/world/player.h"
#include "content/world/session.h"
#include "content/world/stations.h"
#include "statics/recovery/statics_recovery.h"
#include "ui/kit/locale/string_manager.h"

void BuildGameScene(Ref<Transform> root) {
    // First, so that the tables are whole before anything else awakes.
    GameObject::Create("Statics", root)->AddComponent<StaticsRecoveryBootstrap>();

    const Ref<GameObject> device = GameObject::Create("Device", root);
    device->AddComponent<AppInfomation>();
    device->AddComponent<AutoFrameRate>();

    AddSoundManager(root);
    GameObject::Create("StringManager", root)->AddComponent<StringManager>();
    AddBalloonManagers(root);
    const PlayerManagers playerManagers = AddPlayerManagers(root);
    AddStationManagers(root);
    AddCustomerManagers(root);
    // The argument is worked out first, so the HUD exists before the map is built.
    AddWorldMap(root, AddHud(root));
    AddDrawDirection(root);
    AddGameManager(root, playerManagers);
}
