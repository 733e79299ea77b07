/*
 * Puts the shared widgets into the gallery with enough content to show them at work. The bars,
 * toast, focus, scroll and transformer functions build their screen on an inactive Page, open it,
 * and only then drive the widgets through calls such as Init, Play or ScrollToIndex. Fields that a
 * widget reads when it starts therefore have to be filled before Open. The two loading scenes
 * build no Page and call SimpleLoading directly. RegisterWidgetGallery ties the functions to their
 * gallery names and gives some of them time to play.
 */
#include "content/gallery.h"
#include "content/models/showroom.h"
#include "content/views/widgets.h"
#include "framework/gameplay/text_helper.h"
#include "ui/hud/widgets/color_effects.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/widgets/focus_overlay.h"
#include "ui/hud/widgets/stage_progress_ui.h"
#include "ui/hud/widgets/star_progress_ui.h"
#include "ui/kit/links/text_links.h"
#include "ui/kit/motion/simple_transformer.h"
#include "ui/kit/overlays/simple_loading.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "ui/kit/scroll/custom_scroll_view.h"
#include "ui/kit/scroll/scroll_item_component.h"
#include "ui/kit/scroll/snap_scroll_view.h"

using namespace ui;

namespace {

// A screen that is built while inactive, as templates are.
class Page {
public:
    // The holder is made by its member initialiser, before this body runs. It must be switched off
    // before the canvas goes under it, or the screen would be built under an active parent.
    Page() {
        _holder->SetActive(false);
        screen = ScreenCanvas(_holder, "Screen");
    }
    // Wakes the finished screen and lets two frames pass, so that the widgets have started before
    // the caller drives them.
    void Open(GalleryRun& run) {
        _holder->SetActive(true);
        run.RunFor(2 * GalleryRun::FRAME);
    }

