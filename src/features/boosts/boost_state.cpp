/*
 * Gives out by reference the boost state that the game manager holds in _boosts.
 */
#include "features/boosts/boost_state.h"

BoostState& GameManager::Boosts() { return Own(_boosts); }
