// The course operations of the name-list manager on a database: the instructor,
// the price per participant, finding participants by customer, name or e-mail
// (a quote taken literally), and the certificate mail against the loopback SMTP
// server: its attachments under their own names only, the blind copy, a folder
// of its own that is gone afterwards, and a refused mail logged with its reason.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/halls/HallMeetingListMX.h"
#include "data/XState.h"
#include "core/Folders.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "types/HallTypeResourceType.h"
#include "support/SmtpTestServer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// kMain is the course itself and kAttendee one of the reservations under it. The literal 102 in
// the tests is a second one under the same course.
constexpr int kMain = 100;
constexpr int kAttendee = 101;

// Builds one course with two attending reservations, then offers helpers that add certificates,
// point the mail settings at a test server and read back the log. The mail tests call
// UseMailServer before Send, because Send relies on the stored settings.
class CourseCertificates : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        RegisterConference();
        {
            // The block ends the guard once the tables are committed, before the inserts below use
            // them through db.
            TXStateGuard work(QStringLiteral("CourseCertificatesTest.Create"));
            QStringList tables{QStringLiteral("ReservationAddress"),
                               QStringLiteral("ReservationAddressXTab"),
                               QStringLiteral("ReservationReservationXtab"),
                               QStringLiteral("ReservationMeetingXTab"),
                               QStringLiteral("ReservationTemplateProductXtab"),
                               QStringLiteral("ProductCertificate"),
                               QStringLiteral("Attachment"),
                               QStringLiteral("Products"),
                               QStringLiteral("ProductPrice"),
                               QStringLiteral("CustomerProductCatGroupXtab"),
                               QStringLiteral("CategoryGroup"),
                               QStringLiteral("FollowUp"),
                               QStringLiteral("ReservationFollowUpXTab"),
                               QStringLiteral("PersonalFollowUpXTab"),
                               QStringLiteral("ReservationRoomLineXTab"),
                               QStringLiteral("ProductExtended"),
                               QStringLiteral("CustomerProductPassed")};
            // These tables are added only when the database does not list them yet. The comparison
            // ignores case, so a table reported in another casing still counts as present.
            for (const QString& table :
                 {QStringLiteral("Personel"), QStringLiteral("PersonelDepartmentsXtab"),
                  QStringLiteral("PersonelAccess"), QStringLiteral("Departments"), QStringLiteral("Terminals")})
                if (!db.Db().tables().contains(table, Qt::CaseInsensitive))
                    tables << table;
            TDatabaseSchema::CreateTables(work.State(), tables);
            work.Commit();
        }
        // Type 16 marks a line as the course's main reservation. Hall 1 and the course line below
        // both carry this number, which ties them together.
        AddType(16, QStringLiteral("CRS"), 1, int(htrtMainReservation));
        AddHall(1, 11, 16);
        // Guest 0 stands for the reservation as a whole and guest 1 for a participant in it. kMain
        // has no participant of its own.
        for (auto [reference, guest] : {std::pair{kMain, 0}, {kAttendee, 0}, {kAttendee, 1}, {102, 0}, {102, 1}})
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (:r, :g, 1)",
                    P({{"r", reference}, {"g", guest}}));
        // kMain is linked to itself as well as to 101 and 102, so going from a sub reservation to
        // its main also gives an answer when the number is already the main one.
        for (int sub : {kMain, kAttendee, 102})
            db.Exec(
                "INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (:m, :s)",
                P({{"m", kMain}, {"s", sub}}));
        // The course title is stored as the last name of the main reservation's address;
        // GetCourseTitle reads it back from there.
        AddAddress(1, kMain, 0, 1, QStringLiteral("First aid"), QString(), 800, QString());
        // The company and Ann below share customer 900, so the customer number alone does not tell
        // them apart.
        AddAddress(2, kAttendee, 0, 2, QStringLiteral("Oil Ltd"), QString(), 900,
                   QStringLiteral("company@oil.example"));
        AddAddress(3, kAttendee, 1, 1, QStringLiteral("O'Brien"), QStringLiteral("Ann"), 900,
                   QStringLiteral("ann'o@oil.example"));
        // Bo is the participant without an e-mail address, which HasCourseGuestsWithoutEmail has
        // to notice.
        AddAddress(4, 102, 1, 1, QStringLiteral("Berg"), QStringLiteral("Bo"), 901, QString());
        // The course line: three days of product 70 at 500 a day.
        AddLine({5000, 1, kMain, "20240101", "08:00", "20240103", "16:00", {}, {}, {}, {}, 16});
        db.Exec("UPDATE ReservationConferenceLine SET ProductNumber = 70, Plenum = 1 WHERE ReservationConfLineNumber = "
                "5000");
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, DayProduct, FixedPrice, MarkAsDeleted,"
                " PriceOverWrite) VALUES (70, 'Offshore', 'Basic', 0, 0, 0, 0)");
        db.Exec("INSERT INTO ProductPrice (ProductNumber, RoomTypeNumber, DateStamp, AdultPrice1) VALUES"
                " (70, 0, '20240101', 500)");
        // The second day costs 900 on purpose: a total that added up daily prices would differ
        // from three times the first day's 500, which is 1500.
        db.Exec("INSERT INTO ProductPrice (ProductNumber, RoomTypeNumber, DateStamp, AdultPrice1) VALUES"
                " (70, 0, '20240102', 900)");
    }

    // The diagnostics configuration and the login live outside the fixture object, so they are
    // reset here or they would carry over into the next test. Logout runs only if the test signed
    // in, and both steps come before the base fixture is torn down.
    void TearDown() override
    {
        SetDiagnosticsConfig(nullptr);
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THallsTest::TearDown();
    }

    // Writes the address and the row that ties it to a reservation and guest. ALink is the
    // customer number that the lookups search by. The values are bound, so a quote as in O'Brien
    // needs no escaping.
    void AddAddress(int ANumber, int AReference, int AGuest, int AType, const QString& ALast, const QString& AFirst,
                    int ALink, const QString& AEmail)
    {
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, FIRSTNAME, LINK, EMAIL)"
                " VALUES (:n, :l, :f, :k, :e)",
                P({{"n", ANumber}, {"l", ALast}, {"f", AFirst}, {"k", ALink}, {"e", AEmail}}));
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (:r, :g, :t, :n)",
                P({{"r", AReference}, {"g", AGuest}, {"t", AType}, {"n", ANumber}}));
    }

    // A certificate of the attendee whose document is stored under AName.
    void AddCertificate(int AId, const QString& AName, const QByteArray& AContent)
    {
        // One id yields the whole chain: AId 2 gives attachment 12, certificate 2 and template
        // link 2. The offset of 10 keeps attachment numbers apart from certificate ids, so mixing
        // up the two keys would show as long as fewer than ten are added.
        db.Exec("INSERT INTO Attachment (AttachmentNumber, Name, Blob, DateStamp, FileGroup)"
                " VALUES (:n, :name, :b, '2024-01-05 10:00:00', 0)",
                P({{"n", AId + 10}, {"name", AName}, {"b", AContent}}));
        db.Exec("INSERT INTO ProductCertificate (PK_ProductCertificateId, FK_CertificateAttachmentID,"
                " FK_TemplateProductXtabId) VALUES (:i, :a, :i)",
                P({{"i", AId}, {"a", AId + 10}}));
        // The certificate is tied to guest 1 of kAttendee, the same participant Send asks for;
        // with any other guest the mail would go out without it.
        db.Exec("INSERT INTO ReservationTemplateProductXtab (ReferenceNumber, GuestNumber, FK_TemplateProductXtabId,"
                " FK_ProductCertificateId) VALUES (:r, 1, :i, :i)",
                P({{"r", kAttendee}, {"i", AId}}));
    }

    // Stores the mail settings under hotel 0, the default of Set, and makes the server's own CA
    // file known through the diagnostics configuration. The server must stay alive until the mail
    // has been sent, so each test declares it first.
    void UseMailServer(const TSmtpTestServer& AServer)
    {
        Set(hsHost, QStringLiteral("127.0.0.1"));
        // The port is asked from the running server, not fixed.
        Set(hsSMTPPort, QString::number(AServer.Port()));
        Set(hsAuthentication, QStringLiteral("True"));
        Set(hsUserId, TSmtpTestServer::User());
        Set(hsPassword, TSmtpTestServer::Password());
        Set(hsEmailFrom, QStringLiteral("courses@hotel.example"));
        Set(hsEmailCertificateSubject, QStringLiteral("Your certificate"));
        Set(hsEmailCertificateBodyText, QStringLiteral("Congratulations"));
        auto config = std::make_shared<TDiagnosticsConfig>();
        config->MailCAFile = AServer.CAFile();
        SetDiagnosticsConfig(config);
    }

    // A failed ASSERT leaves only this helper, not the calling test, so the test would go on with
    // the setting missing; the failure is still reported.
    static void Set(TSetting ASetting, const QString& AValue, int AHotel = 0)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, AHotel));
    }

    // Creates user 41 and signs in as that user. It inserts a fixed number, so it can run once per
    // test. As in Set, a failed ASSERT does not stop the caller.
    void SignIn()
    {
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (41, 'U41', '', 'U41', '', 2, 3, 1, 0)");
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(41, 1), erNone);
    }

    // The reservation log of the person.
    QStringList Log(int AReference, int AGuest)
    {
        // Sorting by FollowUpNumber gives the notes in number order, so the tests can compare
        // whole lists and would notice a note written twice.
        QSqlQuery q = db.Exec("SELECT F.Note FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                              " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = :r"
                              " AND X.GuestNumber = :g ORDER BY F.FollowUpNumber",
                              P({{"r", AReference}, {"g", AGuest}}));
        QStringList notes;
        while (q.next())
            notes << q.value(0).toString();
        return notes;
    }

    // Mails the certificates of guest 1 of kAttendee and returns the error text, empty on success.
    QString Send()
    {
        TXStateGuard work(QStringLiteral("CourseCertificatesTest.Send"));
        const QString error = THallMeetingListMX::SendCertificateEmail(work.State(), kAttendee, 1, QStringLiteral("-"));
        // The commit happens whether or not an error came back, so a note about a refused mail is
        // kept for Log to read.
        work.Commit();
        return error;
    }

    // What is left in the private folder the certificates are written under.
    static QStringList LeftOver()
    {
        const QString folder = PrivateTemporaryFolder(QStringLiteral("Orvantacertificates"));
        // Hidden entries are listed too, so a file starting with a dot also counts as left behind.
        // A folder that does not exist gives an empty list as well.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(CourseCertificates, TheInstructorIsTheSignerElseTheFirstQualifiedElseNone)
{
    // No customer is linked to the product yet; -9999 is the answer for nobody found.
    EXPECT_EQ(THallMeetingListMX::GetCourseInstructorCustomerNumber(kAttendee, cgtInstructor), -9999);
    db.Exec("INSERT INTO CategoryGroup (GroupNumber, GText, Type) VALUES (4, 'Instructors', :t)",
            P({{"t", int(cgtInstructor)}}));
    db.Exec("INSERT INTO CategoryGroup (GroupNumber, GText, Type) VALUES (5, 'Students', :t)",
            P({{"t", int(cgtStudent)}}));
    // Customer 950 comes first but belongs to the student group, so the group's type has to be
    // checked. Of the two instructors left, 960 is expected.
    for (auto [customer, group] : {std::pair{950, 5}, {960, 4}, {970, 4}})
        db.Exec("INSERT INTO CustomerProductCatGroupXtab (FK_CustomerNumber, FK_ProductNumber, FK_CategoryGroupNumber)"
                " VALUES (:c, 70, :g)",
                P({{"c", customer}, {"g", group}}));
    EXPECT_EQ(THallMeetingListMX::GetCourseInstructorCustomerNumber(kAttendee, cgtInstructor), 960);
    // No group of this type exists, and an ordinary instructor is not used in its place.
    EXPECT_EQ(THallMeetingListMX::GetCourseInstructorCustomerNumber(kAttendee, cgtSecondInstructor), -9999);
    AddAddress(9, kMain, 3, 1, QStringLiteral("Signer"), QString(), 990, QString());
    db.Exec("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber,"
            " UseInstructorSignature) VALUES (:m, 3, 5000, 1)",
            P({{"m", kMain}}));
    EXPECT_EQ(THallMeetingListMX::GetCourseInstructorCustomerNumber(kAttendee, cgtInstructor), 990);
}

TEST_F(CourseCertificates, CourseDataAndParticipantLookups)
{
    // Three days at the first day's 500.
    EXPECT_EQ(THallMeetingListMX::GetCourseTotalPrice(kAttendee, 1, 1), TCurrency::FromInt(1500));
    // Nothing was seeded for 2 as the last argument, and the result is a default amount, not an
    // error.
    EXPECT_EQ(THallMeetingListMX::GetCourseTotalPrice(kAttendee, 1, 2), TCurrency());
    EXPECT_EQ(THallMeetingListMX::GetCourseTitle(kMain), QStringLiteral("First aid"));
    const QDateTime from(QDate(2024, 1, 1), QTime(8, 0));
    const QDateTime to(QDate(2024, 1, 3), QTime(16, 0));
    EXPECT_EQ(THallMeetingListMX::GetProductNameDescription(1, from, to), QStringLiteral("Offshore - Basic"));
    // The period has to match the line exactly: an end one hour later finds no product and returns
    // this text in place of a name.
    EXPECT_EQ(THallMeetingListMX::GetProductNameDescription(1, from, to.addSecs(3600)),
              QStringLiteral("No matching products found"));
    {
        TXStateGuard work(QStringLiteral("CourseCertificatesTest.Lookups"));
        // The question is asked for 102, yet the first address belongs to guest 1 of 101, so the
        // search covers the other reservations of the course. 0 means nobody. The last value would
        // match every row if it were pasted into the statement; bound as text it matches none.
        const struct {
            const char* Email;
            int Guest;
        } mails[] = {{"ann'o@oil.example", 1}, {"ann@oil.example", 0}, {"' OR '1'='1", 0}};
        for (const auto& m : mails)
            EXPECT_EQ(THallMeetingListMX::GetSubReservationGuestNumber(work.State(), 102, QLatin1String(m.Email)),
                      m.Guest)
                << m.Email;
        // Starting at -1 tells a call that answers 0 and 0 from one that leaves its outputs alone.
        // The variables are reused, so after Ann's hit the next miss must also clear them.
        int reference = -1;
        int guest = -1;
        // The name must match with its quote: "OBrien" is a different person from "O'Brien", and
        // the third value is just an unknown last name.
        const struct {
            const char* Last;
            const char* First;
            int Reference;
            int Guest;
        } names[] = {{"O'Brien", "Ann", kAttendee, 1}, {"OBrien", "Ann", 0, 0}, {"O'Brien' OR ''='", "Ann", 0, 0}};
        for (const auto& n : names) {
            THallMeetingListMX::GetReferenceGuestNumberFromMainCourseKelvantor(
                work.State(), kMain, 900, QLatin1String(n.Last), QLatin1String(n.First), reference, guest);
            EXPECT_EQ(std::pair(reference, guest), std::pair(n.Reference, n.Guest)) << n.Last;
        }
        // Without a name the customer number decides alone: 901 is Bo, guest 1 of 102, and 999 is
        // nobody.
        THallMeetingListMX::GetReferenceGuestNumberFromMainCourse(work.State(), kMain, 901, reference, guest);
        EXPECT_EQ(std::pair(reference, guest), std::pair(102, 1));
        THallMeetingListMX::GetReferenceGuestNumberFromMainCourse(work.State(), kMain, 999, reference, guest);
        EXPECT_EQ(std::pair(reference, guest), std::pair(0, 0));
        // Another attendee uses the address; the asking reservation itself does not count.
        EXPECT_TRUE(THallMeetingListMX::IsEmailAlreadyOnCourse(work.State(), 102, QStringLiteral("ann'o@oil.example")));
        EXPECT_FALSE(
            THallMeetingListMX::IsEmailAlreadyOnCourse(work.State(), kAttendee, QStringLiteral("ann'o@oil.example")));
        // Ann on the asked reservation has an address; it is Bo on 102 who was seeded without one.
        EXPECT_TRUE(THallMeetingListMX::HasCourseGuestsWithoutEmail(work.State(), kAttendee));
        // Guest 0 gives the company's address, which is also where the certificate mail is sent.
        EXPECT_EQ(THallMeetingListMX::GetCustomerEmailAddress(kAttendee, 0), QStringLiteral("company@oil.example"));
    }
    // An address of blanks asks nothing: without the tables no statement could run.
    db.Exec("DROP TABLE ReservationReservationXtab");
    EXPECT_FALSE(THallMeetingListMX::IsEmailAlreadyOnCourse(nullptr, 102, QStringLiteral("   ")));
}

TEST_F(CourseCertificates, TheMainReservationAnswersForItsAttendees)
{
    // These values are set on the main reservation only. The attendees keep status 1, so an answer
    // of 2 can only have come from kMain.
    db.Exec("UPDATE Reservations SET Currency = 3, AltResNo = 'ALT-7', Status = 2 WHERE ReferenceNumber = :m",
            P({{"m", kMain}}));
    db.Exec("UPDATE ReservationAddress SET COUNTRYCODE = 'NO', CountryNumber = 47 WHERE AddressNumber = 1");
    db.Exec("UPDATE ConferenceRoomTypes SET IsPlenum = 1 WHERE ConferenceRoomTypeNumber = 16");
    // 103 is not linked to any main reservation, so it shows what the lookups return when there is
    // none to follow.
    AddReservation(103, 1);
    // Course lines of 103: the first without a product, the second with one the
    // register does not hold; 104's only line has none.
    AddLine({5001, 1, 103, "20240201", "09:00", "20240201", "15:00", {}, {}, {}, {}, 16});
    AddLine({5002, 1, 103, "20240202", "09:00", "20240202", "15:00", {}, {}, {}, {}, 16});
    AddLine({5003, 1, 104, "20240203", "09:00", "20240203", "15:00", {}, {}, {}, {}, 16});
    db.Exec("UPDATE ReservationConferenceLine SET ProductNumber = 71 WHERE ReservationConfLineNumber = 5002");
    EXPECT_EQ(THallMeetingListMX::GetCourseCountryCode(kAttendee), QStringLiteral("NO"));
    EXPECT_EQ(THallMeetingListMX::GetCourseCountryNumber(kAttendee), 47);
    EXPECT_EQ(THallMeetingListMX::GetCourseCountryCode(103), QString());
    EXPECT_EQ(THallMeetingListMX::GetCourseCurrencyCode(kAttendee), 3);
    EXPECT_EQ(THallMeetingListMX::GetMainResAltResNo(kAttendee), QStringLiteral("ALT-7"));
    EXPECT_EQ(THallMeetingListMX::GetMainReservationLastName(kMain), QStringLiteral("First aid"));
    // With IsMain false, kAttendee is followed to kMain and gives status 2 and NO. With true the
    // number is taken as the main one, so its own status 1 is returned. A missing country reads
    // N/A here, while GetCourseCountryCode gives an empty string.
    const struct {
        int Reference;
        bool IsMain;
        TReservationStatus Status;
        const char* Country;
    } heads[] = {{kAttendee, false, TReservationStatus(2), "NO"},
                 {kAttendee, true, TReservationStatus(1), "N/A"},
                 {103, false, TReservationStatus(1), "N/A"}};
    {
        TXStateGuard work(QStringLiteral("CourseCertificatesTest.Heads"));
        for (const auto& h : heads) {
            EXPECT_EQ(THallMeetingListMX::GetMainReservationStatus(h.Reference, h.IsMain), h.Status) << h.Reference;
            // The overload that takes a state has to agree with the one that opens its own access
            // to the data.
            EXPECT_EQ(THallMeetingListMX::GetMainReservationStatus(work.State(), h.Reference, h.IsMain), h.Status)
                << h.Reference;
            EXPECT_EQ(THallMeetingListMX::GetMainReservationCountryCode(h.Reference, h.IsMain),
                      QLatin1String(h.Country))
                << h.Reference;
        }
        QDateTime from;
        QDateTime to;
        THallMeetingListMX::GetCourseArrivalDepartureDatetime(work.State(), kMain, 0, from, to);
        EXPECT_EQ(std::pair(from, to),
                  std::pair(QDateTime(QDate(2024, 1, 1), QTime(8, 0)), QDateTime(QDate(2024, 1, 3), QTime(16, 0))));
        // from and to still hold the main course's period, so invalid values afterwards prove that
        // the call clears them when the participant has no period.
        THallMeetingListMX::GetCourseArrivalDepartureDatetime(work.State(), kAttendee, 1, from, to);
        EXPECT_FALSE(from.isValid() || to.isValid());
    }
    QString name;
    QString description;
    THallMeetingListMX::GetMainReservationProductNameAndDescription(kAttendee, name, description);
    EXPECT_EQ(std::pair(name, description), std::pair(QStringLiteral("Offshore"), QStringLiteral("Basic")));
    EXPECT_EQ(THallMeetingListMX::GetMainReservationProductNumber(nullptr, kAttendee), 70);
    EXPECT_EQ(THallMeetingListMX::GetMainReservationProductNumber(nullptr, 103), 0) << "no such product";
    EXPECT_TRUE(THallMeetingListMX::HasMainReservationProduct(kAttendee));
    // 104 has a course line, but without a product, so having a line is not enough.
    EXPECT_FALSE(THallMeetingListMX::HasMainReservationProduct(104));
    // The line with a product comes first, else the first line; none for another hotel.
    for (auto [reference, hotel, line] : {std::tuple{103, 1, 5002}, {104, 1, 5003}, {105, 1, 0}, {103, 2, 0}})
        EXPECT_EQ(THallMeetingListMX::GetHallMainReservationLineNo(reference, hotel), line) << reference;
    EXPECT_EQ(THallMeetingListMX::GetHallTypeMainReservation(1), QStringLiteral("CRS"));
    EXPECT_EQ(THallMeetingListMX::GetHallTypeMainReservation(2), QString());
    const QDateTime from(QDate(2024, 1, 1), QTime(8, 0));
    const QDateTime to(QDate(2024, 1, 3), QTime(16, 0));
    EXPECT_EQ(THallMeetingListMX::GetProductNumberFromHallMainReservation(from, to, 1), 70);
    // Sixty seconds past the stored end is already no match, and the number for no match is 0.
    EXPECT_EQ(THallMeetingListMX::GetProductNumberFromHallMainReservation(from, to.addSecs(60), 1), 0);
}

TEST_F(CourseCertificates, ACertificateRunsForTheProductsMonthsFromThePass)
{
    // The business date is 5 January 2024.
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, MonthDuration) VALUES (70, 12), (72, 0)");
    // Product 70 is valid for 12 months and product 72 for none.
    db.Exec("INSERT INTO CustomerProductPassed (PK_CustomerProductPassedID, FK_CustomerNumber, FK_ProductNumber,"
            " IsProductPassed, IsProductPassedDate) VALUES (1, 900, 70, 1, '2023-01-06 10:00:00'),"
            " (2, 901, 70, 1, '2023-01-04 10:00:00'), (3, 900, 72, 1, '2023-12-01 10:00:00')");
    // Customer 900 passed on 6 January 2023, so the certificate runs until 6 January 2024, one day
    // beyond the business date. Customer 901 passed two days earlier and ran out on 4 January. 902
    // never passed, which counts as expired, and so does a product of 0 months even after a recent
    // pass.
    const struct {
        int Customer;
        int Product;
        bool Expired;
    } cases[] = {{900, 70, false}, {901, 70, true}, {902, 70, true}, {900, 72, true}};
    for (const auto& c : cases)
        EXPECT_EQ(THallMeetingListMX::IsProductCertificateExpired(c.Customer, c.Product), c.Expired)
            << c.Customer << " " << c.Product;
    // The pass of customer 900 is still running, but this test adds no certificate rows.
    EXPECT_TRUE(THallMeetingListMX::IsNewProductCertificate(900, 70));
}

