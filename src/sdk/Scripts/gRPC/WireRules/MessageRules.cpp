/*
 * Compares, hashes, prints and repairs copies of protobuf messages of whatever type, reading the
 * fields through descriptors and reflection. The common thread is floating point taken by its
 * bits: comparison and hashing both tell -0.0 from 0.0, copying restores the -0.0 a merge drops,
 * and printing removes it again from a private copy. Equality and hashing have to change together,
 * or equal messages could land in different hash buckets. Nested messages are handled by
 * recursion. The state shared between calls is a per-type cache guarded by a mutex.
 */
#include "MessageRules.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Pkw::Io::Wire {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;
using google::protobuf::util::DefaultFieldComparator;
using google::protobuf::util::FieldComparator;
using google::protobuf::util::FieldContext;
using google::protobuf::util::MessageDifferencer;

// The runtime's comparator takes 0 == -0 and NaN != NaN; the schemas want the bits.
class BitPatternComparator final : public FieldComparator {
public:
    // The differencer calls this for one pair of values at a time. The indexes matter for repeated
    // fields alone, and they may differ from each other when elements were matched at different
    // positions.
    ComparisonResult Compare(const Message& a, const Message& b, const FieldDescriptor* field, int indexA, int indexB,
                             const FieldContext* context) override {
        const bool repeated = field->is_repeated();
        const Reflection* ra = a.GetReflection();
        const Reflection* rb = b.GetReflection();
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_DOUBLE: {
                const double x = repeated ? ra->GetRepeatedDouble(a, field, indexA) : ra->GetDouble(a, field);
                const double y = repeated ? rb->GetRepeatedDouble(b, field, indexB) : rb->GetDouble(b, field);
                // 0.0 has all bits clear while -0.0 has the sign bit set, so they come out
                // DIFFERENT although == calls them equal.
                return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y) ? SAME : DIFFERENT;
            }
            case FieldDescriptor::CPPTYPE_FLOAT: {
                const float x = repeated ? ra->GetRepeatedFloat(a, field, indexA) : ra->GetFloat(a, field);
                const float y = repeated ? rb->GetRepeatedFloat(b, field, indexB) : rb->GetFloat(b, field);
                return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y) ? SAME : DIFFERENT;
            }
            // For a message field the default comparator answers RECURSE, so the differencer
            // descends and returns here for the floats inside.
            default: return _fallback.Compare(a, b, field, indexA, indexB, context);
        }
    }

private:
    DefaultFieldComparator _fallback;
};

// Depends on the order of its arguments, which lets chained calls tell [1, 2] from [2, 1]. With
// seed 1 the shifts give 64 and 0, so the result is 1 ^ (value + constant + 64).
std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Declared ahead because a group holds a further set of unknown fields, which makes the two
// functions call each other.
std::size_t HashUnknown(const UnknownFieldSet& set);

// Number and wire type go in first, so the same payload under another number or type hashes
// differently.
std::size_t HashUnknownField(const UnknownField& field) {
    std::size_t h = Mix(static_cast<std::size_t>(field.number()), static_cast<std::size_t>(field.type()));
    switch (field.type()) {
        case UnknownField::TYPE_VARINT: return Mix(h, field.varint());
        case UnknownField::TYPE_FIXED32: return Mix(h, field.fixed32());
        case UnknownField::TYPE_FIXED64: return Mix(h, field.fixed64());
        case UnknownField::TYPE_LENGTH_DELIMITED: return Mix(h, std::hash<std::string>{}(field.length_delimited()));
        case UnknownField::TYPE_GROUP: return Mix(h, HashUnknown(field.group()));
    }
    return h;
}

// Order-free, as the differencer matches unknown fields regardless of order.
std::size_t HashUnknown(const UnknownFieldSet& set) {
    std::size_t h = 0;
    for (int i = 0; i < set.field_count(); ++i) {
        h ^= HashUnknownField(set.field(i));
    }
    return h;
}

// A negative index selects the singular accessors; zero and up reads that element of a repeated
// field. Reflection aborts when the accessor does not fit the field, so callers must pass the
// right kind. Messages go back through MessageRules::Hash, which is also how map entries get
// hashed.
std::size_t HashValue(const Message& m, const FieldDescriptor* f, int index) {
    const Reflection* r = m.GetReflection();
    const bool rep = index >= 0;
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return std::hash<std::int32_t>{}(rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f));
        case FieldDescriptor::CPPTYPE_INT64:
            return std::hash<std::int64_t>{}(rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f));
        case FieldDescriptor::CPPTYPE_UINT32:
            return std::hash<std::uint32_t>{}(rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f));
        case FieldDescriptor::CPPTYPE_UINT64:
            return std::hash<std::uint64_t>{}(rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            // Hashes the bits to agree with BitPatternComparator: a NaN finds its bitwise twin,
            // and -0.0 stays apart from 0.0.
            return std::hash<std::uint64_t>{}(
                std::bit_cast<std::uint64_t>(rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f)));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return std::hash<std::uint32_t>{}(
                std::bit_cast<std::uint32_t>(rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f)));
        case FieldDescriptor::CPPTYPE_BOOL:
            return (rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f)) ? 1231 : 1237;
        case FieldDescriptor::CPPTYPE_ENUM:
            // Reads the enum as its number, so a value without a declared name still hashes.
            return std::hash<int>{}(rep ? r->GetRepeatedEnumValue(m, f, index) : r->GetEnumValue(m, f));
        case FieldDescriptor::CPPTYPE_STRING:
            return std::hash<std::string>{}(rep ? r->GetRepeatedString(m, f, index) : r->GetString(m, f));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return MessageRules::Hash(rep ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f));
    }
    return 0;
}

