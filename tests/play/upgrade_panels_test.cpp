#include "ui/panels/upgrade_panels.h"

#include <set>
#include "content/stages/stage_builder.h"
#include "engine/core/format.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/boost_gauge.h"
#include "features/boosts/boost_gauges.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_switcher.h"
#include "save/instance_save_data.h"
#include "statics/tuning/character_tuning.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/panels/upgrade_panel.h"
#include "ui/panels/upgrade_slot.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/workers/worker.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"

namespace {

using enum UpgradeKind;

constexpr int WEALTH = 100'000, EVENT_STAGE = 1000;

constexpr std::string_view SMALL_EVENT_STAGE = R"(
stage 1000
start 4,16 S pile 6,16 180 agent 4,12
Pavement -10,14 25,19
Tiles 0,0 15,14
Door 4,14 N
Table_1 10,11 N
Counter 4,8 N in -10,16.2 4,16.2 4,11 out 18,17.4
Trash 13.4,8
HR 3,3 S
PlayerUpgrade 8,3 S
Workers 12,5 N
flow
  Door -> HR
  HR -> PlayerUpgrade
  PlayerUpgrade -> Table_1 Counter
)";

class PanelPlay : public Play {
protected:
    void Begin(const PreparedSave& save) {
        game.Launch(save);
        WaitForDoors();
    }

    void WaitForDoors() { AwaitLoaded(); }

    static UpgradePanels& Panels() { return Hud().Area<UpgradePanels>(); }
    static WalletSet& Wallets() { return Game().Wallets(); }

    Ref<UpgradeSlot> Slot(UpgradeKind kind) { return game.FindByPath(EnumName(kind))->GetComponent<UpgradeSlot>(); }
    bool Offers(UpgradeKind kind, std::string_view button) {
        return game.CanTap(EnumName(kind) + "/" + std::string(button));
    }

    // A drag of 150 px down from there, held a moment: it walks the chef off the office, and the panel closes.
    void DragAwayFrom(Vec2 from) {
        const Vec3 start = CurPlayer().transform->Position();
        game.FingerDown(from);
        for (int step = 1; step <= 10; ++step) game.FingerMove(from + Vec2(0, 15.f * step));
        game.RunFor(1.5f);
        game.FingerUp();
        EXPECT_GT(Distance(CurPlayer().transform->Position(), start), 1.f) << "the chef stood still";
        EXPECT_FALSE(Hud().IsUpgradePanelOpen());
    }

    // One tap must take the price that the button shows, and give one level.
    void Buy(UpgradeKind kind, Zone zone = Zone::Zone_1) {
        SCOPED_TRACE(EnumName(kind));
        const AbilityUpgrade ability(kind, zone);
        const int level = ability.Level(), price = Slot(kind)->moneyButton->NeedValue(), money = game.Money();
        game.Tap(Slot(kind)->moneyButton);
        EXPECT_GT(price, 0);
        EXPECT_EQ(game.Money(), money - price);
        EXPECT_EQ(ability.Level(), level + 1);
    }

    void EnterHROffice(int zone) {
        game.StandOn(Game().curStage->stageObjects[zone].hrUpgradeAreaOpenAreas.at(0)->hrUpgradeArea);
    }

    void EnterEventStage() {
        const auto file = std::make_shared<StageFile>(StageFile::Parse("event", SMALL_EVENT_STAGE));
        Resources::AddTemplate(file->TemplatePath(),
                               [file](Ref<Transform> parent) { return BuildStage(parent, *file).stage->gameObject; });
        ASSERT_TRUE(Game().Switcher().StageChange(EVENT_STAGE));
        game.RunUntil([] { return Game().IsEventStage(); });
        WaitForDoors();
        game.RunFor(1);
    }
};

// By the value of the remote switch.
class PanelLayouts : public PanelPlay, public testing::WithParamInterface<int> {
protected:
    void Begin(const PreparedSave& save) {
        PanelPlay::Begin(save);
        Game().Switches().abUpgrade = GetParam();
    }

    bool Alternates() const { return GetParam() == 1; }
};
INSTANTIATE_TEST_SUITE_P(Both, PanelLayouts, testing::Values(0, 1));

