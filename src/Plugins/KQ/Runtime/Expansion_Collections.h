#pragma once
// Guards, picks and list/text conversions of Expansion. An absent list is a null
// pointer; an element is null when it is a null pointer or an unset handle, and
// "equal to null" also when it names a destroyed engine object.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Plugins/KQ/Runtime/Exceptions.h"
#include "Plugins/KQ/Runtime/Expansion_Convert.h"
#include "engine/core/Random.h"

namespace KQ::Expansion {

namespace Internal {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept NotListLike =
    !std::ranges::range<T> && !(std::is_pointer_v<T> && IsVector<std::remove_cv_t<std::remove_pointer_t<T>>>::value);

/// The reference itself is null (a destroyed engine object still referenced is not).
template <class T>
bool IsNullRef(const T& v) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) return v == nullptr;
    else if constexpr (requires { v.IsSet(); }) return !v.IsSet();
    else if constexpr (requires { v == nullptr; }) return v == nullptr;
    else return false;
}

/// Null, or an engine object that has been destroyed.
template <class T>
bool IsNullOrDestroyed(const T& v) {
    if constexpr (requires { v.IsAlive(); }) return !v.IsAlive();
    else return IsNullRef(v);
}

/// The value an out parameter gets when there is no element.
template <class T>
T EmptyValue() {
    if constexpr (std::is_pointer_v<T>) return nullptr;
    else return T{};
}

}  // namespace Internal

// guards

template <class T, class A>
bool IsNullOrEmpty(const std::vector<T, A>* list) {
    return list == nullptr || list->empty();
}
template <class T, class A>
bool IsNullOrEmpty(const std::vector<T, A>& list) {
    return list.empty();
}

/// Present, not empty, 0 <= index < count, and the element there is not null.
template <class T, class A>
bool IsOnIndex(const std::vector<T, A>* list, int index) {
    return list != nullptr && !list->empty() && index >= 0 && index < static_cast<int>(list->size()) &&
           !Internal::IsNullRef((*list)[static_cast<size_t>(index)]);
}
template <class T, class A>
bool IsOnIndex(const std::vector<T, A>& list, int index) {
    return IsOnIndex(&list, index);
}
/// As above; hands back the element, or the type's empty value when false.
template <class T, class A>
bool IsOnIndex(const std::vector<T, A>* list, int index, T& value) {
    if (IsOnIndex(list, index)) {
        value = (*list)[static_cast<size_t>(index)];
        return true;
    }
    value = Internal::EmptyValue<T>();
    return false;
}
template <class T, class A>
bool IsOnIndex(const std::vector<T, A>& list, int index, T& value) {
    return IsOnIndex(&list, index, value);
}

/// Runs call with the value when it is not null and not a destroyed engine object.
template <class T, class F>
requires Internal::NotListLike<T>
void CheckNoEmpty(const T& value, const F& call) {
    if constexpr (requires { call == nullptr; })
        if (call == nullptr) return;
    if (!Internal::IsNullOrDestroyed(value)) call(value);
}
/// Every element of a present, non-empty list that is not null and not destroyed, in order.
template <class T, class A, class F>
void CheckNoEmpty(const std::vector<T, A>* list, const F& call) {
    if constexpr (requires { call == nullptr; })
        if (call == nullptr) return;
    if (IsNullOrEmpty(list)) return;
    for (const T& e : *list)
        if (!Internal::IsNullOrDestroyed(e)) call(e);
}
template <class T, class A, class F>
void CheckNoEmpty(const std::vector<T, A>& list, const F& call) {
    CheckNoEmpty(&list, call);
}
/// Every element of a sequence that is not null; a destroyed engine object still referenced counts.
template <std::ranges::input_range R, class F>
requires(!Internal::IsVector<std::remove_cvref_t<R>>::value) void CheckNoEmpty(R&& source, const F& call) {
    if constexpr (requires { call == nullptr; })
        if (call == nullptr) return;
    for (auto&& e : source)
        if (!Internal::IsNullRef(e)) call(e);
}
/// The element at index, when the list has one there and it is not null.
template <class T, class A, class F>
void CheckNoEmpty(const std::vector<T, A>* list, int index, const F& call) {
    if constexpr (requires { call == nullptr; })
        if (call == nullptr) return;
    if (IsNullOrEmpty(list) || index < 0 || index >= static_cast<int>(list->size())) return;
    const T& e = (*list)[static_cast<size_t>(index)];
    if (!Internal::IsNullRef(e)) call(e);
}
template <class T, class A, class F>
void CheckNoEmpty(const std::vector<T, A>& list, int index, const F& call) {
    CheckNoEmpty(&list, index, call);
}

