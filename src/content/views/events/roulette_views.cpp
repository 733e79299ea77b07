/*
 * Builds the roulette popup with its two wheels, its tutorial overlay and the HUD button that
 * opens it. RegisterRouletteViews hands over sprites and builder functions under fixed paths;
 * BuildRouletteView then makes one panel per look, each with a board of pieces and bulbs. The
 * builders keep no state: they fill in the references of the view, panel, board and piece
 * components, whose own code runs the spins. The clips find their targets by object name, so the
 * names given here must match theirs.
 */
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
#include "content/views/events/event_views.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "content/views/widgets.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_tutorial.h"
#include "features/events/roulette/roulette_view.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/widgets/focus_overlay.h"

using namespace ui;

namespace {

constexpr int PIECES = 8, BULBS = 16;
constexpr float BOARD_SIZE = 560, RIM = 34, PIECE_RADIUS = BOARD_SIZE / 2 - RIM + 6;
// The wedge drawing is as wide as a 45 degree slice of its height.
constexpr float WEDGE_WIDTH = PIECE_RADIUS * 0.7654f;

struct WheelLook {
    ERouletteType type;
    const char* title;
    Color band, rim, pieceA, pieceB;
};

RoulettePiece& AddPiece(Parent root, int index, const WheelLook& look) {
    // Each piece turns about the wheel's centre; order 1 stands under the pointer.
    const auto arm = Box(root, Format("Piece{0}", index + 1)).Size(WEDGE_WIDTH, PIECE_RADIUS);
    // With the pivot at the wedge's tip and both anchors in the middle of the root, position 0, 0
    // lays the tip on the wheel's centre, and the turn below swings the slice about it. A pivot in
    // the wedge's middle would turn it on the spot instead.
    arm.rect->SetPivot({0.5f, 0});
    arm.rect->SetAnchorMin({0.5f, 0.5f});
    arm.rect->SetAnchorMax({0.5f, 0.5f});
    arm.rect->SetAnchoredPosition({0, 0});
    // Eight pieces make steps of 45 degrees: index 0 stays upright, index 2 is turned by -90 and
    // index 7 by -315.
    arm.rect->SetLocalEulerAngles({0, 0, -360.f / PIECES * static_cast<float>(index)});
    const Ref<RoulettePiece> piece = arm.Add<RoulettePiece>();
    piece->colorBg = {look.pieceA, look.pieceB, Color::Hex(0xFFE27A)};
    piece->imgBg = Picture(arm, "Roulette/Wedge").Stretch();
    piece->imgHighlightBg = Picture(arm, "Roulette/Wedge").Stretch().Tinted(Color(1, 0.95f, 0.55f, 0));
    piece->objLight = Rays(arm, 170, YELLOW).At(Align::Top, 0, -90).Hidden()->gameObject;
    piece->imgIcon = Icon(arm, "Money_0", 84).At(Align::Top, 0, -78);
    // Narrower than the wedge where it stands, so that a gap shows between two neighbours' amounts; a length in words,
    // as "3 days", takes a smaller size rather than run into its neighbour's.
    piece->tmpValue = Label(arm, "", NUMBER.Sized(28)).Size(64, 30).At(Align::Top, 0, -136);
    piece->tmpValue->SetAutoSize(14, 28);
    piece->objItemParticle = Icon(arm, "Icon/Sparkle", 40).At(Align::Top, 34, -40).Hidden()->gameObject;
    return *piece;
}

// Later children are drawn over earlier ones, so the order here is the stacking, from shadow to
// pointer. The pieces alone sit under rtfPieceRoot, so turning that box leaves the rim, bulbs, hub
// and pointer still.
Ref<RouletteBoard> AddBoard(Parent parent, const WheelLook& look) {
    const auto frame = Box(parent, "Board").Size(BOARD_SIZE, BOARD_SIZE);
    const Ref<RouletteBoard> board = frame.Add<RouletteBoard>();
    board->rect = frame;
    Icon(frame, "Disc", BOARD_SIZE + 24).Tinted(Shade(look.rim, 0.35f)).At(0, -8);
    Icon(frame, "Disc", BOARD_SIZE).Tinted(look.rim).At(0, 0);
    const auto root = Box(frame, "Pieces").Size(BOARD_SIZE - 2 * RIM, BOARD_SIZE - 2 * RIM).At(0, 0);
    board->rtfPieceRoot = root;
    for (int i = 0; i < PIECES; ++i) board->pieceList.push_back(&AddPiece(root, i, look));
    for (int i = 0; i < BULBS; ++i) {
        // Sine for x and cosine for y start bulb 0 at the top and go clockwise. The reach is 280 -
        // 17 = 263, the middle of the rim, so bulb 4, at 90 degrees, lands at 263, 0.
        const float angle = glm::radians(360.f / BULBS * static_cast<float>(i));
        const float reach = BOARD_SIZE / 2 - RIM / 2;
        const auto spot =
            Box(frame, Format("Bulb{0}", i)).Size(26, 26).At(reach * std::sin(angle), reach * std::cos(angle));
        const Ref<Bulb> bulb = spot.Add<Bulb>();
        bulb->goOff = Icon(spot, "Disc", 20).Tinted(Shade(look.rim, 0.2f)).At(0, 0)->gameObject;
        bulb->goOn = Icon(spot, "Disc", 26).Tinted(Color::Hex(0xFFF3A0)).At(0, 0)->gameObject;
        board->bulbList.push_back(bulb);
    }
    const auto hub = Icon(frame, "Disc", 96).Tinted(look.rim).At(0, 0);
    Icon(hub, "Star", 60).At(0, 0);
    board->rtfPin = Icon(frame, "Roulette/Pointer", 92).Turned(180).At(Align::Top, 0, 20);
    return board;
}

// Builds one wheel's window and appends its panel to view.panelList, so the order of the calls is
// the order of that list. btnJewelSpin, tmpSpinCooltime and the view's txtRvLimit are set for the
// special wheel alone; the normal one leaves them as they were.
Ref<RoulettePanel> AddPanel(Parent parent, RouletteView& view, const WheelLook& look) {
    const auto window = Column(parent, 18).Named(EnumName(look.type)).On("Panel").Width(660).At(0, 20);
    window.Pad({24, 18, 24, 30});
    const Ref<RoulettePanel> panel = window.Add<RoulettePanel>();
    panel->type = look.type;
    panel->spinDuration = 4.5f;
    panel->spinCount = 5;
    // Fast at first, then a long, slow settle.
    panel->boardSpeedCurve = Curve::Through({{0, 0}, {0.15f, 0.32f}, {0.5f, 0.82f}, {0.8f, 0.97f}, {1, 1}});
    panel->bulbSpeedCurve = Curve::Through({{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}});

    const auto band = Plate(window, look.band, 30).Named("Band").Size(612, 92);
    Label(band, Key(look.title), TITLE).Stretch({90, 0});
    const auto close = CloseButton(band).Named("Close").Pin(Align::Right, 14, 18);
    panel->btnClose = close;
    panel->rtfContents = Box(window, "Contents").Size(BOARD_SIZE + 40, BOARD_SIZE + 20);
    panel->board = AddBoard(panel->rtfContents, look);
    panel->board->rect.Get()->SetAnchoredPosition({0, 0});

    const auto buttons = Row(window, 20).Named("Buttons").Height(110);
    panel->objButtons = buttons->gameObject;
    const auto spin = look.type == ERouletteType::Normal ? TextButton(buttons, Key("ROULETTE_FREE_SPIN"), "Btn_Green")
                                                         : AdButton(buttons, "ROULETTE_SPIN");
    spin.Named("Spin").Size(300, 104);
    panel->btnSpin = spin;
    // Looked up before the cooldown label is added to the same button below, so the search finds
    // the button's own word and not the countdown.
    panel->tmpSpin = spin->GetComponentInChildren<TextLabel>();
    if (look.type == ERouletteType::Special) {
        const auto jewel = CurrencyButton(buttons, ECurrencyType::Jewel, 3).Named("JewelSpin").Size(240, 104);
        panel->btnJewelSpin = jewel->button;
        // The jewel spin listens to onPaid, not to a click. That is why btnJewelSpin is left out
        // of the loop at the end: an entry there would call OnClickButton on the bare click as
        // well.
        jewel->onPaid.Add(*panel, [panel] { panel->OnClickButton(panel->btnJewelSpin); });
        // Beside the ad's icon in the button's row, where the spin's word stood.
        panel->tmpSpinCooltime = Label(spin, "00:00:00", NUMBER.Sized(32)).Hidden();
        view.txtRvLimit = Label(window, "", HEADING.In(look.band)).Named("Limit");
    }
    const auto skip = TextButton(window, Key("ROULETTE_SKIP"), "Btn_Gray").Named("Skip").Size(240, 90).Hidden();
    panel->btnSkipSpin = skip;
    const auto block = Box(parent, Format("TouchBlock{0}", EnumName(look.type))).Stretch().Hidden();
    Plate(block, Color(0, 0, 0, 0), 0).Stretch()->raycastTarget = true;
    // Goes behind its siblings. Once both panels are built the order is special block, normal
    // block, normal window, special window, so neither block lies over a window's buttons.
    block->SetSiblingIndex(0);
    panel->goTouchBlock = block->gameObject;

    // Each listener copies its Ref, as the list in the loop head is gone once the loop ends. The
    // panel tells the buttons apart by the Ref that it is handed.
    for (const Ref<Button>& button : {panel->btnClose, panel->btnSpin, panel->btnSkipSpin})
        button->onClick.Add(*panel, [panel, button] { panel->OnClickButton(button); });
    view.panelList.push_back(panel);
    return panel;
}

AnimatorGraph ViewGraph() {
    AnimatorGraph graph;
    graph.State("Show", Clip(0.01f).Scale("Wheels", {{0, Vec3(1)}}));
    graph.State("Showing",
                Clip(0.35f).Scale("Wheels", {{0, Vec3(0.4f)}, {0.7f, Vec3(1.06f), Ease::OutBack}, {1, Vec3(1)}}));
    graph.State("Hide", Clip(0.01f).Scale("Wheels", {{0, Vec3(0)}}).Signal(1, "HideDone"));
    graph.State("Hiding",
                Clip(0.22f).Scale("Wheels", {{0, Vec3(1)}, {1, Vec3(0.3f), Ease::InBack}}).Signal(1, "HideDone"));
    return graph;
}

// The normal wheel spins away and the special one lands in its place as it goes.
AnimatorGraph TransitionGraph() {
    // Normal and Special are the window names that AddPanel takes from EnumName, so they must
    // change together. Of the 1.4 seconds, the normal wheel is gone at 0.8, or 1.12 seconds, while
    // the special one starts to grow at 0.72, or about 1.01 seconds: the two overlap for roughly a
    // tenth of a second.
    AnimatorGraph graph;
    graph.State("Idle");
    graph.State(
        "Transition",
        Clip(1.4f)
            .Scale("Normal", {{0, Vec3(1)}, {0.55f, Vec3(1.04f)}, {0.8f, Vec3(0), Ease::InBack}})
            .Turn("Normal", {{0, Vec3(0)}, {0.55f, Vec3(0)}, {0.8f, Vec3(0, 0, 40)}})
            .Scale("Special", {{0, Vec3(0)}, {0.72f, Vec3(0)}, {0.92f, Vec3(1.06f), Ease::OutBack}, {1, Vec3(1)}}));
    return graph;
}

Ref<GameObject> BuildRouletteView(Ref<Transform> parent) {
    const auto root = Box(parent, "RouletteView").Stretch().Hidden();
    const Ref<RouletteView> view = root.Add<RouletteView>();
    view->imgDimed = Dim(root, 0.75f)->gameObject;
    const auto wheels = Box(root, "Wheels").Stretch();
    view->wheels = wheels.Add<CanvasGroup>();
    view->anim = root.Add<Animator>();
    view->anim->SetGraph(ViewGraph());
    view->animTransition = wheels.Add<Animator>();
    view->animTransition->SetGraph(TransitionGraph());
    view->magnitudeCurve = Curve::Through({{0, 0}, {0.3f, 1}, {1, 0}});
    const WheelLook looks[] = {
        {ERouletteType::Normal, "ROULETTE_TITLE", palette::ORANGE, palette::RED, palette::CREAM, palette::YELLOW},
        {ERouletteType::Special, "ROULETTE_SPECIAL_TITLE", palette::PURPLE, palette::NAVY, palette::LILAC,
         palette::SKY}};
    for (const WheelLook& look : looks) AddPanel(wheels, *view, look)->gameObject->SetActive(false);
    return root;
}

// The HUD button's picture: a wheel of bright pieces in a rim of bulbs, with the pointer over its top piece.
SpritePtr PrizeWheelIcon() {
    // These hide the file's constants of the same names: RIM is 58 here, a radius in the 128 unit
    // picture, not the board's 34.
    constexpr int PIECES = 8;
    constexpr float C = 64, R = 50, RIM = 58;
    const Color pieces[] = {palette::RED,    palette::YELLOW, palette::BLUE, palette::LIME,
                            palette::ORANGE, palette::PURPLE, palette::TEAL, palette::PINK};
    // Turn counts whole circles. The y axis of SVG points down, so subtracting the cosine puts
    // turn 0 at the top and a quarter turn at the right: at(50, 0.25) gives 114, 64.
    const auto at = [&](float radius, float turn) {
        const float angle = 2 * PI * turn;
        return Vec2(C + radius * std::sin(angle), C - radius * std::cos(angle));
    };
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">)";
    svg += Format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="#{2}"/>)", C, RIM + 3, palette::INK.ToHex());
    svg += Format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="#{2}"/>)", C, RIM - 2, palette::WINE.ToHex());
    for (int piece = 0; piece < PIECES; ++piece) {
        // Half a step to each side centres piece 0 on the top: it runs from -22.5 to 22.5 degrees,
        // or from about 44.9, 17.8 to 83.1, 17.8. The arc's flags then pick the short way round,
        // clockwise.
        const Vec2 from = at(R, (piece - 0.5f) / PIECES), to = at(R, (piece + 0.5f) / PIECES);
        svg += Format(R"(<path d="M{0} {0}L{1:F1} {2:F1}A{3} {3} 0 0 1 {4:F1} {5:F1}Z" fill="#{6}" stroke="#{7}" )"
                      R"(stroke-width="2" stroke-linejoin="round"/>)",
                      C, from.x, from.y, R, to.x, to.y, pieces[piece].ToHex(), palette::WHITE.ToHex());
        const Vec2 bulb = at((R + RIM) / 2 + 1, (piece + 0.5f) / PIECES);
        svg += Format(R"(<circle cx="{0:F1}" cy="{1:F1}" r="3.6" fill="#{2}"/>)", bulb.x, bulb.y,
                      (piece % 2 ? palette::YELLOW : palette::WHITE).ToHex());
    }
    svg += Format(R"(<circle cx="{0}" cy="{0}" r="11" fill="#{1}" stroke="#{2}" stroke-width="4"/>)", C,
                  palette::GOLD.ToHex(), palette::INK.ToHex());
    // Comes last so that its tip, at 64, 27, lies over the top piece, whose outer edge is at y 14.
    svg += Format(R"(<path d="M50 1H78L64 27Z" fill="#{0}" stroke="#{1}" stroke-width="4" stroke-linejoin="round"/>)",
                  palette::RED.ToHex(), palette::INK.ToHex());
    return Sprite::FromSvg(svg + "</svg>");
}

}  // namespace

