#pragma once

#include <string>

#include "sdk/Scripts/Ravlo/Ravlo.h"

namespace VESTRA::Ravlo {

/// What tells one ad format's Ravlo apart from the others: its word in keys and log texts, the
/// three log texts that do not follow the word, and how the ceiling reaches the ad unit.
struct Texts_Ravlo_Format {
    /// "banner", "interstitial" or "rewarded".
    const char* Word;
    /// First line of the ceiling after a load.
    const char* TryingToSetCeiling;
    /// Line when the ceiling after a load is not computed (followed by the mode text).
    const char* NotComputed;
    /// Ceiling line of the first ceiling (followed by the ceiling).
    const char* FirstCeiling;
    /// Sets an extra parameter of the format's ad unit on the ad-mediation SDK.
    void (*SetExtraParameter)(const std::string& adUnit, const std::string& key, const std::string& value);
};

/// The CPM history and ceilings of one ad format. The banner, interstitial and rewarded classes
/// each hold one. History: five saved floats "ravlo_" + slot + "_" + format + "_cpm"; settings are
/// read lazily and cached for the process (a cached 0 or Undefined is read again).
class Ravlo_Format {
public:
    explicit Ravlo_Format(Texts_Ravlo_Format texts) : _texts(texts) {}

    bool Enabled();
    Ravlo::Mode FormatMode();
    Ravlo::Mode StartMode();
    Ravlo::FirstSessionMode FirstSessionMode();
    float Step();
    float ResetStep();
    float StartStep();

    /// Records the CPM of a loaded ad.
    void SetCpm(float cpm);
    /// The saved CPM of the mode's slot (0 for modes without a slot or an absent value).
    float GetCpm(Ravlo::Mode mode) const;
    /// The highest CPM when `cpm` fell below the reset fraction of it.
    float ValidateCpm(float cpm);
    /// After a load: records `cpm` (revenue x 1000) and sets the ceiling from the mode's slot.
    void SetCeiling(const std::string& adUnit, float cpm);
    /// Before each request: the start ceiling, for the first ad of a later session only.
    void SetFirstCeiling(const std::string& adUnit);
    void SetFirstSessionFirstImpressionCeiling(const std::string& adUnit);

    /// The saved-key name of a slot ("first_session_first", ..., "highest").
    std::string SlotKey(const char* slot) const;
    bool IsFirstImpression() const { return _firstImpression; }
    /// Back to the state of a fresh process (the saved history stays). For tests.
    void ResetForTests();

private:
    std::string Key(const char* suffix) const;
    float ReadStep(float& cache, const char* suffix, float fallback);
    void SetCeilingParameter(const std::string& adUnit, float ceiling);
    std::string Word() const { return _texts.Word; }

    Texts_Ravlo_Format _texts;
    bool _firstImpression = true;
    Ravlo::FirstSessionMode _firstSessionMode = Ravlo::FirstSessionMode::Undefined;
    Ravlo::Mode _startMode = Ravlo::Mode::Undefined;
    Ravlo::Mode _mode = Ravlo::Mode::Undefined;
    float _startStep = 0.0f;
    float _step = 0.0f;
    float _resetStep = 0.0f;
};

}  // namespace VESTRA::Ravlo
