#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Outside {

enum class DebugOptionKind { Property, Action };

/// One entry of the options panel. A property has `Get` (and `Set` unless it
/// is read-only), values as text; an action has `Invoke`.
struct DebugOption {
    std::string Name;
    std::string Category;
    /// The member's name when empty.
    std::string DisplayName;
    std::optional<int> SortIndex;
    DebugOptionKind Kind = DebugOptionKind::Action;
    std::function<std::string()> Get;
    std::function<void(const std::string&)> Set;
    std::function<void()> Invoke;
    /// A line the panel shows under the name; empty for most.
    std::string Description = {};
};

/// An object whose options the panel shows.
struct DebugOptionContainer {
    std::string Name;
    std::vector<DebugOption> Options;
};

enum class DebugLogType { Log, Warning, Error, Exception, Assert };

struct DebugLogEntry {
    std::string Message;
    /// Empty when the entry has none.
    std::string StackTrace;
    DebugLogType Type = DebugLogType::Log;
};

/// Stand-in of the debug console with its options panel. Main thread only.
/// Log entries are fed by the engine's log (not journalled: they are the log).
class DebugConsole {
public:
    /// The console's own text for an entry without a stack trace.
    static constexpr const char* kNoStackTraceText = "No stack trace available.";

    static void Initialize();
    static bool IsInitialized();
    /// The trigger that opens the console.
    static void SetTriggerEnabled(bool enabled);
    static bool IsTriggerEnabled();

    /// The panel holds the container until it is removed.
    static void AddOptionContainer(std::shared_ptr<DebugOptionContainer> container);
    static void RemoveOptionContainer(const std::shared_ptr<DebugOptionContainer>& container);
    static std::vector<std::shared_ptr<DebugOptionContainer>> OptionContainers();
    /// The option shown under this category and display name, across containers.
    static const DebugOption* FindOption(const std::string& category, const std::string& displayName);

    static void AddEntry(DebugLogEntry entry);
    static std::vector<DebugLogEntry> Entries();
    static void ClearEntries();

    static void Reset();
};

}  // namespace Outside
