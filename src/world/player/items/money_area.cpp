#include "world/player/items/money_area.h"

#include <optional>

#include "app/haptics/taptic.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/wallet_set.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/player_attention.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/currency_item.h"
#include "world/player/player.h"

namespace {

constexpr int MAX_VALUE_OFFSET = 10;
// In seconds: for each unit laid down, for a whole collection, for one piece at most, and between two flights.
constexpr float ADD_MONEY_TIME = 0.05f, PICK_UP_TIME = 0.25f, LONGEST_PICK_UP_WAIT = 0.1f, MONEY_GET_TIME = 0.1f;
constexpr float FLIGHT_SECONDS = 0.2f, FLIGHT_ARC = 1.5f;

bool IsCapableDevice() {
    const DeviceFacts& device = Platform::Current().device->Facts();
    return device.memoryMegabytes > 3072 && device.processorCount > 4;
}

Ref<CurrencyItem> TakePiece(const Ref<Transform>& pile, float scale) {
    const Ref<CurrencyItem> piece = Pools().PopFromPool<CurrencyItem>(ItemType::Money);
    Tweens::Kill(piece->transform);
    piece->transform->SetParent(pile, false);
    piece->transform->SetLocalPose(Vec::ZERO, Quat(), Vec3(scale));
    return piece;
}

// At its own size, as a pad that takes money lends it out.
void ReturnPiece(const Ref<Item>& piece) {
    if (piece) piece->transform->SetLocalScale(Vec::ONE);
    Pools().PushToPool(piece);
}

void ReturnPieces(std::vector<Ref<CurrencyItem>>& pieces) {
    for (const Ref<CurrencyItem>& piece : pieces) {
        if (piece) piece->SetLayer(false);
        ReturnPiece(piece);
    }
    pieces.clear();
}

Vec3 GridPosition(const Item& piece, int index, float scale) {
    const int layer = index / MoneyArea::MONEY_COUNT_PER_LAYER, place = index % MoneyArea::MONEY_COUNT_PER_LAYER;
    const int column = place / MoneyArea::ROWS, row = place % MoneyArea::ROWS;
    return Vec3(piece.itemSizeX * (column - (MoneyArea::COLUMNS - 1) / 2.f), piece.itemSizeY * layer,
                piece.itemSizeZ * (row - (MoneyArea::ROWS - 1) / 2.f)) *
           scale;
}

// The reach of the pile that the player last came to while it held money.
struct PileTaken {
    std::optional<Solid> reach;
};

}  // namespace

bool StandsAtAPileTaken(const Solid& body) {
    std::optional<Solid>& reach = PerRun<PileTaken>().reach;
    if (reach && !reach->Touches(body)) reach.reset();
    return reach.has_value();
}

void MoneyArea::Awake() {
    Area::Awake();
    _maxMoney = std::min(IsCapableDevice() ? MAX_MONEY_CREATE_COUNT : MAX_MONEY_CREATE_COUNT_MEMORY_ROW,
                         MAX_DRAWN_LAYERS * MONEY_COUNT_PER_LAYER);
    if (_isStocked) return;
    _heldCount = moneyCount;
    BuildPieces();
}

void MoneyArea::OnEnable() {
    Area::OnEnable();
    SetPickupDistance(PICKUP_MONEY_DISTANCE);
    StartRoutine("AddMoneyUpdate", AddMoneyUpdate());
}

void MoneyArea::OnDisable() {
    _isActiveTrigger = false;
    StopRoutine("AddMoneyUpdate");
}

void MoneyArea::SetPickupDistance(float distance) { boxCollider->size = {2 * distance, 1, 2 * distance}; }

int MoneyArea::MoneyValueOffset() const { return Clamp(moneyValueOffset, 1, MAX_VALUE_OFFSET); }

int MoneyArea::Worth() const {
    return Game().CurStageData() ? Player::MoneyForOffset(MoneyCountForData(), MoneyValueOffset(), _extraMoneyCount)
                                 : 0;
}

