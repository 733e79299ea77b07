#include "features/shop/decoration_manager.h"

void DecorationManager::Init() { NotBuiltYet("DecorationManager::Init"); }
void DecorationManager::ChangeDecoration() { NotBuiltYet("DecorationManager::ChangeDecoration"); }
float DecorationManager::ApplyDecorationStats(EDecorationAbilityType) const {
    NotBuiltYet("DecorationManager::ApplyDecorationStats");
    return {};
}
