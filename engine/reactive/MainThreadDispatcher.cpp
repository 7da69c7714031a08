/*
 * Relays the runtime's pause, focus and quit signals into subjects and runs the frame batches in
 * the Late phase. The state sits in gState, which is filled by the first Initialize that finds a
 * runtime and emptied at quit. The stream getters go through State(), so they set it up on demand.
 */
#include "engine/reactive/MainThreadDispatcher.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reactive/FrameBatchQueue.h"
#include "engine/reactive/Subject.h"

namespace Engine {

namespace {

struct DispatcherState {
    Subject<bool> pause;
    Subject<bool> focus;
    Subject<Unit> quit;
    // The hooks are declared after the subjects, so they are destroyed before the subjects they
    // feed.
    Subscription batchHook;
    Subscription pauseHook;
    Subscription focusHook;
    Subscription quitHook;
};

std::unique_ptr<DispatcherState> gState;

// Null when no runtime exists; the stream getters then return a stream that never delivers.
DispatcherState* State() {
    MainThreadDispatcher::Initialize();
    return gState.get();
}

}  // namespace

void MainThreadDispatcher::Initialize() {
    if (gState || !Runtime::Exists()) return;
    gState = std::make_unique<DispatcherState>();
    Runtime& runtime = Runtime::Current();
    gState->batchHook = runtime.AddFrameHook(FramePhase::Late, [](const FrameTick&) { FrameBatchQueue::RunPending(); });
    gState->pauseHook = runtime.Paused().Subscribe([](bool paused) {
        if (gState) gState->pause.OnNext(paused);
    });
    gState->focusHook = runtime.Focused().Subscribe([](bool hasFocus) {
        if (gState) gState->focus.OnNext(hasFocus);
    });
    // gState is already empty when the quit observers start, so the pause and focus handlers test
    // it before use.
    gState->quitHook = runtime.Quitting().Subscribe([] {
        // Kept alive through the raise: a quit observer may touch the dispatcher.
        auto state = std::move(gState);
        state->quit.OnNext(Unit{});
    });
}

bool MainThreadDispatcher::IsInitialized() { return gState != nullptr; }

Observable<bool> MainThreadDispatcher::OnApplicationPauseAsObservable() {
    DispatcherState* s = State();
    return s ? s->pause.AsObservable() : Observable<bool>();
}

Observable<bool> MainThreadDispatcher::OnApplicationFocusAsObservable() {
    DispatcherState* s = State();
    return s ? s->focus.AsObservable() : Observable<bool>();
}

Observable<Unit> MainThreadDispatcher::OnApplicationQuitAsObservable() {
    DispatcherState* s = State();
    return s ? s->quit.AsObservable() : Observable<Unit>();
}

void MainThreadDispatcher::NotifyFocus(bool hasFocus) {
    // Set up first, so that the stream hears this report too.
    if (State()) Runtime::Current().SetFocused(hasFocus);
}

}  // namespace Engine
