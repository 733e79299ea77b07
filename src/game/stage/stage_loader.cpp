/*
 * Builds the current stage from its template and puts the saved game into it. SetStageObjects
 * checks the save record and the template, then LoadStageObject builds the stage, copies the
 * record into the session, fills the object lists and activates the result. PlayerSetting comes
 * after that, since it moves the new player from the start to the saved place. PlayerEscape needs
 * a loaded stage too, but does nothing without an active player.
 */
#include "game/stage/stage_loader.h"

#include "engine/io/preferences.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/resources.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "game/flow/flow_progress.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/static_data_manager.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_sender.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/service/take_out_table.h"
#include "world/zones/take_out_table_area.h"

namespace {

const Vec3 FACING_AT_THE_START{0, 180, 0};
constexpr float FARTHEST_PLACE = 1e4f;

// "x,y,z", perhaps in parentheses.
std::optional<Vec3> ParseVector(std::string_view text) {
    // Parentheses go only as a pair. "(1,0,-3)" becomes "1,0,-3" and is then eaten from the front:
    // 1, then 0, then -3.
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    if (std::ranges::count(text, ',') != 2) return std::nullopt;
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> number = ParseFloat(text.substr(0, text.find(',')));
        // The negated less-than also refuses NaN, which fails every comparison. Angles pass
        // through here too, so the same limit of 10000 holds for them.
        if (!number || !(std::abs(*number) < FARTHEST_PLACE)) return std::nullopt;
        vector[axis] = *number;
        // After the last number no comma is left: npos + 1 wraps to 0 and nothing is removed.
        text.remove_prefix(text.find(',') + 1);
    }
    return vector;
}

Zone ParseZone(const std::string& name) {
    if (const std::optional<Zone> zone = ParseEnum<Zone>(name)) return *zone;
    DebugLogger::FirebaseCrashlyticsLogException(
        "[GameManager.PlayerSetting] playerLastZone 값이 유효하지 않아 Zone_1 로 복구합니다. value: " + name);
    return Zone::Zone_1;
}

}  // namespace

StageLoader& GameManager::Loader() { return Own(_loader); }

// Both checks come before anything is built, so a false from them leaves the session's current
// stage as it was.
bool StageLoader::SetStageObjects() {
    const SaveKeeper& saves = _game.Saves();
    if (!_game.Saves().GetInstanceData(_game.StageId())) {
        DebugLogger::FirebaseCrashlyticsLogException(Format(
            "[GameManager.SetStageObjects] CurInstanceData가 null이라 중단합니다. StageId: {0}, instanceData: {1}, "
            "eventInstanceData: {2}",
            _game.StageId(), saves.instanceData.size(), saves.eventInstanceData.size()));
        return false;
    }
    if (!Template(StageManager::TemplatePath(_game.StageId()))) {
        DebugLogger::FirebaseCrashlyticsLogException(
            Format("[GameManager.LoadStageObject] 스테이지 생성 실패. stageId: {0}", _game.StageId()));
        return false;
    }
    return Guarded("SetStageObjects 중 예외 발생", [this] {
        LoadStageObject(_game.StageId());
        Stage& stage = *_game.curStage;
        stage.CameraAngleSet();
        stage.player->transform->SetLocalPosition(stage.firstPosition);
        stage.player->transform->SetEulerAngles(FACING_AT_THE_START);
        // Comes after the placing because the camera takes the resulting world position, while
        // firstPosition is local.
        GameCamera().MoveCamera(stage.player->transform->Position());
    });
}

// The session points at the new stage before that is activated, so whatever awakes in it finds its own neighbours.
void StageLoader::LoadStageObject(int stageId) {
    Pools().StageItemInit(stageId);
    const Ref<Stage> stage = Template(StageManager::TemplatePath(stageId)).Build()->GetComponent<Stage>();
    _game.curStage = stage;
    _game.curPlayer = stage->player;
    // Has to follow the assignment of curStage, whose flows decide how long the copied flow list
    // must be.
    CopyRecord(_game.CurInstanceData());

    if (stage->takeOutTableArea) Pools().ItemInit(stage->takeOutTableArea->takeOutTable->itemType);
    stage->Init(*_game.CurStageData(), stageId);
    StaticDataManager::Init(*stage, stageId);
    // The lists are filled while the stage is still inactive, so objects that wake up in it find
    // them ready.
    _game.Objects().Fill(*stage);
    stage->player->thisAgent->SetEnabled(false);
    stage->gameObject->SetActive(true);
    stage->player->ChangeSkin(Skins().selectedSkinIndex, false);
}

void StageLoader::CopyRecord(const InstanceSaveData& record) {
    FlowProgress& flow = _game.Flow();
    flow.stageProgress = record.stageProgress;
    flow.zoneProgressIndex = record.zoneProgressIndex;
    flow.stageFlowIndex = record.stageFlowIndex;
    // Makes room for flows the record does not know, starting them at 0, and never shortens the
    // list: 2 saved entries and 5 flows give 5 entries, 6 saved ones stay 6.
    flow.stageFlowIndex.resize(std::max(flow.stageFlowIndex.size(), _game.curStage->stageFlows.size()));

    UpgradeLevels& levels = _game.Levels();
    levels.zoneWorkerCount = record.zoneWorkerCount;
    levels.zoneWorkerMaxCountLevel = record.zoneWorkerMaxCountLevel;
    levels.zoneWorkerMoveSpeedLevel = record.zoneWorkerMoveSpeedLevel;
    levels.playerMaxCountLevel = record.playerMaxCountLevel;
    levels.playerMoveSpeedLevel = record.playerMoveSpeedLevel;
    levels.playerPriceUpLevel = record.playerPriceUpLevel;
}

bool StageLoader::PlayerSetting() {
    return Guarded("PlayerSetting 중 예외 발생", [this] {
        const InstanceSaveData& record = _game.CurInstanceData();
        Player& player = CurPlayer();
        // Without progress the player keeps the start position and facing. Position and angle are
        // read separately, so one that can't be read leaves only its own start value in place.
        if (record.stageProgress > 0) {
            if (const auto position = ParseVector(record.playerLastPosition)) player.transform->SetPosition(*position);
            if (const auto angles = ParseVector(record.playerLastAngle)) player.transform->SetEulerAngles(*angles);
            GameCamera().MoveCamera(player.transform->Position());
        }
        player.zone = ParseZone(record.playerLastZone);
        _game.Levels().SetPlayerMoveSpeedAnimation();
    });
}

void StageLoader::TrySendStartLevelFirst(int stageId) {
    const std::string key = Format("gm_tsslf_{0}", stageId);
    if (Preferences::HasKey(key)) return;
    // Stored before the event goes out, so a later call for this stage sends nothing, whatever
    // became of the first. Stage 0 uses the key "gm_tsslf_0" and is reported as 1.
    Preferences::SetInt(key, 1);
    AnalyticsSender::StageEvent().StartStage({.stageId = stageId + 1});
}

void StageLoader::PlayerEscape() {
    const Ref<Player> player = _game.curPlayer;
    if (!player || !player->gameObject->ActiveSelf()) return;
    // The agent is off while the transform jumps and comes back on at the new place. The facing is
    // left alone.
    player->thisAgent->SetEnabled(false);
    player->transform->SetLocalPosition(_game.curStage->firstPosition);
    GameCamera().MoveCamera(player->transform->Position());
    player->thisAgent->SetEnabled(true);
}
