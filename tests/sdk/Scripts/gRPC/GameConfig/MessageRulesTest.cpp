// Rules every schema message keeps: zero-byte defaults, the -0.0 and NaN rule
// for every float and double field, merging, equality and hash, text form.
#include "../WireTestSupport/WireTestSupport.h"
#include "SchemaTables.h"
#include "gameconfig/stepback/v1/resources/config.pb.h"
#include "sdk/Scripts/gRPC/Common/Parser.h"
#include "sdk/Scripts/gRPC/Common/Testing/BuildMessage.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V5/Resources/Reflection_Morvek.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Pkw::Io::Common::ToByteArray;
using Pkw::Io::Common::Testing::BuildMessage;
using Pkw::Io::Wire::MessageRules;
using WireTest::Bytes;
using WireTest::Hex;

// Every message type of every schema file, found through the pool.
std::vector<const Descriptor*> AllMessageTypes() {
    std::vector<const Descriptor*> types;
    for (const auto& [path, block] : ReadSchemaTables()) {
        // A path with no compiled-in schema gives null and is skipped here, so a schema missing
        // from the build shows up as a wrong total in the first test and not as a crash.
        const auto* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(path);
        if (file == nullptr) continue;
        // Only top-level messages are collected. The entry types that protobuf makes for map
        // fields are nested, so they never appear in this list.
        for (int i = 0; i < file->message_type_count(); ++i) types.push_back(file->message_type(i));
    }
    return types;
}

// Makes an empty message of a type known only at run time. The prototype belongs to the factory,
// while the message from New() is on the heap and owned by the caller.
std::unique_ptr<Message> NewOf(const Descriptor* type) {
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Sets a singular float or double field from a double. Narrowing to float keeps the sign of -0.0,
// keeps NaN a NaN, and holds 1.5 exactly. A field of another type would reach SetDouble, where
// reflection aborts on a type mismatch.
void SetNumber(Message& m, const FieldDescriptor* f, double value) {
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT) {
        m.GetReflection()->SetFloat(&m, f, static_cast<float>(value));
    } else {
        m.GetReflection()->SetDouble(&m, f, value);
    }
}

// Tells -0.0 from 0.0 by the sign bit, because the two compare equal with ==.
bool SignBitOf(const Message& m, const FieldDescriptor* f) {
    return f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT ? std::signbit(m.GetReflection()->GetFloat(m, f))
                                                           : std::signbit(m.GetReflection()->GetDouble(m, f));
}

TEST(MessageRules, EveryDefaultEncodesToNothingAndBack) {
    const auto types = AllMessageTypes();
    // Guards the loop below: if the table file could not be read, the list would be empty and
    // every check would pass without running.
    ASSERT_EQ(types.size(), 59u);
    for (const Descriptor* type : types) {
        auto message = NewOf(type);
        EXPECT_EQ(ToByteArray(*message), "") << type->full_name();
        auto decoded = NewOf(type);
        ASSERT_TRUE(decoded->ParseFromString(""));
        EXPECT_TRUE(MessageRules::Equals(*decoded, *message)) << type->full_name();
    }
}

