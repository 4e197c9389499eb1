// The selections of guest mail on a database (system date 2024-06-10): which
// heads and name-list persons get a GDPR consent mail, the addresses of a period
// with the customer whose mail address matches (as plain text, "_" and "%"
// included) and the last GDPR mail sent, and the SMS reminders before arrival.

#include "SelectionsFixture.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/GDPRMailDef.h"
#include "schema/defs/LockedReservationsDef.h"
#include "schema/defs/MailAddressesDef.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

class GuestMailSelections : public TSelectionsTest {
protected:
    void SetUp() override
    {
        TSelectionsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.GDPRMail(), &c.MailAddresses(),
                                                                            &c.LockedReservations(), &c.Countries()})
            db.CreateTable(*def);
    }

    // A row of the reservation (hotel 1) created on the 1st, with a guest address
    // of that mail (the address's number is reference * 10 + guest).
    void Person(int AReference, int AGuest, const QString& AMail, int AStatus = 0)
    {
        if (AGuest == 0)
            Main(AReference);
        AddRow({AReference, AGuest, "20240612", "", "20240615", "", 0, 0, 0, AStatus});
        CreatedAt(AReference, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        const int address = AReference * 10 + AGuest;
        Address({address, AReference, AGuest, 1, 1, "Anna", "Berg"});
        db.Exec("UPDATE ReservationAddress SET EMAIL = :m, PHONE = '' WHERE AddressNumber = :a",
                P({{"m", AMail}, {"a", address}}));
    }
    void Customer(int ACustomer, const QString& AMail, const QString& ALastName = "Berg", int AType = 1)
    {
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME, PHONENUMBER)"
                " VALUES (:c, :t, 'Anna', :l, '')",
                P({{"c", ACustomer}, {"t", AType}, {"l", ALastName}}));
        db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES (:c, :m, 0)",
                P({{"c", ACustomer}, {"m", AMail}}));
    }
    void GDPRMailSent(int AReference, int AGuest, const QString& AMail, const QString& AId, const QDate& ADate)
    {
        db.Exec("INSERT INTO GDPRMail (GDPRID, ReferenceNumber, GuestNumber, GDPRMailAddress, GDPRMailDate,"
                " GDPRMailType) VALUES (:id, :r, :g, :m, :d, 0)",
                P({{"id", AId},
                   {"r", AReference},
                   {"g", AGuest},
                   {"m", AMail},
                   {"d", db.Dialect().DateTimeParam(QDateTime(ADate, QTime(8, 0)))}}));
    }
    static TKeys Keys(TReservationFX& AQuery)
    {
        AQuery.Open();
        TKeys keys;
        const bool guests = AQuery.FieldExists(QStringLiteral("GuestNumber"));
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            keys.insert({AQuery.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                         guests ? AQuery.FieldByName(QStringLiteral("GuestNumber")).toInt() : 0});
        AQuery.Close();
        return keys;
    }
};

