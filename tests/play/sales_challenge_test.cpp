#include <set>

#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "features/events/sales_challenge/seeded_random.h"
#include "features/events/sales_challenge_manager.h"
#include "features/events/timer_manager.h"
#include "features/staff/staff_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/stage_item_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_object_lists.h"
#include "save/files/file_io_util.h"
#include "statics/events/sales_challenge_tables.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/kit/locale/font_manager.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/stations/service/counter.h"

namespace {

using enum ESalesChallengeState;

SalesChallengeManager& Manager() { return *SalesChallengeManager::Instance(); }
SalesChallengeRankInfoController& Ranking() { return Manager().RankInfoCtrl(); }
EventButtons& Buttons() { return Hud().Events(); }

// A kind of work that the current challenge counts.
ESalesChallengeScoreGetType CountedWork() {
    for (const auto kind : *Statics::SalesChallengeGroupData::GetContentData(Manager().Category()))
        if (kind != ESalesChallengeScoreGetType::None) return kind;
    return ESalesChallengeScoreGetType::None;
}

class SalesChallengePlay : public Play {
protected:
    void SetUp() override { LaunchOn(1); }

    // Where the staff are drawn, with the show of each draw.
    void LaunchOn(int stageId, bool drawsStaff = false) {
        game.SetRemoteConfig(drawsStaff ? R"({"AB_SC_MIN": 8, "AB_SC_MAX": 8, "AB_DRAW": "1"})"
                                        : R"({"AB_SC_MIN": 8, "AB_SC_MAX": 8})");
        // The couriers have been met, so that no call takes the camera.
        game.Launch([stageId] {
            saves::OpenForBusiness().WithoutGuide().OnStage(stageId)();
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
        });
        game.RunUntil([] { return Buttons().IsSalesChallengeButtonShown(); });
    }

    static constexpr int BOXES = 2;

    // The challenge whose work is packing and selling boxes, wherever the stage packs.
    static void TakeTheChallengeOfBoxes() {
        std::string failure;
        std::optional<Json> file =
            ParseJson(FileIOUtil::Load(SalesChallengeManager::FILE_NAME, true, true, false, true, failure));
        ASSERT_TRUE(file);
        (*file)["ID_KEY"] = std::to_string(BOXES);
        FileIOUtil::Save(SalesChallengeManager::FILE_NAME, JsonText(*file), true, true, true);
        Manager().LoadFile();
    }

    void OpenScreen() {
        game.RunUntil([] { return Common::Helper::ShowEnable(); });
        game.Tap(Buttons().salesChallengeButton->button);
        // An interstitial that is due comes first, as popups wait for it.
        game.RunUntil([&] {
            if (game.IsAdShowing()) game.CloseAd();
            return Manager().ActivePopup() && !Manager().Popup()->IsAnimation();
        });
        game.RunFor(0.5f);
    }

    void StartAndScore() {
        OpenScreen();
        game.Tap("SalesChallengeView/Start");
        game.RunFor(2);
        SalesChallengeManager::AddScore(CountedWork(), 40, {});
        game.Tap("SalesChallengeView/Close");
        game.RunUntil([] { return !Manager().ActivePopup(); });
    }

