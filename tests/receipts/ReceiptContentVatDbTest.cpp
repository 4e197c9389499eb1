// The VAT lines of a receipt and the bill's totals on both engines: the lines
// per rate and account VAT group from a posted folio's tax summary, the 0 % lines
// of payment wares shown as wares, the split of a specified amount, and the
// rounding match between the ware lines and the VAT lines.

#include "ReceiptFixture.h"
#include "receipts/ReceiptMX.h"
#include "schema/defs/AccountVatGroupDef.h"

namespace vendrix {

namespace {

class ReceiptContentVat : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // On PostgreSQL the fixture made every table of the catalogue.
        if (!TTestDatabase::UsePostgres())
            db.CreateTable(OrvantaDef().AccountVatGroup());
        // Group 2 prints before group 1; group 3 holds the payment accounts.
        for (const auto& [name, order, profile] : std::initializer_list<std::tuple<const char*, int, int>>{
                 {"Food", 20, 0}, {"Lodging", 10, 1}, {"Payments", 30, 1}})
            db.Exec(QStringLiteral("INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile)"
                                   " VALUES ('%1', '%1', %2, %3)").arg(QLatin1String(name)).arg(order).arg(profile));
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
                " Balance) VALUES (2200, 3, 2600, 1, 'A2200', 1)");
        for (const auto& [account, group] :
             std::initializer_list<std::pair<int, int>>{{2000, 1}, {2100, 2}, {2200, 2}, {3200, 3}})
            db.Exec(QStringLiteral("UPDATE Accounts SET FkAccountVatGroup = %1 WHERE AccountNumber = %2")
                        .arg(group)
                        .arg(account));
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (20, 1, 0, 2200, 'Room', 20, 0, 0, 0)");
        THotelSetupTX::SetSettingFloat(hsVATValue3, 12, 0);
        Manager.BillCD().Append();
        Manager.BillCD().SetFieldByName(QStringLiteral("FolioNumber"), 7);
        Manager.BillCD().SetFieldByName(QStringLiteral("Bill"), 12);
        Manager.BillCD().SetFieldByName(QStringLiteral("Note"), QStringLiteral("Thank you"));
        Manager.BillCD().Post();
    }

    // "rate group order net vat total" per VAT line in print order, "-" for null.
    QString VatLines()
    {
        TBasicClient& vat = Manager.VatCD();
        QStringList rows;
        for (vat.First(); !vat.Eof(); vat.Next()) {
            QStringList row;
            for (const char* field : {"VatValue", "PkTaxGroup", "OrderNumber", "PriceExclVat", "VatResult", "ResultPrice"}) {
                const QVariant value = vat.FieldByName(QLatin1String(field));
                const bool number = field[0] == 'P' ? field[1] == 'k' : field[0] == 'O';
                row << (value.isNull() ? QStringLiteral("-")
                        : number       ? value.toString()
                                       : TCurrency::VarToCurrencyDef(value, {}).ToString());
            }
            rows << row.join(QLatin1Char(' '));
        }
        return rows.join(QLatin1Char('\n'));
    }

    void VatLine(const char* ARate, int AGroup, const char* ANet, const char* AVat)
    {
        TBasicClient& vat = Manager.VatCD();
        vat.Append();
        vat.SetFieldByName(QStringLiteral("VatValue"), QString::fromLatin1(ARate).toDouble());
        vat.SetFieldByName(QStringLiteral("PkTaxGroup"), AGroup);
        // As the groups are stored.
        static const int order[] = {0, 20, 10, 30};
        static const char* const description[] = {"", "Food", "Lodging", "Payments"};
        vat.SetFieldByName(QStringLiteral("OrderNumber"), order[AGroup]);
        vat.SetFieldByName(QStringLiteral("Description"), QLatin1String(description[AGroup]));
        vat.SetFieldByName(QStringLiteral("PriceExclVat"), QString::fromLatin1(ANet).toDouble());
        vat.SetFieldByName(QStringLiteral("VatResult"), QString::fromLatin1(AVat).toDouble());
        vat.Post();
    }

    void WareLines(const QStringList& ANets)
    {
        for (const QString& net : ANets) {
            Manager.WareCD().Append();
            Manager.WareCD().SetFieldByName(QStringLiteral("PriceExclVat"),
                                            QVariant::fromValue(TCurrency::FromString(net).value()));
            Manager.WareCD().Post();
        }
    }

    QString WareNets()
    {
        QStringList nets;
        TBasicClient& wares = Manager.WareCD();
        for (wares.First(); !wares.Eof(); wares.Next())
            nets << TCurrency::VarToCurrencyDef(wares.FieldByName(QStringLiteral("PriceExclVat")), {}).ToString();
        return nets.join(QLatin1Char(' '));
    }

    QString Bill(const char* AField)
    {
        return TCurrency::VarToCurrencyDef(Manager.BillCD().FieldByName(QLatin1String(AField)), {}).ToString();
    }

    TReceiptMX Manager;
};

} // namespace

