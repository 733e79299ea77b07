#pragma once

#include <optional>

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "world/player/guide/stage_guide.h"

class Area;
class Car;
class GuideArrow;
class MoneyArea;
class PayArea;
class Table;

// Leads a new player through the first stage, one step at a time. Facilities advance it: `Guides().Complete(step)`.
// On a later stage it shows a new player its first steps, from what stands and what he holds, up to his first sale.
class GuideManager : public MonoSingleton<GuideManager> {
public:
    int guideIndex = 0;
    // Whether the guide's arrow may show its pointer on the screen.
    bool showGuideArrowUI = true;

    void Awake() override { Singletons::guideManager() = this; }
    // Shows a step that waits for its pad once the pad is on the floor. A step whose goal he has reached passes at
    // once, however he came by it, so that it never asks for what he has already done.
    void Update() override;
    void Init();

    // Whether the player is on the first stage and at this step.
    bool IsAt(GuideStep step) const;
    // Advances the guide if it is at this step, and says whether it was.
    bool Complete(GuideStep step);
    // Null when the stage has no such step.
    const Guide* CurrentGuide() const { return GuideAt(guideIndex); }
    // What the arrow and the text show: the current step, a lead-in of it, or what must be done before it can be; on a
    // later stage, the first step that shows.
    const Guide* ShownGuide() const;
    // Whether the player is on a later stage and its first steps are still to be done: until his first sale there,
    // unless its first floor was finished before.
    bool IsOnFirstSteps() const;
    // Whether the arrow and the text show that step's record, as the step itself or on the way to another.
    bool Shows(GuideStep step) const { return ShownGuide() && ShownGuide() == GuideAt(ToInt(step)); }
    // Empty before the first step shows.
    const Ref<GuideArrow>& Arrow() const { return _guideArrow; }
    // The pad that the pad hint chose at its last look, which the hint may no longer lead to.
    const Ref<PayArea>& PadToBuy() const { return _padToBuy; }
    // Whether the hint asks the player to clear a table: the first stage's step, or a table that holds up the queue.
    bool AsksToClearATable() const;
    // Whether the food that the player carries can go onto the first counter; where it is full, only a bin takes it.
    static bool CounterTakesTheCarriedFood();

    // Shows the current step, if the player can pay for it.
    void Active();
    void InActive();
    void InActiveArrow();
    void NextGuide();
    // Hides what the previous step hides.
    void DisableGuide();

private:
    static const Guide* GuideAt(int index);
    // Looks once at what shows and what it gives way to; true where it showed a step anew, which may give way at once.
    bool LookAgain();
    Routine WaitFocus(Ref<Transform> target);

    // Its pad is on the floor, and the player can buy it now: a room's pad that waits for a star level is not yet.
    static bool IsOnOffer(const Guide& step);
    // The pad that the step asks to pay: its zone's, else its offer's. Empty for none.
    static Ref<Area> PadOf(const Guide& step);
    // The wallet falls short of the money that the pad still asks.
    static bool IsShortOf(const Ref<Area>& pad);
    // The first step to show now, by its place in FIRST_STEPS: the starting pile while money lies on it, the pad of the
    // entrance, a table, the machine or the counter while it waits to be bought, and once the machine and the counter
    // stand, the counter while the player holds their food, the till while the counter holds food and nobody else
    // sells there, else the machine.
    // None while a pad that comes later is still to go on sale.
    static std::optional<int> NextFirstStep();
    void ShowFirstStep(std::optional<int> index);
    // While he holds trash, at a step that asks him to pick up food, which no machine gives to such hands: the bin.
    // While the first guests are served, what else keeps the step from being done: a guest who has paid waits at the
    // till for a seat, and with the only table left dirty, as it is when a guest was served before the guide came to
    // the sale, nothing more is sold until it is cleared. The table to clear, then the bin for its trash; null when
    // nothing stands in the way.
    const Guide* DetourOf(GuideStep step) const;
    // The latest of the step's lead-ins that waits to be bought; null when none does, or when the step itself shows.
    // Where the wallet falls short of both, what shows in their place is the first pad that the guide leads to and that
    // the wallet pays: another lead-in of the step, or a later step's pad or lead-in that is on sale already.
    const Guide* LeadInOf(const Guide& step) const;

