/*
 * Builds the map's card for a stage's manager from one of two staff systems, picked by the remote
 * staff variant; under other variants the card stays blank.
 */
#include "game/map/stage_manager_card.h"

#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/session/remote_switches.h"
#include "statics/storages/staff_skin_storage.h"

StageManagerCard StageManagerCard::Of(int stageId) {
    const int variant = Game().Switches().abStaffRoom;
    StageManagerCard card;
    if (variant == RemoteSwitches::DRAWN_STAFF) card.drawn = StaffManager::GetManagerStaffInst(stageId);
    if (variant == RemoteSwitches::STAFF_ROOM) card.ofRoom = StaffRoomManager::GetManagerStaffInst(stageId);

    // A drawn manager's skin is found by staff id, a room's by stage and index.
    StaffSkinPtr skin;
    if (card.drawn) {
        skin = Game().staffSkinStorage->GetStaffSkinData(card.drawn->ID());
        card.isHired = true;
        card.grade = card.drawn->Grade();
    } else if (card.ofRoom) {
        skin = Game().staffSkinStorage->GetStageStaffSkinData(card.ofRoom->Stage(), card.ofRoom->Index());
        card.isHired = card.ofRoom->IsUnlock();
        if (card.isHired) card.grade = card.ofRoom->Grade();
    }
    // With no skin found, a hired manager comes without a thumbnail, so a null picture does not
    // mean that nobody manages the stage.
    if (skin) card.thumbnail = skin->thumbnail;
    return card;
}
