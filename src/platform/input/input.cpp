/*
 * Injected samples and keys wait in queues until BeginFrame moves them into the current frame,
 * where they stay until the next call. Feed runs the pointer samples in order through a small
 * state machine whose tracking, drag, press and last-point fields outlive the frame, so one drag
 * can span many frames. GetKeyDown and UseKey share usedKeys_, which each new frame empties.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Input::BeginFrame() {
    gestures_.clear();
    keys_.swap(queuedKeys_);
    queuedKeys_.clear();
    usedKeys_.clear();
    drops_.swap(queuedDrops_);
    queuedDrops_.clear();
    std::vector<PointerSample> samples;
    samples.swap(queuedSamples_);
    for (const PointerSample& sample : samples) {
        Feed(sample);
    }
}

bool Input::GetKeyDown(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end() &&
           std::find(usedKeys_.begin(), usedKeys_.end(), key) == usedKeys_.end();
}

// One call hides every repeat of the key in this frame, because usedKeys_ is compared by value.
void Input::UseKey(Key key) {
    if (GetKeyDown(key)) {
        usedKeys_.push_back(key);
    }
}

void Input::Feed(const PointerSample& sample) {
    switch (sample.type) {
    case PointerSample::Type::down:
        // Further fingers are ignored until the tracked one lifts.
        if (tracking_) {
            return;
        }
        tracking_ = true;
        dragging_ = false;
        trackedId_ = sample.id;
        pressX_ = lastX_ = sample.x;
        pressY_ = lastY_ = sample.y;
        gestures_.push_back({Gesture::Type::press, sample.x, sample.y});
        return;
    case PointerSample::Type::move:
        if (!tracking_ || sample.id != trackedId_) {
            return;
        }
        if (!dragging_ && std::hypot(sample.x - pressX_, sample.y - pressY_) > kDragThreshold) {
            dragging_ = true;
            gestures_.push_back({Gesture::Type::dragStart, pressX_, pressY_});
            // Going back to the press point makes the first drag include the movement made below
            // the threshold: a press at x 100 with moves to 105 and 110 gives dragStart at 100,
            // then a drag with dx 10, not 5.
            lastX_ = pressX_;
            lastY_ = pressY_;
        }
        if (dragging_) {
            gestures_.push_back(
                {Gesture::Type::drag, sample.x, sample.y, sample.x - lastX_, sample.y - lastY_});
        }
        lastX_ = sample.x;
        lastY_ = sample.y;
        return;
    case PointerSample::Type::up:
        if (!tracking_ || sample.id != trackedId_) {
            return;
        }
        // An up may arrive at a new position without a move. Feeding that move first, while
        // tracking_ is still true, makes a jump of 20 pixels end as a drag instead of a tap.
        if (sample.x != lastX_ || sample.y != lastY_) {
            Feed({PointerSample::Type::move, sample.id, sample.x, sample.y});
        }
        tracking_ = false;
        gestures_.push_back({dragging_ ? Gesture::Type::dragEnd : Gesture::Type::tap, sample.x, sample.y});
        gestures_.push_back({Gesture::Type::release, sample.x, sample.y});
        dragging_ = false;
        return;
    }
}

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"back", Key::back},   {"escape", Key::back}, {"up", Key::up},   {"down", Key::down},
        {"left", Key::left},   {"right", Key::right}, {"tab", Key::tab}, {"shift+tab", Key::backTab},
        {"enter", Key::enter}, {"space", Key::space}, {"f1", Key::f1},   {"a", Key::a},
        {"d", Key::d},         {"h", Key::h},         {"n", Key::n},     {"u", Key::u},
        {"ctrl+z", Key::ctrlZ}};
    for (const auto& [text, key] : kNames) {
        if (text == name) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace platform