    // What leads to a dirty table while the queue waits for it, or to money lying on the floor, once nothing else
    // shows.
    enum class QueueHint {
        None,
        Table,
        Counter,
        Bin,
        FoodToBin,
        Machine,
        Stock,
        Money,
        Pad,
        Office,
        EarnAtMachine,
        EarnAtCounter,
        EarnAtTill,
        SellAtTheWindow,
        StockTheWindow,
        PickUpBoxes,
        FillThePackingTable,
        Pack,
        GoToPack
    };
    // The dirty table nearest the player in a zone where a guest who has paid waits at the till for a seat: one that
    // no guest sleeps at and no worker or robot has set out to clear. Empty when the queue is held up by nothing that
    // the player can clear.
    static Ref<Table> TableHoldingUpTheQueue(int& zone);
    // The table while one holds up the queue, or where the food in his hands goes first: the counter, else the bin.
    // None while no table holds it up. Places their records there.
    QueueHint NextTableHint();
    // The table was led to, and its last cups may still be on their way into his hands.
    bool AreCupsInFlight() const;
    // The table hint; after it, while he carries trash that he took for the queue, the bin; else the pad to buy or the
    // pile to pick up (below).
    QueueHint NextQueueHint();
    // Places the record of the bin in the zone that he was led in, else in the first that has one; false where none
    // stands.
    bool PlaceTheBin();
    // The richest pile on the floor while the wallet falls short of the cheapest pad on sale and the piles hold the
    // rest of its price, or of the cheapest level that a built office sells, as when a cashier has sold on his own
    // while the player was elsewhere; none while the wallet pays for a pad or the piles would pay neither. Looked at
    // twice a second.
    QueueHint NextMoneyHint();
    // What shows while the first stage's step waits: the bin while he holds trash, else the money hint; where the step
    // gave way to earning, what earns.
    QueueHint NextIdleHint();
    // What makes the first sale that earns what the wallet lacks: the counter while he holds food, the till while the
    // counter holds food for a guest who waits there and nobody else sells there, else the first machine. None where
    // the stage lacks them.
    static QueueHint NextEarnHint();
    // The counter holds food for the guest who waits at its till, and nobody else sells there.
    static bool IsASaleWaitingAtTheTill();
    // While the front guest at the first counter has waited a moment for food that the counter has run out of: a
    // machine that makes what he waits for, or the counter's spot for the food while the player holds some; else the
    // money hint.
    QueueHint NextFoodHint();
    // The front guest at the first counter waits for food that it has none of.
    static bool IsFirstCounterOutOfFood();
    // He has waited so for a moment, counted from when the counter first lacked his food.
    bool HasTheFirstCounterRunOut();
    // While the car at the first drive-through's window has waited this long and nobody serves it, what serves it: the
    // window's till, the window while he holds a box that it wants, else the first packing table's boxes, the table
    // while he holds its food, the table to pack at, or a machine that makes the table's food. None while his hands
    // hold anything else, or there is nothing for him to do.
    QueueHint NextBoxHint(double waited);
    // A pad on sale that the wallet pays for, one on the screen first; else the pile that would pay for one; else the
    // office whose level the wallet pays; else the food hint, which comes first once the counter has lacked the food
    // for long, though after a pad in sight that the wallet pays, once. Looked at twice a second.
    QueueHint NextPadHint();
    // Notes when the pad that the hint last led to has been bought.
    void NoticeThePadBought();
    // While the front guest at the first counter has waited long for its food: a pad on sale that the wallet pays and
    // that shows on the screen, unless he has bought one that the hint led to since the guest began to wait. Placed as
    // the pad to buy.
    bool IsThePadInSightFirst();
    // Places the record of the pad to buy at the cheapest pad on sale that the wallet pays and that shows on the
    // screen, or the one that it stood at while that still does, else at the cheapest on sale; and says whether the
    // wallet pays for it.
    bool PlaceThePadToBuy();
    // Places the record of the office at the spot of the built office that sells the cheapest level for money, and says
    // whether the wallet pays for that level.
    bool PlaceTheOffice();
    // Chooses, of the built machines that make a food that `isWanted` takes, the one to lead to, and says whether there
    // is one.
    template <typename Wanted>
    bool PlaceTheMachineFor(const Wanted& isWanted);
    void ShowQueueHint(QueueHint hint);
    const Guide* QueueHintGuide() const { return GuideOf(_queueHint); }
    // The record that shows for that hint; null for none.
    const Guide* GuideOf(QueueHint hint) const;

