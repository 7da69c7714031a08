/*
 * Drives the outside services from two free functions. A frame passes its elapsed time to the
 * Scheduler, whose queued tasks carry delayed answers, and a reset goes through the services one
 * after another before clearing the clock and the journal they share.
 */
#include "engine/outside/Outside.h"

#include "engine/outside/AdMediation.h"
#include "engine/outside/AppAnalytics.h"
#include "engine/outside/Attribution.h"
#include "engine/outside/Clipboard.h"
#include "engine/outside/DebugConsole.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/EventAnalytics.h"
#include "engine/outside/GameService.h"
#include "engine/outside/Installations.h"
#include "engine/outside/Journal.h"
#include "engine/outside/NativeBridge.h"
#include "engine/outside/Overlay.h"
#include "engine/outside/PushMessaging.h"
#include "engine/outside/RemoteConfig.h"
#include "engine/outside/ReviewManager.h"
#include "engine/outside/Scheduler.h"
#include "engine/outside/ScreenCapture.h"
#include "engine/outside/ShareSheet.h"
#include "engine/outside/SocialNetwork.h"
#include "engine/outside/Store.h"
#include "engine/outside/UrlOpener.h"

namespace Outside {

void Tick(double unscaledDeltaSeconds) { Scheduler::Advance(unscaledDeltaSeconds); }

void ResetAll() {
    // Native threads first: their answers must not land in the fresh state.
    NativeBridge::Reset();
    AdMediation::Reset();
    EventAnalytics::Reset();
    AppAnalytics::Reset();
    RemoteConfig::Reset();
    PushMessaging::Reset();
    Installations::Reset();
    Attribution::Reset();
    SocialNetwork::Reset();
    Store::Reset();
    GameService::Reset();
    ShareSheet::Reset();
    ScreenCapture::Reset();
    ReviewManager::Reset();
    DebugConsole::Reset();
    DeviceFacts::Reset();
    Clipboard::Reset();
    UrlOpener::Reset();
    // The overlay keeps nothing but its slot, so hiding it is a full reset.
    Overlay::Hide();
    Scheduler::Reset();
    // Last, so that anything the resets above write to the journal is wiped too.
    Journal::Clear();
}

}  // namespace Outside
