/*
 * Checks the text form of the build record and the small server address type next to it. The
 * record is parsed in the constructor and written by ToString, and the tests cover both directions
 * as well as the texts that must be refused.
 */
#include "Builder/BuildInfoData.h"

#include <gtest/gtest.h>

#include "Builder/EnvironmentData.h"

namespace {

using Builder::BuildInfoData;

TEST(BuildInfoData, ReadsTheRecordLineByLine) {
    // Mixes line ends, blank lines, a line without a colon and an unknown key, all of which are
    // passed over. Blanks around a value are trimmed and "TRUE" is read without regard to case.
    BuildInfoData data(
        "[BuildInfo]\r\nAppVersion: 1.2.3\n\nBuildNumber: 123 \nno colon here\n BuildDate: x\n"
        "IsRetail:  TRUE \nIsUnityDevelopment: false\nUnknown: 1\nProductName: a: b\nBuildNumber: 124\n");
    EXPECT_EQ(data.AppVersion, "1.2.3");
    EXPECT_EQ(data.BuildNumber, "124") << "a repeated key overwrites";
    EXPECT_FALSE(data.BuildDate.has_value()) << "a key beginning with a blank is no key";
    EXPECT_TRUE(data.IsRetail);
    EXPECT_FALSE(data.IsUnityDevelopment);
    EXPECT_EQ(data.ProductName, "a: b") << "split at the first colon";
    EXPECT_FALSE(data.CompanyName.has_value());
}

TEST(BuildInfoData, RejectsWhatIsNoRecord) {
    // The header has to open the text exactly: a missing bracket or a leading blank is enough for
    // a refusal.
    for (const char* text : {"", "BuildInfo\nBuildNumber: 1", " [BuildInfo]\n"}) {
        try {
            BuildInfoData data(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Not a BuildInfo");
        }
    }
    // The header is right here, but a flag that is neither true nor false rejects the whole
    // record.
    EXPECT_THROW(BuildInfoData("[BuildInfo]\nIsRetail: yes\n"), std::invalid_argument);
}

TEST(BuildInfoData, WritesWhatItReads) {
    BuildInfoData data;
    data.AppVersion = "1.0.0";
    data.BuildNumber = "7";
    data.IsRetail = true;
    const std::string text = data.ToString();
    // Unset fields are written with an empty value, so the set of lines stays the same.
    EXPECT_EQ(text,
              "[BuildInfo]\nAppVersion: 1.0.0\nBuildNumber: 7\nBuildDate: \nIsRetail: True\nIsUnityDevelopment: False\n"
              "CompanyName: \nProductName: \niPhoneBundleIdentifier: \n");
    BuildInfoData back(text);
    EXPECT_EQ(back.BuildNumber, "7");
    EXPECT_TRUE(back.IsRetail);
}

TEST(EnvironmentData, EqualityHashAndAddress) {
    Builder::EnvironmentData a{"host", 443, true};
    Builder::EnvironmentData b{"host", 443, true};
    Builder::EnvironmentData c{"host", 443, false};
    EXPECT_TRUE(a == b);
    // The secure flag takes part in the comparison and also picks the scheme of the address.
    EXPECT_TRUE(a != c);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.ToString(), "https://host:443");
    EXPECT_EQ(c.ToString(), "http://host:443");
    EXPECT_EQ(Builder::EnvironmentData::ProductionEnv.ServerPort, 50051);
}

}  // namespace
