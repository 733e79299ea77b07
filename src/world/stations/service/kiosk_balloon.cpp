/*
 * Shows a growing row of dots for as long as the balloon is enabled.
 */
#include "world/stations/service/kiosk_balloon.h"

#include "engine/ui/text_label.h"

namespace {

constexpr float DOT_SECONDS = 0.3f;
constexpr int MAX_DOTS = 3;

}  // namespace

void KioskBalloon::OnEnable() { StartRoutine("Ordering", Ordering()); }

Routine KioskBalloon::Ordering() {
    // Runs 1, 2, 3 and then 3 % 3 + 1 = 1 again.
    for (int dots = 1;; dots = dots % MAX_DOTS + 1) {
        TMP_talk->SetText(std::string(dots, '.'));
        co_await WaitForSeconds(DOT_SECONDS);
    }
}
