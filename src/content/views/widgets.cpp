/*
 * Builds the widgets that several screens share: the toast, the loading layers, the dim with a
 * hole, the flying currency icons and the star and stage bars. The builders make the nodes and
 * hand them to the view components through their fields; the movement and the changing values are
 * left to those components. RegisterWidgets files the toast, loading and focus overlay as
 * templates, with settings for the first two, while the other builders are called directly by the
 * screens that need them. What a view shows can thus come from two places, its builder and its
 * settings.
 */
#include "content/views/widgets.h"

#include "content/kit/sprites.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/widgets/focus_overlay.h"
#include "ui/hud/widgets/stage_progress_ui.h"
#include "ui/hud/widgets/star_progress_ui.h"
#include "ui/hud/world/money_changer.h"
#include "ui/kit/overlays/simple_loading.h"
#include "ui/kit/overlays/simple_toast_message.h"

using namespace ui;

namespace {

// Over every popup, and under the start-up screen.
constexpr int TOAST_ORDER = 15000, LOADING_ORDER = 14000;
constexpr float FLYING_ICON_SIZE = 84;
// Where a notice rises from: it comes to rest just below the top bar, above the titles of the popups and screens that
// it speaks about.
constexpr float TOAST_FROM_TOP = 225;
// Over the world, with no screen to speak about, a notice rests with its top just below the top bar's counters and the
// share button under them, no wider than the room between the columns of buttons at the sides, and grows downwards
// with its lines, so that it covers none of what the player reads or presses there.
constexpr float TOAST_TOP_OVER_THE_WORLD = 230, TOAST_WIDTH = 620, TOAST_WIDTH_OVER_THE_WORLD = 480;
// A play seldom shows more; the pool grows when one does.
constexpr int READY_ICONS = 16;

// Makes one icon of the pool, with a group so that it can be faded as a whole. Only money also
// carries a MoneyChangerForUI, which works on the very image that the particle shows.
Ref<CurrencyParticle> BuildFlyingIcon(Parent parent, std::string_view sprite, bool isMoney) {
    const Widget<Image> icon = Icon(parent, sprite, FLYING_ICON_SIZE).Named("Particle").At(0, 0);
    const auto particle = icon.Add<CurrencyParticle>();
    particle->rectTransform = icon.rect;
    particle->icon = icon;
    particle->group = icon.Group();
    if (isMoney) icon.Add<MoneyChangerForUI>()->Img_Money = icon;
    return particle;
}

Ref<GameObject> BuildToast(Ref<Transform> parent) {
    // No order is given here, unlike for the loading canvas: the toast's comes from sortingOrder
    // in its settings.
    const Widget<Canvas> canvas = ScreenCanvas(parent, "Toast");
    const auto view = canvas.Add<SimpleToastMessageView>();
    view->canvas = canvas;
    view->rtfAlign = Box(canvas, "Align").At(Align::Top, 0, -TOAST_FROM_TOP);
    // The item comes to rest REST_Y away from where it is placed, so that distance is taken off
    // first: the start plus REST_Y gives -230, the wanted resting place.
    view->overTheWorld = {{0, -TOAST_TOP_OVER_THE_WORLD - SimpleToastMessageItemView::REST_Y},
                          TOAST_WIDTH_OVER_THE_WORLD};

    const auto strip = Column(view->rtfAlign).Named("Strip").Width(TOAST_WIDTH).Pad({32, 22}).On("Round").At(0, 0);
    const auto item = view->itemView = strip.Add<SimpleToastMessageItemView>();
    item->imageBg = strip.rect->GetComponent<Image>();
    // A notice must not swallow touches meant for what lies under it, so its picture takes none,
    // and neither does its group below.
    item->imageBg->raycastTarget = false;
    item->tmpMessage = Paragraph(strip, "", BODY.Sized(32).In(WHITE));
    item->canvasGroup = strip.Group();
    // Unseen until the view fades it in.
    item->canvasGroup->alpha = 0;
    item->canvasGroup->blocksRaycasts = false;
    // Steep at the start and level at the end, so the notice sets off fast and settles gently.
    item->curve = {{0, 0, 2, 2}, {1, 1, 0, 0}};
    return canvas;
}

// Makes one hidden layer. The result is filled by position, so its order must follow the fields of
// ScreenInfo; the dim goes in twice, once as the layer itself and once as the picture to colour.
// Colours and pictures are given in RegisterWidgets.
SimpleLoadingView::ScreenInfo BuildLoadingLayer(Parent parent, std::string name, float iconSize) {
    const Widget<Image> dim = Dim(parent).Named(std::move(name)).Hidden();
    return {dim, dim.Group(), dim, Icon(dim, "", iconSize).At(0, 0)};
}

Ref<GameObject> BuildLoading(Ref<Transform> parent) {
    const Widget<Canvas> canvas = ScreenCanvas(parent, "Loading", LOADING_ORDER);
    const auto view = canvas.Add<SimpleLoadingView>();
    view->partsOfScreen = BuildLoadingLayer(canvas, "Spinner", 140);
    view->fullOfScreen = BuildLoadingLayer(canvas, "Curtain", 260);
    return canvas;
}

// A ring of beads that swell towards its head.
SpritePtr SpinnerSprite() {
    constexpr int BEADS = 8;
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">)";
    for (int bead = 0; bead < BEADS; ++bead) {
        // Steps of 45 degrees, clockwise from the top, since y grows downwards in SVG: bead 0 lies
        // at (64, 18), bead 2 at (110, 64).
        const float angle = 2 * PI * bead / BEADS;
        // The radius grows from 7 to 14. Even the largest bead reaches only 46 + 14 + 1.5 = 61.5
        // from the centre, inside the 64 that the picture has. Dividing by a float keeps the blend
        // from being whole-number division, and the last bead comes out exactly YELLOW.
        svg += Format(R"(<circle cx="{0:F1}" cy="{1:F1}" r="{2}" fill="#{3}" stroke="#{4}" stroke-width="3"/>)",
                      64 + 46 * std::sin(angle), 64 - 46 * std::cos(angle), 7 + bead,
                      Lerp(CREAM, YELLOW, bead / (BEADS - 1.f)).ToHex(), INK.ToHex());
    }
    return Sprite::FromSvg(svg + "</svg>");
}

Ref<GameObject> BuildFocusOverlay(Ref<Transform> parent) {
    const Ref<UpdateTransparentPartShader> overlay = BuildHoleDim(parent, "FocusDimed");
    // The overlay is the plain hole dim plus a canvas component that works on the same image.
    // BuildHoleDim leaves this out, so its other callers get a dim that keeps its place among
    // their own nodes.
    overlay->gameObject->AddComponent<AlwaysOnTopCanvas>()->image = overlay->image;
    return overlay->gameObject;
}

}  // namespace