TEST_P(PanelLayouts, ThePlayersOfficeSellsLevelsThatWorkAtOnceAndLast) {
    Begin(saves::AllBuilt().WithMoney(WEALTH));
    const Vec3 outside = CurPlayer().transform->Position();
    const float speed = CurPlayer().MoveSpeed();
    const int capacity = CurPlayer().MaxCount(), priceUp = CurPlayer().PriceUp();

    game.StandOn(game.Find<PlayerUpgradeArea>());
    for (const UpgradeKind kind :
         {PlayerSpeedUpgrade, PlayerCapacityUpgrade, PlayerCapacityUpgrade, PlayerPriceUpUpgrade})
        Buy(kind);
    EXPECT_GT(CurPlayer().MoveSpeed(), speed);
    EXPECT_GT(CurPlayer().MaxCount(), capacity);
    EXPECT_GT(CurPlayer().PriceUp(), priceUp);
    EXPECT_EQ(Offers(PlayerSpeedUpgrade, "Ad"), !Alternates());
    EXPECT_EQ(Offers(PlayerCapacityUpgrade, "Pay"), !Alternates());
    EXPECT_TRUE(Offers(PlayerCapacityUpgrade, "Ad"));
    EXPECT_EQ(game.TextFaults(), std::vector<std::string>());

    game.WalkTo(outside);
    EXPECT_FALSE(Hud().IsUpgradePanelOpen());
    game.Relaunch();
    EXPECT_EQ(Game().Levels().playerMaxCountLevel, 2);
}

TEST_P(PanelLayouts, EachStaffOfficeHiresAndTrainsItsOwnZone) {
    Begin(saves::AllBuilt().WithMoney(WEALTH));
    EnterHROffice(1);
    game.RunFor(0.5f);
    EXPECT_FALSE(Offers(WorkerSpeedUpgrade, "Pay"));
    EXPECT_FALSE(Offers(WorkerCapacityUpgrade, "Ad"));

    Buy(WorkerEmploy, Zone::Zone_2);
    const auto hired = [] { return Game().curStage->zoneWorkers[1].workers.at(0); };
    EXPECT_TRUE(hired()->gameObject->ActiveSelf());
    const float speed = hired()->thisAgent->speed;
    const int capacity = hired()->MaxCount();
    Buy(WorkerSpeedUpgrade, Zone::Zone_2);
    Buy(WorkerCapacityUpgrade, Zone::Zone_2);
    EXPECT_GT(hired()->thisAgent->speed, speed);
    EXPECT_GT(hired()->MaxCount(), capacity);
    EXPECT_EQ(Game().Levels().zoneWorkerCount[0], 0);

    game.Relaunch();
    EXPECT_TRUE(hired()->gameObject->ActiveSelf());
    EXPECT_GT(hired()->thisAgent->speed, speed);
}

TEST_P(PanelLayouts, AnEventStageHasLevelsAndAWalletOfItsOwn) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithMoney(500));
    EnterEventStage();
    Wallets().SetMoney(0);
    const Ref<HudButton> button = Panels().playerTotalUpgradeButton;
    Panels().PlyerEventUpgradeUIOpen(Zone::Zone_1);
    game.Tap("PlayerTotalCapacityUpgrade/Pay");
    EXPECT_EQ(Game().Levels().PlayerTotalMaxCountLevel(), 0);
    EXPECT_FALSE(game.CanTap("StaffTab"));
    game.Tap("EventUpgrades/Close");
    EXPECT_FALSE(button->IsShown());

    Game().CurInstanceData().stageFlowIndex.at(0) = 2;
    Panels().PlayerTotalUpgradeUIClose();
    EXPECT_FALSE(button->reddot->ActiveSelf());
    Wallets().SetMoney(WEALTH);
    EXPECT_TRUE(button->reddot->ActiveSelf());

    const int capacity = CurPlayer().MaxCount();
    game.Tap(button->button);
    Buy(PlayerTotalCapacityUpgrade);
    EXPECT_GT(CurPlayer().MaxCount(), capacity);
    EXPECT_TRUE(game.Shows("Lv.2"));

    game.Tap("StaffTab");
    Buy(WorkerEmploy);
    const Ref<NavMeshAgent> legs = Game().curStage->zoneWorkers[0].workers.at(0)->thisAgent;
    const float speed = legs->speed;
    Buy(WorkerSpeedUpgrade);
    EXPECT_GT(legs->speed, speed);
    EXPECT_EQ(Wallets().MainMoney(), 500);

    Game().Switcher().StageChange(0);
    game.RunUntil([] { return !Game().IsEventStage(); });
    WaitForDoors();
    EXPECT_EQ(Game().Levels().PlayerTotalMaxCountLevel(), 0);
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(Hud().IsUpgradePanelOpen());
}

