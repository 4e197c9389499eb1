/*
 * Pins down the fixed texts and codes of the core library: conversions between enum members and
 * strings, the splitting of reservation numbers, and the tables that give a member its display
 * text. The conversions get unreadable input as well as good input, so their fallback values are
 * part of what callers may rely on. The tables are indexed by the enum value itself, which is why
 * their sizes are checked along with sample entries. The tests share no state and can run in any
 * order.
 */
#include "core/CodeTexts.h"
#include "core/ReportAutomationTexts.h"
#include "core/TemplateTexts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(CodeTexts, StatusAndTypeListsForSqlFilters)
{
    // One number per member, in ascending order, joined by a comma without a space. The none
    // members are not skipped: three members in the third check give three numbers. An empty set
    // gives an empty text, which a caller building an SQL list must handle itself.
    EXPECT_EQ(TStringRes::ReservationStatusToCSV({rsConfirmed, rsNoShow}), QString("0,8"));
    EXPECT_EQ(TStringRes::ReservationStatusToCSV({}), QString());
    EXPECT_EQ(TStringRes::ReservationStatusToCSV({rsNone, rsInhouse, rsCancelled}), QString("5,7,9"));
    EXPECT_EQ(TStringRes::ReservationTypeToCSV({rtNone, rtSingle}), QString("0,8"));
}

TEST(CodeTexts, SmokerStatusTexts)
{
    // Case does not matter, but the whole word is needed: NO is read, y is not. Unrecognised text
    // becomes ssUnknown instead of raising.
    EXPECT_EQ(TStringRes::StrToSmoker("yes"), ssSmoker);
    EXPECT_EQ(TStringRes::StrToSmoker("NO"), ssNotSmoker);
    EXPECT_EQ(TStringRes::StrToSmoker(""), ssUnknown);
    EXPECT_EQ(TStringRes::StrToSmoker("y"), ssUnknown);
    EXPECT_EQ(TStringRes::SmokerToStr(ssUnknown), QString("Unknown"));
    EXPECT_EQ(TStringRes::SmokerToStr(ssSmoker), QString("Yes"));
}

TEST(CodeTexts, SplitReservationNumber)
{
    // A failed split still writes both outputs: -999 for a reference that could not be read, -1
    // for a missing guest. The halves are read independently, so x/2 gives -999 and 2. If the
    // delimiter is empty or not found, neither half is read, not even the 123.
    struct Case {
        const char *text, *delimiter;
        int reference, guest;
        bool ok;
    };
    const Case cases[] = {
        {"123/2", "/", 123, 2, true},  {"123", "/", -999, -1, false}, {"123/", "/", 123, -1, false},
        {"x/2", "/", -999, 2, false},  {"-5/0", "/", -5, 0, true},    {"123/2", "", -999, -1, false},
        {"1--2", "--", 1, -2, false}, // only the first character of the delimiter is skipped
    };
    for (const Case& c : cases) {
        // Both start at 0, so an output the call left untouched would show up as 0 instead of -999
        // or -1.
        int reference = 0, guest = 0;
        EXPECT_EQ(TStringRes::SplitReservationNumber(c.text, c.delimiter, reference, guest), c.ok) << c.text;
        EXPECT_EQ(reference, c.reference) << c.text;
        EXPECT_EQ(guest, c.guest) << c.text;
    }
}

TEST(CodeTexts, MappingRulesAreReadFromDigits)
{
    // The text is read character by character: 046 means three rules, not the number 46. A digit
    // without a rule, such as 7, and other characters are passed over, and a repeated digit adds
    // nothing, so x1,1 yields a single rule.
    EXPECT_EQ(StrToEfMappingRuleSet("046"),
              TEfMappingRuleSet({efmrMappingBuyerIDFromAccountNotMail, efmrTransportEInvoice, efmrTransportPapper}));
    EXPECT_TRUE(StrToEfMappingRuleSet("7").IsEmpty());
    EXPECT_TRUE(StrToEfMappingRuleSet("").IsEmpty());
    EXPECT_EQ(StrToEfMappingRuleSet("x1,1"), TEfMappingRuleSet({efmrPaymentMeanCreditTransferBanksBic}));
}

