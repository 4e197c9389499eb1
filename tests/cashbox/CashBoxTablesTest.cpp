// The fixed tables the journal, the X/Z report and the SAF-T file share (cash box
// events and payment type codes), the fiscal payment list and the copy rule of
// fiscal receipts.

#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vendrix {

// The kind cannot be worked out from the code: LND has the general code 13999 and is an event,
// while PRO has 13015 to itself and is neither cash nor event. A new event therefore needs its own
// row with all four values.
TEST(CashBoxTables, EveryEventHasItsAbbreviationCodeAndKind)
{
    struct Case {
        int Number;
        const char* Abbreviation;
        int Code;
        bool Cash;
        bool Event;
    };
    // Numbers with the same abbreviation can differ in the rest: 1 and 2 are both CRS, but of
    // these two just 2 is cash, with code 13012. The rows 35, 127 and -1 lie outside the table and
    // give the number itself as text, the code 13999 and neither kind.
    const Case cases[] = {
        {0, "CIS", 13999, false, false},   {1, "CRS", 13999, false, false},  {2, "CRS", 13012, true, false},
        {3, "CRS", 13012, true, false},    {4, "CDO", 13005, false, true},   {5, "PCC", 13019, false, true},
        {6, "PCW", 13021, false, true},    {7, "PCP", 13021, false, true},   {8, "ZRP", 13009, false, true},
        {9, "XRP", 13008, false, true},    {10, "ZRC", 13018, false, true},  {11, "CRC", 13999, false, false},
        {12, "CRC", 13014, false, true},   {13, "PRO", 13015, false, false}, {14, "OS", 13999, false, false},
        {15, "RRS", 13013, true, false},   {16, "CNS", 13013, true, false},  {17, "RRC", 13013, false, true},
        {18, "DRC", 13016, false, true},   {19, "PST", 13001, false, true},  {20, "PSD", 13002, false, true},
        {21, "ELI", 13003, false, true},   {22, "ELO", 13004, false, true},  {23, "CDC", 13006, false, true},
        {24, "SUS", 13010, false, true},   {25, "RST", 13011, false, true},  {26, "TMN", 13023, false, true},
        {27, "TMF", 13024, false, true},   {28, "PLU", 13022, false, true},  {29, "EMN", 13026, false, true},
        {30, "EMF", 13027, false, true},   {31, "VRC", 13028, false, true},  {32, "BCN", 13028, false, true},
        {33, "LND", 13999, false, true},   {34, "JEX", 13020, false, true},  {35, "35", 13999, false, false},
        {127, "127", 13999, false, false}, {-1, "-1", 13999, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(TCashBoxFX::GetCashBoxEventAbb(QString::number(c.Number)), QLatin1String(c.Abbreviation));
        EXPECT_EQ(TCashBoxFX::Cbe2EventCodes(c.Number), c.Code);
        EXPECT_EQ(TCashBoxFX::IsCashTransaction(c.Number), c.Cash);
        EXPECT_EQ(TCashBoxFX::IsEvent(c.Number), c.Event);
    }
    // Text that is no number comes back unchanged, so an abbreviation that is passed in again
    // stays as it is.
    EXPECT_EQ(TCashBoxFX::GetCashBoxEventAbb(QStringLiteral("ZRP")), QStringLiteral("ZRP")) << "not a number";
    EXPECT_EQ(TCashBoxFX::GetCashBoxEventAbb(QString()), QString());
}

// The 35 events give 32 lines, as 1, 2 and 3 share CRS and 11 and 12 share CRC. Repeats are told
// by the abbreviation and not by the code: VRC and BCN both have 13028 and keep a line each. The
// order is that of the event numbers.
TEST(CashBoxTables, TheLegendListsEachDistinctEventOnceInOrder)
{
    const QString legend = TCashBoxFX::GetCashBoxEventListAbbTextCR_FMT();
    ASSERT_TRUE(legend.endsWith(QLatin1Char('\n')));
    // The last line ends with a line feed too. It is cut off first, or split would give an empty
    // entry at the end; the ASSERT above makes sure that the character cut is no letter.
    const QStringList lines = legend.chopped(1).split(QLatin1Char('\n'));
    EXPECT_EQ(lines,
              (QStringList{"CIS - Cash Incomplete Sales", "CRS - Cash Receipt Sales", "CDO - Cash Drawer Opening",
                           "PCC - Petty Cash Change",     "PCW - Price Changed Ware", "PCP - Price Changed Product",
                           "ZRP - Z-Report Print",        "XRP - X-Report Print",     "ZRC - Z-Report Copy",
                           "CRC - Cash Receipt Copy",     "PRO - Cash Proforma",      "OS - Other Sales",
                           "RRS - Return Receipt Sales",  "CNS - Credit Note Sales",  "RRC - Return Receipt",
                           "DRC - Delivery Receipt",      "PST - POS Start",          "PSD - POS Shut Down",
                           "ELI - Employee Log In",       "ELO - Employee Log Out",   "CDC - Cash Drawer Closing",
                           "SUS - Suspend Transaction",   "RST - Resume Transaction", "TMN - Training Mode On",
                           "TMF - Training Mode Off",     "PLU - Price Look-Up",      "EMN - Emergency Mode On",
                           "EMF - Emergency Mode Off",    "VRC - Void Receipt",       "BCN - Bill Cancellation",
                           "LND - Line Deletion",         "JEX - Journal Export"}));
}

TEST(CashBoxTables, PaymentTypesHaveTheirSaftBasicCodes)
{
    // Payments without a group of their own, ptNotDefined among them, get 12999 and not an error
    // or 0. Foreign currency counts as cash with 12001.
    const std::pair<TPaymentType, int> cases[] = {
        {ptLedger, 12004},
        {ptVoucher, 12004},
        {ptCash, 12001},
        {ptCurrency, 12001},
        {ptCreditCard, 12003},
        {ptCheckInDeposit, 12008},
        {ptWantedDeposit, 12008},
        {ptReceivedDeposit, 12008},
        {ptGiftCertificateRedeem, 12005},
        {ptGiftCertificateCancel, 12005},
        {ptGiftCertificateIssue, 12005},
        {ptTips, 12999},
        {ptNotDefined, 12999},
        {ptTransfer, 12999},
        {ptChargeCard, 12999},
        {ptBonus, 12999},
    };
    for (const auto& [type, code] : cases)
        EXPECT_EQ(TCashBoxFX::PaymentTypeCodes(type), code) << type;
}

TEST(CashBoxTables, FiscalPaymentTypesAreWrittenAsAscendingOrdinals)
{
    // The ordinals set the order, not the way the set is written: ptVoucher is 2 and
    // ptGiftCertificateRedeem 15, whichever is named first.
    EXPECT_EQ(GetFiscalPaymentTypeCSV({ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem}),
              QStringLiteral("2,3,4,6,15"));
    EXPECT_EQ(GetFiscalPaymentTypeCSV({ptGiftCertificateRedeem, ptVoucher}), QStringLiteral("2,15"));
    // An empty set must give an empty text and not "0", because 0 is the ordinal of ptNotDefined,
    // a member like the others.
    EXPECT_EQ(GetFiscalPaymentTypeCSV(TSetOfPaymentTypes{}), QString());
    EXPECT_EQ(GetFiscalPaymentTypeCSV({ptBonus, ptNotDefined}), QStringLiteral("0,21")) << "both ends of the range";
}

TEST(CashBoxTables, AReceiptWithAFiscalPaymentGetsOneCopyAndNoReprint)
{
    struct Case {
        bool CopyPrinted;
        bool CashPayment;
        TBillPrintType PrintType;
        bool Expected;
    };
    // The limit needs both a fiscal payment and a copy or reprint. Then the first copy passes, a
    // second one (CopyPrinted true) is refused, and a reprint is refused even when no copy was
    // made yet. Without such a payment, or for a bill or pre-bill, an earlier copy stops nothing.
    const Case cases[] = {
        {false, true, bptCopy, true},    {true, true, bptCopy, false},    {false, true, bptReprint, false},
        {true, true, bptReprint, false}, {true, false, bptReprint, true}, {true, false, bptCopy, true},
        {true, true, bptBill, true},     {true, true, bptPreBill, true},  {false, true, bptStatement, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCashBoxMX::CanPrintCopy(c.CopyPrinted, c.CashPayment, c.PrintType), c.Expected)
            << c.CopyPrinted << " " << c.CashPayment << " " << c.PrintType;
}

} // namespace vendrix
