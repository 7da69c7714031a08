/*
 * Holds at most one overlay in a static slot; a second Show replaces the first. The closing time
 * is only used to compute the seconds left, and the slot stays filled until Hide is called.
 */
#include "engine/outside/Overlay.h"

#include <algorithm>
#include <utility>

#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

struct Shown {
    OverlayKind Kind;
    std::string Subject;
    double ClosesAt;
};

std::optional<Shown>& Slot() {
    static std::optional<Shown> shown;
    return shown;
}

}  // namespace

bool Overlay::IsShowing() { return Slot().has_value(); }

std::optional<OverlayState> Overlay::Current() {
    const auto& shown = Slot();
    if (!shown) return std::nullopt;
    double remaining = -1.0;
    // With ClosesAt 12 and the clock at 10 this gives 2; at 13 it gives 0, since a negative result
    // means waiting for the player.
    if (shown->ClosesAt >= 0) remaining = std::max(0.0, shown->ClosesAt - Scheduler::Now());
    return OverlayState{shown->Kind, shown->Subject, remaining};
}

void Overlay::Show(OverlayKind kind, std::string subject, double closesAt) {
    Slot() = Shown{kind, std::move(subject), closesAt};
}

void Overlay::Hide() { Slot().reset(); }

}  // namespace Outside