// The component sits on the root and the picture on a child, so the picture can be switched off
// while the component stays active.
Ref<UpdateTransparentPartShader> BuildHoleDim(Parent parent, std::string name) {
    const auto root = Box(parent, std::move(name));
    const auto image = Make<TransparentPartImage>(root, "Dim").Tinted(DUSK.WithAlpha(0.7f));
    // While it is shown, the dim takes touches.
    image->raycastTarget = true;
    image->material = Material::Create({}, Shader::Hole);
    // Built switched off: nothing is dimmed until the image is enabled.
    image->SetEnabled(false);
    const Ref<UpdateTransparentPartShader> shader = root.Add<UpdateTransparentPartShader>();
    shader->image = image;
    return shader;
}

Ref<CustomeCurrencyEffector> BuildCurrencyEffector(Parent parent, std::string name, std::string_view icon,
                                                   Ref<RectTransform> target, bool isMoney) {
    const auto effector = Make<CustomeCurrencyEffector>(parent, std::move(name)).Size(0, 0).At(0, 0);
    effector->autoInitOnStart = true;
    // The pool starts with as many icons as a play is set to use by default.
    effector->particleCount = effector->autoGenerateCount = READY_ICONS;
    // The name is copied into a string because the function is kept and called later, when the
    // text behind the string_view may be gone.
    effector->particleOrigin = [sprite = std::string(icon), isMoney](Ref<Transform> under) {
        return BuildFlyingIcon(under, sprite, isMoney);
    };
    effector->AbsorbCenterPoint = target;

    // The icons burst out, swell as they slow, hang a moment, and gather speed on their way in.
    const Curve slowing{{0, 0, 2.6f, 2.6f}, {1, 1, 0, 0}}, quickening{{0, 0, 0, 0}, {1, 1, 2.2f, 2.2f}};
    effector->spread.centerPoint = Box(effector, "SpreadPoint").At(0, 0);
    // One curve drives both place and size, so an icon reaches its full size just as it stops.
    effector->spread.moveCurve = effector->spread.scaleCurve = slowing;
    // For an icon of 84, the burst starts at about 25 and opens to 84; the flight in shrinks it to
    // about 55.
    effector->spread.startScale = 0.3f;
    effector->spread.endScale = 1;
    effector->spread.maxDistance = 160;
    effector->absorb.centerPoint = Box(effector, "AbsorbPoint").At(0, 0);
    effector->absorb.moveCurve = effector->absorb.scaleCurve = quickening;
    effector->absorb.endScale = 0.65f;
    return effector;
}

