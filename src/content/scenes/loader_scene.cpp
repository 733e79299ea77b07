/*
 * Builds the loading screen: a title page with an awning, the game's name, a meal picture and a
 * gauge, under two logo sheets. The builders create the widgets and write them into the fields of
 * one Loader, which gets pictures for three languages. The page starts inactive, and a small
 * component turns it on once both sheets have begun to fade. Names given to widgets matter, since
 * the logo animation finds its targets by them.
 */
#include <algorithm>

#include "app/loading/loader.h"
#include "app/notices/notice_texts.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/ui.h"
#include "content/models/items/food.h"
#include "content/scenes/scenes.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/text/text_picture.h"
#include "engine/ui/canvas_group.h"
#include "platform/app_info.h"
#include "ui/kit/locale/font_data.h"

using namespace ui;

namespace {

// Over everything that the game scene brings while it opens behind.
constexpr int SORTING_ORDER = 20000;
constexpr Vec2 GAUGE_SIZE{500, 52};
constexpr float GAUGE_INSET = 7;
constexpr int AWNING_STRIPES = 41;
constexpr float STRIPE_WIDTH = 104;

// Drawn from back to front: a darker tile set 14 units lower gives the lighter one a thick lower
// edge, and the tree comes last, over its trunk.
constexpr char MAKERS_MARK[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240">
  <rect x="8" y="20" width="224" height="216" rx="60" fill="#1A9489"/>
  <rect x="8" y="6" width="224" height="216" rx="60" fill="#27C6B5"/>
  <circle cx="176" cy="60" r="20" fill="#FFD83D"/>
  <rect x="108" y="160" width="24" height="36" rx="8" fill="#70402F"/>
  <path d="M120 44 L150 86 H136 L166 124 H148 L178 162 H62 L92 124 H74 L104 86 H90 Z" fill="#FFF4DC" stroke="#FFF4DC"
        stroke-width="12" stroke-linejoin="round"/>
</svg>)";

// The title page lies under the logo sheet until that fades, so it is painted only then, and the first picture is the
// sooner for it.
class UncoverWhenFading : public Component {
public:
    Ref<GameObject> page;
    std::vector<Ref<CanvasGroup>> sheets;
    LINKS(page)

