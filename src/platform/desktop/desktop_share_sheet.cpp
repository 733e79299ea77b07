#include "platform/desktop/desktop_share_sheet.h"

#include "engine/input/clipboard.h"
#include "platform/desktop/answer_later.h"

namespace {

std::string Invitation(const ShareRequest& request) {
    std::string text = request.subject;
    for (const std::string* part : {&request.text, &request.link})
        if (!part->empty()) text += (text.empty() ? "" : "\n") + *part;
    return text;
}

}  // namespace

void ShareSheetView::Copy() {
    if (!answer) return;
    Clipboard::SetText(Invitation(request));
    panel->SetActive(false);
    copiedNote->SetActive(true);
    Finish(ShareResult::Shared, CLIPBOARD_TARGET);
    StartRoutine(FadeAway());
}

void ShareSheetView::Cancel() {
    Finish(ShareResult::NotShared, "");
    Destroy(gameObject);
}

void ShareSheetView::Finish(ShareResult result, std::string target) {
    if (!answer) return;
    AnswerLater({answer.GetOwner(), [answer = std::exchange(answer, {}), result, target] { answer(result, target); }});
}

Routine ShareSheetView::FadeAway() {
    co_await WaitForSecondsRealtime(NOTE_SECONDS);
    Destroy(gameObject);
}

void DesktopShareSheet::Share(const ShareRequest& request, Callback<ShareResult, std::string> onResult) {
    const Ref<ShareSheetView> sheet = Template(ShareSheetView::PATH).Instantiate<ShareSheetView>();
    if (!sheet) return AnswerLater({onResult.GetOwner(), [onResult] { onResult(ShareResult::Unknown, ""); }});
    DontDestroyOnLoad(sheet->gameObject);
    sheet->request = request;
    sheet->answer = std::move(onResult);
    sheet->messageText->SetText(Invitation(request));
}