void MoneyArea::LateUpdate() {
    if (!worthText) return;
    const int worth = HasMoney() ? Worth() : 0;
    if (worth == _shownWorth) return;
    _shownWorth = worth;
    worthText->gameObject->SetActive(worth > 0);
    if (worth > 0) worthText->SetText(Common::Helper::GetCountText(static_cast<float>(worth), "+"));
}

int MoneyArea::MoneyVisualCount() const {
    return static_cast<int>(_money.size() + MONEY_COUNT_PER_LAYER * _moneyLayers.size());
}

void MoneyArea::SetMoneyCount(int count) {
    _heldCount = std::max(count, 0);
    _pendingCount = 0;
    BuildPieces();
    gameObject->SetActive(_heldCount > 0);
}

void MoneyArea::ClearMoneyVisuals() {
    for (const Ref<CurrencyItem>& layer : _moneyLayers)
        if (layer) layer->SetLayer(false);
    _money.clear();
    _moneyLayers.clear();
}

// The pieces

void MoneyArea::BuildPieces() {
    _isStocked = true;
    ReturnPieces(_moneyLayers);
    ReturnPieces(_money);
    const int shown = std::min(_maxMoney, _heldCount);
    while (MoneyVisualCount() + MONEY_COUNT_PER_LAYER < shown) AddLayer(TakePiece(transform, drawnScale));
    while (MoneyVisualCount() < shown) AddPiece();
}

void MoneyArea::AddLayer(const Ref<CurrencyItem>& piece) {
    piece->SetLayer(true);
    piece->transform->SetLocalPosition({0, piece->itemSizeY * drawnScale * _moneyLayers.size(), 0});
    piece->transform->SetLocalEulerAngles({0, _moneyLayers.size() % 2 * 180.f, 0});
    _moneyLayers.push_back(piece);
}

void MoneyArea::AddPiece() {
    const Ref<CurrencyItem> piece = TakePiece(transform, drawnScale);
    piece->SetLayer(false);
    piece->transform->SetLocalPosition(GridPosition(*piece, MoneyVisualCount(), drawnScale));
    _money.push_back(piece);
}

void MoneyArea::CollapseTopLayer() {
    ReturnPieces(_money);
    AddLayer(TakePiece(transform, drawnScale));
}

void MoneyArea::ExpandTopLayer() {
    const Ref<CurrencyItem> layer = _moneyLayers.back();
    _moneyLayers.pop_back();
    layer->SetLayer(false);
    ReturnPiece(layer);
    for (int i = 0; i < MONEY_COUNT_PER_LAYER; ++i) AddPiece();
}

// Adding

void MoneyArea::AddMoneyCount(int count) {
    if (count <= 0) return;
    const int points = SaturatingAdd(count, _extraMoneyCount);
    _pendingCount = SaturatingAdd(_pendingCount, points / MoneyValueOffset());
    _extraMoneyCount = points % MoneyValueOffset();
    _firstAdd = _firstAdd || !_isAddMoney;
    _isAddMoney = _hasHadSale = true;
    gameObject->SetActive(true);
    PlayerAttention::OnSale();
}

Routine MoneyArea::AddMoneyUpdate() {
    while (true) {
        co_await WaitUntil([this] { return _isAddMoney; });
        // Several units are laid down in one long frame.
        for (float timer = 0; _pendingCount > 0; timer -= ADD_MONEY_TIME) {
            AddUnit();
            for (; _pendingCount > 0 && timer <= ADD_MONEY_TIME; timer += Time::SmoothDelta()) co_await NextFrame();
        }
        _isAddMoney = false;
    }
}

void MoneyArea::AddUnit() {
    if (_heldCount >= _maxMoney && HasMoney()) {
        _heldCount = SaturatingAdd(_heldCount, std::exchange(_pendingCount, 0));
        return;
    }
    if (!HasMoney() && _isActiveTrigger && std::exchange(_firstAdd, false)) Sounds().PlayFXOneShot(SoundId::GetMoney);
    --_pendingCount;
    ++_heldCount;
    if (std::ssize(_money) == MONEY_COUNT_PER_LAYER) CollapseTopLayer();
    AddPiece();
}

// Collecting

void MoneyArea::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    StopRoutine("TriggerEnter");
    StartRoutine("TriggerEnter", TriggerEnter());
}

