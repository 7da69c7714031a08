#include <gtest/gtest.h>

#include <string>

#include "Project/Scripts/Advertising/Up_Check_Connection_Pop.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "Project/Scripts/UI/Up_Check_Connection_Pop_Builder.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Advertising::Up_Check_Connection_Pop;
using Vorn::Data::CurrencyType;
using Vorn::UI::Up_Check_Connection_Pop_Builder;

/// The phone loses its network once the menu is up: the rewarded video that had loaded expires and
/// no new one loads.
void LoseTheNetwork() {
    const std::string unit = VESTRA::Core::VESTRA::GetAdUnitId(VESTRA::Ads::AdUnitType::Rewarded);
    Outside::DeviceFacts::SetReachability(Outside::NetworkReachability::NotReachable);
    Outside::AdMediation::Test::FailLoads(unit, -1, {-1009, "No network"});
    Outside::AdMediation::Test::SetReady(unit, false);
}

class RewardedGateSession : public ::testing::Test {
protected:
    Up_Check_Connection_Pop& Banner() { return s.Service<Up_Check_Connection_Pop>(); }
    float BannerY() { return Banner().GetComponent<Engine::RectTransform>()->AnchoredPosition().y; }

    PlayedSession s;
};

TEST_F(RewardedGateSession, AVideoAskedForWithNoneReadyShowsTheNoConnectionBanner) {
    ASSERT_TRUE(s.Launch());
    EXPECT_FLOAT_EQ(BannerY(), Up_Check_Connection_Pop_Builder::kHiddenY) << "at rest above the top edge";
    EXPECT_FALSE(Banner().IsEnabled());
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_EQ(s.Screen(), "run");
    ASSERT_TRUE(s.WaitForScreen("continue offer", 120.0)) << "the balloon left alone meets an obstacle";
    const int gold = s.Record().CurrencyDictionary.at(CurrencyType::Gold);

    // The offer came up with its video button; the video expires before the player taps it.
    LoseTheNetwork();
    ASSERT_TRUE(s.Tap("Watch video", 0.0));
    // The gate slid the banner in and told the offer no video came; the offer declined and hid the
    // banner at once: it jumped to its target on top of everything and is sliding back (the tap
    // was fed a frame or two ago).
    EXPECT_TRUE(Banner().IsEnabled());
    EXPECT_GE(BannerY(), Up_Check_Connection_Pop_Builder::kShownY);
    EXPECT_LT(BannerY(), Up_Check_Connection_Pop_Builder::kShownY + 15.0f) << "fully on screen";
    EXPECT_EQ(s.TextAt("Up_Check_Connection_Pop/Text"), "No internet connection");
    const auto& banner = Banner().GetSceneObject();
    const auto* popups = Engine::SceneObject::Find("Popups");
    ASSERT_NE(popups, nullptr);
    EXPECT_EQ(banner.GetTransform().Parent(), popups->GetTransform().Parent()) << "on the interface canvas";
    EXPECT_GT(banner.GetTransform().GetSiblingIndex(), popups->GetTransform().GetSiblingIndex())
        << "drawn above the popups";
    EXPECT_FALSE(Banner().IsTimerRunning());
    s.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(BannerY(), Up_Check_Connection_Pop_Builder::kHiddenY) << "back at rest";
    EXPECT_FALSE(Banner().IsEnabled());
    EXPECT_NE(s.Screen(), "continue offer");
    EXPECT_NE(s.Screen(), "run") << "no continue without a video";
    EXPECT_EQ(s.Record().CurrencyDictionary.at(CurrencyType::Gold), gold);
}

}  // namespace
