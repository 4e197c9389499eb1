// The OTA log and the submit log read the same on both engines: the highest entry
// number, the documents of a log base, whether a hotel's interface runs by its
// newest exchange, the revision it wrote, a log base by its echo token, the
// support list, the support log, the error-log and activity reports (the advance
// balance recounted from the folio lines the test posts), the submit log's view
// per hotel or of all hotels, and the retention of both logs.

#include "ChannelFixture.h"
#include "channel/link/DKStatSubmitLogFX.h"
#include "channel/link/ChannelLogRetention.h"
#include "channel/link/OTALogFX.h"
#include "data/SqlFunctions.h"
#include "data/sets/BaseQuery.h"
#include "reservations/procedures/ReportFunctions.h"

namespace vendrix {

namespace {

// A log base in OTALogBase is the header of one exchange; its entries in OTALog carry the base's
// OTALogId as PK and count up from 0 in SK.
class ChannelLogs : public TChannelTest {
protected:
    // The registry gets the balance function once for the suite. On PostgreSQL the function must
    // also exist inside the database, so SetUp runs its create statement for each test.
    static void SetUpTestSuite()
    {
        TSqlFunctionRegistry::Register(GetFolioBalanceByReferenceFunction());
        TChannelTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            // The reservation, folio and account tables stay empty here; the derived report
            // fixture fills them.
            TXStateGuard work(QStringLiteral("ChannelLogs.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"OTALog", "OTALogBase", "Reservations", "ReservationAddressXTab",
                                           "ReservationAddress", "Folios", "Transactions", "Accounts"});
            work.Commit();
        }
        if (TTestDatabase::UsePostgres())
            db.Exec(GetFolioBalanceByReferenceFunction().PostgreSQLCreate);
        // Odense: an old success and a newer error; Copenhagen: a warning.
        db.Exec("INSERT INTO OTALogBase (OTALogId, RootType, ActivityType, Status, FKOTAHotelCode, EchoToken)"
                " VALUES (1, 0, 0, 1, 'DK-ODE', 'ECHO-1'), (2, 0, 0, 3, 'DK-ODE', 'ECHO-2'),"
                " (3, 0, 0, 2, 'DK-CPH', 'ECHO-3'), (4, 0, 0, 1, 'DK-CPH', 'ECHO-3')");
        // Base 1 mixes two kinds of entry: 70 with the documents sent and answered, 80 with a
        // revision text. Entry 1 has kind 80 and yet holds XML, which shows that documents are
        // picked by kind.
        Entry(1, 0, "OTA_HotelAvailNotifRQ", "<A/>", 70, "sent");
        Entry(1, 1, "", "<not a document/>", 80, "r100");
        Entry(1, 2, "OTA_HotelAvailNotifRS", "<B/>", 70, "answered");
        Entry(1, 3, "", "", 80, "r101");
        // Bases 2 and 4 get no entries on purpose: they are the cases of a header without lines.
        Entry(3, 0, "", "", 80, "r200");
    }

