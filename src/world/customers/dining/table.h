#pragma once

#include <array>

#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/item_type.h"
#include "statics/vocabulary/type_value_float.h"
#include "world/customers/chore_spot.h"
#include "world/customers/customer_types.h"
#include "world/stations/graded_station.h"

class Cleaner;
class Customer;
class Garbage;
class Item;
class MoneyArea;
class TableArea;
class Worker;

struct Chair {
    // The place setting, which is shown while nobody sits there.
    Ref<GameObject> chairObject;
    // Where the customer sits, and what is turned askew. A sitter faces along the latter's right.
    Ref<Transform> chairTargetTransform, chairTransform;
    Vec3 chairFirstRotate{0};
    bool isCustomer = false;
};

// The models of one grade.
struct TableTypeObjects {
    Ref<GameObject> tableObjects;
    std::vector<Ref<GameObject>> chairObjects;
};

// A dining table. Once every chair is filled its guests eat and tip, and leave it for someone to clear.
class Table : public ChoreSpot {
public:
    using Stacks = OrderedMap<ItemType, std::vector<Ref<Item>>>;

    static constexpr int NOT_BUILT = -1;
    static constexpr float DEFAULT_FOOD_EAT_TIMER = 1.3f, DEFAULT_TIP_PRICE_INCREASE = 0;

    Ref<MoneyArea> moneyArea;
    Ref<TableArea> tablearea;
    // Where the first, second and third kind of food stand.
    Ref<Transform> itemParent, itemParent2, itemParent3;
    Ref<GameObject> tray;
    std::vector<GarbageType> garbageType;
    LINKS(moneyArea, tablearea, itemParent, itemParent2, itemParent3, tray, garbageType)
    std::vector<TableTypeObjects> gradeObjects;
    std::vector<StageTypeThumbnails> gradeObjectThumbnails;
    std::vector<Chair> chairs;
    Vec3 parentPositionOneMenu{0};
    std::array<Vec3, 2> parentPositionTwoMenu{};
    std::array<Vec3, 3> parentPositionThreeMenu{};
    bool isBarTable = false, isSofaTable = false, isGround = false;

    std::string areaUpgradableObjectDataKey;
    std::vector<TypeValueFloat> foodEatTimerLevel, tipPriceIncreaseLevel;
    int grade = NOT_BUILT, prevType = 0;
    // By grade.
    OrderedMap<int, int> type;
    std::vector<int> purchasedType;

    Stacks getItems;
    std::vector<Ref<Customer>> customerList;
    Ref<Garbage> garbage;
    // The items of the last meal, each of which its cleaner takes away as an empty cup.
    int cupCount = 0;
    bool customerSleep = false;
    Ref<Worker> workerTarget;
    Ref<Cleaner> cleanerTarget;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Grades and types: table_grades.cpp.
    int GetTableType() const { return GetTableType(grade); }
    int GetTableType(int ofGrade) const;
    int CurTableType() { return type[grade]; }
    void SetTableType(int newType) { type[grade] = newType; }
    void SetType(int newType);
    void SetType(const std::vector<int>& types);
    void AddTablePurchasedType(int bought);
    bool ContainsTablePurchasedType(int wanted) const;
    void ClearTablePurchasedType() { purchasedType.clear(); }
    float GetFoodEatTimerLevel() const { return GetFoodEatTimerLevel(grade, GetTableType()); }
    float GetFoodEatTimerLevel(int level, int ofType) const;
    float GetTipPriceIncreaseLevel() const { return GetTipPriceIncreaseLevel(grade, GetTableType()); }
    float GetTipPriceIncreaseLevel(int level, int ofType) const;
    void SetGrade() { SetGrade(grade); }
    void SetGrade(int newGrade);
    void Preview(int shownType);
    void ObjectUpgrade(int newType);
    void GradeInit();

    void SetTray();
    // Spreads the anchors for the kinds of food that lie here and those about to be served.
    void SetFoodParent(const OrderedMap<ItemType, int>& itemCount);
    // Flies an item onto the stack of its kind.
    void Serve(const Ref<Item>& item);
    void AddItem(ItemType itemType);
    void ItemReposition();
    void EatFood(bool isHappy);
    bool HasGuest(ECustomerType kind) const;

    void SetGarbage(GarbageType kind);
    void SetGarbageCount(int count);
    // Takes the garbage and the tray away and straightens the chairs.
    void ClearGarbage();
    void CleaningTable();
    // Forgets its guests, food and garbage, all of which the pools take back at a stage switch.
    void Vacate();

private:
    bool HasChore() const override { return garbage && !customerSleep; }
    void BeginChore() override { CleaningTable(); }
    void OnPlayerLeft() override;

    void ShowGradeModels(int shownGrade);
    void ShowType(int shownType);

    void CentreFirstAnchor();
    Ref<Transform> AnchorOf(ItemType itemType) const;
    std::optional<ItemType> GetMenu() const;
    int ZoneIndex() const;
    int TipBase() const;
    float EatTimeRate() const;
    Routine Eat(bool isHappy);
    void SetGuestsEating(bool eating);
    void DismissGuests(bool isHappy);
    void FreeChairs();
    void LeaveGarbage(GarbageType kind);
    void TurnChairs(float maxDegrees);
    Routine CleaningTableCoroutine();
};
