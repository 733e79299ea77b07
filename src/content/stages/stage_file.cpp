/*
 * Turns the text of a stage file into a StageFile, one line at a time, and stops with an exception
 * at the first mistake. Parse wraps each line in a Line, which hands out its words from the left,
 * and Parser decides by the first word, or by an arrow, which record to fill. Order in the text
 * matters: scenery and facilities belong to the plot opened last, steps to the flow opened last,
 * and a step can name only what stands above it. Checks that need the whole file wait for Finish.
 */
#include "content/stages/stage_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "content/models/facilities/rooms.h"
#include "content/models/facilities/service.h"
#include "content/stages/props.h"
#include "world/player/guide/stage_guide.h"

namespace {

constexpr int FIRST_EVENT_STAGE = 1000;
constexpr std::string_view SECOND_ZONE_PREFIX = "Expand_";
constexpr float ENTRANCE_GAP = DOOR_WIDTH + 0.4f;

// The whole text has to be a number, so "3m" and an empty text give nothing. from_chars also reads
// "inf" and "nan", which the last test turns away.
std::optional<float> ToNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

// "1,2,3" is refused, because everything after the first comma must be a single number.
std::optional<Vec2> ToPoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return {};
    const auto x = ToNumber(text.substr(0, comma)), z = ToNumber(text.substr(comma + 1));
    if (!x || !z) return {};
    return Vec2{*x, *z};
}

// "Table_2" gives "Table" and 2; a name without a number has the number 1.
std::pair<std::string, int> SplitNumber(const std::string& name) {
    // Only the last underscore counts, and only with a number behind it. "Expand_Stage" therefore
    // stays whole with number 1, while "Expand_Stage_2" splits into "Expand_Stage" and 2.
    const size_t mark = name.rfind('_');
    const auto number = mark == name.npos ? std::nullopt : ToNumber(name.substr(mark + 1));
    return number ? std::pair{name.substr(0, mark), static_cast<int>(*number)} : std::pair{name, 1};
}

// Options that take points, and must be given.
std::vector<std::string> RoutesOf(FacilityKind kind) {
    using enum FacilityKind;
    // The order of the result is the order in which the routes must be written.
    const bool hasLine =
        kind == Counter || kind == DriveThru || kind == Kiosk || kind == TakeOutTable || kind == Parking;
    return hasLine ? std::vector<std::string>{"in", "out"} : std::vector<std::string>{};
}

// Words that may follow the routes, in any order, and take no points.
std::vector<std::string> SwitchesOf(FacilityKind kind) {
    if (kind == FacilityKind::Table) return {"four", "sofas", "bar", "ground", "flip", "ad"};
    return {"ad"};
}

// Behind where a station is worked from, and opposite a table's tips.
Vec2 UsualUpgradePad(const StageFile::Facility& facility) {
    using enum FacilityKind;
    // The offsets are local, and ToStage turns them with the facility. A table for two gets its
    // pad at (-1.65, 0), and a flipped table for four at (2, 0).
    if (facility.kind == Table) return {(facility.Has("four") ? 2.0f : 1.65f) * (facility.Has("flip") ? 1 : -1), 0};
    return {0, facility.kind == Counter || facility.kind == DriveThru ? -2.9f : 3};
}

// The words of one line, taken from the left.
class Line {
public:
    // Everything from '#' on is dropped, so a blank line and one with only a remark both end up
    // without words.
    Line(const std::string& fileName, int number, const std::string& text) : number(number), _fileName(fileName) {
        std::istringstream stream(text.substr(0, text.find('#')));
        for (std::string word; stream >> word;) _words.push_back(word);
    }

    const int number;

    [[noreturn]] void Fail(std::string_view message) const {
        throw StageFileError(fmt::format("{}:{}: {}", _fileName, number, message));
    }

    bool AtEnd() const { return _next == _words.size(); }
    bool Contains(std::string_view word) const { return std::ranges::count(_words, word) > 0; }
    // Words are never empty, so the empty text returned at the end matches no keyword, number or
    // point. Callers can look ahead without testing for the end first.
    std::string Peek() const { return AtEnd() ? "" : _words[_next]; }

    // Moves on only when the word matches, so optional words can be tried one after another.
    bool Take(std::string_view word) {
        if (Peek() != word) return false;
        ++_next;
        return true;
    }

    void Expect(std::string_view word) {
        if (!Take(word)) Missing(fmt::format("\"{}\"", word));
    }

