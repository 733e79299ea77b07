#include "world/player/guide/guide_text.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/string_manager.h"

void GuideText::OnEnable() { _pulse = Tweens::Scale(transform, 1.1f, 0.5f).From(1).Eased(Ease::InOutSine).Yoyo(); }

void GuideText::Active(std::string_view id) {
    id.empty() ? label->SetText("") : LocaleHelper::Localize(label, StringManager::ChangeKey(id));
    gameObject->SetActive(true);
}
