// Builds everything that the content registers, without activating it, and looks for what was left unfinished.
#include <fmt/format.h>

#include "content/kit/ui.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "statics/locale.h"
#include "statics/store/data_base.h"
#include "support/play.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/locale_info.h"
#include "world/player/player.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// CheckLinks lets the component list its own empty links in check.unfilled. The later checks each
// hang on a cast, so a component of another type passes through them untouched, and one component
// can gather several faults.
std::vector<std::string> FaultsOf(Component& component) {
    LinkCheck check;
    component.CheckLinks(check);
    std::vector<std::string> faults;
    for (const std::string& link : check.unfilled) faults.push_back("unfilled link " + link);

    const auto* locale = dynamic_cast<LocaleInfoForTMP*>(&component);
    if (locale && locale->localeKey != LocaleHelper::NOP_KEY &&
        !Statics::DataBase::Get<Statics::Locale>(std::string_view(locale->localeKey)))
        faults.push_back("unknown text key " + locale->localeKey);
    // A graphic under no Canvas still passes when its topmost transform has a rect, so a piece of
    // interface that a template builds alone, to be hung under a canvas later, is not a fault.
    if (dynamic_cast<Graphic*>(&component) && !component.GetComponentInParent<Canvas>(true) &&
        !RectOf(component.transform->Root()))
        faults.push_back("no canvas to paint it");

    // Zones know the player by this word alone.
    const auto* collider = dynamic_cast<Collider*>(&component);
    if (collider && collider->isVisitor && collider->NameContains("Player") &&
        !component.GetComponentInParent<Player>(true))
        faults.push_back("zones would take it for the player");
    return faults;
}

std::vector<std::string> FaultsOf(const Ref<GameObject>& root) {
    std::vector<std::string> faults;
    for (const Ref<Component>& found : root->GetComponentsInChildren<Component>(true)) {
        Component& component = *found;
        for (const std::string& fault : FaultsOf(component))
            faults.push_back(
                fmt::format("{} ({}): {}", component.gameObject->Path(), TypeName(typeid(component)), fault));
    }
    return faults;
}

class ContentCheck : public Play {
protected:
    ContentCheck() { game.LaunchWithoutScene(); }

    // Faults are non-fatal failures, so the remaining templates or scenes are still built. The
    // frame is stepped after the root has been handed to Destroy, and before the next build
    // begins.
    void Check(const std::string& name, const std::function<Ref<GameObject>()>& build) {
        Guarded(name, [&] {
            const Ref<GameObject> root = build();
            for (const std::string& fault : FaultsOf(root)) ADD_FAILURE() << name << ": " << fault;
            Destroy(root);
        });
        game.Step();
    }
};

TEST_F(ContentCheck, EveryTemplateIsWhole) {
    for (const std::string& path : Resources::TemplatePaths()) Check(path, [&] { return Template(path).Build(); });
}

TEST_F(ContentCheck, EverySceneIsWhole) {
    for (int index = 0; index < Scenes::Count(); ++index)
        Check(fmt::format("scene {}", index), [&] { return Scenes::Build(index); });
}

TEST_F(ContentCheck, EverySpriteLoads) {
    for (const std::string& name : Resources::Paths<Sprite>()) {
        const SpritePtr sprite = NamedSprite(name);
        EXPECT_TRUE(sprite && sprite->Size().x > 0 && sprite->Size().y > 0) << name;
    }
}

TEST_F(ContentCheck, FindsWhatAFaultyTemplateLeftOut) {
    Resources::AddTemplate("Faulty", [](Ref<Transform> parent) -> Ref<GameObject> {
        const auto root = ui::Make<ScrollRect>(parent, "Root");
        root->viewport = ui::Icon(root, "NoSuchSprite");
        ui::Label(root, ui::Key("NO_SUCH_KEY"));
        return root;
    });

    // ElementsAre asks for exactly these two, in this order: the root's missing content comes
    // before its child's key. No canvas fault joins them, although nothing here has a Canvas,
    // because the root has a rect.
    EXPECT_THAT(FaultsOf(Template("Faulty").Build()),
                ElementsAre(HasSubstr("unfilled link content"), HasSubstr("unknown text key NO_SUCH_KEY")));
    // The missing sprite leaves no fault behind. It shows up as one logged error, which the test
    // takes out of the log by name.
    EXPECT_EQ(game.log.TakeErrors("NoSuchSprite"), 1);
}

}  // namespace
