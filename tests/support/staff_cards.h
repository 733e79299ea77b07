// The staff screen's cards as the drawn staff's lead shows them.
#pragma once

#include "features/staff/screens/draw_tutorial.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "support/bot/bot.h"
#include "support/game_driver.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"

namespace staff_cards {

// The card of the newest staff owned who sits nowhere yet; empty where there is none.
inline Ref<StaffForm> Newest() {
    const Ref<StaffView> screen = Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF);
    for (int index = screen ? screen->staffPoolCount() - 1 : -1; index >= 0; --index)
        if (const Ref<StaffForm> card = screen->GetStaffForm(index);
            card && card->Data() && card->Data()->IsUnlock() && !card->Data()->IsEquipped())
            return card;
    return {};
}

// Plays the drawn staff's lead on, taking whatever it offers on the way, until it has lifted the newest card's place
// button, and gives that card.
inline Ref<StaffForm> AwaitTheLeadAtTheNewestCard(GameDriver& game, const Ref<DrawTutorialView>& lead) {
    Bot bot(game);
    game.RunUntil(
        [&] {
            bot.Dismiss();
            game.RunFor(0.3f);
            const Ref<StaffForm> card = Newest();
            return card && card->_btnEquip->transform->Parent() == lead->transform;
        },
        120);
    return Newest();
}

}  // namespace staff_cards
