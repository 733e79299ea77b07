/*
 * Switches a station between its build zone, its built object and its upgrade zone. Update brings
 * back a missing build zone and shows the upgrade zone when an offer is open. SetGrade shows a
 * grade quietly and ObjectUpgrade records a purchase with sound and effects; both call ApplyGrade,
 * through which a staffed node employs its worker.
 */
#include "world/stations/node.h"

#include "framework/gameplay/object_pool_manager.h"
#include "game/game_manager.h"
#include "save/save_keeper.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/stations/staffed_station.h"
#include "world/upgrades/grade_object_setting.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/create_area.h"

namespace {

constexpr float STATION_EFFECT_SCALE = 2;

}  // namespace

void Node::OnEnable() {
    if (grade < 0) {
        type.Clear();
        createArea->gameObject->SetActive(true);
        if (upgradeArea) upgradeArea->gameObject->SetActive(false);
    }
    RefreshUpgradeSprites();
}

void Node::Update() {
    KeepBuildZone();
    OfferUpgrade();
}

// With neither in sight, a station that is not built gets its zone back, and a built one is saved as paid for.
void Node::KeepBuildZone() {
    if (createObject->ActiveSelf() || createArea->gameObject->ActiveSelf()) return;
    if (!isCreated) return createArea->gameObject->SetActive(true);
    createArea->SetPrice({{ItemType::Money, 0}});
    Game().Saves().SaveInstanceData();
}

void Node::OfferUpgrade() {
    if (upgradeCount < 1 || !upgradeArea || upgradeArea->isUpgrade) return;
    // Grades count from 0: with three entries in levelCost, a node at grade 1 gets the offer (2 <
    // 3) and one at grade 2 does not.
    if (grade + 1 < std::ssize(GetUpgradableObject()->levelCost)) upgradeArea->gameObject->SetActive(true);
}

void Node::GradeInit() {
    grade = NOT_BUILT;
    type.Clear();
    isCreated = false;
    createArea->gameObject->SetActive(false);
    if (upgradeArea) upgradeArea->gameObject->SetActive(false);
    createObject->SetActive(false);
    Station().ShowGrade(0);
    RefreshUpgradeSprites();
}

void Node::SetGrade(int newGrade) {
    // Capped at the last grade object: with three objects, a request for 5 gives 2. Without grade
    // objects the cap is 0. A negative request passes through and means not built.
    grade = std::min(newGrade, std::max(static_cast<int>(Station().gradeObjects.size()) - 1, 0));
    if (grade < 0) {
        createObject->SetActive(false);
        Station().ShowGrade(0);
        return;
    }
    createArea->gameObject->SetActive(false);
    createObject->SetActive(true);
    Preview(CurType());
    ApplyGrade(false);
    RefreshUpgradeSprites();
}

void Node::Preview(int shownType) {
    Station().ShowGrade(grade);
    ShowType(shownType);
}

// The grade must already be the bought one, since showing the model, recording the type and
// ApplyGrade all read it.
void Node::ObjectUpgrade(int boughtType) {
    Sounds().PlayFXOneShot(SoundId::BuildComplete);
    Station().ShowGrade(grade);
    SetType(boughtType);
    AddPurchasedType(boughtType);
    ApplyGrade(true);
    RefreshUpgradeSprites();
    PlayUpgradeEffect();
}

int Node::GetNodeType(int ofGrade) const {
    const int* found = type.Find(ofGrade);
    return found ? *found : 0;
}

void Node::SetType(const std::vector<int>& types) {
    const auto settings = GetComponentsInChildren<GradeObjectSetting>(true);
    // First gives each grade that has a setting its recorded type, or 0, then lets the given types
    // overwrite from grade 0 up. With four settings and types {2, 1}, grades 0 and 1 become 2 and
    // 1, and grades 2 and 3 keep what they had.
    for (int i = 0; i < std::ssize(settings); ++i) type[i] = GetNodeType(i);
    for (int i = 0; i < std::ssize(types); ++i) type[i] = types[i];
}

void Node::SetType(int newType) {
    SetNodeType(newType);
    ShowType(newType);
}

void Node::AddPurchasedType(int boughtType) {
    if (!ContainsPurchasedType(boughtType)) purchasedType.push_back(boughtType);
}

bool Node::ContainsPurchasedType(int boughtType) const {
    return std::ranges::find(purchasedType, boughtType) != purchasedType.end();
}

void Node::PlayUpgradeEffect() const { PlayUpgradeEffectAt(StationTransform()->Position(), STATION_EFFECT_SCALE); }

void Node::PlayUpgradeEffectAt(Vec3 position, float scale) {
    Pools().PopFromPool(ParticleType::UpgradeEffect, position)->SetLocalScale(scale);
}

void Node::ShowType(int shownType) {
    for (const Ref<GradeObjectSetting>& setting : GetComponentsInChildren<GradeObjectSetting>(true))
        setting->SetType(shownType);
}

void Node::RefreshUpgradeSprites() {
    if (!upgradeArea) return;
    const UpgradeSprite sprites = NextUpgradeSprites();
    upgradeArea->SetSprite(sprites.upgrade0, sprites.upgrade1);
}

void StaffedNode::GradeInit() {
    Node::GradeInit();
    Staffed().workerObject->SetActive(false);
}

UpgradeSprite StaffedNode::NextUpgradeSprites() const {
    const StaffedStationData& data = *GetUpgradableObject();
    // An unbuilt node counts as grade 0 here, so with an employ grade of 1 both it and a node at
    // grade 0 show the worker's pictures.
    return data.employGrade == std::max(grade, 0) + 1 ? data.employSprites : data.upgradeSprites;
}

void StaffedNode::ApplyGrade(bool withEffects) {
    if (grade < GetUpgradableObject()->employGrade) return;
    StaffedStation& station = Staffed();
    // Read before Employ, so that the effect marks only a worker the station did not have yet.
    const bool isNew = !station.HasOwnWorker();
    station.Employ();
    if (withEffects && isNew) PlayUpgradeEffectAt(station.workerObject->transform->Position(), 1);
}

// The cast is unchecked: the Station() of a class derived from this one must return a
// StaffedStation.
StaffedStation& StaffedNode::Staffed() const { return static_cast<StaffedStation&>(Station()); }