TEST_F(ReceiptContentVat, OneLinePerRateAndGroupOrderedByRateThenGroupOrder)
{
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=1", "Price=125", "GlobalTransactionNumber=100"});
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=1", "Price=25", "GlobalTransactionNumber=101"});
    Post({"FolioNumber=1", "WareNumber=20", "Pieces=1", "Price=50", "GlobalTransactionNumber=102"});
    Post({"FolioNumber=1", "WareNumber=8", "Pieces=1", "Price=112", "GlobalTransactionNumber=103"});
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=1", "Price=999", "GlobalTransactionNumber=104"});
    Manager.SelectTaxLines(1, 0, -1);
    Manager.BuildVatLines();
    // Two postings of one rate and group make one line with both amounts; the
    // same rate in two groups makes two lines, group 2 (order 10) first.
    EXPECT_EQ(VatLines(), QStringLiteral("12.0000 2 10 100.0000 12.0000 -\n"
                                         "25.0000 2 10 40.0000 10.0000 -\n"
                                         "25.0000 1 20 120.0000 30.0000 -"));
    WareLines({"100.00", "20.00", "40.00", "100.00"});
    ASSERT_TRUE(Manager.FinishTotals(TCurrency()));
    EXPECT_EQ(Bill("PriceExclVat"), QStringLiteral("260.0000"));
    EXPECT_EQ(Bill("VatResult"), QStringLiteral("52.0000"));
    EXPECT_EQ(VatLines().section(QLatin1Char('\n'), 0, 0), QStringLiteral("12.0000 2 10 100.0000 12.0000 112.0000"));
}

TEST_F(ReceiptContentVat, APaymentWareShownAsWareAddsAZeroRateLineOfItsGroup)
{
    struct Case {
        int Ware;
        bool ShowDeposit;
        const char* Lines;
    } const cases[] = {
        {5, true, "0.0000 3 30 150.0000 - -"},   // a received deposit shown as ware
        {5, false, ""},                          // not shown: no line
        {2, true, ""},                           // cash is never a ware
    };
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingBool(hsShowDepositAsWare, c.ShowDeposit, 0);
        Manager.VatCD().EmptyDataSet();
        TRowSet row({TFieldDef{QStringLiteral("WareNumber"), ftInteger}, TFieldDef{QStringLiteral("TotalPrice"), ftBCD}});
        for (const char* amount : {"100", "50"}) {
            row.Append();
            row.SetFieldByName(QStringLiteral("WareNumber"), c.Ware);
            row.SetFieldByName(QStringLiteral("TotalPrice"),
                               QVariant::fromValue(TCurrency::FromString(QLatin1String(amount)).value()));
            row.Post();
            Manager.AddPaymentWareVatLine(row);
        }
        EXPECT_EQ(VatLines(), QLatin1String(c.Lines)) << c.Ware << " " << c.ShowDeposit;
    }
}

TEST_F(ReceiptContentVat, TheSpecifiedAmountIsSplitOutOfTheHighestRateKeepingItsRate)
{
    struct Case {
        const char* Rate;
        const char* Lines;
        const char* WareNets;
        const char* Net;
    } const cases[] = {
        // 1,000 at 25 % less 300 specified: 700 at 25 % is 560 + 140.
        {"25", "- 1 20 300.0000 - 300.0000\n12.0000 2 10 100.0000 12.0000 112.0000\n"
               "25.0000 1 20 560.0000 140.0000 700.0000",
         "860.00 100.00", "960.0000"},
        // At 15 %: 700 is 608.70 + 91.30.
        {"15", "- 1 20 300.0000 - 300.0000\n12.0000 2 10 100.0000 12.0000 112.0000\n"
               "15.0000 1 20 608.7000 91.3000 700.0000",
         "908.70 100.00", "1008.7000"},
    };
    for (const Case& c : cases) {
        Manager.VatCD().EmptyDataSet();
        Manager.WareCD().EmptyDataSet();
        Manager.BillCD().Edit();
        Manager.BillCD().SetFieldByName(QStringLiteral("PriceExclVat"), QVariant());
        Manager.BillCD().SetFieldByName(QStringLiteral("VatResult"), QVariant());
        Manager.BillCD().Post();
        const double rate = QString::fromLatin1(c.Rate).toDouble();
        VatLine(c.Rate, 1, QString::number(1000 / (1 + rate / 100) , 'f', 2).toLatin1().constData(),
                QString::number(1000 - QString::number(1000 / (1 + rate / 100), 'f', 2).toDouble(), 'f', 2)
                    .toLatin1()
                    .constData());
        VatLine("12", 2, "100", "12");
        WareLines(QString::fromLatin1(c.WareNets).split(QLatin1Char(' ')));
        ASSERT_TRUE(Manager.FinishTotals(TCurrency::FromInt(300))) << c.Rate;
        EXPECT_EQ(VatLines(), QLatin1String(c.Lines)) << c.Rate;
        EXPECT_EQ(Bill("PriceExclVat"), QLatin1String(c.Net)) << c.Rate;
    }
}

