#pragma once

#include "engine/core/enum.h"

// What earns star experience when it is built or upgraded.
NAMED_ENUM(EStarLevelFacilityType, None, Counter, DriveThru, PackageTable, Machine, Table, Door, Other, PlayerUpgrade,
           WorkerUpgrade, Total);

// What a star level unlocks.
NAMED_ENUM(EStarLevelRewardType, None, WorkerSpeedUp, WorkerCapacityUp, FastEat, WorkerChangeInAppearance0,
           WorkerChangeInAppearance1, NewStage, ShowSpecialOrder, NewStructure0, NewStructure1, NewStructure2,
           NewStructure3, StageBuffInWorldMap, NewVehicle, Zone1Unlock, Zone2Unlock, Region0UnLock, Region1UnLock,
           Region2UnLock, Region3UnLock, Region4UnLock, Region5UnLock, Region6UnLock, Region7UnLock, Region8UnLock,
           MapUnLock, CleanBotUnlock, DisturbingCustomerUnlock, EventStageUnlock, RealEventUnlock, RollingQuestUnlock,
           StaffDraw1, StaffDraw2, StaffDraw3, StaffDraw4, SalesChallengeOpen, RenovationStructureOpen);
