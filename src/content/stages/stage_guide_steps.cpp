#include "content/stages/stage_guide_steps.h"

#include <fmt/format.h>

#include "content/kit/meshes.h"
#include "content/models/facilities/service.h"
#include "content/stages/stage_facilities.h"
#include "content/world/stations.h"
#include "engine/physics/collider.h"
#include "game/stage/stage.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/pay_area.h"

namespace {

// Where the player stands to work a station, from its middle.
constexpr float BEFORE = 1.2f, BEHIND = -1.15f;

struct Pointer {
    const char* textID;
    // A name of the stage file, or null for the starting pile.
    const char* piece;
    // From the piece. Without it the arrow stands on the pad that sells the piece.
    std::optional<Vec2> spot{};
    // The spot lies where the counter takes food along it, which follows the view.
    bool atTheCountersDrop = false;
};

// In the order of GuideStep.
const Pointer POINTERS[] = {
    {"PickUp_Money", nullptr},
    {"Create_Door", "Door"},
    {"Create_Table", "Table_1"},
    {"Create_Coffee_Machine", "CoffeeMachine_1"},
    {"Create_Counter", "Counter"},
    {"Wait_Customer", "Counter", Vec2{COUNTER_TILL.x, BEHIND}},
    {"Wait_Order", "Counter", Vec2{COUNTER_TILL.x, BEHIND}},
    {"PickUp_Coffee", "CoffeeMachine_1", Vec2{MACHINE_OUTPUT.x, BEFORE}},
    {"Put_It_Counter", "Counter", Vec2{0, BEHIND}, true},
    {"Sell_Coffee", "Counter", Vec2{COUNTER_TILL.x, BEHIND}},
    // The meal begins only when the second guest has been served too.
    {"Wait_Eat", "Counter", Vec2{COUNTER_TILL.x, BEHIND}},
    {"Clean_Table", "Table_1", Vec2{0}},
    {"Throw_EmptyCup", "Trash", Vec2{0, BEFORE}},
    // The trash box passes this step too, once the hands are empty; no cashier is on offer that early.
    {"Throw_EmptyCup", "Trash", Vec2{0, BEFORE}},
    {"Create_Table", "Table_2"},
    {"Open_DistrictArea", "District_1"},
    {"Open_HROffice", "HR"},
    {"Open_UpgradeOffice", "PlayerUpgrade"},
    {"Create_DriveThru", "DriveThru"},
    {"Create_PackageTable", "PackageTable"},
    {"PickUp_Coffee", "CoffeeMachine_1", Vec2{MACHINE_OUTPUT.x, BEFORE}},
    // The next step shows no arrow, so this one leads to the spot that both stores and packs.
    {"Put_It_PackageTable", "PackageTable", Vec2{PACKAGING_TRAY.x, BEFORE}},
    {"Wait_Packaging", "PackageTable", Vec2{PACKAGING_TRAY.x, BEFORE}},
    {"PickUp_CoffeePackage", "PackageTable", Vec2{PACKAGING_OUTPUT.x, BEFORE}},
    {"Put_It_DriveThru", "DriveThru", Vec2{DRIVE_THRU_STACK.x, BEHIND}},
    {"Sell_DriveThru", "DriveThru", Vec2{DRIVE_THRU_TILL.x, BEHIND}},
    {"PickUp_Coffee", "CoffeeMachine_1", Vec2{MACHINE_OUTPUT.x, BEFORE}},
    {"Put_It_Kiosk", "Kiosk", Vec2{0, BEHIND}},
    {"Clean_Toilet", "RestRoom", Vec2{0, BEFORE}},
};
static_assert(std::size(POINTERS) == ToInt(GuideStep::Clean_Toilet) + 1);

// What the flow puts on sale between the upgrade office and the drive-through, and before the packing table: the
// cashier at the counter, the second room, and the third table. The second room opens with the camera on the
// drive-through beside the player, so the guide leads there first and to the table in the dining room after it.
struct LeadIn {
    GuideStep step;
    Pointer pointer;
    // The piece's upgrade pad rather than the pad that builds it.
    bool isUpgrade = false;
};
const LeadIn LEAD_INS[] = {
    {GuideStep::Create_DriveThru, {"Hire_Cashier", "Counter"}, true},
    {GuideStep::Create_DriveThru, {"Open_DistrictArea", "District_2"}},
    {GuideStep::Create_PackageTable, {"Create_Table", "Table_3"}},
};

const Ref<Transform>& Place(const Pointer& pointer, const BuiltStage& built, const StageFile& file) {
    const auto found = built.pieces.find(pointer.piece);
    if (found == built.pieces.end())
        throw StageFileError(fmt::format("{}: the guide needs \"{}\"", file.fileName, pointer.piece));
    return found->second.place;
}

// Null where the arrow stands by a facility, or by the starting pile.
Ref<PayArea> PadOf(const Pointer& pointer, const BuiltStage& built, const StageFile& file) {
    if (!pointer.piece || pointer.spot) return {};
    return Place(pointer, built, file)->gameObject->GetComponentInChildren<PayArea>(true);
}

// The middle of its tile, whatever its trigger reaches towards the camera.
Vec3 OnPad(const PayArea& pad) { return OnGround(FromAbove(ShapeOf(*pad.createCollider).center)); }

// Where the pointer's spot lies about its piece's place.
Vec3 SpotAt(const Pointer& pointer, const Transform& place, int stageId) {
    Vec2 spot = *pointer.spot;
    if (pointer.atTheCountersDrop)
        spot.x = CounterDropX({.stageId = stageId, .viewYaw = ViewYaw(stageId, place.EulerAngles().y)});
    return place.TransformPoint(OnGround(spot));
}

Vec3 Target(const Pointer& pointer, const BuiltStage& built, const StageFile& file) {
    if (!pointer.piece) return OnGround(file.pile);
    if (const Ref<PayArea> pad = PadOf(pointer, built, file)) return OnPad(*pad);
    return SpotAt(pointer, *Place(pointer, built, file), file.stageId);
}

// Empty where the stage has no such pad, as a stage without a second room.
std::optional<Guide> LeadInOf(const LeadIn& leadIn, const Ref<Transform>& targets, const BuiltStage& built) {
    const auto found = built.pieces.find(leadIn.pointer.piece);
    if (found == built.pieces.end()) return std::nullopt;
    const Ref<GameObject> holder = leadIn.isUpgrade ? found->second.upgradePad : found->second.place->gameObject;
    const Ref<PayArea> pad = holder ? holder->GetComponentInChildren<PayArea>(true) : Ref<PayArea>();
    if (!pad) return std::nullopt;
    const Ref<GameObject> offer = leadIn.isUpgrade ? holder : pad->gameObject;
    return Guide{AddAnchor(targets, leadIn.pointer.textID, OnPad(*pad)), leadIn.pointer.textID, Vec3(0), {}, offer};
}

}  // namespace

