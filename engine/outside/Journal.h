#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Outside {

/// Whether an entry is a call into a stand-in or a callback a stand-in delivered.
enum class EntryKind { Call, Callback };

/// One recorded call or callback. Arguments are already texts; secrets are masked.
struct JournalEntry {
    std::uint64_t Sequence = 0;
    EntryKind Kind = EntryKind::Call;
    std::string Service;
    std::string Name;
    std::vector<std::string> Args;

    /// "Service.Name(a, b)" for calls, "Service->Name(a, b)" for callbacks.
    std::string Text() const;
};

/// The process-wide, ordered record of every outside call and callback.
/// Thread-safe: native threads record into it too.
class Journal {
public:
    static void Record(std::string service, std::string name, std::vector<std::string> args = {});
    static void RecordCallback(std::string service, std::string name, std::vector<std::string> args = {});

    /// Every entry in order; with a service, only that service's entries.
    static std::vector<JournalEntry> Entries(std::string_view service = {});
    /// The `Text()` of every entry in order; with a service, only that service's.
    static std::vector<std::string> Texts(std::string_view service = {});
    /// How many entries of that service and name exist (calls and callbacks).
    static std::size_t Count(std::string_view service, std::string_view name);
    /// The latest entry of that service and name.
    static std::optional<JournalEntry> Last(std::string_view service, std::string_view name);
    static void Clear();
};

/// A number as the journal writes it (shortest form, "C" locale: 0.004, 300).
std::string NumberText(double value);

/// The form a secret (SDK key, token) takes in the journal: never the whole text.
std::string Mask(std::string_view secret);

}  // namespace Outside
