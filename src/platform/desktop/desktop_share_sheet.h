#pragma once

#include "engine/ui/text_label.h"
#include "platform/share_sheet.h"

// The desktop's sheet: it copies what is shared to the clipboard, says so, and answers.
class ShareSheetView : public Component {
public:
    static constexpr const char* PATH = "Platform/ShareSheet";
    static constexpr float NOTE_SECONDS = 2;
    static constexpr char CLIPBOARD_TARGET[] = "clipboard";

    Ref<TextLabel> messageText;
    // The panel with the choices, and the note that replaces it once something was copied.
    Ref<GameObject> panel, copiedNote;
    LINKS(messageText, panel, copiedNote)

    ShareRequest request;
    Callback<ShareResult, std::string> answer;

    void Copy();
    void Cancel();
    // A sheet that goes unanswered, with its scene, answers that nothing was shared.
    void OnDestroy() override { Finish(ShareResult::NotShared, ""); }

private:
    void Finish(ShareResult result, std::string target);
    Routine FadeAway();
};

class DesktopShareSheet : public ShareSheet {
public:
    void Share(const ShareRequest& request, Callback<ShareResult, std::string> onResult) override;
};