// The runtime tests a float's presence by its bits; the schemas compare it
// with 0.0. Checked on every float and double field there is.
TEST(MessageRules, EveryFloatAndDoubleSkipsNegativeZeroAndWritesNaN) {
    // Counts the fields really tested, so that a filter which skips too much fails at the end
    // instead of passing silently.
    int checked = 0;
    for (const Descriptor* type : AllMessageTypes()) {
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* f = type->field(i);
            if (f->is_repeated() ||
                (f->cpp_type() != FieldDescriptor::CPPTYPE_FLOAT && f->cpp_type() != FieldDescriptor::CPPTYPE_DOUBLE)) {
                continue;
            }
            SCOPED_TRACE(f->full_name());
            ++checked;
            // Payload size on the wire: a float is a fixed 4 bytes, a double a fixed 8.
            const std::size_t width = f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT ? 4 : 8;

            auto negativeZero = NewOf(type);
            SetNumber(*negativeZero, f, -0.0);
            // Proves that the sign survived the setter. Otherwise a field holding plain 0.0 would
            // satisfy the encoding checks below for the wrong reason.
            ASSERT_TRUE(SignBitOf(*negativeZero, f));
            EXPECT_EQ(ToByteArray(*negativeZero), "");
            // The size computation has its own presence test, separate from the writer's, so both
            // must skip -0.0 or the announced size and the written bytes would disagree.
            EXPECT_EQ(negativeZero->ByteSizeLong(), 0u);
            EXPECT_EQ(MessageRules::Text(*negativeZero), "{}");

            auto nan = NewOf(type);
            SetNumber(*nan, f, std::numeric_limits<double>::quiet_NaN());
            const std::string bytes = ToByteArray(*nan);
            // The tag is the varint of number * 8 + wire type, so numbers 1 to 15 take one byte
            // and 16 (16 * 8 = 128) needs two. A double in field 1 gives 1 + 8 = 9 bytes, a float
            // in field 16 gives 2 + 4 = 6.
            EXPECT_EQ(bytes.size(), (f->number() < 16 ? 1u : 2u) + width);
            EXPECT_EQ(nan->ByteSizeLong(), bytes.size());
            auto back = NewOf(type);
            ASSERT_TRUE(back->ParseFromString(bytes));
            EXPECT_TRUE(MessageRules::Equals(*back, *nan));

            // 0.0 and -0.0 differ by their bits; a NaN equals a NaN of the same bits.
            auto positiveZero = NewOf(type);
            SetNumber(*positiveZero, f, 0.0);
            EXPECT_FALSE(MessageRules::Equals(*negativeZero, *positiveZero));
            auto otherNaN = NewOf(type);
            SetNumber(*otherNaN, f, std::numeric_limits<double>::quiet_NaN());
            EXPECT_TRUE(MessageRules::Equals(*nan, *otherNaN));
            EXPECT_EQ(MessageRules::Hash(*nan), MessageRules::Hash(*otherNaN));

            // Merging takes a value only when it would be written.
            auto target = NewOf(type);
            // 1.5 has a clear sign bit, so if the merge took over -0.0 the sign check would catch
            // it. NaN is nonzero by its bits, so the second merge must replace the 1.5.
            SetNumber(*target, f, 1.5);
            target->MergeFrom(*negativeZero);
            EXPECT_FALSE(SignBitOf(*target, f));
            target->MergeFrom(*nan);
            EXPECT_TRUE(MessageRules::Equals(*target, *nan));
        }
    }
    // sum_* x4 and sum_iap_revenue in v2, sum_* x4 in v1, v1 cpm, v5 percentile and value.
    EXPECT_EQ(checked, 12);
}

// A copy keeps -0.0 although merging skips it: copy construction and typed
// assignment (the generated CopyFrom) both keep the bits.
TEST(MessageRules, CopiesKeepNegativeZero) {
    using Pkw::Io::GameConfig::Proto::Config::V5::Resources::Threshold;
    Threshold source;
    source.set_percentile(-0.0);
    const Threshold constructed(source);
    Threshold assigned;
    // A value the source lacks: assignment has to drop it, not merge over it, which the last check
    // of this test confirms.
    assigned.set_value(2.0);
    assigned = source;
    EXPECT_TRUE(std::signbit(constructed.percentile()));
    EXPECT_TRUE(std::signbit(assigned.percentile()));
    EXPECT_TRUE(MessageRules::Equals(assigned, source));
    EXPECT_EQ(assigned.value(), 0.0);
}

// Sets every float and double to -0.0, and does the same in one element of each list of
// messages and in each message field, down to `depth` levels.
void FillWithNegativeZeros(Message& m, int depth) {
    const Descriptor* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // Reflection treats a map as a repeated message field, so it must be left out before the
        // AddMessage branch, which would add an entry to it. Plain members of a oneof are left
        // alone, but message members are still filled.
        if (f->is_map() || (f->containing_oneof() != nullptr && f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)) {
            continue;
        }
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT || f->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE) {
            if (f->is_repeated()) continue;  // no schema has a list of numbers
            SetNumber(m, f, -0.0);
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth > 0) {
            // The depth limit ends the recursion even for a type that contains itself. Called with
            // 3, it fills the message and three levels below it: at depth 0 the numbers are still
            // set, but no further messages are created.
            FillWithNegativeZeros(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth - 1);
        }
    }
}

