#include "content/world/pad.h"

#include "content/kit/meshes.h"
#include "content/kit/pictures.h"
#include "content/kit/sprites.h"
#include "content/world/player.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/pad_over_the_player.h"
#include "ui/hud/world/under_the_hud.h"
#include "ui/kit/locale/locale_info.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/pad_face.h"
#include "world/zones/pay_area.h"

namespace {

// Sorting orders, all under the balloons and effects.
enum Coat { TILE = -14, GAUGE, OUTLINE, FACE };

constexpr float LIFT = 0.035f, TILE_ALPHA = 0.84f, OUTLINE_PULSE = 1.06f;
constexpr float SPRITE_CORNER = 36, GAUGE_INSET = 0.16f;
// The radius of the tile's drawn corners, in metres: its picture's, at 100 pixels a metre.
constexpr float TILE_CORNER = 0.28f;
// Makes up for some of what the camera's pitch takes from the height of the face.
constexpr float FACE_STRETCH = 1.15f;
constexpr float TRIGGER_HEIGHT = 2;
constexpr float SIGN_Y = -0.42f;

Ref<Transform> AddFlat(const Ref<Transform>& parent, std::string name) {
    const Ref<Transform> flat = AddAnchor(parent, std::move(name), {0, LIFT, 0});
    flat->SetLocalEulerAngles({90, 0, 0});
    return flat;
}

Ref<SpriteRenderer> AddSheet(const Ref<Transform>& parent, std::string name, SpritePtr sprite, Vec2 size, Color color,
                             Coat coat) {
    const auto sheet = AddAnchor(parent, std::move(name))->gameObject->AddComponent<SpriteRenderer>();
    sheet->sprite = std::move(sprite);
    sheet->drawMode = SpriteDrawMode::Sliced;
    sheet->size = size;
    sheet->color = color;
    sheet->sortingOrder = coat;
    return sheet;
}

// Grows from its lower edge, and is one unit square at full scale.
Ref<Transform> AddGauge(const Ref<Transform>& frame, std::string name, float width, Color color) {
    constexpr float SIDE = 1 / PayArea::FULL_GAUGE;
    const Ref<Transform> gauge = AddAnchor(frame, std::move(name), {0, -0.5f, 0});
    gauge->SetLocalScale({width, 0, 1});
    AddSheet(gauge, "Fill", NamedSprite("Pad/Gauge"), Vec2(SIDE), color, GAUGE)
        ->transform->SetLocalPosition({0, SIDE / 2, 0});
    return gauge;
}

// A disc that grows from the middle, one unit across at full scale.
Ref<Transform> AddRoundGauge(const Ref<Transform>& frame, std::string name, Color color) {
    constexpr float SIDE = 1 / PayArea::FULL_GAUGE;
    const Ref<Transform> gauge = AddAnchor(frame, std::move(name));
    gauge->SetLocalScale({0, 0, 1});
    AddSheet(gauge, "Fill", NamedSprite("Pad/Disc"), Vec2(SIDE), color, GAUGE);
    return gauge;
}

void AddGauges(PayArea& area, const Ref<Transform>& ground, const PadSpec& spec) {
    const Ref<Transform> frame = AddAnchor(ground, "Gauges");
    const Vec2 inner = spec.size - GAUGE_INSET;
    frame->SetLocalScale({inner.x * PayArea::FULL_GAUGE / spec.gaugeWidth, inner.y, 1});
    area.slide = AddGauge(frame, "Slide", spec.gaugeWidth, palette::GREEN);
    if (spec.adSign) area.adSlide = AddGauge(frame, "ADSlide", spec.gaugeWidth, palette::SKY);
}

// An icon with a text to its right.
std::pair<Ref<GameObject>, Ref<TextLabel>> AddSign(const Ref<Transform>& face, std::string name, SpritePtr icon) {
    const Ref<Transform> sign = AddAnchor(face, std::move(name), {0, SIGN_Y, 0});
    // Read through the walls in front of the pad, as its texts are. It lies on the near half of the face, which the
    // player standing on the pad never covers; the face's big picture stays behind him.
    AddPadIcon(sign, "Icon", std::move(icon), {-0.52f, 0}, 0.58f)->drawOnTop = true;
    const Ref<TextLabel> label = AddPadLabel(sign, "Text", {0.3f, 0}, {1.08f, 0.8f});
    return {sign->gameObject, label};
}

void Localize(const Ref<TextLabel>& label, std::string key) {
    const auto locale = label->gameObject->AddComponent<LocaleInfoForTMP>();
    locale->label = label;
    locale->localeKey = std::move(key);
}

void AddSigns(PayArea& area, const Ref<Transform>& face, const PadSpec& spec) {
    const Statics::StageData* stage = Statics::StageData::OfStage(spec.stageId);
    const SpritePtr money = NamedSprite("Money_" + std::to_string(stage ? stage->money_index : 0));
    std::tie(area.costObject, area.priceText) = AddSign(face, "Cost", money);
    if (!spec.adSign) return;

    const auto [adSign, adLabel] = AddSign(face, "Ad", NamedSprite("Ad"));
    Localize(adLabel, "Free");
    adSign->SetActive(false);
    area.adObject = adSign;
}

// The player is taken as soon as the ring at his feet touches the tile, whose corners are as round as its picture's, or
// once the tile lies behind the lower part of his body as it is drawn, or behind his coat while he heads onto it.
Ref<PadTrigger> AddPadTrigger(const Ref<GameObject>& object, Vec3 position, Vec2 size, int stageId,
                              float corner = TILE_CORNER) {
    const auto trigger = object->AddComponent<PadTrigger>();
    trigger->isTrigger = true;
    trigger->catchesRays = false;
    trigger->center = position + Vec3(0, TRIGGER_HEIGHT / 2, 0);
    const float scale = object->transform->LossyScale().x;
    trigger->size = {size.x - 2 * corner, TRIGGER_HEIGHT, size.y - 2 * corner};
    trigger->rounding = corner + RING_REACH / scale;
    trigger->cameraSide = CameraSideReachOn(stageId, CameraSideReach::DRAWN_BEHIND_UP_TO);
    trigger->headedFor = CameraSideReachOn(stageId, CameraSideReach::DRAWN_BEHIND_WHEN_HEADING_ONTO);
    return trigger;
}

Ref<SpriteRenderer> AddTile(const Ref<Transform>& ground, Vec2 size, Color color,
                            std::string_view sprite = "Pad/Tile") {
    const Ref<SpriteRenderer> tile =
        AddSheet(ground, "Tile", NamedSprite(sprite), size, {color.r, color.g, color.b, TILE_ALPHA}, TILE);
    tile->gameObject->AddComponent<MarkOnTheFloor>()->extent = Vec3(size / 2.0f, 0);
    return tile;
}

}  // namespace

