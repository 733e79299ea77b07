#include "world/stations/trash_box.h"

#include "app/haptics/taptic.h"
#include "features/events/sales_challenge_manager.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage_object_lists.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/stations/item_transfer.h"
#include "world/stations/player_trigger.h"
#include "world/zones/area.h"
#include "world/zones/camera_side_reach.h"

void TrashBox::OnTriggerEnter(Collider& other) {
    if (Area::IsPlayer(other)) PlayerTrigger::Restart(*this, TakeWhenMeant());
}

// An emptying that has begun goes on; one that waits for the chef to stop is off.
void TrashBox::OnTriggerExit(Collider& other) {
    if (Area::IsPlayer(other)) PlayerTrigger::Stop(*this);
}

// Trash goes as soon as he comes onto the mark. Food is thrown away only by a chef who stops there: one who crosses
// the mark on his way elsewhere keeps his stack, and so does one who stops short of it, with the ring at his feet off
// the mark, though he faces it. The mark's longer reach for one who heads onto it takes his trash only: with it, a
// chef who rested facing the bin with the ring nearly a metre short lost his whole stack.
Routine TrashBox::TakeWhenMeant() {
    if (PlayerTrigger::CarriedCount(ItemType::EmptyCup) == 0)
        co_await WaitUntil([this] { return Stick().IsClear() && IsOnTheMark(); });
    if (!IsRoutineRunning("Storage")) StartRoutine("Storage", Storage());
}

void TrashBox::TakeTrash() {
    const int trash = PlayerTrigger::CarriedCount(ItemType::EmptyCup);
    if (trash > 0 && trash == CurPlayer().ItemCount() && !IsRoutineRunning("Storage"))
        StartRoutine("Storage", Storage());
}

// As at the mark, not while the game loads, a stage switch runs or the camera is away: once they are over.
void TrashBoxRim::OnTriggerEnter(Collider& other) {
    if (Area::IsPlayer(other) && box)
        PlayerTrigger::Restart(*this, [box = box] {
            if (box) box->TakeTrash();
        });
}

void TrashBoxRim::OnTriggerExit(Collider& other) {
    if (Area::IsPlayer(other)) PlayerTrigger::Stop(*this);
}

bool TrashBox::IsEmptyingTheHands() const {
    return IsRoutineRunning("Storage") ||
           (IsRoutineRunning(PlayerTrigger::ROUTINE) && PlayerTrigger::CarriedCount(ItemType::EmptyCup) > 0);
}

bool TrashBox::IsOnTheMark() const {
    const Ref<SpotTrigger> spot = GetComponent<SpotTrigger>();
    const Ref<Collider> body = CurPlayer().GetComponent<Collider>();
    return spot && body && spot->cameraSide.Touches(spot->ShapeSolid(), body->WorldSolid());
}

Routine TrashBox::Storage() {
    const Ref<Player> player = Game().curPlayer;
    PlayerTrigger::CompleteGuideSilently(GuideStep::Throw_EmptyCup);
    if (player->ItemCount() > 0) Sounds().PlayFXOneShot(SoundId::Trash);

    TransferPace pace(player->ItemCount());
    int trashCount = 0;
    while (player->ItemCount() > 0) {
        if (player->getItems.back()->itemType == ItemType::EmptyCup) ++trashCount;
        ThrowTopItem();
        if (player->ItemCount() == 0 && Guides().IsAt(GuideStep::Hire_Cashier)) {
            Game().GuideNextEvent.Raise();
            Game().GuideActiveEvent.Raise(true);
        }
        co_await pace.Step();
    }
    if (trashCount > 0) SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::TrashClean, trashCount, transform);
    player->CarryAnimation();
}

void TrashBox::ThrowTopItem() {
    Taptic::Light();
    const Ref<Item> item = CurPlayer().getItems.back();
    CurPlayer().RemoveItemReposition();
    Game().Objects().ItemCountInit();
    item->transform->SetRotation({});
    Transfer::Throw(*item, itemParent->Position(), {this, [](Ref<Item> landed) { Pools().PushToPool(landed); }});
}
