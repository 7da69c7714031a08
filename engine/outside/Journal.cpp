/*
 * Collects calls and callbacks from all threads in one list guarded by a mutex, and answers
 * queries with copies, so callers can go through results without holding the lock. Both record
 * methods go through one helper that numbers and appends the entry. The free functions at the end
 * turn numbers and secrets into the text used for arguments.
 */
#include "engine/outside/Journal.h"

#include <mutex>
#include <sstream>
#include <utility>

namespace Outside {
namespace {

struct Store {
    std::mutex Lock;
    std::vector<JournalEntry> Entries;
    // Clear leaves this running, so numbers are not reused after the list is emptied.
    std::uint64_t NextSequence = 1;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Add(EntryKind kind, std::string service, std::string name, std::vector<std::string> args) {
    Store& s = TheStore();
    // Taking the number and appending happen under the same lock, so list order and sequence order
    // agree.
    std::lock_guard lock(s.Lock);
    s.Entries.push_back({s.NextSequence++, kind, std::move(service), std::move(name), std::move(args)});
}

}  // namespace

std::string JournalEntry::Text() const {
    std::string text = Service + (Kind == EntryKind::Call ? "." : "->") + Name + "(";
    for (std::size_t i = 0; i < Args.size(); ++i) {
        if (i > 0) text += ", ";
        text += Args[i];
    }
    return text + ")";
}

void Journal::Record(std::string service, std::string name, std::vector<std::string> args) {
    Add(EntryKind::Call, std::move(service), std::move(name), std::move(args));
}

void Journal::RecordCallback(std::string service, std::string name, std::vector<std::string> args) {
    Add(EntryKind::Callback, std::move(service), std::move(name), std::move(args));
}

std::vector<JournalEntry> Journal::Entries(std::string_view service) {
    Store& s = TheStore();
    std::lock_guard lock(s.Lock);
    if (service.empty()) return s.Entries;
    std::vector<JournalEntry> result;
    for (const JournalEntry& e : s.Entries)
        if (e.Service == service) result.push_back(e);
    return result;
}

std::vector<std::string> Journal::Texts(std::string_view service) {
    std::vector<std::string> texts;
    // Entries has released the lock by now, so the texts are built from copies while other threads
    // can go on recording.
    for (const JournalEntry& e : Entries(service)) texts.push_back(e.Text());
    return texts;
}

std::size_t Journal::Count(std::string_view service, std::string_view name) {
    Store& s = TheStore();
    std::lock_guard lock(s.Lock);
    std::size_t n = 0;
    for (const JournalEntry& e : s.Entries)
        if (e.Service == service && e.Name == name) ++n;
    return n;
}

std::optional<JournalEntry> Journal::Last(std::string_view service, std::string_view name) {
    Store& s = TheStore();
    std::lock_guard lock(s.Lock);
    // Searching from the back makes the first match the latest entry.
    for (auto it = s.Entries.rbegin(); it != s.Entries.rend(); ++it)
        if (it->Service == service && it->Name == name) return *it;
    return std::nullopt;
}

void Journal::Clear() {
    Store& s = TheStore();
    std::lock_guard lock(s.Lock);
    s.Entries.clear();
}

std::string NumberText(double value) {
    std::ostringstream text;
    // Without this, a global locale with a decimal comma would change the text. The stream keeps
    // its default six significant digits, so 1234567 becomes 1.23457e+06.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

std::string Mask(std::string_view secret) {
    // The last four characters are enough to tell two keys apart in a test or a
    // bug report, and too few to use one.
    if (secret.empty()) return "";
    // Four characters would be over a third of such a short secret, so none are shown. At twelve
    // characters the tail appears: "abcdefghijkl" becomes "****ijkl".
    if (secret.size() < 12) return "****";
    return "****" + std::string(secret.substr(secret.size() - 4));
}

}  // namespace Outside
