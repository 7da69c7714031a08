/*
 * Gives wire tests their common tools: hex conversion, generated sample messages, a text dump of a
 * schema file and the checks built on them. Messages are handled through descriptors and
 * reflection, so the same code serves any generated type linked into the test. Sample fills a
 * message with values derived from its own field names and numbers, which makes a swapped field
 * visible. The checks report through gtest, and an ASSERT in one of them ends only that helper,
 * not the test that called it.
 */
#include <gtest/gtest.h>

#include "WireTestSupport.h"

#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/reflection.h>

#include <cctype>
#include <sstream>

namespace WireTest {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;

// Joins two digits into one byte, skipping white space wherever it stands: "1A" gives 1 * 16 + 10
// = 26. The text must consist of hex digits, two per byte, and white space. Empty text gives an
// empty string.
std::string Bytes(std::string_view hex) {
    std::string out;
    // -1 means that no first digit is waiting; 0 could not serve, as it is a digit itself.
    int high = -1;
    for (char ch : hex) {
        if (std::isspace(static_cast<unsigned char>(ch))) {
            continue;
        }
        const int v = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::toupper(ch) - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

// Writes one fixed form, upper case with single spaces, so passing table text through Bytes and
// then Hex removes differences in case and spacing before a comparison.
std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned so that a byte from 80 up shifts to an index of 0 to 15: 9A gives digits 9
    // and A.
    for (unsigned char b : bytes) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

namespace {

// Gives fields non-default values, because proto3 leaves a default scalar out of the bytes and an
// error in that field would then go unseen. Repeated fields get one element. `depth` is how many
// further levels of sub-messages to fill, which also ends the recursion for a type that contains
// itself.
void Fill(Message& m, int depth) {
    const Descriptor* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // One member per oneof: the first.
        if (f->containing_oneof() != nullptr && f->index_in_oneof() != 0) {
            // Setting a second member would clear the first.
            continue;
        }
        // Must come before the general case, since reflection also reports a map as a repeated
        // message field. Entry field 0 is the key and field 1 the value. Keys have to be strings,
        // and values strings or messages.
        if (f->is_map()) {
            Message* entry = r->AddMessage(&m, f);
            entry->GetReflection()->SetString(entry, entry->GetDescriptor()->field(0), f->name());
            const FieldDescriptor* value = entry->GetDescriptor()->field(1);
            if (value->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                entry->GetReflection()->SetString(entry, value, "v");
            } else if (depth > 0) {
                Fill(*entry->GetReflection()->MutableMessage(entry, value), depth - 1);
            }
            continue;
        }
        const bool rep = f->is_repeated();
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_STRING:
                rep ? r->AddString(&m, f, f->name()) : r->SetString(&m, f, f->name());
                break;
            case FieldDescriptor::CPPTYPE_INT32:
                // A negative number takes the long varint path: field 3 gets -3, which a plain
                // int32 writes in ten bytes.
                rep ? r->AddInt32(&m, f, -f->number()) : r->SetInt32(&m, f, -f->number());
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                rep ? r->AddInt64(&m, f, -f->number()) : r->SetInt64(&m, f, -f->number());
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                // Adding a half keeps the value exact in binary, so field 2 gets 2.5 and comes
                // back unchanged.
                rep ? r->AddDouble(&m, f, f->number() + 0.5) : r->SetDouble(&m, f, f->number() + 0.5);
                break;
            case FieldDescriptor::CPPTYPE_BOOL: rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true); break;
            // 1 rather than 0, because 0 is the default and would not be written.
            case FieldDescriptor::CPPTYPE_ENUM: rep ? r->AddEnumValue(&m, f, 1) : r->SetEnumValue(&m, f, 1); break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // At depth 0 a sub-message is left absent, not added empty.
                if (depth > 0) {
                    Fill(rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth - 1);
                }
                break;
            // A kind without a case fails the calling test instead of silently keeping its
            // default.
            default: ADD_FAILURE() << "field kind not used by these schemas: " << f->full_name();
        }
    }
}

// Handles maps first, because they also count as repeated. Message and enum names get a leading
// dot, so a list of them reads "repeated .package.Name", while scalars keep their plain type name.
std::string TypeText(const FieldDescriptor* f) {
    if (f->is_map()) {
        return "map<" + TypeText(f->message_type()->field(0)) + ", " + TypeText(f->message_type()->field(1)) + ">";
    }
    std::string t;
    switch (f->type()) {
        case FieldDescriptor::TYPE_MESSAGE: t = "." + f->message_type()->full_name(); break;
        case FieldDescriptor::TYPE_ENUM: t = "." + f->enum_type()->full_name(); break;
        default: t = f->type_name();
    }
    return f->is_repeated() ? "repeated " + t : t;
}

}  // namespace

