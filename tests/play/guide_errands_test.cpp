// What the guide leads to while the player carries it out: it keeps to it until it is done or cannot be.
#include <deque>
#include <iostream>

#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "support/bot/bot.h"
#include "support/named_row.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/panels/ability_upgrade.h"
#include "world/customers/dining/table.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/service/counter.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/pay_area.h"

namespace {

constexpr int COPPER_KETTLE = 6, GOLDEN_CROWN = 9;

// What the guide's words and arrow lead to, and where.
struct Errand {
    std::string step;
    Vec3 at{0};

    // Whether the guide chose it of itself, rather than as a step of the first stage's lessons, which the stations
    // move on as he does what it asks.
    bool isChosen = false;
    // The least that the wallet has held since it showed. Once it holds more, as from a tip picked up in passing, what
    // the money was for may be paid.
    int money = 0;

    static Errand Shown() {
        const Guide* guide = Guides().ShownGuide();
        if (!guide || !guide->transform) return {};
        const StageGuide& records = *Game().curStage->stageGuide;
        const auto isIn = [&](const std::vector<Guide>& steps) {
            return !steps.empty() && guide >= &steps.front() && guide <= &steps.back();
        };
        return {guide->textID, guide->transform->Position() * Vec3(1, 0, 1),
                !isIn(records.guide) && !isIn(records.firstSteps), Game().Wallets().SpendableMoney()};
    }
    // The same record moved a step along, as onto the next pile of a heap, is the same errand.
    bool Is(const Errand& other) const { return step == other.step && Distance(at, other.at) < 1; }
};

float FromTheChef(Vec3 place) { return Distance(CurPlayer().transform->Position() * Vec3(1, 0, 1), place); }

// Whether what the errand asks for can still be done there, as the player sees it: the pad still takes what he holds,
// the pile still lies while the wallet pays for no pad and has not grown, his hands are still free for the food or
// the table's cups, the table is still dirty. Errands that are not weighed
// here count as done.
bool StillStands(const Errand& errand) {
    constexpr float THERE = 0.5f;
    const int money = Game().Wallets().SpendableMoney();
    if (errand.step == "Pay_Pad")
        return std::ranges::any_of(FindObjectsOfType<PayArea>(), [&](const Ref<PayArea>& pad) {
            return Bot::IsOnSale(*pad) && pad->RemainingMoneyCost() > 0 && pad->RemainingMoneyCost() <= money &&
                   Distance(ShapeOf(*pad->createCollider).center * Vec3(1, 0, 1), errand.at) < THERE;
        });
    if (errand.step == "PickUp_Money")
        return money <= errand.money &&
               !std::ranges::any_of(FindObjectsOfType<PayArea>(),
                                    [&](const Ref<PayArea>& pad) {
                                        return Bot::IsOnSale(*pad) && pad->RemainingMoneyCost() > 0 &&
                                               pad->RemainingMoneyCost() <= money;
                                    }) &&
               std::ranges::any_of(FindObjectsOfType<MoneyArea>(), [&](const Ref<MoneyArea>& pile) {
                   return pile->gameObject->ActiveInHierarchy() && pile->HasMoney() &&
                          Distance(pile->transform->Position() * Vec3(1, 0, 1), errand.at) < THERE;
               });
    if (errand.step == "PickUp_Coffee") return CurPlayer().getItems.empty();
    if (errand.step == "Clean_Table_For_Queue")
        return CurPlayer().getItems.empty() &&
               std::ranges::any_of(FindObjectsOfType<Table>(), [&](const Ref<Table>& table) {
                   return table->gameObject->ActiveInHierarchy() && table->garbage && !table->workerTarget &&
                          !table->cleanerTarget &&
                          Distance(table->transform->Position() * Vec3(1, 0, 1), errand.at) < THERE;
               });
    return false;
}

// Watches what the guide leads to frame by frame, and counts where it led elsewhere while the chef walked towards what
// it had chosen to lead to, or stood at it, and that could still be done, whether to another errand or to a lesson of
// the first stage: the lesson that comes as he does what the errand asked finds it done.
class ErrandWatch {
public:
    // At 30 frames a second.
    static constexpr int WALK_FRAMES = 15;
    static constexpr float AT_IT = 2.5f, TOWARDS = 0.3f;
    static constexpr double BACK_SECONDS = 10;
    // Further than he stands at an errand, and a step more.
    static constexpr float AWAY = 3.5f;
    // Led away from a pile at his feet and back within this, he was led away from money that was still coming.
    static constexpr double FLIP_SECONDS = 2;

