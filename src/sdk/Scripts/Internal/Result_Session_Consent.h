#pragma once

namespace VESTRA::Internal {

/// The outcome of the consent flow that the SDK root hands on before the ads start.
struct Result_Session_Consent {
    bool NeedsConsent = false;
    bool AdsConsent = false;
};

}  // namespace VESTRA::Internal
