/*
 * Plays the game's social features from end to end: following networks for coins, sharing the
 * invitation for jewels, support mails, remotely configured links and the refund help. The fixture
 * replaces the desktop's link opener with a shell script that appends each link to a text file, so
 * a test can compare the pages opened with the money paid. Most tests launch the game, tap through
 * its popups, run frames until a balance or a callback changes, and then check wallet, buttons and
 * saved state. Script and game run side by side, so the link file is polled rather than read once.
 * Several tests relaunch to show that a reward stays claimed.
 */
#include <fstream>

#include "app/social/customer_service.h"
#include "app/social/invite_friends.h"
#include "app/social/sns_follow_button.h"
#include "app/social/sns_follow_manager.h"
#include "app/social/sns_follow_popup.h"
#include "app/social/sns_follow_single_popup.h"
#include "app/user/user.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/session/wallet_set.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "save/files/file_io_util.h"
#include "statics/locale.h"
#include "support/engine/temp_folder.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/social_buttons.h"
#include "ui/hud/areas/top_button_view.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/setting_view.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

// The opener is a script that notes each link it is given, as the desktop's own would open it.
class SocialPlay : public Play {
protected:
    SocialPlay() { game.PlayShippedStaff(); }

    // Must run before a test launches the game or opens a link. The temporary stream closes at the
    // end of its statement, so the script is complete before it is made executable; a newly
    // written file has no execute permission of its own. Appending keeps the links of a whole test
    // in order, and the single quotes let the folder's path contain spaces.
    void SetUp() override {
        const auto script = _folder.Path() / "open";
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << Opened().string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        game.desktop.linkProgram = script;
    }

    std::filesystem::path Opened() const { return _folder.Path() / "opened.txt"; }
    // Before the first link the file does not exist; the stream then fails to open, the loop body
    // never runs and the result is empty.
    std::vector<std::string> OpenedLinks() const {
        std::vector<std::string> links;
        std::ifstream file(Opened());
        for (std::string line; std::getline(file, line);) links.push_back(line);
        return links;
    }
    // The script runs beside the game.
    void AwaitLinks(size_t count) {
        // The count covers the whole test, not the time since the last call: after one paid follow
        // and one repeat visit a caller asks for 2. More links than asked also end the wait, so a
        // test that needs an exact number compares the list afterwards.
        game.RunUntil([&] { return OpenedLinks().size() >= count; }, 5);
    }

    // Returns an empty reference when the popup has no row for the network. The callers
    // dereference the result directly, so ask only for networks that the list shows.
    static Ref<SNSFollowPopupItemView> Row(const SNSFollowPopupView& view, ESNSType type) {
        for (const auto& row : view._itemViews)
            if (row->SNSTypeEnum() == type) return row;
        return {};
    }

    // Holds the script and its link file. Each test gets its own fixture object, so links noted by
    // one test are not counted in the next.
    TempFolder _folder;
};