    // Past the end of the open period, while the game is closed.
    void RelaunchAfterThePeriod(double secondsPast = 60) {
        const double seconds =
            (TimerManager::GetOpenPeriodEndTime(ETimerType::SalesChallenge) - TimerManager::GetCurrentTime())
                .TotalSeconds();
        game.Relaunch(seconds + secondsPast);
        game.RunUntil([] { return Hud().offlineRewardUI->ActiveSelf(); });
        game.RunUntil([&] { return game.CanTap("OfflineReward/Get"); });
        game.Tap("OfflineReward/Get");
        game.RunUntil([] { return Manager().State() != Ready && Manager().State() != Started; });
    }
};

TEST_F(SalesChallengePlay, AStartedChallengeScoresRanksAndPaysItsRankOnceAfterThePeriod) {
    EXPECT_EQ(Manager().State(), Ready);
    EXPECT_TRUE(Buttons().salesChallengeButton->reddot->ActiveSelf());
    EXPECT_EQ(Ranking().TotalCnt(), 9);

    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    EXPECT_EQ(Manager().State(), Started);
    game.RunFor(2);
    SalesChallengeManager::AddScore(CountedWork(), 40, {});
    EXPECT_GT(Ranking().Score(), 0);
    EXPECT_EQ(Buttons().salesChallengeRankText->Text(), Format("RANK {0}", Ranking().Rank()));
    EXPECT_EQ(Buttons().salesChallengeScoreText->Text(), std::to_string(Ranking().Score()));
    game.Tap("SalesChallengeView/Close");
    game.RunUntil([] { return !Manager().ActivePopup(); });

    RelaunchAfterThePeriod();
    EXPECT_EQ(Manager().State(), Ended);
    const int score = Ranking().Score();
    EXPECT_GT(score, 0);
    OpenScreen();
    EXPECT_EQ(Manager().Popup()->timerDescText->Text(), "Finished");
    // Each row of the list shows the place that it stands in, the first at the top.
    float above = std::numeric_limits<float>::infinity();
    for (const Ref<SalesChallengeRank>& row : Manager().Popup()->scrollView->Items()) {
        if (!row->Info()) continue;
        EXPECT_EQ(row->Info()->Rank(), row->Index() + 1) << row->Index();
        const float height = RectOf(*row)->ScreenCenter().y;
        EXPECT_LT(height, above) << "place " << row->Index() + 1 << " stands below the one before it";
        above = height;
        // The podium shows the same faces as the first three rows.
        if (row->Index() < 3) {
            const Ref<Image> face = FindObjectOfType<SalesChallengePodium>()->faces.at(row->Index());
            EXPECT_TRUE(face->GetSprite());
            EXPECT_EQ(face->GetSprite(), row->thumbnailImage->GetSprite()) << "place " << row->Index() + 1;
        }
    }
    game.Tap("SalesChallengeView/Close");
    game.RunFor(1);
    EXPECT_TRUE(Manager().ActivePopup()) << "a finished challenge stays until its reward is claimed";

    const int jewels = Game().Wallets().Jewel(), money = Game().Wallets().MaxMainMoney();
    const Ref<SalesChallengeView> view = Manager().Popup();
    view->OnReward();
    view->OnReward();
    game.RunUntil([] { return !Manager().ActivePopup(); });
    EXPECT_EQ(Manager().State(), RewardClaimed);
    EXPECT_FALSE(Buttons().IsSalesChallengeButtonShown());
    const auto* row = Statics::SalesChallengeRankRewardData::GetData(Manager().Type(), Ranking().Rank(), 9);
    ASSERT_TRUE(row);
    const int paid = Game().Wallets().Jewel() - jewels + Game().Wallets().MaxMainMoney() - money;
    int owed = 0;
    for (size_t i = 0; i < row->Types().size(); ++i)
        if (row->Types()[i] == ERewardType::Jewel || row->Types()[i] == ERewardType::Money)
            owed += static_cast<int>(std::ceil(row->Values()[i] * SalesChallengeManager::RewardBonus()));
    EXPECT_EQ(paid, owed);
}

// What the challenge counts is shown with the food and the money of the stage played, on the hot-dog and the
// carrot-cake stages as on the burger one.
// The line under the title tells the state: "Ready to start" until Start is pressed, and never after it, while the
// timer takes a moment to come. It stood a second under the started ranking.
TEST_F(SalesChallengePlay, TheLineUnderTheTitleNeverSaysReadyOnceStarted) {
    OpenScreen();
    SalesChallengeView& view = *Manager().Popup();
    const std::string ready = Common::Helper::GetLanguageLocale("SC_HOW_DESC1");
    const auto saysReady = [&] {
        return view.timerDescObject->ActiveInHierarchy() && view.timerDescText->Text() == ready;
    };
    EXPECT_TRUE(saysReady()) << "before Start";
    game.Tap("SalesChallengeView/Start");
    int framesReady = 0;
    for (int frame = 0; frame < 90; ++frame, game.Step()) framesReady += saysReady();
    EXPECT_EQ(framesReady, 0) << "frames in which the started challenge said it was ready to start";
    EXPECT_TRUE(view.timerObject->ActiveInHierarchy()) << "the timer did not come";
}

TEST_F(SalesChallengePlay, TheWorkCountedShowsTheFoodAndTheMoneyOfTheStagePlayed) {
    using enum ESalesChallengeScoreGetType;
    const struct {
        int stageId;
        ItemType food;
    } stages[] = {{6, ItemType::Hotdog}, {8, ItemType::CarrotCake}, {1, ItemType::Zerazo2}};
    for (const auto& [stageId, food] : stages) {
        SCOPED_TRACE(stageId);
        LaunchOn(stageId);
        OpenScreen();
        const SalesChallengeView& view = *Buttons().salesChallengeView;
        const SpritePtr money = Common::Helper::GetMoneySprite(EMoneyType::Basic);
        ASSERT_NE(money, Common::Helper::GetSpriteFromMoneyType(EMoneyType::Basic, 0, 0));
        const SpritePtr plus = Resources::Load<Sprite>("Icon/Plus");
        const SpritePtr package = Common::Helper::GetSprite(Common::Helper::GetStagePackageType(stageId));
        const struct {
            ESalesChallengeScoreGetType kind;
            SpritePtr icon, badge;
        } kinds[] = {{FoodMake, Common::Helper::GetSprite(food), plus},
                     {FoodSell, Common::Helper::GetSprite(food), money},
                     {PackageMake, package, plus},
                     {PackageSell, package, money}};
        for (const auto& [kind, icon, badge] : kinds)
            EXPECT_EQ(view.ScoreIconOf(kind), std::pair(icon, badge)) << EnumName(kind);
        // And the lines shown take them.
        size_t slot = 0;
        for (const auto kind : *Statics::SalesChallengeGroupData::GetContentData(Manager().Category())) {
            if (kind == None || slot >= SalesChallengeView::CONTENT_SLOTS) continue;
            const auto [icon, badge] = view.ScoreIconOf(kind);
            for (const auto& [icons, badges] :
                 {std::pair(&view.contentIcons, &view.contentBadges), std::pair(&view.descIcons, &view.descBadges)}) {
                EXPECT_EQ(icons->at(slot)->GetSprite(), icon) << EnumName(kind);
                EXPECT_EQ(badges->at(slot)->gameObject->ActiveSelf(), badge != nullptr) << EnumName(kind);
            }
            ++slot;
        }
    }
}

// The challenge of boxes, on the croissant stage, which packs none, asks for croissants made and sold instead, in its
// lines in every language and in what it counts; where boxes are packed, it asks for them.
TEST_F(SalesChallengePlay, OnAStageThatPacksNoBoxesTheChallengeOfBoxesAsksForItsFood) {
    using enum ESalesChallengeScoreGetType;
    constexpr int CROISSANTS = 3;
    TakeTheChallengeOfBoxes();
    EXPECT_EQ(Manager().Kinds(), (std::vector{PackageMake, PackageSell, RollingQuest})) << "on a stage that packs";

    LaunchOn(CROISSANTS);
    TakeTheChallengeOfBoxes();
    ASSERT_EQ(Manager().Category(), BOXES);
    EXPECT_EQ(Manager().Kinds(), (std::vector{FoodMake, FoodSell, RollingQuest}));
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Japanese}) {
        SCOPED_TRACE(EnumName(language));
        FontManager::Instance().ChangeLanguage(language);
        OpenScreen();
        const SalesChallengeView& view = *Buttons().salesChallengeView;
        for (const auto& names : {view.contentNames, view.descNames}) {
            EXPECT_EQ(names[0]->Text(), Common::Helper::GetLanguageLocale("SC_SCORE_DESC_FoodMake"));
            EXPECT_EQ(names[1]->Text(), Common::Helper::GetLanguageLocale("SC_SCORE_DESC_FoodSell"));
        }
        game.Tap("SalesChallengeView/Close");
        game.RunUntil([] { return !Manager().ActivePopup(); });
    }
    FontManager::Instance().ChangeLanguage(SystemLanguage::English);

    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    const int before = Ranking().Score();
    SalesChallengeManager::AddScore(PackageSell, 1, {});
    EXPECT_EQ(Ranking().Score(), before);
    SalesChallengeManager::AddScore(FoodSell, 1, {});
    EXPECT_GT(Ranking().Score(), before) << "a croissant sold counts";
}