// The reflection layer tests a float's presence by its bits, so the JSON
// printer would write -0.0 ("-0") although the wire leaves it out as a
// default. Rewrites every single float/double holding -0.0, at any depth.
void ClearNegativeZeros(Message& message) {
    const auto* d = message.GetDescriptor();
    const Reflection* r = message.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_repeated()) {
                for (int k = 0, n = r->FieldSize(message, f); k < n; ++k) {
                    ClearNegativeZeros(*r->MutableRepeatedMessage(&message, f, k));
                }
            } else if (r->HasField(message, f)) {
                // The HasField check above matters: MutableMessage would create an absent
                // submessage, which would then be printed as an empty object.
                ClearNegativeZeros(*r->MutableMessage(&message, f));
            }
        } else if (!f->is_repeated() && f->containing_oneof() == nullptr) {
            // The comparison is true for 0.0 and -0.0 alike; writing 0.0 over an existing 0.0
            // changes nothing. List elements and oneof members are passed over, as their presence
            // does not depend on the value.
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT && r->GetFloat(message, f) == 0.0F) {
                r->SetFloat(&message, f, 0.0F);
            } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE && r->GetDouble(message, f) == 0.0) {
                r->SetDouble(&message, f, 0.0);
            }
        }
    }
}

// Whether a message of the type can hold a float or double at any depth; the answer is
// kept per type, as copies ask on every call.
bool HoldsFloatingPoint(const google::protobuf::Descriptor* type) {
    static std::mutex mutex;
    static std::unordered_map<const google::protobuf::Descriptor*, bool> known;
    // Held during the whole search. The recursion goes through the lambda, not through this
    // function, so the mutex is never locked twice by one thread.
    std::lock_guard lock(mutex);
    std::function<bool(const google::protobuf::Descriptor*, std::unordered_set<const void*>&)> look =
        [&](const google::protobuf::Descriptor* d, std::unordered_set<const void*>& seen) {
            if (auto it = known.find(d); it != known.end()) return it->second;
            if (!seen.insert(d).second) return false;  // a cycle: answered where it started
            bool holds = false;
            for (int i = 0; i < d->field_count() && !holds; ++i) {
                const FieldDescriptor* f = d->field(i);
                holds = f->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE ||
                        f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT ||
                        (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && look(f->message_type(), seen));
            }
            return holds;
        };
    std::unordered_set<const void*> seen;
    const bool holds = look(type, seen);
    // Only the type asked for is stored, since an answer found inside a cycle may be partial. Take
    // A with a field of type B and then a float, and B with a field of type A: starting at A, B
    // answers false because A is already seen, yet B can reach the float. Storing that false would
    // make copies of B lose -0.0.
    known[type] = holds;
    return holds;
}

// Puts -0.0 back into the field of `to` (each element of a list) where `from` holds it.
template <class T, class Get, class Set, class GetAt, class SetAt>
void KeepNegativeZerosOf(Message& to, const Message& from, const FieldDescriptor* f, int count, Get get, Set set,
                         GetAt getAt, SetAt setAt) {
    const Reflection* rf = from.GetReflection();
    const Reflection* rt = to.GetReflection();
    // == cannot tell the two zeros apart, so the sign bit decides.
    auto negativeZero = [](T v) { return v == T{} && std::signbit(v); };
    // The repeated check must come first, as the singular getter may not be used on a list. For a
    // singular field count is 0 and the loop below does nothing.
    if (!f->is_repeated() && negativeZero((rf->*get)(from, f))) (rt->*set)(&to, f, -T{});
    for (int i = 0; i < count; ++i)
        if (negativeZero((rf->*getAt)(from, f, i))) (rt->*setAt)(&to, f, i, -T{});
}

}  // namespace

