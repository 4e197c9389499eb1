// A requested deposit's receipt datasets on both engines: the bill row of the
// reservation's hotel and billing address, the deposit taxed as a sale of its
// ware, and the giro line of the bill.

#include "ReceiptFixture.h"
#include "customers/services/MailAddressService.h"
#include "receipts/OcrId.h"
#include "receipts/ReceiptMX.h"
#include "schema/defs/AccountVatGroupDef.h"
#include "schema/defs/BestWesternDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/RegionsDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/ZipCodesDef.h"

namespace vendrix {

namespace {

// Feeds a one-row deposit request and a stored reservation to TReceiptMX::InitDeposit and compares
// selected dataset fields as text. SetUp stores the hotel, the reservation and its address, then
// fills Deposit in memory; the cases alter one of these and call InitDeposit with reservation 500.
// Deposit and Manager are members, so repeated calls within a case work on the same datasets. No
// folio or receipt is assigned to the manager here. The outcome has two parts, the returned bool
// and the code passed by reference, and the cases check how they differ.
class ReceiptContentDeposit : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // On PostgreSQL the fixture made every table of the catalogue.
        if (!TTestDatabase::UsePostgres())
            for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                     &c.AccountVatGroup(), &c.BestWestern(), &c.Countries(), &c.Regions(), &c.ReservationMain(),
                     &c.ReservationAddressXTab(), &c.Reservations(), &c.RoomTypes(), &c.Rooms(), &c.ZipCodes(),
                     &c.ReservationRoomline(), &c.ReservationRoomLineXTab()})
                db.CreateTable(*def);
        db.Exec("INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Food', 'Food', 10, 0)");
        // Points the accounts at the group just inserted, which has key 1 as the first row of its
        // table.
        db.Exec("UPDATE Accounts SET FkAccountVatGroup = 1");
        // The rate that ware 8 is taxed at in the cases below; ware 1 has 25 percent.
        THotelSetupTX::SetSettingFloat(hsVATValue3, 15, 0);
        // ExternDebitorNumber reappears as CreditorNumber on the bill row, and the giro line
        // depends on it.
        db.Exec(
            "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, ADDRESS1, HotelNumber,"
            " ExternDebitorNumber)"
            " VALUES (1000, 7, 0, 'Hotel Nord', 'Harbour 1', 5, 123456)");
        // FkCustomerHotel leads from the reservation to customer 1000, which is where the hotel
        // name, address and creditor number of the bill come from.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel, ReservationType)"
                " VALUES (500, 5, 1000, 1)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, VOUCHER, AltResNo, ArrivalDate, DepartureDate)"
                " VALUES (500, 0, 'V-77', 'ALT9', '20260520', '20260522')");
        // Ties address 1 to reservation 500 and guest 0, the numbers the cases pass to
        // InitDeposit.
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER, AddressTypeNumber)"
                " VALUES (500, 0, 1, 1)");
        // Updates a row that the base fixture has already stored; the last name Guest expected
        // later comes from there. On the bill the address lines shift by one: ADDRESS1 becomes
        // Address, ADDRESS2 becomes Address1 and ADDRESS3 becomes Address2.
        db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Ada', ADDRESS1 = 'Street 1', ADDRESS2 = 'Floor 2',"
                " ADDRESS3 = 'Town', ZIPCODE = '8000' WHERE AddressNumber = 1");
        // Stored under 1000, the hotel's customer number, and selects the reference-based form of
        // the giro identification.
        THotelSetupTX::SetSettingInt(hsInvoicePaymentIdentification, pitReferenceL1516, 1000);
        // The columns have to be defined before a row can be appended. The deposit exists in
        // memory alone and is not read from a table.
        Deposit.SetFields({TFieldDef{QStringLiteral("Date"), ftDate}, TFieldDef{QStringLiteral("Text"), ftString, 50},
                           TFieldDef{QStringLiteral("Amount"), ftBCD},
                           TFieldDef{QStringLiteral("WareNumber"), ftInteger}});
        Deposit.Append();
        Deposit.SetFieldByName(QStringLiteral("Date"), QDate(2026, 5, 10));
        Deposit.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Deposit"));
        Deposit.SetFieldByName(QStringLiteral("Amount"), QVariant::fromValue(TCurrency::FromInt(1000)));
        Deposit.SetFieldByName(QStringLiteral("WareNumber"), 1);
        Deposit.Post();
    }

    // Null prints as a dash, which keeps a missing value apart from an empty text. Currency and
    // double share one form with four decimals, so the expected strings hold on both engines.
    static QString Field(const TDataSet& ADataset, const char* AField)
    {
        const QVariant value = ADataset.FieldByName(QLatin1String(AField));
        if (value.isNull())
            return QStringLiteral("-");
        if (value.metaType() == QMetaType::fromType<TCurrency>() || value.metaType().id() == QMetaType::Double)
            return TCurrency::VarToCurrencyDef(value, {}).ToString();
        if (value.metaType().id() == QMetaType::QDate)
            return value.toDate().toString(Qt::ISODate);
        return value.toString();
    }

    // Joins the named fields in the order asked for, so one comparison covers many fields and a
    // failure shows them all side by side.
    static QString Fields(const TDataSet& ADataset, std::initializer_list<const char*> AFields)
    {
        QStringList out;
        for (const char* field : AFields)
            out << QLatin1String(field) + QLatin1Char('=') + Field(ADataset, field);
        return out.join(QLatin1Char(' '));
    }

    TRowSet Deposit;
    // Built without a state of its own, unlike a manager that works inside a transaction guard.
    TReceiptMX Manager;
};

} // namespace

