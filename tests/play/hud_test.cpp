/*
 * Plays the running game through its HUD: a test sets up state, taps buttons by name or path, lets
 * play time pass, and reads the result from labels, wallets and popups. HudPlay launches a game
 * and waits out the opening transition before each of its tests, so a test that needs another save
 * quits that game and launches again. Several checks read a label with no frame in between, which
 * demands that the change be written at once. Others run time on, because popups queue, motions
 * take a while and rewards fly before they land. The language tests scan the labels that show,
 * once in Korean and once back in English.
 */
#include <regex>

#include "content/views/hud/hud.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "features/events/reward_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_object_lists.h"
#include "platform/desktop/ads/ad_strip.h"
#include "statics/locale.h"
#include "statics/store/data_base.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/areas/offline_reward_panel.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/kit/audio/user_options.h"
#include "ui/kit/locale/font_manager.h"
#include "ui/panels/upgrade_panels.h"
#include "world/player/guide/guide_text.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/zones/area.h"

namespace {

using enum EPopupView;

class HudPlay : public Play {
protected:
    // The constructor runs before SetUp, so this is already set when the game launches.
    HudPlay() { game.PlayShippedStaff(); }

    void SetUp() override {
        game.Launch();
        // Without this wait a test could begin while the opening transition is still running.
        game.RunUntil([] { return !Singletons::transitionManager()->IsTransitioning(); });
    }

    static bool IsOpen(EPopupView kind) { return Hud().Popups().IsActiveType(kind); }
    static WalletSet& Wallets() { return Game().Wallets(); }

    // Whether a finger dragged up the screen still walks the chef, as nothing is left covering the floor.
    bool Walks() {
        const Vec3 start = CurPlayer().transform->Position();
        // The drag starts low in the middle and goes up 120 pixels: on a 540 by 960 screen from
        // (270, 288) to (270, 408). The start position is copied beforehand, and the chef must end
        // more than 0.3 from it.
        const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.3f);
        game.Drag(thumb, thumb + Vec2(0, 120), 0.6f);
        return Distance(CurPlayer().transform->Position(), start) > 0.3f;
    }
};

TEST_F(HudPlay, APriceButtonPaysOnlyWhatThePlayerHasAndNeverAtMax) {
    const auto holder = ui::Box(Hud().uiCanvasTransform).Hidden();
    const Ref<CurrencyButtonView> button = CurrencyButton(holder, ECurrencyType::Money);
    // The button is made under a hidden holder and goes live here, before its price and action are
    // set.
    holder.rect->gameObject->SetActive(true);
    int bought = 0;
    button->Set(ECurrencyType::Money, 100, {button, [&] { ++bought; }});

    // One short of the price of 100, so the tap must not reach the action.
    Wallets().SetMoney(99);
    game.Tap(button);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(button->background->GetSprite(), NamedSprite("Btn_Gray2"));

    Wallets().SetMoney(100);
    // No frame runs after SetMoney, so the button has to change its sprite as the wallet changes,
    // not at its next update.
    EXPECT_EQ(button->background->GetSprite(), NamedSprite("Btn_Green2"));
    // The first tap takes the wallet from 100 to 0 and the second finds it empty, hence one
    // purchase. The action merely counts, so it is the button itself that takes the money.
    game.Tap(button);
    game.Tap(button);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Hud().Counters().itemCountText->Text(), "0");

    // A price of -1 stands for the top level. The wallet holds 0 here, which is more than -1, so a
    // plain comparison of the two would let this tap buy.
    button->SetCurrencyNeedValue(ECurrencyType::Money, -1);
    game.Tap(button);
    EXPECT_EQ(button->valueText->Text(), "MAX");
    EXPECT_EQ(bought, 1);
}

