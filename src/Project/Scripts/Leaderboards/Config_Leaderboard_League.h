#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Project/Scripts/Items/Skins/SkinItem.h"
#include "engine/core/Color.h"
#include "engine/media/AnimationCurve.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Sprite.h"

namespace Vorn::Leaderboards {

class Provider_Leaderboard_League_Configs;

/// One league's authored look and content: its texts, bots, gift and colours.
class Config_Leaderboard_League {
public:
    static constexpr int CloudLayers = 7;

    // Localization
    const std::string& LeagueNameLocalizationKey() const { return _leagueNameLocalizationKey; }
    /// Its translation fills the parameter "PERCENT" of the new-league screen.
    const std::string& PercentLocalizationKey() const { return _percentLocalizationKey; }
    const std::string& NewLeagueLabelLocalizationKey() const { return _newLeagueLabelLocalizationKey; }
    // Bots
    std::int32_t BotsCountInLeague() const { return _botsCountInLeague; }
    /// A bot's position in [0, 1] to a fraction of the league's score span.
    const Engine::AnimationCurve& BotsScoreCurve() const { return _botsScoreCurve; }
    // Gift
    /// The skin given when the league is completed.
    const std::shared_ptr<Items::Skins::SkinItem>& GiftToComplete() const { return _giftToComplete; }
    const Engine::SpritePtr& GiftEntire() const { return _giftEntire; }
    const Engine::SpritePtr& GiftBox() const { return _giftBox; }
    const Engine::SpritePtr& GiftCap() const { return _giftCap; }
    // Cup
    const Engine::SpritePtr& Cup() const { return _cup; }
    // Decoration
    const Engine::SpritePtr& BottomLeftDecoration() const { return _bottomLeftDecoration; }
    const Engine::SpritePtr& BottomRightDecoration() const { return _bottomRightDecoration; }
    // Colors
    /// The players list's gradient.
    Engine::Color BackgroundColor() const { return _backgroundColor; }
    /// Its first two colour keys colour the screen backgrounds.
    const Engine::Gradient& BackgroundGradient() const { return _backgroundGradient; }
    /// The bots' row lines and the new-league hint.
    Engine::Color LeagueRankBackgroundColor() const { return _leagueRankBackgroundColor; }
    Engine::Color LeagueRankDecorationColor() const { return _leagueRankDecorationColor; }
    /// The new-league screen's light and the gift screen's circle.
    Engine::Color BackgroundLightColor() const { return _backgroundLightColor; }
    Engine::Color FirstCloudColor() const { return _cloudColors[0]; }
    Engine::Color SecondCloudColor() const { return _cloudColors[1]; }
    Engine::Color ThirdCloudColor() const { return _cloudColors[2]; }
    Engine::Color FourthCloudColor() const { return _cloudColors[3]; }
    Engine::Color FifthCloudColor() const { return _cloudColors[4]; }
    Engine::Color SixCloudColor() const { return _cloudColors[5]; }
    Engine::Color SeventhCloudColor() const { return _cloudColors[6]; }

private:
    friend class Provider_Leaderboard_League_Configs;

    std::string _leagueNameLocalizationKey;
    std::string _percentLocalizationKey;
    std::string _newLeagueLabelLocalizationKey;
    std::int32_t _botsCountInLeague = 0;
    Engine::AnimationCurve _botsScoreCurve;
    std::shared_ptr<Items::Skins::SkinItem> _giftToComplete;
    Engine::SpritePtr _giftEntire, _giftBox, _giftCap, _cup, _bottomLeftDecoration, _bottomRightDecoration;
    Engine::Color _backgroundColor, _leagueRankBackgroundColor, _leagueRankDecorationColor, _backgroundLightColor;
    Engine::Gradient _backgroundGradient;
    std::array<Engine::Color, CloudLayers> _cloudColors{};
};

}  // namespace Vorn::Leaderboards
