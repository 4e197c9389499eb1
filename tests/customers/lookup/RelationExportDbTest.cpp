// The export of departed guests to the relation manager, on both engines: the
// recipient import (SOAP 1.1) and the chain's PMS booking service (SOAP 1.2)
// are simulators on 127.0.0.1 that keep what they got; the guests are
// reservation rows of the database under test.

#include "LookupFixture.h"
#include "core/Log.h"
#include "customers/lookup/export/KVBRelationManager.h"
#include "customers/lookup/export/RecipientImportSoapWrap.h"
#include "customers/lookup/export/RelationManager.h"
#include "data/XState.h"
#include "session/SystemConstants.h"
#include "settings/SettingsTable.h"
#include "support/GoldenFile.h"
#include "support/MiniHttpServer.h"
#include "support/RecordingLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The tests look for this value in both directions: it must be in the request the service
// receives, and it must be absent from the stored XML and from the log entries.
const QString kCompanyId = QStringLiteral("3E9B1D47-C2A8-4F05-9D6E-71B0A4C8E253");
const QString kCircular = QStringLiteral("6B2E8F01-4D7A-4C93-8B5F-E1A0C3D97F62");

// A negative ACount leaves the count element out altogether, so a test can tell "the service did
// not say" from an explicit 0. Saved(2) answers with a count of 2, Saved(-1) only with the empty
// error list.
QByteArray Saved(int ACount)
{
    return Envelope(
        "<SaveResponse xmlns=\"http://efm.vendrix-mail.net/\"><SaveResult xmlns:a=\""
        + recipientimport::kContractNamespace.toUtf8() + "\"><a:ErrorRecipients/>"
        + (ACount < 0 ? QByteArray()
                      : "<a:NumberOfSavedRecipients>" + QByteArray::number(ACount) + "</a:NumberOfSavedRecipients>")
        + "</SaveResult></SaveResponse>");
}

// AAnswer goes in as raw XML text without escaping, so it must not hold markup characters. The
// sender compares this text with its success word, which is why the tests pass it in exact case.
QByteArray Booked(const QByteArray& AAnswer)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/"
           "soap-envelope\"><soap:Body><AddBookingResponse xmlns=\"http://pms.vendrix-chain.net/\"><AddBookingResult>"
           + AAnswer + "</AddBookingResult></AddBookingResponse></soap:Body></soap:Envelope>";
}

// The request's send date is the hotel's clock; a golden file holds a fixed one.
QByteArray WithoutClock(QByteArray ABody)
{
    // The match stops at the next tag, so only the date's own text is replaced and the rest of the
    // body still has to equal the golden file. Static, so the pattern is compiled once.
    static const QRegularExpression date(QStringLiteral("<a:SendDate>[^<]*</a:SendDate>"));
    return QString::fromUtf8(ABody).replace(date, QStringLiteral("<a:SendDate>(now)</a:SendDate>")).toUtf8();
}

// The log's parameter entries as "method: text [values]".
QStringList Entries(const TRecordingLog& ALog)
{
    // Posts of another type fail the dynamic_cast and are skipped, so the result holds parameter
    // entries only, in the order they were posted. A test that needs the other kinds has to walk
    // Log.Posted itself.
    QStringList out;
    for (const auto& posted : ALog.Posted)
        if (const auto* entry = dynamic_cast<const TParameterList*>(posted.get())) {
            // The basic print style writes " (A=1; B=\"text\");".
            QString values = entry->ParseConstArray().join(QString()).trimmed();
            // Three characters go: the opening bracket and the closing ");". For "(A=1; B=2);" the
            // size is 11, so mid(1, 8) leaves "A=1; B=2". Text without both ends is kept as it is.
            if (values.startsWith(QLatin1Char('(')) && values.endsWith(QLatin1String(");")))
                values = values.mid(1, values.size() - 3);
            out << entry->MethodName + QStringLiteral(": ") + entry->Text + QStringLiteral(" [") + values
                       + QLatin1Char(']');
        }
    return out;
}