    void Update() override {
        // One sheet at full alpha is enough to keep the page hidden; both must have dropped below
        // 1.
        if (std::ranges::any_of(sheets, [](const Ref<CanvasGroup>& sheet) { return sheet->alpha >= 1; })) return;
        page->SetActive(true);
        // Uncovering happens once. A sheet that returned to full alpha later would not hide the
        // page again.
        SetEnabled(false);
    }
};

// Hangs a widget at a share of its parent's height, so that the page spreads over any screen.
void PlaceAtHeight(const ui::Node& node, float share) { node.rect->SetAnchors({0.5f, share}, {0.5f, share}); }

// The second puck is narrower, 0.62 against 0.72, so the plate's colour stays visible as a rim.
// The main dish is enlarged and stands in the middle, with the side and the drink to its right and
// left and set apart from it in depth.
Model Meal(const Model& main, const Model& side, const Model& drink, Color plate) {
    return {Puck(0.72f, 0.07f, plate, 40), Puck(0.62f, 0.03f, palette::WHITE, 40).Up(0.055f),
            main.Scaled(1.25f).At(0, 0.08f, 0.2f), side.At(0.36f, 0.08f, -0.26f), drink.At(-0.33f, 0.08f, -0.28f)};
}

using MealRecipe = Model (*)();

// In the order of the messages in assets/notices/loading.json.
constexpr MealRecipe MEALS[] = {
    [] { return Meal(food::Burger(), food::Fries(palette::RED), food::Soda(palette::BLUE), palette::TEAL); },
    [] { return Meal(food::Donut(palette::PINK), food::SoftIce(), food::Milkshake(palette::MINT), palette::BLUE); },
    [] { return Meal(food::Pancakes(), food::Cupcake(), food::CoffeeToGo(), palette::RED); },
};

constexpr Vec2 MESSAGE_PICTURE_SIZE{640, 512};
// The meal fills the picture but for a band at its foot, which holds the words.
constexpr float WORDS_SHARE = 0.24f;
constexpr TextPicture WORDS{.fontSize = 58, .color = palette::WHITE, .outline = {palette::INK, 0.16f}};

// A meal over what the kitchen is doing while the game opens, in the words of one language.
SpritePtr MessagePicture(MealRecipe meal, std::string words, SystemLanguage language) {
    // The painter below captures by value, so it keeps this photo, the words and the language
    // after the function has returned.
    const SpritePtr photo = Photo(meal, 22, 0);
    return Sprite::FromPainter({MESSAGE_PICTURE_SIZE}, [=](int width, int height) {
        // At the full 640 by 512 the band is 123 rows, which leaves a square of 389 for the meal,
        // pasted from column 125 and row 123. Row 0 is the foot of the picture.
        const int band = RoundToInt(height * WORDS_SHARE), side = std::min(width, height - band);
        Bitmap picture(width, height);
        picture.Paste(photo->Paint(side, side), (width - side) / 2, band);
        // Looked up when the painter runs, so the language's font has to be loadable by then, not
        // when the page is built.
        const FontAsset& font = *FontManagerSettings::Instance()->LoadFontData(language)->fontAsset;
        const Bitmap text = PaintText(
            words, font, {WORDS.fontSize * height / MESSAGE_PICTURE_SIZE.y, WORDS.color, WORDS.outline}, width, band);
        // The meal begins above the band, so the words land on bare picture and a plain copy does
        // without blending. Clear pixels are skipped.
        for (int y = 0; y < text.Height(); ++y)
            for (int x = 0; x < text.Width(); ++x)
                if (text.At(x, y).a > 0) picture.At(x, y) = text.At(x, y);
        return picture;
    });
}

std::vector<SpritePtr> MessagePictures(SystemLanguage language) {
    // The loop picks a meal by the index of its message, so there must not be more messages than
    // entries in MEALS. A new message needs a new meal at the same place.
    const std::vector<std::string> messages = NoticeTexts("loading", language, std::size(MEALS));
    std::vector<SpritePtr> pictures;
    for (size_t index = 0; index < messages.size(); ++index)
        pictures.push_back(MessagePicture(MEALS[index], messages[index], language));
    return pictures;
}

// Lays stripes side by side from the centre outwards: with 41 they run from -20 to 20 and span
// 4264 units, enough to overhang wide screens. An even count would give one stripe more than it
// says. Even stripes are red, so the middle and both ends are red.
void Awning(Parent page) {
    const auto awning = Box(page, "Awning").At(Align::Top);
    for (int stripe = -AWNING_STRIPES / 2; stripe <= AWNING_STRIPES / 2; ++stripe) {
        const Color cloth = stripe % 2 == 0 ? RED : WHITE;
        // The shaded copy goes in first and 12 units lower, so only its lower edge shows beneath
        // the cloth.
        Plate(awning, Shade(cloth, 0.22f), STRIPE_WIDTH / 2).Size(STRIPE_WIDTH, 240).At(stripe * STRIPE_WIDTH, -12);
        Plate(awning, cloth, STRIPE_WIDTH / 2).Size(STRIPE_WIDTH, 240).At(stripe * STRIPE_WIDTH, 0);
    }
}

void GameTitle(Parent page) {
    const auto title = Label(page, AppInfo::PRODUCT_NAME, TITLE.Sized(130)).At(0, 0).Turned(3);
    // Thick enough to close the holes of the letters.
    title->SetOutline(INK, 0.14f);
    title->SetShadow(INK, {0, -0.07f});
    // The offset set above is zero, so the anchor alone decides where the title sits: at 72% of
    // the page's height.
    PlaceAtHeight(title, 0.72f);
}

// The fill is a child of the track, so hiding or showing the track takes both along. The loader
// gets each of them, as `loadingGauge` and `bar`.
void LoadingGauge(Parent page, Loader& loader) {
    const auto track = Picture(page, "GaugeTrack").Named("Bar").Size(GAUGE_SIZE.x, GAUGE_SIZE.y).At(0, 0).Hidden();
    PlaceAtHeight(track, 0.16f);
    // The inset comes off both ends of each axis: 500 by 52 leaves 486 by 38.
    const Vec2 fill = GAUGE_SIZE - 2 * GAUGE_INSET;
    loader.loadingGauge = Picture(track, "GaugeFill").Tinted(GREEN).Size(fill.x, fill.y).Pin(Align::Left, GAUGE_INSET);
    loader.bar = track;
}

Ref<GameObject> TitlePage(Parent screen, Loader& loader) {
    // A child of the screen and not of the page, so it does not depend on the page being
    // uncovered.
    loader.bgRtf = Picture(screen, "").Named("Background").Tinted(YELLOW).Stretch().Solid();
    const auto page = Box(screen, "Page").Stretch().Hidden();
    PlaceAtHeight(Rays(page, 1900, Highlight(YELLOW, 0.6f)).At(0, 0), 0.44f);
    Awning(page);
    GameTitle(page);

    const auto meal = Icon(page, "").Named("Message").Stretch().Hidden();
    // The picture stretches between these corners, from 22% to 62% of the height. That keeps it
    // between the gauge at 16% and the title at 72%, with the rays centred behind it at 44%.
    meal.rect->SetAnchors({0.1f, 0.22f}, {0.9f, 0.62f});
    PopIn(meal);
    loader.loadingMessage = meal;
    loader.loadingMessageSprites = MessagePictures(SystemLanguage::English);
    loader.loadingMessageSprites_kr = MessagePictures(SystemLanguage::Korean);
    loader.loadingMessageSprites_jp = MessagePictures(SystemLanguage::Japanese);
    LoadingGauge(page, loader);
    return page;
}

// The clips find their targets by the child names "Mark" and "Name", which must match those given
// in Logo. The first state holds both at scale zero. In the second the name starts at 0.35, before
// the mark has finished at 0.6, and OutBack carries each a little past full size before it
// settles.
AnimatorGraph LogoAnimation() {
    AnimatorGraph graph;
    graph.State("Waiting", Clip().Scale("Mark", {{0, 0}}).Scale("Name", {{0, 0}}));
    graph.State("Logo", Clip(0.7f)
                            .Scale("Mark", {{0, 0}, {0.6f, 1, Ease::OutBack}})
                            .Scale("Name", {{0.35f, 0}, {1, 1, Ease::OutBack}}));
    return graph;
}

// `name` goes under the mark; a partner's picture brings its own.
Loader::LogoInfo Logo(Parent sheet, const char* name, float y) {
    const auto logo = Make<Animator>(sheet, "Logo").At(0, y);
    logo->SetGraph(AnimatorGraph::Shared(LogoAnimation));
    const auto mark = Icon(logo, "", 220).Named("Mark").At(0, 0);
    if (*name) {
        mark->SetSprite(Sprite::FromSvg(MAKERS_MARK));
        Label(logo, name, HEADING.Sized(76)).Named("Name").At(0, -170);
    }
    return {.rtfSelf = logo, .animator = logo, .mainLogo = mark};
}

// Covers the title page until it fades.
Widget<Image> LogoSheet(Parent screen, std::string name) {
    return Picture(screen, "").Named(std::move(name)).Tinted(SPLASH_COLOR).Stretch();
}

}  // namespace

void BuildLoaderScene(Ref<Transform> root) {
    const auto screen = ScreenCanvas(root, "Loader", SORTING_ORDER);
    const Ref<Loader> loader = screen.Add<Varnholt::ZerevaDod::Core::Loader>();
    loader->canvasScaler = screen.Ensure<CanvasScaler>();
    const Ref<UncoverWhenFading> uncover = screen.Add<UncoverWhenFading>();
    uncover->page = TitlePage(screen, *loader);

    // The sheets are made after the title page, so they lie over it.
    const auto alone = LogoSheet(screen, "LogoVarnholtOnly");
    loader->logoVarnholtOnly = {alone.Group(), Logo(alone, "Varnholt", 70)};
    const auto together = LogoSheet(screen, "LogoWithPartner");
    loader->logoWithParnter = {together.Group(), Logo(together, "Varnholt", 270), Logo(together, "", -220)};
    // This has to be filled before the first Update, because an empty list passes the test there
    // and would uncover the page at once.
    uncover->sheets = {loader->logoVarnholtOnly.canvasGroup, loader->logoWithParnter.canvasGroup};
}
