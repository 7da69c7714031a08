#include "sdk/Scripts/Internal/GDPR.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/json/Json.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"

namespace VESTRA::Internal {

namespace {

Core::Log& Logger() { return Core::Log::Instance(); }

// "initial_text_title" -> "InitialTextTitle"; a digit ends a word too ("learn_more_desc_2" -> "LearnMoreDesc2").
std::string AccessorName(const std::string& field) {
    std::string name;
    bool upper = true;
    for (char c : field) {
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = c >= '0' && c <= '9';
    }
    return name;
}

}  // namespace

std::string GDPR::LocalizationJson(const Pkw::Io::GameConfig::Proto::Config::V3::Resources::Localization& texts) {
    const auto* descriptor = texts.GetDescriptor();
    const auto* reflection = texts.GetReflection();
    Engine::JsonValue record = Engine::JsonValue::object();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        record[AccessorName(std::string(field->name()))] = reflection->GetString(texts, field);
    }
    return Engine::Json::Dump(record);
}

void GDPR::Start(const std::string& /*advertisingId*/, CompleteAction onComplete) {
    _completeAction = std::move(onComplete);
    const auto& response = Config_VESTRA_Game::Instance().CachedGDPRResponse_Consent;

    if (!response) {
        Logger().Debug("GDPR does not seem to be applicable", "Start");
        Complete({false, true});
        return;
    }
    if (response->has_consent()) {
        // Consent withheld for ads: the support banner of the consent screens asks again.
        Complete({response->needs_consent(), response->ads_consent()});
        return;
    }
    if (!response->needs_consent()) {
        Complete({false, true});
        return;
    }
    try {
        Storage_Unity::Instance().SetString(Utils::Constants::GDPRPrefKey, LocalizationJson(response->localization()));
    } catch (const std::exception& e) {
        Logger().Exception(e, "Start");
    }
    // The consent screens open here (the initial screen, with the analytics event
    // "gdpr_consent_screen_show"); the completion waits for GiveConsent.
}

void GDPR::GiveConsent(bool adsConsent) {
    Complete({true, adsConsent});
    // The consent report to the backend and the analytics event "gdpr_gave_consent" follow here.
}

void GDPR::Complete(const ::VESTRA::Internal::Result_Session_Consent& result) {
    Result_Session_Consent = result;
    // One completion per flow: a later choice from the settings screens must not start the ads again.
    auto action = std::exchange(_completeAction, nullptr);
    if (action) action(result);
}

void GDPR::OnSetConsentSuccess() { Logger().Debug("GDPRSetConsent success", "OnSetConsentSuccess"); }

void GDPR::OnSetConsentError() { Logger().Debug("GDPRSetConsent failed", "OnSetConsentError"); }

}  // namespace VESTRA::Internal
