// The X/Z report data of the day made in CashDayFixture.h, per cash box: sales,
// VAT, returns, payments per type, receipts, drawer openings, copies, petty cash
// and grand totals, against what the day's postings hold.

#include "CashDayFixture.h"
#include "cashbox/fiscal/CashBoxComponent.h"

namespace vendrix {

namespace {

class CashReportZData : public TCashDayTest {
protected:
    // The component filled as the report form fills it.
    void Fill(TCashBoxComponent& AData, bool ANorwegian, bool AIncludeDeleted = false)
    {
        THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, ANorwegian, 0);
        THotelSetupTX::CacheClear(true);
        AData.IncludeDeleted = AIncludeDeleted;
        FillReport(AData, day);
    }

    // The rows of a dataset as "field=value" of the fields asked, one row a line;
    // money with two decimals.
    static QStringList Rows(TRowSet& ARows, const QStringList& AFields)
    {
        QStringList rows;
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            QStringList values;
            for (const QString& field : AFields) {
                const QVariant value = ARows.FieldByName(field);
                values << field + QLatin1Char('=')
                              + (value.metaType() == QMetaType::fromType<TCurrency>()
                                     ? QString::number(value.value<TCurrency>().ToDouble(), 'f', 2)
                                     : value.toString());
            }
            rows << values.join(QLatin1Char(' '));
        }
        return rows;
    }

    const QDate day{2026, 5, 17};
};

} // namespace

TEST_F(CashReportZData, EachBoxShowsItsOwnSalesReturnsAndPaymentsOnce)
{
    THotelSetupTX::SetSetting(hsVATValue1, QStringLiteral("25"), 0);
    MakeDay();
    TCashBoxComponent data;
    Fill(data, false);
    EXPECT_TRUE(data.AnyData());
    const QString f = QString::number(front), b = QString::number(bar), p = QString::number(pier);
    // Beer, book and the package's nights are all of group 1; the book's rate is
    // no VAT setting. Front's VAT is its receipts' after the package's discount:
    // 2 of the beer, 10 of the nights less 1 of the discount.
    EXPECT_EQ(Rows(data.clSales(), {"CashBoxNumber", "WareGroupNumber", "GoodsAmount", "GoodsPieces", "VAT0", "VAT1",
                                    "ReturnsAmount", "ReturnsPieces", "ExternalCashBoxCode"}),
              (QStringList{"CashBoxNumber=" + f
                               + " WareGroupNumber=1 GoodsAmount=60.00 GoodsPieces=3 VAT0=0.00 VAT1=11.00"
                                 " ReturnsAmount=30.00 ReturnsPieces=1 ExternalCashBoxCode=04999",
                           "CashBoxNumber=" + b
                               + " WareGroupNumber=1 GoodsAmount=50.00 GoodsPieces=3 VAT0=0.00 VAT1=4.00"
                                 " ReturnsAmount=0.00 ReturnsPieces=0 ExternalCashBoxCode=04999",
                           "CashBoxNumber=" + p
                               + " WareGroupNumber=1 GoodsAmount=40.00 GoodsPieces=1 VAT0=0.00 VAT1=8.00"
                                 " ReturnsAmount=0.00 ReturnsPieces=0 ExternalCashBoxCode=04999"}));
    // The cash and card receipt is one receipt, each type with its own amount.
    EXPECT_EQ(Rows(data.clPayment(), {"CashBoxNumber", "PaymentTypeStr", "PaymentPieces", "PaymentAmount",
                                      "PaymentReturnPieces", "PaymentReturnAmount", "PaymentAmountTotal"}),
              (QStringList{"CashBoxNumber=" + f
                               + " PaymentTypeStr=Cash PaymentPieces=2 PaymentAmount=55.00"
                                 " PaymentReturnPieces=1 PaymentReturnAmount=30.00 PaymentAmountTotal=25.00",
                           "CashBoxNumber=" + b
                               + " PaymentTypeStr=Cash PaymentPieces=1 PaymentAmount=20.00"
                                 " PaymentReturnPieces=0 PaymentReturnAmount=0.00 PaymentAmountTotal=20.00",
                           "CashBoxNumber=" + b
                               + " PaymentTypeStr=CreditCard PaymentPieces=1 PaymentAmount=30.00"
                                 " PaymentReturnPieces=0 PaymentReturnAmount=0.00 PaymentAmountTotal=30.00",
                           "CashBoxNumber=" + p
                               + " PaymentTypeStr=Cash PaymentPieces=1 PaymentAmount=40.00"
                                 " PaymentReturnPieces=0 PaymentReturnAmount=0.00 PaymentAmountTotal=40.00"}));
    EXPECT_EQ(
        Rows(data.clOther(), {"CashBoxNumber", "CashReceipt", "CashBoxOpening", "IncompleteSales",
                              "IncompleteSalesAmount", "ReceiptCopiesNumber", "ReceiptCopiesAmount", "PettyCash"}),
        (QStringList{"CashBoxNumber=" + f
                         + " CashReceipt=2 CashBoxOpening=2 IncompleteSales=1 IncompleteSalesAmount=10.00"
                           " ReceiptCopiesNumber=1 ReceiptCopiesAmount=10.00 PettyCash=0.00",
                     "CashBoxNumber=" + b
                         + " CashReceipt=1 CashBoxOpening=0 IncompleteSales=0 IncompleteSalesAmount=0.00"
                           " ReceiptCopiesNumber=0 ReceiptCopiesAmount=0.00 PettyCash=250.00",
                     "CashBoxNumber=" + p
                         + " CashReceipt=1 CashBoxOpening=0 IncompleteSales=0 IncompleteSalesAmount=0.00"
                           " ReceiptCopiesNumber=0 ReceiptCopiesAmount=0.00 PettyCash=0.00"}));
    // The discount of bill 504 (5, its VAT 1) is Front's only one.
    EXPECT_EQ(Rows(data.clDiscounts(), {"CashBoxNumber", "Amount", "VAT1", "ReturnsAmount"}),
              (QStringList{"CashBoxNumber=" + f + " Amount=5.00 VAT1=-1.00 ReturnsAmount=0.00",
                           "CashBoxNumber=" + b + " Amount=0.00 VAT1=0.00 ReturnsAmount=0.00",
                           "CashBoxNumber=" + p + " Amount=0.00 VAT1=0.00 ReturnsAmount=0.00"}));
    // Before the day nothing was counted: the grand totals are the day's, Front's
    // sales (60) less bill 504's discount (5).
    EXPECT_EQ(Rows(data.clGrandTotal(), {"CashBoxNumber", "SaleAmount", "ReturnAmount"}),
              (QStringList{"CashBoxNumber=" + f + " SaleAmount=55.00 ReturnAmount=30.00",
                           "CashBoxNumber=" + b + " SaleAmount=50.00 ReturnAmount=0.00",
                           "CashBoxNumber=" + p + " SaleAmount=40.00 ReturnAmount=0.00"}));
    // One box's rows in every dataset.
    data.SetDataFilter(bar);
    for (TRowSet* rows :
         {&data.clSales(), &data.clPayment(), &data.clDiscounts(), &data.clOther(), &data.clGrandTotal()}) {
        EXPECT_GT(rows->RecordCount(), 0);
        for (rows->First(); !rows->Eof(); rows->Next())
            EXPECT_EQ(rows->FieldByName(QStringLiteral("CashBoxNumber")).toInt(), bar);
    }
}

