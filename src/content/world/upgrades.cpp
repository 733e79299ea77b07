#include "content/world/upgrades.h"

#include "content/kit/meshes.h"
#include "content/kit/sprites.h"
#include "content/kit/ui.h"
#include "content/world/balloons.h"
#include "content/world/pad.h"
#include "content/world/station_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "ui/hud/ads/ad_widgets.h"
#include "ui/hud/world/clear_of_the_arrow.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/hud/world/under_the_hud.h"
#include "ui/kit/locale/locale_info.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/stations/node.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_ad_spot.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/table_area.h"

namespace {

constexpr float PAD_SCALE = 0.8f;
// The ad's spot, across, in the pad's units: what it buys, in the pad's own picture, stands over it with the pad's
// badge beside it.
constexpr float AD_SPOT_ACROSS = 2;
constexpr Vec2 AD_PICTURE{-0.14f, 0.36f}, AD_BADGE{0.42f, 0.36f};
constexpr float AD_PICTURE_SIZE = 0.95f, AD_BADGE_SIZE = 0.46f, AD_MARKER_HEIGHT = 1.1f;
// Its tag stands over the spot's near rim, as an offer's on the floor does, and is as large; the icon and the text lie
// on it, and the offer's countdown at its end.
constexpr Vec2 AD_TAG_MIDDLE{0, 0.3f}, AD_TAG_SIZE{2.3f, 0.92f};
constexpr Vec2 AD_TAG_ICON{-0.7f, 0.3f}, AD_TAG_TEXT{0.3f, 0.3f}, AD_TAG_TEXT_SIZE{1.3f, 0.74f};
// The ad's icon is drawn larger than the jewels' by the view.
constexpr float AD_TAG_ICON_SIZE = 0.52f;
// While it asks for an ad, a band over the tag says so, as the offers' on the floor do.
constexpr float AD_CAPTION_HEIGHT = 0.5f, AD_CAPTION_TEXT_HEIGHT = 0.44f, AD_CAPTION_INSET = 0.2f;
// How far the band reaches down past the caption, its foot lying on the tag.
constexpr float AD_BAND_FOOT = 0.08f;
constexpr Vec3 AD_COUNTDOWN{1.35f, 0.75f, 0};
// Lifts the facility clear of the popup.
constexpr float PREVIEW_LEAD = 5.1f;
constexpr float ARROW_RADIUS = 0.65f;
// Over the world, but under the chef and the ring at his feet: he often stands where it hangs on the screen.
constexpr int ARROW_ORDER = Drawable::UNDER_FIGURES - 1;
// From the middle of the type-change button down to the middle of the words under it.
constexpr float CHANGE_TYPE_CAPTION_DROP = 80;
// How far below the button the middle of its box lies, in units of the layout.
constexpr float CHANGE_TYPE_BOX_DROP = 30;
constexpr float CHANGE_TYPE_FADED_ALPHA = 0.3f;

// The ad is taken on a spot of its own beside the pad, which shows while the offer lasts, so that the pad's price never
// changes under the player's eyes: what he pays by standing on the pad is what the pad shows. The spot is round and
// stands under a tag, as every offer on the floor does, where a pad that takes money is a square with its price on the
// floor: drawn as a small square with the pad's picture, it read as the pad's twin, and which of the two took the money
// could not be told. The tag says what the spot takes instead: the ad on the ads' purple, or the jewels on teal, which
// no price and no ad is drawn on.
void AddAdOffer(UpgradePad& pad, int stageId) {
    const SidePadParts parts =
        AddSidePad(pad.transform, "AdSpot", AD_SPOT_ACROSS, palette::Darker(palette::SKY, 0.3f), stageId);
    parts.root->gameObject->SetActive(false);
    pad.adObject = parts.root->gameObject;
    pad.adSlide = parts.gauge;
    const Ref<UpgradeAdSpot> spot = pad.adSpot = parts.root->gameObject->AddComponent<UpgradeAdSpot>();
    spot->pad = &pad;
    spot->gauge = parts.gauge;
    spot->trigger = parts.trigger;
    spot->radius = AD_SPOT_ACROSS / 2;
    // What it buys stands up over the disc, turned to the camera, as the model of every other offer on the floor does:
    // lying on the floor as a pad's picture does, beside the pad, it read as the pad's twin at a second price.
    const Ref<Transform> marker = spot->marker = AddAnchor(parts.root, "Marker", {0, AD_MARKER_HEIGHT, 0});
    marker->gameObject->AddComponent<LookAtTheCamera>();
    spot->picture = AddPadIcon(marker, "Picture", {}, AD_PICTURE, AD_PICTURE_SIZE);
    spot->badge = AddPadIcon(marker, "Badge", NamedSprite("Icon/Up"), AD_BADGE, AD_BADGE_SIZE);
    ++spot->badge->sortingOrder;

    const Ref<Transform> sign = spot->sign = AddAnchor(parts.root, "Ad");
    // The countdown beside it hides by itself.
    const Ref<Transform> words = AddAnchor(sign, "Words");
    words->gameObject->AddComponent<HiddenUnderTheHud>()->saysAPrice = true;
    const Ref<SpriteRenderer> tag = AddPadIcon(words, "Tag", NamedSprite("Pad/Tile"), AD_TAG_MIDDLE, 1);
    tag->size = AD_TAG_SIZE;
    tag->drawOnTop = true;
    --tag->sortingOrder;
    const Ref<SpriteRenderer> icon = AddPadIcon(words, "Icon", NamedSprite("Ad"), AD_TAG_ICON, AD_TAG_ICON_SIZE);
    icon->drawOnTop = true;
    const Ref<ADIconInGameView> view = spot->price = sign->gameObject->AddComponent<ADIconInGameView>();
    view->iconImage = icon;
    view->adIcon = icon->transform;
    view->text = AddPadLabel(words, "Text", AD_TAG_TEXT, AD_TAG_TEXT_SIZE);
    view->tag = tag;
    view->adColor = palette::PURPLE;
    view->jewelColor = palette::TEAL;
    // "FREE" alone on the ads' purple beside the pad's price read as a second price of the pad.
    const Ref<Transform> caption = AddAnchor(words, "Caption");
    const Vec2 band{AD_TAG_MIDDLE.x, AD_TAG_MIDDLE.y + (AD_TAG_SIZE.y + AD_CAPTION_HEIGHT) / 2};
    const Ref<SpriteRenderer> strip =
        AddPadIcon(caption, "Band", NamedSprite("Pad/Tile"), band - Vec2(0, AD_BAND_FOOT / 2), 1);
    strip->size = {AD_TAG_SIZE.x, AD_CAPTION_HEIGHT + AD_BAND_FOOT};
    strip->color = palette::RED;
    strip->drawOnTop = true;
    strip->sortingOrder = tag->sortingOrder;
    AddPadCaption(caption, "Skip_Ads_Ads", band, {AD_TAG_SIZE.x - AD_CAPTION_INSET, AD_CAPTION_TEXT_HEIGHT});
    view->adCaption = caption->gameObject;

    pad.adTimerGauge = BuildObjectGauge(sign, AD_COUNTDOWN);
    pad.adTimerGauge->transform->SetLocalScale(0.5f);
}

void AddTypeChanger(const Ref<UpgradePad>& pad, Vec2 reach, float arrowHeight) {
    const Ref<Transform> facility = pad->FacilityTransform();
    const Ref<GameObject> trigger = GameObject::Create("ChangeType", facility);
    AddFloorTrigger(trigger, {0, 0}, reach);

    const Ref<GameObject> arrow = AddAnchor(facility, "ChangeTypeArrow", {0, arrowHeight, 0})->gameObject;
    arrow->SetActive(false);
    arrow->AddComponent<LookAtTheCamera>();
    const Ref<SphereCollider> tapped = arrow->AddComponent<SphereCollider>();
    tapped->radius = ARROW_RADIUS;

    const Ref<ChangeType> changer = trigger->AddComponent<ChangeType>();
    changer->area = pad;
    changer->changeTypeUI = arrow->AddComponent<ChangeTypeUI>();
    changer->changeTypeUI->arrowUI = AddAnchor(arrow->transform, "Face");
    // Its box holds the words under the button as well, which the chef's count and "MAX" keep off: his count once lay
    // over them, as "Chang4style".
    const auto canvas = ui::WorldCanvas(changer->changeTypeUI->arrowUI, "Canvas", {240, 170}, ARROW_ORDER);
    canvas->drawOnTop = true;
    canvas->transform->SetLocalPosition({0, -CHANGE_TYPE_BOX_DROP * canvas->transform->LocalScale().y, 0});
    ui::Icon(ui::Picture(canvas, "Btn_Purple3").Size(96, 100), "Icon/Swap", 70).At(0, 5 + CHANGE_TYPE_BOX_DROP);
    // The arrows alone do not say what a tap does: the words of the popup's title say it under them.
    ui::Tag(canvas, ui::Key("UPGRADE_CHANGE_TYPE"), palette::PURPLE)
        .Scaled(1.3f)
        .At(0, CHANGE_TYPE_BOX_DROP - CHANGE_TYPE_CAPTION_DROP);
    // Its purple takes the colour of the chef's outline where he stands behind the facility.
    const Ref<ClearOfThePlayer> clearOfHim = arrow->AddComponent<ClearOfThePlayer>();
    clearOfHim->fadesOverWhatHeReads = false;
    // Behind the facility his outline lets a fifth of what it lies over show through: faded no further than a label,
    // the button and its words still dimmed him there.
    clearOfHim->fadedAlpha = CHANGE_TYPE_FADED_ALPHA;
    // Over a pad behind the facility it hid the price's first figure.
    const Ref<ClearOfTheArrow> clear = arrow->AddComponent<ClearOfTheArrow>();
    clear->moved = changer->changeTypeUI->arrowUI->Find("Canvas");
    clear->keepsOffThePads = true;
    clear->tapped = tapped;
    // A full machine's "MAX" would hang over the words under it.
    for (const Ref<ClearOfThePlayer>& sign : facility->GetComponentsInChildren<ClearOfThePlayer>(true)) {
        if (sign->Name() != MAX_SIGN) continue;
        const Ref<ClearOfTheArrow> off = sign->gameObject->AddComponent<ClearOfTheArrow>();
        off->moved = sign->transform->Find("Face/Canvas");
        off->arrow = arrow;
    }
}

template <class Pad>
Ref<Pad> BuildPad(const Ref<Transform>& parent, int stageId, Vec3 position, SpritePtr icon) {
    const Ref<Pad> pad = AddAnchor(parent, "UpgradeArea")->gameObject->AddComponent<Pad>();
    pad->gameObject->SetActive(false);
    pad->transform->SetPosition(position);
    pad->transform->SetEulerAngles({});
    pad->transform->SetLocalScale(PAD_SCALE);
    pad->previewLead = PREVIEW_LEAD;

    const PadParts parts = AddPad(pad, {.stageId = stageId,
                                        .icon = std::move(icon),
                                        .color = palette::Darker(palette::PURPLE, 0.3f),
                                        .adSign = false});
    pad->upgradeAreaObject = parts.body->gameObject;
    pad->upgradeIconRenderer = parts.icon;
    parts.icon->transform->SetLocalPosition({-0.2f, 0.38f, 0});
    pad->upgradeIconRenderer2 = AddPadIcon(parts.face, "Badge", NamedSprite("Icon/Up"), {0.55f, 0.36f}, 0.65f);
    ++pad->upgradeIconRenderer2->sortingOrder;
    AddAdOffer(*pad, stageId);
    return pad;
}

}  // namespace

void AddUpgradePad(const Ref<Node>& node, int stageId, Vec3 position) {
    const auto pad = node->upgradeArea = BuildPad<UpgradeArea>(node->transform, stageId, position, {});
    pad->node = node;
    AddTypeChanger(pad, {4.4f, 3.6f}, 3.4f);
}

void AddUpgradePad(const Ref<TableArea>& area, int stageId, Vec3 position) {
    const SpritePtr picture = area->table->gradeObjectThumbnails.at(1).typeSprites.at(0);
    const auto pad = area->tableUpgradeArea = BuildPad<TableUpgradeArea>(area->transform, stageId, position, picture);
    pad->tableArea = area;
    AddTypeChanger(pad, {3.4f, 3.4f}, 2.4f);
}
