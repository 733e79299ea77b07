/*
 * Builds the social popups and the share sheet out of the UI kit's pieces and wires the view
 * components to them. A builder puts a canvas under the given parent, adds the view to it, fills
 * the view's fields with the labels, buttons and boxes it makes, and returns the canvas.
 * RegisterSocialViews files the builders as resource templates, so that the views can be created
 * by path, and adds the gallery's entries. One table of networks feeds the follow rows, the single
 * popup's backgrounds and the gallery. AddTopButtons builds straight into the HUD and hands the
 * result to its social area.
 */
#include "content/views/social/social_views.h"

#include "app/social/customer_service.h"
#include "app/social/invite_friends.h"
#include "app/social/sns_follow_button.h"
#include "app/social/sns_follow_manager.h"
#include "app/social/sns_follow_popup.h"
#include "app/social/sns_follow_single_popup.h"
#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/platform.h"
#include "ui/hud/areas/social_buttons.h"
#include "ui/hud/areas/top_button_view.h"
#include "ui/kit/views/show_hide_director.h"

using namespace ui;

namespace {

// Above the HUD's own popups, which they may be asked over.
constexpr int POPUP_ORDER = HudOrder::POPUPS + 2;
// In front of all that the game shows.
constexpr int SHEET_ORDER = 30'000;
constexpr float ROW_HEIGHT = 124, BUTTON_WIDTH = 220, TOP_BUTTON_SIZE = 96;

// What the views need to draw one network. The follow row takes the icon alone; the single popup's
// showpiece takes the colour too.
struct Network {
    ESNSType type;
    const char* icon;
    Color color;
};

// The order here is the order of the follow popup's rows and of the single popup's backgrounds. A
// type handed to FollowRow must have an entry, since the row reads whatever the search finds.
constexpr Network NETWORKS[] = {{ESNSType::Youtube, "Icon/Video", RED},
                                {ESNSType::Tiktok, "Icon/Clips", TEAL},
                                {ESNSType::Instagram, "Icon/Photos", PURPLE}};

// The key hangs on what EnumName returns, so a network added to the table needs a text under that
// exact spelling.
std::string NameKey(ESNSType type) { return "SNS_NAME_" + EnumName(type); }

// The Following buttons are already hidden when their caption is looked up, so the search has to
// take in inactive objects.
Ref<TextLabel> CaptionOf(const Ref<Button>& button) { return button->GetComponentInChildren<TextLabel>(true); }

// The money icon and "+N", in a box that fits them.
Ref<TextLabel> RewardBox(Parent parent, Ref<RectTransform>& box, Ref<Image>& icon, float textSize = 34) {
    // The label is the return value, and the box and the icon go out through the references, for
    // views that keep the three in separate fields.
    const auto amount = Amount(parent, "MoneyUI", "+0", textSize);
    box = amount.root.Named("RewardBox");
    icon = amount.icon;
    return amount.text.Named("RewardAmount");
}

}  // namespace

// The view sits on the row object itself and keeps references to the row's parts, so the returned
// view is enough to reach and update the row.
Ref<SNSFollowPopupItemView> FollowRow(Parent parent, ESNSType type) {
    const Network& network = *std::ranges::find(NETWORKS, type, &Network::type);
    const auto row = CardRow(parent).Height(ROW_HEIGHT).Named(EnumName(network.type));
    const Ref<SNSFollowPopupItemView> view = row.Add<SNSFollowPopupItemView>();
    view->_snsType = network.type;
    Icon(row, network.icon, 76);
    // The name over its reward, so that the name has the row's width to itself.
    const auto caption = Column(row, 2).Named("Caption").Grow();
    caption->SetAlignment(Align::Left);
    Label(caption, Key(NameKey(network.type)), HEADING.Sized(30).To(Align::Left)).Fill();
    view->TMP_RewardAmount = RewardBox(caption, view->RTF_RewardBox, view->IMG_RewardIcon, 30);
    const auto buttons = Box(row, "Buttons").Size(BUTTON_WIDTH, 88);
    // Both buttons stretch over the same fixed box, so swapping one for the other does not shift
    // the row. The row starts with Following hidden, as for a network that is not followed yet.
    view->BTN_TryFollow =
        view->Bind(Ref<Button>(TextButton(buttons, Key("SNS_FWPOPUP_ITEM_FOLLOW")).Named("TryFollow").Stretch()));
    view->BTN_Following = view->Bind(Ref<Button>(
        TextButton(buttons, Key("SNS_FWPOPUP_ITEM_FOLLOWING"), "Btn_Gray").Named("Following").Stretch().Hidden()));
    view->TMP_TryFollow = CaptionOf(view->BTN_TryFollow);
    view->TMP_Following = CaptionOf(view->BTN_Following);
    return view;
}

