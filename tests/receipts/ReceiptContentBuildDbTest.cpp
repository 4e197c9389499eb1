// The print datasets of posted folios on both engines: each case posts a folio,
// makes its receipt and builds the datasets; their dump (invariant formats,
// written under a Danish locale) is kept in tests/golden/receipts/content_<case>.txt.

#include "ReceiptFixture.h"
#include "folio/store/FolioFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/OcrId.h"
#include "schema/defs/AccountVatGroupDef.h"
#include "schema/defs/BestWesternDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/GiftTokenDef.h"
#include "schema/defs/GiftTokenExpireDef.h"
#include "schema/defs/GiftTokenGiftTokenTypeXTabDef.h"
#include "schema/defs/GiftTokenTypeDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/RegionsDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/ZipCodesDef.h"
#include "support/GoldenFile.h"

#include <QLocale>

namespace vendrix {

namespace {

// Posts numbered folio lines through Line(), then has TReceiptMX turn the folio into Bill, Ware,
// Payment and Vat datasets and checks the result. Cases that need a stored receipt mostly go
// through Build(), which makes it, runs InitReceipt and returns the text of all four datasets. The
// statement cases instead open a folio and pass InitReceipt a null receipt. In both routes the
// folio is opened and handed to the manager, and the print type is set, before InitReceipt runs.
// Wares, accounts, settings and the business day come from SetUp, so changing a value there can
// move several golden files at once.
class ReceiptContentBuild : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // The dumps contain dates, so the business day is pinned before a case posts its lines; a
        // running clock would make the golden files differ from day to day.
        SystemDay("20260517");
        // Danish writes a decimal comma, while the expected texts have a point, as in 75.0000.
        // Formatting that followed the default locale would therefore show up as a mismatch.
        QLocale::setDefault(QLocale(QLocale::Danish));
        const TOrvantaDef& c = OrvantaDef();
        // On PostgreSQL the fixture made every table of the catalogue.
        if (!TTestDatabase::UsePostgres())
            for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                     &c.AccountVatGroup(), &c.BestWestern(), &c.Countries(), &c.Regions(), &c.ReservationMain(),
                     &c.ReservationAddressXTab(), &c.Reservations(), &c.RoomTypes(), &c.Rooms(), &c.ZipCodes(),
                     &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.GiftToken(), &c.GiftTokenExpire(),
                     &c.GiftTokenGiftTokenTypeXTab(), &c.GiftTokenType(), &c.Products(), &c.ProductExtended()})
                db.CreateTable(*def);
        db.Exec(
            "INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Sales', 'Sales', 10, 0)");
        // Relies on the group inserted just above being the first row of a fresh table, and so
        // having key 1.
        db.Exec("UPDATE Accounts SET FkAccountVatGroup = 1");
        // Customer 1000 stands for the hotel: its name ends up in the mail subject, and settings
        // that belong to this hotel are stored under 1000 rather than 0.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, HotelNumber,"
                " ExternDebitorNumber, CountryNumber) VALUES (1000, 7, 0, 'Hotel Nord', 5, 123456, 45)");
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryCode, CurrencyCode, CountryName)"
                " VALUES (45, 1, 'DK', 'DKK', 'Denmark')");
        // Ware 12 is the card payment of the cases. They post it with payment 4, the same value as
        // its Payment column here, and its name is the text the card hook receives.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (12, 2, 4, 3000, 'Visa', 12, 0, 0, 0)");
        // This is the rate of ware 8, so a line of 112 splits into 100 and 12 of VAT, next to ware
        // 1, where 125 splits into 100 and 25.
        THotelSetupTX::SetSettingFloat(hsVATValue3, 12, 0);
        FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash, ptCreditCard};
    }

    void TearDown() override
    {
        // The payment type set and the default locale are process-wide and outlive the fixture, so
        // both are put back here; otherwise later tests in the same program would run with them.
        FiscalPaymentTypes() = TSetOfPaymentTypes();
        QLocale::setDefault(QLocale::c());
        TReceiptTest::TearDown();
    }

    // Posts one line of one piece. The price is passed as text, so an amount such as 74.55 reaches
    // Post without passing through a double. The caller picks the transaction number, because some
    // cases refer to it again in SQL, as with 301 for the gift token and 900 for the course
    // product.
    void Line(int AFolio, int AWare, const char* APrice, int AGtn, int APayment = 0, const QStringList& AMore = {})
    {
        QStringList values = AMore;
        values += QStringList{QStringLiteral("FolioNumber=%1").arg(AFolio), QStringLiteral("WareNumber=%1").arg(AWare),
                              "Pieces=1", QStringLiteral("Price=%1").arg(QLatin1String(APrice)),
                              QStringLiteral("GlobalTransactionNumber=%1").arg(AGtn)};
        // Zero stands for a plain sale: the Payment field is then not mentioned at all, instead of
        // being posted as 0.
        if (APayment)
            values << QStringLiteral("Payment=%1").arg(APayment);
        Post(values);
    }

    static QString Value(const QVariant& AValue)
    {
        // Money can arrive as TCurrency or as a double. Sending both through TCurrency gives them
        // the same text with four decimals, so 75 prints as 75.0000 in either case.
        if (AValue.metaType() == QMetaType::fromType<TCurrency>() || AValue.metaType().id() == QMetaType::Double)
            return TCurrency::VarToCurrencyDef(AValue, {}).ToString();
        if (AValue.metaType().id() == QMetaType::QDate)
            return AValue.toDate().toString(Qt::ISODate);
        // The ISO form used here has no milliseconds, which the plain conversion at the end could
        // add.
        if (AValue.metaType().id() == QMetaType::QDateTime)
            return AValue.toDateTime().toString(Qt::ISODate);
        return AValue.toString();
    }

    // Every non-null field of every row, in field order; the mail file's folder
    // and the creation time (the machine's) left out.
    static QString Dump(const char* AName, TDataSet& ADataset)
    {
        QString out = QStringLiteral("[%1]\n").arg(QLatin1String(AName));
        // The walk moves the dataset's own cursor and leaves it past the last row. A dataset
        // without rows contributes just its header line, so an empty one is still visible in the
        // golden file.
        for (ADataset.First(); !ADataset.Eof(); ADataset.Next()) {
            QStringList fields;
            for (int i = 0; i < ADataset.FieldCount(); ++i) {
                const QString name = ADataset.FieldDefs(i).Name;
                const QVariant value = ADataset.FieldValue(i);
                // PkInvoice is skipped as well, which keeps the golden files independent of the
                // key a receipt happens to be stored under.
                if (value.isNull() || name == QLatin1String("Now") || name == QLatin1String("PkInvoice"))
                    continue;
                QString text = Value(value);
                // Takes what follows the last slash, so a/b/bill.pdf becomes bill.pdf; a name
                // without a slash stays whole.
                if (name == QLatin1String("MailFileName"))
                    text = text.section(QLatin1Char('/'), -1);
                fields << name + QLatin1Char('=') + text;
            }
            out += fields.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
        return out;
    }

    // The order Bill, Ware, Payment, Vat is part of the golden format; changing it would
    // invalidate the stored dumps.
    static QString DumpAll(TReceiptMX& AManager)
    {
        return Dump("Bill", AManager.BillCD()) + Dump("Ware", AManager.WareCD()) + Dump("Payment", AManager.PaymentCD())
               + Dump("Vat", AManager.VatCD());
    }

    // Makes the folio's bill and builds its datasets; the dump of all four. With
    // a copy type, the copy's datasets are built after the bill's.
    QString Build(int AFolio, bool& AAnswer, const TCardTextHook& ACardText = {}, TBillPrintType ACopy = bptBill)
    {
        // Folio and manager work on the state of this guard, so the receipt is made and read back
        // within one transaction, which is committed once the datasets are built.
        TXStateGuard work(QStringLiteral("ReceiptContentBuild.Make"));
        TFolioFX folio(work.State());
        folio.Properties().SetFolioNumber(AFolio);
        folio.Open();
        TReceiptMX manager(work.State());
        // The manager gets a bare pointer to the local folio. The folio is declared first and so
        // is destroyed after the manager that points to it.
        manager.Folio = &folio;
        // This is an EXPECT because the fatal ASSERT macros need a function returning void, and
        // this one returns the dump. A failure is recorded and the build goes on.
        EXPECT_TRUE(manager.MakeReceipt(7, 0));
        AAnswer = manager.InitReceipt(&manager.Receipt(), ACardText);
        // Has to be taken now, since building a copy refills the same four datasets and the bill's
        // own texts would be lost.
        BillDump = DumpAll(manager);
        if (ACopy != bptBill) {
            manager.OutputReceipt().SetPrintType(ACopy);
            // InitReceipt stands left of the && so that it runs even when the bill was refused;
            // the answer is true when both builds succeeded.
            AAnswer = manager.InitReceipt(&manager.Receipt(), ACardText) && AAnswer;
        }
        work.Commit();
        // The manager dies with this function, so its code is kept in the fixture. After a copy it
        // is the code of the second build.
        Result = manager.ResultCode;
        return DumpAll(manager);
    }

    // The dump of the bill itself from the last Build(); without a copy type it has the same
    // content as the returned text.
    QString BillDump;

    // The result code of the last InitReceipt within Build().
    TResultCodeFolio Result = rcfNone;
};

} // namespace

