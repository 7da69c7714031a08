#pragma once

#include "sdk/Scripts/gRPC/Common/ServiceBinder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pkw::Io::Common {

/// The methods of one bound service, by full path, in binding order. The
/// bound implementation must outlive the definition.
class ServerServiceDefinition final : public ServiceBinder {
public:
    struct Entry {
        std::string Path;
        UnaryHandler Handler;
    };

    void AddMethod(const MethodBase& method, UnaryHandler handler) override;

    /// The entry bound at `path`, or null when none is.
    const Entry* Find(std::string_view path) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Pkw::Io::Common