namespace {

// The view gathers the rows in _itemViews in the order of the table. The canvas is returned
// hidden, so creating the popup does not yet show it.
Ref<GameObject> BuildFollowPopup(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "SNSFollowPopupView", POPUP_ORDER);
    const Ref<SNSFollowPopupView> view = canvas.Add<SNSFollowPopupView>();
    const Popup popup = PopupFrame(canvas, "Popup", Key("SNS_FWPOPUP_TITLE"), PINK, {.width = 680});
    view->TMP_PopupTitle = popup.title;
    view->BTN_Close = view->Bind(Ref<Button>(popup.close));
    view->TMP_FollowUs = Paragraph(popup.body, Key("SNS_FWPOPUP_FOLLOWUS"));
    for (const Network& network : NETWORKS) view->_itemViews.push_back(FollowRow(popup.body, network.type));
    return canvas.Hidden();
}

// One popup serves all the networks: each has its own background, tagged with its type, and the
// view gets the whole list to choose from.
Ref<GameObject> BuildSinglePopup(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "SNSFollowSinglePopupView", POPUP_ORDER);
    const Ref<SNSFollowSinglePopupView> view = canvas.Add<SNSFollowSinglePopupView>();
    view->_canvasGroup = canvas.Ensure<CanvasGroup>();
    const Popup popup = PopupFrame(canvas, "Popup", Key("SNS_FWSGPOPUP_FOLLOW"), PINK, {.popsIn = false});
    view->TMP_Follow = popup.title;
    view->RTF_Contents = popup.window;
    view->BTN_Close = view->Bind(Ref<Button>(popup.close));
    // The stage has a fixed height and the backgrounds stretch over it, one on top of another.
    // They start hidden, and the popup's size does not depend on which of them is shown.
    const auto stage = Box(popup.body, "Backgrounds").Height(300).Fill();
    for (const Network& network : NETWORKS) {
        const auto background = Column(stage, 8).Named(EnumName(network.type)).Stretch().Hidden();
        const Ref<SNSFollowSinglePopupBgView> bg = background.Add<SNSFollowSinglePopupBgView>();
        bg->_snsType = network.type;
        Showpiece(background, network.icon, 200, network.color);
        bg->TMP_SNSName = Label(background, Key(NameKey(network.type)), HEADING);
        view->_bgViews.push_back(bg);
    }
    view->TMP_Message = Paragraph(popup.body, Key("SNS_FWSGPOPUP_MESSAGE"));
    // The follow and following buttons share this box, so they take the same place and size.
    const auto align = Box(popup.body, "TryFollowAlign").Size(420, 100);
    view->RTF_TryFollowAlign = align;
    // This button holds a caption and a reward side by side, so it is put together from a bare
    // button and a row, not made by TextButton.
    const auto tryFollow = PushButton(align).Named("TryFollow").Stretch();
    const auto inside = Row(tryFollow, 10).Stretch();
    view->TMP_Get = Label(inside, Key("SNS_FWSGPOPUP_FOLLOW"), CAPTION.Sized(32));
    // RewardBox must have somewhere to put its box, but this view keeps no field for one, so the
    // reference is dropped when the builder returns.
    Ref<RectTransform> unused;
    view->TMP_RewardAmount = RewardBox(inside, unused, view->IMG_RewardIcon);
    view->BTN_TryFollow = view->Bind(Ref<Button>(tryFollow));
    view->BTN_Following = view->Bind(Ref<Button>(
        TextButton(align, Key("SNS_FWSGPOPUP_FOLLOWING"), "Btn_Gray").Named("Following").Stretch().Hidden()));
    view->TMP_Following = CaptionOf(view->BTN_Following);
    return canvas.Hidden();
}

