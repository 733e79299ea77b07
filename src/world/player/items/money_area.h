#pragma once

#include <string>
#include <vector>

#include "engine/physics/solid.h"
#include "world/zones/area.h"

class BoxCollider;
class CurrencyItem;
class TextLabel;

// A pile of money on the floor. Sales add to it piece by piece, and it flies to the player who walks in. The held count
// is what it is worth; the pieces are only its picture.
class MoneyArea : public Area {
public:
    static constexpr int MAX_MONEY_CREATE_COUNT = 300, MAX_MONEY_CREATE_COUNT_MEMORY_ROW = 144;
    // However much it is worth, a pile stays low enough to see prices, seats and workers past it, and no broader than
    // a seat's width beside a table: its pieces are drawn at this share of a banknote's size.
    static constexpr int MAX_DRAWN_LAYERS = 6;
    static constexpr float DRAWN_SCALE = 0.6f;
    static constexpr int ROWS = 4, COLUMNS = 2, MONEY_COUNT_PER_LAYER = ROWS * COLUMNS;
    static constexpr float PICKUP_MONEY_DISTANCE = 1.25f;

    Ref<BoxCollider> boxCollider;
    // What it is worth, on the floor in front of it.
    Ref<TextLabel> worthText;
    LINKS(boxCollider, worthText)

    // The share of a banknote's size that its pieces are drawn at.
    float drawnScale = DRAWN_SCALE;
    // The units that it starts with.
    int moneyCount = 0;
    // Price points for each unit.
    int moneyValueOffset = 1;
    std::string transactionSystemName = "Start_Money";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void LateUpdate() override;
    void Reset() override { SetMoneyCount(moneyCount); }

    // Adds the points of a sale, and shows the pile.
    void AddMoneyCount(int count);
    // Restores a saved count; the pile is hidden for 0.
    void SetMoneyCount(int count);
    // Forgets the pieces, for when the pools take everything back.
    void ClearMoneyVisuals();
    void SetPickupDistance(float distance);

    // The units held, with those of a sale that are still being laid down.
    int MoneyCountForData() const { return SaturatingAdd(_heldCount, _pendingCount); }
    int MoneyValueOffset() const;
    // What picking it up adds to the wallet: its units, the remainder of its sales, and the boosts that multiply them.
    int Worth() const;
    int MoneyVisualCount() const;
    bool HasMoney() const { return !_money.empty() || !_moneyLayers.empty(); }
    bool IsAddMoney() const { return _isAddMoney; }

private:
    void BuildPieces();
    void AddLayer(const Ref<CurrencyItem>& piece);
    void AddPiece();
    void CollapseTopLayer();
    void ExpandTopLayer();

    Routine AddMoneyUpdate();
    void AddUnit();

    Routine TriggerEnter();
    Routine PickUpMoneyUpdate();
    void PickUpMoney();
    void SendToPlayer(const Ref<CurrencyItem>& piece);
    void PayOut();
    void HideIfEmpty();

    // The loose pieces of the top layer, and the full layers under them.
    std::vector<Ref<CurrencyItem>> _money, _moneyLayers;
    // Already the drawn limit before Awake, for a pile whose saved count is restored while it is still hidden.
    int _maxMoney = MAX_DRAWN_LAYERS * MONEY_COUNT_PER_LAYER;
    int _heldCount = 0, _pendingCount = 0, _extraMoneyCount = 0;
    bool _isStocked = false, _hasHadSale = false;
    bool _isActiveTrigger = false, _isAddMoney = false, _firstAdd = false;
    float _pickUpWaitTime = 0;
    int _shownWorth = -1;
    double _lastFlightTime = -1;
};

// Whether the player, whose body is `body`, still stands where he came to pick up a pile that held money: within the
// reach from which it flew to him. He stopped there for the pile, not for a pad beyond it that his body hides.
bool StandsAtAPileTaken(const Solid& body);
