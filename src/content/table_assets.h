#pragma once

// What goes with the static tables: the rules of their unique columns, and the pictures that their rows ask for by
// path.
void RegisterTableAssets();
