/*
 * Turns the command line into options, then shows the help or starts the game. Parsing and checks
 * report trouble by throwing, and main turns each exception into a message on the error stream and
 * an exit code. When the game is to run, its data is checked before a window opens, and the window
 * exists before the runtime and the launch that depend on it.
 */
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

#include "content/launch.h"
#include "engine/audio/audio.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "platform/app_info.h"
#include "platform/desktop/user_folders.h"

namespace {

// Differs from EXIT_FAILURE on common platforms, so a script can tell a wrong command line from a
// failed run.
constexpr int EXIT_BAD_USAGE = 2;
constexpr int MAX_WINDOW_SIDE = 8192;

// The defaults are written out by hand here, so changing one in the code means changing this text
// too.
constexpr std::string_view HELP = R"(Usage: patchora [OPTION]...
Run a restaurant: cook, serve, hire and grow.

  --data-dir DIR        keep saves and settings in DIR
                        (default: $XDG_DATA_HOME/patchora)
  --size WxH            open the window at this size (default: 540x960)
  --remote-config FILE  override the remote configuration with a JSON file;
                        assets/remote_config/ holds the other variants:
                        staff_collection.json (drawn staff, as shipped),
                        staff_room.json (each stage's staff room),
                        office_hires.json (workers hired in the office),
                        skin_shop.json (the outfits' shop tab) and
                        skin_room_worn_bonuses.json (only the worn outfit counts)
  --ads MODE            make the ad services Slow, or answer with NoFill,
                        Error or ShowError, or stay Silent (default: Normal)
  --developer           add the developer tools: the cheat panel, the log console
                        and the on-screen figures
  --help                show this help and exit

Drag with the mouse, or use W, A, S, D or the arrow keys, to walk.
)";

// A type of its own lets main add the hint about --help and return a different exit code.
class BadUsage : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// These values hold when an option is absent. An empty data folder makes Play use the user's own
// folder.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path remoteConfigFile;
    glm::ivec2 size{Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT};
    AdServiceMode ads = AdServiceMode::Normal;
    bool showHelp = false;
    bool developer = false;
};

// The whole text must be a number in range: "540px" stops before its end and is refused. The side
// may have been written even when the result is false.
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= Window::MIN_SIDE && side <= MAX_WINDOW_SIDE;
}

// Splits at the first 'x', so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is no number.
glm::ivec2 ParseSize(const std::string& text) {
    const size_t cross = text.find('x');
    glm::ivec2 size;
    if (cross != std::string::npos && ParseSide(text.substr(0, cross), size.x) &&
        ParseSide(text.substr(cross + 1), size.y))
        return size;
    throw BadUsage("--size takes WIDTHxHEIGHT, each from " + std::to_string(Window::MIN_SIDE) + " to " +
                   std::to_string(MAX_WINDOW_SIDE) + ", not '" + text + "'");
}

// The directory check is separate because some platforms let a directory be opened as a stream.
std::filesystem::path ReadableFile(const std::string& path) {
    if (!std::ifstream(path) || std::filesystem::is_directory(path)) throw BadUsage("cannot read '" + path + "'");
    return path;
}

AdServiceMode ParseAdMode(const std::string& text) {
    if (const auto mode = ParseEnum<AdServiceMode>(text, true)) return *mode;
    throw BadUsage("--ads has no mode '" + text + "'");
}

// Starts at 1 to skip the program's name. A repeated option replaces its earlier value.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (size_t next = 1; next < arguments.size();) {
        const std::string argument = arguments[next++];
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Accepts "--size=540x960" and "--size 540x960". The second form consumes the next
        // argument even if it looks like an option, which is why the loop does not advance the
        // index itself.
        const auto value = [&] {
            std::string text;
            if (equals != std::string::npos)
                text = argument.substr(equals + 1);
            else if (next < arguments.size())
                text = arguments[next++];
            if (text.empty()) throw BadUsage(name + " needs a value");
            return text;
        };

        // Flags are compared with the whole argument, so "--help=1" is unknown. Parsing goes on
        // after --help, so a wrong argument behind it is still reported.
        if (argument == "--help" || argument == "-h")
            options.showHelp = true;
        else if (argument == "--developer")
            options.developer = true;
        else if (name == "--data-dir")
            options.dataFolder = value();
        else if (name == "--size")
            options.size = ParseSize(value());
        else if (name == "--remote-config")
            options.remoteConfigFile = ReadableFile(value());
        else if (name == "--ads")
            options.ads = ParseAdMode(value());
        else
            throw BadUsage("unknown option '" + argument + "'");
    }
    return options;
}

// Without its tables the game has no stage to open and shows nothing past its title: a copy of the program taken
// away from its build's folder found none.
void CheckTheGameData() {
    const std::filesystem::path assets = AssetsBesideTheProgram();
    // With an error code, a failed lookup returns false instead of throwing, and the message below
    // is what the player sees.
    std::error_code error;
    if (!std::filesystem::is_regular_file(assets / "text" / "statics" / "versions.json", error))
        throw std::runtime_error("cannot find the game's data in '" + assets.string() +
                                 "': keep the folder 'assets' of the build beside the program");
}

// The runtime is declared after the window, so it is destroyed first.
void Play(const Options& options) {
    CheckTheGameData();
    Window window(AppInfo::PRODUCT_NAME, options.size.x, options.size.y);
    Runtime runtime({.dataFolder = options.dataFolder.empty() ? UserDataFolder() : options.dataFolder,
                     .seed = std::random_device()()});
    window.ReportToScreen();
    // The one --ads mode is given to both ad services.
    LaunchGame(runtime, {.desktop = {.remoteConfigFile = options.remoteConfigFile,
                                     .gpuName = window.GpuName(),
                                     .ads = {options.ads, options.ads}},
                         .developer = options.developer});
    Audio::OpenSpeakers();
    window.Play(runtime);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ParseOptions({argv, static_cast<size_t>(argc)});
        if (options.showHelp)
            std::cout << HELP;
        else
            Play(options);
        return EXIT_SUCCESS;
    } catch (const BadUsage& error) {
        // This handler must come before the general one, since BadUsage is a std::exception too
        // and the first match wins.
        std::cerr << "patchora: " << error.what() << " (try --help)\n";
        return EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        std::cerr << "patchora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