std::vector<Guide> GuideSteps(const BuiltStage& built, const StageFile& file) {
    const Ref<Transform> targets = AddAnchor(built.stage->transform, "Guide");
    std::vector<Guide> steps;
    for (const Pointer& pointer : POINTERS) {
        steps.push_back({AddAnchor(targets, pointer.textID, Target(pointer, built, file)), pointer.textID});
        if (const Ref<PayArea> pad = PadOf(pointer, built, file)) steps.back().offer = pad->gameObject;
    }
    for (const LeadIn& leadIn : LEAD_INS)
        if (std::optional<Guide> shown = LeadInOf(leadIn, targets, built))
            steps.at(ToInt(leadIn.step)).leadIns.push_back(std::move(*shown));
    return steps;
}

std::vector<Guide> FirstSteps(const BuiltStage& built, const StageFile& file) {
    const auto isThere = [&](GuideStep step) {
        const char* piece = POINTERS[ToInt(step)].piece;
        return !piece || built.pieces.contains(piece);
    };
    if (!std::ranges::all_of(FIRST_STEPS, isThere)) return {};
    const Ref<Transform> targets = AddAnchor(built.stage->transform, "First steps");
    std::vector<Guide> steps;
    for (const GuideStep step : FIRST_STEPS) {
        const Pointer& pointer = POINTERS[ToInt(step)];
        steps.push_back({AddAnchor(targets, pointer.textID, Target(pointer, built, file)), pointer.textID});
        if (const Ref<PayArea> pad = PadOf(pointer, built, file)) steps.back().offer = pad->gameObject;
    }
    return steps;
}

