#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Another program, whose output and errors are read together. It is ended with the test if it still runs.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    // These block.
    std::string ReadLine();
    std::string ReadAll();
    // The exit code, or minus the signal that killed it.
    int Wait();

    void Signal(int signal) const;

private:
    pid_t _id = 0;
    int _output = -1;
};

// An X server without a screen. It is this process's DISPLAY for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    ChildProcess _server;
    std::string _previous;
};