    std::string Word(std::string_view what) {
        if (AtEnd()) Missing(what);
        return _words[_next++];
    }

    float Number() { return Taken(ToNumber(Peek()), "a number"); }
    int Count() { return static_cast<int>(Number()); }
    Vec2 Point() { return Taken(ToPoint(Peek()), "a point such as 3,-4.5"); }

    // Stops at the first word that is not a point and leaves it for the next reader. The result
    // may be empty, so a caller that needs a point reads the first with Point.
    std::vector<Vec2> Points() {
        std::vector<Vec2> points;
        while (ToPoint(Peek())) points.push_back(Point());
        return points;
    }

    // South, towards the camera, when none is given.
    float Facing() {
        // The index times 45 is the yaw, clockwise from north: "SW" is entry 5 and gives 225. The
        // order of the names must not change.
        constexpr std::string_view COMPASS[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        for (int i = 0; i < std::ssize(COMPASS); ++i) {
            if (Take(COMPASS[i])) return 45.0f * i;
        }
        return 180;
    }

    // Braces evaluate from left to right, so the point is read before the facing. Parentheses
    // would not promise that.
    StageFile::Pose Pose() { return {Point(), Facing()}; }

private:
    [[noreturn]] void Missing(std::string_view what) const {
        Fail(AtEnd() ? fmt::format("expected {}", what) : fmt::format("expected {}, not \"{}\"", what, Peek()));
    }

    // Moves past the word only once it has proved valid, so that the error message can still quote
    // it.
    template <class T>
    T Taken(std::optional<T> value, std::string_view what) {
        if (!value) Missing(what);
        ++_next;
        return *value;
    }

    // Only a reference, so the name must outlive the line.
    const std::string& _fileName;
    std::vector<std::string> _words;
    size_t _next = 0;
};

// Keeps what must be remembered between lines: the names used so far, and what steps already wait
// for or show. One parser serves one file.
class Parser {
public:
    explicit Parser(StageFile& file) : _file(file) {}

    void Read(Line& line) {
        if (line.Contains("->"))
            ReadStep(line);
        else
            ReadStatement(line.Word("a statement"), line);
        // Readers take only the words they know, so a misspelt option is left over and caught
        // here.
        if (!line.AtEnd()) line.Fail(fmt::format("unexpected \"{}\"", line.Peek()));
    }

    void Finish(const Line& last) const {
        // Names must match exactly: "Door_2" or "Expand_Door" does not count as the required
        // "Door".
        for (const char* required : {"stage", "start", "Door", "Counter", "Trash"}) {
            if (!_named.contains(required)) last.Fail(fmt::format("the stage has no \"{}\"", required));
        }
        for (const StageFile::Plot& plot : _file.plots) {
            // Without a walkable patch the bounds stay inverted, which makes the width negative.
            // The base is tested as well.
            if (plot.Lot().width < 0) last.Fail(fmt::format("\"{}\" has no floor to walk on", plot.name));
        }
    }

private:
    // The list starts with the base, so there is always a last plot, and lines before the first
    // plot statement go to the base.
    StageFile::Plot& Plot() { return _file.plots.back(); }

    void Name(const std::string& name, const Line& line) {
        if (!_named.insert(name).second) line.Fail(fmt::format("\"{}\" is there twice", name));
    }

    void ReadStatement(const std::string& word, Line& line) {
        // Each reader returns false before it takes any word or changes the file, so the next one
        // can try. ReadPlot comes before ReadFacility, since a plot name may also begin with the
        // prefix of the second zone.
        if (ReadSetting(word, line) || ReadScenery(word, line) || ReadPlot(word, line) || ReadFacility(word, line))
            return;
        if (word != "flow") line.Fail(fmt::format("unknown word \"{}\"", word));
        _file.flows.emplace_back();
    }

    bool ReadSetting(const std::string& word, Line& line) {
        const std::map<std::string, StageFile::Traffic*> traffic{{"guests", &_file.guests},
                                                                 {"cars", &_file.cars},
                                                                 {"kiosk", &_file.kioskGuests},
                                                                 {"takeout", &_file.takeOutGuests}};
        if (word == "stage") {
            _file.stageId = line.Count();
            // ReadNeed consults this flag, so the "stage" line has to stand above steps that wait
            // for the guide.
            _file.hasGuide = line.Take("guided");
        } else if (word == "ground") {
            _file.ground = ReadSurface(line);
            while (!line.AtEnd()) _file.wilds.push_back(ReadModel(line));
        } else if (word == "start") {
            ReadStart(line);
        } else if (traffic.contains(word)) {
            line.Expect("every");
            traffic.at(word)->every = line.Number();
            line.Expect("most");
            traffic.at(word)->most = line.Count();
        } else {
            return false;
        }
        // Reached only for a known setting. It bars a second one of the same name and lets Finish
        // see that "stage" and "start" were given.
        Name(word, line);
        return true;
    }

