#include "engine/base/RunStatic.h"

#include <deque>

namespace Engine {

namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> s_resets;
    return s_resets;
}

} // namespace

void AtEndOfEachRun(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunStatics() {
    // By index: a reset can be the first use of another static, which then joins the list.
    for (std::size_t i = 0; i < Resets().size(); ++i) {
        Resets()[i]();
    }
}

} // namespace Engine
