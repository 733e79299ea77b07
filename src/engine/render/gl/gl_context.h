#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

// Says in one line why nothing can be drawn on this machine.
class GraphicsUnavailable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// An OpenGL ES 3.0 context and the window that it belongs to, current for as long as it lives.
class GlContext {
public:
    // Both throw GraphicsUnavailable.
    static std::unique_ptr<GlContext> OpenWindow(const std::string& title, int width, int height);
    static std::unique_ptr<GlContext> OpenOffscreen();
    GlContext(const GlContext&) = delete;
    ~GlContext();

    // These are about whichever context is current.
    static bool IsCurrent();
    static std::string RendererName();
    static void Finish();

    SDL_Window* Handle() const { return _window; }

private:
    GlContext() = default;
    void Create(const char* title, int width, int height, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
