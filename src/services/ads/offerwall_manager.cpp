/*
 * Passes offer wall requests to one adapter, which the first Initialize creates and later calls
 * reuse. A successful connection sets `_isInitialized`, and the other requests go through only
 * after that; until then they log a warning and run none of their callbacks. The adapter made here
 * answers inside the call itself, so the caller's callback runs before the request returns.
 */
#include "services/ads/offerwall_manager.h"

#include "engine/core/format.h"
#include "engine/engine.h"

namespace {

// The failure callbacks are unnamed because each request here succeeds.
class DummyOfferwallAdapter : public IOfferwallAdapter {
public:
    bool IsConnected() const override { return _isConnected; }
    bool IsShowing() const override { return false; }

    void Initialize(Callback<> onConnectSuccess, Callback<int, Text>) override {
        Log::Info("[DummyAdapter] Initialize");
        _isConnected = true;
        onConnectSuccess();
    }

    void SetUserID(Text userID, Callback<> onSuccess, Callback<Text>) override {
        Log::Info("[DummyAdapter] SetUserID : " + userID);
        onSuccess();
    }

    void ShowOfferwall(Text placementName, Callback<> onDismiss) override {
        Log::Info("[DummyAdapter] ShowOfferwall : " + placementName);
        onDismiss();
    }

    void GetCurrencyBalance(BalanceCallback onSuccess, Callback<Text>) override {
        Log::Info("[DummyAdapter] GetCurrencyBalance");
        // With a balance of 0, the manager's GetCurrencyBalance finishes without reaching
        // SpendCurrency.
        onSuccess(CURRENCY, 0);
    }

    void SpendCurrency(int amount, BalanceCallback onSuccess, Callback<Text>) override {
        Log::Info(Format("[DummyAdapter] SpendCurrency amount:{0}", amount));
        onSuccess(CURRENCY, 0);
    }

private:
    static constexpr char CURRENCY[] = "DummyCurrency";

    bool _isConnected = false;
};

}  // namespace

OfferwallManager& OfferwallManager::Instance() {
    Ref<OfferwallManager>& instance = PerRun<Ref<OfferwallManager>>();
    if (!instance) {
        instance = GameObject::Create("OfferwallManager")->AddComponent<OfferwallManager>();
        // Keeps the object through scene changes, so the adapter and the connected state it holds
        // last as well.
        DontDestroyOnLoad(instance->gameObject);
    }
    return *instance;
}

void OfferwallManager::Initialize(Callback<> onConnectSuccess, Callback<int, Text> onConnectFailed) {
    if (!_adapter) {
        _adapter = std::make_unique<DummyOfferwallAdapter>();
        // OnEnable passes nothing on while there is no adapter, so a newly made one has to be
        // enabled here.
        _adapter->Enable();
    }
    const auto connected = [this, onConnectSuccess] {
        // Set before the caller's callback runs, so that the callback can already show the wall or
        // set the user.
        _isInitialized = true;
        onConnectSuccess();
    };
    _adapter->Initialize({this, connected}, onConnectFailed);
}

void OfferwallManager::ShowOfferwall(Text placementName, Callback<> onDismiss) {
    if (CheckInitialized()) _adapter->ShowOfferwall(placementName, onDismiss);
}

void OfferwallManager::SetUserID(Text userID, Callback<> onSuccess, Callback<Text> onFailed) {
    if (CheckInitialized()) _adapter->SetUserID(userID, onSuccess, onFailed);
}

void OfferwallManager::GetCurrencyBalance(BalanceCallback onBalance, BalanceCallback onSpendSuccess,
                                          Callback<Text> onFailed) {
    // A balance of 30 is reported to `onBalance` and then spent as 30. A balance of 0 is also
    // reported, but goes straight to `onSpendSuccess` with no spend request. The callbacks are
    // captured by copy, since an adapter may answer after this method has returned.
    const auto spend = [=, this](Text currency, int balance) {
        onBalance(currency, balance);
        balance < 1 ? onSpendSuccess(currency, balance) : _adapter->SpendCurrency(balance, onSpendSuccess, onFailed);
    };
    if (CheckInitialized()) _adapter->GetCurrencyBalance({this, spend}, onFailed);
}

void OfferwallManager::OnEnable() {
    if (_adapter) _adapter->Enable();
}

void OfferwallManager::OnDisable() {
    if (_adapter) _adapter->Disable();
}

bool OfferwallManager::CheckInitialized() const {
    if (!_isInitialized) Log::Warning("[OfferwallManager] Not initialized.");
    return _isInitialized;
}
