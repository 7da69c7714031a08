#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/Scripts/Analytics/EventBase.h"

namespace VESTRA::Data {

/// A batch of SDK events for the collector. Written only: events are built by their classes,
/// never read back from JSON.
struct Request_Push_Batch {
    std::vector<std::shared_ptr<const Analytics::EventBase>> Data;

    /// Each event's JSON form, in order.
    Engine::JsonValue DataJson() const;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::JsonOutput<Request_Push_Batch>("data", &Request_Push_Batch::DataJson)};
    }
};

struct Response_Push_Batch {
    bool Ok = false;

    static constexpr auto JsonFields() { return std::tuple{Engine::JsonKey("ok", &Response_Push_Batch::Ok)}; }
};

}  // namespace VESTRA::Data
