#pragma once

#include <optional>
#include <string>

#include "Builder/BuildInfoData.h"
#include "Builder/Framework/AutoCreateManager.h"

namespace Builder {

/// The build record of this build, read from the resource "BuildInfo" when the component wakes
/// (the first read of Data creates it), and the build number the previous launch stored.
class BuildInfo : public Framework::AutoCreateManager<BuildInfo> {
public:
    static constexpr const char* ResourceName = "BuildInfo";
    static constexpr const char* LastRunBuildNumberKey = "LastRunBuildNumber";

    /// The record; null when the resource is missing or unreadable. Creates the component.
    static const BuildInfoData* Data();
    /// Data's build number, or "" without a record.
    static std::string BuildNumber();
    /// Data's app version, or "" without a record.
    static std::string AppVersion();
    /// A record exists and its build number differs from the previous launch's.
    static bool HasBuildNumberChanged();
    /// What the previous launch stored ("" when nothing).
    static inline std::string LastRunBuildNumber;

protected:
    void Awake() override;

private:
    std::optional<BuildInfoData> _data;
};

}  // namespace Builder
