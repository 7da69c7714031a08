/*
 * Compares and hashes protobuf messages through descriptors and reflection, so one implementation
 * serves every message type. Equals and Hash walk the declared fields, hand each to a helper for
 * single, repeated or map values, and recurse into sub-messages; unknown fields are handled last.
 * The two walks have to agree: whatever Equals treats as the same must feed the same number into
 * Hash. A change to how one side treats a field kind therefore needs a matching look at the other.
 */
#include "sdk/Scripts/gRPC/Common/MessageEquality.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Pkw::Io::Common {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownFieldSet;

// Unknown fields grouped the way the wire keeps them apart: per number and
// wire type, in arrival order; the order between groups carries no meaning.
using UnknownGroups = std::map<std::pair<int, int>, std::vector<std::string>>;

// Turns each unknown value into text and files it under its number and type. For example, field 5
// varint 7, field 6 varint 1, field 5 varint 8 becomes 5: "7", "8" and 6: "1", the same result as
// when field 6 arrives first.
UnknownGroups GroupUnknown(const UnknownFieldSet& set) {
  UnknownGroups groups;
  for (int i = 0; i < set.field_count(); ++i) {
    const auto& field = set.field(i);
    std::string value;
    switch (field.type()) {
      case google::protobuf::UnknownField::TYPE_VARINT:
        value = std::to_string(field.varint());
        break;
      case google::protobuf::UnknownField::TYPE_FIXED32:
        value = std::to_string(field.fixed32());
        break;
      case google::protobuf::UnknownField::TYPE_FIXED64:
        value = std::to_string(field.fixed64());
        break;
      case google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED:
        value = field.length_delimited();
        break;
      case google::protobuf::UnknownField::TYPE_GROUP:
        // A nested group is compared as its serialized bytes, so inside it the order of fields
        // does count.
        field.group().SerializeToString(&value);
        break;
    }
    // The type belongs to the key because the text alone is ambiguous: a varint 7 and a fixed32 7
    // both give "7".
    groups[{field.number(), static_cast<int>(field.type())}].push_back(std::move(value));
  }
  return groups;
}

// Order-sensitive step for sequences. From seed 0, the values 1 then 2 give (0 * 31 + 1) * 31 + 2
// = 33, while 2 then 1 give 63. Overflow simply wraps, as the type is unsigned.
std::size_t Mix(std::size_t seed, std::size_t value) { return seed * 31 + value; }

// --- single values -------------------------------------------------------

bool SingleEquals(const Message& a, const Message& b, const FieldDescriptor* f) {
  // Both messages must have the type that declares `f`; Equals checks this before it walks the
  // fields.
  const Reflection* ra = a.GetReflection();
  const Reflection* rb = b.GetReflection();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return ra->GetInt32(a, f) == rb->GetInt32(b, f);
    case FieldDescriptor::CPPTYPE_INT64:
      return ra->GetInt64(a, f) == rb->GetInt64(b, f);
    case FieldDescriptor::CPPTYPE_UINT32:
      return ra->GetUInt32(a, f) == rb->GetUInt32(b, f);
    case FieldDescriptor::CPPTYPE_UINT64:
      return ra->GetUInt64(a, f) == rb->GetUInt64(b, f);
    case FieldDescriptor::CPPTYPE_BOOL:
      return ra->GetBool(a, f) == rb->GetBool(b, f);
    case FieldDescriptor::CPPTYPE_ENUM:
      // Enums are compared by number, so values the schema has no name for still compare
      // correctly.
      return ra->GetEnumValue(a, f) == rb->GetEnumValue(b, f);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return MessageEquality::SameBits(ra->GetFloat(a, f), rb->GetFloat(b, f));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return MessageEquality::SameBits(ra->GetDouble(a, f), rb->GetDouble(b, f));
    case FieldDescriptor::CPPTYPE_STRING: {
      // Reflection may build the string in the scratch variable and return a reference to it, so
      // each side needs its own.
      std::string sa, sb;
      return ra->GetStringReference(a, f, &sa) == rb->GetStringReference(b, f, &sb);
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
      // Presence is compared first because GetMessage returns a default instance for an absent
      // sub-message, which would otherwise equal one that is present but empty.
      const bool has_a = ra->HasField(a, f);
      if (has_a != rb->HasField(b, f)) return false;
      return !has_a || MessageEquality::Equals(ra->GetMessage(a, f), rb->GetMessage(b, f));
    }
  }
  return false;
}

