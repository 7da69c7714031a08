#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/Scripts/Core/Singleton_Auto.h"
#include "sdk/Scripts/Internal/Result_Session_Consent.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Gdpr.h"

namespace VESTRA::Internal {

/// The privacy-consent decision that runs before the ads start, from the consent state of the
/// last backend configuration. When the player must be asked, the consent screens open and the
/// flow completes with their answer. Without a backend state the player's last answer on this
/// device holds; without one either, consent is not applicable and ads consent is granted.
/// Main thread only.
class GDPR : public Core::Singleton_Auto<GDPR> {
public:
    using CompleteAction = std::function<void(const ::VESTRA::Internal::Result_Session_Consent&)>;

    /// The outcome of the flow in this process; absent until it completes.
    std::optional<::VESTRA::Internal::Result_Session_Consent> Result_Session_Consent;

    /// Decides the flow; `advertisingId` is not used. `onComplete` runs at once unless the player
    /// must be asked, in which case it waits for GiveConsent.
    void Start(const std::string& advertisingId, CompleteAction onComplete);
    /// The player's choice from the consent screens: completes a pending flow with NeedsConsent,
    /// keeps the answer on the device, reports it to the backend and to the SDK analytics.
    void GiveConsent(bool adsConsent);
    void OnSetConsentSuccess();
    void OnSetConsentError();

    /// The consent texts as they are stored under "VESTRA.GDPR": one key per text, named after its
    /// accessor ("InitialTextTitle"), in field order.
    static std::string LocalizationJson(const Pkw::Io::GameConfig::Proto::Config::V3::Resources::Localization& texts);
    /// The stored form read back; keys it does not name stay empty. Throws std::runtime_error
    /// (or the JSON reader's error) when the text is not such an object.
    static Pkw::Io::GameConfig::Proto::Config::V3::Resources::Localization LocalizationFromJson(
        const std::string& json);
    /// The answer kept on the device; absent before the first.
    static std::optional<bool> SavedConsent();

private:
    friend class Core::Singleton_Auto<GDPR>;
    GDPR() = default;

    void Complete(const ::VESTRA::Internal::Result_Session_Consent& result);
    static void SaveConsent(bool adsConsent);

    CompleteAction _completeAction;
};

}  // namespace VESTRA::Internal
