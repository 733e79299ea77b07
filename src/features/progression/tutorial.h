#pragma once

#include "engine/engine.h"

class TutorialView;

// One tutorial: its stored completion, and the overlay that shows its steps, which is made on first use. A feature's
// tutorial is this class as it stands, once a view is registered at its path; only a rule of its own for when it is
// enabled needs a subclass.
class ITutorial {
public:
    struct Spec {
        std::string_view name, key;
        const char* prefabPath;
        // For a tutorial that stores its step.
        std::string_view indexKey{};
    };

    explicit ITutorial(Spec spec) : _spec(spec) {}
    virtual ~ITutorial() = default;

    std::string_view Name() const { return _spec.name; }

    void SetCompleteTutorial(bool isComplete);
    bool IsCompleteTutorial() const;
    // Not before its feature has registered the overlay.
    virtual bool IsEnableTutorial() const { return !IsCompleteTutorial() && HasView(); }
    bool IsFirstTime() const { return !_spec.indexKey.empty() && GetIndex() == 0; }
    int GetIndex() const;
    void SetIndex(int index);

    // The last step calls `closeAction`. False when there is no overlay to show it on.
    virtual bool Play(int stepNumber, Callback<> closeAction);
    void End();
    // Puts back whatever the overlay has borrowed, and hides it.
    void Clear();
    // While another screen stands over its feature, the shown overlay steps out of the way and then comes back, with
    // the step that was asked for meanwhile.
    void StandAside(bool isAside);
    bool IsAside() const { return _isAside; }
    // Whether, walked away from over the world, it comes again once by itself; else it waits for its own screen.
    virtual bool ComesAgainByItself() const { return true; }

protected:
    bool HasView() const;
    // For what the overlay raises besides itself, which has to step aside with it.
    virtual void OnStandAside(bool /*isAside*/) {}

private:
    void CreateView(Callback<> closeAction);

    Spec _spec;
    Ref<TutorialView> _view;
    bool _isAside = false;
};