// -0.0 kept at any depth, in lists of messages too, by every way of copying: the typed copy
// constructor and assignment, and the base class's CopyFrom (as Clone and the runtime use it).
TEST(MessageRules, DeepCopiesKeepNegativeZero) {
    int checked = 0;
    for (const Descriptor* type : AllMessageTypes()) {
        auto source = NewOf(type);
        FillWithNegativeZeros(*source, 3);
        // Skips types that filling left unchanged. A type with message fields but no numbers of
        // its own still goes on, because a present empty sub-message is not equal to an absent
        // one.
        if (MessageRules::Equals(*source, *NewOf(type))) continue;  // nothing to hold -0.0
        auto copy = NewOf(type);
        copy->CopyFrom(*source);
        EXPECT_TRUE(MessageRules::Equals(*copy, *source)) << type->full_name();
        std::unique_ptr<Message> clone(source->New());
        clone->CopyFrom(*source);
        EXPECT_TRUE(MessageRules::Equals(*clone, *source)) << type->full_name();
        ++checked;
    }
    // Keeps the test from passing when the skip above has dropped nearly all types.
    EXPECT_GE(checked, 8);

    using StepbackConfig = gameconfig::v1::stepback::resources::Config;
    StepbackConfig source;
    // Two elements, so the copies must keep both the order and the count, and not just the odd
    // value in the first.
    source.add_banner_cpm_thresholds()->set_cpm(-0.0);
    source.add_banner_cpm_thresholds()->set_cpm(2.5);
    const StepbackConfig constructed(source);
    StepbackConfig assigned;
    // Assignment must remove this element, since the source has no rewarded thresholds. The Equals
    // call in the loop would fail if it stayed.
    assigned.add_rewarded_cpm_thresholds()->set_cpm(1.0);
    assigned = source;
    // The cast gives both pointers one type, which the braced list needs in order to be deduced.
    for (const StepbackConfig* copy : {&constructed, static_cast<const StepbackConfig*>(&assigned)}) {
        ASSERT_EQ(copy->banner_cpm_thresholds_size(), 2);
        EXPECT_TRUE(std::signbit(copy->banner_cpm_thresholds(0).cpm()));
        EXPECT_TRUE(MessageRules::Equals(*copy, source));
    }
    // Merging still skips it, as the merge rule says.
    StepbackConfig merged;
    // The target element exists but holds defaults, so the merge runs on the element itself.
    // Merging the whole config would append a copied element instead.
    merged.add_banner_cpm_thresholds();
    merged.mutable_banner_cpm_thresholds(0)->MergeFrom(source.banner_cpm_thresholds(0));
    EXPECT_FALSE(std::signbit(merged.banner_cpm_thresholds(0).cpm()));
}

// --- merging --------------------------------------------------------------

struct MergeCase {
    const char* name;
    const char* type;
    // Target, source and expected are all in protobuf text form and are built as messages of the
    // same type.
    const char* target;
    const char* source;
    const char* expected;
};

