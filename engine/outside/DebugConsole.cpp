/*
 * Holds the debug console's flags, option containers and log entries in one process-wide state.
 * Containers are shared with their owners, so options changed after registration are seen by later
 * lookups. Setup calls are journalled; queries, log entries and Reset are not.
 */
#include "engine/outside/DebugConsole.h"

#include <algorithm>
#include <utility>

#include "engine/outside/Journal.h"

namespace Outside {
namespace {

constexpr const char* kService = "DebugConsole";

struct State {
    bool Initialised = false;
    bool TriggerEnabled = true;
    std::vector<std::shared_ptr<DebugOptionContainer>> Containers;
    std::vector<DebugLogEntry> Entries;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void DebugConsole::Initialize() {
    Journal::Record(kService, "Initialize");
    S().Initialised = true;
}

bool DebugConsole::IsInitialized() { return S().Initialised; }

void DebugConsole::SetTriggerEnabled(bool enabled) {
    Journal::Record(kService, "SetTriggerEnabled", {enabled ? "true" : "false"});
    S().TriggerEnabled = enabled;
}

bool DebugConsole::IsTriggerEnabled() { return S().TriggerEnabled; }

void DebugConsole::AddOptionContainer(std::shared_ptr<DebugOptionContainer> container) {
    if (!container) return;
    // Must come before the move below, which leaves container null.
    Journal::Record(kService, "AddOptionContainer", {container->Name, std::to_string(container->Options.size())});
    S().Containers.push_back(std::move(container));
}

void DebugConsole::RemoveOptionContainer(const std::shared_ptr<DebugOptionContainer>& container) {
    if (!container) return;
    Journal::Record(kService, "RemoveOptionContainer", {container->Name});
    // Compares pointers, not names, and removes repeated registrations of the same container
    // together.
    std::erase(S().Containers, container);
}

std::vector<std::shared_ptr<DebugOptionContainer>> DebugConsole::OptionContainers() { return S().Containers; }

// Returns the first match in registration order, or null. The pointer leads into the container's
// own vector, so it holds only while that container lives and its options aren't added or removed.
const DebugOption* DebugConsole::FindOption(const std::string& category, const std::string& displayName) {
    for (const auto& container : S().Containers)
        for (const DebugOption& option : container->Options) {
            // An option named GodMode with no display name is found as GodMode; once it has a
            // display name, only that one matches.
            const std::string& shown = option.DisplayName.empty() ? option.Name : option.DisplayName;
            if (option.Category == category && shown == displayName) return &option;
        }
    return nullptr;
}

void DebugConsole::AddEntry(DebugLogEntry entry) { S().Entries.push_back(std::move(entry)); }
std::vector<DebugLogEntry> DebugConsole::Entries() { return S().Entries; }
void DebugConsole::ClearEntries() { S().Entries.clear(); }

void DebugConsole::Reset() { S() = State{}; }

}  // namespace Outside
