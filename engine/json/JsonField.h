#pragma once

#include <tuple>
#include <type_traits>

namespace Engine {

// Field descriptors: a record names its JSON keys once, in the order they are written.
//
//   struct Location_Geo {
//     std::optional<std::string> Continent;
//     static constexpr auto JsonFields() {
//       return std::tuple{Engine::JsonKey("continent", &Location_Geo::Continent)};
//     }
//   };

/// A member read from and written to `key`; a missing key keeps the member's current value.
template <class Owner, class T>
struct JsonMember {
    using OwnerType = Owner;
    using ValueType = T;
    const char* key;
    T Owner::*member;
    bool isRequired = false;
};

/// A computed value that is written under `key` after the fields and never read back.
template <class Owner, class Getter>
struct JsonWriteOnly {
    using OwnerType = Owner;
    const char* key;
    Getter get;
};

template <class Owner, class T>
constexpr JsonMember<Owner, T> JsonKey(const char* key, T Owner::*member) {
    return {key, member, false};
}

/// As JsonKey, but reading a record without the key fails with a JsonError naming it.
template <class Owner, class T>
constexpr JsonMember<Owner, T> JsonRequiredKey(const char* key, T Owner::*member) {
    return {key, member, true};
}

/// `get` is any callable taking `const Owner&`, e.g. a const member function pointer.
template <class Owner, class Getter>
constexpr JsonWriteOnly<Owner, Getter> JsonOutput(const char* key, Getter get) {
    return {key, get};
}

/// A record type: has `static constexpr auto JsonFields()` returning a tuple of descriptors.
template <class T>
concept JsonRecord = requires {
    T::JsonFields();
};

/// An enumeration with names: `JsonEnumNames(E{})` found by argument-dependent lookup returns
/// a range of `std::pair<E, const char*>`. Names are used for map keys; values stay numbers.
template <class E>
concept JsonNamedEnum = std::is_enum_v<E> && requires(E e) {
    JsonEnumNames(e);
};

}  // namespace Engine
