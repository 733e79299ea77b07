#include "engine/render/gl/gl_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <vector>

#include "engine/render/lost_window.h"

namespace {

[[noreturn]] void Fail(const std::string& what) { throw GraphicsUnavailable(what + " (" + SDL_GetError() + ")"); }

// Without these, probing for a display only makes its libraries complain.
bool NamesADisplay() { return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER"); }

// SDL falls back on these when it finds no display, which would leave the game running unseen.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Drivers leak their tables each time that they are unloaded, and are slow to load again.
void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::OpenWindow(const std::string& title, int width, int height) {
    std::unique_ptr<GlContext> context(new GlContext());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    constexpr const char* NO_DISPLAY = "no display to open a window on";
    if (!NamesADisplay()) throw GraphicsUnavailable(NO_DISPLAY);
    // Trying Wayland where only X was named would add its own complaints to the one line.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    LostWindow::Watch();
    // SDL's reason says which display or driver would not open.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(NO_DISPLAY);
    if (FellBackOnInvisibleDriver()) throw GraphicsUnavailable(NO_DISPLAY);
    context->Create(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return context;
}

std::unique_ptr<GlContext> GlContext::OpenOffscreen() {
    std::unique_ptr<GlContext> context(new GlContext());
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw without a display");
    context->Create("", 1, 1, SDL_WINDOW_HIDDEN);
    return context;
}

GlContext::~GlContext() {
    KeepLibrariesLoaded();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool GlContext::IsCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

std::string GlContext::RendererName() {
    return IsCurrent() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

void GlContext::Finish() { glFinish(); }

void GlContext::Create(const char* title, int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only ever receives finished pictures.

    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    glDisable(GL_DITHER);
}
