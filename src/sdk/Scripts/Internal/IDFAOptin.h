#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/Scripts/Core/Singleton_Auto.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Optin.h"

namespace VESTRA::Internal {

/// Holds the opt-in popup set and the two popup events. The set is the settings store's cached
/// one at the moment of first use.
class IDFAOptin : public Core::Singleton_Auto<IDFAOptin> {
public:
    using Optin = Pkw::Io::GameConfig::Proto::Config::V3::Resources::Optin;

    /// The opt-in set; absent when none was cached at first use.
    std::optional<Optin> Data;
    Engine::Event<> OnIDFAOptinPopupShown;
    Engine::Event<> OnIDFAOptinPopupClosed;

    void InvokePopupShown() {
        if (OnIDFAOptinPopupShown.Count() > 0) OnIDFAOptinPopupShown.Invoke();
    }
    void InvokePopupClosed() {
        if (OnIDFAOptinPopupClosed.Count() > 0) OnIDFAOptinPopupClosed.Invoke();
    }
    /// A controller exists and has a popup flow on screen.
    bool IsShowing() const;
    static std::string GetPrefKey(const std::string& testId) { return "test" + testId; }

private:
    friend class Core::Singleton_Auto<IDFAOptin>;
    IDFAOptin();
};

}  // namespace VESTRA::Internal
