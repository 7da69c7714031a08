#pragma once

#include <cstdint>

namespace Pkw::Io::GameConfig::Proto::Config {

// Field 9 of every version's `Request_Get_Config`, `stepback_config_id`, under
// its code-level accessor name. Its JSON name stays stepbackConfigId.
inline constexpr int Config_StepbackIdFieldNumber = 9;

template <class TRequest>
std::int64_t Config_StepbackId(const TRequest& request) {
    static_assert(TRequest::kStepbackConfigIdFieldNumber == Config_StepbackIdFieldNumber);
    return request.stepback_config_id();
}

template <class TRequest>
void SetConfig_StepbackId(TRequest& request, std::int64_t value) {
    static_assert(TRequest::kStepbackConfigIdFieldNumber == Config_StepbackIdFieldNumber);
    request.set_stepback_config_id(value);
}

}  // namespace Pkw::Io::GameConfig::Proto::Config