SidePadParts AddSidePad(const Ref<Transform>& parent, std::string name, float across, Color color, int stageId) {
    SidePadParts pad;
    pad.root = AddAnchor(parent, std::move(name));
    const Ref<Transform> ground = AddFlat(pad.root, "Ground");
    const Vec2 size(across);
    const Ref<MarkOnTheFloor> mark = AddTile(ground, size, color, "Pad/Disc")->GetComponent<MarkOnTheFloor>();
    const Ref<Transform> frame = AddAnchor(ground, "Gauges");
    frame->SetLocalScale(Vec3(size - GAUGE_INSET, 1));
    pad.gauge = AddRoundGauge(frame, "Gauge", palette::Lighter(color));
    AddSheet(ground, "Outline", NamedSprite("Pad/Ring"), size, palette::WHITE, OUTLINE);
    pad.face = AddPadFace(pad.root);
    pad.face->GetComponent<HiddenUnderTheHud>()->keptOn = mark;
    pad.trigger = AddPadTrigger(pad.root->gameObject, Vec3(0), size, stageId, across / 2);
    return pad;
}

PadParts AddPad(const Ref<PayArea>& area, const PadSpec& spec) {
    PadParts pad;
    pad.body = area->thisTransform = AddAnchor(area->transform, "Pad", spec.position);

    const Ref<Transform> ground = AddFlat(pad.body, "Ground");
    pad.tile = AddTile(ground, spec.size, spec.color);
    const Ref<MarkOnTheFloor> mark = pad.tile->GetComponent<MarkOnTheFloor>();
    AddGauges(*area, ground, spec);
    const Ref<Transform> outline =
        AddSheet(ground, "Outline", NamedSprite("Pad/Outline"), spec.size, palette::WHITE, OUTLINE)->transform;
    area->outlineTransform = outline;
    area->isOutlineTween = true;
    // It pulses inward, so that the rim that the player sees is never beyond where the pad takes him.
    area->tweenScale = 1 / OUTLINE_PULSE;

    pad.face = AddPadFace(pad.body);
    pad.face->GetComponent<HiddenUnderTheHud>()->keptOn = mark;
    pad.icon = AddPadIcon(pad.face, "Icon", spec.icon, {0, 0.38f}, 1.15f);
    AddSigns(*area, pad.face, spec);

    const Ref<PadTrigger> trigger = AddPadTrigger(area->gameObject, spec.position, spec.size, spec.stageId);
    area->createCollider = trigger;

    const Ref<PadOverThePlayer> over = pad.body->gameObject->AddComponent<PadOverThePlayer>();
    over->tile = mark;
    over->trigger = trigger;
    over->parts = {outline, pad.face};
    over->face = pad.face->GetComponent<HiddenUnderTheHud>();
    return pad;
}

