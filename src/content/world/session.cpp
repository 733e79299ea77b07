/*
 * Creates the managers for bonuses, analytics and events, and after them the game manager, which
 * it links to its stage manager, to the scene objects in links and to the storages that it loads
 * from the resources.
 */
#include "content/world/session.h"

#include "engine/scene/resources.h"
#include "features/boosts/boost_state.h"
#include "features/events/sales_challenge_manager.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/renovation_upgrade_manager.h"
#include "game/stage/stage_manager.h"
#include "services/analytics/analytics_manager.h"
#include "statics/storages/material_storage.h"
#include "statics/storages/mesh_storage.h"
#include "statics/storages/staff_skin_storage.h"
#include "world/player/camera/follow_target.h"

namespace {

// The field's type chooses both what is loaded and the path, so a further storage needs just a
// PATH of its own and a call here.
template <class Storage>
void Load(std::shared_ptr<Storage>& storage) {
    storage = Resources::Load<Storage>(Storage::PATH);
}

}  // namespace

void AddGameManager(Ref<Transform> root, const PlayerManagers& links) {
    const Ref<GameObject> bonuses = GameObject::Create("Bonuses", root);
    bonuses->AddComponent<DecorationManager>();
    bonuses->AddComponent<RenovationUpgradeManager>();

    GameObject::Create("Analytics", root)->AddComponent<AnalyticsManager>();
    GameObject::Create("Events", root)->AddComponent<SalesChallengeManager>();

    const Ref<GameObject> object = GameObject::Create("GameManager", root);
    // Shares the game manager's object, and is added first so that it can be linked below.
    const Ref<StageManager> catalogue = object->AddComponent<StageManager>();
    const Ref<GameManager> game = object->AddComponent<GameManager>();
    game->stageManager = catalogue;
    game->mainLight = links.mainLight;
    game->followTarget = links.followTarget;
    game->playerMaxObject = links.playerMaxObject;
    // Starts out fresh with its defaults, unlike the storages below, which come from the
    // resources.
    game->boostADData = std::make_shared<BoostADData>();
    Load(game->meshStorage);
    Load(game->materialStorage);
    Load(game->staffSkinStorage);
}