// The counterpart of SingleEquals for one element of a repeated field. The index must be valid in
// both messages, so Equals compares the sizes first. Elements have no presence, hence message
// elements are compared directly.
bool ElementEquals(const Message& a, const Message& b, const FieldDescriptor* f, int i) {
  const Reflection* ra = a.GetReflection();
  const Reflection* rb = b.GetReflection();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return ra->GetRepeatedInt32(a, f, i) == rb->GetRepeatedInt32(b, f, i);
    case FieldDescriptor::CPPTYPE_INT64:
      return ra->GetRepeatedInt64(a, f, i) == rb->GetRepeatedInt64(b, f, i);
    case FieldDescriptor::CPPTYPE_UINT32:
      return ra->GetRepeatedUInt32(a, f, i) == rb->GetRepeatedUInt32(b, f, i);
    case FieldDescriptor::CPPTYPE_UINT64:
      return ra->GetRepeatedUInt64(a, f, i) == rb->GetRepeatedUInt64(b, f, i);
    case FieldDescriptor::CPPTYPE_BOOL:
      return ra->GetRepeatedBool(a, f, i) == rb->GetRepeatedBool(b, f, i);
    case FieldDescriptor::CPPTYPE_ENUM:
      return ra->GetRepeatedEnumValue(a, f, i) == rb->GetRepeatedEnumValue(b, f, i);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return MessageEquality::SameBits(ra->GetRepeatedFloat(a, f, i), rb->GetRepeatedFloat(b, f, i));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return MessageEquality::SameBits(ra->GetRepeatedDouble(a, f, i), rb->GetRepeatedDouble(b, f, i));
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string sa, sb;
      return ra->GetRepeatedStringReference(a, f, i, &sa) == rb->GetRepeatedStringReference(b, f, i, &sb);
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return MessageEquality::Equals(ra->GetRepeatedMessage(a, f, i), rb->GetRepeatedMessage(b, f, i));
  }
  return false;
}

// Map keys are integers, bools or strings; their text form identifies them.
std::string KeyText(const Message& entry) {
  // The text carries no key type. That is enough because texts are only compared within one map
  // field, where all keys share a type.
  const FieldDescriptor* key = entry.GetDescriptor()->map_key();
  const Reflection* r = entry.GetReflection();
  switch (key->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return std::to_string(r->GetInt32(entry, key));
    case FieldDescriptor::CPPTYPE_INT64:
      return std::to_string(r->GetInt64(entry, key));
    case FieldDescriptor::CPPTYPE_UINT32:
      return std::to_string(r->GetUInt32(entry, key));
    case FieldDescriptor::CPPTYPE_UINT64:
      return std::to_string(r->GetUInt64(entry, key));
    case FieldDescriptor::CPPTYPE_BOOL:
      return r->GetBool(entry, key) ? "true" : "false";
    default:
      return r->GetString(entry, key);
  }
}

// Later entries win, as they do when the wire repeats a key.
std::map<std::string, const Message*> MapEntries(const Message& m, const FieldDescriptor* f) {
  std::map<std::string, const Message*> entries;
  const Reflection* r = m.GetReflection();
  for (int i = 0; i < r->FieldSize(m, f); ++i) {
    // Reflection presents a map field as a repeated field of entry messages, each with a key and a
    // value.
    const Message& entry = r->GetRepeatedMessage(m, f, i);
    // The pointer refers into `m`, so the result may be used only while that message is alive and
    // unmodified.
    entries[KeyText(entry)] = &entry;
  }
  return entries;
}

bool MapEquals(const Message& a, const Message& b, const FieldDescriptor* f) {
  const auto ea = MapEntries(a, f);
  const auto eb = MapEntries(b, f);
  // The sizes are taken after repeated keys have collapsed. With equal counts, finding every key
  // of one side in the other proves that the key sets match, so one pass is enough.
  if (ea.size() != eb.size()) return false;
  const FieldDescriptor* value = f->message_type()->map_value();
  for (const auto& [key, entry] : ea) {
    auto it = eb.find(key);
    if (it == eb.end() || !SingleEquals(*entry, *it->second, value)) return false;
  }
  return true;
}

