#pragma once

#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <grpcpp/generic/async_generic_service.h>

#include <string>
#include <vector>

namespace Pkw::Io::Common {

/// Serves bound service definitions through gRPC's callback generic service,
/// so methods answer at the stubs' own paths. Register it with
/// `ServerBuilder::RegisterCallbackGenericService`; add every definition
/// before the server starts.
///
/// A bound method without handler answers UNIMPLEMENTED with an empty detail;
/// a path that no definition binds answers UNIMPLEMENTED naming the path.
class GenericServiceHost final : public grpc::CallbackGenericService {
public:
    void Add(ServerServiceDefinition definition);

    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override;

private:
    const ServerServiceDefinition::Entry* Find(const std::string& path) const;

    std::vector<ServerServiceDefinition> _definitions;
};

}  // namespace Pkw::Io::Common