    Widget<Canvas> screen;

private:
    Ref<GameObject> _holder = GameObject::Create("Holder");
};

void ShowBars(GalleryRun& run) {
    Page page;
    const auto column = Column(page.screen, 24).Pin(Align::Top, 0, -40);
    const auto money = CounterPill(column, "Money", "1.25K");
    const Widget<StarProgressUI> stars = BuildStarBar(column);
    const Widget<StageProgressUI> stage = BuildStageBar(column);
    const auto effects = Row(column);
    Icon(effects, "JewelUI", 96);
    // The same icon stands plain, fully grey and 0.7 white in one row, so that the effects can be
    // compared.
    Icon(effects, "JewelUI", 96).Add<UIGrayscaleController>()->SetGrayAmount(1);
    Icon(effects, "JewelUI", 96).Add<UIWhiteScaleController>()->SetEffectAmount(0.7f);
    // A child of the screen and not of the column, whose layout would otherwise place it. Its
    // icons are aimed at the pill's own icon.
    const auto effector = BuildCurrencyEffector(page.screen, "Money", "Money", money.icon.rect);
    effector->spread.finishWaitTime = 0.3f;
    page.Open(run);

    stars->Set(false, 11, 40, 120, Vec::ZERO, false);
    // BuildStarBar leaves the badge hidden, so it has to be switched on to be seen.
    stars->GO_Reddot->SetActive(true);
    stage->Init();
    // BuildStageBar gives the sliders a range of 0 to 100, so 57 is a little over half.
    stage->SetProgress(57, true);
    effector->Play(15);
}

void ShowToast(GalleryRun& run) {
    Page page;
    const auto notice = Column(page.screen).On("Card").Width(620).Pad(30).At(0, -200);
    Paragraph(
        notice,
        "<link=\"PrivacyPolicy\"><u>Privacy policy</u></link> · <link=\"TermsOfService\"><u>Terms of use</u></link>")
        .Add<PolicyTMPLink>();
    page.Open(run);
    SimpleToastMessage::Show(Common::Helper::GetLanguageLocale("DIRECTION_CHARACTER_3_TALK2"));
}

void ShowFocus(GalleryRun& run) {
    // The button and the focus tween share this place; moving only one of them would part them.
    constexpr Vec2 PLACE{140, -300};
    BuildShowroom();
    Page page;
    IconButton(page.screen, "Icon/Quest").At(PLACE.x, PLACE.y);
    page.Open(run);
    Template(UpdateTransparentPartShader::PATH)
        .Instantiate<UpdateTransparentPartShader>()
        ->FocusTween(PLACE, Vec2(900), Vec2(170), 0.5f);
}

// Builds one row with an empty label. The number is written when the row is told its index, so one
// row can serve different entries: index 0 reads 1, index 499 reads 500.
Ref<GameObject> BuildListItem(Ref<Transform> parent) {
    const auto card = Row(parent).On("Card").Size(560, 100).Pad({24, 8});
    Icon(card, "Money");
    const Ref<TextLabel> label = Label(card, "", HEADING);
    card.Add<ScrollItemComponent>()->onUpdateDataWithIndex.Add(
        label, [label](int index) { label->SetText(ToText(index + 1)); });
    return card;
}

Ref<CustomScrollView> BuildRecyclingList(Parent parent) {
    const auto area = Make<ScrollRect>(parent, "List").Size(640, 560).On("Well");
    area->viewport = Make<RectMask>(area, "Viewport").Stretch(12).Solid().rect;
    const auto list = area.Add<CustomScrollView>();
    list->scrollRect = area;
    // The scroll rect and the list must work on the same content box. It stays empty here;
    // ShowScrollViews supplies the data through Init.
    list->content = area->content = Box(area->viewport, "Content");
    list->enableFocusScaling = true;
    list->focusScale = 1.05f;
    return list;
}

Ref<SnapScrollView> BuildPages(Parent parent) {
    const auto pages = Make<SnapScrollView>(parent, "Pages").Size(640, 320).On("Well");
    pages->horizontal = true;
    pages->vertical = false;
    pages->viewport = Make<RectMask>(pages, "Viewport").Stretch(12).Solid().rect;
    // The viewport is 640 less 12 a side, so 616 wide. A page of 280 in its middle leaves (616 -
    // 280) / 2 = 168 a side, which is the padding below; change one of these sizes and the padding
    // must follow.
    const auto row = Row(pages->viewport, 20).Pin(Align::Left);
    pages->content = row.rect;
    // Room for the first and the last page to come to the middle.
    pages->HLG_Contents = row.Pad({168, 0});
    for (int stage = 0; stage < 5; ++stage) {
        // Overwritten on each turn, so it ends up as the last page. The pages are equal in size,
        // so that one can stand for the others.
        pages->RTF_Item = Box(row, "Page").Size(280, 260).On("Card");
        Icon(pages->RTF_Item, Format("Stage{0}Logo", stage), 200);
    }
    return pages;
}

void ShowScrollViews(GalleryRun& run) {
    constexpr const char* ITEM = "Gallery/ListItem";
    // The template must be filed before Init below, which refers to it by this name.
    Resources::AddTemplate(ITEM, BuildListItem);
    Page page;
    const auto column = Column(page.screen, 30).On("Panel").Pad(24);
    const Ref<CustomScrollView> list = BuildRecyclingList(column);
    const Ref<SnapScrollView> pages = BuildPages(column);
    page.Open(run);

    // The parentheses matter: this is a thousand zeros, where braces would give a list of two
    // numbers. The map holds ITEM under 0, so the entries share one template.
    list->Init(std::vector(1000, 0), [](int index) { return index; }, {{0, ITEM}});
    list->SetCrossAxisAlignment(ECrossAxisAlignment::Center);
    list->ScrollToIndex(499, true);
    pages->Init();
    pages->ResetItemNormals();
    pages->GoItemPos(2, false);
}

// Icons that set off one after another trace a curved flight, and a straight one that turns and grows.
void ShowTransformer(GalleryRun& run) {
    constexpr int ICONS = 7;
    Page page;
    const auto mover = page.screen.Add<SimpleTransformer2>();
    mover->curves = {{"Even", Curve::Linear()}};
    // Files a node's pose under a key. The flights below name their poses and curve by these
    // strings, so the spelling must match.
    const auto addPose = [&](const char* key, const ui::Node& node) {
        mover->infos.emplace_back(node.Add<SimpleTransformInfo>())->Key = key;
    };
    // Apex and Large are bare boxes that only mark a pose; Bag is also a picture to fly to.
    addPose("Apex", Box(page.screen).At(0, 800));
    addPose("Bag", Icon(page.screen, "MoneyBag", 120).At(270, 100));
    addPose("Large", Box(page.screen).At(270, -300).Turned(-120).Scaled(2));
    page.Open(run);

    for (int i = 0; i < ICONS; ++i) {
        mover->ChangePositionBezier(Icon(page.screen, "Money").At(-290, 100).rect,
                                    SimpleTransformer2::EUpdateOption::Update, 1, "Apex", "Bag", "Even", {});
        // The flags are combined, so the star takes its place, turn and size from Large: (270,
        // -300), -120 and 2.
        mover->Change(Icon(page.screen, "Star", 50).At(-290, -300).rect,
                      SimpleTransformer2::Position | SimpleTransformer2::Rotation | SimpleTransformer2::Scale, 1,
                      "Large", "Even", {}, true);
        // About 0.13 passes between launches. When the loop ends, the first pair set off 0.9 ago
        // and the last 0.13 ago, which spreads the icons along their paths.
        run.RunFor(0.9f / ICONS);
    }
}

}  // namespace

void RegisterWidgetGallery() {
    Gallery::AddView("widgets/bars", ShowBars).After(1.05f);
    Gallery::AddView("widgets/toast", ShowToast);
    Gallery::AddView("widgets/focus", ShowFocus);
    Gallery::AddView("widgets/scroll_views", ShowScrollViews);
    // One frame is enough here, since ShowTransformer has already let its flights run.
    Gallery::AddScene("widgets/transformer", ShowTransformer).After(GalleryRun::FRAME);
    Gallery::AddScene("widgets/spinner", [](GalleryRun&) {
        BuildShowroom();
        SimpleLoading::ShowPartsOfScreen();
    }).After(0.5f);
    // Needs no showroom behind it: the curtain's colour is plain DUSK, while the spinner's dim has
    // an alpha of 0.45 and lets the scene through.
    Gallery::AddScene("widgets/curtain", [](GalleryRun&) { SimpleLoading::ShowFullOfScreen(); }).After(0.5f);
}
