#pragma once

// Gallery views that show every word of the interface's vocabulary.
void RegisterKitSamples();
