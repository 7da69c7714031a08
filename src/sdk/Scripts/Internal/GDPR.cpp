/*
 * Turns the cached backend consent response, or failing that the answer stored on the device, into
 * one consent result. Start has five outcomes: four finish at once through Complete, and the fifth
 * opens the initial screen and leaves the callback pending until GiveConsent. Complete is the
 * single place that publishes the result and uses up the callback. The two localization methods
 * are each other's inverse and match texts by field name through protobuf reflection.
 */
#include "sdk/Scripts/Internal/GDPR.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/json/Json.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/UI/GDPRUI.h"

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
        // Only a to z are raised, by plain arithmetic, so the locale has no say. With the digit
        // rule below, "desc_2b" becomes "Desc2B".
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
        // GetString is valid only for singular string fields, so a field of another kind added to
        // this message would break the loop.
        record[AccessorName(std::string(field->name()))] = reflection->GetString(texts, field);
    }
    return Engine::Json::Dump(record);
}

Pkw::Io::GameConfig::Proto::Config::V3::Resources::Localization GDPR::LocalizationFromJson(const std::string& json) {
    const Engine::JsonValue record = Engine::Json::Parse(json);
    if (!record.is_object()) throw std::runtime_error("The stored consent texts are not a JSON object");
    Pkw::Io::GameConfig::Proto::Config::V3::Resources::Localization texts;
    const auto* descriptor = texts.GetDescriptor();
    const auto* reflection = texts.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        // Both directions use AccessorName; changing its rule makes texts already stored
        // unreadable under the new names.
        const auto it = record.find(AccessorName(std::string(field->name())));
        if (it != record.end() && it->is_string()) reflection->SetString(&texts, field, it->get<std::string>());
    }
    return texts;
}

std::optional<bool> GDPR::SavedConsent() {
    auto& storage = Storage_Unity::Instance();
    // The key test keeps "never answered" apart from a stored 0, which is a refusal.
    if (!storage.HasKey(Utils::Constants::GDPRConsentChoice)) return std::nullopt;
    return storage.GetInt(Utils::Constants::GDPRConsentChoice) != 0;
}

void GDPR::SaveConsent(bool adsConsent) {
    Storage_Unity::Instance().SetInt(Utils::Constants::GDPRConsentChoice, adsConsent ? 1 : 0);
}

void GDPR::Start(const std::string& /*advertisingId*/, CompleteAction onComplete) {
    // Stored before any branch, because Complete takes the action from the member. A second Start
    // while the screens are open replaces the waiting action, which then never runs.
    _completeAction = std::move(onComplete);
    const auto& response = Config_VESTRA_Game::Instance().CachedGDPRResponse_Consent;

    if (!response) {
        // No word from the backend in this process: the player's last answer holds, not a default.
        if (const std::optional<bool> saved = SavedConsent()) {
            Logger().Debug(std::string("No consent state from the backend; the saved answer holds: ") +
                               (*saved ? "True" : "False"),
                           "Start");
            Complete({true, *saved});
            return;
        }
        Logger().Debug("GDPR does not seem to be applicable", "Start");
        Complete({false, true});
        return;
    }
    // Tested before needs_consent, so an answer the backend already has ends the flow even when
    // needs_consent is true.
    if (response->has_consent()) {
        // Consent withheld for ads: the support banner asks again.
        if (auto* ui = UI::GDPRUI::Instance(); ui && !response->ads_consent()) ui->ActivateSupportBanner();
        // The backend's answer overwrites the one on the device, and a later start without a
        // response falls back to it.
        SaveConsent(response->ads_consent());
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
        // A failure to store the texts is only logged; the screen still opens.
        Logger().Exception(e, "Start");
    }
    // The completion waits for the player's answer on the screens.
    if (auto* ui = UI::GDPRUI::Instance()) ui->ActivateInitialScreen();
    if (auto* analytics = Analytics::Analytics_VESTRA::Instance())
        analytics->LogEvent_Generic("gdpr_consent_screen_show");
}

void GDPR::GiveConsent(bool adsConsent) {
    SaveConsent(adsConsent);
    // With no flow pending this just updates the result.
    Complete({true, adsConsent});
    Config_VESTRA_Game::Instance().GDPRSetConsent(adsConsent);
    if (auto* analytics = Analytics::Analytics_VESTRA::Instance()) analytics->LogEvent_GDPR_Gave_Consent(adsConsent);
}

void GDPR::Complete(const ::VESTRA::Internal::Result_Session_Consent& result) {
    // Set before the action runs, so the action can already read it here.
    Result_Session_Consent = result;
    // One completion per flow: a later choice from the settings screens must not start the ads again.
    auto action = std::exchange(_completeAction, nullptr);
    // The member is empty by now, so an action that calls Start again can store a new one.
    if (action) action(result);
}

void GDPR::OnSetConsentSuccess() { Logger().Debug("GDPRSetConsent success", "OnSetConsentSuccess"); }

// A failed report leaves the stored answer and the result as they are.
void GDPR::OnSetConsentError() { Logger().Debug("GDPRSetConsent failed", "OnSetConsentError"); }

}  // namespace VESTRA::Internal