// Shared base of the export tests. SetUp builds one guest with consent and one without, the
// helpers add further rows, and Done counts the worker's finished exports. Tests that call a
// sender directly need only the rows and settings; tests that go through the worker must wait with
// WaitForExports before they look at the log or the simulators.
class RelationExport : public TLookupTest {
protected:
    // The base SetUp comes first because the settings and rows below go into its database. The log
    // is put in place before anything that could post to it. An ASSERT that fails here leaves
    // SetUp at once, so the rows after it are then not written.
    void SetUp() override
    {
        TLookupTest::SetUp();
        SetGlobalLog(&Log);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportCompanyId, kCompanyId, 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportCircularId, kCircular, 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRelationManagerHotelId, QStringLiteral("H77"), Hotel()));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsKVBHotelId, QStringLiteral("KVB-9"), Hotel()));
        // A consent the guests must have given before their data leaves.
        db.Exec(QStringLiteral("INSERT INTO GDPRApprove (Id, Name, DescriptionShort, GDPRApprovalType, Enable,"
                               " EnableForSendDataCheck, IncludedInCommonTerms) VALUES (1, 'Relation manager', 'RM',"
                               " %1, 1, 1, 0)")
                    .arg(int(TGDPRatRelationManager)));
        // Needs the GDPRApprove row with Id 1 from just above, since the consent row refers to
        // that number. Customer 11 gets no such row, and that absence is what the tests of a guest
        // who declined rest on.
        Consent(10);
        // Reservation 1 of Anna Hansen (customer 10), who consented, with her
        // company's address beside hers; reservation 2 of Bo Hansen (11), who did not.
        Stay(1, 1, 10, "anna@example.org", 0);
        // 901 and 902 lie outside the numbers Stay gives out, which are reference times 10 plus
        // guest: 11 and 21 here, 1011 to 1501 in the burst test.
        Address(901, 1, 1, ctCompany, "", "Nordic Foods", "invoice@nordic.example", 20);
        Stay(2, 1, 11, "bo@example.org", 0);
        Address(902, 2, 1, ctCompany, "", "Nordic Foods", "invoice@nordic.example", 20);
        ConnectDone();
    }
    // The order matters. The worker posts to Log and its signal raises Done, both members of this
    // fixture, so it is shut down before the global log is cleared and the fixture goes away.
    void TearDown() override
    {
        TRelationManagerThread::Shutdown();
        SetGlobalLog(nullptr);
        TLookupTest::TearDown();
    }
    // Links a customer to approval 1 from SetUp. Consent hangs on the customer number and not on
    // the reservation, so one call covers each stay of that customer, as the fifty of customer 10
    // in the burst test show.
    void Consent(int ACustomer)
    {
        db.Exec(QStringLiteral("INSERT INTO GDPRApproveCustomerXTab (FK_CustomerNumber, FK_GDPRApproveId,"
                               " FK_UserIdNumberApprove, ApproveSequence) VALUES (%1, 1, 310, 1)")
                    .arg(ACustomer));
    }
    // Writes the rows that make up a stay: the reservation, its creation time, its main row and
    // the guest's address. The main row is inserted per call, so calling this twice for one
    // reference to add a second guest would also write a second main row.
    void Stay(int AReference, int AGuest, int ACustomer, const char* AEmail, int AReservationType)
    {
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate,"
                               " Status, Adults, GUESTTYPE) VALUES (%1, %2, '20240612', '20240615', 4, 2, 3)")
                    .arg(AReference)
                    .arg(AGuest));
        CreatedAt(AReference, AGuest);
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                               " FkCustomerHotel) VALUES (%1, %2, 1, %3)")
                    .arg(AReference)
                    .arg(AReservationType)
                    .arg(Hotel()));
        // The address number is derived: reference 1, guest 1 gives 11, the number the tests use
        // when they change Anna's address. It stays unique only while guest numbers have one
        // digit, as reference 1, guest 11 would give 21, the number of reference 2, guest 1.
        Address(AReference * 10 + AGuest, AReference, AGuest, ctGuest, "Anna", ACustomer == 11 ? "Hansen B" : "Hansen",
                AEmail, ACustomer);
    }
    // The creation time is bound in the form the dialect supplies, because the tests run on two
    // engines. It needs the Reservations row to exist already; for a missing row the UPDATE would
    // simply change nothing.
    void CreatedAt(int AReference, int AGuest)
    {
        TSqlParams params;
        params.Set(QStringLiteral("w"), db.Dialect().DateTimeParam(QDateTime(QDate(2024, 5, 1), QTime(9, 30))));
        db.Exec(QStringLiteral("UPDATE Reservations SET ReservationCreateDate = :w WHERE ReferenceNumber = %1"
                               " AND GuestNumber = %2")
                    .arg(AReference)
                    .arg(AGuest),
                params);
    }
    // Writes the address and the cross-table row that ties it to the guest, both with the same
    // kind. ALink is the customer number behind the address, 10 or 11 for the guests and 20 for
    // the company. The names and the e-mail are bound as parameters, while the street and town are
    // the same for each address.
    void Address(int ANumber, int AReference, int AGuest, TChosenType AKind, const char* AFirst, const char* ALast,
                 const char* AEmail, int ALink)
    {
        TSqlParams params;
        params.Set(QStringLiteral("f"), QString::fromUtf8(AFirst));
        params.Set(QStringLiteral("l"), QString::fromUtf8(ALast));
        params.Set(QStringLiteral("e"), QString::fromUtf8(AEmail));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, EMAIL,"
                               " ADDRESS1, ZIPCODE, CITY, PHONE, LINK) VALUES (%1, %2, :f, :l, :e, 'Strandvejen 123',"
                               " '8000', 'Aarhus', '12345678', %3)")
                    .arg(ANumber)
                    .arg(int(AKind))
                    .arg(ALink),
                params);
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                               " REFERENCENUMBER) VALUES (%1, %2, %3, %4)")
                    .arg(ANumber)
                    .arg(int(AKind))
                    .arg(AGuest)
                    .arg(AReference));
    }
    // The note belongs to guest 1 on page 1. The recipient import sends its text as the extra
    // value with key 42.
    void Note(int AReference, const QString& AText)
    {
        TSqlParams params;
        params.Set(QStringLiteral("t"), AText);
        db.Exec(QStringLiteral("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage,"
                               " FK_HotelCustomerNumber, Text) VALUES (%1, 1, 1, -1, :t)")
                    .arg(AReference),
                params);
    }
    // User 310 is the number that the recipient import stores in FK_UserIdNumber of the submit
    // log, so changing it here breaks the check there.
    TRelationManagerOrigin Origin() const { return {true, 310, 1}; }
    // Returns -1 when the query yields no row, which keeps that apart from a real count of 0. A
    // NULL value in a row reads as 0.
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The extra values of the recipient in the request, "key=value" in order.
    static QStringList ExtraValues(const QByteArray& ABody)
    {
        // Depends on the prefix "a:" and on each value following its key directly, with at most
        // white space between. An empty value between its tags gives "43=", while a self-closing
        // value element is not matched and the pair is left out.
        QStringList out;
        static const QRegularExpression pair(QStringLiteral("<a:Key>(\\d+)</a:Key>\\s*<a:Value>([^<]*)</a:Value>"));
        for (auto it = pair.globalMatch(QString::fromUtf8(ABody)); it.hasNext();) {
            const auto m = it.next();
            out << m.captured(1) + QLatin1Char('=') + m.captured(2);
        }
        return out;
    }
    // Takes the first street in the body. Without a match the captured text is empty, so a missing
    // element fails the comparison instead of crashing.
    static QString Street(const QByteArray& ABody)
    {
        static const QRegularExpression street(QStringLiteral("<a:Street>([^<]*)</a:Street>"));
        return street.match(QString::fromUtf8(ABody)).captured(1);
    }
    // With a direct connection the lambda runs in the thread that emits ExportDone, so counting
    // does not depend on this thread's event loop. The context object is the worker and not the
    // test, so Qt does not drop the connection when the fixture is destroyed; the captured pointer
    // is valid only because TearDown shuts the worker down first.
    void ConnectDone()
    {
        QObject::connect(
            &TRelationManagerThread::Instance(), &TRelationManagerThread::ExportDone,
            &TRelationManagerThread::Instance(), [this](int, int) { ++Done; }, Qt::DirectConnection);
    }
    // Waits until the worker finished AExports exports in all.
    bool WaitForExports(int AExports)
    {
        // Two minutes for the whole wait, not per export. Events of the test's thread are handled
        // meanwhile, for at most 20 ms per pass. Done is not reset between waits, so the second
        // wait in a test has to ask for 2 and not for 1. On a timeout the result is false, and the
        // callers stop there with ASSERT_TRUE.
        QDeadlineTimer deadline(120000);
        while (Done.load() < AExports && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return Done.load() >= AExports;
    }
    // Room information is switched on and the table fields keep their defaults, so a test that
    // wants another mix sets those fields afterwards. The guest is 1 in each request, matching
    // what Stay is called with.
    TRelationManagerRequest Request(int AReference, bool ARelation, bool AChain)
    {
        TRelationManagerRequest r;
        r.RelationManagerEnable = ARelation;
        r.KVBRelationManagerEnable = AChain;
        r.RelationManagerSendRoomInfo = true;
        r.ReferenceNumber = AReference;
        r.GuestNumber = 1;
        r.HotelCustomerNumber = Hotel();
        return r;
    }

    // The global log points at this member from SetUp until TearDown clears it.
    TRecordingLog Log;
    TGoldenCase Golden{QStringLiteral("customers"), QStringLiteral("export")};
    // Atomic because the worker's signal raises it in the emitting thread while the test's thread
    // reads it.
    std::atomic<int> Done{0};
};