TEST_F(HudPlay, TheCountersFollowTheWalletsAtOnceAndARewardFliesIntoItsCounter) {
    Wallets().SetMoney(12345);
    EXPECT_EQ(Hud().Counters().itemCountText->Text(), Common::Helper::GetCountText(12345));
    // Going down as well as up shows that the label follows the wallet both ways.
    Wallets().SetMoney(7);
    EXPECT_EQ(Hud().Counters().itemCountText->Text(), "7");

    const Ref<CustomeCurrencyEffector> effector = Hud().moneyEffector;
    const Ref<RectTransform> icon = effector->AbsorbCenterPoint;
    int landed = 0;
    float widest = 1;
    effector->OnAbsorbParticle.Add(effector, [&] { ++landed; });
    // The icon has shrunk back by the time the run below ends, so its swelling has to be caught
    // frame by frame. Had it never swelled, the maximum would stay at 1 and miss the 1.05 asked
    // for.
    game.afterFrame = [&] { widest = std::max(widest, icon->LocalScale().x); };
    RewardPopupManager::GetRewardOpen({ERewardType::Money}, {500});
    game.RunUntil([] { return IsOpen(GET_REWARD); }, 2);
    game.Tap("GetRewardPopup/Close");
    game.RunFor(2);
    // A reward of 500 lands as five icons, so the number of landings is not the amount.
    EXPECT_EQ(landed, 5);
    EXPECT_GT(widest, 1.05f);
    // Five landings in a row must not leave the icon swollen, so its scale has to be back at
    // exactly 1.
    EXPECT_EQ(icon->LocalScale(), Vec3(1));

    // A boost's screen sends nothing to its gauge: what gave the boost flies it there itself, and once is enough.
    const Ref<CustomeCurrencyEffector> gauge = Hud().playerMoveSpeedEffector;
    int boosted = 0;
    gauge->OnAbsorbParticle.Add(gauge, [&] { ++boosted; });
    RewardHelper::ProcessRewardReceived({ERewardType::PlayerSpeedBuff}, {30}, true, true, false, 0);
    game.RunUntil([] { return IsOpen(GET_REWARD); }, 2);
    game.RunFor(0.5f);
    // A hidden gauge would take no icons whatever the screen did, and the count of 0 below would
    // then prove nothing.
    ASSERT_TRUE(gauge->gameObject->ActiveInHierarchy()) << "the speed gauge could take icons";
    game.Tap("GetRewardPopup/Close");
    // The same two seconds in which the money's icons landed above, so a stray icon would have
    // time to arrive.
    game.RunFor(2);
    EXPECT_EQ(boosted, 0);
}

TEST_F(HudPlay, PopupsAskedForTogetherShowInTurnAndTradeAsTheySay) {
    Wallets().SetTicket(4);
    // Asked for in the same frame as the ticket exchange, so it has to wait behind it. Two seconds
    // later it still must not be open.
    Hud().Notices().OpenTicketExchangePopup();
    Hud().Notices().OpenTokenChangePopup(7);
    game.RunFor(2);
    EXPECT_FALSE(IsOpen(TOKEN_CHANGE));

    game.Tap("TICKET_EXCHANGE/Exchange");
    EXPECT_EQ(Wallets().Jewel(), 12);
    EXPECT_EQ(Wallets().Ticket(), 0);

    game.Tap("TOKEN_CHANGE/Buy");
    // The second popup spends what the first one gave: 4 tickets left 12 jewels, and the purchase
    // for 7 tokens takes that to 9.
    EXPECT_EQ(Wallets().Jewel(), 9);
    EXPECT_EQ(Wallets().Token(), 9);
    EXPECT_TRUE(Hud().tokenBox->ActiveInHierarchy());
    EXPECT_FALSE(Hud().IsAnyPopupOpen());
    // A closed popup that still caught touches would stop the drag, which the count of open popups
    // alone would not show.
    EXPECT_TRUE(Walks());
}