    void ReadStart(Line& line) {
        _file.start = line.Pose();
        line.Expect("pile");
        _file.pile = line.Point();
        _file.startingMoney = line.Count();
        // Without "agent" its place is the starting point.
        _file.agent = line.Take("agent") ? line.Point() : _file.start.at;
    }

    bool ReadScenery(const std::string& word, Line& line) {
        if (const auto surface = ParseEnum<Surface>(word)) {
            ReadPatch(*surface, line);
        } else if (FindProp(word)) {
            ReadProps(word, line);
        } else if (word == "wall") {
            const StageFile::Wall wall{line.Point(), line.Point()};
            // Exactly one coordinate must agree. From 1,2 to 1,5 passes, while a slanting wall
            // agrees in neither and a wall of no length in both, and these fail.
            if ((wall.from.x == wall.to.x) == (wall.from.y == wall.to.y)) line.Fail("a wall runs along x or along z");
            // Sorted so that `from` is never greater than `to`, whichever end was written first.
            Plot().walls.push_back({glm::min(wall.from, wall.to), glm::max(wall.from, wall.to)});
        } else if (word == "gap") {
            _file.gaps.push_back({line.Point(), line.Number()});
        } else if (word == "ads") {
            Plot().ads = line.Points();
        } else if (word == "structure") {
            _file.structures.push_back(ReadLandmark(line));
        } else if (word == "decoration") {
            _file.decoration = ReadLandmark(line);
        } else {
            return false;
        }
        return true;
    }

    static Surface ReadSurface(Line& line) {
        const std::string word = line.Word("a surface");
        const auto surface = ParseEnum<Surface>(word);
        if (!surface) line.Fail(fmt::format("unknown surface \"{}\"", word));
        return *surface;
    }

    static std::string ReadModel(Line& line) {
        const std::string model = line.Word("a prop");
        if (!FindProp(model)) line.Fail(fmt::format("unknown prop \"{}\"", model));
        return model;
    }

    static StageFile::Prop ReadLandmark(Line& line) {
        const std::string model = ReadModel(line);
        return {line.Pose(), model};
    }

    void ReadPatch(Surface surface, Line& line) {
        do {
            // Any two opposite corners will do: 4,1 and 0,3 are stored as min (0, 1) and max (4,
            // 3).
            const Vec2 a = line.Point(), b = line.Point();
            if (a.x == b.x || a.y == b.y) line.Fail("the corners enclose nothing");
            if (IsRoom(surface) && (a != glm::round(a) || b != glm::round(b)))
                line.Fail("a room's corners are whole numbers");
            Plot().patches.push_back({surface, glm::min(a, b), glm::max(a, b)});
        } while (!line.AtEnd());
    }

    void ReadProps(const std::string& model, Line& line) {
        do {
            const Vec2 first = line.Point();
            const bool isRow = line.Take("to");
            const Vec2 last = isRow ? line.Point() : first;
            const int count = isRow ? line.Count() : 1;
            const float yaw = line.Facing();
            for (int i = 0; i < count; ++i)
                Plot().props.push_back({{glm::mix(first, last, i / std::max(count - 1.0f, 1.0f)), yaw}, model});
            if (model == "Entrance") _file.gaps.push_back({first, ENTRANCE_GAP});
        } while (!line.AtEnd());
    }

    bool ReadPlot(const std::string& word, Line& line) {
        const auto [stem, number] = SplitNumber(word);
        const auto kind = ParseEnum<PlotKind>(stem);
        // The base exists from the start and cannot be declared, so its name is passed on and ends
        // as an unknown word.
        if (!kind || kind == PlotKind::Base) return false;
        Name(word, line);
        // With two districts read so far only "District_3" is accepted, and a first one may leave
        // out its number.
        if (number != std::ranges::count(_file.plots, *kind, &StageFile::Plot::kind) + 1)
            line.Fail(fmt::format("\"{}\" is out of turn: plots of one kind count up from 1", word));
        _file.plots.push_back({.name = word, .kind = *kind});
        // Plot() is the new plot only after the push. A floor is opened by a step, so it has no
        // pad to read.
        if (Plot().IsBought()) Plot().pad = line.Point();
        return true;
    }

