/*
 * Does the work behind Widget's chained adjustments. Size and position can also be set by a fitter
 * on the object or by the parent's layout, so these methods first switch off whatever would
 * overrule the value they are given.
 */
#include "content/kit/ui/widget.h"

#include "content/kit/sprites.h"
#include "engine/ui/image.h"

namespace ui {

Node::Node(Parent parent, std::string name)
    : rect(RectOf(GameObject::Create<RectTransform>(std::move(name), parent.transform))), inside(rect) {}

bool Node::IsInRow() const { return rect->Parent() && rect->Parent()->GetComponent<RowLayout>(); }

void Node::FixLength(Axis axis, float length) const {
    if (const Ref<ContentSizeFitter> fitter = rect->GetComponent<ContentSizeFitter>())
        (axis == AXIS_X ? fitter->fitWidth : fitter->fitHeight) = false;
    // In a row the width comes from grow, elsewhere from fill, so only the one that applies is
    // cleared.
    if (const Ref<LayoutItem> item = rect->GetComponent<LayoutItem>(); item && axis == AXIS_X) {
        if (IsInRow())
            item->grow = 0;
        else
            item->fill = false;
    }
    rect->SetSize(axis, length);
}

void Node::Float() const {
    if (rect->Parent() && rect->Parent()->GetComponent<LayoutGroup>()) Ensure<LayoutItem>()->ignore = true;
}

void Node::StretchOver(Insets margins) const {
    // The zeros do not last: these calls are here to switch off the fitter and the fill, and
    // Stretch then sets the real extent.
    FixLength(AXIS_X, 0);
    FixLength(AXIS_Y, 0);
    Float();
    rect->Stretch(margins);
}

void Node::Colour(Color color) const { inside->GetComponent<Graphic>()->color = color; }

void Node::Back(std::string_view sprite, Color color) const {
    const Ref<Image> image = Ensure<Image>();
    image->SetSprite(NamedSprite(sprite));
    image->color = color;
}

void Node::BlockTouches() const {
    if (const Ref<Graphic> graphic = rect->GetComponent<Graphic>())
        graphic->raycastTarget = true;
    else
        Add<TouchArea>();
}

}  // namespace ui
