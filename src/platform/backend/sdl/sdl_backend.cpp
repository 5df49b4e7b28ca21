#include "platform/backend/sdl/sdl_backend.h"

#include "platform/backend/sdl/sdl_drawing.h"
#include "platform/localization/locale_names.h"
#include "platform/log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

namespace {

// The keys of keyboard play; an arrow held down repeats, the others answer once per press.
std::optional<Key> PlayKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sym = event.keysym.sym;
    const bool ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    switch (sym) {
    case SDLK_UP:
        return Key::up;
    case SDLK_DOWN:
        return Key::down;
    case SDLK_LEFT:
        return Key::left;
    case SDLK_RIGHT:
        return Key::right;
    default:
        break;
    }
    if (event.repeat != 0) {
        return std::nullopt;
    }
    switch (sym) {
    case SDLK_TAB:
        return shift ? Key::backTab : Key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::enter;
    case SDLK_SPACE:
        return Key::space;
    case SDLK_F1:
        return Key::f1;
    case SDLK_z:
        return ctrl ? std::optional<Key>(Key::ctrlZ) : std::nullopt;
    default:
        break;
    }
    if (ctrl || (event.keysym.mod & KMOD_ALT) != 0) {
        return std::nullopt;
    }
    switch (sym) {
    case SDLK_a:
        return Key::a;
    case SDLK_d:
        return Key::d;
    case SDLK_h:
        return Key::h;
    case SDLK_n:
        return Key::n;
    case SDLK_u:
        return Key::u;
    default:
        return std::nullopt;
    }
}

// The design size shrunk (never grown) to fit inside the given area, keeping its aspect ratio.
ScreenSize FitDesignSize(int width, int height) {
    const ScreenSize design = SdlBackend::kDesignSize;
    const double scale = std::min(
        {1.0, static_cast<double>(width) / design.width, static_cast<double>(height) / design.height});
    return {std::max(1, static_cast<int>(design.width * scale)),
            std::max(1, static_cast<int>(design.height * scale))};
}

} // namespace

struct SdlBackend::HeldEvent {
    SDL_Event event{};
    bool held = false;
};

SdlBackend::SdlBackend(SdlWindowOptions options)
    : rasterizer_(options.fontFolder), held_(std::make_unique<HeldEvent>()) {
    if (context_.Ok()) {
        Open(options);
    }
    // The first frame's time starts once the window is up, not before its (slow) creation.
    lastFrameAt_ = nextFrameDue_ = SDL_GetPerformanceCounter();
}

void SdlBackend::Open(const SdlWindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Frames are paced by WaitForNextFrame, and an idle scene presents nothing at all.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("no video: ") + SDL_GetError());
    } else {
        videoStarted_ = true;
        if (FellBackToNoDisplay()) {
            Log::Error("no display is reachable (is DISPLAY or WAYLAND_DISPLAY set?); no window is opened");
        } else {
            OpenWindow(options);
        }
    }
    ReadSystemLanguage();
    if (TTF_Init() != 0) {
        Log::Warning(std::string("SDL_ttf could not start: ") + TTF_GetError());
    } else {
        ttfStarted_ = true;
    }
}

