#include "content/world/player/guidance.h"

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/kit/ui.h"
#include "content/world/pools.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_arrow_ui.h"
#include "world/player/screen/joystick.h"

namespace {

constexpr int JOYSTICK_ORDER = -20;
constexpr float BASE_SIZE = 210, HANDLE_SIZE = 104, POINTER_SIZE = 70;

// By ArrowColor.
constexpr std::array ARROW_COLORS{palette::ROSE, palette::GREEN, palette::RED, palette::ORANGE, palette::YELLOW};

// Flat and turned to the camera, since from above an upright arrow hides its own tip. It hangs well below its origin.
Model ArrowModel() {
    const std::vector<Vec2> outline{{0, -0.72f},     {0.66f, 0.08f},  {0.27f, 0.08f}, {0.27f, 0.72f},
                                    {-0.27f, 0.72f}, {-0.27f, 0.08f}, {-0.66f, 0.08f}};
    Model arrow = Prism(outline, 0.1f, Color::WHITE);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 from(outline[i], 0), to(outline[(i + 1) % outline.size()], 0);
        arrow += Capsule(from, to, 0.09f, Color::WHITE).At(0, 0, 0.02f);
        arrow += Capsule(from, to, 0.16f, Color::Hex(0x6A5A88)).At(0, 0, -0.2f);
    }
    return arrow.Yaw(180).Up(-1.35f);
}

Ref<GameObject> BuildArrow(Ref<Transform> parent) {
    const Ref<GameObject> object = GameObject::Create("GuideArrow", parent);
    object->SetActive(false);
    const Ref<GuideArrow> arrow = object->AddComponent<GuideArrow>();
    arrow->bobTransform = AddAnchor(object->transform, "Bob");
    arrow->renderer = AddModel(arrow->bobTransform, "Model", MeshOf(ArrowModel));
    // The arrow turns its model to the camera itself, and in the camera's plane to point from beside its target.
    arrow->modelTransform = arrow->renderer->transform;
    for (const Color color : ARROW_COLORS) arrow->materials.push_back(Material::Create(color, Shader::Unlit));
    arrow->SetArrow(ArrowColor::Pink);
    return object;
}

// It turns about the player, at arm's length: an arrow with a shaft, as the one over the target, which reads at a
// glance the way it points, where a notched triangle was read pointing either way.
Ref<GameObject> BuildPointer(Ref<Transform> parent) {
    const auto pointer = ui::Make<GuideArrowUI>(parent, "GuidePointer");
    pointer->image = ui::Icon(pointer, "Guide/pointer", POINTER_SIZE).At(0, 125);
    pointer->rim = ui::Icon(pointer->image->transform, "Guide/pointer_rim", POINTER_SIZE);
    pointer->arrowColors.assign(ARROW_COLORS.begin(), ARROW_COLORS.end());
    return pointer;
}

}  // namespace

void AddJoystick(const Ref<Transform>& root) {
    const auto area =
        ui::Make<Joystick>(ui::ScreenCanvas(root, "JoystickCanvas", JOYSTICK_ORDER), "Joystick").Stretch();
    area.Add<TouchArea>();
    const auto base = ui::Icon(area, "Guide/stick_base", BASE_SIZE).Named("Base").Hidden();
    area->background = base;
    area->handle = ui::Icon(base, "Guide/stick_handle", HANDLE_SIZE).Named("Handle");
    area->handleRange = 0.7f;
    area->deadZone = 0.1f;
    // A finger that has wandered far need not come all the way back to turn round.
    area->moveThreshold = 1.25f;
}

void RegisterGuidance() {
    for (const char* name : {"pointer", "pointer_rim", "stick_base", "stick_handle"})
        AddSprite("Guide/" + std::string(name), [name] { return Drawing(name); });
    Resources::AddTemplate(PoolPath(PoolFamily::GuideArrow), BuildArrow);
    Resources::AddTemplate(PoolPath(PoolFamily::GuideArrowUI), BuildPointer);
}
