#pragma once

#include "engine/engine.h"

class Button;
class Canvas;
class Image;
class TextLabel;
class UpgradePad;
enum class EUpgradeObjectView : int;

// The popup in which the player decides what a facility becomes: the type of a grade that was just paid for, or another
// type for its present grade. One panel serves both, and every kind of facility. Select a pad, then open it.
class UpgradeObjectView : public Component {
public:
    enum class Payment { Free, Ad, Jewel };

    // Stands for the type of its index.
    struct Slot {
        Ref<Image> thumbnail;
        Ref<TextLabel> abilityText, starText;
        // The highlight of the previewed type, and what stands in for the button of the type that is in use.
        Ref<GameObject> select, inUse;
        // It calls Choose.
        Ref<Button> confirm;
        // The counter tutorial raises the one and points from the other.
        Ref<Canvas> canvas;
        Ref<Transform> tutorialAnchor;
    };

    Ref<GameObject> panel;
    Ref<TextLabel> titleText, levelText;
    Ref<Button> closeButton;
    std::vector<Slot> slots;
    LINKS(panel, titleText, levelText, closeButton, slots)
    // How long the camera rests before the visit that follows this popup's.
    float upgradeFocusTime = 1;

    // Leaving a facility clears its selection.
    Ref<UpgradePad> selectedUpgradeArea, selectedTableUpgradeArea;

    void Select(const Ref<UpgradePad>& pad);
    void Deselect(const Ref<UpgradePad>& pad);
    // These wait until nothing else is on the screen.
    void Open(EUpgradeObjectView popupView);
    void OpenChangeType(EUpgradeObjectView popupView);

    // Also while it waits.
    bool IsOpen() const { return _waiting > 0 || panel->ActiveSelf(); }
    // The pad whose facility the popup shows; none while it is shut.
    const Ref<UpgradePad>& ShownPad() const { return _shownPad; }
    bool IsEnablePopup() const;
    // Whatever hides the HUD's columns counts too.
    bool IsActiveAnyone() const;

    // The buttons. A price button takes the jewels before it chooses.
    void Preview(int type);
    void Choose(int type, Payment payment);
    // A paid grade then takes type 0.
    void Close();

    void Start() override;
    // It is a sheet at the foot of the screen that leaves the stick free above it, and walking away answers it as its
    // close button does: left open behind the player, it would hold back the camera's visits and every pad with them.
    void Update() override;

private:
    // How far a push held from before the sheet opened walks him before it answers the sheet, in metres.
    static constexpr float WALKED_AWAY = 1;
    // Where the player stood once the sheet showed, and whether the stick is still pushed from before.
    struct OpenedWith {
        Vec3 at;
        bool isPushed;
    };
    std::optional<OpenedWith> _openedWith;

    static bool HasLeft(const Vec3& from);
    // Answered by his walk, as the close button would have answered it.
    void WalkAway();
    Ref<UpgradePad>& Selection(EUpgradeObjectView kind);
    Routine WaitFocus(EUpgradeObjectView kind, bool isChangeType);
    void Show(const UpgradePad& pad);
    void FillSlot(const UpgradePad& pad, int type);
    void Confirm(int type, Payment payment);
    void ShowColumns(bool shown);
    bool IsCountersGrade() const;
    void OfferTutorial();
    void PlayTutorial(int previewedType);
    // A choice made before the tutorial has shown every type ends it.
    void EndTutorial();
    // The cards' texts are put together from several, so they are written again in the new language.
    void FollowLanguage();

    // Of the panel that shows.
    EUpgradeObjectView _kind{};
    bool _isChangeType = false;
    Ref<UpgradePad> _shownPad;

    int _waiting = 0;
    int _tutorialStep = 0;
};