void RegisterRouletteViews() {
    AddSprite("Roulette/Icon", PrizeWheelIcon);
    AddSprite("Roulette/Pointer", [] { return Icon("pointer", palette::RED); });
    AddSprite("Roulette/Wedge", [] { return Drawing("wedge", Color::Hex(0x40C060), Vec2(256)); });
    Resources::AddTemplate(RouletteManager::VIEW_PATH, BuildRouletteView);
    Resources::AddTemplate(RouletteTutorialView::PREFAB_PATH, [](Ref<Transform> parent) {
        const Ref<GameObject> overlay = BuildTutorialOverlay(parent, "RouletteTutorialView", [](GameObject& object) {
            return object.AddComponent<RouletteTutorialView>();
        });
        const Ref<RouletteTutorialView> view = overlay->GetComponent<RouletteTutorialView>();
        view->dimed = view->backgroundRect->gameObject;
        view->focus = BuildHoleDim(overlay, "FocusDim");
        // One place above the background, so the dim with the hole covers it but stays under the
        // children that follow.
        view->focus->transform->SetSiblingIndex(view->backgroundRect->SiblingIndex() + 1);
        return overlay;
    });
}

void AddRouletteButton(const HudLayers& hud) {
    EventButtons& buttons = hud.manager->Events();
    const auto button = SideButton(hud.rightButtons, "Roulette", "Roulette/Icon", "Btn_Orange");
    buttons.rouletteButton = button;
    // Low on the button's left side, turned as it is: at its top corner it nearly touched the rank of the sales
    // challenge's button over it, and read as the rank's. It comes and goes whole: hiding its words alone left a flat
    // purple plate over the icon.
    buttons.rouletteX2 =
        Tag(button->button->transform, "x2", PURPLE).At(Align::BottomLeft, 16, 24).Turned(12).rect->gameObject;
    buttons.rouletteX2->SetActive(false);
    // Capturing buttons by reference binds the lambda to the manager's own EventButtons, not to
    // this function's local name, so it stays valid after the return for as long as that object
    // lives.
    button->onTap.Add(buttons, [&buttons] { buttons.OnClickRoulette(); });
}