    // The entry number is also its minute, so entry 3 is stamped 10:03 and a higher number is
    // later in time. ASK must stay within 0 to 59, or QTime is invalid.
    void Entry(int APK, int ASK, const char* ARoot, const char* AXml, int AKind, const char* AText)
    {
        db.Exec("INSERT INTO OTALog (PK, SK, Datestamp, Kind, State, Root, XML, Text)"
                " VALUES (:pk, :sk, :d, :k, 0, :r, :x, :t)",
                P({{"pk", APK},
                   {"sk", ASK},
                   {"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 5, 1), QTime(10, ASK)))},
                   {"k", AKind},
                   {"r", QString::fromLatin1(ARoot)},
                   {"x", QString::fromLatin1(AXml)},
                   {"t", QString::fromLatin1(AText)}}));
    }
};

} // namespace

TEST_F(ChannelLogs, TheOTALogSelects)
{
    // Base 2 has no entries and gives 0, which is also the highest number of a base holding just
    // entry 0; the result alone does not tell the two apart.
    EXPECT_EQ(TOTALogFX::GetMaxSK(1), 3);
    EXPECT_EQ(TOTALogFX::GetMaxSK(2), 0);
    // The two documents of kind 70 are joined in entry order with the separator between them. The
    // XML of entry 1 is left out because of its kind.
    EXPECT_EQ(TOTALogFX::GetXML(1), QStringLiteral("<A/>\n\r\n\r<B/>"));
    EXPECT_TRUE(TOTALogFX::GetXML(2).isEmpty());
    // The newest base of a hotel decides. DK-ODE has success 1 followed by error 2, so it is not
    // running; DK-CPH has warning 3 followed by success 4, so it is. An unknown code counts as not
    // running.
    const std::pair<const char*, TYesNo> running[] = {{"DK-ODE", ynNo}, {"DK-CPH", ynYes}, {"XX", ynNo}};
    for (const auto& [code, expected] : running)
        EXPECT_EQ(TOTALogFX::GetOTAInterfaceRunning(QString::fromLatin1(code)), expected) << code;
    // Base 1 holds r100 in entry 1 and r101 in entry 3, and the lower entry is the one expected.
    // Base 2 is newer but has no entries, so it does not hide the revision.
    EXPECT_EQ(TOTALogFX::GetSubVersionRevision(QStringLiteral("DK-ODE")), QStringLiteral("r100"));
    EXPECT_EQ(TOTALogFX::GetSubVersionRevision(QStringLiteral("DK-CPH")), QStringLiteral("r200"));
    EXPECT_TRUE(TOTALogFX::GetSubVersionRevision(QStringLiteral("XX")).isEmpty());
    // Bases 3 and 4 share this token and the lower number is returned. A token that is not found
    // gives -1.
    EXPECT_EQ(TOTALogBaseFX::GetPKFromEchoToken(QStringLiteral("ECHO-3")), 3);
    EXPECT_EQ(TOTALogBaseFX::GetPKFromEchoToken(QStringLiteral("NONE")), -1);

    TBaseQuery support(TXState::GetDefaultState());
    TOTALogFX::SelectForSupport(support, 1);
    support.Open();
    QList<int> entries;
    for (; !support.Eof(); support.Next())
        entries << support.FieldByName(QStringLiteral("SK")).toInt();
    // The highest entry comes first, and entries of both kinds are listed, with or without a
    // document.
    EXPECT_EQ(entries, (QList<int>{3, 2, 1, 0}));
}

// Exchanges of reservations in May 2024 beside those of the fixture: 5 (Odense,
// outbound, an error of reservation 100/1 on 3 May with its document), 6
// (Odense, outbound, a success of 101/0 on 9 May) and 7 (Copenhagen, inbound, a
// ping error on 3 May).
class ChannelReports : public ChannelLogs {
protected:
    void SetUp() override
    {
        // The entries of bases 1 and 3 from the parent fixture remain, dated 1 May, so the reports
        // below have to tell them from the new ones.
        ChannelLogs::SetUp();
        db.Exec("INSERT INTO OTALogBase (OTALogId, RootType, ActivityType, Status, FKOTAHotelCode, EchoToken,"
                " Journey, PMSKey1, PMSKey2, CRSKey1) VALUES (5, 10, 2, 3, 'DK-ODE', 'E-5', 1, 100, 1, 'C-5'),"
                " (6, 10, 3, 1, 'DK-ODE', 'E-6', 1, 101, 0, 'C-6'), (7, 90, 2, 3, 'DK-CPH', 'E-7', 0, 0, 0, NULL)");
        // The times sit on the edges of 3 May: base 5 at 23:59 and 23:59:30, base 7 at midnight. A
        // report to 3 May that stopped at the start of that day would lose base 5. Its document
        // and its error text are in different entries.
        Dated(5, 0, QDateTime(QDate(2024, 5, 3), QTime(23, 59)), "OTA_HotelResNotifRQ", "<Res/>", "");
        Dated(5, 1, QDateTime(QDate(2024, 5, 3), QTime(23, 59, 30)), "", "", "Unknown room type");
        Dated(6, 0, QDateTime(QDate(2024, 5, 9), QTime(8, 0)), "OTA_HotelResNotifRQ", "<Res2/>", "");
        Dated(7, 0, QDateTime(QDate(2024, 5, 3), QTime(0, 0)), "", "", "No answer");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber) VALUES (100, 1), (101, 0)");
        // Address 2 has an empty first name, to show that the full name then comes without a
        // leading blank.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, FIRSTNAME, LASTNAME) VALUES (1, 'Ida', 'Holm'),"
                " (2, '', 'Berg')");
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (100, 1, 1, 1), (101, 0, 1, 2)");
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType) VALUES (500, 5), (600, 1)");
        // Folio 31 belongs to reservation 100/1. Reservation 101/0 has no folio, so its advance
        // balance has to come out as 0 and its row must still appear.
        db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber) VALUES (31, 100, 1)");
    }

    // Differs from Entry in that the caller gives the full time, the kind is fixed at 70 and the
    // last text goes into ErrorText.
    void Dated(int APK, int ASK, const QDateTime& AWhen, const char* ARoot, const char* AXml, const char* AError)
    {
        db.Exec("INSERT INTO OTALog (PK, SK, Datestamp, Kind, State, Root, XML, ErrorText)"
                " VALUES (:pk, :sk, :d, 70, 0, :r, :x, :e)",
                P({{"pk", APK},
                   {"sk", ASK},
                   {"d", db.Dialect().DateTimeParam(AWhen)},
                   {"r", QString::fromLatin1(ARoot)},
                   {"x", QString::fromLatin1(AXml)},
                   {"e", QString::fromLatin1(AError)}}));
    }

    // A folio line of folio 31: ware, account, debit (else credit) and amount.
    void Line(int AWare, int AAccount, bool ADebit, double AAmount)
    {
        // With one piece, the price is the amount of the line. It is stored without a sign:
        // whether it adds or subtracts is in Debit. MovedDeleted is 0, so the line is a current
        // one.
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces,"
                " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                " HotelCustomerNumber) VALUES (:a, 1, :d, :debit, 1, 31, 1, 0, 1, 0, 1, :p, :d, 1, 'Line', 7, :w, 10)",
                P({{"a", AAccount},
                   {"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 5, 2), QTime(9, 0)))},
                   {"debit", ADebit ? 1 : 0},
                   {"p", AAmount},
                   {"w", AWare}}));
    }

    // Opens the query itself and reads it to the end, so pass one that has its command but is not
    // open yet. A NULL reads as 0.
    static QList<int> Column(TBaseQuery& AQuery, const char* AName)
    {
        AQuery.Open();
        QList<int> values;
        for (; !AQuery.Eof(); AQuery.Next())
            values << AQuery.FieldByName(QString::fromLatin1(AName)).toInt();
        return values;
    }
};