// Hashes the same view of a value that SingleEquals compares: enums by number, floats and doubles
// by bits, sub-messages by recursion. Presence is not looked at here; for ordinary single fields
// Hash has already skipped the defaults through IsDefault.
std::size_t SingleHash(const Message& m, const FieldDescriptor* f) {
  const Reflection* r = m.GetReflection();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return std::hash<std::int32_t>{}(r->GetInt32(m, f));
    case FieldDescriptor::CPPTYPE_INT64:
      return std::hash<std::int64_t>{}(r->GetInt64(m, f));
    case FieldDescriptor::CPPTYPE_UINT32:
      return std::hash<std::uint32_t>{}(r->GetUInt32(m, f));
    case FieldDescriptor::CPPTYPE_UINT64:
      return std::hash<std::uint64_t>{}(r->GetUInt64(m, f));
    case FieldDescriptor::CPPTYPE_BOOL:
      return std::hash<bool>{}(r->GetBool(m, f));
    case FieldDescriptor::CPPTYPE_ENUM:
      return std::hash<int>{}(r->GetEnumValue(m, f));
    case FieldDescriptor::CPPTYPE_FLOAT:
      // Hashing the bits gives equal NaN patterns equal hashes, in line with SameBits.
      return std::hash<std::uint32_t>{}(std::bit_cast<std::uint32_t>(r->GetFloat(m, f)));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(r->GetDouble(m, f)));
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string scratch;
      return std::hash<std::string>{}(r->GetStringReference(m, f, &scratch));
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return MessageEquality::Hash(r->GetMessage(m, f));
  }
  return 0;
}

// Tells Hash which single fields to leave out. Since 0.0 and -0.0 are both left out, they hash
// alike although Equals tells them apart; that is allowed, because only equal messages must share
// a hash.
bool IsDefault(const Message& m, const FieldDescriptor* f) {
  const Reflection* r = m.GetReflection();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return r->GetInt32(m, f) == 0;
    case FieldDescriptor::CPPTYPE_INT64:
      return r->GetInt64(m, f) == 0;
    case FieldDescriptor::CPPTYPE_UINT32:
      return r->GetUInt32(m, f) == 0;
    case FieldDescriptor::CPPTYPE_UINT64:
      return r->GetUInt64(m, f) == 0;
    case FieldDescriptor::CPPTYPE_BOOL:
      return !r->GetBool(m, f);
    case FieldDescriptor::CPPTYPE_ENUM:
      return r->GetEnumValue(m, f) == 0;
    // Unequal to 0.0, the rule by which a value is written: NaN counts, -0.0 does not.
    case FieldDescriptor::CPPTYPE_FLOAT:
      return r->GetFloat(m, f) == 0.0F;
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return r->GetDouble(m, f) == 0.0;
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string scratch;
      return r->GetStringReference(m, f, &scratch).empty();
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      // For a sub-message only absence is the default; one that is present but empty still takes
      // part in the hash.
      return !r->HasField(m, f);
  }
  return true;
}

