/*
 * Picks the mesh, material or sprite of the current stage's money and puts it on the component
 * that draws it. Enabling, Start and each later change of stage all lead to the same
 * OnChangeStageEvent, which may therefore run several times over and sets everything anew.
 */
#include "ui/hud/world/money_changer.h"

#include "engine/core/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/game_manager.h"
#include "game/singletons.h"
#include "game/stage/stage_manager.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/material_storage.h"
#include "statics/storages/mesh_storage.h"
#include "world/stations/stack_mesh_visual.h"

using namespace Common::Helper;

void MoneyChanger::OnEnable() {
    // An object may be enabled before the game or its stages exist; it is then left as it is until
    // a later call.
    if (Singletons::gameManager() && Game().stageManager) OnChangeStageEvent();
}

void MoneyChanger::Start() {
    if (!Singletons::gameManager()) return;
    Game().ChangeStageEvent.Add(this, &MoneyChanger::OnChangeStageEvent);
    OnChangeStageEvent();
}

void MoneyChangerForModel::OnChangeStageEvent() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (!meshRenderer) return;

    MeshPtr mesh = GetMesh(Game().IsEventStage() ? MeshId::EventMoney : MeshId::MainMoney);
    // A stack builds what it draws from a base mesh, so the new one goes to the stack and not
    // straight to the renderer.
    if (const Ref<StackMeshVisual> stacked = GetComponent<StackMeshVisual>())
        stacked->SetBaseMesh(std::move(mesh));
    else
        meshRenderer->mesh = std::move(mesh);

    // Of two materials, the first is the part that all money shares.
    if (meshRenderer->materials.size() > 1)
        meshRenderer->materials[1] = GetMaterial(GetMaterialId());
    else
        meshRenderer->SetSharedMaterial(GetMaterial(GetMaterialId()));
}

MaterialId MoneyChangerForModel::GetMaterialId() const {
    const auto named = [](int index) {
        // An index of 3 looks up the name Money_3; a name that the enum lacks gives Total.
        return ParseEnum<MaterialId>(Format("Money_{0}", index)).value_or(MaterialId::Total);
    };
    const StageManager& stages = *Game().stageManager;
    if (stages.IsEventStage() && !isForceMainMoney) return named(stages.CurrentEventStageId());
    // On an event stage this is reached with isForceMainMoney set, so the previous main stage
    // gives the index.
    const Statics::StageData* stage =
        stages.GetStageData(stages.IsEventStage() ? stages.PrevMainStageId() : stages.StageId());
    return stage ? named(stage->money_index) : MaterialId::Total;
}

void MoneyChangerForSprite::OnChangeStageEvent() {
    if (!sprite) sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    sprite->sprite = GetMoneySprite(type, kind, isForceMainMoney);
    if (type == EMoneyType::RectBlackOutline) transform->SetLocalScale(1);
}

void MoneyChangerForUI::OnChangeStageEvent() {
    if (!Img_Money) Img_Money = GetComponent<Image>();
    if (Img_Money) Img_Money->SetSprite(GetMoneySprite(type, kind, isForceMainMoney));
}