// Merges source into target and compares the result with a third message built from text. Scalars
// at their default leave the target alone, lists append, maps replace by key and present
// sub-messages merge field by field. For example, text_id 5 stays 5 when the source has none and
// becomes 7 when the source says 7.
TEST(MessageRules, MergeFollowsTheRules) {
    const std::vector<MergeCase> cases = {
        {"absent data is created", "gameconfig.v3.config.resources.OptinConfig", "identifier: \"a\"",
         "data { text_id: 3 buttons { option: 1 } }", "identifier: \"a\" data { text_id: 3 buttons { option: 1 } }"},
        {"lists append, text_id 0 keeps", "gameconfig.v3.config.resources.Data", "buttons { option: 1 } text_id: 5",
         "buttons { option: 2 } extras { type: \"x\" }",
         "buttons { option: 1 } buttons { option: 2 } extras { type: \"x\" } text_id: 5"},
        {"text_id replaced when set", "gameconfig.v3.config.resources.Data", "text_id: 5", "text_id: 7", "text_id: 7"},
        {"stepback lists append in order", "gameconfig.v2.stepback.resources.Config",
         "banner_cpm_thresholds { stepback: 1 } banner_cpm_thresholds { stepback: 2 } sampled: true",
         "banner_cpm_thresholds { stepback: 3 } interstitial_cpm_thresholds { stepback: 4 } "
         "rewarded_cpm_thresholds { stepback: 5 }",
         "banner_cpm_thresholds { stepback: 1 } banner_cpm_thresholds { stepback: 2 } "
         "banner_cpm_thresholds { stepback: 3 } interstitial_cpm_thresholds { stepback: 4 } "
         "rewarded_cpm_thresholds { stepback: 5 } sampled: true"},
        {"map pairs added, equal keys replaced", "gameconfig.v6.config.resources.GameConfig",
         "values { key: \"a\" value: \"1\" } values { key: \"b\" value: \"1\" }",
         "values { key: \"b\" value: \"2\" } values { key: \"c\" value: \"3\" }",
         "values { key: \"a\" value: \"1\" } values { key: \"b\" value: \"2\" } values { key: \"c\" value: \"3\" }"},
        {"empty text and false keep", "gameconfig.v6.config.services.GetConfigRequest", "os: \"ios\" is_tablet: true",
         "app_bundle_id: \"x\"", "os: \"ios\" is_tablet: true app_bundle_id: \"x\""},
        {"present sub-messages merge", "gameconfig.v6.config.resources.Config",
         "gdpr { needs_consent: true localization { id: \"a\" } }",
         "gdpr { ads_consent: true localization { am_desc: \"d\" } }",
         "gdpr { needs_consent: true ads_consent: true localization { id: \"a\" am_desc: \"d\" } }"},
    };
    for (const auto& c : cases) {
        auto target = BuildMessage(c.type, c.target);
        target->MergeFrom(*BuildMessage(c.type, c.source));
        EXPECT_TRUE(MessageRules::Equals(*target, *BuildMessage(c.type, c.expected)))
            << c.name << ": " << target->ShortDebugString();
    }
}

TEST(MessageRules, MergeKeepsUnknownFieldsOfBoth) {
    using Pkw::Io::GameConfig::Proto::Config::V5::Resources::Threshold;
    // The first nine bytes are field 1 as the double 1.5. After them, 98 06 is the tag 792 = 99 *
    // 8, an unknown field 99 holding 1. In the source, A0 06 is the tag 800 = 100 * 8, an unknown
    // field 100 holding 2.
    auto target = *Pkw::Io::Common::Parser<Threshold>::ParseFrom(Bytes("09 00 00 00 00 00 00 F8 3F 98 06 01"));
    target.MergeFrom(*Pkw::Io::Common::Parser<Threshold>::ParseFrom(Bytes("A0 06 02")));
    // Known fields are written first, then the unknown ones, the target's before the source's. The
    // 1.5 stays because the source does not set it.
    EXPECT_EQ(Hex(ToByteArray(target)), "09 00 00 00 00 00 00 F8 3F 98 06 01 A0 06 02");
}

// --- equality and hash ----------------------------------------------------

struct EqualityCase {
    const char* name;
    const char* typeA;
    // Wire bytes in hex and not text form, since they can state exact NaN bits, the order of map
    // entries and unknown fields.
    const char* bytesA;
    const char* typeB;  // null: typeA
    const char* bytesB;
    bool equal;
};