void AddQueueSteps(StageGuide& guide, const BuiltStage& built, int stageId) {
    const Ref<Transform> targets = AddAnchor(built.stage->transform, "Queue held up");
    guide.tableToClear = {AddAnchor(targets, "Table"), "Clean_Table_For_Queue"};
    guide.binForItsTrash = {AddAnchor(targets, "Bin"), "Throw_EmptyCup"};
    // Where the food goes on the counter, as the first sale's step shows it, and where each machine of the first zone
    // gives its food.
    const Pointer& pickUp = POINTERS[ToInt(GuideStep::PickUp_Coffee1)];
    const Pointer& stock = POINTERS[ToInt(GuideStep::Put_It_Counter1)];
    if (const auto counter = built.pieces.find(stock.piece); counter != built.pieces.end()) {
        const Vec3 drop = SpotAt(stock, *counter->second.place, stageId);
        guide.counterForTheFood = {AddAnchor(targets, "Counter", drop), "Clean_Table_Hands_Full"};
        guide.counterToStock = {AddAnchor(targets, "Stock", drop), stock.textID};
    }
    for (int number = 1; guide.counterToStock.transform; ++number) {
        const auto machine = built.pieces.find(fmt::format("CoffeeMachine_{}", number));
        if (machine == built.pieces.end()) break;
        const Ref<Transform>& place = machine->second.place;
        guide.machinesForTheFood.push_back(
            {place->gameObject->GetComponentInChildren<CoffeeMachine>(true),
             {AddAnchor(targets, "Machine", place->TransformPoint(OnGround(*pickUp.spot))), pickUp.textID}});
    }
    guide.moneyToPickUp = {AddAnchor(targets, "Money"), "PickUp_Money"};
    guide.padToBuy = {AddAnchor(targets, "Pad"), "Pay_Pad"};
    guide.officeToShop = {AddAnchor(targets, "Office"), "Pay_Office"};
    // Where the first sale is made, each saying that it is for the money that the wallet lacks.
    if (!guide.machinesForTheFood.empty())
        guide.machineToEarn = {guide.machinesForTheFood.front().guide.transform, "Earn_PickUp_Coffee"};
    if (guide.counterToStock.transform) guide.counterToEarn = {guide.counterToStock.transform, "Earn_Put_It_Counter"};
    const Pointer& sell = POINTERS[ToInt(GuideStep::Sell_Coffee)];
    if (const auto counter = built.pieces.find(sell.piece); counter != built.pieces.end())
        guide.tillToEarn = {AddAnchor(targets, "Till", counter->second.place->TransformPoint(OnGround(*sell.spot))),
                            "Earn_Sell_Coffee"};
    // Where the first stage's lesson of the drive-through leads, step by step.
    const auto spotOf = [&](GuideStep step) -> Guide {
        const Pointer& pointer = POINTERS[ToInt(step)];
        const auto piece = built.pieces.find(pointer.piece);
        if (piece == built.pieces.end()) return {};
        return {AddAnchor(targets, pointer.textID, piece->second.place->TransformPoint(OnGround(*pointer.spot))),
                pointer.textID};
    };
    guide.windowToSell = spotOf(GuideStep::Sell_Package);
    guide.windowToStock = spotOf(GuideStep::Put_It_Counter2);
    guide.boxesToPickUp = spotOf(GuideStep::PickUp_Package);
    guide.packingTableToFill = spotOf(GuideStep::Put_It_PackageTable);
    guide.packingToWaitFor = spotOf(GuideStep::Wait_Packaging);
    guide.packingToGoTo = {guide.packingToWaitFor.transform, "Go_Packaging"};
}
