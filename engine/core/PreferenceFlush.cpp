#include "engine/core/PreferenceFlush.h"

#include "engine/core/PreferenceStore.h"

namespace Engine {

namespace {
// Frame times are float sums; a flush that is due "exactly" must not slip a frame.
constexpr double kEpsilon = 1e-9;
}  // namespace

bool PreferenceFlush::EndOfFrame(double gameTime, double realTime) {
    if (!_store.HasPendingChanges() || _store.IsWriteFailing()) {
        _waiting = false;
        return false;
    }
    if (!_waiting) {
        _waiting = true;
        _sinceGameTime = gameTime;
        _sinceRealTime = realTime;
        return false;
    }
    const bool due =
        gameTime - _sinceGameTime + kEpsilon >= kDelaySeconds || realTime - _sinceRealTime + kEpsilon >= kDelaySeconds;
    if (!due) return false;
    _waiting = false;
    _store.Save();
    return true;
}

bool PreferenceFlush::Now() {
    _waiting = false;
    return _store.Save();
}

}  // namespace Engine
