/*
 * Pins down how the KQ::Expansion preference helpers lay out their data in Engine::Prefs. A single
 * value is text under "Constants_" plus its name, while a list is an integer count plus one text
 * entry per index. The tests write through one side and read through the other, so a change of key
 * or text format fails even when set and get still agree with each other. Relaunch replaces the
 * runtime on the same folder to show that values reached storage.
 */
#include "Plugins/KQ/Runtime/Expansion.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/core/Prefs.h"

using namespace KQ;
using Engine::Prefs;

class ExpansionPrefsTest : public FrameworkFixture {};

TEST_F(ExpansionPrefsTest, SingleValueLivesUnderConstantsKeyAsText) {
    EXPECT_EQ(Expansion::PrefGet<int>("LevelCount", 0), 0);
    EXPECT_FALSE(Prefs::HasKey("Constants_LevelCount")) << "a read must not create the entry";

    Expansion::PrefSet<int>("LevelCount", 3);
    // The number is stored as a string entry, so it is read with GetString; the "absent" default
    // separates a missing key from an empty text.
    EXPECT_EQ(Prefs::GetString("Constants_LevelCount", "absent"), "3");
    EXPECT_EQ(Expansion::PrefGet<int>("LevelCount", 0), 3);

    // The write is flushed: a later launch reads it.
    Relaunch();
    EXPECT_EQ(Prefs::GetString("Constants_LevelCount", "absent"), "3");
    EXPECT_EQ(Expansion::PrefGet<int>("LevelCount", 0), 3);
}

TEST_F(ExpansionPrefsTest, NegativeAndOtherKindsRoundTrip) {
    Expansion::PrefSet<int>("n", -42);
    EXPECT_EQ(Prefs::GetString("Constants_n"), "-42");
    EXPECT_EQ(Expansion::PrefGet<int>("n", 0), -42);
    Expansion::PrefSet<bool>("b", true);
    // The capital letter is part of the stored format; data already saved depends on it.
    EXPECT_EQ(Prefs::GetString("Constants_b"), "True");
    EXPECT_TRUE(Expansion::PrefGet<bool>("b", false));
    Expansion::PrefSet<double>("d", 0.1);
    // 0.1 has no exact binary form, so exact equality holds only if the text carries enough digits
    // to restore the same double.
    EXPECT_EQ(Expansion::PrefGet<double>("d", 0.0), 0.1);
    Expansion::PrefSet<float>("f", 1.5f);
    EXPECT_EQ(Expansion::PrefGet<float>("f", 0.0f), 1.5f);
    // Blanks at both ends and a comma must survive, so text may be neither trimmed nor split.
    Expansion::PrefSet<std::string>("s", std::string(" text, with blanks "));
    EXPECT_EQ(Expansion::PrefGet<std::string>("s", ""), " text, with blanks ");
    Expansion::PrefSet<TimeSpan>("t", TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(Expansion::PrefGet<TimeSpan>("t", TimeSpan()), TimeSpan(1, 2, 3, 4));
    Expansion::PrefSet<DateTime>("dt", DateTime(2025, 3, 7, 14, 5, 9));
    EXPECT_EQ(Expansion::PrefGet<DateTime>("dt", DateTime()), DateTime(2025, 3, 7, 14, 5, 9));
    // An absent key gives the default back through its text.
    EXPECT_EQ(Expansion::PrefGet<long long>("missing", -7LL), -7LL);
}

TEST_F(ExpansionPrefsTest, ShorterListDeletesLeftoverItems) {
    Expansion::PrefListSet<int>("Npcs", {7, 2, 9});
    EXPECT_EQ(Prefs::GetInt("Constants_ListNpcsCount", -1), 3);
    EXPECT_EQ(Prefs::GetString("Constants_ListNpcs0"), "7");
    EXPECT_EQ(Prefs::GetString("Constants_ListNpcs1"), "2");
    EXPECT_EQ(Prefs::GetString("Constants_ListNpcs2"), "9");

    // Going from three items to one overwrites index 0 and must remove indices 1 and 2, which
    // would otherwise stay behind as orphans.
    Expansion::PrefListSet<int>("Npcs", {4});
    EXPECT_EQ(Prefs::GetInt("Constants_ListNpcsCount", -1), 1);
    EXPECT_EQ(Prefs::GetString("Constants_ListNpcs0"), "4");
    EXPECT_FALSE(Prefs::HasKey("Constants_ListNpcs1"));
    EXPECT_FALSE(Prefs::HasKey("Constants_ListNpcs2"));

    Relaunch();
    EXPECT_EQ(Expansion::PreListfGet<int>("Npcs"), std::vector<int>{4});
}

TEST_F(ExpansionPrefsTest, TwoDigitIndicesHaveNoPadding) {
    // Twelve items reach index 11, whose value is 100 + 11 = 111. The key ends in the plain "11",
    // not in a padded "011".
    std::vector<int> items(12);
    for (int i = 0; i < 12; ++i) items[static_cast<size_t>(i)] = 100 + i;
    Expansion::PrefListSet<int>("L", items);
    EXPECT_EQ(Prefs::GetString("Constants_ListL11"), "111");
    EXPECT_FALSE(Prefs::HasKey("Constants_ListL011"));
    EXPECT_EQ(Expansion::PreListfGet<int>("L"), items);
}

TEST_F(ExpansionPrefsTest, EmptyListStoresZeroAndDeletesEveryOldItem) {
    Expansion::PrefListSet<int>("Npcs", {1, 2});
    Expansion::PrefListSet<int>("Npcs", {});
    EXPECT_TRUE(Prefs::HasKey("Constants_ListNpcsCount"));
    // The default of -1 shows that the 0 was really stored: an empty list keeps its count entry.
    EXPECT_EQ(Prefs::GetInt("Constants_ListNpcsCount", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("Constants_ListNpcs0"));
    EXPECT_FALSE(Prefs::HasKey("Constants_ListNpcs1"));
    EXPECT_TRUE(Expansion::PreListfGet<int>("Npcs").empty());
}

TEST_F(ExpansionPrefsTest, ListWithoutCountReadsNoItem) {
    Prefs::SetString("Constants_ListNpcs0", "not a number");  // would fail if it were read
    EXPECT_TRUE(Expansion::PreListfGet<int>("Npcs").empty());
}

TEST_F(ExpansionPrefsTest, ItemPromisedByCountButAbsentFailsExceptForText) {
    // The count promises two items but only index 0 exists. The absent one reads as empty text,
    // which is a valid string but cannot be parsed as an int.
    Prefs::SetInt("Constants_ListGapCount", 2);
    Prefs::SetString("Constants_ListGap0", "5");
    EXPECT_THROW(Expansion::PreListfGet<int>("Gap"), FormatException);
    EXPECT_EQ(Expansion::PreListfGet<std::string>("Gap"), (std::vector<std::string>{"5", ""}));
}

TEST_F(ExpansionPrefsTest, StoredTextOutOfRangeFailsWithOverflow) {
    // 3000000000 is above the int limit of 2147483647 yet fits in 64 bits, so the same entry fails
    // or succeeds depending on the type asked for.
    Prefs::SetString("Constants_Big", "3000000000");
    EXPECT_THROW(Expansion::PrefGet<int>("Big", 0), OverflowException);
    EXPECT_EQ(Expansion::PrefGet<std::int64_t>("Big", 0), 3000000000LL);
}
