#pragma once

#include <string>

namespace VESTRA::Data {

enum class HttpMethod : int { Get = 0, Post = 1 };

/// The SDK's HTTP requests by kind; this build has none.
enum class RequestType : int {};

/// The address of an SDK request. No request goes over HTTP in this build.
class HttpPaths {
public:
    /// Always the empty text.
    static std::string GetURL(RequestType type, bool debugMode, bool developmentMode);
};

}  // namespace VESTRA::Data
