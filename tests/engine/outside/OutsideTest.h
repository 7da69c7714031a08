#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/outside/Journal.h"
#include "engine/outside/Outside.h"

namespace Outside::Testing {

/// Every test starts from a fresh process state and drives time itself.
class OutsideTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    /// Ticks in frame-sized steps, as the engine does.
    static void RunFor(double seconds, double frame = 1.0 / 60.0) {
        for (double t = 0; t < seconds - 1e-9; t += frame) Tick(frame);
    }

    /// The journal texts of one service, in order.
    static std::vector<std::string> Texts(const std::string& service) { return Journal::Texts(service); }
};

}  // namespace Outside::Testing
