#pragma once

// Gallery views that show the interface's vocabulary.
void RegisterKitSamples();