TEST_F(ChannelReports, TheErrorLogReport)
{
    struct TReportCase {
        const char* Name;
        QDate From, To;
        QStringList Codes;
        QList<TOTACommunicationStatus> Statuses;
        bool OnlyWithXML;
        QList<int> Bases;
    };
    const QDate may1(2024, 5, 1), may3(2024, 5, 3), may9(2024, 5, 9);
    // An empty code list stands for all hotels, but an empty status list selects nothing. Bases 2
    // and 4 are absent throughout because they have no entries. Asking for documents drops base 7,
    // whose entry has none. The code with quotes is compared as plain text and matches no hotel.
    const TReportCase cases[] = {
        {"errors of all hotels on 3 May, to its last minute", may3, may3, {}, {ocsError}, false, {5, 7}},
        {"errors of Odense with an entry", may1, may9, {"DK-ODE"}, {ocsError}, false, {5}},
        {"errors with a reservation document", may1, may9, {}, {ocsError}, true, {5}},
        {"successes and warnings of both hotels",
         may1,
         may9,
         {"DK-ODE", "DK-CPH"},
         {ocsSuccess, ocsWarning},
         false,
         {1, 3, 6}},
        {"no status", may1, may9, {}, {}, false, {}},
        {"a code that is no hotel's", may1, may9, {"DK-ODE' OR '1'='1"}, {ocsError}, false, {}},
    };
    for (const TReportCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBaseQuery report(TXState::GetDefaultState());
        TOTALogFX::SelectForErrorLogReport(report, c.From, c.To, c.Codes, c.Statuses, c.OnlyWithXML);
        // The lists are compared in order, by rising base number, and base 5 must appear once
        // although it has two entries.
        EXPECT_EQ(Column(report, "OTALogId"), c.Bases);
    }
    TBaseQuery report(TXState::GetDefaultState());
    // A single row brings together both entries of base 5: the error text comes from entry 1 and
    // the document from entry 0.
    TOTALogFX::SelectForErrorLogReport(report, may3, may3, {"DK-ODE"}, {ocsError}, false);
    report.Open();
    ASSERT_FALSE(report.Eof());
    // The reservation number and guest number are PMSKey1 and PMSKey2 of the log base.
    EXPECT_EQ(report.FieldByName(QStringLiteral("ReferenceNumber")).toInt(), 100);
    EXPECT_EQ(report.FieldByName(QStringLiteral("GuestNumber")).toInt(), 1);
    EXPECT_EQ(report.FieldByName(QStringLiteral("ErrorText")).toString(), QStringLiteral("Unknown room type"));
    EXPECT_EQ(report.FieldByName(QStringLiteral("XML")).toString(), QStringLiteral("<Res/>"));
    EXPECT_EQ(report.FieldByName(QStringLiteral("CRSKey1")).toString(), QStringLiteral("C-5"));
}

