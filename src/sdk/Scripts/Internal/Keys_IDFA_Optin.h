#pragma once

#include <array>
#include <string>

namespace VESTRA::Internal {

/// The preference keys of the tracking opt-in. The per-test keys are the test identifier followed
/// by a suffix; the response key is one for every test. The debug options' clear deletes them all.
struct Keys_IDFA_Optin {
    /// The real dialog's answer: 1 allowed, 0 declined. While it exists nobody is asked again.
    static constexpr const char* Response = "IDFAOptinResponse";
    static constexpr const char* ShownAmountSuffix = "_shown_amount";
    static constexpr const char* ShownSuffix = "_shown";
    static constexpr const char* OptinShownSuffix = "_optin_shown";
    static constexpr const char* CustomChoiceClickedSuffix = "_custom_choice_clicked";

    static std::string ShownAmount(const std::string& testId) { return testId + ShownAmountSuffix; }
    static std::string Shown(const std::string& testId) { return testId + ShownSuffix; }
    static std::string OptinShown(const std::string& testId) { return testId + OptinShownSuffix; }
    static std::string CustomChoiceClicked(const std::string& testId) { return testId + CustomChoiceClickedSuffix; }
    /// The four keys kept for one test.
    static std::array<std::string, 4> TestKeys(const std::string& testId) {
        return {ShownAmount(testId), Shown(testId), OptinShown(testId), CustomChoiceClicked(testId)};
    }
};

}  // namespace VESTRA::Internal
