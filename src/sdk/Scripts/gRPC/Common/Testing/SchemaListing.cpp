/*
 * Flattens a compiled schema into plain text by walking its descriptors: imports, then messages
 * with their fields and nested type names, then services. Each line ends with a newline, so two
 * listings can be compared as whole strings. Top-level enums leave no line. A second function
 * creates messages by type name from protobuf text.
 */
#include "sdk/Scripts/gRPC/Common/Testing/SchemaListing.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <stdexcept>

namespace Pkw::Io::Common::Testing {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

namespace {

// Maps are tested first because protobuf represents a map as a repeated message field; otherwise
// it would print as "repeated" plus its entry type. A map from string to int64 gives "map<string,
// int64>". Enum fields print as "enum", without the name of their type.
std::string TypeName(const FieldDescriptor& field) {
  if (field.is_map()) {
    return "map<" + TypeName(*field.message_type()->map_key()) + ", " + TypeName(*field.message_type()->map_value()) +
           ">";
  }
  std::string type = field.message_type() ? field.message_type()->full_name() : field.type_name();
  return field.is_repeated() ? "repeated " + type : type;
}

}  // namespace

std::string DescribeFile(const google::protobuf::FileDescriptor& file) {
  std::string out = "file " + file.name() + " package " + file.package() + "\n";
  for (int i = 0; i < file.dependency_count(); ++i) out += "import " + file.dependency(i)->name() + "\n";
  for (int i = 0; i < file.message_type_count(); ++i) {
    const Descriptor* message = file.message_type(i);
    out += "message " + message->name() + "\n";
    for (int k = 0; k < message->field_count(); ++k) {
      const FieldDescriptor* field = message->field(k);
      out += "  " + std::to_string(field->number()) + " " + field->name() + " " + TypeName(*field) + "\n";
    }
    for (int k = 0; k < message->nested_type_count(); ++k) {
      // Protobuf generates a nested entry type for each map field, such as CountsEntry for a field
      // named counts. It is skipped because the field line already shows the key and value types.
      if (!message->nested_type(k)->options().map_entry()) out += "  nested " + message->nested_type(k)->name() + "\n";
    }
  }
  for (int i = 0; i < file.service_count(); ++i) {
    const auto* service = file.service(i);
    out += "service " + service->name() + "\n";
    for (int k = 0; k < service->method_count(); ++k) {
      const auto* method = service->method(k);
      out += "  rpc " + method->name() + " " + method->input_type()->full_name() + " " +
             method->output_type()->full_name() + "\n";
    }
  }
  return out;
}

// Looks the type up by its full name including the package, without a leading dot. Text that fails
// to parse throws, and the partly filled message is freed on the way out.
std::unique_ptr<google::protobuf::Message> BuildMessage(std::string_view fullName, std::string_view text) {
  const Descriptor* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(fullName));
  if (type == nullptr) throw std::invalid_argument("no generated message type " + std::string(fullName));
  std::unique_ptr<google::protobuf::Message> message(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
  if (!google::protobuf::TextFormat::ParseFromString(std::string(text), message.get())) {
    throw std::invalid_argument("text does not parse as " + std::string(fullName) + ": " + std::string(text));
  }
  return message;
}

}  // namespace Pkw::Io::Common::Testing