// A message rebuilt as its own entry would hash its value field, so map
// entries are hashed here by key and value without regard to their order.
std::size_t CollectionHash(const Message& m, const FieldDescriptor* f) {
  const Reflection* r = m.GetReflection();
  if (f->is_map()) {
    std::size_t sum = 0;
    for (const auto& [key, entry] : MapEntries(m, f)) {
      // Key and value are combined within an entry before the entries are added up, which ties
      // each value to its key. The addition gives the same sum in any order.
      sum += std::hash<std::string>{}(key) ^ SingleHash(*entry, f->message_type()->map_value());
    }
    return sum;
  }
  // An empty list keeps this 0, and xoring 0 into the message hash changes nothing, so an empty
  // collection counts like an unset field.
  std::size_t hash = 0;
  for (int i = 0; i < r->FieldSize(m, f); ++i) {
    std::size_t element = 0;
    switch (f->cpp_type()) {
      case FieldDescriptor::CPPTYPE_MESSAGE:
        element = MessageEquality::Hash(r->GetRepeatedMessage(m, f, i));
        break;
      case FieldDescriptor::CPPTYPE_STRING:
        element = std::hash<std::string>{}(r->GetRepeatedString(m, f, i));
        break;
      case FieldDescriptor::CPPTYPE_FLOAT:
        element = std::bit_cast<std::uint32_t>(r->GetRepeatedFloat(m, f, i));
        break;
      case FieldDescriptor::CPPTYPE_DOUBLE:
        element = std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(r->GetRepeatedDouble(m, f, i)));
        break;
      case FieldDescriptor::CPPTYPE_BOOL:
        element = r->GetRepeatedBool(m, f, i) ? 1 : 0;
        break;
      case FieldDescriptor::CPPTYPE_INT32:
        element = std::hash<std::int32_t>{}(r->GetRepeatedInt32(m, f, i));
        break;
      case FieldDescriptor::CPPTYPE_INT64:
        element = std::hash<std::int64_t>{}(r->GetRepeatedInt64(m, f, i));
        break;
      case FieldDescriptor::CPPTYPE_UINT32:
        element = std::hash<std::uint32_t>{}(r->GetRepeatedUInt32(m, f, i));
        break;
      case FieldDescriptor::CPPTYPE_UINT64:
        element = std::hash<std::uint64_t>{}(r->GetRepeatedUInt64(m, f, i));
        break;
      case FieldDescriptor::CPPTYPE_ENUM:
        element = std::hash<int>{}(r->GetRepeatedEnumValue(m, f, i));
        break;
    }
    // Elements are mixed in sequence, since Equals treats lists with a different order as
    // different.
    hash = Mix(hash, element);
  }
  return hash;
}

}  // namespace

bool MessageEquality::SameBits(float a, float b) {
  // For example, 0.0F has the bits 0x00000000 and -0.0F has 0x80000000, so they differ here
  // although == calls them equal.
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool MessageEquality::SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool MessageEquality::Equals(const Message& a, const Message& b) {
  // Besides saving the walk, this is consistent with the bitwise rule: a message equals itself
  // even when it holds NaN.
  if (&a == &b) return true;
  const Descriptor* d = a.GetDescriptor();
  // Descriptors are compared by address, so the same type name loaded from two descriptor pools
  // does not count as the same type.
  if (d != b.GetDescriptor()) return false;
  const Reflection* ra = a.GetReflection();
  const Reflection* rb = b.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    // Maps must be tested first because a map field is also repeated; compared as a list, two
    // equal maps with different entry order would differ.
    if (f->is_map()) {
      if (!MapEquals(a, b, f)) return false;
    } else if (f->is_repeated()) {
      const int n = ra->FieldSize(a, f);
      if (n != rb->FieldSize(b, f)) return false;
      for (int k = 0; k < n; ++k) {
        if (!ElementEquals(a, b, f, k)) return false;
      }
    } else if (!SingleEquals(a, b, f)) {
      return false;
    }
  }
  return GroupUnknown(ra->GetUnknownFields(a)) == GroupUnknown(rb->GetUnknownFields(b));
}

std::size_t MessageEquality::Hash(const Message& message) {
  // A message with nothing set hashes to 1. The field number is not mixed in, so equal hashes only
  // suggest equality and Equals has to confirm it.
  std::size_t hash = 1;
  const Descriptor* d = message.GetDescriptor();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (f->is_repeated()) {
      hash ^= CollectionHash(message, f);
    } else if (!IsDefault(message, f)) {
      // Presence shows in the result: a message whose only content is an empty sub-message gives 1
      // ^ 1 = 0, while one without it stays at 1.
      hash ^= SingleHash(message, f);
    }
  }
  const UnknownFieldSet& unknown = message.GetReflection()->GetUnknownFields(message);
  if (!unknown.empty()) {
    std::size_t sum = 0;
    for (const auto& [key, values] : GroupUnknown(unknown)) {
      std::size_t group = Mix(static_cast<std::size_t>(key.first), static_cast<std::size_t>(key.second));
      for (const auto& v : values) group = Mix(group, std::hash<std::string>{}(v));
      // Groups are added so that their order does not matter, while values within a group are
      // mixed in arrival order, just as GroupUnknown keeps them for Equals.
      sum += group;
    }
    hash ^= sum;
  }
  return hash;
}

}  // namespace Pkw::Io::Common
