#pragma once
// The base of every test: after each test every service point (core/ServicePoint.h)
// is put back to what the test program's registrations installed, so a test that
// installs a fake, a prompter or a hook never undoes it by hand and never leaves
// it to the next test. The test mains call it once, after RegisterAreasUnderTest().

#include "core/ServicePoint.h"

#include <gtest/gtest.h>

namespace vendrix {

class TServicePointReset : public ::testing::EmptyTestEventListener {
public:
    static void Install()
    {
        TServicePoints::KeepAll();
        ::testing::UnitTest::GetInstance()->listeners().Append(new TServicePointReset);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { TServicePoints::RestoreAll(); }
};

} // namespace vendrix
