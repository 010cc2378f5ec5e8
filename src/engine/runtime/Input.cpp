/*
 * Collects touch, key and text reports as they come and turns them into a state that the queries
 * read for one whole frame. The Report functions only queue, and BeginFrame makes the queued input
 * visible. It publishes the typing, clears away ended touches, and applies touch reports in order
 * until one has to wait for a later frame.
 */
#include "engine/runtime/Input.h"

#include "engine/base/RunStatic.h"

#include <deque>
#include <optional>

namespace Engine::Input {

namespace {

struct Typing {
    std::vector<Key> keys;
    std::string text;
};

struct State {
    std::deque<Touch> reports;
    std::vector<Touch> touches;
    std::optional<int> pointerId; ///< The touch that began while no other was down.
    Vector2 pointer;
    bool multiTouch = true;
    Typing reportedTyping;
    Typing typing;
};

RunStatic<State> s_input;

// An empty id equals no touch's id, so it gives null. The result points into `touches` and is good
// only until a touch is added or erased.
Touch* FindTouch(std::optional<int> id) {
    const auto touch = std::ranges::find(s_input->touches, id, &Touch::id);
    return touch == s_input->touches.end() ? nullptr : &*touch;
}

bool PointerIsIn(Touch::Phase phase) {
    const Touch* touch = FindTouch(s_input->pointerId);
    return touch && touch->phase == phase;
}

/// A touch's beginning and its end each get a frame to themselves.
bool MustWait(const Touch& report) {
    // The queue keeps its order, so one waiting report also holds back those behind it, even of
    // other touches. A press and release queued together show as BEGAN in one frame and ENDED in
    // the next.
    const Touch* touch = FindTouch(report.id);
    if (touch) {
        return touch->phase == Touch::Phase::BEGAN || touch->phase == Touch::Phase::ENDED;
    }
    // A new press lets the ended pointer touch leave the list first. Applied now, it would not
    // count as the first touch and could not become the pointer.
    return report.phase == Touch::Phase::BEGAN && PointerIsIn(Touch::Phase::ENDED);
}

void Apply(const Touch& report) {
    const bool isFirst = s_input->touches.empty();
    if (Touch* touch = FindTouch(report.id)) {
        touch->phase = report.phase == Touch::Phase::ENDED ? report.phase : Touch::Phase::MOVED;
        // Several moves can be applied in one frame, so their distances add up: from 10 to 12 and
        // then to 17 gives 2 + 5 = 7.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    } else if (report.phase == Touch::Phase::BEGAN && (isFirst || s_input->multiTouch)) {
        s_input->touches.push_back(report);
        if (isFirst) {
            s_input->pointerId = report.id;
        }
    }
    // `isFirst` was taken before the touch was added. With nothing down, a report from any id
    // places the pointer, as a hovering mouse does; otherwise only the pointer's own touch moves
    // it.
    if (isFirst || report.id == s_input->pointerId) {
        s_input->pointer = report.position;
    }
}

} // namespace

Vector2 PointerPosition() {
    return s_input->pointer;
}

bool IsPointerHeld() {
    return FindTouch(s_input->pointerId) && !WasPointerReleased();
}

bool WasPointerPressed() {
    return PointerIsIn(Touch::Phase::BEGAN);
}

bool WasPointerReleased() {
    return PointerIsIn(Touch::Phase::ENDED);
}

std::span<const Touch> Touches() {
    return s_input->touches;
}

void SetMultiTouchEnabled(bool enabled) {
    s_input->multiTouch = enabled;
}

bool WasKeyPressed(Key key) {
    return std::ranges::find(s_input->typing.keys, key) != s_input->typing.keys.end();
}

const std::string& TypedText() {
    return s_input->typing.text;
}

void ReportPress(int touchId, Vector2 position) {
    s_input->reports.push_back({touchId, Touch::Phase::BEGAN, position});
}

void ReportMove(int touchId, Vector2 position) {
    s_input->reports.push_back({touchId, Touch::Phase::MOVED, position});
}

void ReportRelease(int touchId, Vector2 position) {
    s_input->reports.push_back({touchId, Touch::Phase::ENDED, position});
}

void ReportKey(Key key) {
    s_input->reportedTyping.keys.push_back(key);
}

void ReportText(std::string text) {
    s_input->reportedTyping.text += text;
}

void BeginFrame() {
    s_input->typing = std::exchange(s_input->reportedTyping, {});
    // Must come before the erase, because the answer is looked up in `touches`. A stale id would
    // let a later finger with the same id act as the pointer while others are down.
    if (WasPointerReleased()) {
        s_input->pointerId.reset();
    }
    std::erase_if(s_input->touches, [](const Touch& touch) { return touch.phase == Touch::Phase::ENDED; });
    for (Touch& touch : s_input->touches) {
        touch.phase = Touch::Phase::STATIONARY;
        touch.delta = Vector2(0);
    }
    for (auto& reports = s_input->reports; !reports.empty() && !MustWait(reports.front()); reports.pop_front()) {
        Apply(reports.front());
    }
}

} // namespace Engine::Input