// The senders on their own, on the test's thread.
class RecipientImport : public RelationExport {};
class ChainPmsSender : public RelationExport {};

// The cases run in turn on one database: each changes the stay, sends it to a simulator of its own
// and reads the request back. What a case changes in the rows is undone at the end of the loop.
// The walk-in setting is not, so that case stands last; a new case belongs before it or has to
// reset the setting.
TEST_F(RecipientImport, SendsTheStayAsTheServiceReadsIt)
{
    // 300 characters in which the last 45 differ from the rest. A cut at 255 leaves only the
    // letter n, so even one character too many would show up as an x.
    const QString longNote = QString(255, QLatin1Char('n')) + QString(45, QLatin1Char('x'));
    struct TCase {
        const char* Why;
        std::function<void(TTestDatabase&)> Change;
        QString Street;
        QString Note;     // key 42; empty: no key 42
        QString External; // key 43
        const char* Golden;
    };
    const TCase cases[] = {
        {"a plain stay",
         [](TTestDatabase&) {},
         QStringLiteral("Strandvejen 123"),
         {},
         QStringLiteral("L"),
         "recipient.request.xml"},
        {"a long note is cut to 255 characters", [&](TTestDatabase&) { Note(1, longNote); },
         QStringLiteral("Strandvejen 123"), longNote.left(255), QStringLiteral("L"), nullptr},
        {"two address lines are joined with a comma",
         [](TTestDatabase& ADb) {
             ADb.Exec("UPDATE ReservationAddress SET ADDRESS2 = '2. sal' WHERE AddressNumber = 11");
         },
         QStringLiteral("Strandvejen 123, 2. sal"),
         {},
         QStringLiteral("L"),
         nullptr},
        {"a walk-in with its setting on 4 is sent as S",
         [this](TTestDatabase& ADb) {
             // Both halves are needed: the stay becomes a walk-in and the hotel's setting says how
             // a walk-in is sent. The plain stays, with reservation type 0, are sent as L. An
             // ASSERT inside a lambda leaves only the lambda, so the case would still run on after
             // a failure here.
             ADb.Exec("UPDATE ReservationMain SET ReservationType = 2 WHERE REFERENCENUMBER = 1");
             ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsRelManWalkinExtType, 4, Hotel()));
         },
         QStringLiteral("Strandvejen 123"),
         {},
         QStringLiteral("S"),
         nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        c.Change(db);
        // A new simulator per case gives a request list that starts empty and a new address, so
        // the address setting has to be written again before the sender runs.
        TMiniHttpServer service(200, Saved(1));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportAddress, service.Address(), 0));
        TRecipientImportSoapWrapper sender(false, 1, 1, Hotel(), Origin(), TXState::GetDefaultState());
        EXPECT_TRUE(sender.Doit(rmitRoom, ctGuest)) << sender.ErrorMsg().toStdString();
        const QByteArray request = service.Request();
        EXPECT_TRUE(request.contains("SOAPAction: \"http://efm.vendrix-mail.net/IRecipientImportService/Save\""))
            << request.left(600).constData();
        const QByteArray body = BodyOf(request);
        EXPECT_EQ(Street(body), c.Street);
        const QStringList extras = ExtraValues(body);
        // Stays empty when key 42 is not among the extras. QString compares null and empty as
        // equal, which is why {} in the table can stand for a missing note.
        QString note;
        QString external;
        for (const QString& extra : extras) {
            // Both prefixes are three characters long, so mid(3) turns "43=L" into "L".
            if (extra.startsWith(QLatin1String("42=")))
                note = extra.mid(3);
            if (extra.startsWith(QLatin1String("43=")))
                external = extra.mid(3);
        }
        EXPECT_EQ(note, c.Note);
        EXPECT_EQ(external, c.External);
        // Only the plain stay has a golden file; the other cases differ from it in a single value,
        // which is checked directly above.
        if (c.Golden) {
            EXPECT_TRUE(Golden.Matches(WithoutClock(body), QString::fromLatin1(c.Golden)));
        }
        // Puts the stay back to what SetUp wrote, so the next case starts from the plain one.
        // Without this the long note would also turn up in the two cases after it.
        db.Exec("DELETE FROM ReservationNotes");
        db.Exec("UPDATE ReservationAddress SET ADDRESS2 = NULL");
        db.Exec("UPDATE ReservationMain SET ReservationType = 0");
    }
}

