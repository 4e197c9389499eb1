// The gift certificate report window's logic on both engines: the checked hotel's
// lines are found (its customer number reaches the selection), each issue amount
// counts once in the totals, "Only with balance", the toggle rules, the criteria
// texts, the saved types and staff, and nothing found.

#include "GiftReportFixture.h"
#include "uisettings/IniText.h"

namespace vendrix {

namespace {

using GiftReportForm = TGiftReportTest;

} // namespace

// Report() hands over a report with the one hotel checked for all of 2027, and Sums() runs it and
// adds its rows up by certificate number. An issue amount repeated on each redeem row would give
// 300 for certificate 100 instead of 100.
TEST_F(GiftReportForm, EachIssueAmountCountsOnceAndTheCheckedHotelsLinesAreFound)
{
    auto report = Report();
    const std::map<QString, TSums> sums = Sums(*report);
    // Sums() gives an empty map when RunData() fails, so this stops the test before the sums.at()
    // calls below could throw.
    ASSERT_EQ(sums.size(), std::size(kIssued));
    // Recounted from what was sold and redeemed above.
    double issued = 0, redeemed = 0, reportIssue = 0, reportRedeem = 0;
    for (const auto& [number, amount] : kIssued)
        issued += amount;
    for (const auto& [number, amount] : kRedeemed)
        redeemed += amount;
    for (const auto& [number, s] : sums) {
        reportIssue += s.Issue;
        reportRedeem += s.Redeem;
    }
    // With the fixture's amounts, 100 + 40 + 60 + 25 = 225 issued against 20 + 30 + 50 + 15 = 115
    // redeemed.
    EXPECT_DOUBLE_EQ(reportIssue, issued);
    EXPECT_DOUBLE_EQ(reportRedeem, redeemed);
    // Three redemptions make three rows and the issue adds none of its own, so the 100 must sit on
    // one of them.
    EXPECT_EQ(sums.at(QStringLiteral("100")).Rows, 3);
    EXPECT_DOUBLE_EQ(sums.at(QStringLiteral("100")).Issue, 100);
    // No hotel checked: nothing.
    report->HotelList.Entries[0].Checked = false;
    EXPECT_TRUE(Sums(*report).empty());
}

// The map hands its keys back in string order, so the expected list holds whatever order the
// report sorts its rows in.
TEST_F(GiftReportForm, OnlyWithBalanceKeepsTheCertificatesWithMoneyLeft)
{
    auto report = Report();
    report->OnlyWithBalance = true;
    const std::map<QString, TSums> sums = Sums(*report);
    QStringList numbers;
    for (const auto& [number, s] : sums)
        numbers << number;
    // 100 is spent; 200 has 25 left, 300 and 400 are untouched.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400")}));
}

// Each case clicks its toggles in order on a new report and then compares the whole set that is
// on, so a toggle left on by mistake fails as well as one missing.
TEST_F(GiftReportForm, TheTogglesSwitchOneAnother)
{
    using T = TGiftReportToggle;
    const struct {
        const char* Why;
        std::vector<std::pair<T, bool>> Clicks;
        std::vector<T> On;
        bool ProlongDate;
    } cases[] = {
        {"the default", {}, {grtAll}, false},
        {"a state clears All", {{grtRedeemed, true}}, {grtRedeemed}, false},
        {"states add up", {{grtRedeemed, true}, {grtCanceled, true}}, {grtRedeemed, grtCanceled}, false},
        {"Expired clears the others",
         {{grtRedeemed, true}, {grtProlonged, true}, {grtExpired, true}},
         {grtExpired},
         false},
        {"All clears the others", {{grtExpired, true}, {grtAll, true}}, {grtAll}, false},
        {"Prolonged on allows the prolong date", {{grtProlonged, true}}, {grtProlonged}, true},
        {"a state after Prolonged clears it", {{grtProlonged, true}, {grtIssued, true}}, {grtIssued}, false},
        {"Prolonged off", {{grtProlonged, true}, {grtProlonged, false}}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TGiftCertificateReportXX report;
        // With all sorts off at the start, an issue date sort found below can only come from
        // SetToggle().
        report.Sorts.fill(false);
        for (const auto& [toggle, on] : c.Clicks)
            report.SetToggle(toggle, on);
        // Collected in the order of the enum, not of the clicks, so the On lists in the table must
        // be written in enum order too.
        std::vector<T> on;
        for (int i = 0; i < kGiftReportToggleCount; ++i)
            if (report.Toggles[i])
                on.push_back(T(i));
        EXPECT_EQ(on, c.On);
        EXPECT_EQ(report.ProlongDateEnabled, c.ProlongDate);
        // Any click selects the issue date sort, unless Prolonged ends up on. Prolonged on and
        // then off therefore expects it, while the default case without clicks does not.
        EXPECT_EQ(report.Sorts[grsIssueDate], !c.Clicks.empty() && !c.ProlongDate);
    }
}

// Toggles and Sorts are set directly here, past the rules of SetToggle(), so that combinations can
// be tried one by one. Several sorts may be on at once and SortOrder() has to pick one.
TEST_F(GiftReportForm, TheStatesAndOrderReachTheSelection)
{
    TGiftCertificateReportXX report;
    report.Toggles.fill(false);
    report.Sorts.fill(false);
    // No sort chosen falls back to the expiry date.
    EXPECT_EQ(report.SortOrder(), gcsoExpireDate);
    report.Sorts[grsRedeemDate] = report.Sorts[grsNumber] = true;
    // Redeem date wins over number, and staff, added next, wins over both.
    EXPECT_EQ(report.SortOrder(), gcsoRedeemDate);
    report.Sorts[grsStaff] = true;
    EXPECT_EQ(report.SortOrder(), gcsoUser);
    report.Toggles[grtRedeemed] = report.Toggles[grtPartlyRedeemed] = true;
    EXPECT_EQ(report.StatusSet(), (TGiftCertificateStatusSet{gcsRedeem, gcsRedeemPartly}));
    // Going through SetToggle() clears Redeemed and Partly Redeemed set above, which leaves the
    // expired state alone in the set.
    report.SetToggle(grtExpired, true);
    EXPECT_EQ(report.StatusSet(), (TGiftCertificateStatusSet{gcsExpire}));
    // Prolongations: the prolong date only where it may be chosen, else the expiry.
    report.SetToggle(grtProlonged, true);
    report.Sorts[grsProlongDate] = true;
    EXPECT_EQ(report.SortOrder(), gcsoProlongDate);
    report.Sorts[grsProlongDate] = false;
    EXPECT_EQ(report.SortOrder(), gcsoExpireDate);
}

TEST_F(GiftReportForm, TheCriteriaAndTitleTexts)
{
    // Both settings are written before the report is made, so the texts expected below do not hang
    // on what the database holds.
    THotelSetupTX::SetSettingBool(hsGiftCertificateGlobalEnable, false, 0);
    THotelSetupTX::SetSettingBool(hsGiftCertificateAllowPartlyRedeem, true, 0);
    auto report = Report();
    TGiftCertificateReportTexts texts = report->Texts();
    EXPECT_EQ(texts.Showing, QStringLiteral("Showing: All"));
    EXPECT_EQ(texts.StatusLegend,
              QStringLiteral("Gift Certificate Status: I=Issued, R=Redeemed, C=Canceled, P=Partly Redeemed"));
    // Canceled is clicked before Issued, yet the text names Issued first: it follows a fixed
    // order, not the clicks. The first click also takes "All" away.
    report->SetToggle(grtCanceled, true);
    report->SetToggle(grtIssued, true);
    EXPECT_EQ(report->Texts().Showing, QStringLiteral("Showing: Issued, Canceled"));
    // A period of one day is worded with "on". Only the start of each text is compared, which
    // keeps the date format out of the test. Title changes with Prolonged, while Subject does not.
    report->SetToDate(report->GetFromDate());
    report->SetToggle(grtProlonged, true);
    EXPECT_TRUE(report->Texts().Title.startsWith(QStringLiteral("Prolonged Gift Certificate on ")));
    EXPECT_TRUE(report->Subject().startsWith(QStringLiteral("Gift Certificate on ")));
}

// One report saves and a second, newly built one reads under the same section name, so the checks
// can only have travelled through the settings.
TEST_F(GiftReportForm, TheCheckedTypesAndStaffAreKept)
{
    auto report = Report();
    // The entries are reached by index below, so lists that are too short must end the test here.
    ASSERT_GE(report->Types.size(), 3);
    ASSERT_FALSE(report->Staff.isEmpty());
    report->Types[1].Checked = false;
    report->Staff[0].Checked = false;
    TIniText settings;
    report->SaveProperties(settings, QStringLiteral("GiftCertificateReportForm"));
    auto later = Report();
    later->ReadProperties(settings, QStringLiteral("GiftCertificateReportForm"));
    EXPECT_FALSE(later->Types[1].Checked);
    // An entry left checked must come back checked, which shows that the marks are restored one by
    // one.
    EXPECT_TRUE(later->Types[0].Checked);
    EXPECT_FALSE(later->Staff[0].Checked);
    // The issuing user left out: nothing of theirs.
    ReportCheckList::CheckAll(later->Staff, false);
    EXPECT_TRUE(Sums(*later).empty());
}

// 999 was never issued by the fixture, while 100 was, so the number alone decides between the two
// outcomes.
TEST_F(GiftReportForm, NothingFoundSaysSoAndPrintsNothing)
{
    auto report = Report();
    report->GiftTokenNumber = QStringLiteral("999");
    EXPECT_FALSE(report->PrepareNew());
    // The whole list is compared, so a second message would fail as well.
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
    report->GiftTokenNumber = QStringLiteral("100");
    EXPECT_TRUE(report->PrepareNew());
}

} // namespace vendrix
