// The deposit e-invoice of a reservation guest: the pending request, the
// customer's device, the EAN check and one e-invoice per open deposit through
// the builder of the e-invoice country (a fake for Denmark).

#include "ReceiptOutputFixture.h"
#include "receipts/output/EInvoiceBuilders.h"
#include "receipts/output/ReservationDeposits.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {

// Runs the deposit e-invoice from request to result: SendEInvoice leaves a request in static
// state, and DoEInvoice takes it, reads the open deposits and hands them one by one to the
// builder. Fakes stand at both ends, one supplying two deposits, the other noting what it was
// given and answering as the case says, while a recording prompter collects the error messages.
// Request, builder, deposits and prompter are reached through static calls and outlive a test, so
// TearDown or the test itself has to put them back.
struct TDocument {
    QString ReceiptNumber;
    QString Attention;
    QString Ware;
};

class TFakeBuilder : public IEInvoiceBuilder {
public:
    // The list belongs to the test and is held by reference: the builder is handed over as a
    // unique_ptr and may be gone by the time the test looks at what it recorded.
    TFakeBuilder(TYesNo AAnswer, QList<TDocument>& ADocuments) : FAnswer(AAnswer), FDocuments(ADocuments) {}
    TYesNo GenerateDoc(TDataSet& AAdsBill, TDataSet& AAdsWare, TDataSet&, const QStringList&) override
    {
        // The values are taken as strings during the call, from the row each dataset stands on, so
        // the checks don't depend on the datasets afterwards.
        FDocuments << TDocument{AAdsBill.FieldByName(QStringLiteral("ReceiptNumber")).toString(),
                                AAdsBill.FieldByName(QStringLiteral("Attention")).toString(),
                                AAdsWare.FieldByName(QStringLiteral("Text")).toString()};
        return FAnswer;
    }
    QString ErrorMessage() const override { return FAnswer == ynYes ? QString() : QStringLiteral("out of balance"); }

private:
    TYesNo FAnswer;
    QList<TDocument>& FDocuments;
};

// Two open deposits of reservation 500 guest 0.
class TTwoDeposits : public IReservationDeposits {
public:
    void ReservationDepositGet(int AReferenceNumber, int AGuestNumber, TRowSet& ADeposits) override
    {
        // Counted before the filter below, so that a read for any other reservation or guest shows
        // up in Calls too.
        ++Calls;
        if (AReferenceNumber != 500 || AGuestNumber != 0)
            return;
        // Each tuple is day of May 2026, text and whole currency amount: {10, "First", 1000}
        // becomes a row dated 2026-05-10 of 1000.
        for (const auto& [day, text, amount] : Rows) {
            ADeposits.Append();
            ADeposits.SetFieldByName(QStringLiteral("Date"), QDate(2026, 5, day));
            ADeposits.SetFieldByName(QStringLiteral("Text"), QLatin1String(text));
            ADeposits.SetFieldByName(QStringLiteral("Amount"), QVariant::fromValue(TCurrency::FromInt(amount)));
            ADeposits.SetFieldByName(QStringLiteral("WareNumber"), 1);
            ADeposits.Post();
        }
    }
    std::vector<std::tuple<int, const char*, int>> Rows{{10, "First", 1000}, {12, "Second", 500}};
    int Calls = 0;
};

class ReceiptOutputDeposit : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        // The country set here must be the one the tests install their fake builder for, which is
        // 0.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, 0, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOioXmlExportDeposit, true, 0));
        db.Exec("UPDATE Customer SET ExternDebitorNumber = 123456, FLAGA = '1234 5678' WHERE CustomerNumber = 1000");
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME,"
                               " COMPANYNUMBER, DeviceType) VALUES (2000, 1, 0, 'Buyer A/S', '12345678', %1)")
                    .arg(int(pdEInvoice)));
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel, ReservationType)"
                " VALUES (500, 5, 1000, 1)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, VOUCHER, AltResNo, ArrivalDate, DepartureDate)"
                " VALUES (500, 0, 'V-77', 'ALT9', '20260520', '20260522')");
        // Guest 0 of reservation 500 is tied to address 1 only. Asking for address 2 therefore
        // finds nothing for this guest, which one of the cases relies on.
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER, AddressTypeNumber)"
                " VALUES (500, 0, 1, 1)");
        // An UPDATE, so address 1 has to exist from the base fixture. LINK = 2000 leads from the
        // address to the customer whose DeviceType decides whether an e-invoice is wanted.
        db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Ada', ADDRESS1 = 'Street 1', ZIPCODE = '8000',"
                " CITY = 'Aarhus', ATTENTIONNAME = 'Bo Buyer', CompanyForm = '5790000000001', LINK = 2000"
                " WHERE AddressNumber = 1");
        SignIn();
        TDialog::SetPrompter(&prompter);
    }

    void TearDown() override
    {
        // The prompter is a member of this fixture, so the dialogs must let go of its address
        // before the fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        // An empty factory replaces the test's lambda, which refers to local variables that no
        // longer exist once the test body has returned.
        TEInvoiceBuilders::Install(0, {});
        TReservationDeposits::Install(nullptr);
        TReceiptOutputTest::TearDown();
    }

    TRecordingPrompter prompter;
};

} // namespace