TEST_F(SocialPlay, EachNetworkPaysOnceFromTheListAndTheButtonGoesWhenAllThreeAreFollowed) {
    game.Launch();
    Hud().Social().OpenShareButton(false, false);
    const Ref<SNSFollowButton> button = game.Find<SNSFollowButton>();
    ASSERT_TRUE(button->IsOpen());
    EXPECT_TRUE(button->GO_Reddot->ActiveSelf());

    game.Tap("SNSFollow");
    const Ref<SNSFollowPopupView> view = game.Find<SNSFollowPopupView>();
    ASSERT_TRUE(view->gameObject->ActiveInHierarchy());
    const int reward = SNSFollowManager::GetFollowCoinReward();
    // With a reward of zero the later waits for the balance plus the reward would be met before
    // anything was paid.
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Row(*view, ESNSType::Youtube)->TMP_RewardAmount->Text(), Format("+{0}", reward));
    for (const ESNSType type : {ESNSType::Youtube, ESNSType::Tiktok, ESNSType::Instagram}) {
        const Ref<TextLabel> name = Row(*view, type)->GetComponentInChildren<TextLabel>();
        EXPECT_FLOAT_EQ(name->ShownFontSize(), name->FontSize()) << name->Text() << " is squeezed to fit its row";
    }

    int landed = 0;
    const Ref<CustomeCurrencyEffector> effector = Hud().moneyEffector;
    // Counts the icons as they arrive. It is attached before the tap so that the first one is not
    // missed.
    effector->OnAbsorbParticle.Add(effector, [&] { ++landed; });
    const int money = game.Money();
    const double tapped = Time::Now();
    game.Tap(Row(*view, ESNSType::Youtube)->BTN_TryFollow);
    game.RunUntil([&] { return game.Money() == money + reward; }, 5);
    // The wait above ends as soon as the balance is right, while icons may still be in the air;
    // they get two more seconds before they are counted.
    game.RunFor(2);
    EXPECT_EQ(landed, 10) << "the reward flies in as ten money icons";
    // The time was taken before the tap, so a money sound from earlier in the session does not
    // satisfy this.
    EXPECT_GE(Sounds().LastPlayedAt(SoundId::GetMoney), tapped);
    EXPECT_TRUE(Row(*view, ESNSType::Youtube)->BTN_Following->gameObject->ActiveSelf());
    game.Tap(view->BTN_Close);
    EXPECT_FALSE(button->GO_Reddot->ActiveSelf()) << "the dot shows only while nothing is followed";
    game.Tap("SNSFollow");

    // A network already followed only opens its page again.
    game.Tap(Row(*view, ESNSType::Youtube)->BTN_Following);
    // One link from the paid follow and one from the visit just made. The extra half second gives
    // a wrongly repeated payment or a third link time to show up.
    AwaitLinks(2);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Money(), money + reward);
    EXPECT_EQ(OpenedLinks(), (std::vector<std::string>(2, SNSFollowManager::GetURL(ESNSType::Youtube))));

    for (const ESNSType type : {ESNSType::Tiktok, ESNSType::Instagram}) {
        // Read afresh for each network, so each wait stands for exactly one more reward.
        const int before = game.Money();
        game.Tap(Row(*view, type)->BTN_TryFollow);
        game.RunUntil([&] { return game.Money() == before + reward; }, 5);
    }
    game.Tap(view->BTN_Close);
    EXPECT_FALSE(SNSFollowManager::IsVisibleSNSPopup());
    EXPECT_FALSE(button->IsOpen());

    game.Relaunch();
    for (const ESNSType type : FOLLOWED_NETWORKS) EXPECT_TRUE(SNSFollowManager::GetIsFollowing(type));
    // The same request opened the follow button at the start of the test. With all three networks
    // followed it opens the invite button in its place.
    Hud().Social().OpenShareButton(false, false);
    EXPECT_FALSE(game.Find<SNSFollowButton>()->IsOpen());
    EXPECT_TRUE(game.Find<InviteFriendsButton>()->IsOpen()) << "the slot shows the invite instead";
}

TEST_F(SocialPlay, ALinkThatCouldNotBeHandedOverPaysNothingAndCanBeTriedAgain) {
    // Nothing creates this file, so starting the opener fails.
    game.desktop.linkProgram = (_folder.Path() / "missing").string();
    game.Launch();
    const int money = game.Money();
    // Empty means not answered yet, which a plain bool could not tell from an answer of false.
    std::optional<bool> paid;
    SNSFollowManager::TryFollow(ESNSType::Tiktok, {&Runtime::Current(), [&](bool result) { paid = result; }});
    game.RunUntil([&] { return paid.has_value(); }, 5);
    EXPECT_FALSE(*paid);
    EXPECT_EQ(game.Money(), money);
    EXPECT_FALSE(SNSFollowManager::GetIsFollowing(ESNSType::Tiktok));
    // A failed follow leaves no save file behind, so there is no record that could block a later
    // try.
    EXPECT_FALSE(FileIOUtil::FileExist(SNSFollowManager::SAVE_FILE_PATH));
    EXPECT_EQ(game.log.TakeErrors("Cannot start"), 1);
    const Ref<SimpleToastMessageItemView> toast = game.Find<SimpleToastMessageItemView>();
    ASSERT_TRUE(toast && toast->gameObject->ActiveInHierarchy()) << "the player is told that the page did not open";
    EXPECT_EQ(toast->tmpMessage->Text(), Statics::ExtensionMethod::Locale("LINK_NOT_OPENED"));
}

