#pragma once

#include <array>

#include "engine/scene/transform.h"
#include "game/stage/stage_records.h"
#include "statics/vocabulary/zone.h"

class Cleaner;
class DistrictController;
class KioskArea;
class Material;
class ParkingArea;
class Player;
class PlayerData;
class PlayerUpgradeAreaOpenArea;
class PlayerUpgradeData;
class RestRoomArea;
class SelfDrinkArea;
class SelfServiceStation;
class SkinRoomArea;
class Staff;
class StructuralController;
class TakeOutTableArea;
class WorkerSkin;
struct StageGuide;

enum class CarType : int;
enum class CarVIPType : int;
enum class CustomerType : int;
enum class CustomerVIPType : int;
enum class DoorDirection : int;

namespace Statics {
struct StageData;
}

// The root of one restaurant: all that stands in it, and its settings. Its template is stored inactive, so that Init
// runs before anything awakes.
class Stage : public Component {
public:
    static constexpr int MAIN_CAMERA_ANGLE = 45;

    // The player, and where things begin.
    Ref<Player> player;
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<PlayerUpgradeData> playerUpgradeData;
    Vec3 firstPosition{0}, directionStartPosition{0};
    DoorDirection doorDirectionType{};
    bool isZeroRotation = true;

    // The order of building.
    std::shared_ptr<StageGuide> stageGuide;
    std::vector<StageFlow> stageFlows;
    std::vector<StageProgress> stageProgresses;

    // Facilities. The single ones and the two controllers may be absent.
    std::array<StageObjects, 2> stageObjects;
    std::vector<Ref<PlayerUpgradeAreaOpenArea>> playerUpgradeAreaOpenAreas;
    std::vector<Ref<RestRoomArea>> restRoomArea;
    std::vector<Ref<SelfDrinkArea>> selfDrinkArea;
    Ref<ParkingArea> parkingArea;
    Ref<KioskArea> kioskArea;
    Ref<TakeOutTableArea> takeOutTableArea;
    Ref<SkinRoomArea> skinRoomArea;
    Ref<DistrictController> districtController;
    Ref<StructuralController> structuralController;
    Ref<GameObject> stageDecoObject;
    // Open, then locked.
    std::vector<std::shared_ptr<Material>> floorMaterials;

    // Guests. Times are in seconds and rates in percent.
    int orderCountPerTable = 1, orderCountPerTableCount = 2, adMoneyValue = 100;
    float customerSpawnTime = 5, customerVIPRate = 0, carSpawnTime = 5, driveCarVIPRate = 0;
    float kioskCustomerSpawnTime = 5, takeOutTableCustomerSpawnTime = 2, parkingCustomerSpawnTime = 15;
    int maxCustomerCount = 5, maxCarCount = 5, maxKioskCustomerCount = 1, maxTakeOutTableCustomerCount = 5;
    std::vector<CustomerType> customerType;
    std::vector<CustomerVIPType> customerVIPType;
    std::vector<CarType> driveCarType;
    std::vector<CarVIPType> driveCarVIPType;
    std::vector<Ref<Transform>> deliveryCustomerDestination;

    // Those who work here.
    std::array<WorkerDatas, 2> workerDatas;
    std::array<StageWorker, 2> zoneWorkers;
    std::vector<Ref<Worker>> decorationWorkers, skinWorkers, productWorkers;
    std::vector<Ref<Staff>> staffs, equipStaffs;
    std::vector<Ref<WorkerSkin>> workerSkins;
    std::vector<Ref<Cleaner>> cleaner;

    // Ad objects. Group 0 is the base floor and group g district g - 1; the SD groups are the special districts'.
    std::vector<MoneyBoostAreas> moneyADBoostAreas, moneyADBoostAreasSD;
    std::vector<BoostAreas> playerSpeedADBoostAreas, playerSpeedADBoostAreasSD;
    std::vector<BoostAreas> playerCapacityADBoostAreas, playerCapacityADBoostAreasSD;
    std::vector<BoostAreas> salesChallengeScoreRatioADBoostAreas, salesChallengeScoreRatioADBoostAreasSD;
    std::vector<BrightDataAreas> brightDatatAreas, brightDatatAreasSD;

    LINKS(player, playerData, playerUpgradeData, stageGuide, customerType, driveCarType)

    // By zone; filled from the stage's row.
    std::array<ZoneFoodType, 2> foodTypes;
    std::array<StageItem, 2> customerCoffeeOrder, driveCarCoffeeOrder;

    void Init(const Statics::StageData& data, int stageId);
    void Awake() override;
    void CameraAngleSet();

    EFoodTypeFlag GetActiveMachineTypes() const;
    EFoodType GetEFoodType(ItemType itemType) const;
    EFoodTypeFlag GetEFoodTypeFlag(ItemType itemType) const;
    // ItemType::Total for a slot that no zone uses.
    ItemType GetItemType(EFoodType foodType) const;

    int WorkerMaxCount(int zoneIndex = 0) const;
    float WorkerMoveSpeed(int zoneIndex = 0) const;
    int StaffMaxCount(int staffId) const;
    float StaffMoveSpeed(int staffId) const;
    int StageStaffMaxCount(int id) const;
    float StageStaffMoveSpeed(int id) const;
    // The hired workers or the staff, whichever the stage uses; active or not.
    std::vector<Ref<Worker>> Crew() const;
    // The decoration, skin and product workers.
    std::vector<Ref<Worker>> ExtraWorkers() const;
    std::vector<Ref<Worker>> AllWorkers() const;
    // Calls `visit` with each of AllWorkers in its order, for searches that run too often to build the list.
    template <class Visit>
    void ForEachWorker(Visit visit) const;
    // The active worker nearest to the player.
    Ref<Worker> SelectWorker() const;

    // Rewards of the star level. A load reward is one that is applied again, without a show.
    void ChangeWorkerSkin(int level, bool isLoadReward);
    void OpenStructure(int index, bool isLoadReward);
    // Gives what the camera should visit.
    Ref<Transform> OpenDistrict(bool isSpecial, int index);
    bool DistrictIsExpand(bool isSpecial, int index) const;
    void OpenOffice();
    void OpenNewVehicle(int index);
    void CloseNewVehicle() { OpenNewVehicle(0); }
    // The first staff office zone, or empty.
    Ref<HRUpgradeAreaOpenArea> GetHrOpenArea() const;

    void InitPlayer();
    // Stops the player's agent and foot effects.
    void HaltPlayer();
    void ClearPlayer();
    void ClearWorker();
    void ClearObject();
    void Clear();

private:
    // Whether the crew is the zones' hired workers, or else these staff.
    bool HiresWorkers() const;
    const std::vector<Ref<Staff>>& StaffOnDuty() const;
    static Ref<Worker> AsWorker(const Ref<Staff>& staff);

    std::vector<Ref<SelfServiceStation>> SelfServiceStations() const;
    void InitStations();
    void InitData();
    void RegisterEvent();

    const Statics::StageData* _stageData = nullptr;
    std::array<StageMachines, 2> _stageMachineList;
};

template <class Visit>
void Stage::ForEachWorker(Visit visit) const {
    if (HiresWorkers()) {
        for (const StageWorker& zone : zoneWorkers)
            for (const Ref<Worker>& worker : zone.workers) visit(worker);
    } else {
        for (const Ref<Staff>& staff : StaffOnDuty()) visit(AsWorker(staff));
    }
    for (const auto* extra : {&decorationWorkers, &skinWorkers, &productWorkers})
        for (const Ref<Worker>& worker : *extra) visit(worker);
}