TEST_F(ReceiptContentBuild, ASaleOfTwoRatesPaidInCashAndByCard)
{
    // Dump() leaves out null fields, so these ware columns are given values to have something that
    // can appear in the golden file.
    db.Exec("UPDATE Ware SET PLUNumber = 'B-1', Note = 'Draught', ExternalWareNumber = 'X9' WHERE WareNumber = 1");
    Line(1, 1, "125", 100);
    // The sale balances: 125 and 112 make 237, paid with 100 in cash and 137 by card, at two
    // different VAT rates.
    Line(1, 8, "112", 101);
    Line(1, 2, "100", 102, 3);
    Line(1, 12, "137", 103, 4);
    bool answer = false;
    // The hook is supplied although a bill is being built. A bill prints the stored card text, so
    // the stars should not turn up in this dump.
    const QString dump = Build(1, answer, [](int, const QString& AText) { return AText + QStringLiteral(" ****"); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(Result, rcfNone);
    EXPECT_TRUE(
        TGoldenCase(QStringLiteral("receipts"), QString()).Matches(dump.toUtf8(), QStringLiteral("content_sale.txt")));
}

TEST_F(ReceiptContentBuild, TransfersToARoomArePaymentsOthersWaresAndACopyMasksTheCard)
{
    Line(1, 1, "125", 100);
    // Both transfers use ware 7 and payment 5 and differ in their target: folio 2 belongs to a
    // room, folio 3 does not. The 20 therefore counts as a payment and the 30 is listed among the
    // wares. With the 75 by card they cover the 125.
    Line(1, 7, "20", 101, 5, {"TransferToFolioNumber=2", "WareTextOverWrite=Transfer to room 101"});
    Line(1, 7, "30", 102, 5, {"TransferToFolioNumber=3", "WareTextOverWrite=Transfer"});
    Line(1, 12, "75", 103, 4);
    bool answer = false;
    // The returned dump, and so the golden file, is that of the copy; the bill's own is read from
    // BillDump.
    const QString dump = Build(
        1, answer, [](int, const QString& AText) { return AText + QStringLiteral(" ****"); }, bptCopy);
    EXPECT_TRUE(answer);
    EXPECT_EQ(Result, rcfNone);
    // The bill itself prints the stored card text; its copy the masked one.
    EXPECT_TRUE(BillDump.contains(QLatin1String("Text=Visa Total=75.0000")));
    // The same row as in the bill, with the hook's stars added, which shows that the hook is
    // applied to the copy.
    EXPECT_TRUE(dump.contains(QLatin1String("Text=Visa **** Total=75.0000")));
    EXPECT_TRUE(TGoldenCase(QStringLiteral("receipts"), QString())
                    .Matches(dump.toUtf8(), QStringLiteral("content_transfers.txt")));
}

TEST_F(ReceiptContentBuild, AnOwnersRoomBillPaidWithTheOwnerWareIsAnOwnerSettlementWithAGiroLine)
{
    // Folio 2 is reservation 500's; its address is the owner of room 101.
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel, ReservationType)"
            " VALUES (500, 5, 1000, 1)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, VOUCHER, ArrivalDate, DepartureDate)"
            " VALUES (500, 0, 'V-1', '20260515', '20260517')");
    db.Exec("INSERT INTO RoomTypes (Type) VALUES ('DBL')");
    // RoomTypeNumber 1 is the key of the DBL row just inserted. The address below refers to the
    // room by its key 10, not by its door number 101.
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber) VALUES (10, 101, 1)");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME) VALUES (2000, 1, 0, "
            "'Owner')");
    // LINK makes customer 2000 the payer, and FK_RoomNumber ties the address to the room; both are
    // needed for the bill to count as the owner's.
    db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Olga', LINK = 2000, FK_RoomNumber = 10, PHONE = '55 66'"
            " WHERE AddressNumber = 1");
    // Names ware 11 as the owner's payment ware. The line of 150 below uses it, and that turns the
    // bill into an owner settlement.
    THotelSetupTX::SetSettingInt(hsOwnerCreditorPayment, 11, 0);
    THotelSetupTX::SetSettingInt(hsInvoicePaymentIdentification, pitInvoiceL1516, 1000);
    Line(2, 1, "250", 200);
    // Two equal cash lines, told apart by their transaction numbers, and the 150 on ware 11 add up
    // to the 250 sold.
    Line(2, 2, "50", 201, 3);
    Line(2, 2, "50", 202, 3);
    Line(2, 11, "150", 203, 1);
    bool answer = false;
    const QString dump = Build(2, answer);
    EXPECT_TRUE(answer);
    EXPECT_EQ(Result, rcfNone);
    EXPECT_TRUE(
        TGoldenCase(QStringLiteral("receipts"), QString()).Matches(dump.toUtf8(), QStringLiteral("content_owner.txt")));
}

