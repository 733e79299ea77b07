#include "ui/hud/hud_button.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/ui_manager.h"

namespace {

Routine ComeOnceLetGo(Ref<HudButton> button, bool isAnimation) {
    co_await WaitWhile(PlayerAttention::IsAFingerOnTheScreen);
    if (button) button->ComeIfStillMeant(isAnimation);
}

}  // namespace

void HudButton::Show(bool isAnimation) {
    if (IsShown() || _isComing) return;
    if (!PlayerAttention::IsAFingerOnTheScreen()) return Appear(isAnimation);
    _isComing = true;
    Hud().StartRoutine(ComeOnceLetGo(this, isAnimation));
}

void HudButton::ComeIfStillMeant(bool isAnimation) {
    if (std::exchange(_isComing, false)) Appear(isAnimation);
}

void HudButton::Appear(bool isAnimation) {
    if (IsShown()) return;
    gameObject->SetActive(true);
    if (isAnimation) {
        // In a side column, no larger than its cell: grown a quarter larger, the wheel's "x2" lay over the sales
        // challenge's rank in the cell above.
        const Ref<Transform> parent = transform->Parent();
        Hud().Motions().ShowBtn(RectOf(*this), parent && parent->GetComponent<SideColumnGrid>());
        particle->Restart();
    }
    Hud().BoostIconSizeChange();
}

void HudButton::Hide() {
    _isComing = false;
    if (!IsShown()) return;
    gameObject->SetActive(false);
    Hud().BoostIconSizeChange();
}

// A lead that points at the button holds the camera itself, and its screen opens over it.
void HudButton::OnPress() {
    if (TutorialManager::IsPlaying()) return onTap.Raise();
    StopRoutine("TapOnceFree");
    StartRoutine("TapOnceFree", TapOnceFree());
}

// Only what ends by itself is waited out; a popup or a panel over the world keeps the screen shut as ever.
Routine HudButton::TapOnceFree() {
    for (float waited = 0; Common::Helper::IsPassing() && waited < TAP_KEPT_SECONDS; waited += Time::UnscaledDelta())
        co_await NextFrame();
    onTap.Raise();
}