// One recipient is sent, so only a count of exactly 1 is a success; 2 is refused just as 0 is. The
// submit log gets its row in all four cases, failed ones too, with the service's count as
// ResultErrorCode. A missing count is stored as 0 and so looks the same there as "none saved".
TEST_F(RecipientImport, CountsOnlyOneSavedRecipientAndKeepsEveryRequestWithoutTheCompany)
{
    struct TCase {
        const char* Why;
        int Answer; // -1: no count in the answer
        bool Result;
        int Logged;
    };
    const TCase cases[] = {
        {"one saved", 1, true, 1},
        {"none saved", 0, false, 0},
        {"two saved", 2, false, 2},
        {"no count", -1, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // Starts each case with an empty table, so that one successful next() followed by a
        // failing one proves that exactly one row was written.
        db.Exec("DELETE FROM DKStatSubmitLog");
        TMiniHttpServer service(200, Saved(c.Answer));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportAddress, service.Address(), 0));
        // The export's hotel, not the one the user signed in to.
        TRecipientImportSoapWrapper sender(false, 1, 1, 20, Origin(), TXState::GetDefaultState());
        EXPECT_EQ(sender.Doit(rmitRoom, ctGuest), c.Result);
        // A refused count is reported by the false result alone. The message stays empty, unlike
        // for a missing e-mail address, where the sender gives a text.
        EXPECT_EQ(sender.ErrorMsg(), QString());
        EXPECT_EQ(service.Requests().size(), 1);
        // Goes together with the check on the stored XML below: the company is taken out of the
        // copy that is kept, not out of the request that is sent.
        EXPECT_TRUE(BodyOf(service.Request()).contains(kCompanyId.toUtf8())) << "the service needs the company";
        QSqlQuery row = db.Exec("SELECT ResultErrorCode, FK_HotelCustomerNumber, FK_UserIdNumber, LogType, Month,"
                                " Year, XML FROM DKStatSubmitLog");
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toInt(), c.Logged);
        EXPECT_EQ(row.value(1).toInt(), 20);
        EXPECT_EQ(row.value(2).toInt(), 310);
        EXPECT_EQ(row.value(3).toInt(), 2);
        EXPECT_EQ(row.value(4).toInt(), -1);
        EXPECT_EQ(row.value(5).toInt(), -1);
        const QString xml = row.value(6).toString();
        EXPECT_TRUE(xml.contains(QLatin1String("anna@example.org")));
        EXPECT_FALSE(xml.contains(kCompanyId)) << "the company's account is never stored";
        // The element's name must be gone as well, so blanking only its value would not pass.
        EXPECT_FALSE(xml.contains(QLatin1String("CompanyId")));
        EXPECT_FALSE(row.next());
    }
    // The log is not cleared between the cases, so this one loop at the end covers the entries of
    // all four.
    for (const QString& entry : Entries(Log))
        EXPECT_FALSE(entry.contains(kCompanyId)) << entry.toStdString();
}

