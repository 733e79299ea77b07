#pragma once

// The quests that follow one another on a main stage.
namespace RollingQuestManager {

void Play();

}  // namespace RollingQuestManager