TEST_F(ReceiptContentBuild, AGiftCertificateSoldPrintsItsTokenOnAZeroRateLine)
{
    // The ware points at gift token type 1, the first row of the table filled next, so the order
    // of keys in these inserts matters.
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, BalanceAccountNumber, CountryNumber, FK_GiftTokenTypeId)"
            " VALUES (13, 2, 17, 3000, 'Gift card', 13, 0, 0, 0, 1)");
    // A chain-wide type: its line carries the chain's issuer.
    db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Spa', 1, 7)");
    // The token finds its sale through transaction number 301, which must stay equal to the number
    // given to the certificate's line below.
    db.Exec(
        "INSERT INTO GiftToken (GiftTokenNumber, Status, FK_OriginalGlobalTransactionNumber) VALUES ('GC-1', 1, 301)");
    db.Exec("INSERT INTO GiftTokenGiftTokenTypeXTab (FK_GiftTokenId, FK_GiftTokenTypeId) VALUES (1, 1)");
    db.Exec("INSERT INTO GiftTokenExpire (FK_GiftTokenId, ExpireDate) VALUES (1, '2027-05-17 00:00:00.000')");
    Line(1, 1, "125", 300);
    // A payment ware posted negative charges the guest: the certificate is sold.
    Line(1, 13, "-200", 301, 17);
    // The cash covers the beer and the certificate: 125 + 200 = 325.
    Line(1, 2, "325", 302, 3);
    bool answer = false;
    const QString dump = Build(1, answer);
    EXPECT_TRUE(answer);
    EXPECT_EQ(Result, rcfNone);
    EXPECT_TRUE(
        TGoldenCase(QStringLiteral("receipts"), QString()).Matches(dump.toUtf8(), QStringLiteral("content_gift.txt")));
}

