#include "ui/hud/areas/side_column_grid.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

void SideColumnGrid::CloseUp() {
    if (!std::exchange(_keepsTheHeldCells, false)) return;
    Layout::MarkDirty(*RectOf(*this));
}

int SideColumnGrid::Columns() const {
    Settle(Members());
    int columns = 1;
    for (const glm::ivec2& slot : _slots) columns = std::max(columns, slot.x + 1);
    return columns;
}

void SideColumnGrid::SetHeld(bool held) {
    if (held == _isHeld) return;
    _isHeld = held;
    if (held) return;
    // What came or went meanwhile stays as it stands, until the player walks the chef.
    _keepsTheHeldCells = _keepsTheHeldCells || _cameWhileHeld || HasAnEmptyCell(Members());
    _cameWhileHeld = false;
    Layout::MarkDirty(*RectOf(*this));
}

void SideColumnGrid::Arrange(Axis axis, const LayoutMembers& members) {
    Settle(members);
    const float pitch = _cellSize[axis] + Spacing();
    const float start = AlignedStart(axis, ContentLength(axis, members));
    const int columns = static_cast<int>(Extent().x);
    // The first column stands at the side that it is aligned to: on the right, the rightmost.
    const bool fromTheRight = AlignPoint(Alignment()).x > 0.5f;
    for (RectTransform* member : members) {
        const glm::ivec2 slot = _slots.at(CellOf(*member));
        const int cell = axis == AXIS_Y ? slot.y : fromTheRight ? columns - 1 - slot.x : slot.x;
        Put(*member, axis, start + pitch * static_cast<float>(cell), _cellSize[axis]);
        GlideFromWhereItShowed(*member, axis);
        if (std::ranges::find(_placed, Ref(member)) == _placed.end()) _placed.emplace_back(member);
    }
}

void SideColumnGrid::LateUpdate() {
    GlideOn();
    std::erase_if(_placed, [](const Ref<RectTransform>& member) { return !member; });
    // Not yet placed, it stands where it was made; come back in this frame, where it last stood: either way it has not
    // shown there, and pops in where it belongs.
    _shownAt.clear();
    _nowShown.clear();
    for (RectTransform* member : Members()) {
        const bool wasShown = std::ranges::find(_shown, Ref(member)) != _shown.end();
        if (wasShown && std::ranges::find(_placed, Ref(member)) != _placed.end())
            _shownAt.emplace_back(member, member->Position());
        _nowShown.emplace_back(member);
    }
    std::swap(_shown, _nowShown);
}

// A finger that comes down as the column closes up finds its buttons where they show, rather than watch them go on
// from under it: they glide on once the column is let go again. It runs after the updates, once this frame has held the
// column or let it go.
void SideColumnGrid::GlideOn() {
    // One lifted out of the column, over a lead's dim, is no longer the column's to move.
    std::erase_if(_glides, [&](const Glide& glide) {
        return !glide.member || !glide.member->gameObject->ActiveInHierarchy() || glide.member->Parent() != transform;
    });
    if (!_isHeld) {
        const float delta = Time::UnscaledDelta();
        for (Glide& glide : _glides) {
            for (const Axis axis : {AXIS_X, AXIS_Y})
                glide.offset[axis] = MoveTowards(glide.offset[axis], 0.f, glide.speed[axis] * delta);
            glide.member->SetAnchoredPosition(glide.place + glide.offset);
        }
    }
    FinishGlidesThatCross();
    std::erase_if(_glides, [](const Glide& glide) { return glide.offset == Vec2(0); });
}

// A button that wraps between the columns, as one above it comes or goes, glides across the cells of those that move
// up or down the column beside it. Rather than show over one of them, held under a finger or not, it and those that it
// would lie over go straight to their cells, which lie over none.
void SideColumnGrid::FinishGlidesThatCross() {
    const LayoutMembers members = Members();
    const auto over = [&](const RectTransform& one, const RectTransform& other) {
        const Vec2 apart = glm::abs(one.AnchoredPosition() - other.AnchoredPosition());
        return apart.x < _cellSize.x && apart.y < _cellSize.y;
    };
    for (bool finished = true; finished && !_glides.empty();) {
        finished = false;
        for (Glide& glide : _glides) {
            if (glide.offset == Vec2(0)) continue;
            for (const RectTransform* other : members)
                if (other != glide.member.Get() && over(*glide.member, *other)) {
                    glide.offset = Vec2(0);
                    glide.member->SetAnchoredPosition(glide.place);
                    finished = true;
                    break;
                }
        }
    }
}

void SideColumnGrid::GlideFromWhereItShowed(RectTransform& member, Axis axis) {
    // Less than this, in the column's units, is only the rounding of the way back from the world.
    constexpr float UNMOVED = 0.01f;
    // One that has just come pops in where it belongs.
    const auto shown = std::ranges::find(_shownAt, Ref(&member), [](const auto& entry) { return entry.first; });
    if (shown == _shownAt.end()) return;
    const float offset =
        (transform->InverseTransformPoint(shown->second) - transform->InverseTransformPoint(member.Position()))[axis];
    auto glide = std::ranges::find(_glides, Ref(&member), &Glide::member);
    if (std::abs(offset) < UNMOVED) {
        if (glide != _glides.end()) glide->place[axis] = member.AnchoredPosition()[axis], glide->offset[axis] = 0;
        return;
    }
    if (glide == _glides.end()) glide = _glides.insert(_glides.end(), Glide{&member, member.AnchoredPosition()});
    glide->place[axis] = member.AnchoredPosition()[axis];
    glide->offset[axis] = offset;
    glide->speed[axis] = std::abs(offset) / GLIDE_SECONDS;
    member.SetAnchoredPosition(glide->place + glide->offset);
}

