#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "content/gallery.h"
#include "engine/core/runtime.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_context.h"
#include "real_event_server/stand_in_server.h"
#include "support/engine/temp_folder.h"

// Takes the pictures of gallery entries, each in a run of its own but for the models, which share one.
class Studio {
public:
    Studio();

    // A run with the content registered and nothing in it.
    void Clear();
    // `index` is that of the entry in Gallery::Entries().
    Bitmap Take(size_t index, const GalleryEntry::Shot& shot);
    void Step();

    int ErrorCount() const { return _errors; }

private:
    void Launch(glm::ivec2 size, SystemLanguage language, const GalleryEntry& entry);
    Bitmap TakeModel(const GalleryEntry& entry);

    std::unique_ptr<GlContext> _context = GlContext::OpenOffscreen();
    std::atomic<int> _errors = 0;
    std::optional<TempFolder> _dataFolder;
    std::optional<StandInServer> _drawServer;
    std::shared_ptr<ManualClock> _clock;
    std::optional<Runtime> _runtime;
    GalleryRun _run{[this] { Step(); }};
    bool _isClear = false;
};