TEST_F(HudPlay, EveryPopupFitsItsTextsInEachLanguageAndShapeAndClosesByATap) {
    const std::pair<EPopupView, const char*> popups[] = {{CLEANER, "CLEANER/Close"},
                                                         {TOKEN_CHANGE, "TOKEN_CHANGE/Close"},
                                                         {TICKET_EXCHANGE, "TICKET_EXCHANGE/Exchange"},
                                                         {CURRENCY_REFORM, "Done"},
                                                         {INTERSTITIAL, "Continue"},
                                                         {BRIGHTDATA_PERMISSION, "BRIGHTDATA_PERMISSION/Close"},
                                                         {BRIGHTDATA_PUBLICWEBDATA, "BRIGHTDATA_PUBLICWEBDATA/Close"},
                                                         {JEWEL_GUIDE, "Collect"},
                                                         {GET_NEW_ABILITY, "GetNewAbilityPopup/Close"}};
    // 9:16, 3:4 and 9:21.
    const glm::ivec2 shapes[] = {{540, 960}, {720, 960}, {411, 960}};
    // Two languages, three shapes and nine popups make 54 openings in a single launch, so whatever
    // one popup leaves behind would disturb those after it.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
        FontManager::Instance().ChangeLanguage(language);
        for (const glm::ivec2& shape : shapes) {
            Screen::SetSystemSize(shape.x, shape.y);
            for (const auto& [kind, wayOut] : popups) {
                SCOPED_TRACE(Format("{0} at {1}x{2} in {3}", wayOut, shape.x, shape.y, EnumName(language)));
                // Given anew each round, because the way out of the ticket popup is its Exchange
                // button, which uses the tickets up.
                Wallets().SetTicket(1);
                Hud().Popups().Open(kind, 1);
                game.RunFor(1.5f);
                // An assertion that ends the test, since the text check and the tap below would
                // otherwise be made on some other screen.
                ASSERT_TRUE(IsOpen(kind));
                EXPECT_EQ(game.TextFaults(), std::vector<std::string>{});
                game.Tap(wayOut);
                // The next popup is opened only after this one has gone, as one still up could
                // make it wait its turn.
                game.RunUntil([] { return !Hud().IsAnyPopupOpen(); }, 3);
            }
        }
    }
    // The interstitial's notice stops the clock while it is up, so the scale must be back at 1
    // after its rounds.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Walks());
}

TEST_F(HudPlay, NoRewardIsLostWhileItWaitsAndAForcedOneGoesFirst) {
    Hud().Notices().OpenCurrencyReformPopup();
    // The reform popup was asked for first, so this reward has to wait behind it. The amounts 41
    // and 42 differ so that each can be told apart on the screen.
    RewardPopupManager::GetRewardOpen({ERewardType::Jewel}, {41});
    game.RunFor(0.5f);
    RewardPopupManager::GetRewardOpen({ERewardType::Token}, {42});
    // The flag forces this one past the queue: it is closed first, although it was asked for last
    // and the reform popup is still waiting for its own tap.
    RewardPopupManager::SkinUnlockOpen(20, true);

    game.Tap("SkinUnlockPopup/Close");
    game.Tap("Done");
    for (const char* amount : {"41", "42"}) {
        game.RunUntil([&] { return game.Shows(amount); }, 2);
        game.Tap("GetRewardPopup/Close");
    }
    // A further second with nothing open shows that neither reward comes up twice.
    game.RunFor(1);
    EXPECT_FALSE(Hud().IsAnyPopupOpen());
}