// Parses both sides from raw bytes and compares them. Doubles are little-endian, so the last byte
// 80 is the sign of -0.0, and a first byte of 01 instead of 00 changes only the NaN's payload. 0A
// 00 is field 1 with length 0, a sub-message that is present but empty.
TEST(MessageRules, EqualityAndHash) {
    constexpr const char* kConsent = "gameconfig.v3.config.resources.ConsentResponse";
    constexpr const char* kThreshold = "gameconfig.v5.config.resources.Threshold";
    constexpr const char* kGame = "gameconfig.v6.config.resources.GameConfig";
    constexpr const char* kData = "gameconfig.v3.config.resources.Data";
    constexpr const char* kValue = "gameconfig.v2.postinit.services.ConversionValue";
    const std::vector<EqualityCase> cases = {
        {"present empty vs absent", kConsent, "0A 00", nullptr, "", false},
        {"both present and empty", kConsent, "0A 00", nullptr, "0A 00", true},
        {"0.0 vs -0.0", kThreshold, "09 00 00 00 00 00 00 00 00", nullptr, "09 00 00 00 00 00 00 00 80", false},
        {"same NaN bits", kThreshold, "09 00 00 00 00 00 00 F8 7F", nullptr, "09 00 00 00 00 00 00 F8 7F", true},
        {"different NaN bits", kThreshold, "09 00 00 00 00 00 00 F8 7F", nullptr, "09 01 00 00 00 00 00 F8 7F", false},
        {"maps ignore entry order", kGame, "0A 06 0A 01 61 12 01 31 0A 06 0A 01 62 12 01 32", nullptr,
         "0A 06 0A 01 62 12 01 32 0A 06 0A 01 61 12 01 31", true},
        {"maps compare values", kGame, "0A 06 0A 01 61 12 01 31", nullptr, "0A 06 0A 01 61 12 01 32", false},
        {"repeated fields keep order", kData, "0A 02 08 01 0A 02 08 02", nullptr, "0A 02 08 02 0A 02 08 01", false},
        {"unknown fields count", kValue, "08 05", nullptr, "08 05 98 06 01", false},
        {"unknown values count", kValue, "08 05 98 06 01", nullptr, "08 05 98 06 02", false},
        {"unknown numbers in any order", kValue, "98 06 01 A0 06 01", nullptr, "A0 06 01 98 06 01", true},
        {"another type", "gameconfig.v2.postinit.services.Nothing", "", "gameconfig.v1.postinit.services.Nothing", "",
         false},
    };
    for (const auto& c : cases) {
        auto a = BuildMessage(c.typeA, "");
        // Only the last case names a second type: both messages are empty, yet they must differ
        // because their types do.
        auto b = BuildMessage(c.typeB ? c.typeB : c.typeA, "");
        ASSERT_TRUE(a->ParseFromString(Bytes(c.bytesA)) && b->ParseFromString(Bytes(c.bytesB))) << c.name;
        EXPECT_EQ(MessageRules::Equals(*a, *b), c.equal) << c.name;
        // Equality has to give the same answer both ways round, so that neither side's extra
        // fields go unnoticed.
        EXPECT_EQ(MessageRules::Equals(*b, *a), c.equal) << c.name;
        EXPECT_TRUE(MessageRules::Equals(*a, *a)) << c.name;
        if (c.equal) {
            // Hashes are compared for equal pairs only, since unequal messages may share one. For
            // maps and unknown fields in another order, this means that the hash cannot depend on
            // that order either.
            EXPECT_EQ(MessageRules::Hash(*a), MessageRules::Hash(*b)) << c.name;
        }
    }
}

// --- text form -------------------------------------------------------------

TEST(MessageRules, TextFormIsProto3JsonWithoutDefaults) {
    struct Case {
        const char* type;
        const char* fields;
        const char* json;
    };
    // The cases fix these rules: names in lowerCamelCase, 64-bit integers as quoted strings, NaN
    // as the string "NaN", and defaults left out, -0 and false among them. A sub-message that is
    // present but empty prints as {}. In the Optin case, data comes before identifier although the
    // input has them the other way round, so key order does not follow the input.
    const std::vector<Case> cases = {
        {"gameconfig.v6.config.services.GetConfigRequest", "", "{}"},
        {"gameconfig.v6.config.services.GetConfigRequest",
         "app_bundle_id: \"x\" stepback_config_id: 7 free_diskpace: \"12\" is_tablet: false",
         R"({"appBundleId":"x","stepbackConfigId":"7","freeDiskpace":"12"})"},
        {"gameconfig.v6.config.resources.GameConfig", "values { key: \"a\" value: \"1\" }", R"({"values":{"a":"1"}})"},
        {"gameconfig.v3.config.resources.Optin", "id: \"o\" configs { identifier: \"c\" data { text_id: 2 } } texts {}",
         R"({"id":"o","configs":[{"data":{"textId":"2"},"identifier":"c"}],"texts":[{}]})"},
        {"gameconfig.v5.config.resources.Threshold", "percentile: -0 value: 0.5", R"({"value":0.5})"},
        {"gameconfig.v5.config.resources.Threshold", "percentile: nan", R"({"percentile":"NaN"})"},
        {"gameconfig.v2.postinit.services.ConversionValue", "value: -1", R"({"value":"-1"})"},
        {"gameconfig.v3.config.resources.ConsentResponse", "localization {}", R"({"localization":{}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageRules::Text(*BuildMessage(c.type, c.fields)), c.json) << c.type << " " << c.fields;
    }
}

}  // namespace
