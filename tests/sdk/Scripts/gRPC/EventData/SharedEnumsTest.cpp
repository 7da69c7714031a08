/*
 * Checks the shared platform, ad unit and network enums against literal listings of their
 * descriptors, then compares two separate Platform enums whose numbers are swapped. The listings
 * fix file name, package, value names and numbers together, so renaming or renumbering a value
 * fails here.
 */
#include <gtest/gtest.h>

#include "../WireTestSupport/WireTestSupport.h"

#include "sdk/Scripts/Bryl/gRPCOut/Core/Event/Reflection_Event.h"
#include "sdk/Scripts/gRPC/Tessel/Reflection_Ad_Unit.h"
#include "sdk/Scripts/gRPC/Tessel/Reflection_Network.h"
#include "sdk/Scripts/gRPC/Wellknown/Reflection_Platform.h"

namespace {

TEST(SharedEnums, FilesAsListed) {
    using namespace Pkw::Io;
    EXPECT_EQ(WireTest::Describe(Wellknown::Type::Reflection_Platform::Descriptor()),
              "file type/platform.proto package type\n"
              "enum Platform: PLATFORM_UNSPECIFIED=0 PLATFORM_IOS=1 PLATFORM_ANDROID=2\n");
    EXPECT_EQ(WireTest::Describe(Tessel::Types::Reflection_Ad_Unit::Descriptor()),
              "file types/ad_unit.proto package types\n"
              "enum AdUnit: AD_UNIT_UNSPECIFIED=0 AD_UNIT_REWARDED=1 AD_UNIT_INTERSTITIAL=2 AD_UNIT_BANNER=3\n");
    // The numbers run from 0 to 29 with a gap at 4, between NETWORK_ADWORDS=3 and
    // NETWORK_APPLOVIN=5.
    EXPECT_EQ(WireTest::Describe(Tessel::Types::Reflection_Network::Descriptor()),
              "file types/network.proto package types\n"
              "enum Network: NETWORK_UNSPECIFIED=0 NETWORK_A4G=1 NETWORK_ADTRUE=2 NETWORK_ADWORDS=3 "
              "NETWORK_APPLOVIN=5 NETWORK_FACEBOOK=6 NETWORK_FYBER=7 NETWORK_IRONSOURCE=8 NETWORK_MINTEGRAL=9 "
              "NETWORK_OGURY=10 NETWORK_SEARCHADS=11 NETWORK_SMAATO=12 NETWORK_TAPJOY=13 NETWORK_TIKTOK=14 "
              "NETWORK_UNITY=15 NETWORK_VUNGLE=16 NETWORK_SNAP=17 NETWORK_ADMOB=18 NETWORK_APPSTORE=19 "
              "NETWORK_PLAYSTORE=20 NETWORK_APPLOVIN_PROBABILISTIC=21 NETWORK_MOPUB=22 NETWORK_LINE=23 "
              "NETWORK_INMOBI=24 NETWORK_OFF_FACEBOOK=25 NETWORK_INSTAGRAM=26 NETWORK_ADJUST=27 "
              "NETWORK_FACEBOOK_MESSENGER=28 NETWORK_SNAP_AUDIENCE=29\n");
    // Looking up a number the enum does not declare returns null, which confirms that 4 is unused.
    EXPECT_EQ(Tessel::Types::Reflection_Network::Descriptor()->FindEnumTypeByName("Network")->FindValueByNumber(4),
              nullptr);
}

TEST(SharedEnums, TheTwoPlatformsNumberTheOtherWayRound) {
    namespace wellknown = Pkw::Io::Wellknown::Type;
    namespace event = Pkw::Io::Bryl::Core::Event;
    EXPECT_EQ(wellknown::PLATFORM_IOS, 1);
    EXPECT_EQ(wellknown::PLATFORM_ANDROID, 2);
    EXPECT_EQ(event::PLATFORM_ANDROID, 1);
    EXPECT_EQ(event::PLATFORM_IOS, 2);
    // Being distinct types, the two enums do not convert to each other implicitly. A cast through
    // the number would turn iOS into Android, since 1 means PLATFORM_IOS in one and
    // PLATFORM_ANDROID in the other.
    static_assert(!std::is_same_v<wellknown::Platform, event::Platform>);
    EXPECT_EQ(::type::Platform_Name(wellknown::Platform(1)), "PLATFORM_IOS");
    EXPECT_EQ(::event::v1::Platform_Name(event::Platform(1)), "PLATFORM_ANDROID");
}

}  // namespace
