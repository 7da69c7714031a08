/*
 * Describes a request and its response as text fields, each type with its own table of JSON keys.
 * Some keys are much shorter than the member names: AdvertisingId goes under "a" and Timestamp
 * under "t".
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

struct GARequest {
    std::string Idfv;
    std::string BundleId;
    std::string Fot;
    std::string AdvertisingId;
    std::string Os;

    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("idfv", &GARequest::Idfv), Engine::JsonKey("bundle_id", &GARequest::BundleId),
            Engine::JsonKey("fot", &GARequest::Fot),   Engine::JsonKey("a", &GARequest::AdvertisingId),
            Engine::JsonKey("os", &GARequest::Os),
        };
    }
};

struct GAResponse {
    // Kept as text, so a reader must parse it before calculating with it.
    std::string Timestamp;

    static constexpr auto JsonFields() { return std::tuple{Engine::JsonKey("t", &GAResponse::Timestamp)}; }
};

}  // namespace VESTRA::Data
