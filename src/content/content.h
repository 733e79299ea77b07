#pragma once

// Registers every scene, template and asset of the game with the current run. Nothing is built until it is asked for.
void RegisterContent();