    bool ReadFacility(const std::string& word, Line& line) {
        const bool inSecondZone = word.starts_with(SECOND_ZONE_PREFIX);
        // "Expand_Table_2" becomes the row "Table_2", which then splits into the kind Table and
        // the number 2.
        const std::string row = word.substr(inSecondZone ? SECOND_ZONE_PREFIX.size() : 0);
        const auto [stem, number] = SplitNumber(row);
        const auto kind = ParseEnum<FacilityKind>(stem);
        if (!kind) return false;
        Name(word, line);

        StageFile::Facility facility{line.Pose(), word, row, *kind, inSecondZone ? Zone::Zone_2 : Zone::Zone_1, number};
        // The index of the plot opened last, or 0 for the base.
        facility.plot = static_cast<int>(_file.plots.size()) - 1;
        // Facing also reads diagonals, which props may use: "NE" is 45 and fails here.
        if (std::fmod(facility.yaw, 90) != 0) line.Fail("a facility faces N, E, S or W");
        ReadOptions(facility, line);
        // Doors and drive-through windows record an opening at their own position, so the file
        // need not list a gap for them.
        if (kind == FacilityKind::Door) _file.gaps.push_back({facility.at, ENTRANCE_GAP});
        if (kind == FacilityKind::DriveThru) _file.gaps.push_back({facility.at, DRIVE_THRU_SIZE.x});
        _file.facilities.push_back(std::move(facility));
        return true;
    }

    static void ReadOptions(StageFile::Facility& facility, Line& line) {
        for (const std::string& route : RoutesOf(facility.kind)) {
            line.Expect(route);
            // The first point is demanded and further ones are optional, so a route is never
            // empty. The facility builder relies on this.
            std::vector<Vec2>& points = facility.options[route] = {line.Point()};
            std::ranges::copy(line.Points(), std::back_inserter(points));
        }
        while (std::ranges::count(SwitchesOf(facility.kind), line.Peek())) facility.options[line.Word("")];
        // Must follow the switches, because the usual pad of a table depends on "four" and "flip".
        if (facility.HasGrades())
            facility.upgradePad = line.Take("pad") ? line.Point() : facility.ToStage(UsualUpgradePad(facility));
    }

    void ReadStep(Line& line) {
        if (_file.flows.empty()) line.Fail("a step belongs under \"flow\"");
        StageFile::Step step{.line = line.number};
        // Ends for certain, since Read sends only lines with an arrow here. A step may have no
        // needs at all.
        while (!line.Take("->")) {
            if (line.Take("star"))
                step.starLevel = line.Count();
            else
                step.needs.push_back(ReadNeed(line));
        }
        while (!line.AtEnd()) ReadEffect(step, line);
        _file.flows.back().push_back(std::move(step));
    }

    StageFile::Step::Need ReadNeed(Line& line) {
        const std::string word = line.Word("\"->\"");
        const size_t plus = word.find('+');
        // "Table_2+1" gives the name "Table_2" and grade 1. Without a plus the whole word is the
        // name, and the grade stays 0 for built or open.
        StageFile::Step::Need need{word.substr(0, plus)};
        if (plus != word.npos) {
            if (!word.ends_with("+1") && !word.ends_with("+2")) line.Fail("a step waits for grade +1 or +2");
            RequireGrades(need.name, line);
            need.grade = word.back() - '0';
        } else if (!(_file.hasGuide && ParseEnum<GuideStep>(word))) {
            RequireThing(word, line);
            if (const auto plot = _file.FindPlot(word); plot && !_file.plots[*plot].IsBought())
                line.Fail("a floor is opened by a step, and cannot be waited for");
        }
        // A second wait would count its experience twice.
        if (!_awaited.insert(word).second) line.Fail(fmt::format("another step already waits for \"{}\"", word));
        return need;
    }