TEST_F(GuestMailSelections, GDPRMailsGoToHeadsAndPersonsNotAskedYet)
{
    // 100 a head with two persons, 1 with the head's mail written otherwise;
    // 101 its guest address linked to a customer; 102 holds a company address of
    // a customer that blocks GDPR mails; 103 cancelled; 104 locked; 105 asked
    // already; 106 created before the period; 107 without a mail; 108
    // anonymised; 109 of hotel 2; 110 still being created.
    Person(100, 0, "anna@x.dk");
    Person(100, 1, " ANNA@x.dk ");
    Person(100, 2, "per@x.dk");
    Person(101, 0, "b@x.dk");
    Set("UPDATE ReservationAddress SET LINK = 900 WHERE AddressNumber = 1010");
    Person(102, 0, "c@x.dk");
    Person(102, 1, "c1@x.dk");
    Address({1029, 102, 0, 2, 2, "", "Firm", "", "", 901});
    Customer(901, "firm@x.dk", "Firm", 2);
    Set("UPDATE Customer SET GDPRMailBlocked = 1 WHERE CustomerNumber = 901");
    Person(103, 0, "d@x.dk", 7);
    Person(104, 0, "e@x.dk");
    Set("INSERT INTO LockedReservations (ReferenceNumber, GuestNumber, UserIDNumber, LockedByFunction, DateStamp)"
        " VALUES (104, 0, 1, 1, CURRENT_TIMESTAMP)");
    Person(105, 0, "f@x.dk");
    GDPRMailSent(105, 0, "f@x.dk", "g-105", QDate(2024, 6, 5));
    Person(106, 0, "g@x.dk");
    CreatedAt(106, QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    Person(107, 0, "");
    Person(108, 0, "h@x.dk");
    Set("UPDATE ReservationAddress SET AddressAnonymized = 1 WHERE AddressNumber = 1080");
    Person(109, 0, "i@x.dk");
    Set("UPDATE ReservationMain SET HOTELNUMBER = 2 WHERE REFERENCENUMBER = 109");
    Person(110, 0, "j@x.dk");
    Set("UPDATE ReservationMain SET CreationInProgress = 1 WHERE REFERENCENUMBER = 110");

    TReservationFX heads;
    heads.SelectMainReservationsForGDPRMail(1, 30);
    EXPECT_EQ(Keys(heads), (TKeys{{100, 0}}));
    TReservationFX persons;
    persons.SelectSubReservationsForGDPRMail(1, 30);
    EXPECT_EQ(Keys(persons), (TKeys{{100, 2}}));
}

TEST_F(GuestMailSelections, AddressesMatchCustomersByTheirPlainMailAddress)
{
    // 200's mail holds "_": it is not the mail of customer 501, which LIKE would
    // take it for; 201's mail is 501's written otherwise; two customers share
    // 202's mail; 203 was mailed twice; 204's customer has another last name.
    Person(200, 0, "a_b@x.dk");
    Person(201, 0, " AXB@x.dk ");
    Person(202, 0, "twin@x.dk");
    Person(203, 0, "m@x.dk");
    Person(204, 0, "n@x.dk");
    Customer(500, "a_b@x.dk");
    Customer(501, "axb@x.dk");
    Customer(502, "twin@x.dk");
    Customer(503, "twin@x.dk");
    Customer(504, "n@x.dk", "Other");
    GDPRMailSent(203, 0, "m@x.dk", "g-old", QDate(2024, 1, 1));
    GDPRMailSent(203, 0, "M@x.dk", "g-new", QDate(2024, 3, 1));

    struct Expected {
        int Customer;
        const char* GDPRID;
    };
    struct Case {
        const char* Name;
        bool Unique;
        std::map<int, Expected> ByReference;
    };
    const Case cases[] = {
        {"the mail alone",
         true,
         {{200, {500, ""}}, {201, {501, ""}}, {202, {503, ""}}, {203, {0, "g-new"}}, {204, {504, ""}}}},
        {"the mail with the names",
         false,
         {{200, {500, ""}}, {201, {501, ""}}, {202, {503, ""}}, {203, {0, "g-new"}}, {204, {0, ""}}}},
    };
    for (const Case& c : cases) {
        const TReservationGDPRMailArray mails = TReservationFX::GetReservationsForGDPRMail(1, 30, 0, false, true, false,
                                                                                           c.Unique);
        std::map<int, Expected> found;
        for (const TReservationGDPRMail& mail : mails) {
            EXPECT_EQ(found.count(mail.ReferenceNumber), 0U) << c.Name << ": one record per address";
            found[mail.ReferenceNumber] = {mail.CustomerNumber, ""};
            EXPECT_EQ(mail.GDPRID, QString::fromLatin1(c.ByReference.at(mail.ReferenceNumber).GDPRID))
                << c.Name << " " << mail.ReferenceNumber;
            EXPECT_EQ(mail.MailAddress, mail.MailAddress.trimmed()) << c.Name;
        }
        ASSERT_EQ(found.size(), c.ByReference.size()) << c.Name;
        for (const auto& [reference, expected] : c.ByReference)
            EXPECT_EQ(found[reference].Customer, expected.Customer) << c.Name << " " << reference;
    }
    const TReservationGDPRMailArray asked = TReservationFX::GetReservationsForGDPRMail(1, 30, 0, true, false, false,
                                                                                       true);
    EXPECT_EQ(asked.size(), 4) << "with only the GDPR mail search, an address mailed before is left out";
}

TEST_F(GuestMailSelections, EveryAddressOfThePeriodGivesOneRecord)
{
    for (int reference = 1000; reference < 1250; ++reference)
        Person(reference, 0, QStringLiteral("guest%1@x.dk").arg(reference));
    Set("UPDATE ReservationMain SET HOTELNUMBER = 2 WHERE REFERENCENUMBER = 1249");
    EXPECT_EQ(TReservationFX::GetReservationsForGDPRMail(1, 30, 0, false, true, false, true).size(), 249);
    const TReservationGDPRMailArray one = TReservationFX::GetReservationsForGDPRMail(1, 30, 1249, false, true, false,
                                                                                     true);
    ASSERT_EQ(one.size(), 1) << "a reference is looked up in any hotel";
    EXPECT_EQ(one.first().MailAddress, QStringLiteral("guest1249@x.dk"));
    Set("UPDATE ReservationMain SET HOTELNUMBER = 1");
    EXPECT_EQ(TReservationFX::GetReservationsForGDPRMail(1, 30, 0, false, true, false, true).size(), 250);
}

TEST_F(GuestMailSelections, SMSRemindersOfArrivalsOrOfPlenumHalls)
{
    // Arriving on the 12th: 300 asks for reminders, 301 does not, 303 cancelled;
    // 302 arrives on the 13th; 304 arrives on the 11th with a plenum hall line
    // on the 12th, 305 with a hall line on the 12th that is not plenum.
    for (int reference : {300, 301, 302, 303, 304, 305})
        Person(reference, 0, QStringLiteral("r%1@x.dk").arg(reference), reference == 303 ? 7 : 0);
    Set("UPDATE ReservationAddress SET SendReminder = 1 WHERE AddressNumber <> 3010");
    Set("UPDATE Reservations SET ArrivalDate = '20240613' WHERE ReferenceNumber = 302");
    Set("UPDATE Reservations SET ArrivalDate = '20240611' WHERE ReferenceNumber IN (304, 305)");
    HallLine(1, 304, 0, 0);
    HallLine(2, 305, 0, 0);
    Set("UPDATE ReservationConferenceLine SET ArrivalDate = '20240612', Plenum = 1 WHERE ReservationConfLineNumber = "
        "1");
    Set("UPDATE ReservationConferenceLine SET ArrivalDate = '20240612', Plenum = 0 WHERE ReservationConfLineNumber = "
        "2");

    struct Case {
        const char* Name;
        bool HallsOnly;
        int Hotel;
        std::set<int> Selected;
    };
    const Case cases[] = {
        {"arrivals", false, 0, {300}},
        {"arrivals of the hotel", false, 101, {300}},
        {"arrivals of another hotel", false, 102, {}},
        {"plenum halls", true, 101, {304}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSMSReminderOnlyHalls, c.HallsOnly, 101));
        TReservationFX q;
        q.SelectSMSReminderReservations(2, c.Hotel);
        std::set<int> selected;
        for (const auto& [reference, guest] : Keys(q))
            selected.insert(reference);
        EXPECT_EQ(selected, c.Selected) << c.Name;
    }
}

} // namespace

} // namespace vendrix