// By a tap anywhere, or by the back key.
TEST_F(HudPlay, TheGuidesJewelsBecomeSpendableWhenItIsTapped) {
    // On a stage that has made its first sale, where what comes by itself may come.
    game.Quit();
    game.Launch(saves::OpenForBusiness());
    const std::pair<std::string_view, std::function<void()>> ways[] = {
        {"tap", [&] { game.Tap("Collect"); }}, {"back key", [&] { game.PressKey(Key::Escape); }}};
    for (const auto& [name, take] : ways) {
        SCOPED_TRACE(name);
        // Read anew in each round, so the check holds whatever the round before left in the
        // wallet.
        const int held = Wallets().Jewel();
        Wallets().StartJewelGuide();
        // The guide comes up by itself and may have to wait out the pause between such screens;
        // the 5 seconds are a margin on top.
        game.RunUntil([] { return IsOpen(JEWEL_GUIDE); }, PlayerAttention::PLAY_BETWEEN_SCREENS + 5);
        // While the guide is up its jewels do not count as usable. With 10 held, this stays 10
        // until the tap and is 13 just after it.
        EXPECT_EQ(Wallets().UsableJewel(), held);
        take();
        // Much shorter than the 3 seconds allowed for closing below, so the jewels have to come
        // with the tap and not wait for the popup to go.
        game.RunFor(0.3f);
        EXPECT_EQ(Wallets().UsableJewel(), held + 3);
        EXPECT_EQ(Hud().Counters().jewelCountText->Text(), std::to_string(held + 3));
        game.RunUntil([] { return !IsOpen(JEWEL_GUIDE); }, 3);
        // Rather than wait out two minutes of play before the next that comes by itself.
        game.Relaunch();
    }
}

// Once the banner shows, the settings still show whole over it, and each of their buttons takes a tap.
TEST_F(Play, TheSettingsShowWholeOverTheBanner) {
    constexpr int PAST_THE_BANNERS_GATE = 9;
    for (const glm::ivec2& shape : PHONE_SHAPES) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        // Set while no game runs, so each shape gets a launch of its own. This test uses the plain
        // fixture, which leaves the launching to it.
        game.screenSize = shape;
        game.Launch(saves::StepsDone(PAST_THE_BANNERS_GATE).WithoutGuide());
        game.RunUntil([] { return !Singletons::transitionManager()->IsTransitioning(); });
        // The strip must be there before the settings open, or the buttons would be checked with
        // nothing beneath them.
        game.RunUntil([] { return static_cast<bool>(FindObjectOfType<AdStrip>()); }, 5);
        game.RunUntil([] { return !Hud().IsAnyPopupOpen(); }, 10);
        game.Tap("OpenSettings");
        game.RunFor(1);
        for (const Ref<Button>& button : game.FindByPath("Settings")->GetComponentsInChildren<Button>())
            EXPECT_TRUE(game.CanTap(button)) << button->gameObject->Path();
        game.Quit();
    }
}

TEST_F(HudPlay, SettingsApplyAtOnceAndSurviveARestart) {
    game.Tap("OpenSettings");
    const auto isMuted = [&] {
        // The icon's second child is the mark for muted; it is looked up afresh on each call.
        return game.FindByPath("Settings/Sound/Icon")->transform->GetChild(1)->gameObject->ActiveSelf();
    };
    EXPECT_FALSE(isMuted());
    game.Tap("Settings/Sound");
    EXPECT_TRUE(isMuted());
    game.Tap("Settings/Haptic");
    game.Tap("Settings/Language");
    const Ref<Dropdown> language = game.Find<Dropdown>();
    // The option's place is searched for, so the order of languages may change. If Korean were
    // missing, the index would equal the number of options, and at() throws on an index past the
    // last toggle.
    const auto korean = std::ranges::find(language->Options(), "한국어") - language->Options().begin();
    game.Tap(language->GetComponentsInChildren<Toggle>().at(korean));
    game.Step();
    EXPECT_TRUE(game.Shows("설정"));
    EXPECT_EQ(game.TextFaults(), std::vector<std::string>{});
    game.Tap("Settings/Close");
    EXPECT_FALSE(Hud().IsSettingOpen());

    game.Relaunch();
    game.Tap("OpenSettings");
    game.Step(2);
    // Nothing is set again after the relaunch, so the language and both switches can only come
    // from what was saved.
    EXPECT_TRUE(game.Shows("설정"));
    EXPECT_FALSE(UserOptions::EnableSound());
    EXPECT_FALSE(UserOptions::EnableHaptic());
    EXPECT_EQ(game.TextFaults(), std::vector<std::string>{});
}

