#pragma once

// Every model, for the gallery.
void RegisterModelGallery();