Ref<GameObject> BuildInvitePopup(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "InviteFrieldsPopupView", POPUP_ORDER);
    const Ref<InviteFrieldsPopupView> view = canvas.Add<InviteFrieldsPopupView>();
    const Popup popup = PopupFrame(canvas, "Popup", Key("INVITE_FRIENDS_POPUP_TITLE"), GREEN);
    view->TMP_Title = popup.title;
    view->BTN_Close = view->Bind(Ref<Button>(popup.close));
    Showpiece(popup.body, "Icon/Share", 200, GREEN);
    view->TMP_MESSAGE = Paragraph(popup.body, Key("INVITE_FRIENDS_POPUP_MSG"));
    // The figure comes from the helper's own constant and is written once, when the popup is
    // built. The view gets no reference to it.
    Amount(popup.body, "JewelUI", Format("+{0}", InviteFriendsHelper::REWARD_JEWEL));
    const auto share = TextButton(popup.body, Key("INVITE_FRIENDS_POPUP_SHARE")).Named("TryShare").Width(360);
    view->BTN_TryShare = view->Bind(Ref<Button>(share));
    view->TMP_TryShare = CaptionOf(share);
    return canvas.Hidden();
}

// The title, message, link and button start without text and are handed to the view as labels to
// fill. The frame has no close button, which leaves the link and OK as the controls bound here.
Ref<GameObject> BuildRefundHelp(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "AppleRefundHelpPopupView", POPUP_ORDER);
    const Ref<AppleRefundHelpPopupView> view = canvas.Add<AppleRefundHelpPopupView>();
    const Popup popup = PopupFrame(canvas, "Popup", "", BLUE, {.width = 660, .hasClose = false, .popsIn = false});
    view->IMG_Dimd = popup.dim;
    view->RTF_Contents = popup.window;
    view->TXT_Title = popup.title;
    view->TXT_Message = Paragraph(popup.body, "", BODY.Sized(25));
    // The paragraph itself is made tappable, so button and label share one object. That is why the
    // label is fetched from the link itself, where CaptionOf would search a button's children.
    const auto link = Tappable(Paragraph(popup.body, "", BODY.In(BLUE)).Named("AppleLink"));
    view->BTN_AppleLink = view->Bind(link);
    view->TXT_AppleLink = link->GetComponent<TextLabel>();
    const auto ok = TextButton(popup.body, "").Named("Ok").Width(320);
    view->BTN_OK = view->Bind(Ref<Button>(ok));
    view->TXT_BtnOKCaption = CaptionOf(ok);
    // The director takes the popup's group and the window's transform, with a duration of 0.2
    // seconds. The frame's own pop is switched off above, which leaves the window to one
    // animation.
    view->_showHideDirector = canvas.Add<ShowHideDirector>();
    view->_showHideDirector->duration = 0.2f;
    view->_showHideDirector->canvasGroupList = {popup.root.Group()};
    view->_showHideDirector->transforms = {popup.window.rect};
    return canvas.Hidden();
}

// Unlike the popups above, the sheet is returned without being hidden. Its buttons call the
// sheet's methods directly, and the close button and Cancel share one handler, so both ways out
// end the same.
Ref<GameObject> BuildShareSheet(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "ShareSheet", SHEET_ORDER);
    const Ref<ShareSheetView> sheet = canvas.Add<ShareSheetView>();
    const Popup popup = PopupFrame(canvas, "Sheet", Key("SHARE_SHEET_TITLE"), BLUE);
    OnPress(popup.close, *sheet, &ShareSheetView::Cancel);
    sheet->panel = popup.root;
    Showpiece(popup.body, "Icon/Share", 150, GREEN);
    const auto card = CardRow(popup.body);
    sheet->messageText = Paragraph(card, "", BODY).Grow();
    Paragraph(popup.body, Key("SHARE_SHEET_NOTE"), NOTE);
    const auto buttons = Row(popup.body, 24);
    OnPress(TextButton(buttons, Key("CANCEL"), "Btn_Orange").Named("Cancel"), *sheet, &ShareSheetView::Cancel);
    OnPress(TextButton(buttons, Key("SHARE_SHEET_COPY")).Named("Copy"), *sheet, &ShareSheetView::Copy);
    // The note hangs from the canvas and not from the sheet's body, so its coming and going does
    // not shift the rows.
    const auto note = Balloon(canvas).Named("Copied").At(Align::Center).Hidden();
    Label(note, Key("SHARE_SHEET_COPIED"), BODY);
    sheet->copiedNote = note;
    return canvas;
}

