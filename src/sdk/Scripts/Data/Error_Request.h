#pragma once

#include <string>

namespace VESTRA::Data {

enum class SDKError : int {
    EncryptionError = 0,
    DecryptionError = 1,
    InvalidRequestURL = 2,
    JSONSerializationError = 3,
    JSONNoDataError = 4,
    Exception = 5,
    Error_Request = 6,
};

struct HttpError {
    int StatusCode = 0;
    std::string Message;
};

/// What a failed SDK request reports: the transport's error and the SDK's own kind of failure.
struct Error_Request {
    HttpError Error;
    Data::SDKError SDKError = Data::SDKError::EncryptionError;
};

}  // namespace VESTRA::Data
