/*
 * Builds the desktop's own advertisements, a full-screen card, a banner and a rectangle, and the
 * popup that announces a break for one, and registers each as a template under the path that its
 * class declares. A builder makes a canvas, adds the component that drives it and stores the
 * widgets in that component's fields. The three posters supply picture, colour and text keys to
 * the card and both strips. RegisterAdContent also adds the settings resources and the gallery
 * views, which reach the templates by the same paths.
 */
#include "content/views/ad_views.h"

#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/prepared_save.h"
#include "engine/core/format.h"
#include "platform/desktop/ads/ad_card.h"
#include "platform/desktop/ads/ad_house.h"
#include "platform/desktop/ads/ad_strip.h"
#include "services/ads/exchange/vrn_dsp_settings.h"
#include "services/ads/intervals/diswp_view.h"
#include "services/ads/mediation/amazon_setting.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popups/beside_the_player.h"
#include "ui/kit/views/show_hide_director.h"

using namespace ui;

namespace {

// The banner shows over the HUD, its panels and the reward track, which keep the foot of the screen free for it, and
// under the screens whose controls reach down there. The medium rectangle, which would stand in the middle of a panel,
// lies under the panels.
constexpr int BANNER_ORDER = HudOrder::BANNER, RECTANGLE_ORDER = HudOrder::HUD + 5,
              ANNOUNCEMENT_ORDER = HudOrder::TRANSITION + 5;
// Over everything, the loading screen too.
constexpr int CARD_ORDER = 30'000;
constexpr float STRIP_HEIGHT = 112;
// The banner has to fit in the height kept free for it at the foot of the HUD. A strip made taller
// than that stops the build here instead of lying over controls.
static_assert(STRIP_HEIGHT <= HudLayers::BANNER_HEIGHT);

// What the game advertises to itself. The texts are HOUSE_AD_TITLEn and HOUSE_AD_LINEn.
struct Poster {
    // Counts from 1 and picks the texts: number 2 gives HOUSE_AD_TITLE2 and HOUSE_AD_LINE2.
    int number;
    const char* picture;
    Color color;

    Words Title() const { return Key(Format("HOUSE_AD_TITLE{0}", number)); }
    Words Line() const { return Key(Format("HOUSE_AD_LINE{0}", number)); }
};
// The order matters. The banner takes index 1 and the rectangle index 2, and number has to stay
// one above the index, because the gallery plays poster.number - 1 on a card whose sheets were
// added in this order.
constexpr Poster POSTERS[] = {{1, "Donut", PURPLE}, {2, "Coke", TEAL}, {3, "Potato", ORANGE}};

// The listener keeps a reference to the event, not a copy, so the event must live as long as the
// listener does. Callers here pass an event that is a field of the same component they name as
// owner.
void ReportTaps(const ui::Node& node, Owner owner, Event<>& clicked) {
    Tappable(node)->onClick.Add(owner, [&clicked] { clicked.Raise(); });
}

Widget<Image> AddPoster(Parent parent, const Poster& poster) {
    const auto sheet = Picture(parent, "").Named("Poster").Tinted(poster.color).Stretch();
    Rays(sheet, 1100, Highlight(poster.color, 0.5f)).At(0, 130);
    Icon(sheet, poster.picture, 420).At(0, 130);
    const auto words = Column(sheet).Width(640).At(0, -230);
    Label(words, poster.Title(), TITLE.Sized(68));
    Paragraph(words, poster.Line(), CAPTION.Sized(36));
    return sheet;
}

Ref<GameObject> BuildCard(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "AdCard", CARD_ORDER);
    const Ref<AdCard> card = canvas.Add<AdCard>();
    // The sheets are all stretched over the canvas and so lie on top of each other. They go into
    // posters in table order, so that one can be picked by its index, and a tap on any of them
    // raises the same event.
    for (const Poster& poster : POSTERS) {
        const auto sheet = AddPoster(canvas, poster);
        ReportTaps(sheet, card, card->clicked);
        card->posters.push_back(sheet);
    }

    // Made after the sheets, so that the ring, the mark, the close button and the reward note are
    // drawn over them.
    const auto safe = SafePanel(canvas);
    const FillGauge ring = RingGauge(safe, 100, YELLOW, 1);
    ring.root.At(Align::TopLeft, 80, -80);
    card->countdownRing = ring.fill;
    card->countdownText = Label(ring.root, "3", NUMBER).At(0, 0);
    Label(safe, Key("HOUSE_AD_MARK"), CAPTION.Sized(32)).At(Align::Top, 0, -80);
    OnPress(CloseButton(safe).At(Align::TopRight, -80, -80), *card, &AdCard::Close);

    const auto note = Row(safe).Named("RewardNote").On("Card").Pad({28, 18}).At(Align::Bottom, 0, 130);
    Icon(note, "Ad", 56);
    Label(note, Key("HOUSE_AD_REWARD"));
    card->rewardNote = note;
    return canvas;
}

// Gives the sheet that the advertisement goes on.
Widget<Image> AddStrip(const Widget<Canvas>& canvas, Vec2 size, Color color) {
    const Ref<AdStrip> strip = canvas.Add<AdStrip>();
    // One picture serves as both frame and background of the strip. The coloured sheet is its
    // child and fills it, so the poster's content and the taps belong to the sheet.
    const auto frame = Picture(SafePanel(canvas), "").Named("Strip").Size(size.x, size.y);
    strip->frame = frame;
    strip->background = frame;
    const auto sheet = Picture(frame, "").Named("Sheet").Tinted(color).Stretch();
    Label(sheet, Key("HOUSE_AD_SHORT_MARK"), CAPTION.Sized(22)).Pin(Align::TopRight, -12, -6);
    ReportTaps(sheet, strip, strip->clicked);
    return sheet;
}

