#pragma once

// Pictures of every station as it stands in a stage, with its marks and signs.
void RegisterStationGallery();