// One simulator serves the four cases, so the checks after the loop cover them together: no
// request and no row in the submit log. Reference 0 counts as done and returns true without a
// message. The other three return false with the same text, even when the real cause is a missing
// reservation or a user who is not signed in.
TEST_F(RecipientImport, SendsNothingWithoutAGuestOrAnAddress)
{
    TMiniHttpServer service(200, Saved(1));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportAddress, service.Address(), 0));
    // Only the guest's address is emptied. The company's address on the same reservation keeps its
    // e-mail, so the case also shows that the sender does not fall back to it when it is asked for
    // ctGuest.
    db.Exec("UPDATE ReservationAddress SET EMAIL = '' WHERE AddressNumber = 11");
    struct TCase {
        const char* Why;
        int Reference;
        bool LoggedIn;
        bool Result;
        QString Error;
    };
    const TCase cases[] = {
        {"reference 0 has nothing to send", 0, true, true, {}},
        {"no e-mail address", 1, true, false, QStringLiteral("No email adress on reservation")},
        {"no reservation", 99, true, false, QStringLiteral("No email adress on reservation")},
        {"nobody signed in", 2, false, false, QStringLiteral("No email adress on reservation")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        TRelationManagerOrigin origin = Origin();
        // Reservation 2 has an e-mail address, so in the last case the missing sign-in is the only
        // thing that can stop the export.
        origin.LoggedIn = c.LoggedIn;
        TRecipientImportSoapWrapper sender(false, c.Reference, 1, Hotel(), origin, TXState::GetDefaultState());
        EXPECT_EQ(sender.Doit(rmitRoom, ctGuest), c.Result);
        EXPECT_EQ(sender.ErrorMsg(), c.Error);
    }
    EXPECT_TRUE(service.Requests().isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM DKStatSubmitLog")), 0);
}

TEST_F(RecipientImport, GoesOverHttpsOnlyUnlessPlainHttpIsAllowed)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(
        hsRecipientImportAddress, QStringLiteral("http://efm.vendrix-mail.net/efm/RecipientImportService.svc"), 0));
    TRecipientImportSoapWrapper sender(false, 1, 1, Hotel(), Origin(), TXState::GetDefaultState());
    EXPECT_THROW(sender.Doit(rmitRoom, ctGuest), EOrvantaException);
    // Both services are reached over https unless the installation says otherwise.
    EXPECT_TRUE(TSettingsTable::Record(hsRecipientImportAddress).Default.startsWith(QLatin1String("https://")));
    EXPECT_TRUE(TSettingsTable::Record(hsKVBServiceAddress).Default.startsWith(QLatin1String("https://")));
    // The company's account is marked secret in the settings table, in line with its absence from
    // the log and the stored XML.
    EXPECT_TRUE(TSettingsTable::Record(hsRecipientImportCompanyId).Secret);
}

