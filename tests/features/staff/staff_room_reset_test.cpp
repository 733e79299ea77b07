#include <gmock/gmock.h>

#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "statics/staff/staff_room_tables.h"
#include "support/play.h"
#include "support/saves.h"

using Statics::StaffRoomData;

namespace {

// The maintenance reset of the current stage's staff room: the bought member stays hired, everyone is back at the
// first level, and the file says so after a relaunch.
TEST_F(Play, ResettingTheStaffRoomKeepsOnlyTheBoughtMemberHired) {
    game.SetRemoteConfig(R"({"AB_DRAW": "2"})");
    game.Launch(saves::AllBuilt());
    StaffRoomManager::StageStaffUnlock(0, 0, true, false);
    StaffRoomManager::StageStaffUnlock(0, 1, true, false);
    for (int i = 0; i < 3; ++i) StaffRoomManager::StageStaffLevelUp(StaffRoomData::GetStageStaff(0, 0));
    StaffRoomManager::StageInAppStaffUnlock(0, true);
    const auto bought = StaffRoomData::GetStageInAppStaff(0);
    ASSERT_TRUE(bought && bought->IsUnlock());
    StaffRoomManager::StageStaffLevelUp(bought);

    StaffRoomManager::ClearStaff();
    game.Relaunch();

    const int count = StaffRoomData::GetStageStaffCount(0);
    for (int i = 0; i < count; ++i) {
        const auto member = StaffRoomData::GetStageStaff(0, i);
        const bool isBought = member->UnlockCostType() == ECurrencyType::InApp;
        EXPECT_EQ(member->IsUnlock(), isBought) << i;
        EXPECT_EQ(member->Level(), std::clamp(member->FirstLevel(), 0, member->MaxLevel())) << i;
        EXPECT_EQ(StaffRoomManager::StaffUnlock()[0][i], isBought ? 1 : 0) << i;
        EXPECT_EQ(StaffRoomManager::StaffLevel()[0][i], 0) << i;
    }
}

}  // namespace
