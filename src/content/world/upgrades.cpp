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
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/kit/locale/locale_info.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/stations/node.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/table_area.h"

namespace {

constexpr float PAD_SCALE = 0.8f;
// Round the icon and the text of the ad offer's sign.
constexpr Vec2 AD_TAG_MIDDLE{-0.1f, 0}, AD_TAG_SIZE{1.95f, 0.9f};
// Lifts the facility clear of the popup.
constexpr float PREVIEW_LEAD = 5.1f;
constexpr float ARROW_RADIUS = 0.65f;
// Over the world, but under the chef and the ring at his feet: he often stands where it hangs on the screen.
constexpr int ARROW_ORDER = Drawable::UNDER_FIGURES - 1;
// From the middle of the type-change button down to the middle of the words under it.
constexpr float CHANGE_TYPE_CAPTION_DROP = 80;

// The sign says when jewels will be taken in place of the ad. For the while that the offer lasts it stands where the
// price stood, on a tag in the colour of its gauge with the offer's countdown beside it, so that it reads as an offer
// that comes and goes and not as the price changing.
void AddAdOffer(UpgradePad& pad) {
    const Ref<GameObject> sign = pad.adObject;
    const Ref<SpriteRenderer> tag = AddPadIcon(sign->transform, "Tag", NamedSprite("Pad/Tile"), AD_TAG_MIDDLE, 1);
    tag->size = AD_TAG_SIZE;
    tag->color = palette::SKY;
    tag->drawOnTop = true;
    --tag->sortingOrder;
    const Ref<ADIconInGameView> view = sign->AddComponent<ADIconInGameView>();
    view->iconImage = sign->GetComponentInChildren<SpriteRenderer>(true);
    view->adIcon = view->iconImage->transform;
    view->text = sign->GetComponentInChildren<TextLabel>(true);
    view->text->GetComponent<LocaleInfoForTMP>()->SetEnabled(false);

    pad.adTimerGauge = BuildObjectGauge(sign->transform, {-0.85f, 1.3f, -0.4f});
    pad.adTimerGauge->transform->SetLocalScale(0.6f);
}

void AddTypeChanger(const Ref<UpgradePad>& pad, Vec2 reach, float arrowHeight) {
    const Ref<Transform> facility = pad->FacilityTransform();
    const Ref<GameObject> trigger = GameObject::Create("ChangeType", facility);
    AddFloorTrigger(trigger, {0, 0}, reach);

    const Ref<GameObject> arrow = AddAnchor(facility, "ChangeTypeArrow", {0, arrowHeight, 0})->gameObject;
    arrow->SetActive(false);
    arrow->AddComponent<LookAtTheCamera>();
    arrow->AddComponent<SphereCollider>()->radius = ARROW_RADIUS;

    const Ref<ChangeType> changer = trigger->AddComponent<ChangeType>();
    changer->area = pad;
    changer->changeTypeUI = arrow->AddComponent<ChangeTypeUI>();
    changer->changeTypeUI->arrowUI = AddAnchor(arrow->transform, "Face");
    const auto canvas = ui::WorldCanvas(changer->changeTypeUI->arrowUI, "Canvas", {100, 100}, ARROW_ORDER);
    canvas->drawOnTop = true;
    ui::Icon(ui::Picture(canvas, "Btn_Purple3").Size(96, 100), "Icon/Swap", 70).At(0, 5);
    // The arrows alone do not say what a tap does: the words of the popup's title say it under them.
    ui::Tag(canvas, ui::Key("UPGRADE_CHANGE_TYPE"), palette::PURPLE).Scaled(1.3f).At(0, -CHANGE_TYPE_CAPTION_DROP);
    // Its purple takes the colour of the chef's outline where he stands behind the facility.
    arrow->AddComponent<ClearOfThePlayer>()->fadesOverWhatHeReads = false;
}

template <class Pad>
Ref<Pad> BuildPad(const Ref<Transform>& parent, int stageId, Vec3 position, SpritePtr icon) {
    const Ref<Pad> pad = AddAnchor(parent, "UpgradeArea")->gameObject->AddComponent<Pad>();
    pad->gameObject->SetActive(false);
    pad->transform->SetPosition(position);
    pad->transform->SetEulerAngles({});
    pad->transform->SetLocalScale(PAD_SCALE);
    pad->previewLead = PREVIEW_LEAD;

    const PadParts parts =
        AddPad(pad, {.stageId = stageId, .icon = std::move(icon), .color = palette::Darker(palette::PURPLE, 0.3f)});
    pad->upgradeAreaObject = parts.body->gameObject;
    pad->upgradeIconRenderer = parts.icon;
    parts.icon->transform->SetLocalPosition({-0.2f, 0.38f, 0});
    pad->upgradeIconRenderer2 = AddPadIcon(parts.face, "Badge", NamedSprite("Icon/Up"), {0.55f, 0.36f}, 0.65f);
    ++pad->upgradeIconRenderer2->sortingOrder;
    AddAdOffer(*pad);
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
