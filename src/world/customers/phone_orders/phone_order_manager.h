#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "world/customers/customer_types.h"
#include "world/customers/phone_orders/phone_order_customer.h"

// Runs the phone orders: counts down to the next one, times it and pays its reward. There is one order at most, over
// all stages, and its timer runs on while the player is elsewhere.
class PhoneOrderManager : public MonoSingleton<PhoneOrderManager> {
public:
    static constexpr int NO_STAGE = -1;
    // In seconds: until the next customer is called, and to fill its order.
    static constexpr int COUNT_DOWN_TIME = 300, DURATION = 300;
    // The size of a phone order before the tables add to it: as much as a player can bring, with the workers' help,
    // in its time, since the quests that count these orders wait for one to be filled.
    static constexpr int MENU_COUNT = 10;
    static constexpr float REWARD_MULTIPLE = 1.5f;
    static constexpr int REWARD_AD_MULTIPLE = 5;
    static constexpr float DELIVERY_CAMERA_FOCUS_GO_TIME = 0.3f, DELIVERY_CAMERA_STAY_TIME = 0.7f;
    static constexpr float DELIVERY_CAMERA_FOCUS_BACK_TIME = 0.3f;
    static constexpr float STREAMER_CAMERA_FOCUS_GO_TIME = 0.3f, STREAMER_CAMERA_STAY_TIME = 0.7f;
    static constexpr float STREAMER_CAMERA_FOCUS_BACK_TIME = 0.3f, STREAMER_TALK_TIME = 1;
    static constexpr Vec3 TRIGGER_TARGET_OFFSET{0, 9, 0};
    static constexpr std::string_view PHONE_ORDER_DELIVERY_APPEAR_KEY = "podak",
                                      PHONE_ORDER_STREAMER_APPEAR_KEY = "posak";

    // From its coming until it leaves. While its order waits on another stage it lies in its pool.
    Ref<PhoneOrderCustomer> customer;
    // Where the pending order waits.
    int currentPhoneOrderStageId = NO_STAGE;
    // Seconds left of the countdown or of the order, whichever runs.
    int timer = 0;

    void Awake() override;

    // Starts or resumes the orders on this stage. One that has just been earned comes at once.
    void Open(bool isLoadReward);
    // Stops the countdown to the next order; a placed order goes on.
    void Close();

    // The customer has ordered.
    void Play();
    void Save();
    void RefreshUI(EFoodType foodType, int holdCount);
    // Pays, and ends the order as a success.
    void TryGetReward(bool isAdReward);
    void OnCustomerGone(const PhoneOrderCustomer& gone);

    bool IsExistPhoneOrderAtCurrentStage() const;
    bool IsExistPhoneOrderAllStage() const { return currentPhoneOrderStageId != NO_STAGE; }
    // Of the next order. The two kinds take turns.
    OrderCustomerType GetPhoneOrderType() const { return static_cast<OrderCustomerType>(_selectCount & 1); }
    // Without the ad's factor; 0 without an order.
    int Reward() const;
    // True once for each kind on a device.
    static bool IsFirstAppear(OrderCustomerType type);

private:
    void RestartCountDown();
    Routine ICountDown();
    void Spawn();
    void Load();

    Routine IDuration();
    bool IsCompleteOrderItems() const;
    void CheckResult();
    void Success();
    void Fail();
    void Finish(bool isHappy);
    void Exit(bool isHappy);
    void RemoveData();

    // Whether the current stage has earned phone orders.
    bool _isOpen = false;
    int _selectCount = 0;
};

// Throws outside the game scene.
inline PhoneOrderManager& PhoneOrders() { return *Singletons::phoneOrderManager(); }