Widget<StarProgressUI> BuildStarBar(Parent parent) {
    const auto bar = Make<StarProgressUI>(parent, "StarBar").Size(300, 80);
    // The gauge starts 52 in from the left, which leaves the bar's end to the star.
    const auto gauge = Gauge(bar, YELLOW).Stretch({52, 19, 0, 19});
    bar->slider = gauge;
    bar->TMP_Exp = Label(gauge, "", CAPTION).Named("Exp").Stretch({30, 0, 12, 2});
    bar->RTF_Star = Icon(bar, "Star", 92).At(Align::Left, 42, 2);
    bar->TMP_Level = Label(bar->RTF_Star, "1", NUMBER.Sized(34)).Named("Level").Size(56, 48).At(0, -4);
    bar->GO_Reddot = Badge(gauge).Hidden();

    // A box stretched over the whole bar, so that a tap on the star or the gauge counts alike.
    const Ref<Button> button = bar->BTN_BattlePath = Tappable(Box(bar, "RewardTrack").Stretch());
    const Ref<StarProgressUI> view = bar;
    // The view is handed the button that was pressed, the same one it holds as BTN_BattlePath.
    button->onClick.Add(view, [view, button] { view->OnButtonEvent(button); });
    return bar;
}

Widget<StageProgressUI> BuildStageBar(Parent parent) {
    const auto bar = Make<StageProgressUI>(parent, "StageBar").Size(460, 96);
    const auto body = Box(bar, "Body").Stretch();
    bar->spriteStorage = Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    bar->progressTransform = body;
    bar->progressGroup = body.Group();

    // Leaves a track of 460 - 2 * 78 = 304 by 96 - 2 * 27 = 42. The logos are 96 wide, so each
    // covers 18 of the track's end.
    constexpr Insets BETWEEN_LOGOS{78, 27};
    // The white bar comes before the green one, which has to lie over it.
    bar->sliderBackground = Gauge(body, WHITE).Stretch(BETWEEN_LOGOS);
    bar->slider = Gauge(body, GREEN).Stretch(BETWEEN_LOGOS);
    // Only the back bar's track shows.
    bar->slider->GetComponent<Image>()->SetEnabled(false);
    // This is the fill's image, not the track's that was just switched off, so the green part
    // still shows.
    bar->slideImage = bar->slider->fillRect->GetComponent<Image>();
    // Both bars need the same range, or equal values would fill them to different lengths.
    for (const Ref<Slider>& slider : {bar->slider, bar->sliderBackground}) slider->SetRange(0, 100);
    bar->progressText = Label(body, "", CAPTION).Size(240, 40).At(0, 1);
    bar->currentImage = Icon(body, "Stage0Logo", 96).Pin(Align::Left);
    bar->nextImage = Icon(body, "Stage1Logo", 96).Pin(Align::Right);
    return bar;
}

// Has to run before one of these paths is asked for. The settings are given as functions that make
// them, not as ready objects.
void RegisterWidgets() {
    Resources::AddTemplate(SimpleToastMessageView::PATH, BuildToast);
    Resources::Add<SimpleToastMessageSettings>(SimpleToastMessageSettings::PATH, [] {
        auto settings = std::make_shared<SimpleToastMessageSettings>();
        settings->bgColor = DUSK.WithAlpha(0.88f);
        settings->sortingOrder = TOAST_ORDER;
        return settings;
    });

    Resources::AddTemplate(SimpleLoadingView::PATH, BuildLoading);
    Resources::Add<SimpleLoadingSettings>(SimpleLoadingSettings::PATH, [] {
        auto settings = std::make_shared<SimpleLoadingSettings>();
        // The curtain covers the screen in full colour with a picture; the spinner's dim only
        // shades it, so the screen stays visible behind.
        settings->fullOfScreen.DimdColor = DUSK;
        settings->fullOfScreen.Thumbnail = NamedSprite("MaCafe");
        settings->partsOfScreen.DimdColor = DUSK.WithAlpha(0.45f);
        settings->partsOfScreen.LoadingIcon = SpinnerSprite();
        return settings;
    });

    // The template is the overlay with its canvas component, not the bare result of BuildHoleDim.
    Resources::AddTemplate(UpdateTransparentPartShader::PATH, BuildFocusOverlay);
}