// ErrorMsg holds the service's answer even when the booking succeeds, so a filled message does not
// mean a failure; the result does. The last two cases are stopped by the sender before it calls
// the service, which the count of 0 requests shows.
TEST_F(ChainPmsSender, BooksTheGuestAndTrustsOnlyUpperCaseSuccess)
{
    struct TCase {
        const char* Why;
        QByteArray Answer;
        std::function<void(TTestDatabase&)> Change;
        bool Result;
        QString Error;
        int Calls;
    };
    const TCase cases[] = {
        {"booked", "SUCCESS", [](TTestDatabase&) {}, true, QStringLiteral("SUCCESS"), 1},
        {"lower case is a failure", "success", [](TTestDatabase&) {}, false, QStringLiteral("success"), 1},
        {"no e-mail address", "SUCCESS",
         [](TTestDatabase& ADb) { ADb.Exec("UPDATE ReservationAddress SET EMAIL = NULL WHERE AddressNumber = 11"); },
         false, QStringLiteral("No email address."), 0},
        {"switched off after it was queued", "SUCCESS",
         [this](TTestDatabase&) {
             // Runs after the loop has switched the setting on, as if the hotel had turned it off
             // while an export was waiting. The sender therefore has to look at the setting itself
             // and cannot rely on the check made when the export was queued.
             ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKVBRelationManagerEnable, false, Hotel()));
         },
         false, QStringLiteral("KVB Relation manager not enabled."), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKVBRelationManagerEnable, true, Hotel()));
        c.Change(db);
        TMiniHttpServer service(200, Booked(c.Answer));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsKVBServiceAddress, service.Address(), 0));
        TKVBRelationManager sender(TXState::GetDefaultState());
        // This sender gets its reservation through fields after construction, where the recipient
        // import takes it in the constructor. Left unset, the reference is 0 and Doit has nothing
        // to book.
        sender.ReferenceNumber = 1;
        sender.GuestNumber = 1;
        sender.HotelCustomerNumber = Hotel();
        EXPECT_EQ(sender.Doit(), c.Result);
        EXPECT_EQ(sender.ErrorMsg(), c.Error);
        EXPECT_EQ(service.Requests().size(), c.Calls);
        // The golden file describes the one successful booking. In the cases without a call there
        // is no request to compare.
        if (c.Calls && c.Result) {
            const QByteArray request = service.Request();
            EXPECT_TRUE(request.contains("action=\"http://pms.vendrix-chain.net/AddBooking\""));
            EXPECT_TRUE(Golden.Matches(BodyOf(request), QStringLiteral("addbooking.request.xml")));
        }
        // Restores the address that the third case set to NULL; otherwise the next case would stop
        // at the missing e-mail and not at the setting.
        db.Exec("UPDATE ReservationAddress SET EMAIL = 'anna@example.org' WHERE AddressNumber = 11");
    }
    // The last case left the chain's service switched off, yet the message stays empty, so the
    // reference is checked before the setting. Reference 0 gives false here, while the recipient
    // import returns true for it.
    TKVBRelationManager none(TXState::GetDefaultState());
    EXPECT_FALSE(none.Doit()) << "reference 0";
    EXPECT_EQ(none.ErrorMsg(), QString());
}

TEST_F(ChainPmsSender, RefusesPlainHttpUnlessAllowed)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKVBRelationManagerEnable, true, Hotel()));
    ASSERT_TRUE(THotelSetupTX::SetSetting(
        hsKVBServiceAddress, QStringLiteral("http://pms.vendrix-chain.invalid/admin/webservice/PmsService.asmx"), 0));
    TKVBRelationManager sender(TXState::GetDefaultState());
    sender.ReferenceNumber = 1;
    sender.GuestNumber = 1;
    sender.HotelCustomerNumber = Hotel();
    // Caught by hand because the text has to be read: other failures raise the same exception
    // type, and only the message tells that the address was refused.
    try {
        sender.Doit();
        ADD_FAILURE() << "plain http was used";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("https only")));
    }
    // Allowed, it is tried (the host does not exist) and a warning says so.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRelationManagerAllowPlain, true, 0));
    // The same sender is used again, so the setting has to be read on each call of Doit. Now the
    // exception comes from the failed connection; both calls throw the same type, which is why the
    // test looks for the warning as well.
    EXPECT_THROW(sender.Doit(), EOrvantaException);
    // The warning is a TStringListLog and not a parameter entry, so Entries would not show it. One
    // warning anywhere in the log is enough.
    bool warned = false;
    for (const auto& posted : Log.Posted)
        if (const auto* lines = dynamic_cast<const TStringListLog*>(posted.get()))
            warned = warned || lines->EntryType == letWarning;
    EXPECT_TRUE(warned);
}

