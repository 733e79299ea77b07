// The whole-game runs each take a process of their own, so that what one leaves behind in memory, in the loaded
// drivers or in the allocator cannot count towards another, and a start-up is a real one.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

using Figures = std::map<std::string, double>;

// In the parent. Runs `bench --run RUN ARGUMENT...` with these "NAME=VALUE" additions to the environment, and gives
// the figures that it printed. A figure whose name ends in "_at" is a moment of the steady clock, given in
// milliseconds since the child was started. Throws when the child fails.
Figures RunInChild(const std::string& run, const std::vector<std::string>& arguments = {},
                   const std::vector<std::string>& environment = {});

// In the child.
int RunGameRun(const std::string& run, std::span<char*> arguments);
void Report(const std::string& name, double value);
// The moment, for the parent to count from the child's start.
void ReportMoment(const std::string& name);
