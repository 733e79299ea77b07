#pragma once

#include <vector>

#include "engine/ui/layout.h"

// The buttons of one side of the HUD: cells of one size, column by column from the side that it is aligned to, each
// column as tall as its rows allow. A side with more buttons than one column holds keeps them at the screen's edge,
// and its inner column holds only the few that are left over, at the top, rather than share them out over two columns
// that both reach into the floor beside the player. Those left over are the first ones: were they the last ones, the
// last button, as the map's, would jump between the foot of the outer column and the top of the inner one as one of
// the first came or went. The shop's timed offers, which come and go by themselves, are kept apart in a column of
// their own inward of the others, from its top, so that the others keep their cells as an offer comes or goes.
class SideColumnGrid final : public LayoutGroup {
public:
    // Its buttons stand in the order in which they came rather than the order in which they were made: one that comes
    // takes the cell past the last, and one that goes and comes back comes last, so that what a level unlocks, as the
    // cleaning robot's button, moves none of those that the player has learnt where to find.
    bool keepsTheOrderOfComing = false;

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    // 0 puts them all in one column.
    int Rows() const { return _rows; }
    void SetRows(int rows) { Change(_rows, rows); }
    // The columns that its members take, at least one.
    int Columns() const;
    // Puts `member` among those kept apart, for as long as it lasts.
    void KeepApart(RectTransform& member);
    bool IsApart(const RectTransform& member) const;
    // How many of its members that show are not kept apart: those that its rows and size are fitted to.
    int Staying() const;

    // While held, each button keeps the cell that it stands in: one that hides leaves its cell empty, one that leaves
    // the column frees it, and one that comes takes the first free cell, so that nothing moves under a finger that aims
    // at a button. Let go, it stays so, and buttons that come or go meanwhile do the same, until it closes up in its
    // own order (`CloseUp`): closing up as it was let go, a shop's button that came during an ad moved every button
    // under it down a cell, and the column smaller, as the player reached for the next one.
    bool IsHeld() const { return _isHeld; }
    void SetHeld(bool held);
    // Its buttons keep the cells that they took while it was held, and it keeps the rows and the size that it had then,
    // for what came or went while it was held.
    bool KeepsTheHeldCells() const { return _keepsTheHeldCells; }
    // Lets the buttons that came while it was held go to their own cells, as while the player walks the chef, whose
    // hands are not on the way to a button.
    void CloseUp();

    // A button that takes another cell, as the column closes up once let go, glides there in this long rather than
    // jump, so that the player sees where it went. It holds still where it shows while the column is held.
    static constexpr float GLIDE_SECONDS = 0.25f;
    // Glides, and keeps where each button shows before this frame's layout moves any.
    void LateUpdate() override;

    void Arrange(Axis axis, const LayoutMembers& members) override;

protected:
    float ContentLength(Axis axis, const LayoutMembers& members) const override;

private:
    int RowsFor(int cells) const { return _rows > 0 ? _rows : std::max(1, cells); }
    float Span(Axis axis, int cells) const;
    // Brings the cells and their places up to date with the members.
    void Settle(const LayoutMembers& members) const;
    // Puts `members`, all those that show, in the order in which they came.
    void OrderAsTheyCame(std::vector<RectTransform*>& members) const;
    // While it keeps its cells, gives each of `coming` the first cell that none holds, counted down each column from
    // the outer one, or, for one kept apart, from the column inward of the others.
    void TakeFreeCells(const std::vector<RectTransform*>& coming) const;
    // Whether a cell is held for a button that is not among `members`.
    bool HasAnEmptyCell(const LayoutMembers& members) const;
    int CellOf(const RectTransform& member) const;
    // Puts back where it showed a member that the layout has just moved along `axis`, to glide from there.
    void GlideFromWhereItShowed(RectTransform& member, Axis axis);
    // Takes each gliding member a step nearer its cell.
    void GlideOn();
    // Puts in its cell at once each gliding member that shows over another, and those that it then shows over.
    void FinishGlidesThatCross();
    // The columns and rows that the cells take, the empty ones among them.
    glm::ivec2 Extent() const;

    Vec2 _cellSize{100};
    int _rows = 0;
    bool _isHeld = false;
    // A button came while it was held.
    mutable bool _cameWhileHeld = false, _keepsTheHeldCells = false;
    // Who stands in each cell, from the first. While the column is held, a button that has gone still owns its cell.
    mutable std::vector<Ref<RectTransform>> _cells;
    // Where each cell stands: its column, from the side that it is aligned to, and its row, from the top.
    mutable std::vector<glm::ivec2> _slots;
    // The members that hold no cell yet, kept from one layout to the next.
    mutable std::vector<RectTransform*> _coming;
    std::vector<Ref<RectTransform>> _apart;
    // Those that show, in the order in which they came.
    mutable std::vector<Ref<RectTransform>> _cameInOrder;
    // The members that it has put in their cells, those that showed at the end of the last frame's updates, and where
    // each that showed then and at the one before stood in the world.
    std::vector<Ref<RectTransform>> _placed, _shown;
    // This frame's list of those that show, made in the storage of the one before.
    std::vector<Ref<RectTransform>> _nowShown;
    std::vector<std::pair<Ref<RectTransform>, Vec3>> _shownAt;
    struct Glide {
        Ref<RectTransform> member;
        // Where the layout puts it, and how far off that it shows, in the column's units; how fast it closes in.
        Vec2 place{0}, offset{0}, speed{0};
    };
    std::vector<Glide> _glides;
};
