/*
 * Forwards process-level settings and the quit request to the current Runtime and keeps no state
 * of its own, so a value set here lives in that runtime's settings.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace Engine {

int Application::TargetFrameRate() { return Runtime::Current().Settings().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Runtime::Current().Settings().targetFrameRate = fps; }
int Application::VSyncCount() { return Runtime::Current().Settings().vSyncCount; }
// Negative counts become 0, so -1 reads back as 0; the other setters store what they are given.
void Application::SetVSyncCount(int count) { Runtime::Current().Settings().vSyncCount = count < 0 ? 0 : count; }
int Application::SleepTimeout() { return Runtime::Current().Settings().sleepTimeout; }
void Application::SetSleepTimeout(int value) { Runtime::Current().Settings().sleepTimeout = value; }
bool Application::MultiTouchEnabled() { return Runtime::Current().Settings().multiTouchEnabled; }
void Application::SetMultiTouchEnabled(bool enabled) { Runtime::Current().Settings().multiTouchEnabled = enabled; }
std::filesystem::path Application::PersistentDataPath() { return Runtime::Current().DataDirectory(); }
void Application::Quit() { Runtime::Current().RequestQuit(); }
// Tests for a runtime first, so the answer is false when there is none.
bool Application::IsQuitting() { return Runtime::Exists() && Runtime::Current().IsQuitting(); }

}  // namespace Engine
