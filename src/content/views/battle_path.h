#pragma once

// The reward track's main screen, its rungs and lane buttons, and the popup that sells a lane.
void RegisterBattlePathViews();