TEST_F(ReceiptContentDeposit, TheDepositIsTaxedAsASaleOfItsWare)
{
    // The deposit of 1000 includes VAT. At 25 percent it splits into 800 and 200; at 15 percent
    // 1000 / 1.15 gives 869.57 after rounding, and the VAT is the remaining 130.43, so both parts
    // still add up to 1000.
    struct Case {
        int Ware;
        const char* Ware_;
        const char* Vat;
    } const cases[] = {
        {1, "Total=1000.0000 PriceExclVat=800.0000 VatResult=200.0000 VatPercent=25.0000",
         "VatValue=25.0000 PriceExclVat=800.0000 VatResult=200.0000 ResultPrice=1000.0000"},
        {8, "Total=1000.0000 PriceExclVat=869.5700 VatResult=130.4300 VatPercent=15.0000",
         "VatValue=15.0000 PriceExclVat=869.5700 VatResult=130.4300 ResultPrice=1000.0000"},
        // A received-deposit ware's account has no VAT.
        {5, "Total=1000.0000 PriceExclVat=1000.0000 VatResult=0.0000 VatPercent=0.0000",
         "VatValue=0.0000 PriceExclVat=1000.0000 VatResult=0.0000 ResultPrice=1000.0000"},
    };
    for (const Case& c : cases) {
        // The same row is edited, so the ware is the one thing that changes between rounds.
        Deposit.Edit();
        Deposit.SetFieldByName(QStringLiteral("WareNumber"), c.Ware);
        Deposit.Post();
        // Starts at a code other than the expected one, so that rcfNone must have been written by
        // the call.
        TResultCodeFolio code = rcfAccess;
        ASSERT_TRUE(Manager.InitDeposit(code, &Deposit, 500, 0, 1)) << c.Ware;
        EXPECT_EQ(code, rcfNone) << c.Ware;
        // One row after each round shows that InitDeposit replaces the earlier content and does
        // not add to it.
        ASSERT_EQ(Manager.WareCD().RecordCount(), 1);
        ASSERT_EQ(Manager.VatCD().RecordCount(), 1);
        EXPECT_EQ(Fields(Manager.WareCD(), {"Total", "PriceExclVat", "VatResult", "VatPercent"}),
                  QLatin1String(c.Ware_));
        EXPECT_EQ(Fields(Manager.VatCD(), {"VatValue", "PriceExclVat", "VatResult", "ResultPrice"}),
                  QLatin1String(c.Vat));
        // With a single VAT row, the totals on the bill have to equal that row.
        EXPECT_EQ(Fields(Manager.BillCD(), {"PriceExclVat", "VatResult"}),
                  Fields(Manager.VatCD(), {"PriceExclVat", "VatResult"}));
    }
    // From here on the datasets are those of the last round, ware 5; the fields checked below do
    // not include its VAT split.
    EXPECT_EQ(Fields(Manager.WareCD(), {"OrderId", "ReceiptNumber", "Date", "OriginalDate", "Text", "Pcs", "Price"}),
              QStringLiteral("OrderId=1 ReceiptNumber=G000500 Date=2026-05-10 OriginalDate=2026-05-10"
                             " Text=Deposit vedr. bookingnr. G000500 Pcs=1 Price=1000.0000"));
    // A payment row is present, but its Total is null, shown as a dash and not as 0.0000.
    EXPECT_EQ(Fields(Manager.PaymentCD(), {"ReceiptNumber", "PaymentType", "Total"}),
              QStringLiteral("ReceiptNumber=G000500 PaymentType=1 Total=-"));
    // The due date is the deposit's own date, 2026-05-10, and not the arrival. The receipt number
    // has a G1_ prefix on the bill row, while the ware and payment rows carry plain G000500.
    EXPECT_EQ(Fields(Manager.BillCD(), {"ReceiptNumber",
                                        "WaresResultPrice",
                                        "Ledger",
                                        "PaymentDueDate",
                                        "HotelName",
                                        "HotelAddress",
                                        "HotelNumber",
                                        "CreditorNumber",
                                        "HotelCustomerNumber",
                                        "ReferenceNumber",
                                        "Reference",
                                        "ResVoucher",
                                        "AltResNumber",
                                        "ArrivalDate",
                                        "DepartureDate",
                                        "FirstName",
                                        "LastName",
                                        "Address",
                                        "Address1",
                                        "Address2",
                                        "ZipCode",
                                        "Title",
                                        "GuestFirstName",
                                        "GuestLastName",
                                        "GiroIdentificationNumber"}),
              QStringLiteral("ReceiptNumber=G1_G000500 WaresResultPrice=1000.0000 Ledger=true"
                             " PaymentDueDate=2026-05-10 HotelName=Hotel Nord HotelAddress=Harbour 1 HotelNumber=5"
                             " CreditorNumber=123456 HotelCustomerNumber=1000 ReferenceNumber=500 Reference=000500"
                             " ResVoucher=V-77 AltResNumber=ALT9 ArrivalDate=2026-05-20 DepartureDate=2026-05-22"
                             " FirstName=Ada LastName=Guest Address=Street 1 Address1=Floor 2 Address2=Town"
                             " ZipCode=8000 Title=Ada Guest GuestFirstName=Ada GuestLastName=Guest"
                             " GiroIdentificationNumber=000000005000005"));
}

