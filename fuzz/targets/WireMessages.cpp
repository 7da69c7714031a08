// Wire messages of every schema family (event rules, game data, game configuration, app
// registry): two bytes pick the message type, the rest are its encoded bytes. A kept input names
// its type instead, so that it keeps its meaning when schemas are added: "@full.Name\n" + bytes.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "fuzz/SchemaFiles.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

namespace fs = std::filesystem;
using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Pkw::Io::Wire::MessageRules;

namespace FuzzTargetsOf {

namespace {

// Built once, on the first call. The position in this list is the number that the two leading
// bytes of an input stand for, so RunWireMessages and SeedWireMessages must both use this list in
// this order.
const std::vector<const Descriptor*>& MessageTypes() {
    static const std::vector<const Descriptor*> types = [] {
        std::vector<const Descriptor*> all;
        std::vector<const Descriptor*> pending;
        for (const char* path : kSchemaFiles) {
            const auto* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(path);
            if (!file) FuzzTargets::Fail(std::string("the schema file ") + path + " is not linked in");
            for (int i = 0; i < file->message_type_count(); ++i) pending.push_back(file->message_type(i));
        }
        // Nested types too, map entries aside (they are no messages of their own on the wire).
        while (!pending.empty()) {
            // The pending list works as a stack: a type is taken from the end and its nested types
            // are pushed in its place, so nesting of any depth is reached without recursion.
            const Descriptor* d = pending.back();
            pending.pop_back();
            if (d->options().map_entry()) continue;
            all.push_back(d);
            for (int i = 0; i < d->nested_type_count(); ++i) pending.push_back(d->nested_type(i));
        }
        return all;
    }();
    return types;
}

// The prototype belongs to the factory and must not be freed; New makes a separate, empty message
// that the caller owns. The type has to come from the generated pool, as those in this document
// do.
std::unique_ptr<Message> New(const Descriptor* type) {
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

std::string Encode(const Message& m) {
    std::string bytes;
    {
        // The inner scope matters: the coded stream hands back its unused buffer space when it is
        // destroyed, so the string has its true length only after both streams are gone.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream out(&stream);
        out.SetSerializationDeterministic(true);  // maps in key order, so equal messages encode alike
        FuzzTargets::Check(m.SerializeToCodedStream(&out), "a parsed message encodes");
    }
    return bytes;
}

// Every field given a value, lists and maps one entry, messages two levels deep.
void Fill(Message& m, int depth) {
    const auto* r = m.GetReflection();
    const Descriptor* d = m.GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // Setting one member of a oneof clears the others, so the first member that gets a value
        // is kept. A message member skipped at depth 0 sets nothing, and the next member then gets
        // its turn.
        if (f->containing_oneof() && r->HasOneof(m, f->containing_oneof())) continue;
        const bool list = f->is_repeated();
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_STRING:
                list ? r->AddString(&m, f, "seed") : r->SetString(&m, f, "seed \xe7\x82\xb9");
                break;
            case FieldDescriptor::CPPTYPE_BOOL: list ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true); break;
            case FieldDescriptor::CPPTYPE_INT32: list ? r->AddInt32(&m, f, -7) : r->SetInt32(&m, f, -7); break;
            case FieldDescriptor::CPPTYPE_INT64:
                list ? r->AddInt64(&m, f, 1LL << 40) : r->SetInt64(&m, f, 1LL << 40);
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE: list ? r->AddDouble(&m, f, 2.5) : r->SetDouble(&m, f, 2.5); break;
            case FieldDescriptor::CPPTYPE_FLOAT: list ? r->AddFloat(&m, f, 2.5f) : r->SetFloat(&m, f, 2.5f); break;
            // Set by number, so no enum needs to be known by its value names.
            case FieldDescriptor::CPPTYPE_ENUM: list ? r->AddEnumValue(&m, f, 1) : r->SetEnumValue(&m, f, 1); break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // The depth ends the recursion for types that contain themselves. From 2, the
                // fields of the outer message are filled, then its messages at 1 and theirs at 0,
                // where message fields stay unset. A map counts as a list of entry messages, so it
                // uses up one level itself.
                if (depth > 0) Fill(list ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth - 1);
                break;
            default: break;
        }
    }
}

}  // namespace

void RunWireMessages(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const auto& types = MessageTypes();
    const Descriptor* type = nullptr;
    std::size_t start = 2;
    if (data[0] == '@') {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return;
        // For "@a.B\n" the line break is at 4, so the name is the 3 characters from 1, "a.B", and
        // the encoded bytes start at 5.
        type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
            std::string(text.substr(1, end - 1)));
        // An unknown name is passed over, not reported, so a kept input whose type has been
        // removed no longer tests anything.
        if (!type) return;
        start = end + 1;
    } else {
        // Low byte first; the remainder keeps every pair within the list. With 100 types, the
        // bytes 5 and 1 give 5 + 256 = 261 and pick type 61.
        type = types[(static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1]) << 8) % types.size()];
    }
    auto parsed = New(type);
    // Bytes that do not parse are an ordinary refusal. No bytes at all after the type do get
    // parsed, as an empty message.
    if (!parsed->ParseFromArray(data + start, static_cast<int>(size - start))) return;

    // Copies are deep and whole: equal by bit pattern (-0.0 and NaNs included), hashing alike.
    auto copy = New(type);
    copy->CopyFrom(*parsed);
    FuzzTargets::Check(MessageRules::Equals(*copy, *parsed), "a copy equals its source");
    FuzzTargets::Check(MessageRules::Hash(*copy) == MessageRules::Hash(*parsed), "a copy hashes as its source");
    std::unique_ptr<Message> clone(parsed->New());
    clone->MergeFrom(*parsed);
    (void)MessageRules::Text(*parsed);

    // Encoded, read and encoded again: after the first encoding (which drops -0.0) nothing changes.
    const std::string once = Encode(*parsed);
    FuzzTargets::Check(once.size() == parsed->ByteSizeLong(), "the size is the number of bytes written");
    // The comparison runs between the second and third messages, not with the parsed one, because
    // the first encoding may already have changed a -0.0.
    auto second = New(type);
    FuzzTargets::Check(second->ParseFromString(once), "an encoded message parses");
    auto third = New(type);
    FuzzTargets::Check(third->ParseFromString(Encode(*second)), "a re-encoded message parses");
    FuzzTargets::Check(MessageRules::Equals(*second, *third), "a decoded message reads back unchanged");
    FuzzTargets::Check(Encode(*third) == Encode(*second), "a decoded message encodes back unchanged");
}

void SeedWireMessages(const fs::path& folder) {
    const auto& types = MessageTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto m = New(types[i]);
        Fill(*m, 2);
        // The same byte order as RunWireMessages reads: type 261 is written as 5 and then 1.
        std::string bytes{static_cast<char>(i & 0xff), static_cast<char>(i >> 8)};
        bytes += Encode(*m);
        // Full names are unique within the pool, so no seed overwrites another.
        FuzzTargets::WriteFile(folder / (types[i]->full_name() + ".bin"), bytes);
    }
}

}  // namespace FuzzTargetsOf