// picking and searching

/// The element at a uniform random index; an empty list throws std::out_of_range.
template <class T, class A>
T& GetRandom(std::vector<T, A>& self) {
    return self.at(static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(self.size()))));
}
template <class T, class A>
const T& GetRandom(const std::vector<T, A>& self) {
    return self.at(static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(self.size()))));
}

/// Index of the first element that matches, or -1 (also for an absent array).
template <class T, class A, class F>
int FindIndex(const std::vector<T, A>* self, const F& match) {
    if (self == nullptr) return -1;
    for (size_t i = 0; i < self->size(); ++i)
        if (match((*self)[i])) return static_cast<int>(i);
    return -1;
}
template <class T, class A, class F>
int FindIndex(const std::vector<T, A>& self, const F& match) {
    return FindIndex(&self, match);
}

/// Keeps self in step with target: replaceCall for the indices self has, addNewCal
/// (expected to append to self) for the others, then drops self's surplus.
template <class T, class U>
void SyncList(std::vector<T>& self, const std::vector<U>& target, const std::function<void(T&, const U&)>& replaceCall,
              const std::function<void(const U&)>& addNewCal) {
    for (size_t i = 0; i < target.size(); ++i) {
        if (IsOnIndex(self, static_cast<int>(i))) {
            if (replaceCall) replaceCall(self[i], target[i]);
        } else if (addNewCal) {
            addNewCal(target[i]);
        }
    }
    if (self.size() > target.size()) self.erase(self.begin() + static_cast<std::ptrdiff_t>(target.size()), self.end());
}

/// A lazy view over the list, walked in index order at each traversal.
template <class T, class A>
auto ToIEnumerable(std::vector<T, A>& self) {
    return std::views::all(self);
}

/// The members of an enumeration, for ToEnumList. Specialise with
/// `static constexpr std::array Members{E::A, E::B, ...};`.
template <class E>
struct EnumMembers;

