#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "world/customers/customer_types.h"

class Customer;

// Runs the phone orders: counts down to the next one, times it and pays its reward.
class PhoneOrderManager : public MonoSingleton<PhoneOrderManager> {
public:
    static constexpr int NO_STAGE = -1;
    // The size of a phone order before the tables add to it.
    static constexpr int MENU_COUNT = 100;
    static constexpr float DELIVERY_CAMERA_FOCUS_GO_TIME = 0.3f, DELIVERY_CAMERA_STAY_TIME = 0.7f;
    static constexpr float DELIVERY_CAMERA_FOCUS_BACK_TIME = 0.3f;
    static constexpr Vec3 TRIGGER_TARGET_OFFSET{0, 9, 0};

    Ref<Customer> customer;
    // Where the pending order waits.
    int currentPhoneOrderStageId = NO_STAGE;

    void Awake() override;

    // Starts or resumes the orders.
    void Open(bool isLoadReward);
    // Stops the countdown to the next order; a placed order goes on.
    void Close();
    bool IsExistPhoneOrderAtCurrentStage() const;
    bool IsExistPhoneOrderAllStage() const { return currentPhoneOrderStageId != NO_STAGE; }
};