// The office's panel lies where a thumb rests at the foot of the screen. A drag that starts on it beside its buttons,
// on its band or on a slot's words, steers the chef off the office; its buttons still take their taps.
TEST_F(PanelPlay, ADragThatStartsOnThePlayersPanelBesideItsButtonsWalksTheChefAway) {
    Begin(saves::AllBuilt().WithMoney(WEALTH));
    const Ref<PlayerUpgradeArea> office = game.Find<PlayerUpgradeArea>();
    const auto onTheBand = [&] { return OnScreen(game.FindByPath("PlayerUpgrades/Window/Band")).Center(); };
    const auto onTheWords = [&] {
        const Rect slot = OnScreen(game.FindByPath(EnumName(PlayerCapacityUpgrade)));
        return Vec2(slot.Min().x + 0.3f * slot.Size().x, slot.Center().y);
    };
    for (const auto& [name, where] :
         {std::pair<const char*, std::function<Vec2()>>{"band", onTheBand}, {"words", onTheWords}}) {
        SCOPED_TRACE(name);
        game.StandOn(office);
        game.RunUntil([] { return Hud().IsUpgradePanelOpen(); }, 5);
        game.RunFor(0.5f);
        EXPECT_TRUE(game.CanTap(Slot(PlayerSpeedUpgrade)->moneyButton));
        DragAwayFrom(where());
    }
}

// An office's sheet, which covers the foot of the screen, closes by its X as any such sheet does, while the chef still
// stands in the office, and stays closed until he next steps in. It had no X, and only a walk off the office closed it.
TEST_F(PanelPlay, AnOfficesSheetClosesByItsXAndComesAgainAtTheNextStepIn) {
    const struct {
        const char* name;
        std::string_view remoteConfig;
        Ref<GameObject> (*office)(GameDriver&);
    } offices[] = {
        {"the player's", "{}", [](GameDriver& game) { return game.Find<PlayerUpgradeArea>()->gameObject; }},
        {"the workers'", GameDriver::OFFICE_HIRES,
         [](GameDriver& game) { return game.Find<HRUpgradeArea>()->gameObject; }},
    };
    for (const auto& office : offices) {
        SCOPED_TRACE(office.name);
        game.SetRemoteConfig(office.remoteConfig);
        Begin(saves::AllBuilt().WithMoney(WEALTH));
        const auto isOpen = [] { return Hud().IsUpgradePanelOpen(); };
        const auto stepIn = [&] {
            game.StandOn(office.office(game));
            ASSERT_TRUE(game.Eventually(isOpen, 5));
            game.RunFor(1.5f);
        };
        const Vec3 outside = CurPlayer().transform->Position();
        stepIn();
        const Vec3 standing = CurPlayer().transform->Position();
        const auto open = std::ranges::find_if(Hud().upgradePanels, &GameObject::ActiveSelf);
        ASSERT_NE(open, Hud().upgradePanels.end());
        game.Tap((*open)->transform->Find("Window")->Find("Close")->gameObject);
        EXPECT_FALSE(game.Eventually(isOpen, 5)) << "it comes again while he stands there";
        EXPECT_LT(Distance(CurPlayer().transform->Position(), standing), 0.1f);
        game.WalkTo(outside);
        stepIn();
        game.Quit();
    }
}

// An office's sheet keeps its X within its band, clear of the side buttons' words that show just above it, in an
// upright and a wide window: standing out over the sheet's top, it lay over the delivery button's timer.
TEST_F(PanelPlay, AnOfficesSheetKeepsItsCloseWithinItClearOfTheSideButtonsWords) {
    constexpr int COPPER_KETTLE = 6;
    for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", shape.x, shape.y));
        game.screenSize = shape;
        Begin(saves::AllBuilt().OnStage(COPPER_KETTLE).WithMoney(WEALTH));
        game.StandOn(game.Find<PlayerUpgradeArea>());
        ASSERT_TRUE(game.Eventually([] { return Hud().IsUpgradePanelOpen(); }, 5));
        game.RunFor(1.5f);
        const Rect close = OnScreen(game.FindByPath("PlayerUpgrades/Window/Close")),
                   sheet = OnScreen(game.FindByPath("PlayerUpgrades/Window"));
        // Its top may meet the sheet's, to a pixel's rounding.
        constexpr float ROUNDING = 1;
        EXPECT_TRUE(close.Min().x >= sheet.Min().x && close.Min().y >= sheet.Min().y &&
                    close.Max().x <= sheet.Max().x && close.Max().y <= sheet.Max().y + ROUNDING)
            << Format("it lies at {0:F0},{1:F0} to {2:F0},{3:F0}, past the sheet's top at {4:F0}", close.x, close.y,
                      close.Max().x, close.Max().y, sheet.Max().y);
        int above = 0;
        for (const Ref<SideColumnGrid>& column : {Hud().Icons().grid, Hud().Icons().rightGrid})
            for (const Ref<TextLabel>& words : column->GetComponentsInChildren<TextLabel>()) {
                const Rect drawn = OnScreen(words->gameObject);
                if (!words->IsEnabled() || !words->gameObject->ActiveInHierarchy() || words->Text().empty() ||
                    drawn.y < sheet.Max().y - drawn.height)
                    continue;
                ++above;
                EXPECT_FALSE(close.Overlaps(drawn)) << "it lies over " << words->gameObject->Path();
            }
        EXPECT_GT(above, 0) << "no side button's words show over the sheet";
        game.Quit();
    }
}