TEST_F(ReceiptContentBuild, ABillOnAccountWithoutAClientNumberIsRefusedWithItsDatasetsFilled)
{
    // hsForceClientNoOnSent is on by default.
    Line(1, 1, "125", 400);
    Line(1, 11, "125", 401, 1);
    // Starts as true so that the check for false proves that Build() wrote the answer.
    bool answer = true;
    const QString dump = Build(1, answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(Result, rcfPaymentLedger);
    // A refusal comes after the datasets are filled, so the sold ware and the ledger mark are
    // there to be read.
    EXPECT_TRUE(dump.contains(QLatin1String("Text=Beer"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QLatin1String("Ledger=true"))) << dump.toStdString();
    THotelSetupTX::SetSettingBool(hsForceClientNoOnSent, false, 0);
    // A new folio is used because Build() commits even when the answer is false, so folio 1
    // already has its receipt.
    Line(3, 1, "125", 402);
    Line(3, 11, "125", 403, 1);
    EXPECT_TRUE(TGoldenCase(QStringLiteral("receipts"), QString())
                    .Matches(Build(3, answer).toUtf8(), QStringLiteral("content_ledger.txt")));
    // Has to follow the golden check, whose argument is the Build() call that sets the answer.
    EXPECT_TRUE(answer);
}

TEST_F(ReceiptContentBuild, AStatementWithoutAReceiptShowsEveryLineOfTheFolio)
{
    Line(1, 1, "125", 500);
    Line(1, 2, "100", 501, 3);
    TReceiptMX manager;
    TFolioFX folio;
    folio.Properties().SetFolioNumber(1);
    folio.Open();
    manager.Folio = &folio;
    manager.OutputReceipt().SetPrintType(bptStatement);
    // One second of slack covers a stored time that lost its milliseconds: 12:00:05 would
    // otherwise count as earlier than 12:00:05.300.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(manager.InitReceipt(nullptr));
    EXPECT_EQ(manager.ResultCode, rcfNone);
    EXPECT_GE(manager.BillCD().FieldByName(QStringLiteral("Now")).toDateTime(), before);
    // The two posted lines are divided by kind: the beer goes to the wares, the cash line to the
    // payments.
    EXPECT_EQ(manager.WareCD().RecordCount(), 1);
    EXPECT_EQ(manager.PaymentCD().RecordCount(), 1);
    EXPECT_EQ(manager.BillCD().FieldByName(QStringLiteral("MailSubject")).toString(),
              QStringLiteral("Sales 1 from Hotel Nord"));
    EXPECT_TRUE(manager.BillCD().FieldByName(QStringLiteral("Bill")).isNull());
}

TEST_F(ReceiptContentBuild, ClosedDatasetsAnswerFalseWithoutAResultCode)
{
    Line(1, 1, "125", 600);
    TReceiptMX manager;
    TFolioFX folio;
    folio.Properties().SetFolioNumber(1);
    folio.Open();
    manager.Folio = &folio;
    manager.OutputReceipt().SetPrintType(bptStatement);
    // One closed dataset out of the four is enough to make InitReceipt give up, and it does so
    // before adding a ware row.
    manager.VatCD().Close();
    EXPECT_FALSE(manager.InitReceipt(nullptr));
    // The code stays rcfNone, so a caller has to look at the returned value; the code alone does
    // not reveal this failure.
    EXPECT_EQ(manager.ResultCode, rcfNone);
    EXPECT_TRUE(manager.WareCD().IsEmpty());
}

TEST_F(ReceiptContentBuild, AForeignCurrencyPaymentShowsItsRateAndForeignAmount)
{
    Line(1, 1, "125", 700);
    // The price is in the hotel's own currency: 74.55 / 745.50 * 100 gives the 10.0000 expected as
    // ExchangeAmount. Together with 10 and 40.45 it pays the 125.
    Line(1, 9, "74.55", 701, 6); // 10 euros at 745.50 per 100
    Line(1, 10, "10", 702, 6);   // a currency without a stored rate
    Line(1, 2, "40.45", 703, 3);
    bool answer = false;
    const QString dump = Build(1, answer);
    EXPECT_TRUE(answer);
    // The text spans three neighbouring fields, so it also depends on their order in the dataset.
    EXPECT_TRUE(dump.contains(QLatin1String("ExchangeRate=745.5000 ExchangeAmount=10.0000 Text=Euro")));
    EXPECT_TRUE(TGoldenCase(QStringLiteral("receipts"), QString())
                    .Matches(dump.toUtf8(), QStringLiteral("content_currency.txt")));
}

TEST_F(ReceiptContentBuild, OnlyASpecifiedInvoiceOrRoomFolioGetsItsItemisation)
{
    struct Case {
        int Folio;
        bool Specified;
        // The itemisation needs both conditions: folio 2 has it when specified and lacks it
        // otherwise, while folio 1 lacks it even when specified.
        bool Has;
    } const cases[] = {{2, true, true}, {2, false, false}, {1, true, false}};
    int gtn = 800;
    for (const Case& c : cases) {
        Line(c.Folio, 1, "125", gtn++);
        Line(c.Folio, 2, "125", gtn++, 3);
        int key = 0;
        {
            // This block ends before the receipt is read again, so the guard and the objects on
            // its state are gone by then. Just the key is carried out of it.
            TXStateGuard work(QStringLiteral("ReceiptContentBuild.Spec"));
            TFolioFX folio(work.State());
            folio.Properties().SetFolioNumber(c.Folio);
            folio.Open();
            TReceiptMX maker(work.State());
            maker.Folio = &folio;
            ASSERT_TRUE(maker.MakeReceipt(7, 0));
            key = maker.Receipt().Properties().PkInvoice();
            work.Commit();
        }
        // The itemisation is read on the default state: of a stored receipt.
        TFolioFX folio;
        folio.Properties().SetFolioNumber(c.Folio);
        folio.Open();
        folio.SetInvoiceSpecified(c.Specified);
        TReceiptFX receipt;
        receipt.Select4Receipt(false);
        // The kind of selection is chosen first, then the key, and Open() comes last to fetch that
        // one receipt.
        receipt.Properties().SetPkInvoice(key);
        receipt.Open();
        TReceiptMX manager;
        manager.Folio = &folio;
        EXPECT_TRUE(manager.InitReceipt(&receipt)) << c.Folio;
        // Stops the case on a mismatch, because SpecCD() is a pointer that is null without an
        // itemisation and is dereferenced next.
        ASSERT_EQ(manager.SpecCD() != nullptr, c.Has) << c.Folio << " " << c.Specified;
        if (c.Has) {
            ASSERT_FALSE(manager.SpecCD()->IsEmpty());
            EXPECT_EQ(manager.SpecCD()->FieldByName(QStringLiteral("Text")).toString(), QStringLiteral("Beer"));
        }
        EXPECT_EQ(manager.EInvoiceSpecCD(), nullptr);
    }
}

TEST_F(ReceiptContentBuild, ACourseProductLineNamesItsProductAndCourseWhereCoursesAreMade)
{
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, DayProduct, FixedPrice, MarkAsDeleted,"
            " PriceOverWrite) VALUES (3, 'Course A', 'Two days', 0, 0, 0, 0)");
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, ProductCourseNumber) VALUES (3, 'C-7')");
    Line(1, 1, "125", 900);
    Line(1, 2, "125", 901, 3);
    // The product is set directly on the stored transaction, so this has to come after the line is
    // posted and before the folio is opened.
    db.Exec("UPDATE Transactions SET ProductNumber = 3 WHERE GlobalTransactionNumber = 900");
    // Both settings run on the same folio. Each round has its own manager, so names found in one
    // cannot linger in the other.
    for (const bool courses : {false, true}) {
        THotelSetupTX::SetSettingBool(hsInternalCourseProduction, courses, 1000);
        TReceiptMX manager;
        TFolioFX folio;
        folio.Properties().SetFolioNumber(1);
        folio.Open();
        manager.Folio = &folio;
        manager.OutputReceipt().SetPrintType(bptStatement);
        ASSERT_TRUE(manager.InitReceipt(nullptr));
        TBasicClient& wares = manager.WareCD();
        ASSERT_EQ(wares.RecordCount(), 1);
        EXPECT_TRUE(wares.FieldByName(QStringLiteral("Specified")).toBool()) << "a product's line is specified";
        // A null field also reads as an empty string here, so with courses off the check accepts
        // null and empty alike.
        EXPECT_EQ(wares.FieldByName(QStringLiteral("ProductName")).toString(),
                  courses ? QStringLiteral("Course A") : QString());
        EXPECT_EQ(wares.FieldByName(QStringLiteral("CourseNumber")).toString(),
                  courses ? QStringLiteral("C-7") : QString());
    }
}

} // namespace vendrix
