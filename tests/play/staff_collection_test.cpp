#include "engine/io/preferences.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "features/staff/collection/formation_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/draw/draw_controller.h"
#include "features/staff/draw/draw_manager.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/draw/draw_service.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "statics/staff/staff_collection_tables.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/popup_view.h"

namespace {

class StaffCollection : public Play {
protected:
    void Begin(const PreparedSave& save = saves::OpenForBusiness().WithoutGuide()) {
        game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        game.Launch(save);
    }

    static InventoryManager& Inventory() { return *StaffManager::Inventory(); }
    static DrawController& Draws() { return StaffManager::Draw()->Controller(); }
    static StaffInst& Record(int id) { return *Statics::StaffData::Insts().At(id); }

    // The first staff of the grade that the first stage can have.
    static StaffInst& FirstOf(EStaffGradeType grade) {
        for (const auto& [id, staff] : Statics::StaffData::Insts())
            if (staff->Grade() == grade && staff->OpenStageId() == 0) return *staff;
        throw std::logic_error("no such staff");
    }

    void OpenScreen() {
        game.RunUntil([] { return Common::Helper::ShowEnable(true); });
        Hud().Screens().StaffUIOpenNoTransition(true);
        game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::STAFF); });
    }
};

TEST_F(StaffCollection, AStaffDrawnAndPlacedWorksOnTheStageAndSurvivesARelaunch) {
    Begin(saves::OpenForBusiness().WithoutGuide().WithJewels(10));
    OpenScreen();
    ASSERT_TRUE(Inventory().IsSlotUnlocked(0, 0));

    ASSERT_TRUE(Draws().OneDraw(false));
    EXPECT_EQ(Game().Wallets().Jewel(), 10 - DrawModel::GetDrawCost(EDrawType::One));
    ASSERT_EQ(Draws().SortedNewDrawStaffId().size(), 1u);
    StaffInst& drawn = Record(Draws().SortedNewDrawStaffId()[0]);
    EXPECT_TRUE(drawn.IsUnlock());
    EXPECT_EQ(drawn.Exp(), 1);
    EXPECT_TRUE(Preferences::GetBool(Format("New_Staff_{0}", drawn.ID())));

    StaffManager::Equip(0, 0, drawn.ID());
    EXPECT_EQ(drawn.EquipStageId(), 0);
    EXPECT_FLOAT_EQ(StaffManager::GetTotalSpeed(0), drawn.Speed());
    Hud().Screens().StaffUICloseNoTransition();
    game.RunUntil(
        [] { return Game().curStage->equipStaffs.size() == 1 && !Game().curStage->equipStaffs[0]->WaitSpawn(); });
    const Ref<Staff> body = Game().curStage->equipStaffs[0];
    EXPECT_EQ(body->GetStaffInst()->ID(), drawn.ID());
    EXPECT_FLOAT_EQ(body->thisAgent->speed, Game().curStage->StaffMoveSpeed(drawn.ID()));

    const int id = drawn.ID();
    game.Relaunch();
    EXPECT_TRUE(Record(id).IsUnlock());
    EXPECT_EQ(Record(id).EquipSlotIndex(), 0);
    EXPECT_EQ(StaffManager::GetEquipStaffCount(0), 1);
    game.RunUntil([] { return Game().curStage->equipStaffs.size() == 1; });
}

}  // namespace