// A drag that starts on a button that the player cannot pay for, greyed, steers the chef as one beside it does, where
// it held the finger and he stood still; a tap there still buys nothing.
TEST_F(PanelPlay, ADragThatStartsOnAGreyedButtonOfThePlayersPanelWalksTheChefAway) {
    Begin(saves::AllBuilt().WithMoney(3));
    game.StandOn(game.Find<PlayerUpgradeArea>());
    game.RunUntil([] { return Hud().IsUpgradePanelOpen(); }, 5);
    game.RunFor(0.5f);
    const Ref<Button> profit = Slot(PlayerPriceUpUpgrade)->moneyButton->button;
    ASSERT_FALSE(profit->AcceptsInput()) << "the player can pay for a level of profit";
    const Vec2 from = OnScreen(profit->gameObject).Center();
    const int level = Game().Levels().playerPriceUpLevel;
    game.TapAt(from);
    EXPECT_EQ(Game().Levels().playerPriceUpLevel, level);
    EXPECT_TRUE(Hud().IsUpgradePanelOpen());

    DragAwayFrom(from);
}

// The office's panel lies where the right thumb rests, and its second price, an ad's "Free" or, while they last, the
// jewels that stand in for it, lies under that thumb: a drag that starts there, after the player has touched the panel,
// walks the chef off the office and neither starts an ad nor takes a jewel.
TEST_F(PanelPlay, ADragThatStartsOnThePlayersPanelsAdOrJewelPriceWalksAndTakesNothing) {
    for (const int jewels : {0, 50}) {
        SCOPED_TRACE(jewels ? "jewels for the ad" : "an ad");
        game.Kill();
        Begin(saves::AllBuilt().WithMoney(WEALTH).WithJewels(jewels));
        game.StandOn(game.Find<PlayerUpgradeArea>());
        game.RunUntil([] { return Hud().IsUpgradePanelOpen(); }, 5);
        game.RunFor(0.5f);
        game.TapAt(OnScreen(game.FindByPath("PlayerUpgrades/Window/Band")).Center());
        ASSERT_TRUE(Hud().IsUpgradePanelOpen());
        const Ref<CurrencyButtonView> price = Slot(PlayerPriceUpUpgrade)->adButton;
        ASSERT_TRUE(game.CanTap(price));
        ASSERT_EQ(price->CurrencyType(), jewels ? ECurrencyType::Jewel : ECurrencyType::AD);
        const int level = Game().Levels().playerPriceUpLevel, held = Wallets().Jewel();
        DragAwayFrom(OnScreen(price->gameObject).Center());
        EXPECT_EQ(Game().Levels().playerPriceUpLevel, level);
        EXPECT_EQ(Wallets().Jewel(), held);
        EXPECT_FALSE(RewardedAd::IsRunning()) << "the drag started an ad";
    }
}

