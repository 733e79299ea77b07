#include "content/stages/stage_walls.h"

#include <algorithm>

namespace {

// A gap cuts the walls that pass this near to its middle.
constexpr float GAP_REACH = 0.8f;
constexpr float SHORTEST_WALL = 0.2f;

struct Cell {
    int plot = 0;
    Surface surface{};
};

using Cells = std::map<std::pair<int, int>, Cell>;

Cells RoomCells(const StageFile& file) {
    Cells cells;
    for (int plot = 0; plot < std::ssize(file.plots); ++plot) {
        for (const StageFile::Patch& patch : file.plots[plot].patches) {
            if (!IsRoom(patch.surface)) continue;
            const glm::ivec2 min(patch.min), max(patch.max);
            // A locked floor is part of the building from the start.
            const int owner = file.plots[plot].IsBought() ? plot : 0;
            for (int x = min.x; x < max.x; ++x) {
                for (int z = min.y; z < max.y; ++z) cells[{x, z}] = {owner, patch.surface};
            }
        }
    }
    return cells;
}

// The wall on one side of a cell. Between two plots it belongs to the earlier one, and goes when the later one opens.
std::optional<WallRun> WallBeside(const Cells& cells, glm::ivec2 at, glm::ivec2 outwards, Vec2 view) {
    const Cell& cell = cells.at({at.x, at.y});
    const auto neighbour = cells.find({at.x + outwards.x, at.y + outwards.y});
    if (neighbour != cells.end() && neighbour->second.plot <= cell.plot) return {};

    const Vec2 middle = Vec2(at) + 0.5f + Vec2(outwards) / 2.0f;
    const Vec2 half = glm::abs(Vec2(outwards.y, outwards.x)) / 2.0f;
    WallRun wall{{middle - half, middle + half}};
    wall.plot = cell.plot;
    if (neighbour != cells.end()) wall.untilPlot = neighbour->second.plot;
    if (cell.surface == Surface::Terrace)
        wall.look = WallRun::Look::Fence;
    else if (glm::dot(Vec2(outwards), view) > 0)
        wall.look = WallRun::Look::Windows;
    return wall;
}

// Cells come in order of x and then z, so a piece can only continue an earlier run.
void Join(std::vector<WallRun>& runs, const WallRun& piece) {
    const auto continued = std::ranges::find_if(runs, [&](const WallRun& run) {
        return run.to == piece.from && run.Yaw() == piece.Yaw() && run.look == piece.look && run.plot == piece.plot &&
               run.untilPlot == piece.untilPlot;
    });
    if (continued == runs.end())
        runs.push_back(piece);
    else
        continued->to = piece.to;
}

// The stretch of the run that the gap takes out, if it cuts it.
std::optional<WallStretch> StretchCut(const WallRun& run, const StageFile::Gap& gap) {
    const int along = run.Yaw() == 0 ? 0 : 1, across = 1 - along;
    if (std::abs(gap.at[across] - run.from[across]) > GAP_REACH) return std::nullopt;
    WallStretch cut = run;
    cut.from[along] = std::max(run.from[along], gap.at[along] - gap.width / 2);
    cut.to[along] = std::min(run.to[along], gap.at[along] + gap.width / 2);
    if (cut.to[along] <= cut.from[along]) return std::nullopt;
    return cut;
}

std::vector<WallRun> Cut(const std::vector<WallRun>& runs, const StageFile::Gap& gap) {
    std::vector<WallRun> left;
    for (const WallRun& run : runs) {
        const std::optional<WallStretch> cut = StretchCut(run, gap);
        if (!cut) {
            left.push_back(run);
            continue;
        }
        WallRun before = run, after = run;
        before.to = cut->from;
        after.from = cut->to;
        for (const WallRun& part : {before, after}) {
            if (part.Length() >= SHORTEST_WALL) left.push_back(part);
        }
    }
    return left;
}

std::vector<WallRun> UncutWalls(const StageFile& file, float cameraYaw) {
    const Vec2 view{std::sin(glm::radians(cameraYaw)), std::cos(glm::radians(cameraYaw))};
    const Cells cells = RoomCells(file);
    std::vector<WallRun> runs;
    for (const auto& [at, cell] : cells) {
        for (const glm::ivec2& outwards : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (const auto piece = WallBeside(cells, {at.first, at.second}, outwards, view)) Join(runs, *piece);
        }
    }
    for (int plot = 0; plot < std::ssize(file.plots); ++plot) {
        for (const StageFile::Wall& wall : file.plots[plot].walls) {
            WallRun& run = runs.emplace_back(WallRun{{wall.from, wall.to}});
            run.plot = plot;
        }
    }
    return runs;
}

}  // namespace

std::vector<WallRun> PlanWalls(const StageFile& file, float cameraYaw) {
    std::vector<WallRun> runs = UncutWalls(file, cameraYaw);
    for (const StageFile::Gap& gap : file.gaps) runs = Cut(runs, gap);
    return runs;
}

// A gap may cut several runs of one line, where the wall's look or plot changes at it: its doorway spans them all.
std::vector<WallStretch> PlanDoorways(const StageFile& file) {
    const std::vector<WallRun> walls = UncutWalls(file, 0);
    std::vector<WallStretch> doorways;
    for (const StageFile::Gap& gap : file.gaps) {
        const size_t first = doorways.size();
        for (const WallRun& run : walls) {
            const std::optional<WallStretch> cut = run.untilPlot ? std::nullopt : StretchCut(run, gap);
            if (!cut) continue;
            const auto sameLine = std::find_if(doorways.begin() + first, doorways.end(), [&](const WallStretch& one) {
                return one.Yaw() == cut->Yaw() &&
                       (one.Yaw() == 0 ? one.from.y == cut->from.y : one.from.x == cut->from.x);
            });
            if (sameLine == doorways.end()) {
                doorways.push_back(*cut);
            } else {
                sameLine->from = glm::min(sameLine->from, cut->from);
                sameLine->to = glm::max(sameLine->to, cut->to);
            }
        }
    }
    return doorways;
}
