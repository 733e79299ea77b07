#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Area;
class CoffeeMachine;
class GameObject;
class Transform;

// The steps of the first stage's build guide, by index.
NAMED_ENUM(GuideStep, PickUp_Money, Create_Door, Create_Table1, Create_Coffee_Machine, Create_Counter, Wait_Customer,
           Wait_Order, PickUp_Coffee1, Put_It_Counter1, Sell_Coffee, Wait_Eat, Clean_Table, Throw_EmptyCup,
           Hire_Cashier, Create_Table2, Open_DistrictArea, Open_HROffice, Open_UpgradeOffice, Create_DriveThru,
           Create_PackageTable, PickUp_Coffee2, Put_It_PackageTable, Wait_Packaging, PickUp_Package, Put_It_Counter2,
           Sell_Package, PickUp_Coffee3, Put_It_Kiosk, Clean_Toilet);

// What one step shows.
struct Guide {
    // Where the arrow stands. Without it the step shows neither arrow nor text.
    Ref<Transform> transform{};
    std::string textID{};
    Vec3 modelOffsetPosition{0};
    // The step shows only once the player can pay this zone.
    Ref<Area> checkArea{};
    // The pad that the arrow stands on, where the step asks for something to be bought. The arrow and the text wait
    // while it is off the floor, as a pad is until the step of the stage's flow before it is done.
    Ref<GameObject> offer{};
    // Shown when the step starts, with a visit of the camera where the step has an offer, and hidden then.
    std::vector<Ref<GameObject>> createObject{}, disableObject{};
    // What the stage's flow has the player buy before this step is due, in the order in which it goes on sale: while
    // one of them waits on the floor, the latest of them shows in the step's place, so that the guide never goes dark
    // while there is something to buy. Each has a place, a text and a pad.
    std::vector<Guide> leadIns{};
};

// What a new player is shown on a later stage until his first sale there, in this order: the steps of the first stage
// that build the restaurant's first floor and sell its first food. It shows none of the first stage's lessons beyond.
inline constexpr GuideStep FIRST_STEPS[] = {
    GuideStep::PickUp_Money,   GuideStep::Create_Door,    GuideStep::Create_Table1,   GuideStep::Create_Coffee_Machine,
    GuideStep::Create_Counter, GuideStep::PickUp_Coffee1, GuideStep::Put_It_Counter1, GuideStep::Sell_Coffee};

struct StageGuide {
    // The first stage's steps, by GuideStep.
    std::vector<Guide> guide;
    // A later stage's, in the order of FIRST_STEPS; empty on the first stage.
    std::vector<Guide> firstSteps;
    // Shown on any stage once nothing else is, while a guest who has paid waits at the till for a seat and a table
    // that nobody has set out to clear is dirty: that table, and then the bin for its trash. Their places are set to
    // the table and the bin of the moment.
    Guide tableToClear, binForItsTrash;
    // In that table's place while the player's hands hold food, which the table's cups do not go into: the counter,
    // where the food goes first. Without a counter the table is shown as ever.
    Guide counterForTheFood;
    // Shown once no table holds up the queue, while the front guest at the first counter waits for food that the
    // counter has run out of: a machine of the first zone that makes what he waits for, or the counter's spot for the
    // food while the player holds it. A guest served in part holds what he has over the counter's worktop, where it
    // passes for stock.
    struct MachineForTheFood {
        Ref<CoffeeMachine> machine;
        Guide guide;
    };
    std::vector<MachineForTheFood> machinesForTheFood;
    Guide counterToStock;
    // Shown once nothing else is, or where the guide waits for money, while the wallet falls short of everything on
    // sale and the piles on the floor hold the rest: the richest pile.
    Guide moneyToPickUp;
    // Shown once no table holds up the queue and no trash is in hand, while the wallet pays for something on sale: the
    // cheapest such pad, ahead of food for a guest who waits, since the purchase takes a moment.
    Guide padToBuy;
    // While the wallet pays for no pad and the piles would pay none, but for a level that a built office sells: that
    // office's spot, where its panel opens.
    Guide officeToShop;
    // Shown where the guide waits for money and no pile holds enough: what earns it, the first machine, the counter's
    // spot for the food while the player holds some, and the till while the counter has food for a guest who waits.
    Guide machineToEarn, counterToEarn, tillToEarn;
    // Shown where the food for a guest would be, while the car at the first drive-through's window waits and nobody
    // serves it: the window's till while it has boxes for the car, else its spot for them while the player holds one,
    // else the first packing table: its boxes, its spot for the food that they are packed from while he holds some,
    // the same spot to pack once it holds enough for a box and no packer of its own works there, else a machine that
    // makes that food. Away from that spot, the packing asks him to go there; at it, to stay until the box is packed.
    Guide windowToSell, windowToStock, boxesToPickUp, packingTableToFill, packingToWaitFor, packingToGoTo;
};
