#include "world/zones/office_open_area.h"

#include "engine/physics/collider.h"
#include "statics/stage/data_parse_helper.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"

namespace {

// How far a player who stood beside the office's spot as its panel opened walks before the panel closes.
constexpr float WALK_AWAY_DISTANCE = 0.5f;

}  // namespace

void OfficeOpenArea::Init() {
    if (upgradableObjectDataKey.IsEmpty()) return;
    if (auto cost = DataParseHelper::TryParseCostItem(StageObjectData())) createCost = std::move(*cost);
}

void OfficeOpenArea::CreateForCheat() {
    _opensPanel = false;
    BuildForFree();
}

void OfficeOpenArea::Build() {
    // An open panel would hold the camera's visit back.
    SetFacilityTrigger(false);
    BuildArea::Build();
}

void OfficeOpenArea::OnPresented() { StartRoutine(OpenOnceBack()); }

// A panel closes only when the player walks off, and one that opened during the visit would keep the camera away, and
// the player standing, for good. A player who paid from beside the spot never walks off it: his first steps away close
// the panel instead.
Routine OfficeOpenArea::OpenOnceBack() {
    while (GameCamera().IsAway()) co_await NextFrame();
    SetFacilityTrigger(true);
    if (!_opensPanel) co_return;
    OpenPanel();
    const Vec3 stood = CurPlayer().transform->Position();
    while (Game().curPlayer && !IsPlayerOnTheSpot()) {
        if (Distance(CurPlayer().transform->Position(), stood) > WALK_AWAY_DISTANCE) {
            ClosePanel();
            co_return;
        }
        co_await NextFrame();
    }
}

bool OfficeOpenArea::IsPlayerOnTheSpot() const {
    const Ref<Collider> spot = Facility()->GetComponent<Collider>();
    const Ref<Collider> body = CurPlayer().GetComponent<Collider>();
    return spot && body && spot->Touches(body->WorldSolid());
}
