#pragma once

// Sheets of every icon, for the gallery.
void RegisterPictureGallery();
