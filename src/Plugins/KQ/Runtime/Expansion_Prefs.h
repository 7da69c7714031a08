#pragma once
// Preference functions of Expansion. The key scheme is a stored format that
// other subsystems and later launches read:
//   value N        "Constants_" + N                   text
//   list N, count  "Constants_List" + N + "Count"     integer
//   list N, item i "Constants_List" + N + i (decimal) text
#include <string>
#include <string_view>
#include <vector>

#include "Plugins/KQ/Runtime/Expansion_Convert.h"

namespace KQ::Expansion {

namespace Internal {
std::string ValueKey(std::string_view key);
std::string ListCountKey(std::string_view key);
std::string ListItemKey(std::string_view key, int index);

std::string ReadText(const std::string& key, const std::string& fallback);
int ReadInt(const std::string& key, int fallback);
void WriteText(const std::string& key, const std::string& value);
void WriteInt(const std::string& key, int value);
void DeleteKey(const std::string& key);
void Flush();
}  // namespace Internal

/// Stores the value's default text form under "Constants_" + key and flushes the store.
template <class T>
void PrefSet(std::string_view key, const T& value) {
    Internal::WriteText(Internal::ValueKey(key), ToText(value));
    Internal::Flush();
}

/// The stored value, or defaultValue (after a round trip through its text) when absent.
/// Conversion errors reach the caller (FormatException, OverflowException, "type").
template <class T>
T PrefGet(std::string_view key, const T& defaultValue) {
    return Internal::ConverValue<T>(Internal::ReadText(Internal::ValueKey(key), ToText(defaultValue)));
}

/// Writes the items 0..n-1, deletes the items left over from a longer earlier list,
/// stores the count, then flushes once.
template <class T>
void PrefListSet(std::string_view key, const std::vector<T>& value) {
    const std::string countKey = Internal::ListCountKey(key);
    const int oldCount = Internal::ReadInt(countKey, 0);
    const int newCount = static_cast<int>(value.size());
    const int end = oldCount > newCount ? oldCount : newCount;
    for (int i = 0; i < end; ++i) {
        if (i < newCount) Internal::WriteText(Internal::ListItemKey(key, i), ToText(value[static_cast<size_t>(i)]));
        else Internal::DeleteKey(Internal::ListItemKey(key, i));
    }
    Internal::WriteInt(countKey, newCount);
    Internal::Flush();
}

/// The stored list (empty when no count is stored); an item the count promises
/// but that is absent reads as the empty text.
template <class T>
std::vector<T> PreListfGet(std::string_view key) {
    const int count = Internal::ReadInt(Internal::ListCountKey(key), 0);
    std::vector<T> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Internal::ConverValue<T>(Internal::ReadText(Internal::ListItemKey(key, i), "")));
    return out;
}

}  // namespace KQ::Expansion
