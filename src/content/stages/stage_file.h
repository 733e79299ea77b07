// What a file of assets/stages says, as plain records. The format is described in docs/stages.md.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "statics/vocabulary/zone.h"

// Those up to the terrace are rooms, which get walls. Those up to the crossing can be walked on.
NAMED_ENUM(Surface, Tiles, Kitchen, Planks, Carpet, Parquet, Marble, Terrace, Pavement, Cobbles, Gravel, Pier, Garden,
           Yard, Crossing, Road, Lawn, Sand, Snow, Field, Pond, Water);

constexpr bool IsRoom(Surface surface) { return surface <= Surface::Terrace; }
constexpr bool IsWalkable(Surface surface) { return surface <= Surface::Crossing; }

// Spelled as the rows of assets/tables/stage_objects.py that price them.
NAMED_ENUM(FacilityKind, Door, Table, CoffeeMachine, Counter, DriveThru, PackageTable, Kiosk, TakeOutTable, HR,
           PlayerUpgrade, RestRoom, SelfDrink, GoodsTable, Parking, SkinRoom, Trash, Workers, Cleaner, Courier,
           Celebrity);

// How a plot opens. The base is open from the start, a floor opens with a flow step, and the others are bought.
NAMED_ENUM(PlotKind, Base, District, Special, Expand_Stage, Floor);

NAMED_ENUM(StepEvent, OpenFocusGoalButton, StartJewelGuide, ActiveInviteButton, ActiveShareButton, ActiveSkinButton,
           OpenSegwayPopup, ActiveRollingOfferButton, OfferCreateTable);

// Its text begins with the file and the line.
class StageFileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }
inline Vec2 FromAbove(Vec3 point) { return {point.x, point.z}; }

// Points are (x, z), and a yaw of 0 faces +z, which is north.
struct StageFile {
    struct Pose {
        Vec2 at{0};
        float yaw = 0;

        Vec3 Position() const { return OnGround(at); }
        // A point given as seen from this pose.
        Vec2 ToStage(Vec2 local) const;
    };

    struct Patch {
        Surface surface{};
        Vec2 min{0}, max{0};

        bool Contains(Vec2 point, float margin = 0) const;
    };

    struct Prop : Pose {
        std::string model;
    };

    struct Wall {
        Vec2 from{0}, to{0};
    };

    struct Gap {
        Vec2 at{0};
        float width = 0;
    };

    // A piece of land that opens as a whole.
    struct Plot {
        std::string name;
        PlotKind kind = PlotKind::Base;
        Vec2 pad{0};
        std::vector<Patch> patches;
        std::vector<Wall> walls;
        std::vector<Prop> props;
        // For money, speed, capacity, challenge score and data sharing, as far as the list goes.
        std::vector<Vec2> ads;

        bool IsBought() const { return kind != PlotKind::Base && kind != PlotKind::Floor; }
        // Whether the patch belongs to the restaurant itself: a room, or walkable land that is bought with the plot.
        bool IsFloor(const Patch& patch) const {
            return IsRoom(patch.surface) || (IsBought() && IsWalkable(patch.surface));
        }
        // The rectangle round its walkable patches, which is fenced off until it opens.
        Rect Lot() const;
    };

    struct Facility : Pose {
        // "Expand_Table_2" is the row "Table_2" of the second zone, and its number is 2.
        std::string name, row;
        FacilityKind kind{};
        Zone zone = Zone::Zone_1;
        int number = 1, plot = 0;
        // Each word after the facing, with the points that follow it.
        std::map<std::string, std::vector<Vec2>> options;
        // Where the upgrade pad of one with grades lies.
        Vec2 upgradePad{0};

        bool Has(const std::string& option) const { return options.contains(option); }
        // Whether it is bought on a pad, which a step can show and wait for.
        bool IsBought() const { return kind < FacilityKind::Trash; }
        bool HasGrades() const { return kind >= FacilityKind::Table && kind <= FacilityKind::PackageTable; }
    };

    struct Step {
        // A facility at a grade, a plot that is open, or a step that the guide has reached.
        struct Need {
            std::string name;
            int grade = 0;
        };

        int line = 0, starLevel = 0;
        std::vector<Need> needs;
        std::vector<std::string> shows, upgrades;
        std::vector<StepEvent> events;
        bool quiet = false;
    };

    // How often, in seconds, someone joins a line, and how many it holds.
    struct Traffic {
        float every = 5;
        int most = 5;
    };

    std::string fileName;
    int stageId = 0;
    Surface ground = Surface::Lawn;
    std::vector<std::string> wilds;
    Pose start;
    Vec2 pile{0}, agent{0};
    int startingMoney = 0;
    Traffic guests{4, 6}, cars{8, 3}, kioskGuests{8, 2}, takeOutGuests{10, 3};

    // The first is the base.
    std::vector<Plot> plots{Plot{.name = "Base"}};
    std::vector<Gap> gaps;
    std::vector<Facility> facilities;
    std::vector<Prop> structures;
    std::optional<Prop> decoration;
    std::vector<std::vector<Step>> flows;
    bool hasGuide = false;

    // Throws StageFileError at the first mistake.
    static StageFile Parse(std::string fileName, std::string_view text);

    // "Stage/Stage01" and the like.
    std::string TemplatePath() const;
    const Facility* FindFacility(std::string_view name) const;
    // Square metres of the restaurant once it is complete: its rooms and the walkable land of its bought plots.
    float FloorArea() const;
    std::optional<int> FindPlot(std::string_view name) const;
};
