#pragma once

#include <gtest/gtest.h>

#include "RunComposition.h"

namespace RunTest {

/// A fresh run composition per test.
class RunFixture : public ::testing::Test, public RunComposition {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

}  // namespace RunTest
