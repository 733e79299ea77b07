#pragma once

// The HUD's quest button, the quest panel and its rows.
void RegisterRollingQuestViews();
