#pragma once

#include "engine/core/enum.h"

// Also the id of the member of staff who has the look.
NAMED_ENUM(StaffSkinId, Unknown, Normal_Skin01 = 1, Normal_Skin02, Normal_Skin03, Normal_Skin04, Normal_Skin05,
           Normal_Skin06, Normal_Skin07, Normal_Skin08, Normal_Skin09, Normal_Skin10, Normal_Skin11, Normal_Skin12,
           Normal_Skin13, Normal_Skin14, Normal_Skin15, Normal_Skin16, Normal_Skin17, Normal_Skin18, Normal_Skin19,
           Normal_Skin20, Normal_Skin21, Normal_Skin22, Normal_Skin23, Normal_Skin24, Normal_Skin25, Normal_Skin26,
           Normal_Skin27, Normal_Skin28, Normal_Skin29, Normal_Skin30, Magic_Skin01 = 1001, Magic_Skin02, Magic_Skin03,
           Magic_Skin04, Magic_Skin05, Magic_Skin06, Magic_Skin07, Magic_Skin08, Magic_Skin09, Magic_Skin10,
           Magic_Skin11, Magic_Skin12, Magic_Skin13, Magic_Skin14, Magic_Skin15, Magic_Skin16, Magic_Skin17,
           Magic_Skin18, Magic_Skin19, Magic_Skin20, Epic_Skin01 = 2001, Epic_Skin02, Epic_Skin03, Epic_Skin04,
           Epic_Skin05, Epic_Skin06, Epic_Skin07, Epic_Skin08, Epic_Skin09, Epic_Skin10, Epic_Skin11, Epic_Skin12,
           Epic_Skin13, Epic_Skin14, Epic_Skin15, Epic_Skin16, Epic_Skin17, Epic_Skin18, Epic_Skin19, Epic_Skin20,
           Legend_Skin01 = 3001, Legend_Skin02, Legend_Skin03, Legend_Skin04, Legend_Skin05, Legend_Skin06,
           Legend_Skin07, Legend_Skin08, Legend_Skin09, Legend_Skin10);