TEST_F(HudPlay, TheOfflineRewardHoldsItsPlainClaimBackForASecond) {
    Game().Boosts().offlineRewardDouble = 2;
    Hud().OfflineReward().OfflineRewardUIOpen(1234);
    game.RunFor(0.8f);
    // 1234 doubled is 2468, and the label cuts it to 2.46K where rounding would give 2.47K.
    EXPECT_TRUE(game.Shows("2.46K"));
    EXPECT_FALSE(game.CanTap("OfflineReward/Get"));
    // At 0.8 seconds the button still refuses. No time is run between this tap and the check, so
    // the rest of the wait passes inside Tap.
    game.Tap("OfflineReward/Get");
    EXPECT_FALSE(Hud().offlineRewardUI->ActiveSelf());
}

TEST_F(HudPlay, ACleanerChargeOutlivesTheOldCountdownAndGrowsPastTopSpeed) {
    // A reference to the live timer, so each later read sees it as it has run down.
    float& charge = Game().Boosts().Cur().cleanerChargeTimer;
    // So little is left that the old countdown would run out during the 2.7 seconds below. The
    // charge must still be near 178.3 then, not ended along with it.
    charge = 0.3f;
    Hud().Cleaning().OpenCleanerButton(false);
    Hud().Cleaning().CleanerChargeADReward();
    game.RunFor(2.7f);
    EXPECT_NEAR(charge, 178.3f, 0.2f);

    Game().Levels().SetCleanerSpeedLevel(UpgradeLevels::MaxCleanerSpeedLevel);
    // A copy, since charge itself moves with the reward. No time runs before the comparison, so
    // the gain at the top level is exactly 190.
    const float before = charge;
    Hud().Cleaning().CleanerChargeADReward();
    EXPECT_FLOAT_EQ(charge, before + 190);
}

TEST_F(HudPlay, AnInterstitialIsAnnouncedByACountdownOrANotice) {
    InterstitialCountdown& ads = Hud().Interstitials();
    RoutineHandle announcing = ads.StartRoutine(ads.ShowInterstitialGauge());
    // A quarter second of offset puts each half-second sample between the changes of the number.
    // Samples at 0.25, 0.75 and 1.25 read 3, those at 1.75 and 2.25 read 2, those at 2.75 and 3.25
    // read 1, and by 3.75 the routine is over.
    game.RunFor(0.25f);
    std::string numbers;
    for (; announcing; game.RunFor(0.5f)) numbers += ads.interstitialReadyText->Text();
    EXPECT_EQ(numbers, "3332211");

    Game().Switches().interstitialPopup = 1;
    announcing = ads.StartRoutine(ads.ShowInterstitialGauge());
    game.RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    // With the notice up the clock stands still and the routine goes on waiting; it ends within
    // two frames of the tap on Continue.
    EXPECT_TRUE(announcing);
    game.Tap("Continue");
    game.Step(2);
    EXPECT_FALSE(announcing);
}

TEST_F(HudPlay, InterruptedMotionsLeaveNothingBlocked) {
    const Ref<TransitionManager> doors = Singletons::transitionManager();
    doors->TransitionClose();
    game.RunFor(0.2f);
    doors->TransitionOpen();
    // RunUntil gives back how long it waited. If the interrupted closing left the doors marked as
    // moving, the wait would reach its limit of 2 seconds and miss the 0.8.
    EXPECT_NEAR(game.RunUntil([&] { return !doors->IsTransitioning(); }, 2), 0.8f, 0.1f);
    EXPECT_TRUE(game.CanTap("OpenSettings"));

    const auto window = ui::Box(Hud().uiCanvasTransform);
    Hud().Motions().OpenPopup(window.Group(), window.rect);
    Hud().Motions().ClosePopup(window.Group(), window.rect);
    // Closing was asked for in the same frame as opening, yet the window still counts as open
    // until its motion ends. Killing the motion midway must release that count too, or the HUD
    // would go on believing a popup is open.
    EXPECT_EQ(Hud().OpenPopupCount(), 1);
    Tweens::Kill(window.rect);
    EXPECT_EQ(Hud().OpenPopupCount(), 0);
}