TEST_F(ChannelReports, TheSupportLog)
{
    struct TSupportCase {
        const char* Name;
        QString Code;
        QList<TOTACommunicationStatus> Statuses;
        QString Roots;
        int Reference, Guest;
        QString Echo;
        QList<int> Bases;
    };
    // Here an empty value, or 0 for the reservation, means no filter; that includes the status
    // list, unlike in the error-log report. Root types are a comma-separated text. One that yields
    // no numbers selects nothing, rather than dropping the filter.
    const TSupportCase cases[] = {
        {"everything with an entry, newest first", {}, {}, {}, 0, 0, {}, {7, 6, 5, 3, 1}},
        {"one hotel's errors", "DK-ODE", {ocsError}, {}, 0, 0, {}, {5}},
        {"the root types", {}, {}, "90, 10", 0, 0, {}, {7, 6, 5}},
        {"root types that are no numbers", {}, {}, "x; 1", 0, 0, {}, {}},
        {"a reservation's person", {}, {}, {}, 100, 1, {}, {5}},
        {"an echo token", {}, {}, {}, 0, 0, "ECHO-3", {3}},
    };
    for (const TSupportCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBaseQuery log(TXState::GetDefaultState());
        TOTALogFX::SelectForSupportLog(log, QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                                       QDateTime(QDate(2024, 5, 31), QTime(0, 0)), c.Code, c.Statuses, c.Roots,
                                       c.Reference, c.Guest, c.Echo);
        // Newest means the highest base number: 7 comes before 5 although its entry is nearly a
        // day earlier.
        EXPECT_EQ(Column(log, "OTALogId"), c.Bases);
    }
}

TEST_F(ChannelReports, TheActivityReportWithTheAdvanceBalanceOfTheFolioLines)
{
    // Advance wares 40 and 41 on the debtor account; ware 42 and the other account
    // do not count.
    const std::tuple<int, int, bool, double> lines[] = {
        {40, 500, true, 250.25}, {41, 500, false, 100.0}, {42, 500, true, 999.0}, {40, 600, true, 77.0}};
    // The balance is counted here independently of the report: 250.25 debit less 100 credit gives
    // 150.25. The 999 on ware 42 and the 77 on account 600 stay out.
    double expected = 0;
    for (const auto& [ware, account, debit, amount] : lines) {
        Line(ware, account, debit, amount);
        if (account == 500 && (ware == 40 || ware == 41))
            expected += debit ? amount : -amount;
    }
    TBaseQuery report(TXState::GetDefaultState());
    // Activity types 2 and 3 cover bases 5, 6 and 7, so base 7 can be kept out by its direction
    // alone. The advance wares are passed as comma-separated text.
    TOTALogFX::SelectForActivityReport(report, QDate(2024, 5, 1), QDate(2024, 5, 31), {2, 3}, {"DK-ODE", "DK-CPH"},
                                       QStringLiteral("40, 41"));
    report.Open();
    QList<std::tuple<int, QString, double>> rows;
    for (; !report.Eof(); report.Next())
        rows << std::tuple{report.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                           report.FieldByName(QStringLiteral("FullName")).toString(),
                           report.FieldByName(QStringLiteral("AdvDepositAmount")).toDouble()};
    // Exchange 7 is inbound; 5 and 6 name the two reservations.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(std::get<0>(rows[0]), 100);
    EXPECT_EQ(std::get<1>(rows[0]), QStringLiteral("Ida Holm"));
    // The tolerance is half a unit of the fourth decimal, so the balance has to agree to four
    // decimals.
    EXPECT_NEAR(std::get<2>(rows[0]), expected, 0.00005);
    EXPECT_EQ(std::get<0>(rows[1]), 101);
    EXPECT_EQ(std::get<1>(rows[1]), QStringLiteral("Berg"));
    EXPECT_NEAR(std::get<2>(rows[1]), 0.0, 0.00005);

    // Base 6 falls outside twice, by its date of 9 May and by its activity type 3, which leaves
    // reservation 100.
    TBaseQuery onlyOdense(TXState::GetDefaultState());
    TOTALogFX::SelectForActivityReport(onlyOdense, QDate(2024, 5, 1), QDate(2024, 5, 5), {2}, {"DK-ODE"},
                                       QStringLiteral("40"));
    EXPECT_EQ(Column(onlyOdense, "ReferenceNumber"), QList<int>{100});
}

