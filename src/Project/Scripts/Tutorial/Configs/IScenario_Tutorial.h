#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Tutorial::Steps {
class Step_Base_Tutorial;
}

namespace Vorn::Tutorial::Configs {

/// One scenario of a tutorial: its steps in order, reported by name once they are all done.
class IScenario_Tutorial {
public:
    virtual ~IScenario_Tutorial() = default;
    virtual const std::string& Name() const = 0;
    /// Touches outside the tutorial's own views are blocked while the scenario runs.
    virtual bool NeedBlockInput() const = 0;
    virtual const std::vector<std::shared_ptr<Steps::Step_Base_Tutorial>>& Steps() const = 0;
};

}  // namespace Vorn::Tutorial::Configs
