#include "platform/desktop/desktop_social.h"

#include "engine/io/json.h"
#include "platform/desktop/answer_later.h"

void DesktopSocial::Init(Callback<> done) {
    AnswerLater({this, [this, done] {
                     _initialized = true;
                     done();
                 }});
}

void DesktopSocial::ActivateApp() {
    _journal.Append({{"event", "activate_app"}, {"advertiser_tracking", _advertiserTracking}});
}