// Each case queues one export through the real worker and checks both simulators and the log. For
// the recipient import, consent depends on the kind of address: guest 2, who declined, is refused
// for ctGuest but the company's address goes out. The chain's service needs consent even with
// ctCompany. That refusal is logged under the recipient import's name, rm, although only the chain
// was enabled. With both enabled the chain gets nothing.
TEST_F(RelationExport, TheWorkerSendsWhatTheSettingsAndTheGuestsConsentAllow)
{
    struct TCase {
        const char* Why;
        int Reference;
        bool Relation, Chain;
        TChosenType Room;
        bool SendRoom, SendTable;
        int RecipientCalls, ChainCalls;
        QStringList Entries;
    };
    const QString rm = QStringLiteral("TRelationManagerThreadTRelationManager: ");
    const QString kvb = QStringLiteral("TRelationManagerThreadTKVBRelationManager: ");
    const TCase cases[] = {
        {"company addresses need no consent",
         2,
         true,
         false,
         ctCompany,
         true,
         false,
         1,
         0,
         {rm + QStringLiteral("Success sending room to RelationManager [ReferenceNumber=2; GuestNumber=1]")}},
        {"a guest who declined gets nothing",
         2,
         true,
         false,
         ctGuest,
         true,
         false,
         0,
         0,
         {rm
          + QStringLiteral(
              "RelationManager: Not allowed to send due to GDPR regulation [ReferenceNumber=2; GuestNumber=1]")}},
        {"the chain's service for a guest who declined",
         2,
         false,
         true,
         ctCompany,
         false,
         false,
         0,
         0,
         {rm
          + QStringLiteral(
              "RelationManager: Not allowed to send due to GDPR regulation [ReferenceNumber=2; GuestNumber=1]")}},
        {"both enabled: the recipient import only",
         1,
         true,
         true,
         ctGuest,
         true,
         false,
         1,
         0,
         {rm + QStringLiteral("Success sending room to RelationManager [ReferenceNumber=1; GuestNumber=1]")}},
        {"the chain's service",
         1,
         false,
         true,
         ctGuest,
         true,
         false,
         0,
         1,
         {kvb + QStringLiteral("Success sending to RelationManager [ReferenceNumber=1; GuestNumber=1]")}},
        {"nothing to send", 1, true, false, ctGuest, false, false, 0, 0, {}},
        {"the table kind",
         1,
         true,
         false,
         ctCompany,
         false,
         true,
         1,
         0,
         {rm + QStringLiteral("Success sending table to RelationManager [ReferenceNumber=1; GuestNumber=1]")}},
    };
    // On for all cases, so whether the chain is called depends only on the request's flags and the
    // guest's consent.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKVBRelationManagerEnable, true, Hotel()));
    int exports = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // The previous export has been waited for, so the worker is idle and the list can be
        // cleared from this thread.
        Log.Posted.clear();
        TMiniHttpServer recipients(200, Saved(1));
        TMiniHttpServer chain(200, Booked("SUCCESS"));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportAddress, recipients.Address(), 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsKVBServiceAddress, chain.Address(), 0));
        TRelationManagerRequest r = Request(c.Reference, c.Relation, c.Chain);
        r.RelationManagerAddressInfoRoom = c.Room;
        r.RelationManagerSendRoomInfo = c.SendRoom;
        r.RelationManagerSendTableInfo = c.SendTable;
        r.RelationManagerAddressInfoTable = ctCompany;
        TRelationManagerExportService().StartRelationManager(r);
        // The running total is needed because Done keeps counting across the cases. The case with
        // nothing to send must signal ExportDone too, or this would time out. The log is read
        // right after the wait, so the worker has to post its entry before it emits the signal.
        ASSERT_TRUE(WaitForExports(++exports));
        EXPECT_EQ(recipients.Requests().size(), c.RecipientCalls);
        EXPECT_EQ(chain.Requests().size(), c.ChainCalls);
        EXPECT_EQ(Entries(Log), c.Entries) << Entries(Log).join(u'\n').toStdString();
    }
    // With neither enabled nothing is even queued.
    TRelationManagerExportService().StartRelationManager(Request(1, false, false));
    // An export that must not happen cannot be waited for, so the worker is stopped and Done must
    // still be the seven of the table. TearDown calls Shutdown again, so it has to cope with a
    // worker that is already stopped.
    TRelationManagerThread::Shutdown();
    EXPECT_EQ(Done.load(), exports);
}

// Fifty exports are queued without waiting in between. The order of the requests at the simulator
// and of the log entries shows that they are handled one after another in the order they were
// queued, and that the fault for the first ends only that one export.
TEST_F(RelationExport, ABurstOfCheckOutsIsSentInOrderByOneWorkerAndAFailureDoesNotStopTheNext)
{
    // The first answer is a fault: that export is logged and the next goes on.
    const QByteArray fault = "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/"
                             "soap-envelope\"><soap:Body><soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value>"
                             "</soap:Code><soap:Reason><soap:Text>Hotel unknown</soap:Text></soap:Reason></soap:Fault>"
                             "</soap:Body></soap:Envelope>";
    // Two answers serve fifty requests: the fault goes to the first and the booking answer is
    // repeated for the other 49.
    TMiniHttpServer chain(QList<TMiniHttpServer::TAnswer>{{500, fault}, {200, Booked("SUCCESS")}});
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsKVBServiceAddress, chain.Address(), 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKVBRelationManagerEnable, true, Hotel()));
    // All stays are written before the first export is queued, so the worker does not read
    // reservations while the test is still inserting them. They belong to customer 10, whose
    // consent from SetUp lets them through.
    for (int reference = 101; reference <= 150; ++reference)
        Stay(reference, 1, 10, "anna@example.org", 0);
    for (int reference = 101; reference <= 150; ++reference)
        TRelationManagerExportService().StartRelationManager(Request(reference, false, true));
    ASSERT_TRUE(WaitForExports(50));
    QStringList order;
    static const QRegularExpression booking(QStringLiteral("<bookingNumber>(\\d+)</bookingNumber>"));
    // A request without a booking number would add an empty string and so fail the comparison at
    // its place in the list.
    for (const QByteArray& request : chain.Requests())
        order << booking.match(QString::fromUtf8(request)).captured(1);
    QStringList expected;
    for (int reference = 101; reference <= 150; ++reference)
        expected << QString::number(reference);
    EXPECT_EQ(order, expected);
    const QStringList entries = Entries(Log);
    // Fatal on purpose: the checks below index the first two entries, which must exist.
    ASSERT_EQ(entries.size(), 50);
    // Only the start is compared, since the exception's own text follows; the next check looks for
    // the service's reason in it. The entry names reservation 101, so a failed export can be
    // traced to its guest.
    EXPECT_TRUE(entries[0].startsWith(QLatin1String(
        "TRelationManagerThreadTKVBRelationManager: Exception sending to RelationManager [ReferenceNumber=101; "
        "GuestNumber=1; Exception=\"")))
        << entries[0].toStdString();
    EXPECT_TRUE(entries[0].contains(QLatin1String("Hotel unknown")));
    EXPECT_EQ(entries[1].toStdString(), QStringLiteral("TRelationManagerThreadTKVBRelationManager: Success sending to "
                                                       "RelationManager [ReferenceNumber=102; GuestNumber=1]")
                                            .toStdString());
    EXPECT_EQ(entries.filter(QStringLiteral("Success")).size(), 49);
}

