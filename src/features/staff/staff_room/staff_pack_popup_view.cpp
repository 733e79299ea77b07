/*
 * Fills the popup of a manager pack each time it is enabled, one face per stage from firstStage
 * on, with the hired marks read from the staff records at that moment. Closing goes by the popup's
 * kind, and the shop's shelf for the packs hides itself unless the staff room is switched on.
 * Nothing here buys or hires.
 */
#include "features/staff/staff_room/staff_pack_popup_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/shop/iap_product_item_view.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/ui_manager.h"

void StaffPackPopupView::OnEnable() {
    // In front of the screen that it was opened from.
    transform->SetAsLastSibling();
    const StaffSkinStorage& skins = *Game().staffSkinStorage;
    for (int i = 0; i < std::ssize(faces); ++i) {
        const Face& face = faces[i];
        // A face's place in the list decides its stage: with firstStage 3, faces[2] shows stage 5.
        const int stageId = firstStage + i;
        const std::shared_ptr<StaffRoomInst> manager = Statics::StaffRoomData::GetStageInAppStaff(stageId);
        // Set before the null check, so a face hidden for want of a member comes back once its
        // stage has one.
        face.root->SetActive(manager != nullptr);
        if (!manager) continue;
        face.gradeBackground->SetSprite(skins.GetStaffGradeBackgroundSprite(manager->Grade()));
        const StaffSkinPtr skin = skins.GetStageStaffSkinData(stageId, manager->Index());
        face.thumbnail->SetSprite(skin ? skin->thumbnail : nullptr);
        face.name->SetText(manager->Name());
        face.restaurant->SetText(Common::Helper::GetLanguageLocale(Format("Cafe_Name{0}", stageId)));
        face.hired->SetActive(manager->IsUnlock());
    }
}

// Empty without a cell or its mark, so a caller has to test it.
Ref<Transform> StaffPackPopupView::PurchasedMark() const {
    return cell && cell->GO_Purchased ? cell->GO_Purchased->transform : Ref<Transform>();
}

void StaffPackPopupView::Close() {
    OfferPopups& offers = Hud().Offers();
    if (kind == EPopupView::STAFF_PACK_1) offers.CloseStaffPackUs();
    if (kind == EPopupView::STAFF_PACK_2) offers.CloseStaffPackFr();
    if (kind == EPopupView::STAFF_PACK_3) offers.CloseStaffPackUk();
}

void ManagerPackShelf::OnEnable() {
    if (Game().Switches().abStaffRoom != RemoteSwitches::STAFF_ROOM) gameObject->SetActive(false);
}
