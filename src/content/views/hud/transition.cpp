/*
 * Builds the transition overlay: two sets of doors, each with a plate and a dish, and a fade.
 * Doors and emblems start hidden at OPEN_X either side of the centre, and the TransitionManager
 * receives them to work with.
 */
#include "content/views/hud/hud_parts.h"
#include "ui/hud/transition_manager.h"

using namespace ui;

namespace {

constexpr float DOOR_WIDTH = TransitionManager::OPEN_X - 10, EMBLEM_SIZE = 280;

// `side` is -1 on the left and 1 on the right.
Ref<RectTransform> Door(Parent parent, float side, Color color) {
    constexpr int STRIPES = 6;
    constexpr float STRIPE_WIDTH = DOOR_WIDTH / STRIPES;
    const Align inner = side < 0 ? Align::Right : Align::Left;
    // Anchored to the parent's full height with no extra size, a piece follows that height and
    // needs only a width and an x.
    const auto upright = [](const Ref<RectTransform>& rect, float anchorX, Align pivot, float x, float width) {
        rect->SetAnchors({anchorX, 0}, {anchorX, 1});
        rect->SetPivot(AlignPoint(pivot));
        rect->SetSizeDelta({width, 0});
        rect->SetAnchoredPosition({x, 0});
    };
    const auto door = Picture(parent, "").Named("Door").Tinted(color).Solid().Hidden();
    // The pivot is the inner edge, so at x = 0 the two doors would meet exactly in the middle.
    upright(door, 0.5f, inner, side * TransitionManager::OPEN_X, DOOR_WIDTH);

    const auto strip = [&](float fromEdge, float width, Color tint) {
        upright(Picture(door, "").Tinted(tint), AlignPoint(inner).x, inner, side * fromEdge, width);
    };
    for (int stripe = 1; stripe < STRIPES; stripe += 2)
        strip(stripe * STRIPE_WIDTH, STRIPE_WIDTH, Highlight(color, 0.18f));
    // Later strips cover earlier ones: counted from the edge, sand up to 2, cream up to 20, then
    // the darker shade up to 30.
    strip(0, 30, Shade(color, 0.2f));
    strip(0, 20, CREAM);
    strip(0, 2, SAND);
    return door;
}

// The left door brings a plate and the right one what goes on it.
TransitionManager::Doors DoorSet(Parent parent, Color color, std::string_view dish) {
    TransitionManager::Doors doors{Door(parent, -1, color), Door(parent, 1, color)};
    const auto plate = Icon(parent, "Disc", EMBLEM_SIZE).Tinted(Shade(color, 0.35f)).Hidden();
    Picture(plate, "Disc").Tinted(CREAM).Stretch(10);
    Picture(plate, "Disc").Tinted(SAND).Stretch(34);
    doors.leftIcon = plate.At(-TransitionManager::OPEN_X, 0).Pivot(Align::Right);

    const auto holder = Box(parent, "Dish").Size(EMBLEM_SIZE, EMBLEM_SIZE).Hidden();
    doors.rightDeco = Icon(holder, dish, 200).At(0, 0);
    doors.rightIcon = holder.At(TransitionManager::OPEN_X, 0).Pivot(Align::Left);
    return doors;
}

}  // namespace

void AddTransition(Ref<Transform> root) {
    const auto canvas = ScreenCanvas(root, "Transition", HudOrder::TRANSITION);
    const Ref<TransitionManager> manager = canvas.Add<TransitionManager>();
    manager->stageDoors = DoorSet(canvas, RED, "Zerazo");
    manager->eventDoors = DoorSet(canvas, TEAL, "Icon/Beach");
    manager->fadeCanvasGroup = Dim(canvas, 1).Named("Fade").Group();
    manager->fadeCanvasGroup->alpha = 0;
    // A group with zero alpha still catches taps, so its raycasts are switched off as well.
    manager->fadeCanvasGroup->blocksRaycasts = false;
}