Ref<Transform> AddPadFace(const Ref<Transform>& parent) {
    const Ref<Transform> face = AddFlat(parent, "Face");
    face->SetLocalScale({1, FACE_STRETCH, 1});
    face->gameObject->AddComponent<PadFace>();
    face->gameObject->AddComponent<HiddenUnderTheHud>()->slides = true;
    return face;
}

Ref<SpriteRenderer> AddPadIcon(const Ref<Transform>& parent, std::string name, SpritePtr icon, Vec2 position,
                               float size) {
    const auto picture = AddSheet(parent, std::move(name), std::move(icon), Vec2(size), {1, 1, 1, 1}, FACE);
    picture->transform->SetLocalPosition(Vec3(position, 0));
    return picture;
}

Ref<TextLabel> AddPadLabel(const Ref<Transform>& parent, std::string name, Vec2 position, Vec2 size) {
    const Vec2 box = size / TextLabel::WORLD_UNITS_PER_LABEL_UNIT;
    const Ref<TextLabel> label =
        TextLabel::CreateInWorld("Label", AddAnchor(parent, std::move(name), Vec3(position, 0)), box, FACE);
    label->SetAutoSize(box.y * 0.2f, box.y * 0.76f);
    label->SetWrap(false);
    label->SetOutline(palette::INK);
    label->color = palette::WHITE;
    // What a pad says is read through the walls in front of it, which have no colliders for it to keep clear of.
    label->gameObject->GetComponent<Canvas>()->drawOnTop = true;
    return label;
}

Ref<TextLabel> AddPadCaption(const Ref<Transform>& parent, std::string localeKey, Vec2 position, Vec2 size) {
    const Ref<TextLabel> caption = AddPadLabel(parent, "Caption", position, size);
    Localize(caption, std::move(localeKey));
    return caption;
}

void RegisterPadSprites() {
    AddSprite("Pad/Tile", [] { return Drawing("pad_tile", palette::WHITE, Vec2(ICON_SIZE), SPRITE_CORNER); });
    AddSprite("Pad/Outline", [] { return Drawing("pad_outline", palette::WHITE, Vec2(ICON_SIZE), SPRITE_CORNER); });
    AddSprite("Pad/Gauge", [] { return Drawing("pad_gauge"); });
    AddSprite("Pad/Disc", [] { return Drawing("pad_disc", palette::WHITE); });
    AddSprite("Pad/Ring", [] { return Drawing("pad_ring", palette::WHITE); });
}
