/*
 * Keeps one tutorial's completion and step in Preferences and drives its overlay, which the first
 * Play makes and later ones reuse. StandAside hides and shows that overlay without closing it,
 * while End and Clear finish with it. Neither of those stores anything: completion and index
 * change only through their setters.
 */
#include "features/progression/tutorial.h"

#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "framework/assets/object_util.h"
#include "framework/log/debug_logger.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/ui_occlusion.h"

void ITutorial::SetCompleteTutorial(bool isComplete) { Preferences::SetBool(_spec.key, isComplete); }

bool ITutorial::IsCompleteTutorial() const { return Preferences::GetBool(_spec.key); }

int ITutorial::GetIndex() const { return _spec.indexKey.empty() ? 0 : Preferences::GetInt(_spec.indexKey); }

void ITutorial::SetIndex(int index) {
    if (!_spec.indexKey.empty()) Preferences::SetInt(_spec.indexKey, index);
}

bool ITutorial::Play(int stepNumber, Callback<> closeAction) {
    // Only the call that creates the view hands over `closeAction`; on later calls it goes unused,
    // and the first one stays in force.
    if (!_view) CreateView(std::move(closeAction));
    if (!_view) return false;
    _view->Open(stepNumber);
    return true;
}

bool ITutorial::HasView() const {
    if (Template(_spec.prefabPath)) return true;
    NotBuiltYet(Format("{0}View", _spec.name));
    return false;
}

void ITutorial::End() {
    // Reset first, so that a later StandAside(false) finds nothing to bring back and can't show a
    // finished overlay.
    _isAside = false;
    if (_view) _view->Close();
}

void ITutorial::Clear() {
    _isAside = false;
    if (_view) _view->Clear();
}

// A step shown while aside opens the view again, and so is put aside as well.
void ITutorial::StandAside(bool isAside) {
    // Only a showing overlay can go aside, and only one put aside comes back.
    if (!_view || (isAside ? !_view->gameObject->ActiveSelf() : !_isAside)) return;
    _isAside = isAside;
    _view->gameObject->SetActive(!isAside);
    OnStandAside(isAside);
}

void ITutorial::CreateView(Callback<> closeAction) {
    _view = ObjectUtil::LoadAndInstantiate<TutorialView>(Template(_spec.prefabPath));
    // `_view` stays null here, so Play returns false and the next Play tries again.
    if (!_view) return DebugLogger::LogError(Format("[{0}.CreateView] View 생성에 실패했습니다.", _spec.name));
    if (const Ref<Canvas> canvas = _view->GetComponent<Canvas>()) Hud().occlusionChecker->RegisterCanvas(canvas);
    DontDestroyOnLoad(_view->gameObject);
    _view->Init(std::move(closeAction));
    _view->Close();
}