float SideColumnGrid::ContentLength(Axis axis, const LayoutMembers& members) const {
    Settle(members);
    return Span(axis, Extent()[axis]);
}

float SideColumnGrid::Span(Axis axis, int cells) const {
    return cells > 0 ? _cellSize[axis] * static_cast<float>(cells) + Spacing() * static_cast<float>(cells - 1) : 0;
}

glm::ivec2 SideColumnGrid::Extent() const {
    glm::ivec2 extent{0};
    for (const glm::ivec2& slot : _slots) extent = glm::max(extent, slot + 1);
    return extent;
}

void SideColumnGrid::Settle(const LayoutMembers& members) const {
    // A button that has gone keeps its cell empty, and takes it again if it comes back.
    const bool keepsItsCells = _isHeld || _keepsTheHeldCells;
    if (!keepsItsCells) _cells.clear(), _slots.clear();
    // One that has left the column for good frees its cell: a lead lifts a button out over its dim and leaves a
    // stand-in in its place, and the button, put back while the popup that its tap opened holds the column, takes the
    // cell that the stand-in leaves, not one past the last, which stood over the floor beside the column.
    for (size_t cell = _cells.size(); cell-- > 0;)
        if (!_cells[cell] || _cells[cell]->Parent() != transform) {
            _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(cell));
            _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(cell));
        }
    std::vector<RectTransform*>& coming = _coming;
    coming.clear();
    for (RectTransform* member : members)
        if (std::ranges::find(_cells, Ref(member)) == _cells.end()) coming.push_back(member);
    if (coming.empty()) return;
    if (keepsItsCells) return TakeFreeCells(coming);
    if (keepsTheOrderOfComing) OrderAsTheyCame(coming);
    // Those kept apart follow the others.
    for (RectTransform* member : coming)
        if (!IsApart(*member)) _cells.emplace_back(member);
    const int cells = static_cast<int>(_cells.size()), apart = static_cast<int>(coming.size()) - cells;
    for (RectTransform* member : coming)
        if (IsApart(*member)) _cells.emplace_back(member);
    // The outer columns are full, and the innermost holds what is left over, which are the first ones: the buttons that
    // come and go at the top, as the rolling quests', wrap into it, so that the others keep their cells as they come
    // and go, and the last ones stay at the foot of the column at the screen's side.
    const int rows = RowsFor(cells);
    const int columns = (cells + rows - 1) / rows, leftOver = cells - (columns - 1) * rows;
    for (int cell = 0; cell < cells; ++cell)
        _slots.push_back(cell < leftOver ? glm::ivec2(columns - 1, cell)
                                         : glm::ivec2((cell - leftOver) / rows, (cell - leftOver) % rows));
    const int apartRows = RowsFor(apart);
    for (int cell = 0; cell < apart; ++cell) _slots.emplace_back(columns + cell / apartRows, cell % apartRows);
}

void SideColumnGrid::OrderAsTheyCame(std::vector<RectTransform*>& members) const {
    // One that has gone forgets its place.
    std::erase_if(_cameInOrder, [&](const Ref<RectTransform>& member) {
        return !member || std::ranges::find(members, member.Get()) == members.end();
    });
    for (RectTransform* member : members)
        if (std::ranges::find(_cameInOrder, Ref(member)) == _cameInOrder.end()) _cameInOrder.emplace_back(member);
    std::ranges::sort(members, {}, [this](RectTransform* member) {
        return std::ranges::find(_cameInOrder, Ref(member)) - _cameInOrder.begin();
    });
}

void SideColumnGrid::TakeFreeCells(const std::vector<RectTransform*>& coming) const {
    // Those kept apart look from the top of the column inward of the others.
    int apartColumn = 0;
    for (size_t cell = 0; cell < _cells.size(); ++cell)
        if (!IsApart(*_cells[cell])) apartColumn = std::max(apartColumn, _slots[cell].x + 1);
    for (RectTransform* member : coming) {
        _cells.emplace_back(member);
        _cameWhileHeld = true;
        const int rows = RowsFor(static_cast<int>(_cells.size()));
        glm::ivec2 free{IsApart(*member) ? apartColumn : 0, 0};
        while (std::ranges::find(_slots, free) != _slots.end())
            free = free.y + 1 < rows ? free + glm::ivec2(0, 1) : glm::ivec2(free.x + 1, 0);
        _slots.push_back(free);
    }
}

bool SideColumnGrid::HasAnEmptyCell(const LayoutMembers& members) const {
    return std::ranges::any_of(_cells, [&](const Ref<RectTransform>& member) {
        return !member || std::ranges::find(members, member.Get()) == members.end();
    });
}

void SideColumnGrid::KeepApart(RectTransform& member) {
    if (!IsApart(member)) _apart.emplace_back(&member);
    Layout::MarkDirty(*RectOf(*this));
}

bool SideColumnGrid::IsApart(const RectTransform& member) const {
    return std::ranges::find(_apart, Ref(&member)) != _apart.end();
}

int SideColumnGrid::Staying() const {
    const LayoutMembers members = Members();
    return static_cast<int>(
        std::ranges::count_if(members, [this](const RectTransform* member) { return !IsApart(*member); }));
}

int SideColumnGrid::CellOf(const RectTransform& member) const {
    return static_cast<int>(std::ranges::find(_cells, Ref(&member)) - _cells.begin());
}