void MoneyArea::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    // A pile may be reached from more than its own square, as a table's is from wherever its tray is cleared: the
    // player has left only once he is out of all of them.
    const Solid player = other.WorldSolid();
    for (const Component* component : gameObject->Components())
        if (const auto* reach = dynamic_cast<const Collider*>(component);
            reach && reach->isTrigger && reach->IsActiveAndEnabled() && reach->Touches(player))
            return;
    _isActiveTrigger = false;
    StopRoutine("TriggerEnter");
    HideIfEmpty();
}

Routine MoneyArea::TriggerEnter() {
    // A pile that appears under the player while the camera is away is taken once it is back. One that a sale is still
    // being laid on is taken at once, the new pieces as they come: beside a till that sells on its own, a player who
    // walks across it would otherwise meet a sale under way as often as not, and leave with nothing.
    co_await WaitWhile([] { return !CanReact(); });
    _isActiveTrigger = true;
    if (HasMoney() || _isAddMoney) PerRun<PileTaken>().reach = boxCollider->WorldSolid();
    if (Guides().Complete(GuideStep::PickUp_Money)) AnalyticsHelper::PickMoney();
    if (HasMoney()) {
        _firstAdd = false;
        Sounds().PlayFXOneShot(SoundId::GetMoney);
    }
    _pickUpWaitTime = std::min(PICK_UP_TIME / std::max(MoneyVisualCount(), 1), LONGEST_PICK_UP_WAIT);
    if (!IsRoutineRunning("PickUpMoneyUpdate")) StartRoutine("PickUpMoneyUpdate", PickUpMoneyUpdate());
}

// Once begun, a collection empties the pile wherever the player goes.
Routine MoneyArea::PickUpMoneyUpdate() {
    for (float waited = 0; _isActiveTrigger || HasMoney();) {
        for (; waited <= _pickUpWaitTime; waited += Time::SmoothDelta()) co_await NextFrame();
        waited -= _pickUpWaitTime;
        if (HasMoney()) PickUpMoney();
    }
}

void MoneyArea::PickUpMoney() {
    if (_money.empty()) ExpandTopLayer();
    const Ref<CurrencyItem> piece = _money.back();
    _money.pop_back();
    // Money that lay here from the start counts up in the wallet; sales are paid in one sum.
    if (!_hasHadSale) {
        CurPlayer().GetMoneyForOffset(1, MoneyValueOffset(), 0);
        --_heldCount;
    }

    if (_money.size() >= 2 && Time::Now() - _lastFlightTime <= MONEY_GET_TIME) return ReturnPiece(piece);
    SendToPlayer(piece);
    if (HasMoney())
        _pickUpWaitTime = std::min(_pickUpWaitTime, PICK_UP_TIME / MoneyVisualCount());
    else
        PayOut();
}

void MoneyArea::SendToPlayer(const Ref<CurrencyItem>& piece) {
    _lastFlightTime = Time::Now();
    Taptic::Light();
    // In the player's own space, so that it catches a player who runs on.
    Player& player = CurPlayer();
    piece->transform->SetParent(player.transform);
    const Vec3 target = player.transform->InverseTransformPoint(player.itemParent->Position() + Vec::UP);
    piece->ParabolaLocal(target, FLIGHT_SECONDS, FLIGHT_ARC, {this, [this](Ref<Item> landed) {
                                                                  ReturnPiece(landed);
                                                                  HideIfEmpty();
                                                              }});
}

void MoneyArea::PayOut() {
    if (_hasHadSale) PlayerAttention::OnTakings();
    CurPlayer().GetMoneyForOffsetWithAnalytics(transactionSystemName, std::exchange(_heldCount, 0), MoneyValueOffset(),
                                               std::exchange(_extraMoneyCount, 0));
    const Guide* step = Guides().CurrentGuide();
    if (step && step->checkArea && Game().Wallets().SpendableMoney() >= step->checkArea->RemainingMoneyCost())
        Game().GuideActiveEvent.Raise(true);
    Game().Saves().RequestPickupSave();
}

void MoneyArea::HideIfEmpty() {
    if (!HasMoney() && !_isAddMoney) gameObject->SetActive(false);
}
