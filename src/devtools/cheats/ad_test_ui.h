#pragma once

// The panel for trying ads out.
namespace AdTestUI {

void Create();

}  // namespace AdTestUI
