#pragma once

// All the helpers that know the game, as `Helper::`.
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/menu_helper.h"
#include "framework/gameplay/motion_helper.h"
#include "framework/gameplay/popup_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/stage_item_helper.h"
#include "framework/gameplay/text_helper.h"

namespace Helper = Common::Helper;