TEST_F(CashReportZData, TheNorwegianReportCountsPaymentsPerUserAndSumsVatPerRate)
{
    THotelSetupTX::SetSetting(hsVATValue1, QStringLiteral("25"), 0);
    MakeDay();
    // A second user takes cash at the bar.
    user = 8;
    box = bar;
    At(14, 0);
    db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
    Line(7, 1, 1, "10", 700, bar);
    Line(7, 2, 1, "10", 701, bar);
    Bill(7, idtBill, 6, bar);
    TCashBoxComponent data;
    Fill(data, true);
    data.SetDataFilter(bar);
    EXPECT_EQ(Rows(data.clPayment(), {"PaymentTypeStr", "UserIdCode", "PaymentPieces", "PaymentAmount"}),
              (QStringList{"PaymentTypeStr=12001 UserIdCode=KN PaymentPieces=1 PaymentAmount=20.00",
                           "PaymentTypeStr=12001 UserIdCode=OH PaymentPieces=1 PaymentAmount=10.00",
                           "PaymentTypeStr=12003 UserIdCode=KN PaymentPieces=1 PaymentAmount=30.00"}));
    // Every rate of the hotel has its row: the set-up's 11 % of slot 2 too, 0
    // without sales at it.
    EXPECT_EQ(
        Rows(data.clVAT(), {"VATCode", "AmountExtVAT", "VATAmount"}),
        (QStringList{"VATCode=VAT1 AmountExtVAT=24.00 VATAmount=6.00", "VATCode=VAT2 AmountExtVAT=0.00 VATAmount=0.00",
                     "VATCode=VAT0 AmountExtVAT=30.00 VATAmount=0.00"}));
}

// A rate goes to the column of the settings' slot that holds it, as the layout
// captions the columns by the slots: whether the set-up wrote the rate with a
// decimal comma ("25,00", its defaults) or point, and with a slot left empty
// before it; any other rate goes to VAT0.
TEST_F(CashReportZData, ARateGoesToTheColumnOfItsSlotWhateverTheSettingsDecimalSign)
{
    const struct {
        const char* Slots[5];
        double Rate;
        const char* Column;
    } cases[] = {
        {{"25,00", "11,00", "00,00", "00,00", "00,00"}, 25, "VAT1"},
        {{"25,00", "11,00", "00,00", "00,00", "00,00"}, 11, "VAT2"},
        {{"25,00", "11,00", "00,00", "00,00", "00,00"}, 0, "VAT0"},
        {{"25,00", "11,00", "00,00", "00,00", "00,00"}, 15, "VAT0"},
        {{"25", "", "12.5", "0", ""}, 12.5, "VAT3"},
        {{"25", "", "12.5", "0", ""}, 25, "VAT1"},
    };
    const TSetting rates[] = {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Slots[0]) + "/" + c.Slots[1] + "/" + c.Slots[2] + ": " + std::to_string(c.Rate));
        for (int i = 0; i < 5; ++i)
            THotelSetupTX::SetSetting(rates[i], QLatin1String(c.Slots[i]), 0);
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(TCashBoxComponent().VatColumn(c.Rate), QLatin1String(c.Column));
    }
}

} // namespace vendrix
