/*
 * Divides a rectangle into quarters down to a fixed depth and files each object in the leaf around
 * its position. Add and TryGetNearby both reach that leaf through LeafAt, so they agree on
 * borders; Remove searches the whole subtree, as it has no position to go by. The constructor
 * builds all the cells at once, and none are added later.
 */
#pragma once

#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

// One cell of a PointTree. Only the leaves hold objects.
template <class T>
class PointNode {
public:
    PointNode(Vec2 center, Vec2 size, int depth, int depthLimit)
        : _center(center), _size(size), _isLastDepth(depth == depthLimit) {
        if (depth >= depthLimit) return;
        // With center (0, 0) and size (8, 8), the side (1, 1) gives a child of size (4, 4) around
        // (2, 2).
        for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            _childNodes.emplace_back(center + side * size / 4.f, size / 2.f, depth + 1, depthLimit);
        }
    }

    Vec2 Center() const { return _center; }
    Vec2 Size() const { return _size; }
    bool IsLastDepth() const { return _isLastDepth; }
    // Edges included.
    bool InBound(Vec2 pos) const {
        const Vec2 leftBottom = _center - _size / 2.f;
        const Vec2 rightTop = _center + _size / 2.f;
        return pos.x >= leftBottom.x && pos.x <= rightTop.x && pos.y >= leftBottom.y && pos.y <= rightTop.y;
    }

    void Add(const T& target, Vec2 pos) {
        PointNode* leaf = LeafAt(pos);
        if (!leaf)
            return Log::Error(Format("[Varnholt.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: {0}",
                                     Format("({0:F2}, {1:F2})", pos.x, pos.y)));
        // This drops only the leaf's own older entry. An object that moves to another cell must
        // first be taken out with Remove on the tree.
        leaf->Remove(target);
        leaf->_dataSet.push_back({target, pos});
    }

    void Remove(const T& target) {
        std::erase_if(_dataSet, [&](const Data& data) { return data.Target == target; });
        for (PointNode& child : _childNodes) child.Remove(target);
    }

    // The nearest object within the position's own leaf.
    bool TryGetNearby(Vec2 pos, T& nearest) {
        const PointNode* leaf = LeafAt(pos);
        const bool found = leaf && !leaf->_dataSet.empty();
        const auto distance = [pos](const Data& data) { return SqrLength(data.Pos - pos); };
        nearest = found ? std::ranges::min_element(leaf->_dataSet, {}, distance)->Target : T();
        return found;
    }

    // Dismantles the tree for good.
    void Clear() {
        _childNodes.clear();
        _dataSet.clear();
        // With no children and this flag down, LeafAt finds nothing, so a later Add logs an error.
        _isLastDepth = false;
    }

private:
    struct Data {
        T Target;
        Vec2 Pos;
    };

    PointNode* LeafAt(Vec2 pos) {
        if (_isLastDepth) return InBound(pos) ? this : nullptr;
        // A point on a shared edge goes to the first match in construction order, which at the
        // exact center is the lower left child.
        const auto child =
            std::ranges::find_if(_childNodes, [pos](const PointNode& node) { return node.InBound(pos); });
        return child == _childNodes.end() ? nullptr : child->LeafAt(pos);
    }

    Vec2 _center;
    Vec2 _size;
    bool _isLastDepth;
    std::vector<Data> _dataSet;
    std::vector<PointNode> _childNodes;
};

// A quadtree of fixed depth over a rectangle, for objects that stand at points.
template <class T>
class PointTree : public PointNode<T> {
public:
    // The root counts as depth 1, so a limit of 1 is a single leaf and a limit of 3 gives 16
    // leaves.
    PointTree(Vec2 center, Vec2 size, int depthLimit) : PointNode<T>(center, size, 1, depthLimit) {}
};