void AddGalleryViews() {
    Gallery::AddView("social/follow", [](GalleryRun&) { SNSFollowManager::ShowSNSPopup({}); }).InGame();
    for (const Network& network : NETWORKS) {
        // These entries drive the controller by hand, so the order matters: Init first, then the
        // view is created, and only then is there a view to show. The type is copied into the
        // entry, which runs long after the loop. Half a second then passes before the entry ends.
        Gallery::AddView("social/single_" + EnumName(network.type), [type = network.type](GalleryRun& run) {
            SNSFollowManager::Init();
            auto& controller = SNSFollowManager::SinglePopupController();
            controller.CreatePopupView();
            controller.PopupView()->Show(type, SNSFollowManager::GetIsFollowing, {}, {}, {});
            run.RunFor(0.5f);
        }).InGame();
    }
    Gallery::AddView("social/invite", [](GalleryRun&) { InviteFriendsHelper::ShowPopup({}); }).InGame();
    Gallery::AddView("social/refund_help", [](GalleryRun& run) {
        CustomerServiceManager::Instance().TryOpenAppleRefundHelpPopup();
        run.RunFor(0.5f);
    });
    Gallery::AddView("platform/share_sheet", [](GalleryRun&) {
        Platform::Current().shareSheet->Share(
            {.subject = InviteFriendsHelper::SHARE_SUBJECT, .link = "https://invite.example/patchora"}, {});
    });
}

}  // namespace

// The paths are the constants of the classes that own the popups, so a changed path moves the
// template with it. Nothing is built here: the builders are handed over as functions.
void RegisterSocialViews() {
    Resources::AddTemplate(SNSFollowPopupController::VIEW_PATH, BuildFollowPopup);
    Resources::AddTemplate(SNSFollowSinglePopupController::VIEW_PATH, BuildSinglePopup);
    Resources::AddTemplate(InviteFriendsHelper::VIEW_PATH, BuildInvitePopup);
    Resources::AddTemplate(CustomerServiceManager::APPLE_REFUND_HELP_POPUP_PATH, BuildRefundHelp);
    Resources::AddTemplate(ShareSheetView::PATH, BuildShareSheet);
    AddGalleryViews();
}

// Both buttons start hidden and lie in the same slot, which has room for one of them. The
// TopButtonView holds the two.
void AddTopButtons(const HudLayers& hud) {
    const auto slot = Box(hud.hud, "TopButtons").Size(TOP_BUTTON_SIZE, TOP_BUTTON_SIZE);
    // Under the star bar, clear of the columns of buttons at both sides.
    slot.Pin(Align::Top, 0, -(HudLayers::TOP_BAR_HEIGHT + 8));
    const Ref<TopButtonView> top = slot.Add<TopButtonView>();

    const auto invite = IconButton(slot, "Icon/Share", "Btn_Cream", TOP_BUTTON_SIZE).Named("InviteFriends").Hidden();
    // The component is added to the button's own object and also told of it through _btnSelf. The
    // follow button below is wired the same way and has a badge besides.
    top->_invite = invite.Add<InviteFriendsButton>();
    top->_invite->_btnSelf = invite;

    const auto follow = IconButton(slot, "Icon/Heart", "Btn_Cream", TOP_BUTTON_SIZE).Named("SNSFollow").Hidden();
    top->_sns = follow.Add<SNSFollowButton>();
    top->_sns->_btnSelf = follow;
    top->_sns->GO_Reddot = Badge(follow).Named("Reddot");

    // The social area gets its reference here; without it the slot would stand in the HUD with
    // nothing in that area to drive it.
    hud.manager->Area<SocialButtons>()._topButtonView = top;
}