    void AfterFrame() {
        if (!Singletons::guideManager() || !Singletons::gameManager() || !Game().curPlayer) return;
        const Errand now = Errand::Shown();
        if (!now.Is(_errand)) {
            if (!_errand.step.empty()) {
                ++changes;
                if (_errand.isChosen && IsCarriedOut() && StillStands(_errand))
                    dropped.push_back(Format("{0} s: {1} -> {2}{4}, {3} m off", Time::Now(), _errand.step, now.step,
                                             FromTheChef(_errand.at), now.isChosen ? "" : " (a step)"));
            }
            if (_before.Is(now) && Time::Now() - _errandSince <= BACK_SECONDS) {
                ++returns;
                if (now.step == "PickUp_Money" && _errand.step == now.step && _wasBeforeStillLying &&
                    StillStands(_errand))
                    swungBetweenPiles.push_back(Format("{0} s: back after {1} s at a pile {2} m off", Time::Now(),
                                                       Time::Now() - _errandSince, FromTheChef(_errand.at)));
            }
            _wasBeforeStillLying = _errand.step == "PickUp_Money" && StillStands(_errand);
            if (_pileLeft.Is(now) && Time::Now() - _pileLeftAt <= FLIP_SECONDS)
                ledOffThePile.push_back(Format("{0} s: back to the pile at his feet after {1} s at {2}", Time::Now(),
                                               Time::Now() - _pileLeftAt, _errand.step));
            _pileLeft = {};
            if (_errand.step == "PickUp_Money" && FromTheChef(_errand.at) <= AT_IT)
                _pileLeft = _errand, _pileLeftAt = Time::Now();
            if (getenv("ERRANDS_LOG"))
                std::cerr << Format("{0} s: {1} -> {2} {3} m off, {4} s after\n", Time::Now(), _errand.step, now.step,
                                    FromTheChef(_errand.at), Time::Now() - _errandSince);
            _before = std::exchange(_errand, now);
            _errandSince = Time::Now();
            _off.clear();
        }
        if (_errand.step.empty()) return;
        if (_errand.isChosen && _errand.step == "Wait_Packaging" && FromTheChef(_errand.at) > AWAY &&
            std::exchange(_toldToStayAwaySince, _errandSince) != _errandSince)
            toldToStayAway.push_back(Format("{0} s, {1} m off", Time::Now(), FromTheChef(_errand.at)));
        _errand.money = std::min(_errand.money, Game().Wallets().SpendableMoney());
        _off.push_back(FromTheChef(_errand.at));
        if (std::ssize(_off) > WALK_FRAMES) _off.pop_front();
    }

    // Changes of errand in all, and those back to the errand that showed before, within a few seconds.
    int changes = 0, returns = 0;
    std::vector<std::string> dropped;
    // Where he was told to stay until the box was packed while he stood away from the packing table.
    std::vector<std::string> toldToStayAway;
    // Where the guide led away from the pile that he stood at, and back to it a moment later.
    std::vector<std::string> ledOffThePile;
    // Where it led from a pile that still lay to another, and back before he had picked up either.
    std::vector<std::string> swungBetweenPiles;

private:
    bool IsCarriedOut() const {
        return !_off.empty() && (_off.back() <= AT_IT || _off.front() - _off.back() >= TOWARDS);
    }