// A press buys only as a tap on the button: a finger that lands on a price that the player can pay and moves on is a
// drag, which buys nothing wherever it lifts and steers the chef as one beside the button does; nor does the panel take
// a press that began on the world before it opened under the finger.
TEST_F(PanelPlay, OnlyATapOnAPriceOfThePlayersPanelBuysIt) {
    Begin(saves::AllBuilt().WithMoney(WEALTH));
    const Ref<PlayerUpgradeArea> office = game.Find<PlayerUpgradeArea>();
    const auto profit = [&] { return Slot(PlayerPriceUpUpgrade)->moneyButton; };
    const auto level = [] { return Game().Levels().playerPriceUpLevel; };
    const auto openOnTheOffice = [&] {
        game.StandOn(office);
        game.RunUntil([] { return Hud().IsUpgradePanelOpen(); }, 5);
        game.RunFor(0.5f);
        EXPECT_TRUE(game.CanTap(profit()));
        return OnScreen(profit()->gameObject).Center();
    };

    {
        SCOPED_TRACE("a drag that walks away");
        const int before = level();
        DragAwayFrom(openOnTheOffice());
        EXPECT_EQ(level(), before);
    }
    {
        SCOPED_TRACE("a drag that comes back onto the button");
        const Vec2 from = openOnTheOffice();
        const int before = level(), money = game.Money();
        game.FingerDown(from);
        for (const float x : {8.f, 16.f, 24.f, 16.f, 8.f, 0.f}) game.FingerMove(from + Vec2(x, 0));
        game.FingerUp();
        EXPECT_EQ(level(), before);
        EXPECT_EQ(game.Money(), money);
    }
    {
        SCOPED_TRACE("a tap that wobbles less than a drag");
        const Vec2 from = openOnTheOffice();
        const int before = level();
        game.FingerDown(from);
        game.FingerMove(from + Vec2(4, 3));
        game.FingerUp();
        EXPECT_EQ(level(), before + 1);
    }
    {
        SCOPED_TRACE("a press that began before the panel opened");
        const Vec2 at = OnScreen(profit()->gameObject).Center();
        Panels().PlayerUpgradeUIClose();
        game.RunFor(0.5f);
        const int before = level();
        game.FingerDown(at);
        Panels().PlayerUpgradeUIOpen();
        game.RunFor(0.5f);
        ASSERT_EQ(EventSystem::PressTargetAt(at), EventSystem::PressTargetOf(profit()->button->gameObject));
        game.FingerUp();
        EXPECT_EQ(level(), before);
    }
}

// A price takes only the money that the counter shows. A level's money is held from the moment that the level is
// gained, and comes into sight at its claim: the office's price was lit with too little money in sight, and a tap
// bought the level with money still to come, the counter falling to nothing.
TEST_F(PanelPlay, APriceOfThePlayersPanelTakesOnlyTheMoneyInSight) {
    constexpr int STEPS_TO_THE_PLAYERS_OFFICE = 9;
    Begin(saves::StepsDone(STEPS_TO_THE_PLAYERS_OFFICE).WithoutGuide());
    const InstanceSaveData& record = Game().CurInstanceData();
    const int reward = StarLevelHelper::GetCurrencyReward(0, record.stageStarLevel + 1)[0].value;
    ASSERT_GT(reward, 0);
    game.StandOn(game.Find<PlayerUpgradeArea>());
    game.RunUntil([] { return Hud().IsUpgradePanelOpen(); }, 5);
    game.RunFor(0.5f);
    const auto capacity = [&] { return Slot(PlayerCapacityUpgrade)->moneyButton; };
    const auto level = [] { return Game().Levels().playerMaxCountLevel; };
    const int price = capacity()->NeedValue(), before = level();
    StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, record.stageStarLevel) - record.stageStarExp, {});
    game.RunFor(0.5f);
    // As when a pad or a pile then changes what is in sight.
    Wallets().SetMoney(price - 1 + reward);
    ASSERT_EQ(Wallets().SpendableMoney(), price - 1);
    ASSERT_EQ(game.Money(), price - 1 + reward) << "the level's money is not held";

    EXPECT_FALSE(capacity()->IsEnable()) << "the price is lit with " << price - 1 << " in sight";
    game.TapAt(OnScreen(capacity()->gameObject).Center());
    EXPECT_EQ(level(), before);
    EXPECT_EQ(game.Money(), price - 1 + reward);
    EXPECT_EQ(Hud().Counters().itemCountText->Text(), Common::Helper::GetCountText(static_cast<float>(price - 1)));

    // Once claimed, the level's money buys it.
    const auto open = std::ranges::find_if(Hud().upgradePanels, &GameObject::ActiveSelf);
    ASSERT_NE(open, Hud().upgradePanels.end());
    game.Tap((*open)->transform->Find("Window")->Find("Close")->gameObject);
    game.RunUntil(StarLevelManager::IsOpenView,
                  PlayerAttention::PLAY_AFTER_HIS_OWN_SCREEN + PlayerAttention::STANDING_STILL_SECONDS + 5);
    game.Tap("StarLevelUpView/Close");
    game.RunUntil([] { return !StarLevelManager::IsOpenView(); }, 5);
    ASSERT_EQ(Wallets().SpendableMoney(), price - 1 + reward);
    Panels().PlayerUpgradeUIOpen();
    game.RunFor(0.5f);
    EXPECT_TRUE(capacity()->IsEnable());
    Buy(PlayerCapacityUpgrade);
}