SdlBackend::~SdlBackend() {
    drawing_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
    audio_.Close();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

bool SdlBackend::FellBackToNoDisplay() {
    // Without a display SDL settles on a driver that draws nowhere, and the game would run unseen for
    // ever; such a driver is only right when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    return invisible && (asked == nullptr || SDL_strcasecmp(asked, driver) != 0);
}

void SdlBackend::OpenWindow(const SdlWindowOptions& options) {
    ScreenSize size = options.size;
    const bool fitToDisplay = size.width <= 0 || size.height <= 0;
    SDL_Rect usable{0, 0, kDesignSize.width, kDesignSize.height};
    if (fitToDisplay) {
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
            usable = {0, 0, kDesignSize.width, kDesignSize.height};
        }
        size = FitDesignSize(usable.w, usable.h);
    }
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (window_ == nullptr) {
        Log::Error(std::string("the window could not be opened: ") + SDL_GetError());
        return;
    }
    // The usable area includes the title bar, whose height is only known once the window exists.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (fitToDisplay && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
        (top + bottom > 0 || left + right > 0)) {
        const ScreenSize inner = FitDesignSize(usable.w - left - right, usable.h - top - bottom);
        if (inner.width != size.width || inner.height != size.height) {
            SDL_SetWindowSize(window_, inner.width, inner.height);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "), trying the software one");
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    Log::Info(std::string("drawing with the ") + (info.name != nullptr ? info.name : "unknown") +
              " renderer (" + (accelerated ? "accelerated" : "software") + ") on " +
              (videoDriver != nullptr ? videoDriver : "unknown"));
    drawing_ = std::make_unique<SdlDrawing>(renderer);
    // The window surface keeps its picture between presents, so only what changed is drawn again.
    drawing_->SetKeepsPicture(drawing_->DrawsOnCpu());
    drawing_->SetSkipsCovered(drawing_->DrawsOnCpu() &&
                              !SDL_ISPIXELFORMAT_ALPHA(SDL_GetWindowPixelFormat(window_)));
    // The window's copies of a backdrop are all it draws it from; its source need not stay in memory.
    drawing_->SetReleasesPictures(drawing_->DrawsOnCpu());
    UpdateSizes();
    RememberWindowedRect();
}

void SdlBackend::ReadSystemLanguage() {
    // The first of the desktop's preferred locales; without any the backend keeps English.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return;
    }
    if (locales[0].language != nullptr) {
        SetSystemLanguage(LocaleNames::LanguageOf(locales[0].language,
                                                  locales[0].country != nullptr ? locales[0].country : ""));
    }
    SDL_free(locales);
}

void SdlBackend::UpdateSizes() {
    SDL_GetWindowSize(window_, &windowSize_.width, &windowSize_.height);
    if (SDL_GetRendererOutputSize(drawing_->Renderer(), &drawableSize_.width, &drawableSize_.height) != 0) {
        drawableSize_ = windowSize_;
    }
}

Backend::Events SdlBackend::PollEvents(Input& input) {
    Events events;
    if (!drawing_) {
        events.quit = true;
        return events;
    }
    const bool wasInBackground = inBackground_;
    SDL_Event event;
    while (NextEvent(event)) {
        switch (event.type) {
        case SDL_QUIT:
            events.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; they are taken from the finger events instead.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const auto type =
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerSample::Type::down : PointerSample::Type::up;
                input.InjectPointer({type, 0, ToDrawableX(static_cast<float>(event.button.x)),
                                     ToDrawableY(static_cast<float>(event.button.y))});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
                input.InjectPointer({PointerSample::Type::move, 0,
                                     ToDrawableX(static_cast<float>(event.motion.x)),
                                     ToDrawableY(static_cast<float>(event.motion.y))});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Likewise the mouse can be mirrored as a touch device; the mouse events already cover it.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;
            }
            const auto type = event.type == SDL_FINGERDOWN ? PointerSample::Type::down
                              : event.type == SDL_FINGERUP ? PointerSample::Type::up
                                                           : PointerSample::Type::move;
            // Id 0 is the mouse.
            const int id =
                static_cast<int>((static_cast<std::uint64_t>(event.tfinger.fingerId) & 0x3FFFFFFF) + 1);
            input.InjectPointer({type, id, event.tfinger.x * static_cast<float>(drawableSize_.width),
                                 event.tfinger.y * static_cast<float>(drawableSize_.height)});
            break;
        }
        case SDL_DROPFILE:
            if (event.drop.file != nullptr) {
                input.InjectDroppedFile(event.drop.file);
                SDL_free(event.drop.file);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.InjectKey(Key::back);
            }
            if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11) {
                SetFullScreen(!fullScreen_);
            }
            if (const std::optional<Key> key = PlayKey(event.key)) {
                input.InjectKey(*key);
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                inBackground_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                inBackground_ = false;
                break;
            case SDL_WINDOWEVENT_MOVED:
                RememberWindowedRect();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateSizes();
                RememberWindowedRect();
                redrawNeeded_ = true;
                // The window's picture is lost: the next frame, whoever draws it, draws all of it.
                drawing_->Invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
                redrawNeeded_ = true;
                drawing_->Invalidate();
                break;
            default:
                break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            drawing_->ForgetUploads();
            drawing_->Invalidate();
            redrawNeeded_ = true;
            break;
        default:
            break;
        }
    }
    if (inBackground_ != wasInBackground) {
        events.pauseChange = inBackground_ ? 1 : -1;
    }
    return events;
}