// The test plays the service by hand on a raw socket, so it decides when the answer comes. If
// StartRelationManager waited for the answer, the test would hang on that call, since nobody else
// accepts the connection or replies.
TEST_F(RelationExport, TheCallerNeverWaitsForTheService)
{
    // A service that answers only when this test says so: the export is queued and
    // the call returns while the request is still unanswered.
    QTcpServer held;
    ASSERT_TRUE(held.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportAddress,
                                          QStringLiteral("http://127.0.0.1:%1/service").arg(held.serverPort()), 0));
    TRelationManagerExportService().StartRelationManager(Request(1, true, false));
    ASSERT_TRUE(held.waitForNewConnection(60000));
    // The socket is a child of the server. It is declared after it and so destroyed first, which
    // removes it from the server's children before they are deleted; the other way round it would
    // be deleted twice.
    std::unique_ptr<QTcpSocket> client(held.nextPendingConnection());
    QByteArray request;
    // "Envelope>" first appears in the closing tag, because the opening one goes on with its
    // namespaces. The loop thus reads to the end of the message however it is split into packets.
    // If nothing arrives for 60 seconds or the peer closes, it ends and the check below fails.
    while (!request.contains("Envelope>") && client->waitForReadyRead(60000))
        request += client->readAll();
    EXPECT_TRUE(request.contains("anna@example.org"));
    EXPECT_EQ(Done.load(), 0) << "the export is still waiting for its answer";
    const QByteArray answer = Saved(1);
    // The length is taken from the answer itself, so the client knows where the body ends and does
    // not have to wait for more.
    client->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(answer.size())
                  + "\r\nConnection: close\r\n\r\n" + answer);
    // write only fills the socket's buffer. No event loop runs here to send it, so this wait is
    // what pushes the answer out.
    ASSERT_TRUE(client->waitForBytesWritten(60000));
    ASSERT_TRUE(WaitForExports(1));
    EXPECT_EQ(Entries(Log),
              QStringList{QStringLiteral("TRelationManagerThreadTRelationManager: Success sending room to "
                                         "RelationManager [ReferenceNumber=1; GuestNumber=1]")});
}

// The service's own fault type has to come out as ParameterFault with its fields filled, and not
// as a false result. Unlike a refused count, which leaves a row in the submit log, a fault leaves
// none even though the request did reach the service.
TEST_F(RecipientImport, TheServicesParameterFaultIsRaisedAndNothingIsKept)
{
    TMiniHttpServer service(
        500, Envelope("<soap:Fault><faultcode>s:Client</faultcode><faultstring>Bad circular</faultstring><detail>"
                      "<ParameterFault xmlns=\""
                      + recipientimport::kContractNamespace.toUtf8()
                      + "\"><Message>Unknown circular</Message><ParameterName>CircularId</ParameterName>"
                        "</ParameterFault></detail></soap:Fault>"));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsRecipientImportAddress, service.Address(), 0));
    TRecipientImportSoapWrapper sender(false, 1, 1, Hotel(), Origin(), TXState::GetDefaultState());
    // Caught by hand because the fault's fields are checked; the ADD_FAILURE covers the case that
    // Doit returns normally.
    try {
        sender.Doit(rmitRoom, ctGuest);
        ADD_FAILURE() << "the fault was not raised";
    } catch (const ParameterFault& fault) {
        EXPECT_EQ(fault.Message_, QStringLiteral("Unknown circular"));
        EXPECT_EQ(fault.ParameterName, QStringLiteral("CircularId"));
    }
    EXPECT_EQ(service.Requests().size(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM DKStatSubmitLog")), 0);
}

// Get must hand out the customer lookups' own implementation. With nothing registered, or with
// another class, the dynamic_cast gives a null pointer and the test fails.
TEST_F(RelationExport, TheCustomerLookupsFillTheFolioClientsExport)
{
    // The program's own registration, as the test program's start made it.
    EXPECT_NE(dynamic_cast<TRelationManagerExportService*>(TRelationManagerExport::Get().get()), nullptr);
}

} // namespace

} // namespace vendrix
