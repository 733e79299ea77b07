#pragma once

#include <deque>
#include <map>

#include "support/game_driver.h"

class PackageTable;
class PayArea;
class SalesCounter;
class StaffView;

// Plays the current stage as a sensible person would, by joystick and taps alone. It watches no rewarded ad, spends no
// jewels and buys nothing in the shop. It holds nothing of a run, so the app may be relaunched between two errands.
class Bot {
public:
    // The longest that a buying bot goes without a purchase before it calls itself stuck.
    static constexpr float PATIENCE_SECONDS = 600;

    struct Purchase {
        std::string name;
        int price;
        bool isPad;
        // Of play, since the bot was made.
        float seconds;
    };

    explicit Bot(GameDriver& game);
    ~Bot();

    // Off, it only works, and lets the money pile up.
    bool buys = true;
    // Off, it clears a table only while the guide's hint asks for it, as a new player who has not learnt that a dirty
    // table keeps the guests at the till from their seats.
    bool clearsTablesUnasked = true;
    // On, it saves for what lies nearest to it rather than for the cheapest thing on the stage, as a new player goes
    // for the pad in the room where he works and has not yet walked round the others.
    bool savesForTheNearest = false;
    // On, it buys the cheapest thing on offer that the money in hand pays for as soon as it can, and saves only once
    // nothing is left that it can pay for, as a new player spends whatever he has the moment he can.
    bool spendsDown = false;
    // Off, it picks up a pile only where the guide's hint leads, or as it walks over one, and saves for a pad that the
    // hint leads to, as a new player who has not learnt that the takings lie by the till until he fetches them.
    bool collectsPilesUnasked = true;
    // Off, it never opens the staff screen, as new players who built the staff office and seated no helper.
    bool seesToStaff = true;
    // Off, it sells at the till only for as long as it rests there before its next move, as a new player who looks
    // about rather than waits for the counter to run out.
    bool sellsToTheEnd = true;
    // Hears of each errand before it is run.
    std::function<void(std::string_view name)> onErrand;

    // Throws, saying where it stands and what is on offer, when it is stuck or the time is up.
    void PlayUntil(const GameDriver::Condition& done, float limitSeconds);
    void PlayFor(float seconds);
    // Runs the errand that is most worth its time.
    void Act();
    // Walks to the guide's arrow and stays until the step is done. False when no arrow shows or the step stays.
    bool FollowGuide(float patienceSeconds);
    // Enters a main stage that is open or earned, through the world map.
    void TravelTo(int stageId);
    // Enters an open event stage through its button on the HUD and its popup.
    void EnterEventStage(int stageId);
    // Takes what the reward track and the event stage's quests have ready, as their red dots show.
    void CollectRewards();
    int Collected() const { return _collected; }
    // Taps the ways out of screens until the player can walk again.
    void LeaveScreens();
    // Taps one way out of whatever covers the game, if it shows yet.
    void Dismiss();

    float Seconds() const { return _seconds; }
    // The money held and lying in piles.
    int Wealth() const;
    // What the next thing that it saves up for costs, or none while nothing is on offer.
    std::optional<int> NextPrice() const;
    // A pad that shows its price and takes money.
    static bool IsOnSale(const PayArea& pad);
    const std::vector<Purchase>& Purchases() const { return _purchases; }
    // Between two purchases, or before the first.
    float LongestWait() const;
    // " 3:07 Table_2/Table_2Area;" for each purchase, for a test's message.
    std::string PurchaseList() const;
    std::string Situation() const;
    // Where the staff screen's room shows a desk.
    static Vec2 DeskOnScreen(const StaffView& screen, int slotIndex);

private:
    struct Errand {
        std::string name;
        // What it is done to. An errand is not tried on the same thing twice in quick succession.
        Ref<Component> site;
        // Roughly in items sold.
        float worth;
        std::function<void()> run;
    };
    using Errands = std::vector<Errand>;

    // The next thing to save up for: a pad, or the cheapest upgrade of an office.
    struct Wish {
        Ref<Component> site;
        int price;
    };

    // Choosing: bot.cpp.
    Errands PossibleErrands();
    float Appeal(const Errand& errand) const;
    void AddGuideErrand(Errands& errands);
    // Steps into the site's trigger, from outside even if the player stands in it.
    void Visit(const Ref<Component>& site);
    // Stays until `done`, or until `count` has not changed for a moment.
    void StayWhileChanging(const std::function<int()>& count, const GameDriver::Condition& done, float lullSeconds);
    // Walks off the mat of any office that the chef stands on, which shuts its panel.
    void StepOffTheOffices();

    // Working: bot_work.cpp.
    void AddCarryingErrands(Errands& errands);
    void AddFetchingErrands(Errands& errands);
    void AddPackingErrands(Errands& errands, const Ref<PackageTable>& table);
    void AddSellingErrand(Errands& errands, const Ref<SalesCounter>& till);
    void AddCleaningErrands(Errands& errands);
    void AddPhoneRewardErrand(Errands& errands);
    void AddStandingChores(Errands& errands);
    Errand Delivery(std::string name, const Ref<Component>& site, float worth);
    Errand Pickup(std::string name, const Ref<Component>& site, float worth);

    // Money: bot_shopping.cpp.
    std::optional<Wish> NextWish() const;
    // Of the pads and offices on offer at no more than `budget`, the cheapest, or the nearest.
    std::optional<Wish> WishWithin(int budget, bool isNearest) const;
    void AddMoneyErrands(Errands& errands);
    void PayOn(const Ref<PayArea>& pad);
    void ShopAt(const Ref<Component>& office);

    // Staff: bot_staff.cpp. The collection's screens are seen to whenever they offer something for free, and the
    // staff room is shopped in as an office.
    static Ref<Component> StaffOffice();
    static bool IsStaffRoomOffice(const Ref<Component>& site);
    static bool IsCollectionOffice(const Ref<Component>& site);
    void AddStaffErrand(Errands& errands);
    bool OpenStaffScreen();
    void SitThroughStaffShows();
    void DrawStaff();
    void LetAScreenCome();
    void SeatAndLevelStaff();
    int BuySlots();
    void SeeToCollection(const Ref<Component>& office);
    void ShopInStaffRoom(const Ref<Component>& office);

    GameDriver& _game;
    float _seconds = 0;
    int _collected = 0;
    std::vector<Purchase> _purchases;
    // When each errand was last run, by site and name.
    std::map<std::pair<Ref<Component>, std::string>, float> _leftAt;
    // By office, the cheapest price that its panel showed at the last visit.
    std::map<Ref<Component>, int> _officePrices;
    std::deque<std::string> _lastErrands;
    float _guideTriedAt = -PATIENCE_SECONDS;
    // When it last stood still for a screen that comes by itself.
    float _waitedForScreenAt = -PATIENCE_SECONDS;
    // When seeing to the staff last came to nothing.
    float _staffTriedAt = -PATIENCE_SECONDS;
};
