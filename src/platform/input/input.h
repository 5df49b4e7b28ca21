#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One raw pointer sample from the backend or a test, in window pixels with y growing downwards.
struct PointerSample {
    enum class Type { down, move, up };
    Type type = Type::down;
    int id = 0;
    float x = 0;
    float y = 0;
};

// A pointer gesture in window pixels: the mouse and touches become one stream of these.
struct Gesture {
    enum class Type { press, release, tap, dragStart, drag, dragEnd };
    Type type = Type::press;
    float x = 0; // where the pointer is now
    float y = 0;
    float dx = 0; // movement since the previous drag gesture (drag only)
    float dy = 0;
};

// Keys the game reacts to; Escape and the Android back key are both Back. Shift+Tab is backTab and
// Ctrl+Z is ctrlZ; the letters are the plain keys.
enum class Key { back, up, down, left, right, tab, backTab, enter, space, f1, a, d, h, n, u, ctrlZ };

// The key of a name as scripts write it ("up", "enter", "shift+tab", "ctrl+z", "d"), or nothing.
std::optional<Key> KeyNamed(std::string_view name);

// Turns injected pointer samples and keys into per-frame gestures and key presses.
class Input {
public:
    // A press that moves farther than this many pixels becomes a drag, otherwise it is a tap.
    static constexpr float kDragThreshold = 8.0f;

    // Queues a sample; it takes effect at the next BeginFrame. Only the first pointer down is followed.
    void InjectPointer(const PointerSample& sample) { queuedSamples_.push_back(sample); }
    void InjectKey(Key key) { queuedKeys_.push_back(key); }
    // Queues a file the player dropped onto the window (its full path).
    void InjectDroppedFile(std::string path) { queuedDrops_.push_back(std::move(path)); }

    // Engine side: turns this frame's queued input into gestures and key presses.
    void BeginFrame();

    // The gestures recognised this frame, in order.
    const std::vector<Gesture>& Gestures() const { return gestures_; }
    // Whether the key was pressed this frame and no reader has taken it yet.
    bool GetKeyDown(Key key) const;
    // Takes a key of this frame: later readers of the same frame no longer see it (a dialog that answered
    // Enter does not also pass it to the table it uncovered).
    void UseKey(Key key);
    // Every key pressed this frame, in order, taken or not.
    const std::vector<Key>& Keys() const { return keys_; }
    // The files dropped onto the window this frame, in order.
    const std::vector<std::string>& DroppedFiles() const { return drops_; }
    // Whether any input arrived this frame (the game counts idle time from the last one).
    bool AnyInputThisFrame() const { return !gestures_.empty() || !keys_.empty(); }
    bool PointerHeld() const { return tracking_; }
    float PointerX() const { return lastX_; }
    float PointerY() const { return lastY_; }

private:
    void Feed(const PointerSample& sample);

    std::vector<PointerSample> queuedSamples_;
    std::vector<Key> queuedKeys_;
    std::vector<Gesture> gestures_;
    std::vector<Key> keys_;
    std::vector<Key> usedKeys_;
    std::vector<std::string> queuedDrops_;
    std::vector<std::string> drops_;
    bool tracking_ = false;
    bool dragging_ = false;
    int trackedId_ = 0;
    float pressX_ = 0;
    float pressY_ = 0;
    float lastX_ = 0;
    float lastY_ = 0;
};

} // namespace platform