TEST_F(PanelPlay, JewelsStandInForTheAdWhileTheyLastAndBuyNothingAtTheTop) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithJewels(8));
    Game().Levels().playerPriceUpLevel = AbilityUpgrade(PlayerPriceUpUpgrade).TopLevel() - 1;
    Wallets().unusableJewel = 6;
    Panels().PlayerUpgradeUIOpen();
    EXPECT_EQ(Slot(PlayerSpeedUpgrade)->adButton->CurrencyType(), ECurrencyType::AD);

    Wallets().unusableJewel = 0;
    Panels().PlayerUpgradeUIOpen();
    game.Tap("PlayerPriceUpUpgrade/Ad");
    EXPECT_TRUE(AbilityUpgrade(PlayerPriceUpUpgrade).IsAtTop());
    EXPECT_FALSE(Offers(PlayerPriceUpUpgrade, "Ad") || Offers(PlayerPriceUpUpgrade, "Pay"));
    EXPECT_TRUE(game.Shows("Max"));

    game.Tap("PlayerSpeedUpgrade/Ad");
    EXPECT_EQ(Wallets().Jewel(), 2);
    EXPECT_EQ(Game().Levels().playerMoveSpeedLevel, 1);
    EXPECT_EQ(Slot(PlayerCapacityUpgrade)->adButton->CurrencyType(), ECurrencyType::AD);
}

TEST_F(PanelPlay, ASlotFollowsItsCostListAndTheSwitches) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithJewels(20));
    Stage& stage = *Game().curStage;
    stage.playerUpgradeData->playerCapacityCostDatas.assign(9, {{{ItemType::Jewel, 11}}});
    stage.zoneWorkers[0].workers.clear();
    Game().Levels().playerMaxCountLevel = 6;
    Game().Switches().abSpeedUpgrade = 1;

    Panels().PlayerUpgradeUIOpen();
    EXPECT_FALSE(game.FindByPath("PlayerSpeedUpgrade"));
    EXPECT_EQ(Slot(PlayerCapacityUpgrade)->adButton->CurrencyType(), ECurrencyType::AD);
    game.Tap("PlayerCapacityUpgrade/Pay");
    EXPECT_EQ(Wallets().Jewel(), 9);
    const auto& pips = Slot(PlayerCapacityUpgrade)->points;
    EXPECT_EQ(pips[1]->color, UpgradeSlot::upgradePointColor[2]);
    EXPECT_EQ(pips[2]->color, UpgradeSlot::upgradePointColor[1]);

    Panels().HRUpgradeUIOpen(Zone::Zone_1);
    EXPECT_TRUE(Slot(WorkerEmploy)->maxMarker->ActiveSelf()) << "there are prices, but nobody to hire";
}

// A price rise pays in the stage's own money, and its icons show that money: pink cash on the Copper Kettle.
TEST_F(PanelPlay, ThePriceRisesShowTheMoneyOfTheStagePlayed) {
    std::set<SpritePtr> seen;
    for (const int stageId : {0, 6}) {
        SCOPED_TRACE(stageId);
        Begin(saves::OpenForBusiness().WithoutGuide().OnStage(stageId));
        const SpritePtr rise =
            Resources::Load<Sprite>(Format("Icon/Profit_{0}", Wallets().stageMoneyIndex.at(stageId)));
        ASSERT_TRUE(rise);
        seen.insert(rise);

        Panels().PlayerUpgradeUIOpen();
        EXPECT_EQ(Slot(PlayerPriceUpUpgrade)->profitIcon->GetSprite(), rise);
        Game().BoostControl().PlayerPriceUpBoostOn(30, 1);
        Hud().Area<BoostGauges>().StageBoostCheck();
        const Ref<BoostGauge> gauge = Hud().Area<BoostGauges>().playerPriceUpBoostGauge;
        ASSERT_TRUE(gauge->IsShown());
        EXPECT_EQ(gauge->profitIcon->GetSprite(), rise);
    }
    EXPECT_EQ(seen.size(), 2u) << "the two stages' moneys differ";
}

}  // namespace
