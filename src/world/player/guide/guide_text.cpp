#include "world/player/guide/guide_text.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/string_manager.h"
#include "world/customers/chore_spot.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"

namespace {

// How far below its model's origin the arrow reaches, from its top to its tip; and the heights above the feet that the
// player fills.
constexpr float ARROW_DEPTHS[] = {0.6f, 1.35f, 2.1f};
constexpr float PLAYER_HEIGHTS[] = {0, 1.2f, 2.3f};
// In pixels round the box, which pulses.
constexpr float MARGIN = 12;

}  // namespace

void GuideText::OnEnable() { _pulse = Tweens::Scale(transform, 1.1f, 0.5f).From(1).Eased(Ease::InOutSine).Yoyo(); }

void GuideText::Active(std::string_view id) {
    _stepId = id;
    Show(Wanted());
    gameObject->SetActive(true);
}

void GuideText::InActive() {
    _stepId.clear();
    if (!IsTrashInTheWay()) gameObject->SetActive(false);
}

void GuideText::ExplainTrashAt(const Ref<CoffeeMachine>& machine) {
    _refusingMachine = machine;
    Show(Wanted());
    gameObject->SetActive(true);
}

bool GuideText::IsTrashInTheWay() const {
    if (!_refusingMachine || !_refusingMachine->isPlayerEnter || !Singletons::gameManager() || !Game().curPlayer)
        return false;
    const std::vector<Ref<Item>>& carried = CurPlayer().getItems;
    return !carried.empty() && carried.front()->itemType == ItemType::EmptyCup;
}

// Walking to the table with food in hand does nothing: the table's cups go only into empty hands. Nor does a machine
// give food to hands that hold a table's trash, which it is easy to take in passing.
std::string_view GuideText::Wanted() const {
    if (IsTrashInTheWay()) return "Machine_Hands_Full_Trash";
    const Ref<GuideManager> guides = GuideManager::Instance();
    if (guides && guides->IsAt(GuideStep::Clean_Table) && Singletons::gameManager() && Game().curPlayer &&
        !ChoreSpot::PlayerCanTakeCups())
        return "Clean_Table_Hands_Full";
    return _stepId;
}

void GuideText::Show(std::string_view id) {
    _shownId = id;
    id.empty() ? label->SetText("") : LocaleHelper::Localize(label, StringManager::ChangeKey(id));
}

// Judged from where it would stand at the top, so that it goes back up as soon as the way is clear.
void GuideText::LateUpdate() {
    const std::string_view wanted = Wanted();
    if (wanted.empty()) return gameObject->SetActive(false);
    if (wanted != _shownId) Show(wanted);
    if (_isLow) Place(false);
    Place(CoversTheStep());
}

bool GuideText::CoversTheStep() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<GuideManager> guides = GuideManager::Instance();
    const Guide* guide = guides ? guides->CurrentGuide() : nullptr;
    if (!camera || !guide || !guide->transform) return false;
    Rect box;
    {
        const auto corners = RectOf(*this)->WorldCorners();
        Vec2 low = corners[0], high = corners[0];
        for (const Vec3& corner : corners) low = glm::min(low, Vec2(corner)), high = glm::max(high, Vec2(corner));
        box = Rect::FromMinMax(low - MARGIN, high + MARGIN);
    }
    const auto covers = [&](Vec3 point) { return box.Contains(camera->WorldToScreenPoint(point)); };
    if (covers(guide->transform->Position())) return true;
    if (const Ref<GuideArrow>& arrow = guides->Arrow(); arrow && arrow->gameObject->ActiveInHierarchy())
        for (const float depth : ARROW_DEPTHS)
            if (covers(arrow->modelTransform->Position() - Vec::UP * depth)) return true;
    if (!Singletons::gameManager() || !Game().curPlayer) return false;
    const Vec3 feet = CurPlayer().transform->Position();
    for (const float height : PLAYER_HEIGHTS)
        if (covers(feet + Vec::UP * height)) return true;
    return false;
}

void GuideText::Place(bool low) {
    _isLow = low;
    const Ref<RectTransform> rect = RectOf(*this);
    const Ref<RectTransform> parent = rect->ParentRect();
    const float height = parent ? parent->Size().y : 0;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, low ? -height * lowShare : highY});
}