TEST(CodeTexts, ModuleSetsPartitionTheReportTypes)
{
    const TReportAutomationReportTypeSet* moduleSets[] = {
        &ReportAutomationVendrixReportTypes(), &ReportAutomationMarketingReportTypes(),
        &ReportAutomationManagementReportTypes(), &ReportAutomationReportsReportTypes(),
        &ReportAutomationDigitalExportReportTypes()};
    TReportAutomationReportTypeSet all;
    int total = 0;
    for (const auto* set : moduleSets) {
        // Here * is the intersection and + the union. Comparing each set with the union of those
        // before it covers every pair.
        EXPECT_TRUE((all * *set).IsEmpty()) << "module sets overlap";
        all = all + *set;
        total += set->Count();
    }
    // As the sets are disjoint, their counts may be added. The total is one short of the number of
    // types, and the next check names the one that belongs to no module. A new report type has to
    // be put into a module set, or this fails.
    EXPECT_EQ(total, ReportAutomationReportTypeCount - 1);
    EXPECT_FALSE(all.Contains(rartDepartureEarlyPayout));
    EXPECT_EQ(ReportAutomationReportsReportTypes().Count(), 66);

    EXPECT_TRUE(ReportAutomationReportsReportTypes().Contains(rartMISMonth));
    // These further sets cut across the modules: rartMISMonth is in a module set and in both of
    // them, so they must stay out of the partition above.
    EXPECT_TRUE(ReportAutomationXLSDataReportTypes().Contains(rartMISMonth));
    EXPECT_TRUE(ReportAutomationSecondPeriodReportTypes().Contains(rartMISMonth));
    EXPECT_TRUE(ReportAutomationVendrixReportTypes().Contains(rartDebtor));
    EXPECT_TRUE(ReportAutomationTodayOnlyReportTypes().Contains(rartDebtor));
    EXPECT_TRUE(ReportAutomationDigitalExportReportTypes().Contains(rartOTAInsight));
}

TEST(CodeTexts, NameTablesHaveOneTextPerMember)
{
    EXPECT_EQ(ReportAutomationReportTypeNames().size(), ReportAutomationReportTypeCount);
    EXPECT_EQ(ReportAutomationReportTypeNames().at(rartArrivalsGroups), QString("Arrival - Group"));
    EXPECT_EQ(ReportAutomationReportTypeNames().at(rartCashBox), QString("X/Z"));
    EXPECT_EQ(ReportAutomationDateTypeNames().size(), ReportAutomationDateTypeCount);
    EXPECT_EQ(ReportAutomationDateTypeNames().at(radtPre5), QString("Previous 5 days"));
    EXPECT_EQ(ReportAutomationDateTypeNames().at(radtNext730), QString("Next 730 days"));
    EXPECT_EQ(ReportAutomationDateTypeNames().at(radtCustom), QString("Custom"));
    EXPECT_EQ(ReportAutomationMailTypeNames().at(ramtRTF), QString("RFT"));
    // The size is compared with the highest member plus one, so a member appended behind
    // ramtXLSData needs a new text and a new name here. The similar checks below work the same
    // way.
    EXPECT_EQ(ReportAutomationMailTypeNames().size(), ramtXLSData + 1);
    EXPECT_EQ(ReportAutomationExportTypeNames().size(), raetFTP + 1);
    EXPECT_EQ(ReportAutomationRecurringTypeNames().size(), rarptSecurity + 1);

    EXPECT_EQ(SupportedTemplateViewTypeNames().at(sttBill), QString("Output Rule"));
    EXPECT_EQ(SupportedTemplateViewTypeNames().size(), sttVendrix + 1);
    EXPECT_EQ(TemplateGroupNames().size(), tgGDPRMailBody + 1);
    EXPECT_EQ(TemplateTypeReportNames().size(), ttrReportLabelsCustom + 1);
    EXPECT_EQ(TemplateTypeReportNames().at(rrtNameTag), QString("NameTag"));
    EXPECT_EQ(TemplateModeNames().size(), temGoHigh + 1);
    EXPECT_EQ(TemplateSendRecurringTypeNames().size(), tsrYear + 1);
    EXPECT_EQ(TemplateTypeGiftCertificateNames().size(), ttgcPDF + 1);
    EXPECT_EQ(TemplateTypeCourseCertificateNames().size(), ttccPrint + 1);
    EXPECT_EQ(GiftCertificateIdPartNames().size(), 8);
    EXPECT_EQ(GiftCertificateIdPartNames().at(5), QString());
    EXPECT_EQ(CourseCertificateIdPartNames().size(), 10);
}

} // namespace vendrix
