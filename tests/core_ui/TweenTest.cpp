#include "core/ui/Tween.h"

#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace vendrix {

namespace {

std::vector<double> Animate(TEasingFunction AEasing, int ADuration, int AInterval, bool AWaitFirst)
{
    std::vector<double> calls;
    RunAnimation(AEasing, ADuration, AInterval, AWaitFirst, [&](double v) { calls.push_back(v); });
    return calls;
}

bool NonDecreasing(const std::vector<double>& AV)
{
    for (size_t i = 1; i < AV.size(); ++i)
        if (AV[i] < AV[i - 1])
            return false;
    return true;
}

} // namespace

TEST(TweenTest, StepsFromZeroToOneAboutEveryInterval)
{
    QElapsedTimer timer;
    timer.start();
    const auto calls = Animate(LinearEasing, 100, 5, false);
    EXPECT_GE(timer.elapsed(), 100);
    ASSERT_GE(calls.size(), 10u);
    EXPECT_LE(calls.size(), 30u);
    EXPECT_EQ(calls.front(), 0.0);
    EXPECT_EQ(calls.back(), 1.0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 1.0), 1) << "one call at the end";
    EXPECT_TRUE(NonDecreasing(calls));
}

TEST(TweenTest, WithoutIntervalItRunsAsFastAsItCanAndEndsAtOne)
{
    const auto calls = Animate(LinearEasing, 100, 0, false);
    EXPECT_GT(calls.size(), 30u);
    EXPECT_EQ(calls.back(), 1.0);
    EXPECT_TRUE(NonDecreasing(calls));
}

TEST(TweenTest, WaitFirstSkipsTheCallAtZero)
{
    const auto calls = Animate(LinearEasing, 100, 5, true);
    ASSERT_FALSE(calls.empty());
    EXPECT_GT(calls.front(), 0.0);
    EXPECT_EQ(calls.back(), 1.0);
}

TEST(TweenTest, DurationsWithoutTime)
{
    EXPECT_TRUE(Animate(LinearEasing, -1, 5, false).empty());
    EXPECT_EQ(Animate(BackOutEasing, 0, 5, false), std::vector<double>{1.0}) << "no division by zero: the end at once";
}

TEST(TweenTest, BackOutOvershootsAndSettles)
{
    EXPECT_NEAR(static_cast<double>(BackOutEasing(0)), 0.0, 1e-12);
    EXPECT_EQ(BackOutEasing(1), 1.0L);
    EXPECT_GT(BackOutEasing(0.8), 1.0L);
    EXPECT_NEAR(static_cast<double>(BackOutEasing(0.6)), 1.0996, 1e-3);
    EXPECT_EQ(LinearEasing(0.37), static_cast<long double>(0.37));
    EXPECT_EQ(DefaultEasing, &BackOutEasing);
}

} // namespace vendrix
