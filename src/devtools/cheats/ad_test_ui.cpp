#include "devtools/cheats/ad_test_ui.h"

#include "engine/core/log.h"

void AdTestUI::Create() { NotBuiltYet("AdTestUI::Create"); }