// The factory owns the prototype; the caller owns the new message. Depth 2 fills three levels: the
// message, its sub-messages and theirs.
std::unique_ptr<Message> Sample(const Descriptor* type) {
    std::unique_ptr<Message> m(MessageFactory::generated_factory()->GetPrototype(type)->New());
    Fill(*m, 2);
    return m;
}

// Lists imports, enums, messages and services in declaration order, so reordering a schema changes
// the text as much as renaming does. Only top-level enums and messages are listed. CheckDescribed
// compares the result as a whole string, so any change of spacing here has to be made in the
// expected texts too.
std::string Describe(const FileDescriptor* file) {
    std::ostringstream out;
    out << "file " << file->name() << " package " << file->package() << "\n";
    for (int i = 0; i < file->dependency_count(); ++i) {
        out << "import " << file->dependency(i)->name() << "\n";
    }
    for (int i = 0; i < file->enum_type_count(); ++i) {
        const auto* e = file->enum_type(i);
        out << "enum " << e->name() << ":";
        for (int v = 0; v < e->value_count(); ++v) {
            out << " " << e->value(v)->name() << "=" << e->value(v)->number();
        }
        out << "\n";
    }
    for (int i = 0; i < file->message_type_count(); ++i) {
        const Descriptor* m = file->message_type(i);
        out << "message " << m->name() << " (" << m->index() << ")\n";
        for (int j = 0; j < m->field_count(); ++j) {
            const FieldDescriptor* f = m->field(j);
            out << "  " << f->number() << " " << f->name() << " " << TypeText(f);
            if (f->containing_oneof() != nullptr) {
                out << " oneof " << f->containing_oneof()->name();
            }
            out << "\n";
        }
    }
    for (int i = 0; i < file->service_count(); ++i) {
        const auto* s = file->service(i);
        out << "service " << s->full_name() << "\n";
        for (int j = 0; j < s->method_count(); ++j) {
            const auto* mth = s->method(j);
            out << "  /" << s->full_name() << "/" << mth->name() << " ." << mth->input_type()->full_name() << " -> ."
                << mth->output_type()->full_name() << "\n";
        }
    }
    return out.str();
}

std::string Encode(const Message& m) { return Hex(m.SerializeAsString()); }

// A new message must encode to nothing, and empty input must parse back to something equal to the
// prototype. This catches a field that is present or non-default from the start.
void CheckNewMessagesEncodeToNothing(std::initializer_list<const FileDescriptor*> files) {
    for (const FileDescriptor* file : files) {
        ASSERT_NE(file, nullptr);
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Message* prototype = MessageFactory::generated_factory()->GetPrototype(file->message_type(i));
            std::unique_ptr<Message> m(prototype->New());
            EXPECT_EQ(m->SerializeAsString(), "") << file->message_type(i)->full_name();
            ASSERT_TRUE(m->ParseFromString(""));
            EXPECT_TRUE(Pkw::Io::Wire::MessageRules::Equals(*m, *prototype));
        }
    }
}

void CheckDescribed(std::initializer_list<DescribedFile> files) {
    for (const auto& f : files) {
        ASSERT_NE(f.file, nullptr);
        EXPECT_EQ(Describe(f.file), f.text);
    }
}

// Checks the encoding against the table, then decodes the bytes just produced.
void CheckWireCase(const WireCase& c) {
    SCOPED_TRACE(c.name);
    const auto m = c.build();
    const std::string bytes = m->SerializeAsString();
    EXPECT_EQ(Hex(bytes), Hex(Bytes(c.hex)));
    // The size is calculated separately from the bytes, so it needs a check of its own.
    EXPECT_EQ(m->ByteSizeLong(), bytes.size());
    if (!c.roundTrips) {
        return;
    }
    std::unique_ptr<Message> back(m->New());
    ASSERT_TRUE(back->ParseFromString(bytes));
    EXPECT_TRUE(Pkw::Io::Wire::MessageRules::Equals(*back, *m)) << back->DebugString();
    // Equal messages must have equal hashes, or lookups in hashed containers would miss them.
    EXPECT_EQ(Pkw::Io::Wire::MessageRules::Hash(*back), Pkw::Io::Wire::MessageRules::Hash(*m));
}

}  // namespace WireTest
