#pragma once

#include <string>

namespace VESTRA::Core {

/// What the ad stack reads of the game it is built into: the debug options' ad switches, the
/// continue offer's flags of the current game, the game's saved counter of won challenge levels
/// and the game settings. The SDK declares it so that it never includes the game; the game fills
/// the slots when it registers with the runtime (the continue offer fills its flags when it is
/// built). An empty slot reads as in a game without a debug panel, a continue offer, a won level
/// or a setting: interstitials allowed, ads on, no continue used, 0 levels, the caller's default.
/// Main thread only.
struct Bridge_Game_Ads {
    /// `SROptions.CanShowInter`: the debug panel allows interstitials.
    bool (*CanShowInter)() = nullptr;
    /// `SROptions.IsAdDisabled`: the debug panel switched every ad off.
    bool (*IsAdDisabled)() = nullptr;
    /// `Manager_Continue.continueUsed`: the rewarded-video continue was chosen in this game.
    bool (*IsContinueUsed)() = nullptr;
    /// `Manager_Continue.payUsed`: a gold continue was paid in this game.
    bool (*IsPayUsed)() = nullptr;
    /// The saved counter "LevelCount" (challenge levels won). May throw when the saved text is
    /// not a number; the gate logs that and reads 0.
    int (*LevelCount)() = nullptr;
    /// The game settings store's typed reads: the value under `key`, else `defaultValue`.
    std::string (*GetStringValue)(const std::string& key, const std::string& defaultValue) = nullptr;
    int (*GetIntValue)(const std::string& key, int defaultValue) = nullptr;
    float (*GetFloatValue)(const std::string& key, float defaultValue) = nullptr;
    bool (*GetBoolValue)(const std::string& key, bool defaultValue) = nullptr;

    static Bridge_Game_Ads& Current();

    static bool ReadCanShowInter() { return Current().CanShowInter ? Current().CanShowInter() : true; }
    static bool ReadIsAdDisabled() { return Current().IsAdDisabled ? Current().IsAdDisabled() : false; }
    static bool ReadIsContinueUsed() { return Current().IsContinueUsed ? Current().IsContinueUsed() : false; }
    static bool ReadIsPayUsed() { return Current().IsPayUsed ? Current().IsPayUsed() : false; }
    static int ReadLevelCount() { return Current().LevelCount ? Current().LevelCount() : 0; }
    static std::string ReadString(const std::string& key, const std::string& defaultValue) {
        return Current().GetStringValue ? Current().GetStringValue(key, defaultValue) : defaultValue;
    }
    static int ReadInt(const std::string& key, int defaultValue) {
        return Current().GetIntValue ? Current().GetIntValue(key, defaultValue) : defaultValue;
    }
    static float ReadFloat(const std::string& key, float defaultValue) {
        return Current().GetFloatValue ? Current().GetFloatValue(key, defaultValue) : defaultValue;
    }
    static bool ReadBool(const std::string& key, bool defaultValue) {
        return Current().GetBoolValue ? Current().GetBoolValue(key, defaultValue) : defaultValue;
    }
};

}  // namespace VESTRA::Core
