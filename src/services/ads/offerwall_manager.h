#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

// A network that pays its own currency for tasks done in other apps.
class IOfferwallAdapter {
public:
    using Text = const std::string&;
    // With the currency's name and the amount held.
    using BalanceCallback = Callback<Text, int>;

    virtual ~IOfferwallAdapter() = default;

    virtual bool IsConnected() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Initialize(Callback<> onConnectSuccess, Callback<int, Text> onConnectFailed) = 0;
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void SetUserID(Text userID, Callback<> onSuccess, Callback<Text> onFailed) = 0;
    virtual void ShowOfferwall(Text placementName, Callback<> onDismiss) = 0;
    virtual void GetCurrencyBalance(BalanceCallback onSuccess, Callback<Text> onFailed) = 0;
    virtual void SpendCurrency(int amount, BalanceCallback onSuccess, Callback<Text> onFailed) = 0;
};

// Connects the offer wall. No network is under contract, so its adapter only reports success.
class OfferwallManager : public Component {
public:
    using Text = IOfferwallAdapter::Text;
    using BalanceCallback = IOfferwallAdapter::BalanceCallback;

    static OfferwallManager& Instance();

    bool IsConnected() const { return _adapter && _adapter->IsConnected(); }
    bool IsShowing() const { return _adapter && _adapter->IsShowing(); }
    void Initialize(Callback<> onConnectSuccess, Callback<int, Text> onConnectFailed);

    // These do nothing until it has connected.
    void ShowOfferwall(Text placementName, Callback<> onDismiss);
    void SetUserID(Text userID, Callback<> onSuccess, Callback<Text> onFailed);
    // Reports the balance and then spends all of it.
    void GetCurrencyBalance(BalanceCallback onBalance, BalanceCallback onSpendSuccess, Callback<Text> onFailed);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CheckInitialized() const;

    std::unique_ptr<IOfferwallAdapter> _adapter;
    bool _isInitialized = false;
};