void SdlBackend::RememberWindowedRect() {
    if (window_ == nullptr || fullScreen_ ||
        (SDL_GetWindowFlags(window_) &
         (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

bool SdlBackend::ResizeWindow(ScreenSize size) {
    if (window_ == nullptr || size.width <= 0 || size.height <= 0) {
        return false;
    }
    SetFullScreen(false);
    SDL_SetWindowSize(window_, size.width, size.height);
    UpdateSizes();
    RememberWindowedRect();
    redrawNeeded_ = true;
    drawing_->Invalidate();
    return true;
}

std::optional<WindowPlacement> SdlBackend::Placement() const {
    if (window_ == nullptr || windowed_.width <= 0 || windowed_.height <= 0) {
        return std::nullopt;
    }
    WindowPlacement placement = windowed_;
    placement.fullScreen = fullScreen_;
    return placement;
}

void SdlBackend::ApplyPlacement(const WindowPlacement& placement) {
    if (window_ == nullptr) {
        return;
    }
    // The stored place must still lie on a display (a second screen may be gone).
    const SDL_Rect wanted{placement.x, placement.y, placement.width, placement.height};
    bool onDisplay = false;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        SDL_Rect overlap{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 &&
            SDL_IntersectRect(&wanted, &bounds, &overlap) == SDL_TRUE && overlap.w >= 100 &&
            overlap.h >= 100) {
            onDisplay = true;
        }
    }
    int width = placement.width;
    int height = placement.height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    SDL_SetWindowSize(window_, width, height);
    if (onDisplay) {
        SDL_SetWindowPosition(window_, placement.x, placement.y);
    } else {
        Log::Info("the remembered window place is on no display; the window opens centred");
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    UpdateSizes();
    RememberWindowedRect();
    if (placement.fullScreen) {
        SetFullScreen(true);
    }
}

void SdlBackend::SetFullScreen(bool full) {
    if (window_ == nullptr || full == fullScreen_) {
        return;
    }
    if (full) {
        RememberWindowedRect();
    }
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("full screen could not be ") + (full ? "entered: " : "left: ") +
                     SDL_GetError());
        return;
    }
    fullScreen_ = full;
    UpdateSizes();
    redrawNeeded_ = true;
    drawing_->Invalidate();
}

Backend::FrameWait SdlBackend::WaitForNextFrame(int targetFrameRate, double idleSeconds) {
    // Sound starts once the first frame is on the screen, which need not wait for it (unless a clip
    // loads sooner).
    if (!firstFrame_) {
        audio_.Open();
    }
    // The window was uncovered or resized and the scene did not change since: show the last frame again.
    if (redrawNeeded_ && drawing_ && drawing_->HasDrawn() && Visible()) {
        drawing_->Invalidate();
        Show(drawing_->LastDrawn());
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period =
        targetFrameRate > 0 ? frequency / static_cast<std::uint64_t>(targetFrameRate) : 0;
    std::uint64_t now = SDL_GetPerformanceCounter();
    FrameWait wait;
    if (idleSeconds > 0 && drawing_ && !held_->held) {
        // Nothing moves: sleep in the event queue, so that input or a window event wakes the game at once
        // and no time is spent polling. The event that woke it is kept for PollEvents.
        const std::uint64_t deadline = now + static_cast<std::uint64_t>(idleSeconds * frequency);
        // A wait that returns early without an event is retried a few times, never spun on.
        for (int attempt = 0; attempt < 4 && now < deadline; ++attempt) {
            const std::uint64_t left = deadline - now;
            const int milliseconds = static_cast<int>((left * 1000 + frequency - 1) / frequency);
            if (SDL_WaitEventTimeout(&held_->event, std::max(1, milliseconds)) == 1) {
                held_->held = true;
                break;
            }
            now = SDL_GetPerformanceCounter();
        }
        wait.timeUp = !held_->held;
        now = SDL_GetPerformanceCounter();
        // Only what lay beyond one frame was idle; the rhythm of frames starts again from here.
        const std::uint64_t elapsed = now - lastFrameAt_;
        wait.idleSeconds = elapsed > period ? static_cast<double>(elapsed - period) / frequency : 0;
        nextFrameDue_ = now;
    } else if (firstFrame_) {
        nextFrameDue_ = now;
    } else if (period > 0) {
        nextFrameDue_ += period;
        // After a long frame (loading, a debugger stop) start the rhythm again instead of rushing to catch
        // up.
        if (now > nextFrameDue_ + period) {
            nextFrameDue_ = now;
        }
        // One sleep to the due time (a sleep wakes a little late, never early), so a frame costs one
        // wake-up; no spinning.
        while (now < nextFrameDue_) {
            std::this_thread::sleep_for(
                std::chrono::nanoseconds((nextFrameDue_ - now) * 1'000'000'000 / frequency));
            now = SDL_GetPerformanceCounter();
        }
    }
    // A picture the window drew a stand-in for is back from its decoder (which woke the sleep above).
    if (drawing_ && drawing_->HasDrawn() && drawing_->PicturesRestored() && Visible()) {
        Show(drawing_->LastDrawn());
    }
    wait.seconds = static_cast<double>(now - lastFrameAt_) / static_cast<double>(frequency);
    lastFrameAt_ = now;
    firstFrame_ = false;
    return wait;
}

void SdlBackend::Wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

bool SdlBackend::Visible() const {
    return window_ != nullptr &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlBackend::EventsWaiting() const {
    return held_->held || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

bool SdlBackend::NextEvent(SDL_Event& event) {
    if (held_->held) {
        event = held_->event;
        held_->held = false;
        return true;
    }
    return SDL_PollEvent(&event) != 0;
}

void SdlBackend::Present(const DrawList& list) {
    if (!drawing_) {
        return;
    }
    Show(list);
}

void SdlBackend::Show(const DrawList& list) {
    drawing_->Draw(list);
    if (drawing_->DrawsOnCpu()) {
        // The software renderer draws into the window's surface; only the areas drawn go to the screen
        // (sending the whole surface costs more than drawing a dragged run at a large size).
        SDL_RenderFlush(drawing_->Renderer());
        const std::vector<SDL_Rect>& areas = drawing_->DrawnAreas();
        if (!areas.empty()) {
            SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
        }
    } else {
        SDL_RenderPresent(drawing_->Renderer());
    }
    redrawNeeded_ = false;
}

bool SdlBackend::SaveScreenshot(const std::string& path, const DrawList& list) {
    return rasterizer_.SavePng(path, list, drawableSize_.width, drawableSize_.height);
}

PixelOrder SdlBackend::DrawnPixelOrder() const {
    return drawing_ && drawing_->DrawsOnCpu() ? rasterizer_.DrawnPixelOrder() : PixelOrder::rgba;
}

std::shared_ptr<Texture> SdlBackend::DecodeImage(std::span<const std::uint8_t> bytes,
                                                 const std::string& name) {
    return rasterizer_.Decode(bytes, name);
}

} // namespace platform