    Errand _errand, _before;
    // The pile that showed before still lay as the guide led away from it.
    bool _wasBeforeStillLying = false;
    // The pile at his feet that the guide last led away from, and when.
    Errand _pileLeft;
    double _pileLeftAt = -1;
    // When the errand that shows first showed.
    double _errandSince = 0, _toldToStayAwaySince = -1;
    // How far the chef stood from what it leads to in the last frames.
    std::deque<float> _off;
};

// A player who walks towards the office and stops a few steps short to look round is still told to stand in it, though
// a tip meanwhile makes the money lying about pay a pad: "Stand in the office" gave way to "Pick up the money" a
// step from the office. Once he walks away from it, it may go.
TEST_F(Play, TheGuideKeepsToTheOfficeThroughALookRoundShortOfIt) {
    constexpr int CAFE_LAVANDE = 4, DRIVE_THROUGH_OPEN = 12;
    constexpr float SHORT = 3, LOOK_SECONDS = 2;
    game.Launch(saves::StepsDone(DRIVE_THROUGH_OPEN).OnStage(CAFE_LAVANDE));
    AwaitCalm();
    for (const std::vector<Ref<MoneyArea>>& zone : Game().Objects().zoneMoneyAreas)
        for (const Ref<MoneyArea>& pile : zone) pile->SetMoneyCount(0);
    std::vector<Ref<PayArea>> onSale = FindObjectsOfType<PayArea>();
    std::erase_if(onSale,
                  [](const Ref<PayArea>& pad) { return !Bot::IsOnSale(*pad) || pad->RemainingMoneyCost() <= 0; });
    ASSERT_FALSE(onSale.empty());
    const int pad = std::ranges::min(onSale, {}, &PayArea::RemainingMoneyCost)->RemainingMoneyCost();
    int level = pad;
    for (const UpgradeKind kind :
         {UpgradeKind::PlayerSpeedUpgrade, UpgradeKind::PlayerCapacityUpgrade, UpgradeKind::PlayerPriceUpUpgrade})
        if (const int price = AbilityUpgrade(kind).NextMoneyPrice(); price > 0) level = std::min(level, price);
    ASSERT_LT(level, pad) << "an office level that the wallet pays while it pays no pad";
    Game().Wallets().SetMoney(level);
    game.RunFor(1.5f);
    const Guide& office = Game().curStage->stageGuide->officeToShop;
    ASSERT_EQ(Errand::Shown().step, office.textID);
    const Vec3 at = Errand::Shown().at;
    ASSERT_GT(FromTheChef(at), SHORT + 2) << "a walk to the office";

    std::vector<std::string> shown;
    game.afterFrame = [&] {
        if (const std::string step = Errand::Shown().step; shown.empty() || shown.back() != step) shown.push_back(step);
    };
    // Most of the way round what stands between, then straight at it.
    game.WalkTo(at + Normalized(CurPlayer().transform->Position() * Vec3(1, 0, 1) - at) * (SHORT + 4));
    game.SteerUntil(at, [&] { return FromTheChef(at) <= SHORT; });
    // A tip drops onto the pile by the till while he looks round.
    Game().Objects().zoneCounters[0].at(0)->moneyArea->SetMoneyCount(pad);
    game.RunFor(LOOK_SECONDS);
    game.SteerUntil(at, [&] { return FromTheChef(at) <= 1; });
    game.afterFrame = {};
    EXPECT_THAT(shown, testing::ElementsAre(office.textID));
}

struct Stretch : NamedRow<Stretch> {
    int stageId;
};

class ErrandsInPlay : public Play, public testing::WithParamInterface<Stretch> {};

// A new player who does what the guide asks and rests a few seconds after each errand is never led elsewhere while he
// walks to what it asked, or stands at it, as long as that can still be done. On Copper Kettle testers saw "Pick up the
// money" become "Put it on the drive-through's counter" beside the pile, and "Enough money" become "Clear a table" a
// step from the pad, fifteen times in twenty minutes. Nor is he told to stay until the box is packed but where he
// stands at the packing table: told so across the room, testers stayed where they were. Nor is he led off the pile at
// his feet as he empties it and back a moment later as the next sale refills it, nor from one pile to another and back
// as the camera brings one into sight and takes the other out of it while he works elsewhere.
TEST_P(ErrandsInPlay, TheGuideKeepsToWhatThePlayerCarriesOut) {
    constexpr float SECONDS = 600, REST_SECONDS = 3;
    game.screenSize = {540, 960};
    game.frameSeconds = 1 / 30.f;
    LaunchNewOn(GetParam().stageId);
    Bot bot(game);
    bot.clearsTablesUnasked = bot.collectsPilesUnasked = bot.sellsToTheEnd = false;
    bot.savesForTheNearest = true;
    ErrandWatch watch;
    game.afterFrame = [&] { watch.AfterFrame(); };
    while (bot.Seconds() < SECONDS) {
        bot.Act();
        bot.LeaveScreens();
        game.RunFor(REST_SECONDS);
    }
    game.afterFrame = {};
    std::cout << GetParam().name << ": " << watch.changes << " changes of errand in " << SECONDS << " s, "
              << watch.returns << " of them back to the one before, " << watch.dropped.size() << " while carried out, "
              << watch.ledOffThePile.size() << " off the pile at his feet and back, " << watch.swungBetweenPiles.size()
              << " between two piles and back\n";
    EXPECT_THAT(watch.dropped, testing::IsEmpty());
    EXPECT_THAT(watch.toldToStayAway, testing::IsEmpty());
    EXPECT_THAT(watch.ledOffThePile, testing::IsEmpty());
    EXPECT_THAT(watch.swungBetweenPiles, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ErrandsInPlay,
                         testing::Values(Stretch{{"FirstStage"}, 0}, Stretch{{"CopperKettle"}, COPPER_KETTLE},
                                         Stretch{{"GoldenCrown"}, GOLDEN_CROWN}),
                         Stretch::NameOf);

}  // namespace