TEST_F(SocialPlay, TheSinglePopupOffersTheNetworksInTurnAndSkipsThoseFollowed) {
    game.Launch();
    auto& controller = SNSFollowManager::SinglePopupController();
    // Asks for one popup and reports which network it offered, with the stored list of this
    // round's networks. When there is nothing to offer, the callback runs before the show call
    // returns, and the result is Unknown. Otherwise the popup is hidden again, and the callback
    // must have run by the time that call returns.
    const auto offer = [&] {
        bool closed = false;
        SNSFollowManager::ShowSNSSinglePopup({&Runtime::Current(), [&] { closed = true; }});
        const ESNSType shown = closed ? ESNSType::Unknown : controller.LastVisibleSNSType();
        if (!closed) SNSFollowManager::HideSNSSinglePopup();
        EXPECT_TRUE(closed) << "the requester hears of every close";
        return std::pair(shown, Preferences::GetString(SNSFollowSinglePopupController::VISIBLED_CACHE_KEY));
    };
    using enum ESNSType;
    // The stored list grows by one number per offer: "0", then "0,1", then "0,1,2". Once it is
    // full, the next offer starts a new round, back at Youtube with "0".
    EXPECT_EQ(offer(), std::pair(Youtube, std::string("0")));
    EXPECT_EQ(offer(), std::pair(Tiktok, std::string("0,1")));
    EXPECT_EQ(offer(), std::pair(Instagram, std::string("0,1,2")));
    EXPECT_EQ(offer(), std::pair(Youtube, std::string("0")));

    // With the photo page followed, the round that reaches it has nothing to offer.
    Preferences::DeleteKey(SNSFollowSinglePopupController::VISIBLED_CACHE_KEY);
    bool paid = false;
    SNSFollowManager::TryFollow(Instagram, {&Runtime::Current(), [&](bool result) { paid = result; }});
    // The follow must be complete before the next offers, or Instagram would still be on offer.
    game.RunUntil([&] { return paid; }, 5);
    EXPECT_EQ(offer().first, Youtube);
    EXPECT_EQ(offer().first, Tiktok);
    // The followed network is still written to the list although no popup shows. That completes
    // the round, so the request after it begins again with Youtube instead of getting stuck here.
    EXPECT_EQ(offer(), std::pair(Unknown, std::string("0,1,2")));
    EXPECT_EQ(offer().first, Youtube);
}

// An ad break's notice that comes up with the popup stops the game's time: the popup still settles and closes, and the
// notice's own button goes on.
TEST_F(SocialPlay, TheSinglePopupClosesUnderAnAdBreaksNoticeThatStopsTheGame) {
    game.Launch();
    bool closed = false;
    SNSFollowManager::ShowSNSSinglePopup({&Runtime::Current(), [&] { closed = true; }});
    Hud().Popups().Open(EPopupView::INTERSTITIAL, 0, true);
    // One frame lets the notice take effect. The check below it is an assertion because the rest
    // proves nothing unless time really stands still.
    game.Step();
    ASSERT_EQ(Time::Scale(), 0);
    // With the time scale at 0 the popup must still finish coming in during this second, or its
    // close button would not answer the tap.
    game.RunFor(1);
    game.Tap(game.Find<SNSFollowSinglePopupView>()->BTN_Close);
    EXPECT_TRUE(closed);
    game.Tap("Continue");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SocialPlay, AFollowFromTheSinglePopupPaysFromItsButtonOnceItHasSettled) {
    game.Launch();
    SNSFollowManager::ShowSNSSinglePopup({});
    const Ref<SNSFollowSinglePopupView> view = game.Find<SNSFollowSinglePopupView>();
    EXPECT_EQ(view->BgType(), ESNSType::Youtube);
    const int money = game.Money();
    // Presses during the show animation do nothing.
    view->OnButtonEvent(view->BTN_TryFollow);
    // The press above goes straight to the view's handler, so the view itself has to refuse it.
    // The wait is long enough for a payment or link to appear if it had been accepted, and lets
    // the popup settle for the real tap.
    game.RunFor(0.6f);
    EXPECT_EQ(game.Money(), money);
    EXPECT_TRUE(OpenedLinks().empty());

    game.Tap(view->BTN_TryFollow);
    // Waits for any rise and then checks the exact amount, so a wrong payment shows up as a wrong
    // number.
    game.RunUntil([&] { return game.Money() > money; }, 5);
    EXPECT_EQ(game.Money(), money + SNSFollowManager::GetFollowCoinReward());
    EXPECT_TRUE(view->BTN_Following->gameObject->ActiveSelf());
    game.Tap(view->BTN_Close);
    EXPECT_FALSE(SNSFollowManager::IsVisibleSNSSinglePopup());
}