// On a later stage, whose side columns wrap in under where the hint stands high, the hint that a grill gives nothing to
// hands full of trash goes low rather than cover a button.
class LaterStage : public LaterStagePlay {};

TEST_F(LaterStage, TheHintOfTrashInHandCoversNoSideButton) {
    LaunchOpenForBusinessOn(1);
    game.RunFor(1);
    Hud().Popups().AllClose();
    CurPlayer().CreateItem(ItemType::EmptyCup);
    // Switched off before the chef is placed by hand, so that navigation has no part in where he
    // stands.
    CurPlayer().thisAgent->SetEnabled(false);
    const Ref<CoffeeMachine> grill = Game().Objects().zoneCoffeeMachines[0].at(0);
    ASSERT_TRUE(grill->gameObject->ActiveInHierarchy());
    // He is put into the grill's area a single time, so the areas must be ready to react before
    // that.
    game.RunUntil([] { return Area::CanReact(); });
    // The middle of the collider brought down to the floor: a centre of (2, 0.5, 3) would put him
    // at (2, 0, 3).
    CurPlayer().transform->SetPosition(WithY(grill->GetComponent<Collider>()->WorldBounds().Center(), 0));
    game.RunFor(1);
    ASSERT_TRUE(grill->isPlayerEnter);

    const Ref<GuideText>& hint = Hud().guideText;
    ASSERT_TRUE(hint->gameObject->ActiveInHierarchy());
    EXPECT_EQ(hint->label->Text(), Statics::ExtensionMethod::Locale("Machine_Hands_Full_Trash"));
    const Rect text = OnScreen(hint->gameObject);
    for (const Ref<HudButton>& button : FindObjectsOfType<HudButton>())
        EXPECT_FALSE(text.Overlaps(OnScreen(button->button->gameObject))) << button->Name();
}

}  // namespace

