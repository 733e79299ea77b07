#pragma once

// The popups that stand outside the game: consent, tracking and updates.
void RegisterNotices();