    // What each kind of hint was last led to, which choosing the next hint may move on.
    struct LedTo {
        Ref<PayArea> pad;
        Ref<MoneyArea> pile;
        Ref<Table> table;
        int tableZone = 0;
        std::optional<double> tableSince;
        int machine = 0;
    };
    LedTo Led() const;
    // The hint that `next` chooses, unless the player carries out the errand that shows and it can still be done:
    // then that errand, led to as before. Chosen anew at every look, the hint went from the pile beside him to the
    // drive-through's counter, and from the pad a step ahead of him to a dirty table.
    template <typename Next>
    QueueHint KeepToTheErrand(const Next& next);
    // Whether what the hint asks can still be done where it was led to: the pad still takes what the wallet holds, the
    // pile still lies and the wallet still pays no pad, the table is still dirty, nobody has set out to clear it, a
    // guest still waits for a seat and his hands can take its cups, the machine's food still goes into his empty
    // hands, and what he carries still goes where he was sent with it.
    bool CanStillBeDone(QueueHint hint, const LedTo& led) const;
    // Follows, frame by frame, how near the player has come to where the errand that shows leads.
    void FollowTheWalk();
    // He walks towards it, or stands at it; or, where a purchase would give way to the money lying about (`instead`),
    // he looks round a moment short of it.
    bool IsCarryingOut(QueueHint instead = QueueHint::None) const;

    Ref<GuideArrow> _guideArrow;
    // The current step was asked to show while its pad was off the floor, or while a lead-in showed in its place.
    bool _isWaitingForOffer = false;
    // The lead-in that shows; null when the step shows itself or nothing shows.
    const Guide* _leadIn = nullptr;
    // What shows in the step's place until the way to it is clear; null when the step or its lead-in shows.
    const Guide* _detour = nullptr;
    // The step, a lead-in or a detour shows.
    bool _isShown = false;
    // The money hint shows in place of the step or its lead-in, whose pad the wallet fell short of.
    bool _stepGaveWayToMoney = false;
    // The pad hint shows in place of a lesson's step, which asks for no pad, while the wallet pays for a pad on sale.
    bool _stepGaveWayToAPad = false;
    // The step or its lead-in gave way to what earns, since the wallet fell short of its pad and no pile would pay it.
    bool _stepGaveWayToEarning = false;
    // The pad of that step.
    Ref<Area> _padToEarnFor;
    // What a packing step gives way to while the packing table lacks food for a box.
    mutable Guide _fillThePackingTable;
    // The later stage's first step that shows, by its place in FIRST_STEPS.
    std::optional<int> _firstStep;
    QueueHint _queueHint = QueueHint::None;
    // Where the arrow stood for the queue, which moves on with the next table.
    Vec3 _queueHintPlace{0};
    // Where the errand that his walk is followed for leads, and how far from it he stood at the last two looks at his
    // walk, the later of them at that time.
    Vec3 _errandPlace{0};
    float _offAWhileAgo = 0, _offLately = 0;
    double _offLatelyAt = -1;
    // When he last stepped towards it, and how far from it he stood then; never, on this errand, while negative.
    double _steppedNearerAt = -1;
    float _offWhenSteppedNearer = 0;
    // The table that the hint last led to for the queue.
    Ref<Table> _tableLedTo;
    // When he was last led to a table for the queue, while he has not yet thrown its trash away; and its zone.
    std::optional<double> _ledToATableAt;
    int _queueZone = 0;
    // The pile that the money hint chose at its last look, and when that was.
    Ref<MoneyArea> _pileToPickUp;
    // The pad that the pad hint chose at its last look, and when that was.
    Ref<PayArea> _padToBuy;
    double _padLookedAt = -1;
    // The pad that the hint last led to, until it is bought; and when he last bought one that it led to.
    Ref<PayArea> _padShown;
    std::optional<double> _padBoughtAt;
    double _pileLookedAt = -1;
    // The pile led to that he last picked up, for a few seconds, and when.
    Ref<MoneyArea> _pileEmptied;
    double _pileEmptiedAt = -1;
    // The pile that the money hint last led away from for another while it still lay, and when.
    Ref<MoneyArea> _pileLeft;
    double _pileLeftAt = -1;
    // Since when the front guest at the first counter has waited for food that it lacks, and since when the car at the
    // first drive-through's window has waited unserved.
    std::optional<double> _outOfFoodSince, _carWaitingSince;
    Ref<Car> _carWaiting;
    // Of the stage guide's machines, the one that the food or the box hint leads to.
    int _machineForTheFood = 0;

    // The step's goal was reached before the step came, or by someone else: its pad bought, the food that it sends him
    // for in his hands, the food that the first sale needs on the counter, or a box on the drive-through's.
    static bool IsReachedAhead(GuideStep step);
};

// Throws outside the game scene.
inline GuideManager& Guides() { return *Singletons::guideManager(); }