TEST_F(ReceiptContentDeposit, WithoutACreditorNumberTheDatasetsAreBuiltAndTheGiroLineIsReported)
{
    db.Exec("UPDATE Customer SET ExternDebitorNumber = 0 WHERE CustomerNumber = 1000");
    TResultCodeFolio code = rcfNone;
    // The return value is true although the code reports a problem: a creditor number of 0 costs
    // the bill its giro line and nothing else checked here. A caller therefore has to look at
    // both.
    ASSERT_TRUE(Manager.InitDeposit(code, &Deposit, 500, 0, 1));
    EXPECT_EQ(code, rcfReceiptOcrCreditor);
    EXPECT_EQ(Manager.WareCD().RecordCount(), 1);
    EXPECT_EQ(Field(Manager.BillCD(), "GiroIdentificationNumber"), QStringLiteral("-"));
}

TEST_F(ReceiptContentDeposit, AClosedDepositLeavesTheDatasetsAsTheyWere)
{
    // A marker row, put in before the calls, to show whether InitDeposit clears the datasets
    // before it has checked its input.
    Manager.WareCD().Append();
    Manager.WareCD().SetFieldByName(QStringLiteral("Text"), QStringLiteral("kept"));
    Manager.WareCD().Post();
    Deposit.Close();
    TResultCodeFolio code = rcfNone;
    EXPECT_FALSE(Manager.InitDeposit(code, &Deposit, 500, 0, 1));
    // A null deposit is refused in the same way as a closed one, without being dereferenced.
    EXPECT_FALSE(Manager.InitDeposit(code, nullptr, 500, 0, 1));
    ASSERT_EQ(Manager.WareCD().RecordCount(), 1);
    EXPECT_EQ(Field(Manager.WareCD(), "Text"), QStringLiteral("kept"));
}

namespace {

// Answers for one customer and one address type and returns an empty text otherwise, so the
// expected address proves that InitDeposit asked for customer 2000 and for the invoice mail.
class TInvoiceMail : public TNoMailAddressService {
public:
    QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType) override
    {
        return ACustomerNumber == 2000 && AMailAddressType == maInvoiceMail ? QStringLiteral("pay@example.dk")
                                                                            : QString();
    }
};

} // namespace

TEST_F(ReceiptContentDeposit, TheDepositGoesToThePayersInvoiceMailAddress)
{
    // Installed before the first InitDeposit and held in a local until the case ends, so both
    // calls below reach this service.
    TServiceInstall<TMailAddressService, IMailAddressService> lent(std::make_shared<TInvoiceMail>());
    TResultCodeFolio code = rcfNone;
    // The address has no LINK yet, so there is no customer to ask about and Email stays null.
    ASSERT_TRUE(Manager.InitDeposit(code, &Deposit, 500, 0, 1));
    EXPECT_EQ(Field(Manager.BillCD(), "Email"), QStringLiteral("-")) << "an address without a customer";
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME) VALUES (2000, 1, 0, "
            "'Payer')");
    // LINK turns customer 2000 into the payer. The row was changed behind the manager's back, so
    // InitDeposit has to run again to pick it up.
    db.Exec("UPDATE ReservationAddress SET LINK = 2000 WHERE AddressNumber = 1");
    ASSERT_TRUE(Manager.InitDeposit(code, &Deposit, 500, 0, 1));
    EXPECT_EQ(Field(Manager.BillCD(), "Email"), QStringLiteral("pay@example.dk"));
}

} // namespace vendrix