// The challenge of boxes names the boxes by the dish of the stage played: on the hot-dog stage it read "Pack boxes"
// and "Sell boxes", which named nothing that it sells.
TEST_F(SalesChallengePlay, TheChallengeOfBoxesNamesTheDishOfTheStagePlayed) {
    const struct {
        int stageId;
        SystemLanguage language;
        const char *pack, *sell;
    } cases[] = {{6, SystemLanguage::English, "Pack boxes of hot dogs", "Sell boxes of hot dogs"},
                 {6, SystemLanguage::Japanese, "ホットドッグの箱を包装する", "ホットドッグの箱を売る"},
                 {1, SystemLanguage::English, "Pack boxes of pancakes", "Sell boxes of pancakes"}};
    int launched = -1;
    for (const auto& [stageId, language, pack, sell] : cases) {
        SCOPED_TRACE(Format("stage {0} in {1}", stageId, EnumName(language)));
        if (std::exchange(launched, stageId) != stageId) LaunchOn(stageId);
        TakeTheChallengeOfBoxes();
        FontManager::Instance().ChangeLanguage(language);
        OpenScreen();
        const SalesChallengeView& view = *Buttons().salesChallengeView;
        for (const auto& names : {view.contentNames, view.descNames}) {
            EXPECT_EQ(names[0]->Text(), pack);
            EXPECT_EQ(names[1]->Text(), sell);
        }
        game.Tap("SalesChallengeView/Close");
        game.RunUntil([] { return !Manager().ActivePopup(); });
    }
    FontManager::Instance().ChangeLanguage(SystemLanguage::English);
}

