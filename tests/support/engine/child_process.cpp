/*
 * Runs another program with its output and errors on one pipe, and builds a private X server on
 * top of that. The constructor spawns the program, the reads drain the pipe until its far end
 * closes, and the destructor signals, reaps and closes, in that order. A process id of zero means
 * that there is nothing left to signal or reap.
 */
#include "support/engine/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end of its own, the reads would never come to the end of the
    // output.
    close(ends[1]);
    _output = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait();
    close(_output);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char next; !line.ends_with('\n') && read(_output, &next, 1) == 1;) line += next;
    return line;
}

std::string ChildProcess::ReadAll() {
    std::string all;
    for (std::string line; !(line = ReadLine()).empty();) all += line;
    return all;
}

int ChildProcess::Wait() {
    int status = 0;
    // Zeroing the id makes a second Wait return 0 at once, and keeps Signal from a number that the
    // system may have given to another process.
    if (_id) waitpid(std::exchange(_id, 0), &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

void ChildProcess::Signal(int signal) const {
    if (_id) kill(_id, signal);
}

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}) {
    if (const char* display = getenv("DISPLAY")) _previous = display;
    // Once it is ready it prints its number, perhaps after warnings.
    for (std::string line; !(line = _server.ReadLine()).empty();) {
        // "99\n" passes, while a lone newline is too short and a warning has other characters in
        // it.
        if (line.size() < 2 || line.find_first_not_of("0123456789\n") != std::string::npos) continue;
        setenv("DISPLAY", (":" + std::to_string(std::stoi(line))).c_str(), true);
        unsetenv("WAYLAND_DISPLAY");
        return;
    }
    throw std::runtime_error("Xvfb did not start");
}

VirtualDisplay::~VirtualDisplay() {
    _previous.empty() ? unsetenv("DISPLAY") : setenv("DISPLAY", _previous.c_str(), true);
}