namespace {

// Whether the text has a Hangul syllable in it.
bool IsKorean(const std::string& text) {
    for (const char c : text) {
        // In UTF-8 the Hangul syllables begin with bytes 0xEA to 0xED, as 초 is EC B4 88. Following
        // bytes stay below 0xC0, so they cannot be mistaken for one. The cast matters where char
        // is signed, as such bytes would be negative there.
        if (const auto byte = static_cast<unsigned char>(c); byte >= 0xEA && byte <= 0xED) return true;
    }
    return false;
}

// A change of language reaches every text that shows at once, those that are put together from several and those
// that a view writes only as something changes, as the star bar's "Max" at the top level, which stayed English; the
// open panels' too.
TEST_F(HudPlay, EveryTextThatShowsFollowsAChangeOfLanguage) {
    // The English texts that read otherwise in Korean, and their keys.
    std::map<std::string, std::string> english;
    for (const Statics::Locale* row : Statics::DataBase::GetValues<Statics::Locale>(Statics::TYPE_BY::KEY)) {
        const std::string text = row->TextIn(SystemLanguage::English);
        // Texts under three bytes would match by chance, and those alike in both languages would
        // be reported although nothing is wrong. Where two keys share an English text the later
        // one is kept, which affects only the message.
        if (text.size() >= 3 && text != row->TextIn(SystemLanguage::Korean)) english[text] = row->key;
    }
    const auto changeAndBack = [&](const std::string& where) {
        SCOPED_TRACE(where);
        FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
        game.Step();
        for (const Ref<TextLabel>& label : game.FindAll<TextLabel>()) {
            const std::string text = label->Text();
            for (const auto& [words, key] : english) {
                // Short texts must match the whole label, longer ones may be part of it: "Max" is
                // caught when it stands alone, while "Speed" would also be caught in "Speed 3".
                if (text == words || (words.size() >= 5 && text.find(words) != std::string::npos))
                    ADD_FAILURE() << label->gameObject->Path() << " reads \"" << text << "\" (" << key << ") in Korean";
            }
        }
        // Going back checks the other direction and leaves the game in English for the next call.
        FontManager::Instance().ChangeLanguage(SystemLanguage::English);
        game.Step();
        for (const Ref<TextLabel>& label : game.FindAll<TextLabel>()) {
            if (IsKorean(label->Text()))
                ADD_FAILURE() << label->gameObject->Path() << " reads \"" << label->Text() << "\" in English";
        }
    };
    game.Quit();
    game.Launch(saves::OpenForBusiness());
    game.RunFor(10);
    changeAndBack("a restaurant open for business");

    game.Quit();
    game.Launch(saves::AllBuilt());
    game.RunFor(10);
    changeAndBack("a restaurant built whole");
    UpgradePanels& panels = Hud().Area<UpgradePanels>();
    panels.PlayerUpgradeUIOpen();
    game.RunFor(1);
    ASSERT_TRUE(Hud().IsUpgradePanelOpen());
    changeAndBack("the player's panel");
    // The check for an open panel does not say which one it is, so this one is closed before the
    // staff's panel opens.
    panels.PlayerUpgradeUIClose();
    panels.HRUpgradeUIOpen(Zone::Zone_1);
    game.RunFor(1);
    ASSERT_TRUE(Hud().IsUpgradePanelOpen());
    changeAndBack("the staff's panel");
}

// The countdowns under the side buttons write their units in the player's language, and follow a change of it: a
// single English letter after a number, as in "1d 23h 49m", is missed by the look-up of whole English words above.
TEST_F(HudPlay, TheCountdownsOnTheButtonsWriteTheirUnitsInThePlayersLanguage) {
    game.Quit();
    game.Launch(saves::AllBuilt());
    game.RunFor(5);
    // A digit, a unit letter, then a space or the end: "49m" matches, while "3rd" does not.
    const std::regex englishMark(R"(\d[dhms](\s|$))");
    // The countdowns that show in that language, and the texts with an English mark among them.
    const auto countdowns = [&](SystemLanguage language) {
        FontManager::Instance().ChangeLanguage(language);
        // Longer than a second, so a countdown that is written once a second has been written in
        // the new language.
        game.RunFor(1.5f);
        std::vector<std::string> shown, english;
        for (const Ref<TextLabel>& label : game.FindAll<TextLabel>()) {
            if (!label->gameObject->ActiveInHierarchy() || !label->GetComponentInParent<HudButton>()) continue;
            const std::string text = label->Text();
            // Labels without a digit are names or words, not countdowns.
            if (text.find_first_of("0123456789") == std::string::npos) continue;
            const std::vector<std::string_view> marks = language == SystemLanguage::Korean
                                                            ? std::vector<std::string_view>{"일", "시간", "분", "초"}
                                                            : std::vector<std::string_view>{"d ", "h ", "m ", "s"};
            if (std::ranges::any_of(marks, [&](std::string_view mark) { return text.find(mark) != text.npos; }))
                shown.push_back(text);
            // Checked apart from the marks above, so a half-translated "1일 23h" counts as a
            // countdown and is reported as well.
            if (std::regex_search(text, englishMark)) english.push_back(label->gameObject->Path() + ": " + text);
        }
        return std::pair(shown, english);
    };
    const auto [korean, englishInKorean] = countdowns(SystemLanguage::Korean);
    // With no countdown showing, the empty list of English marks below would prove nothing.
    EXPECT_FALSE(korean.empty()) << "no countdown shows on a button";
    EXPECT_EQ(englishInKorean, std::vector<std::string>());
    // The second list is left unused, since English marks belong in English.
    const auto [english, _] = countdowns(SystemLanguage::English);
    EXPECT_FALSE(english.empty()) << "back in English";
}

}  // namespace
