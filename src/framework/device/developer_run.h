#pragma once

// Whether this run was started for a developer. It never is for a player; the developer tools exist only while it is.
namespace DeveloperRun {

bool IsOn();
// At each launch, before the first scene is loaded.
void Set(bool on);

}  // namespace DeveloperRun
