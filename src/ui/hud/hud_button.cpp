#include "ui/hud/hud_button.h"

#include "engine/render/particle_system.h"
#include "ui/hud/ui_manager.h"

void HudButton::Show(bool isAnimation) {
    if (IsShown()) return;
    gameObject->SetActive(true);
    if (isAnimation) {
        Hud().ShowBtn(RectOf(*this));
        particle->Restart();
    }
    Hud().BoostIconSizeChange();
}

void HudButton::Hide() {
    if (!IsShown()) return;
    gameObject->SetActive(false);
    Hud().BoostIconSizeChange();
}
