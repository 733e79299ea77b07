/*
 * Lets UIManager hand out its EventButtons area, through which callers reach the event buttons.
 */
#include "ui/hud/areas/event_buttons.h"

#include "engine/core/format.h"
#include "engine/ui/text_label.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"

EventButtons& UIManager::Events() { return Area<EventButtons>(); }