TEST_F(SocialPlay, AfterTheFirstDayTheSinglePopupComesTenMinutesIntoASession) {
    game.Launch();
    // Two days in seconds, 172,800. The relaunch then starts a new session on the later date.
    game.AdvanceCalendar(2 * 24 * 3600.0);
    game.Relaunch();
    // Coarse frames keep the long wait cheap: 560 seconds take 2,240 frames of a quarter second.
    // The popup must be absent at 560 seconds and appear within the next 120, a window around the
    // 600 of ten minutes. The normal frame length returns before the popup is animated and tapped.
    game.frameSeconds = 0.25f;
    game.RunFor(560);
    EXPECT_FALSE(SNSFollowManager::IsVisibleSNSSinglePopup());
    game.RunUntil(SNSFollowManager::IsVisibleSNSSinglePopup, 120);
    game.frameSeconds = GameDriver::FRAME;
    game.RunFor(0.6f);
    game.Tap(game.Find<SNSFollowSinglePopupView>()->BTN_Close);
    EXPECT_TRUE(game.Find<SNSFollowButton>()->IsOpen()) << "closing it shows the follow button in the top slot";
}

TEST_F(SocialPlay, TheSettingsRowsPayTheirFollowOnceAndThenOnlyOpenThePage) {
    game.Launch();
    game.Tap("OpenSettings");
    const Ref<SettingView> settings = game.Find<SettingView>();
    const Ref<SNSFollowPopupItemView> row = settings->_followItemViews.at(0);
    int landed = 0;
    const Ref<CustomeCurrencyEffector> effector = Hud().moneyEffector;
    effector->OnAbsorbParticle.Add(effector, [&] { ++landed; });
    const int money = game.Money();
    const double tapped = Time::Now();
    game.Tap(row->BTN_TryFollow);
    game.RunUntil([&] { return game.Money() > money; }, 5);
    EXPECT_EQ(game.Money(), money + SNSFollowManager::GetFollowCoinReward());
    game.RunFor(2);
    EXPECT_EQ(landed, 10) << "the reward flies in as ten money icons";
    EXPECT_GE(Sounds().LastPlayedAt(SoundId::GetMoney), tapped);
    EXPECT_TRUE(row->BTN_Following->gameObject->ActiveSelf());

    game.Tap(row->BTN_Following);
    // The first link came with the paid follow, the second with this visit, which leaves the
    // balance as it was.
    AwaitLinks(2);
    EXPECT_EQ(game.Money(), money + SNSFollowManager::GetFollowCoinReward());
}

// A follow pays into the stage's own wallet, and its rows show that money: pink cash on the Copper Kettle.
TEST_F(SocialPlay, TheSettingsRowsShowTheMoneyThatAFollowPaysOnEachStage) {
    for (const int stageId : {0, 6}) {
        SCOPED_TRACE(stageId);
        game.Launch(saves::OpenForBusiness().OnStage(stageId));
        game.Tap("OpenSettings");
        const int wallet = Game().Wallets().stageMoneyIndex.at(stageId);
        // Makes sure that the two stages really use different wallets: index 0 for stage 0 and
        // another for stage 6. If they shared one, the icon check below could not tell a row that
        // ignores the stage.
        EXPECT_EQ(wallet == 0, stageId == 0);
        const SpritePtr paid = Common::Helper::GetSpriteFromMoneyType(EMoneyType::Basic, 0, wallet);
        for (const Ref<SNSFollowPopupItemView>& row : game.Find<SettingView>()->_followItemViews)
            EXPECT_EQ(row->IMG_RewardIcon->GetSprite(), paid) << EnumName(row->SNSTypeEnum());
    }
}