TEST_F(SalesChallengePlay, AfterAGaugeRewardItsBarFillsFromThatRewardAndItsTextReadsTheWholeScore) {
    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    const auto* first = Statics::SalesChallengeGaugeRewardData::GetNextData(Manager().Type(), 1);
    ASSERT_TRUE(first);
    Ranking().ChangeScore(first->score + 50);
    game.Tap(Manager().Popup()->RtGaugeRewardButton());
    game.RunFor(1);
    ASSERT_EQ(Manager().GaugeRewardIndex(), 2);

    const auto* next = Statics::SalesChallengeGaugeRewardData::GetNextData(Manager().Type(), 2);
    ASSERT_TRUE(next);
    const Ref<SalesChallengeView> view = Manager().Popup();
    const int score = Ranking().Score();
    EXPECT_EQ(view->gaugeText->Text(), Format("{0}/{1}", score, next->score));
    // The bar shows the way from the reward just claimed to the next one; the text, the whole score.
    EXPECT_NEAR(view->gaugeSlider->NormalizedValue(),
                static_cast<float>(score - first->score) / static_cast<float>(next->score - first->score), 0.01f);
}

TEST_F(SalesChallengePlay, TheBarsFigureFitsBesideTheTrophyThatTrophiesFlyInTo) {
    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    const Ref<SalesChallengeView> view = Manager().Popup();
    const Ref<RectTransform> landing = Hud().salesChallengePopupEffector->AbsorbCenterPoint;
    ASSERT_TRUE(landing);
    for (const int score : {254, 99'999'999}) {
        SCOPED_TRACE(score);
        Ranking().ChangeScore(score - Ranking().Score());
        SalesChallengeManager::AddScore(CountedWork(), 1, {});
        game.RunFor(2);
        EXPECT_FALSE(view->gaugeText->Overflows()) << view->gaugeText->Text();
        EXPECT_FALSE(OnScreen(landing->gameObject).Overlaps(OnScreen(view->gaugeText->gameObject)));
        EXPECT_TRUE(OnScreen(landing->gameObject).Overlaps(OnScreen(view->gaugeSlider->gameObject)))
            << "the trophies land off the bar";
    }
}

TEST_F(SalesChallengePlay, TheButtonsScoreSitsOnItsOwnIconClearOfTheButtonsAround) {
    StartAndScore();
    const Ref<HudButton> button = Buttons().salesChallengeButton;
    ASSERT_TRUE(Buttons().salesChallengeScoreText->gameObject->ActiveInHierarchy());
    const Rect score = OnScreen(Buttons().salesChallengeScoreText->gameObject);
    EXPECT_TRUE(score.Overlaps(OnScreen(button->button->gameObject)));
    for (const Ref<HudButton>& other : FindObjectsOfType<HudButton>())
        if (other != button && other->gameObject->ActiveInHierarchy())
            EXPECT_FALSE(score.Overlaps(OnScreen(other->gameObject))) << "it covers " << other->gameObject->Name();
}

TEST_F(SalesChallengePlay, AClimbEarnedWhileTheScreenWasClosedPlaysAsItOpens) {
    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    game.Tap("SalesChallengeView/Close");
    game.RunUntil([] { return !Manager().ActivePopup(); });
    // From last to first while the screen is closed.
    SalesChallengeManager::AddScore(CountedWork(), 4000, {});
    ASSERT_EQ(Ranking().Rank(), 1);
    AwaitCalm();
    OpenScreen();
    game.RunUntil([] { return !Manager().Popup()->IsRankAction(); }, 10);
    EXPECT_EQ(Manager().Popup()->viewGroup->alpha, 1) << "the screen shows";
    const Ref<SalesChallengeRank> mine = Manager().Popup()->scrollView->FindMyRank();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Info()->Rank(), Ranking().Rank());
    game.Tap("SalesChallengeView/Close");
    game.RunUntil([] { return !Manager().ActivePopup(); });
}

