#pragma once

// Gallery sheets of every script, of the tags and of the picture numbers.
void RegisterTextGallery();