TEST_F(SocialPlay, SharingTheInvitationPaysThreeJewelsOnceAndCancellingKeepsTheButton) {
    game.Launch();
    // True as the first argument asks for the invite button; the follow tests pass false to get
    // the follow button.
    Hud().Social().OpenShareButton(true, false);
    const Ref<InviteFriendsButton> button = game.Find<InviteFriendsButton>();
    ASSERT_TRUE(button->IsOpen());
    const int jewels = Game().Wallets().Jewel();

    game.Tap("InviteFriends");
    game.Tap("TryShare");
    game.Tap("ShareSheet/Cancel");
    // Cancelling the share sheet closes the invite popup too, but pays nothing and leaves the
    // button for another try.
    game.RunUntil([] { return !InviteFriendsHelper::IsVisiblePopup(); }, 2);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels);
    EXPECT_TRUE(button->IsOpen());

    game.Tap("InviteFriends");
    game.Tap("TryShare");
    game.Tap("ShareSheet/Copy");
    EXPECT_TRUE(game.Find<ShareSheetView>()->copiedNote->ActiveSelf()) << "it says that the invitation was copied";
    game.RunUntil([] { return !InviteFriendsHelper::IsVisiblePopup(); }, 2);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + InviteFriendsHelper::REWARD_JEWEL);
    EXPECT_TRUE(InviteFriendsHelper::IsAlreadyShared());
    EXPECT_FALSE(button->IsOpen());

    game.Relaunch();
    // The button is asked for again after the relaunch and stays closed, so the share was
    // remembered across sessions.
    Hud().Social().OpenShareButton(true, false);
    EXPECT_FALSE(game.Find<InviteFriendsButton>()->IsOpen());
}

// A popup that stayed open while the game was shared elsewhere answers its share button with "not shared" at once,
// and closes on that answer as on the share sheet's.
TEST_F(SocialPlay, ASharePressedOnceTheGameWasSharedClosesThePopup) {
    game.Launch();
    Hud().Social().OpenShareButton(true, false);
    game.Tap("InviteFriends");
    ASSERT_TRUE(InviteFriendsHelper::IsVisiblePopup());
    const int jewels = Game().Wallets().Jewel();
    // Writes the shared mark behind the open popup's back, which is how a share made elsewhere
    // looks to it.
    Preferences::SetInt(InviteFriendsHelper::KEY_IS_ALREADY_SHARED, 1);

    game.Tap("TryShare");
    game.RunFor(0.5f);
    EXPECT_FALSE(InviteFriendsHelper::IsVisiblePopup());
    EXPECT_FALSE(game.FindByPath("ShareSheet")) << "no share sheet";
    EXPECT_EQ(Game().Wallets().Jewel(), jewels);
}