TEST_F(SalesChallengePlay, APeriodThatEndsUnstartedClosesTheButtonAndRivalsKeepTheirFinalScores) {
    Ranking().CalculateGhostScores();
    RelaunchAfterThePeriod();
    EXPECT_EQ(Manager().State(), RewardClaimed);
    EXPECT_FALSE(Buttons().IsSalesChallengeButtonShown());

    // Once the clock has closed the period the rivals still play to its end, not to nothing.
    Ranking().CalculateGhostScores();
    int best = 0;
    for (const SalesChallengeRankInfo* entry : Ranking().Totals()) best = std::max(best, entry->Score());
    EXPECT_GT(best, 0);
}

TEST_F(SalesChallengePlay, AChallengeThatEndsWhileItsScreenIsOpenShowsTheFinalRanking) {
    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    SalesChallengeManager::AddScore(CountedWork(), 40, {});
    game.RunFor(1);
    TimerManager::ForceClose(ETimerType::SalesChallenge);
    game.RunFor(2);
    EXPECT_EQ(Manager().State(), Ended);
    for (const Ref<SalesChallengeRank>& row : Manager().Popup()->scrollView->Items())
        if (row->Info()) EXPECT_EQ(row->Info()->Rank(), row->Index() + 1) << row->Index();
}

TEST_F(SalesChallengePlay, AStartPressedOutsideAnOpenPeriodIsRefused) {
    OpenScreen();
    TimerManager::ForceClose(ETimerType::SalesChallenge);
    game.RunFor(1);
    EXPECT_EQ(Manager().State(), RewardClaimed);
    EXPECT_FALSE(Manager().ActivePopup()) << "the closed period closes the screen";
    Manager().Popup()->OnStart();
    EXPECT_EQ(Manager().State(), RewardClaimed);
}

TEST_F(SalesChallengePlay, AChallengeWhoseFileLostItsLastUpdateStillStandsAfterARelaunch) {
    StartAndScore();
    const int score = Ranking().Score();
    game.Quit();
    game.Launch([] {
        std::string failure;
        std::optional<Json> file =
            ParseJson(FileIOUtil::Load(SalesChallengeRankInfoController::MY_FILE, true, true, false, true, failure));
        ASSERT_TRUE(file);
        (*file)["RANK_INFO_KEY"].erase("LAST_UPDATED_DATE_KEY");
        FileIOUtil::Save(SalesChallengeRankInfoController::MY_FILE, JsonText(*file), true, true, true);
    });
    game.RunUntil([] { return Buttons().IsSalesChallengeButtonShown(); });
    game.RunFor(2);
    EXPECT_EQ(Manager().State(), Started) << "nothing shows that the clock went back";
    EXPECT_EQ(Ranking().Score(), score);
}

TEST_F(SalesChallengePlay, TimeAwayCountsOnlyUpToThePeriodsEnd) {
    game.Quit();
    game.SetRemoteConfig(R"({"AB_SC_MIN": 8, "AB_SC_MAX": 8, "AB_SC_RATE": 100})");
    game.Launch();
    game.RunUntil([] { return Buttons().IsSalesChallengeButtonShown(); });
    StartAndScore();
    // Most of the closed period passes while the game is closed.
    RelaunchAfterThePeriod(0.9 * Manager().GetOffTime() * 60);
    ASSERT_EQ(Manager().State(), Ended);
    EXPECT_LE(Ranking().My()->PlayTime(), Manager().GetOnTime() * 60);
}

TEST_F(SalesChallengePlay, ARivalWhoseRowDrawsNoPauseBetweenSalesStillGetsAScore) {
    StartAndScore();
    // The rivals of the table's first row draw their pauses from 0 to 0.
    auto& row = const_cast<Statics::SalesChallengeGhostData&>(Statics::SalesChallengeGhostData::GetData(1));
    const int shortest = row.ghost_sale_interval_min, longest = row.ghost_sale_interval_max;
    row.ghost_sale_interval_min = row.ghost_sale_interval_max = 0;
    game.RunFor(3);
    Ranking().CalculateGhostScores();
    row.ghost_sale_interval_min = shortest;
    row.ghost_sale_interval_max = longest;
    int best = 0;
    for (const SalesChallengeRankInfo* entry : Ranking().Totals())
        if (entry != Ranking().My()) best = std::max(best, entry->Score());
    EXPECT_GT(best, 0);
}

