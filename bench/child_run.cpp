/*
 * Runs this same executable again as a child and collects the figures that it prints. RunInChild
 * joins the child's standard output to a pipe, reads it to the end, waits for the exit status and
 * only then parses pairs of name and value. Report and ReportMoment are the child's side and write
 * those pairs. Moments can cross between the processes because both read the same machine-wide
 * steady clock.
 */
#include "child_run.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

constexpr std::string_view MOMENT_SUFFIX = "_at";

double SteadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The pointers lead into the strings of `texts`, which must stay alive and unchanged while they
// are used. The closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    // A count of zero is the end of the output, reached once every write end of the pipe is
    // closed. A read interrupted by a signal is tried again.
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::runtime_error("cannot read from the child");
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

}  // namespace

Figures RunInChild(const std::string& run, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment) {
    std::vector<std::string> argv{"bench", "--run", run};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    // The inherited variables go after the additions, so that a lookup from the front, as getenv
    // does, finds the addition when a name occurs twice.
    for (char** variable = environ; *variable; ++variable) envp.emplace_back(*variable);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    std::vector<char*> argPointers = Pointers(argv), envPointers = Pointers(envp);
    pid_t child = 0;
    // Taken before the spawn, so that moments include the cost of creating the process.
    const double startedAt = SteadyMilliseconds();
    const int spawnError =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // Without this the parent would itself hold a write end open, and ReadAll would never see the
    // end.
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start the run " + run);
    }
    // Read before waiting: a child that fills the pipe blocks until someone reads, and would never
    // exit.
    const std::string output = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the run " + run + " failed");

    Figures figures;
    std::istringstream lines(output);
    for (std::string name; lines >> name;) {
        double value = 0;
        lines >> value;
        // With a start at 5000, a printed "control_at 7250" becomes 2250. The name keeps its
        // suffix.
        if (name.ends_with(MOMENT_SUFFIX)) value -= startedAt;
        figures[name] = value;
    }
    return figures;
}

void Report(const std::string& name, double value) {
    // Seventeen significant digits bring a double back exactly when it is parsed.
    fmt::print("{} {:.17g}\n", name, value);
    std::fflush(stdout);
}

void ReportMoment(const std::string& name) {
    Report(std::string(name) + std::string(MOMENT_SUFFIX), SteadyMilliseconds());
}
