/*
 * Defines the production backend constant and gives EnvironmentData value semantics: equality and
 * hash use the same three fields, so equal environments hash alike. A field added to one must be
 * added to the other.
 */
#include "Builder/EnvironmentData.h"

namespace Builder {

const EnvironmentData EnvironmentData::ProductionEnv{"api.vorn-games.example", 50051, false};

bool EnvironmentData::Equals(const EnvironmentData& other) const {
    return ServerHost == other.ServerHost && ServerPort == other.ServerPort && UseSsl == other.UseSsl;
}

std::size_t EnvironmentData::GetHashCode() const {
    std::size_t hash = std::hash<std::string>{}(ServerHost);
    hash = hash * 31 + std::hash<std::int32_t>{}(ServerPort);
    return hash * 31 + (UseSsl ? 1 : 0);
}

std::string EnvironmentData::ToString() const {
    return std::string(UseSsl ? "https" : "http") + "://" + ServerHost + ":" + std::to_string(ServerPort);
}

}  // namespace Builder