TEST_F(ReceiptContentVat, RoundingOfTheWareLinesIsMatchedAndARealDifferenceReported)
{
    struct Case {
        const char* Why;
        const char* BillNet;
        const char* WareNets;
        bool Answer;
        const char* After;
    } const cases[] = {
        {"a cent over two lines goes to the larger line", "30.67", "10.33 20.33", true, "10.3300 20.3400"},
        {"a cent below", "30.65", "10.33 20.33", true, "10.3300 20.3200"},
        {"the earlier of two equal lines", "20.67", "10.33 10.33", true, "10.3400 10.3300"},
        {"ten euros is no rounding", "40.67", "10.33 20.33", false, "10.3300 20.3300"},
        {"cents ending in 0 are never adjusted", "24.31", "12.30 12.00", true, "12.3000 12.0000"},
        {"a line of 0.05 is a candidate", "20.06", "20.00 0.05", true, "20.0000 0.0600"},
        {"nothing to match", "30.66", "10.33 20.33", true, "10.3300 20.3300"},
        {"two cents over two lines is more than rounding", "30.68", "10.33 20.33", false, "10.3300 20.3300"},
    };
    for (const Case& c : cases) {
        Manager.VatCD().EmptyDataSet();
        Manager.WareCD().EmptyDataSet();
        Manager.BillCD().Edit();
        Manager.BillCD().SetFieldByName(QStringLiteral("PriceExclVat"), QVariant());
        Manager.BillCD().SetFieldByName(QStringLiteral("VatResult"), QVariant());
        Manager.BillCD().SetFieldByName(QStringLiteral("WaresResultPrice"),
                                        QVariant::fromValue(TCurrency::FromString(QStringLiteral("38.33")).value()));
        Manager.BillCD().Post();
        Manager.ResultCode = rcfNone;
        VatLine("25", 1, c.BillNet, "7.67");
        WareLines(QString::fromLatin1(c.WareNets).split(QLatin1Char(' ')));
        EXPECT_EQ(Manager.FinishTotals(TCurrency()), c.Answer) << c.Why;
        EXPECT_EQ(Manager.ResultCode, c.Answer ? rcfNone : rcfBalanceFolio) << c.Why;
        EXPECT_EQ(WareNets(), QLatin1String(c.After)) << c.Why;
    }
    EXPECT_EQ(Manager.GetReceiptTotalsMismatchMsg(),
              QStringLiteral("Balance and Tax accounts Total = 38.350000 differ from Result accounts Total=38.330000"
                             " (Folio=7, Receipt=12)"));
}

TEST_F(ReceiptContentVat, AnElectronicInvoiceCarriesTheTaxTextAfterTheNote)
{
    Manager.OutputReceipt().SetOutputDevice(pdEInvoice);
    VatLine("25", 1, "80", "20");
    VatLine("0", 3, "15.5", "0");
    WareLines({"80.00", "15.50"});
    ASSERT_TRUE(Manager.FinishTotals(TCurrency()));
    EXPECT_EQ(Manager.BillCD().FieldByName(QStringLiteral("ENote")).toString(),
              QStringLiteral("Thank you\r\nExtended Tax specification:\r\n"
                             "Tax Rate Percent: 0%; Taxable Amount: 15.50; Tax Amount: 0.00; Kind: Payments\r\n"
                             "Tax Rate Percent: 25%; Taxable Amount: 80.00; Tax Amount: 20.00; Kind: Food"));
}

} // namespace vendrix
