/*
 * Builds a message from a type name and protobuf text at run time, so callers need no generated
 * header. The type must be linked into the program, because the generated pool knows no others.
 */
#include "sdk/Scripts/gRPC/Common/Testing/BuildMessage.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <stdexcept>
#include <string>

namespace Pkw::Io::Common::Testing {

std::unique_ptr<google::protobuf::Message> BuildMessage(std::string_view fullName, std::string_view text) {
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(fullName));
    if (type == nullptr) throw std::invalid_argument("no generated message type " + std::string(fullName));
    // The factory keeps the prototype; New makes a separate instance, which the pointer frees if
    // parsing throws.
    std::unique_ptr<google::protobuf::Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    if (!google::protobuf::TextFormat::ParseFromString(std::string(text), message.get())) {
        throw std::invalid_argument("text does not parse as " + std::string(fullName) + ": " + std::string(text));
    }
    return message;
}

}  // namespace Pkw::Io::Common::Testing