    void ReadEffect(StageFile::Step& step, Line& line) {
        const std::string word = line.Word("");
        if (word == "quiet") {
            step.quiet = true;
        } else if (const auto event = ParseEnum<StepEvent>(word)) {
            step.events.push_back(*event);
        } else if (word.ends_with('+')) {
            // Stores the name without its plus: "Counter+" enters "Counter" as an upgrade.
            RequireGrades(step.upgrades.emplace_back(word, 0, word.size() - 1), line);
        } else {
            RequireThing(word, line);
            // Holds across all flows, so each thing is put on sale by one step at most.
            if (!_shown.insert(word).second) line.Fail(fmt::format("another step already shows \"{}\"", word));
            step.shows.push_back(word);
        }
    }

    void RequireThing(const std::string& name, const Line& line) const {
        const StageFile::Facility* facility = _file.FindFacility(name);
        // A facility must be one that is bought, which rules out "Trash" although it exists. Any
        // other name must be a plot, and FindPlot does not find the base.
        if (facility ? !facility->IsBought() : !_file.FindPlot(name))
            line.Fail(fmt::format("\"{}\" is nothing above that can be built or opened", name));
    }

    void RequireGrades(const std::string& name, const Line& line) const {
        const StageFile::Facility* facility = _file.FindFacility(name);
        if (!facility || !facility->HasGrades())
            line.Fail(fmt::format("\"{}\" is nothing above that has grades", name));
    }

    StageFile& _file;
    std::set<std::string> _named, _awaited, _shown;
};

}  // namespace

// Edges count as inside, and a negative margin shrinks the patch.
bool StageFile::Patch::Contains(Vec2 point, float margin) const {
    return point.x >= min.x - margin && point.x <= max.x + margin && point.y >= min.y - margin &&
           point.y <= max.y + margin;
}

// Turns the local point by the yaw, then moves it: (1, 0) seen from a pose at (3, 4) with yaw 180
// is (2, 4).
Vec2 StageFile::Pose::ToStage(Vec2 local) const { return at + FromAbove(Euler({0, yaw, 0}) * OnGround(local)); }

Rect StageFile::Plot::Lot() const {
    // Starting inverted lets the first walkable patch set both bounds. If there is none they stay
    // that way, which Finish detects.
    Vec2 min{INFINITY}, max{-INFINITY};
    for (const Patch& patch : patches) {
        if (!IsWalkable(patch.surface)) continue;
        min = glm::min(min, patch.min);
        max = glm::max(max, patch.max);
    }
    return Rect::FromMinMax(min, max);
}

float StageFile::FloorArea() const {
    float area = 0;
    for (const Plot& plot : plots) {
        for (const Patch& patch : plot.patches) {
            // A room of 4 by 5 adds 20 on any plot, while pavement adds its area only on a bought
            // one.
            if (plot.IsFloor(patch)) area += (patch.max.x - patch.min.x) * (patch.max.y - patch.min.y);
        }
    }
    return area;
}

StageFile StageFile::Parse(std::string fileName, std::string_view text) {
    // The parser and the lines refer to this object and its name, so it is made first and stays
    // put until the return.
    StageFile file{.fileName = std::move(fileName)};
    Parser parser(file);
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string content; std::getline(stream, content);) {
        // Blank lines are counted too, so the numbers in messages match the text.
        Line line(file.fileName, ++number, content);
        if (!line.AtEnd()) parser.Read(line);
    }
    // Whatever is lacking in the file as a whole is reported at its last line.
    parser.Finish(Line(file.fileName, number, ""));
    return file;
}

// Ids count from 0 and template names from 1: stage 0 gives "Stage/Stage01", and stage 1000 gives
// "Stage/StageEvent01".
std::string StageFile::TemplatePath() const {
    return stageId < FIRST_EVENT_STAGE ? fmt::format("Stage/Stage{:02}", stageId + 1)
                                       : fmt::format("Stage/StageEvent{:02}", stageId - FIRST_EVENT_STAGE + 1);
}

// The pointer leads into the list, so adding a facility may invalidate it. An unknown name gives
// null.
const StageFile::Facility* StageFile::FindFacility(std::string_view name) const {
    const auto found = std::ranges::find(facilities, name, &Facility::name);
    return found == facilities.end() ? nullptr : &*found;
}

std::optional<int> StageFile::FindPlot(std::string_view name) const {
    // Skips the base, so a result is at least 1, yet it is still an index into the full list.
    const auto found = std::ranges::find(plots.begin() + 1, plots.end(), name, &Plot::name);
    if (found == plots.end()) return {};
    return static_cast<int>(found - plots.begin());
}
