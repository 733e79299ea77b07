/*
 * Starts the built programs as child processes and judges them from outside, by their output, exit
 * status and the files they write. The failure cases share one helper that demands a single line
 * and a failing status. Cases that need a window get a virtual display of their own, and data goes
 * to temporary folders, so that runs don't share state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "support/engine/child_process.h"
#include "support/engine/temp_folder.h"

namespace {

using testing::HasSubstr;

// Looks beside the running test binary, resolved through /proc/self/exe: the working directory
// doesn't matter, but the programs must lie in the same folder as the tests.
std::string ProgramPath(const char* name = "patchora") {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

void ExpectOneLineAndFailure(const std::vector<std::string>& command, const std::string& reason) {
    ChildProcess program(command);
    const std::string output = program.ReadAll();
    EXPECT_GT(program.Wait(), 0) << reason;
    EXPECT_THAT(output, HasSubstr(reason));
    // Counts line breaks, so a usage text after the reason fails, and so does a reason without a
    // final newline.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST(Program, ExplainsItselfAndRefusesBadOptions) {
    ChildProcess help({ProgramPath(), "--help"});
    const std::string text = help.ReadAll();
    EXPECT_THAT(text, HasSubstr("--remote-config FILE"));
    EXPECT_THAT(text, HasSubstr("--developer"));
    EXPECT_EQ(help.Wait(), 0);

    ExpectOneLineAndFailure({ProgramPath(), "--fast"}, "unknown option '--fast'");
    ExpectOneLineAndFailure({ProgramPath(), "--data-dir"}, "--data-dir needs a value");
    ExpectOneLineAndFailure({ProgramPath(), "--remote-config=/no/such/file"}, "cannot read '/no/such/file'");
    // In turn: no height, a trailing letter, a zero width, a third number, and a width past the
    // 32-bit range.
    for (const char* size : {"540", "540x", "0x960", "540x960x1", "99999999999x960"})
        ExpectOneLineAndFailure({ProgramPath(), "--size", size}, "--size takes");
}

TEST(Program, SaysInOneLineWhatTheMachineLacks) {
    const TempFolder data;
    const VirtualDisplay display;
    ExpectOneLineAndFailure({"env", "-u", "DISPLAY", ProgramPath(), "--data-dir", data.Path()}, "no display");
    ExpectOneLineAndFailure({"env", "DISPLAY=:9999", ProgramPath(), "--data-dir", data.Path()}, "no display");
    ExpectOneLineAndFailure({"env", "SDL_VIDEODRIVER=nonesuch", ProgramPath(), "--data-dir", data.Path()},
                            "nonesuch not available");
    ExpectOneLineAndFailure({"env", "SDL_VIDEODRIVER=dummy", ProgramPath(), "--data-dir", data.Path()}, "OpenGL ES");
    // /dev/null is no directory, so no folder can be made beneath it, not even by root.
    ExpectOneLineAndFailure({ProgramPath(), "--data-dir", "/dev/null/data"}, "/dev/null/data");
}

// A copy of the program without the data beside it says what is missing, before it opens a window.
TEST(Program, SaysInOneLineThatItsDataIsMissing) {
    // Only the executable is copied, and the expected path lies in its new folder: the program
    // looks beside itself, not in the working directory.
    const TempFolder copy, data;
    const std::filesystem::path program = copy.Path() / "patchora";
    std::filesystem::copy_file(ProgramPath(), program);
    const VirtualDisplay display;
    ExpectOneLineAndFailure({program, "--data-dir", data.Path()},
                            "cannot find the game's data in '" + (copy.Path() / "assets").string() + "'");
}

TEST(Program, OpensItsWindowAtTheGivenSizeAndQuitsCleanlyOnInterruptOrTermination) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder data;
        const VirtualDisplay display;
        ChildProcess game({"env", "XDG_STATE_HOME=" + (data.Path() / "state").string(), ProgramPath(), "--data-dir",
                           data.Path(), "--size", "360x640"});
        // With --sync the search waits for the window, and timeout ends that wait after 60
        // seconds. Reading to its end holds the signal back until then.
        ChildProcess search(
            {"timeout", "60", "xdotool", "search", "--sync", "--name", "Patchora", "getwindowgeometry"});
        EXPECT_THAT(search.ReadAll(), HasSubstr("360x640"));

        game.Signal(signal);

        const std::string output = game.ReadAll();
        // Killed by it, the game would not exit with 0; the loop that it leaves ends with the quit hooks.
        EXPECT_EQ(game.Wait(), 0) << strsignal(signal) << ": " << output;
    }
}

TEST(Program, TheGalleryWritesTheWantedPicturesAndTheirSheetWithoutADisplay) {
    const TempFolder out;
    ChildProcess gallery({"env", "-u", "DISPLAY", ProgramPath("gallery"), out.Path(), "drawing/quality_0"});
    const std::string output = gallery.ReadAll();
    EXPECT_EQ(gallery.Wait(), 0) << output;
    EXPECT_TRUE(exists(out.Path() / "drawing/quality_0.png"));
    EXPECT_FALSE(exists(out.Path() / "drawing/quality_3.png"));
    EXPECT_TRUE(exists(out.Path() / "sheets/drawing.png"));

    // A filter that matches no picture is an error, not an empty success.
    ExpectOneLineAndFailure({ProgramPath("gallery"), out.Path(), "no such thing"}, "no such thing");
}

}  // namespace
