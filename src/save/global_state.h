#pragma once

class GameManager;

// Restores all but the built stage, once the save document is loaded: the current stage's id, the currencies in any of
// the forms that they have had, the skins, every stage's record and the world map's pins. A failure is logged.
// `deserializeFailed` tells whether the record of a main stage could not be read.
bool LoadInstanceData(GameManager& game, bool& deserializeFailed);