/// Every member of value's enumeration, ascending by the underlying value read as unsigned.
template <class E>
std::vector<E> ToEnumList(E /*value*/) {
    std::vector<E> out(EnumMembers<E>::Members.begin(), EnumMembers<E>::Members.end());
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::stable_sort(out.begin(), out.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return out;
}

// lists and text

/// Default text forms joined by split; "" for an absent or empty list. A null element throws std::invalid_argument.
template <class T, class A>
std::string ListToString(const std::vector<T, A>* self, char16_t split) {
    if (IsNullOrEmpty(self)) return "";
    const std::string sep = Internal::CharToText(split);
    std::string out;
    for (size_t i = 0; i < self->size(); ++i) {
        const T& e = (*self)[i];
        if (i != 0) out += sep;
        if constexpr (std::is_pointer_v<T>) {
            if (e == nullptr) throw std::invalid_argument("ListToString: null element at index " + std::to_string(i));
            out += ToText(*e);
        } else {
            out += ToText(e);
        }
    }
    return out;
}
template <class T, class A>
std::string ListToString(const std::vector<T, A>& self, char16_t split) {
    return ListToString(&self, split);
}

namespace Internal {
/// Cuts at every split, empty pieces kept.
std::vector<std::string_view> Split(std::string_view str, char16_t split);
}  // namespace Internal

/// Cuts the text at every split (empty pieces kept) and converts each piece; "" gives an empty list.
template <class T>
std::vector<T> StringToList(std::string_view str, char16_t split) {
    std::vector<T> out;
    if (str.empty()) return out;
    for (std::string_view piece : Internal::Split(str, split)) out.push_back(Internal::ConverValue<T>(piece));
    return out;
}
template <class T>
std::vector<T> StringToArray(std::string_view str, char16_t split) {
    return StringToList<T>(str, split);
}

// weighted random

/// Picks index i with chance (weight i, plus 1 for index 0) / (sum + 1); -1 when the walk finds none.
/// A sum beyond 32 bits throws OverflowException.
int RandomWeight(const std::vector<std::int32_t>& weights);
template <std::ranges::input_range R>
requires std::is_same_v<std::ranges::range_value_t<R>, std::int32_t> &&
    (!Internal::IsVector<std::remove_cvref_t<R>>::value) int RandomWeight(R&& weights) {
    return RandomWeight(std::vector<std::int32_t>(std::ranges::begin(weights), std::ranges::end(weights)));
}
/// Single-precision weights: r uniform in [0, sum], first i with r <= weight i after subtracting the earlier ones.
int RandomWeight(const std::vector<float>& weights);
template <std::ranges::input_range R>
requires std::is_same_v < std::ranges::range_value_t<R>,
float > &&(!Internal::IsVector<std::remove_cvref_t<R>>::value) int RandomWeight(R&& weights) {
    return RandomWeight(std::vector<float>(std::ranges::begin(weights), std::ranges::end(weights)));
}

// numbers as text

/// -1 when self (rounded half to even) is <= 0, else 1.
template <class T>
int GetSymbol(T self) {
    return Internal::ToInt32Rounded(self) <= 0 ? -1 : 1;
}
/// (self when isResult) + self / 100 * ratio in single precision; "f" floor, "c" ceiling,
/// "r" nearest (ties to even); any other type -1.
int GetRatioResult(std::int32_t self, std::int32_t ratio, bool isResult = true, std::string_view type = "f");
/// "+5" from 1 up; "0", "-3" otherwise.
std::string GetPlusString(std::int32_t self);

// strings

/// The first character upper-cased (lower-cased), the rest unchanged; "" stays "".
std::string ToUpperFirst(std::string_view str);
std::string ToLowerFirst(std::string_view str);

namespace Internal {
std::string FormatComposite(std::string_view format,
                            const std::vector<std::function<std::string(std::string_view)>>& args);

template <class T>
std::function<std::string(std::string_view)> FormatArgument(const T& value);
}  // namespace Internal

/// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for braces; formats
/// "dN"/"DN" for integers, "fN"/"FN" and "nN"/"NN" for numbers. A bad item throws FormatException.
template <class... Args>
std::string Format(std::string_view self, const Args&... objects) {
    return Internal::FormatComposite(self, {Internal::FormatArgument(objects)...});
}
/// Equal texts, or targetStr (a regular expression) found in thisStr with "_digits" or "digits" left over.
bool IsStartWith(std::string_view thisStr, std::string_view targetStr);

namespace Internal {
std::string FormatInteger(std::int64_t value, std::string_view format);
std::string FormatUnsigned(std::uint64_t value, std::string_view format);
std::string FormatFloating(double value, bool single, std::string_view format);

template <class T>
std::function<std::string(std::string_view)> FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char16_t>) {
        return [value](std::string_view) { return ToText(value); };
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return [value](std::string_view f) { return FormatInteger(value, f); };
    } else if constexpr (std::is_integral_v<T>) {
        return [value](std::string_view f) { return FormatUnsigned(value, f); };
    } else if constexpr (std::is_floating_point_v<T>) {
        return [value](std::string_view f) { return FormatFloating(value, std::is_same_v<T, float>, f); };
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return [text = std::string(std::string_view(value))](std::string_view) { return text; };
    } else {
        return [text = ToText(value)](std::string_view) { return text; };
    }
}
}  // namespace Internal

}  // namespace KQ::Expansion