// Sale after sale at the counter sends trophies to the challenge's button over the restaurant: a few at once, small,
// bursting out below the top bar even for a counter just above the view, so that none crosses the money counter, and
// none while a screen stands over the world. The icon that they land in bounces; the rank under it stays as it is,
// where it grew over the wheel's "x2" below.
TEST_F(SalesChallengePlay, TrophiesOfSalesAreFewAtOnceSmallAndKeepOffTheTopBar) {
    // At once, and the side of one on the screen in units of the layout: the button's icon is about 90.
    constexpr int MOST_AT_ONCE = 5;
    constexpr float LARGEST = 45;
    StartAndScore();
    const Ref<CustomeCurrencyEffector> trophies = Hud().salesChallengeEffector;
    const Camera& camera = *GameCamera().camera;
    const Ref<Transform> counter = Game().Objects().zoneCounters[0].at(0)->transform;
    const Ref<Transform> aboveTheView = GameObject::Create("AboveTheView")->transform;
    aboveTheView->SetPosition(counter->Position() + camera.transform->Up() * (1.2f * camera.orthographicSize));
    ASSERT_GT(camera.WorldToScreenPoint(aboveTheView->Position()).y, Screen::Size().y);
    const Rect money = OnScreen(Hud().Counters().itemCountText->gameObject);
    const float scale = HudClearance::Scale(Screen::Size());
    const Ref<GameObject> rank = Hud().Events().salesChallengeRank;
    ASSERT_TRUE(rank->ActiveInHierarchy());
    const Rect rankAtRest = OnScreen(rank);
    const Ref<Canvas> rankCanvas = RectOf(rank)->EnclosingCanvas()->SortingCanvas();
    const Ref<Canvas> trophyCanvas = RectOf(trophies->gameObject)->EnclosingCanvas()->SortingCanvas();
    int rankChanged = 0, overTheRank = 0;
    for (const Ref<Transform>& where : {counter, aboveTheView}) {
        SCOPED_TRACE(where->Name());
        int most = 0, overTheMoney = 0;
        float largest = 0;
        for (int sale = 0; sale < 12; ++sale) {
            SalesChallengeManager::AddScore(CountedWork(), 5, where);
            for (int frame = 0; frame < 5; ++frame) {
                game.Step();
                int shown = 0;
                for (const Ref<CurrencyParticle>& trophy : trophies->Particles()) {
                    if (!trophy->isUsed || trophy->group->alpha <= 0) continue;
                    ++shown;
                    const Rect drawn = OnScreen(trophy->gameObject);
                    largest = std::max({largest, drawn.width, drawn.height});
                    overTheMoney += drawn.Overlaps(money);
                    overTheRank += drawn.Overlaps(rankAtRest) && trophyCanvas->IsDrawnAbove(*rankCanvas);
                }
                most = std::max(most, shown);
                rankChanged += OnScreen(rank) != rankAtRest;
            }
        }
        EXPECT_GT(most, 0) << "no trophy flies";
        EXPECT_LE(most, MOST_AT_ONCE) << "trophies swarm";
        EXPECT_LE(largest, LARGEST * scale) << "trophies are large";
        EXPECT_EQ(overTheMoney, 0) << "trophies cover the money counter";
        game.RunFor(2);
    }
    EXPECT_EQ(rankChanged, 0) << "the rank grows as the trophies land";
    EXPECT_EQ(overTheRank, 0) << "trophies cover the rank as they land";

    // Under a screen over the world, the work still scores, and nothing flies over the screen.
    game.Tap("OpenSettings");
    game.RunUntil([] { return Hud().IsSettingOpen(); });
    const int before = Ranking().Score();
    SalesChallengeManager::AddScore(CountedWork(), 5, counter);
    game.RunFor(0.2f);
    EXPECT_GT(Ranking().Score(), before);
    EXPECT_TRUE(std::ranges::none_of(trophies->Particles(), [](const Ref<CurrencyParticle>& trophy) {
        return trophy->isUsed;
    })) << "trophies fly over the settings";
}