TEST_F(CourseCertificates, TheMailArrivesWithTheCertificatesUnderTheirOwnNamesOnly)
{
    TSmtpTestServer server;
    UseMailServer(server);
    SignIn();
    // The copy address is stored under the hotel of the signed-in user, so SignIn must come first.
    // The blanks around it have to be trimmed before it can serve as a recipient.
    Set(hsCopyCertificatesAddress, QStringLiteral(" copies@hotel.example "), GetLoginSMX()->HotelCustomerNumber());
    AddCertificate(1, QStringLiteral("Basic.pdf"), "%PDF-basic");
    // Only the last part of this name may be used, both for the file written to disk and in the
    // mail.
    AddCertificate(2, QStringLiteral("../../x.pdf"), "%PDF-escape");
    AddCertificate(3, QStringLiteral("a,b.pdf"), "%PDF-comma");
    EXPECT_EQ(Send(), QString());
    const auto mails = server.Mails();
    // Stops the test here if no mail arrived, since the lines below read mails[0].
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].From, QStringLiteral("<courses@hotel.example>"));
    // These are the recipients given to the server, where the copy has to appear; the check on the
    // message text below shows that it is not named there.
    EXPECT_EQ(mails[0].To, QStringList({"<company@oil.example>", "<copies@hotel.example>"}));
    const QByteArray data = mails[0].Data;
    EXPECT_TRUE(data.contains("Subject: Your certificate\r\n"));
    EXPECT_FALSE(data.contains("copies@hotel.example")) << "a blind copy is never named";
    EXPECT_TRUE(data.contains("filename=\"Basic.pdf\""));
    EXPECT_TRUE(data.contains("filename=\"x.pdf\""));
    EXPECT_TRUE(data.contains("filename=\"a_b.pdf\"")) << "a comma would split the list of files";
    // Attachments travel as base64, so the content is looked for in that form. The 11 bytes become
    // 16 characters, short enough not to be broken across lines. This shows that the shortened
    // name still carries its own document.
    EXPECT_TRUE(data.contains(QByteArray("%PDF-escape").toBase64()));
    EXPECT_FALSE(data.contains(".."));
    // Nothing was left in the private folder, nor written beside the call's own
    // folder in it, where "../../x.pdf" would have led.
    EXPECT_EQ(LeftOver(), QStringList());
    // The note is written once for the participant and once for guest 0, the reservation as a
    // whole.
    for (int guest : {1, 0})
        EXPECT_EQ(Log(kAttendee, guest), QStringList({"Sent certificate mail to: company@oil.example"}));
}

