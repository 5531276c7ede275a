// The removal rules: the defaults, and what the options may change.
#include <gtest/gtest.h>

#include "crosscheck/removal_rules.h"

TEST(RemovalRules, DefaultsRemoveWhatTheOtherLogContradicts) {
    RemovalRules rules;
    EXPECT_EQ(rules.Describe(), "nil, busted-call, busted-exchange, wrong-band, band-unclear");
    EXPECT_FALSE(rules.Removes(CrossVerdict::Dupe));
    EXPECT_FALSE(rules.Removes(CrossVerdict::Confirmed));
    EXPECT_FALSE(rules.Removes(CrossVerdict::Unique));
    EXPECT_FALSE(rules.Removes(CrossVerdict::NotCheckable));
    // Out-of-period QSOs are removed although Describe does not list them. The next test has Keep
    // refuse that same verdict.
    EXPECT_TRUE(rules.Removes(CrossVerdict::OutOfPeriod));
}

TEST(RemovalRules, OptionsChangeTheListAndRefuseWhatCannotChange) {
    RemovalRules rules;
    std::string error;
    // Both calls start from the default list: the two added verdicts end up behind the defaults,
    // and the kept one drops out of the middle.
    ASSERT_TRUE(rules.Remove("unique,not-checkable", error)) << error;
    ASSERT_TRUE(rules.Keep("busted-exchange", error)) << error;
    EXPECT_EQ(rules.Describe(), "nil, busted-call, wrong-band, band-unclear, unique, not-checkable");
    for (const char* bad : {"confirmed", "out-of-period", "nill", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(rules.Keep(bad, error));
        EXPECT_FALSE(error.empty());
    }
    // A refused option must leave the rules untouched, so this is the same string as before the
    // loop.
    EXPECT_EQ(rules.Describe(), "nil, busted-call, wrong-band, band-unclear, unique, not-checkable");
}