// Into the open screen, trophies of work in the world fly few at once and smaller than the bar's trophy that they land
// in: at full size a swarm of them stood over its start and the podium as copies of it. None crosses a reward that the
// screen shows over itself.
TEST_F(SalesChallengePlay, TrophiesIntoTheScreenAreFewAndSmallerThanTheBarsOwn) {
    constexpr int MOST_AT_ONCE = 5;
    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    const Ref<CustomeCurrencyEffector> trophies = Hud().salesChallengePopupEffector;
    const Rect own = OnScreen(Manager().Popup()->rtGaugeTrophy->gameObject);
    const Ref<Transform> counter = Game().Objects().zoneCounters[0].at(0)->transform;
    const auto flying = [&] {
        return std::ranges::count_if(trophies->Particles(), [](const Ref<CurrencyParticle>& trophy) {
            return trophy->isUsed && trophy->group->alpha > 0;
        });
    };
    int64_t most = 0;
    float largest = 0;
    for (int sale = 0; sale < 12; ++sale) {
        SalesChallengeManager::AddScore(CountedWork(), 5, counter);
        for (int frame = 0; frame < 5; ++frame) {
            game.Step();
            most = std::max(most, flying());
            for (const Ref<CurrencyParticle>& trophy : trophies->Particles())
                if (trophy->isUsed && trophy->group->alpha > 0)
                    largest =
                        std::max({largest, OnScreen(trophy->gameObject).width, OnScreen(trophy->gameObject).height});
        }
    }
    EXPECT_GT(most, 0) << "no trophy flies in";
    EXPECT_LE(most, MOST_AT_ONCE) << "trophies swarm";
    EXPECT_LT(largest, 0.8f * std::min(own.width, own.height)) << "a trophy flies in as large as the bar's own";

    game.RunFor(2);
    const auto* first = Statics::SalesChallengeGaugeRewardData::GetNextData(Manager().Type(), 1);
    ASSERT_TRUE(first);
    Ranking().ChangeScore(first->score + 50);
    game.Tap(Manager().Popup()->RtGaugeRewardButton());
    ASSERT_TRUE(game.Eventually(RewardPopupManager::IsShowing, 2));
    SalesChallengeManager::AddScore(CountedWork(), 5, counter);
    int64_t overTheReward = 0;
    for (int frame = 0; frame < 30; ++frame, game.Step()) overTheReward = std::max(overTheReward, flying());
    EXPECT_EQ(overTheReward, 0) << "trophies fly over the reward";
}

// The show of a staff draw hides the world, whose work still scores under it; its trophies flew over the show.
TEST_F(SalesChallengePlay, NoTrophyFliesOverADrawsShow) {
    game.Quit();
    LaunchOn(1, true);
    StartAndScore();
    game.RunFor(2);
    StaffManager::ShowDrawn(StaffManager::DrawNoPaidNoDirection(EDrawPackType::New), EDrawPlaceType::LevelUp);
    game.RunUntil(
        [] { return StaffManager::IsDrawDirecting() && !Singletons::transitionManager()->IsTransitioning(); });
    const int before = Ranking().Score();
    SalesChallengeManager::AddScore(CountedWork(), 5, Game().Objects().zoneCounters[0].at(0)->transform);
    game.RunFor(0.2f);
    EXPECT_GT(Ranking().Score(), before);
    EXPECT_TRUE(std::ranges::none_of(Hud().salesChallengeEffector->Particles(),
                                     [](const Ref<CurrencyParticle>& trophy) { return trophy->isUsed; }))
        << "trophies fly over the show";
}

// A rival named after a restaurant never bears the name of the one that the player runs, as "Café Lavande" ranked
// against the player in Café Lavande; on other stages the names stay as they were.
TEST(SalesRivals, NoRivalIsNamedAfterTheRestaurantThatThePlayerRuns) {
    for (int stage = 0; stage < 10; ++stage) {
        const std::string own = "Cafe_Name" + std::to_string(stage);
        for (int face = 0; face < 64; ++face) {
            const std::string key = SalesChallengeRank::GhostNameKey(face, stage);
            EXPECT_NE(key, own) << "face " << face;
            EXPECT_TRUE(key.starts_with("Cafe_Name") || key.starts_with("SKIN_NAME_")) << key;
        }
    }
    EXPECT_EQ(SalesChallengeRank::GhostNameKey(13, 0), "Cafe_Name6");
    EXPECT_EQ(SalesChallengeRank::GhostNameKey(4, 0), "Cafe_Name4");
    EXPECT_EQ(SalesChallengeRank::GhostNameKey(4, 4), "SKIN_NAME_5");
    EXPECT_EQ(SalesChallengeRank::GhostNameKey(45, 3), "SKIN_NAME_4");
}