TEST_F(CourseCertificates, AParticipantWithoutCertificatesStillGetsTheMail)
{
    TSmtpTestServer server;
    UseMailServer(server);
    // Having no certificate rows is not an error: the mail goes out with its text and no
    // attachment.
    EXPECT_EQ(Send(), QString());
    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, QStringList({"<company@oil.example>"})) << "no copy without a user signed in";
    EXPECT_FALSE(mails[0].Data.contains("filename="));
}

TEST_F(CourseCertificates, ARefusedMailIsLoggedWithItsReason)
{
    // The settings are the same as in the tests that succeed; only the server started with false
    // differs, and it makes the sending fail.
    TSmtpTestServer plain(false);
    UseMailServer(plain);
    AddCertificate(1, QStringLiteral("Basic.pdf"), "%PDF-basic");
    const QString error = Send();
    // The text is needed for the expected note below, so an empty one ends the test.
    ASSERT_FALSE(error.isEmpty());
    EXPECT_TRUE(plain.Mails().empty());
    // There was a certificate to write this time, so the folder must be cleared on the failing
    // path too.
    EXPECT_EQ(LeftOver(), QStringList());
    // The logged reason is the same text that the caller gets back, and both log entries carry it.
    for (int guest : {1, 0})
        EXPECT_EQ(Log(kAttendee, guest),
                  QStringList({QStringLiteral("Certificate mail to company@oil.example failed: %1").arg(error)}));
}

} // namespace

} // namespace vendrix