void MessageRules::KeepNegativeZeros(Message& to, const Message& from) {
    const auto* type = from.GetDescriptor();
    // Field descriptors belong to one message type, so a mismatch has to stop here, before
    // reflection is used on `to`. Types without floating point leave early and skip the field
    // walk.
    if (&to == &from || to.GetDescriptor() != type || !HoldsFloatingPoint(type)) {
        return;
    }
    const Reflection* rf = from.GetReflection();
    const Reflection* rt = to.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    rf->ListFields(from, &fields);  // -0.0 counts as set: its bits are not zero
    for (const FieldDescriptor* f : fields) {
        // Map values are copied by assignment, which keeps them already.
        if (f->is_map()) {
            continue;
        }
        // Elements are paired by index, which is right only if `to` was cleared before the merge.
        // Had `to` held [1.0] and merged [-0.0], it would be [1.0, -0.0] with count 1, and element
        // 0 would wrongly become -0.0.
        const int count = f->is_repeated() ? std::min(rf->FieldSize(from, f), rt->FieldSize(to, f)) : 0;
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_DOUBLE:
                KeepNegativeZerosOf<double>(to, from, f, count, &Reflection::GetDouble, &Reflection::SetDouble,
                                            &Reflection::GetRepeatedDouble, &Reflection::SetRepeatedDouble);
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                KeepNegativeZerosOf<float>(to, from, f, count, &Reflection::GetFloat, &Reflection::SetFloat,
                                           &Reflection::GetRepeatedFloat, &Reflection::SetRepeatedFloat);
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                if (!f->is_repeated() && rt->HasField(to, f)) {
                    // Reached only if `to` already has the submessage, so the repair never adds
                    // one.
                    KeepNegativeZeros(*rt->MutableMessage(&to, f), rf->GetMessage(from, f));
                }
                for (int i = 0; i < count; ++i) {
                    KeepNegativeZeros(*rt->MutableRepeatedMessage(&to, f, i), rf->GetRepeatedMessage(from, f, i));
                }
                break;
            default: break;
        }
    }
}

void MessageRules::CopyKeepingNegativeZeros(Message& to, const Message& from) {
    // `to` and `from` must be different objects: clearing comes first and would empty the source
    // too.
    to.Clear();
    to.MergeFrom(from);
    KeepNegativeZeros(to, from);
}

bool MessageRules::Equals(const Message& a, const Message& b) {
    if (&a == &b) {
        return true;
    }
    // Settled before the differencer runs, which expects both messages to share a descriptor.
    if (a.GetDescriptor() != b.GetDescriptor()) {
        return false;
    }
    // The differencer keeps a plain pointer to the comparator without owning it, so the comparator
    // is declared first and outlives it.
    BitPatternComparator comparator;
    MessageDifferencer differencer;
    differencer.set_field_comparator(&comparator);
    return differencer.Compare(a, b);
}

std::size_t MessageRules::Hash(const Message& message) {
    const Reflection* r = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Lists exactly the fields that differ from their defaults, and set oneof members.
    r->ListFields(message, &fields);
    // A message with no set fields, oneofs or unknown fields hashes to exactly 1.
    std::size_t h = 1;
    for (const FieldDescriptor* f : fields) {
        // Starting from the field number keeps equal values in two fields from cancelling out in
        // the XOR below.
        std::size_t fh = static_cast<std::size_t>(f->number());
        if (f->is_map()) {
            std::size_t entries = 0;  // order-free
            for (int i = 0, n = r->FieldSize(message, f); i < n; ++i) {
                entries ^= HashValue(message, f, i);
            }
            fh = Mix(fh, entries);
        } else if (f->is_repeated()) {
            for (int i = 0, n = r->FieldSize(message, f); i < n; ++i) {
                // Chained rather than XORed, because the order of list elements counts in Equals.
                fh = Mix(fh, HashValue(message, f, i));
            }
        } else {
            fh = Mix(fh, HashValue(message, f, -1));
        }
        h ^= fh;
    }
    const auto* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->oneof_decl_count(); ++i) {
        const FieldDescriptor* set = r->GetOneofFieldDescriptor(message, descriptor->oneof_decl(i));
        // An empty oneof contributes as case 0, which no real field number can be.
        h ^= Mix(0x0f0f, set == nullptr ? 0 : static_cast<std::size_t>(set->number()));
    }
    const UnknownFieldSet& unknown = r->GetUnknownFields(message);
    if (!unknown.empty()) {
        h ^= Mix(0xfeed, HashUnknown(unknown));
    }
    return h;
}

std::string MessageRules::Text(const Message& message) {
    // ClearNegativeZeros writes to its argument, so it works on a copy and the caller's message
    // stays as it was.
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    ClearNegativeZeros(*copy);
    std::string text;
    google::protobuf::util::JsonPrintOptions options;
    options.always_print_primitive_fields = false;
    if (!google::protobuf::util::MessageToJsonString(*copy, &text, options).ok()) {
        // A failed conversion gives an empty string, not an exception.
        return {};
    }
    return text;
}

}  // namespace Pkw::Io::Wire