Ref<GameObject> BuildBanner(Ref<Transform> parent) {
    const Poster& poster = POSTERS[1];
    const auto canvas = ScreenCanvas(parent, "AdBanner", BANNER_ORDER);
    // Icon, gap and words take 92 + 20 + 440 = 552 of the 720, which leaves 84 at either side and
    // keeps the text away from the mark in the top right corner.
    const auto row = Row(AddStrip(canvas, {720, STRIP_HEIGHT}, poster.color), 20).At(0, 0);
    Icon(row, poster.picture, 92);
    const auto words = Column(row, 0).Width(440);
    Label(words, poster.Title(), NUMBER.Sized(36));
    Label(words, poster.Line(), CAPTION.Sized(24));
    return canvas;
}

Ref<GameObject> BuildRectangle(Ref<Transform> parent) {
    const Poster& poster = POSTERS[2];
    const auto canvas = ScreenCanvas(parent, "AdRectangle", RECTANGLE_ORDER);
    // The column of 540 leaves 30 free at either side of the 600 wide sheet.
    const auto column = Column(AddStrip(canvas, {600, 500}, poster.color)).Width(540).At(0, 0);
    Icon(column, poster.picture, 260);
    Label(column, poster.Title(), TITLE);
    Paragraph(column, poster.Line(), CAPTION);
    return canvas;
}

Ref<GameObject> BuildAnnouncement(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "DISWPView", ANNOUNCEMENT_ORDER);
    const Ref<DISWPView> view = canvas.Add<DISWPView>();
    canvas.Add<FadedWhileSteeredThrough>();
    // The popup's own entrance is switched off, since the director added below is given the
    // popup's canvas group and window to work on.
    const Popup popup = PopupFrame(canvas, "AdBreak", "", TEAL, {.hasClose = false, .popsIn = false});
    popup.window.Add<BesideThePlayer>();
    view->TMP_PopupTitle = popup.title;
    // One icon column for each picture, pushed in the order of the list, so that an index means
    // the same in both.
    for (const char* picture : AD_BREAK_PICTURES) {
        const auto icon = Column(popup.body).Named("Icon").Fill();
        Showpiece(icon, picture);
        view->icons.push_back(icon);
    }
    Paragraph(popup.body, Key("DISWP_Msg"));

    const auto reward = PriceButton(popup.body, "MoneyUI", "", "Btn_Green");
    view->BTN_GetReward = view->Bind(Ref<Button>(reward.root.Named("GetReward").Width(400)));
    view->TMP_GetRewardCaption = reward.text;
    view->IMG_Icon = reward.icon;
    view->BTN_OK = view->Bind(Ref<Button>(TextButton(popup.body, Key("CURRENCY_REFORM_BTN")).Named("OK").Width(320)));

    view->director = canvas.Add<ShowHideDirector>();
    view->director->duration = 0.2f;
    view->director->canvasGroupList = {popup.root.Group()};
    view->director->transforms = {popup.window.rect};
    return canvas;
}

void AddAdGallery() {
    for (const Poster& poster : POSTERS) {
        // The lambda may keep a reference to the poster because POSTERS lives as long as the
        // program. For number 2 it plays index 1 with false as the second argument; numbers 1 and
        // 3 pass true.
        Gallery::AddView(Format("ads/card{0}", poster.number), [&poster](GalleryRun&) {
            Template(AdCard::PATH).Build()->GetComponent<AdCard>()->Play(poster.number - 1, poster.number != 2);
        });
    }
    Gallery::AddView("ads/announcement", [](GalleryRun&) {
        const Ref<DISWPView> view = Template(DISWPView::PATH).Instantiate<DISWPView>();
        view->Init();
        view->Show(150, {});
    });
    Gallery::AddView("ads/rectangle", [](GalleryRun&) {
        AdHouse::CreateStrip(true, AdViewPosition::BottomCenter, {})->gameObject->SetActive(true);
    }).Sized(540, 960);
    Gallery::AddView("ads/banner", [](GalleryRun&) {}).InGame(saves::AllBuilt());
}

// The desktop's services only need ids to be there.
void AddAdSettings() {
    Resources::Add<AmazonSetting>(AmazonSetting::RESOURCE_PATH, [] {
        const AmazonSetting::PlatformInfo ids{"local", {"slot-banner", "slot-interstitial", "slot-rewarded"}};
        // Both platform entries get the same ids.
        return std::make_shared<AmazonSetting>(AmazonSetting{ids, ids});
    });
    // A key would put the exchange ahead of the mediation.
    Resources::Add<VrnDspSettings>(VrnDspSettings::ResourcesPath, [] {
        // Only the two unit ids are given. The other members keep their defaults.
        return std::make_shared<VrnDspSettings>(VrnDspSettings{.interstitialUnitAndroid = "exchange-interstitial",
                                                               .rewardedUnitAndroid = "exchange-rewarded"});
    });
}

}  // namespace

void RegisterAdContent() {
    Resources::AddTemplate(AdCard::PATH, BuildCard);
    Resources::AddTemplate(AdStrip::BANNER_PATH, BuildBanner);
    Resources::AddTemplate(AdStrip::RECTANGLE_PATH, BuildRectangle);
    Resources::AddTemplate(DISWPView::PATH, BuildAnnouncement);
    AddAdSettings();
    AddAdGallery();
}
