/*
 * Hands the garbage of one toilet to the player piece by piece, then has the rest room refresh its
 * signs. The garbage count kept here is what RestRoom reads to tell whether the toilet is spent.
 */
#include "world/customers/amenities/rest_room_trash_box.h"

#include "app/haptics/taptic.h"
#include "framework/gameplay/helper.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/lists.h"
#include "world/player/guide/stage_guide.h"
#include "world/stations/player_trigger.h"

void RestRoomTrashBox::SetGarbageCount(int count) {
    restRoomGarbageCount = count;
    // With a count of 1 and three objects, the first is shown and the other two are hidden.
    for (int piece = 0; piece < Lists::Count(garbageObjects); ++piece) garbageObjects[piece]->SetActive(piece < count);
}

void RestRoomTrashBox::Cleaning() { StartCleaning(CleaningCoroutine()); }

Routine RestRoomTrashBox::CleaningCoroutine() {
    Taptic::Light();
    // The last step of the guide, so there is no next one to show.
    PlayerTrigger::CompleteGuideSilently(GuideStep::Clean_Toilet);
    if (!PlayerCanTakeCups()) co_return;
    co_await HandCupsToPlayer(transform, restRoomGarbageCount, [this](int left) { SetGarbageCount(left); });
    playerCleanEnter = false;
    FinishCleaning();
}

void RestRoomTrashBox::FinishCleaning() {
    // Garbage may be left over, and then the effect is skipped. The box's place in the list is
    // also its toilet's index.
    if (restRoomGarbageCount == 0) {
        const int toilet = Lists::IndexOf(restRoom->restRoomTrashBox, this);
        Helper::ParticlePlay(ParticleType::BuildEffect, restRoom->toiletPoint.at(toilet)->Position());
    }
    restRoom->ToiletRefresh();
}