TEST_F(ChannelReports, TheRetentionRemovesOldRowsInShortUnitsOfWork)
{
    // More old submit log rows than one unit of work removes, and one newer.
    const int old = TChannelLogRetention::kBatchRows + 5;
    {
        TXStateGuard work(QStringLiteral("ChannelReports.SubmitLog"));
        TDKStatSubmitLogRow row;
        row.LogType = DKsltDirectServiceBefore;
        row.XML = QStringLiteral("<request/>");
        // One row beyond the old ones is added; the update below leaves its date as Add set it, so
        // it has to survive.
        for (int i = 0; i < old + 1; ++i)
            TDKStatSubmitLogFX::Add(work.State(), row);
        work.Commit();
    }
    // The old rows are found by counting up from the lowest Id, which relies on the rows just
    // added having consecutive numbers: from Id 1, the last one dated back is Id old.
    db.Exec("UPDATE DKStatSubmitLog SET DateStamp = :d WHERE Id <= :last",
            P({{"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 4, 1), QTime(0, 0)))},
               {"last", Scalar("SELECT MIN(Id) FROM DKStatSubmitLog") + old - 1}}));
    // Log bases with all entries before 5 May go (1, 3, 5, 7 and 2 and 4, which
    // have no entries); 6 stays.
    EXPECT_EQ(TChannelLogRetention::Purge(QDateTime(QDate(2024, 5, 5), QTime(0, 0))), 6 + old);
    // The purge's result counts submit log rows and log bases, but not the entries: the eight
    // OTALog rows of bases 1, 3, 5 and 7 went as well without being counted.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DKStatSubmitLog"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OTALogBase"), 1);
    EXPECT_EQ(Scalar("SELECT MIN(OTALogId) FROM OTALogBase"), 6);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OTALog"), 1);
    // A second run with the same limit finds nothing left and returns 0, so repeating it is
    // harmless.
    EXPECT_EQ(TChannelLogRetention::Purge(QDateTime(QDate(2024, 5, 5), QTime(0, 0))), 0);
}

TEST_F(ChannelLogs, TheSubmitLogViewPerHotelAndOfAllHotels)
{
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
            " VALUES (7, 'DESK', 'Desk', 'Clerk', '')");
    {
        TXStateGuard work(QStringLiteral("ChannelLogs.SubmitLog"));
        // The same row object is changed and added three times, so values carry over: the third
        // row still has hotel 20 and the text "refused".
        TDKStatSubmitLogRow row;
        row.UserIdNumber = 7;
        row.LogType = DKsltDirectServiceBefore;
        row.HotelCustomerNumber = 10;
        row.XML = QStringLiteral("<request/>");
        TDKStatSubmitLogFX::Add(work.State(), row);
        row.HotelCustomerNumber = 20;
        row.ResultErrorDescription = QStringLiteral("refused");
        TDKStatSubmitLogFX::Add(work.State(), row);
        row.LogType = DKsltDirectServiceAfter;
        TDKStatSubmitLogFX::Add(work.State(), row);
        work.Commit();
    }
    struct TViewCase {
        int Hotel;
        TDKStatLogType Type;
        QList<int> Success;
    };
    // Success is worked out from the error text: 1 without one, 0 for "refused". Hotel 0 stands
    // for all hotels, and a hotel without rows gives an empty view.
    const TViewCase cases[] = {
        {10, DKsltDirectServiceBefore, {1}},
        {0, DKsltDirectServiceBefore, {1, 0}},
        {20, DKsltDirectServiceAfter, {0}},
        {30, DKsltDirectServiceAfter, {}},
    };
    for (const TViewCase& c : cases) {
        TBaseQuery view(TXState::GetDefaultState());
        TDKStatSubmitLogFX::SelectForView(view, c.Hotel, c.Type);
        view.Open();
        QList<int> success;
        for (; !view.Eof(); view.Next()) {
            success << view.FieldByName(QStringLiteral("Success")).toInt();
            // The log row holds just user number 7; the code is looked up in Personel.
            EXPECT_EQ(view.FieldByName(QStringLiteral("UserIdCode")).toString(), QStringLiteral("DESK"));
            // No year was set on the rows, and the view gives that as -1.
            EXPECT_EQ(view.FieldByName(QStringLiteral("Year")).toInt(), -1);
        }
        EXPECT_EQ(success, c.Success) << c.Hotel << " " << c.Type;
    }
}

} // namespace vendrix