TEST_F(SocialPlay, TheSupportMailCarriesTheDeviceFactsAndEncodesEveryPart) {
    game.desktop.deviceFacts->platformName = "Android";
    game.LaunchWithoutScene();
    // The space is deliberate: it must arrive as %20 at the end of the mail.
    User::SetFIREBASE_UID("guest 7");
    using enum ECustomerServiceMessageType;
    const std::string general = CustomerServiceManager::MailLink(General, {"ignored"}, "");
    EXPECT_TRUE(general.starts_with("mailto:support%40patchora.example?subject=%5BCS%5D%20Patchora&body=Thank%20you"));
    // Form encoding would write spaces as plus signs, which mail programs show literally in a
    // mailto link; here they have to be %20.
    EXPECT_EQ(general.find('+'), std::string::npos);
    EXPECT_EQ(general.find(' '), std::string::npos);
    EXPECT_NE(general.find("%0ADevice%20Model%20%3A%20Reference%20PC"), std::string::npos);
    EXPECT_TRUE(general.ends_with("%0AGuest%20ID%20%3A%20guest%207"));
    EXPECT_EQ(general.find("ignored"), std::string::npos);

    const std::string refund = CustomerServiceManager::MailLink(Refund, {}, "me@example.com");
    EXPECT_TRUE(refund.starts_with("mailto:me%40example.com?subject=%5BREFUND%5D"));
    EXPECT_NE(refund.find(EscapeUrl("How to verify and attach Google Play receipt")), std::string::npos);

    // Each extra part gets a line of its own, joined by %0A. A bare & or = in the text would be
    // read as the start of another mail field, so "a&b=c" becomes "a%26b%3Dc".
    const std::string account = CustomerServiceManager::MailLink(Account, {"Level 3", "a&b=c"}, "");
    EXPECT_TRUE(account.ends_with("%0AGame%20Name%20%3A%20Patchora%0ALevel%203%0Aa%26b%3Dc"));
    EXPECT_EQ(account.find("Guest"), std::string::npos);
}

TEST_F(SocialPlay, TheLinkerTakesItsLinksSwitchAndRewardsFromTheRemoteValues) {
    struct Case {
        const char* remote;
        bool enabled;
        int youtubeReward;
    };
    // A missing switch counts as on, while "0" and the unreadable "yes" count as off. A reward
    // that is missing, negative or not a number becomes 0; only "25" gives 25.
    const Case cases[] = {{R"({})", true, 0},
                          {R"({"SNS_A_ON": "0", "SNS_A_Y_RA": "-5"})", false, 0},
                          {R"({"SNS_A_ON": "yes", "SNS_A_Y_RA": "ten"})", false, 0},
                          {R"({"SNS_A_ON": "1", "SNS_A_Y_RA": "25"})", true, 25}};
    for (const Case& c : cases) {
        // The values are set before each launch, so every case starts the game with its own.
        game.SetRemoteConfig(c.remote);
        game.Launch();
        EXPECT_EQ(SNSLinker::Enabled(), c.enabled) << c.remote;
        EXPECT_EQ(SNSLinker::GetRewardAmount(SNSLinker::ESNSType::Youtube), c.youtubeReward) << c.remote;
    }

    game.SetRemoteConfig(R"({"SNS_A_I": "https://other.example/page", "SNS_A_T": "file:///etc/passwd"})");
    game.Launch();
    // Both calls return true, but only the web address reaches the opener, so the result alone
    // does not show that a page was opened.
    EXPECT_TRUE(SNSLinker::TryOpenSNS(SNSLinker::ESNSType::Instagram));
    EXPECT_TRUE(SNSLinker::TryOpenSNS(SNSLinker::ESNSType::TikTok));
    AwaitLinks(1);
    // Without this pause the comparison could pass before a late second link was written.
    game.RunFor(0.5f);
    EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"https://other.example/page"});
}

TEST_F(SocialPlay, TheRefundHelpShowsAndClosesOnItsButton) {
    game.Launch();
    ASSERT_TRUE(CustomerServiceManager::Instance().TryOpenAppleRefundHelpPopup());
    const Ref<AppleRefundHelpPopupView> view = game.Find<AppleRefundHelpPopupView>();
    // Calls the handler directly, while the popup is still coming in, so the refusal has to come
    // from the view and not from a button that cannot be tapped yet.
    view->OnButtonEvent(view->BTN_OK);
    EXPECT_TRUE(view->IsVisible()) << "its buttons wait for it to have come in";
    game.RunFor(0.5f);
    EXPECT_EQ(view->TXT_BtnOKCaption->Text(), "OK");
    game.Tap(view->BTN_AppleLink);
    AwaitLinks(1);
    game.Tap(view->BTN_OK);
    // Closing takes some frames; the popup counts as gone once its object is inactive.
    game.RunUntil([&] { return !view->gameObject->ActiveSelf(); }, 2);
    EXPECT_FALSE(view->IsVisible());
}

}  // namespace
