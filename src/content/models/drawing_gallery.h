#pragma once

// A gallery scene with every kind of surface, shadow and particle, at the lowest and the highest quality level.
void RegisterDrawingGallery();
