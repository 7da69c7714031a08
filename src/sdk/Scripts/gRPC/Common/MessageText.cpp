/*
 * Prints a message as JSON after normalizing negative zeros on a private copy, so the caller's
 * message is never changed. The normalizing walk recurses through every sub-message that is
 * present.
 */
#include "sdk/Scripts/gRPC/Common/MessageText.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <cmath>
#include <memory>

namespace Pkw::Io::Common {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Map fields need no case of their own: reflection shows their entries as repeated messages, and
// an entry's value is a single field of that entry.
void MessageText::ClearNegativeZeros(Message& message) {
  const auto* d = message.GetDescriptor();
  const auto* r = message.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      if (f->is_repeated()) {
        for (int k = 0; k < r->FieldSize(message, f); ++k) {
          ClearNegativeZeros(*r->MutableRepeatedMessage(&message, f, k));
        }
      } else if (r->HasField(message, f)) {
        // Only present sub-messages are entered, since MutableMessage would create an absent one
        // and make it appear in the text.
        ClearNegativeZeros(*r->MutableMessage(&message, f));
      }
    } else if (!f->is_repeated()) {
      // The library tests presence by bits and would print "-0".
      if (f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT && std::signbit(r->GetFloat(message, f)) &&
          r->GetFloat(message, f) == 0.0F) {
        // Writing only when the sign bit is set also leaves unset oneof members alone; setting one
        // would switch the oneof to it.
        r->SetFloat(&message, f, 0.0F);
      } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE && std::signbit(r->GetDouble(message, f)) &&
                 r->GetDouble(message, f) == 0.0) {
        r->SetDouble(&message, f, 0.0);
      }
    }
  }
}

std::string MessageText::ToString(const Message& message) {
  std::unique_ptr<Message> copy(message.New());
  copy->CopyFrom(message);
  ClearNegativeZeros(*copy);
  std::string text;
  google::protobuf::util::JsonPrintOptions options;
  // A message with nothing set prints as {}, so empty text cannot be mistaken for an empty
  // message.
  if (!google::protobuf::util::MessageToJsonString(*copy, &text, options).ok()) return {};
  return text;
}

}  // namespace Pkw::Io::Common