TEST_F(ReceiptOutputDeposit, EachOpenDepositOfAnEInvoiceCustomerGetsItsEInvoice)
{
    struct Case {
        const char* Name;
        const char* Sql; // what differs from an e-invoice customer with a valid EAN
        int Address;
        TYesNo Answer;
        TResultCodeFolio Expected;
        int Documents;
        const char* Message;
    };
    // Documents counts builder calls. With ynNo it is 1 although two deposits are open, because
    // the first refusal ends the run; the EAN and attention cases expect 0, since those checks
    // come before any builder.
    const Case cases[] = {
        {"two deposits", "", 1, ynYes, rcfNone, 2, ""},
        {"an address without a customer", "UPDATE ReservationAddress SET LINK = NULL", 1, ynYes, rcfNone, 2, ""},
        {"a customer who wants paper", "UPDATE Customer SET DeviceType = 3 WHERE CustomerNumber = 2000", 1, ynYes,
         rcfNone, 0, ""},
        {"an address of another guest", "", 2, ynYes, rcfNone, 0, ""},
        {"a short EAN", "UPDATE ReservationAddress SET CompanyForm = '57900'", 1, ynYes, rcfAddressEanFormat, 0,
         "The Hotel and Customer EAN Number must contain 13 numeric characters."},
        {"no attention person", "UPDATE ReservationAddress SET ATTENTIONNAME = ''", 1, ynYes,
         rcfeInvoiceRqAttentionPerson, 0, ""},
        {"totals out of balance: the first stops", "", 1, ynNo, rcfBalanceEInvoice, 1, "out of balance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every column a case may change is restored first, so the cases don't depend on their
        // order: after "a short EAN" the next one starts again with 13 digits.
        db.Exec("UPDATE ReservationAddress SET LINK = 2000, CompanyForm = '5790000000001', ATTENTIONNAME = 'Bo Buyer'");
        db.Exec(QStringLiteral("UPDATE Customer SET DeviceType = %1 WHERE CustomerNumber = 2000").arg(int(pdEInvoice)));
        if (*c.Sql)
            db.Exec(QLatin1String(c.Sql));
        QList<TDocument> documents;
        // The lambda refers to this pass's documents and case, so it is installed anew in each
        // pass.
        TEInvoiceBuilders::Install(0, [&] { return std::make_unique<TFakeBuilder>(c.Answer, documents); });
        auto deposits = std::make_shared<TTwoDeposits>();
        TReservationDeposits::Install(deposits);
        prompter.Messages.clear();

        TReceiptCX::SendEInvoice(500, 0, c.Address);
        TReceiptCX controller;
        EXPECT_EQ(controller.DoEInvoice(), c.Expected);
        // Holds for refused requests as well: a failed e-invoice is not left pending for the next
        // DoEInvoice.
        EXPECT_EQ(TReceiptCX::PendingEInvoiceRequest().ReferenceNumber, 0) << "the request is taken at once";
        EXPECT_EQ(TReceiptCX::PendingEInvoiceRequest().GuestNumber, -1);
        // Must stop the test on a mismatch, as the entries are indexed below.
        ASSERT_EQ(documents.size(), c.Documents);
        if (c.Documents == 2) {
            EXPECT_EQ(documents[0].Attention, QStringLiteral("Bo Buyer"));
            EXPECT_NE(documents[0].ReceiptNumber, QString());
            // The ware text carries the reservation number padded to six digits: 500 appears as
            // G000500.
            EXPECT_TRUE(documents[0].Ware.contains(QLatin1String("G000500"))) << documents[0].Ware.toStdString();
        }
        // Success is silent even where no document was made, as for the customer who wants paper.
        if (c.Expected == rcfNone) {
            EXPECT_TRUE(prompter.Messages.isEmpty());
        } else {
            ASSERT_EQ(prompter.Messages.size(), 1);
            EXPECT_EQ(prompter.Types, QList<TMsgDlgType>{mtError});
            // A case with an empty Message checks only that one error was shown, not its wording.
            if (*c.Message) {
                EXPECT_EQ(prompter.Messages[0], QLatin1String(c.Message));
            }
        }
        // Types is compared as a whole list, so an entry left from this case would make the next
        // refused one fail.
        prompter.Types.clear();
    }
}

TEST_F(ReceiptOutputDeposit, NothingRunsWithoutTheSettingOrACompleteRequest)
{
    QList<TDocument> documents;
    TEInvoiceBuilders::Install(0, [&] { return std::make_unique<TFakeBuilder>(ynYes, documents); });
    auto deposits = std::make_shared<TTwoDeposits>();
    TReservationDeposits::Install(deposits);
    TReceiptCX controller;
    // Each request lacks one part: the reservation, the guest (-1) or the address. Guest 0 is a
    // real guest, which is why "no guest" is -1.
    const TReceiptCX::TEInvoiceRequest incomplete[] = {{0, 0, 1}, {500, -1, 1}, {500, 0, 0}};
    for (const auto& request : incomplete) {
        TReceiptCX::SendEInvoice(request.ReferenceNumber, request.GuestNumber, request.AddressNumber);
        EXPECT_EQ(controller.DoEInvoice(), rcfNone);
    }
    // The request that follows is complete, so only the setting holds it back.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOioXmlExportDeposit, false, 0));
    TReceiptCX::SendEInvoice(500, 0, 1);
    EXPECT_EQ(controller.DoEInvoice(), rcfNone);
    EXPECT_EQ(TReceiptCX::PendingEInvoiceRequest().ReferenceNumber, 500) << "a request waits for the setting";
    // Covers the incomplete requests too: the deposits were not even read for them.
    EXPECT_EQ(deposits->Calls, 0);
    EXPECT_TRUE(documents.isEmpty());
    EXPECT_TRUE(prompter.Messages.isEmpty());
    // The waiting request is static and would be picked up by a later test, so it is overwritten
    // with the empty one.
    TReceiptCX::SendEInvoice(0, -1, 0);
}

} // namespace vendrix
