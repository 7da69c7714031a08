#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Vorn::Infrastructure {

/// The loading scene's service starter; its object survives the scene change.
class Controller_Initialize_Services : public Engine::Clonable<Controller_Initialize_Services> {
public:
    Controller_Initialize_Services() = default;
    Controller_Initialize_Services(const Controller_Initialize_Services& other) = default;

    /// Starts the service start-up and returns at its first wait.
    void Init();

    /// 1 when this launch created the save record, else 0; sent with each technical event.
    std::int32_t firstStart = 0;

protected:
    void Awake() override;

private:
    Engine::Task<> InitializeServices();
};

}  // namespace Vorn::Infrastructure