// Two rivals of one face, or of two faces that are named after one restaurant, still go by two names in a ranking,
// and none by the player's restaurant; the player's own row reads "You", not a word in capitals.
TEST_F(SalesChallengePlay, NoTwoRivalsInTheRankingShareANameAndThePlayersRowSaysYou) {
    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    const std::vector<SalesChallengeRankInfo*>& totals = Ranking().Totals();
    const auto* first = dynamic_cast<const SalesChallengeRankInfoGhost*>(
        *std::ranges::find_if(totals, [](auto* info) { return info != Ranking().My(); }));
    ASSERT_NE(first, nullptr);
    const int row = first->Index();
    // On the second stage faces 3 and 45 are both named after the fourth restaurant, and face 1 after the player's.
    SalesChallengeRankInfoGhost a(0, row, 3, 1), b(0, row, 45, 2), c(0, row, 3, 3), d(0, row, 1, 4);
    SalesChallengeRankInfoMy me(0, 0, 0, DateTime::Now());
    const std::vector<std::string> names = SalesChallengeRank::RivalNames({&a, &me, &b, &c, &d}, 1);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "Petit Soleil");
    EXPECT_TRUE(names[1].empty());
    const std::set<std::string> distinct{names[0], names[2], names[3], names[4]};
    EXPECT_EQ(distinct.size(), 4u) << names[0] << ", " << names[2] << ", " << names[3] << ", " << names[4];
    EXPECT_FALSE(distinct.contains(Common::Helper::GetLanguageLocale("Cafe_Name1", SystemLanguage::English)));

    std::set<std::string> shown;
    int rivals = 0;
    bool sawYou = false;
    for (const Ref<SalesChallengeRank>& rank : game.FindAll<SalesChallengeRank>()) {
        if (!rank->gameObject->ActiveInHierarchy()) continue;
        if (rank->player->ActiveSelf()) {
            EXPECT_EQ(rank->playerText->Text(), "You");
            sawYou = true;
        } else if (rank->ghost->ActiveSelf() && !rank->isMy) {
            shown.insert(rank->ghostNameText->Text());
            ++rivals;
        }
    }
    EXPECT_TRUE(sawYou);
    EXPECT_GE(rivals, 3);
    EXPECT_EQ(std::ssize(shown), rivals) << "a rival's name shows twice";
}

// A rival's name reads at about the size of the others, whatever its length, and stays clear of the rewards beside it:
// "Clocktower Tea Room" shrank to a third of the others' size. Every restaurant's name, on a row of the ranking.
TEST_F(SalesChallengePlay, EveryRivalsNameReadsAtAboutTheOthersSizeAndClearOfTheRewards) {
    OpenScreen();
    game.Tap("SalesChallengeView/Start");
    game.RunFor(2);
    Ref<SalesChallengeRank> row;
    for (const Ref<SalesChallengeRank>& rank : game.FindAll<SalesChallengeRank>())
        if (rank->gameObject->ActiveInHierarchy() && rank->ghost->ActiveSelf() && !rank->isMy) row = rank;
    ASSERT_TRUE(row);
    const float full = row->ghostNameText->FontSize();
    for (int stage = 0; stage < 10; ++stage) {
        const std::string text =
            Common::Helper::GetLanguageLocale(Format("Cafe_Name{0}", stage), SystemLanguage::English);
        SCOPED_TRACE(text);
        row->ghostNameText->SetText(text);
        game.Step(2);
        EXPECT_GE(row->ghostNameText->ShownFontSize(), 0.75f * full) << "it shrinks";
        EXPECT_FALSE(row->ghostNameText->Overflows());
        const Rect said = OnScreen(row->ghostNameText->gameObject);
        for (const Ref<Image>& reward : row->rewardImages)
            if (reward->gameObject->ActiveInHierarchy())
                EXPECT_FALSE(said.Overlaps(OnScreen(reward->gameObject))) << "it runs into the rewards";
    }
}

// The challenge's timer started again, here twice more beside the game's own start, as a second start of the game's
// scene in one run starts it, counts down once: its owner hears of each minute once.
TEST_F(SalesChallengePlay, ATimerStartedAgainCountsDownOnce) {
    const Ref<GameObject> owner = GameObject::Create("TimerOwner");
    int reports = 0;
    const auto start = [&] {
        TimerManager::Init(ETimerType::SalesChallenge, owner.Get(), {},
                           {owner.Get(), [&](ETimerActionType action, float) {
                                if (action == ETimerActionType::OpenPeriodTimerLoop) ++reports;
                            }});
    };
    start();
    game.RunFor(0.5f);
    start();
    game.RunFor(1);
    ASSERT_GT(reports, 0) << "the open period counts down";
    reports = 0;
    constexpr int MINUTES = 5;
    game.frameSeconds = 0.25f;
    game.RunFor(MINUTES * 60);
    EXPECT_EQ(reports, MINUTES);
}

TEST(SalesRivals, TheSeededGeneratorRepeatsItselfAndNeverReachesItsUpperBound) {
    SeededRandom first(1), second(1);
    for (int i = 0; i < 100; ++i) {
        const int value = first.Next(0, 100);
        EXPECT_EQ(value, second.Next(0, 100));
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 100);
    }
    SeededRandom bounds(-2147483647 - 1);
    EXPECT_EQ(bounds.Next(5, 5), 5);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(bounds.Next(5, 6), 5);
    const int wide = bounds.Next(-2000000000, 2000000000);
    EXPECT_GE(wide, -2000000000);
    EXPECT_LT(wide, 2000000000);
}

}  // namespace
