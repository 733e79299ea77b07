#pragma once

#include "world/stations/staffed_station.h"

class MoneyArea;

// A till that the player, a hired worker or its own cashier sells from: the base of the counter and the drive-through.
// Its own trigger is where the player sells.
class SalesCounter : public Component, public StaffedStation {
public:
    Ref<MoneyArea> moneyArea;
    LINKS(moneyArea, gradeObjects, sellBoard, sellBoardAnimator, workerObject, workerAnimator)

    // The player stands at the till, and is selling.
    bool isPlayerSellWait = false, isPlayerSellEnter = false;
    // The worker who has claimed the till, and whether it is selling.
    Ref<Worker> workerSellTarget;
    bool workerSellEnter = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The front guest has ordered, and its balloon shows.
    virtual bool IsGuestReady() const = 0;
    // Something that this guest wants is in stock.
    virtual bool CanServe() const = 0;
    // Somebody other than the player sells here: its own cashier, or a hired worker at his post, on his way to it, or
    // standing on it between two guests. The player has nothing to do at the till meanwhile.
    bool IsSoldAtByAnother() const;
    // A hired worker's shift, which serves one guest as far as the stock goes. Start it on the counter under this name.
    Routine WorkerSellOnce(Ref<Worker> worker);

protected:
    virtual bool HasStock() const = 0;
    virtual bool IsBeingStocked() const = 0;
    // Each serves the front guest as far as the stock goes. `seller` is the cashier's or a hired worker's.
    virtual Routine PlayerServe() = 0;
    virtual Routine StaffServe(Ref<Animator> seller) = 0;
    virtual void OnPlayerAtTill();
    virtual void OnPlayerLeft() {}

    bool IsCashier(const Ref<Animator>& seller) const { return seller == workerAnimator; }
    // A hired worker gives way to the player and to the cashier.
    bool IsRelieved(const Ref<Animator>& seller) const;
    bool IsTillBusy() const { return isPlayerSellEnter || IsBeingStocked(); }
    // Lets a player who waits at the till sell what has just been stored.
    void SellAfterStoring();
    // After a payment the player turns to the next guest.
    void ResumePlayer();

private:
    Routine FoodSell();
    Routine WorkerSell();
};
