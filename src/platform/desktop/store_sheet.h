#pragma once

#include "engine/ui/text_label.h"

// Asks the player to confirm a purchase, answers once, and goes.
class StoreSheet : public Component {
public:
    static constexpr const char* PATH = "Platform/StoreSheet";

    Ref<TextLabel> priceText;
    LINKS(priceText)

    Callback<bool> answer;

    void Confirm() { Finish(true); }
    void Cancel() { Finish(false); }

private:
    void Finish(bool isConfirmed) {
        Destroy(gameObject);
        std::exchange(answer, {})(isConfirmed);
    }
};
