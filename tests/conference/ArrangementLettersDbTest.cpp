// The money and texts taken from the arrangement lines, on both engines: the
// extras to be paid (recounted here from the rows written), per day, a letter's
// lines with their VAT, texts and the letter settings, the link-group sum of a
// day, and the tickets of a person.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/PrinterTypesDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/TranslationDef.h"
#include "schema/defs/WareLinkGroupDef.h"
#include "settings/HotelSetupTX.h"
#include "wares/procedures/WareLinkStrings.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds to the base fixture the tables these tests need and gives three of the standard lines a
// department. The tests change rows with plain SQL, run a query of TArrangementLineFX and compare
// the result with amounts worked out from those rows.
class ArrangementLetters : public TArrangementTest {
protected:
    void SetUp() override
    {
        TArrangementTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.Accounts(), &c.Translation(), &c.WareLinkGroup(),
                                                     &c.PrinterTypes(), &c.Templates(), &c.PrinterTypeTemplateXtab()})
            db.CreateTable(*def);
        // The VAT percentage is a function of the database.
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& f : WareLinkStringFunctions())
                if (f.Name == QStringLiteral("GetVatPercent"))
                    db.Exec(f.PostgreSQLCreate);
        // Wine is sold on an account of VAT value 1 (25 %).
        db.Exec("INSERT INTO Accounts (AccountNumber, VATValueNumber) VALUES (3000, 1)");
        // Without a WHERE clause the account goes to every ware in the table, so lines that a test
        // adds for ware 52 carry the 25 % as well.
        db.Exec("UPDATE Ware SET ResultAccountNumber = 3000");
        // The head's dinner and the persons' shared wine are sold by departments.
        SellBy(FreePacket, 1);
        SellBy(FreeExtra, 2);
        // The room-bound extra gets a department too, so its absence from the sum of the extras
        // comes from its link to the room and not from a missing department.
        SellBy(RoomExtra, 1);
    }

    void SellBy(int ALine, int ADepartment)
    {
        db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = :d WHERE ArrangementLineNumber = :l",
                P({{"d", ADepartment}, {"l", ALine}}));
    }

    // A line of its own TotalPrice (which need not be Price x Pieces).
    int Line(const QString& ADate, int AGuest, const QVariant& ADepartment, double APrice, double ATotal)
    {
        // Time, ware and the single piece are fixed. The update below overwrites whatever total
        // the insert gave the row, and a null QVariant as ADepartment stores SQL NULL, which is
        // how a test gets a line without a department.
        const int line = AddLine({ADate, "12:00", 52, APrice, 1, QVariant()});
        db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = :d, TotalPrice = :t WHERE ArrangementLineNumber = :l",
                P({{"d", ADepartment}, {"t", ATotal}, {"l", line}}));
        Person(line, AGuest);
        return line;
    }

    // Opens the query and reads one column of its rows as integers. Repeated values stay in the
    // list, so a line returned twice by a join makes the comparison with an expected list fail.
    static QList<int> Rows(TArrangementLineFX& AQuery, const char* AColumn = "ArrangementLineNumber")
    {
        AQuery.Open();
        QList<int> rows;
        for (; !AQuery.Eof(); AQuery.Next())
            rows << AQuery.FieldByName(QLatin1String(AColumn)).toInt();
        // Sorting removes the query's own row order from the comparison; expected lists must be
        // written in ascending line number.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // The settings in force at the moment of the call decide which lines come back, so a test
    // writes them first. Country 0 means no language.
    QList<int> Letter(int AGuest, int ACountry = 0)
    {
        TArrangementLineFX q;
        q.SelectLetterExtended(0, kReference, AGuest, ACountry);
        return Rows(q);
    }
};

TEST_F(ArrangementLetters, ExtrasArePaidLinesWithADepartmentAndAPrice)
{
    // Neither a line without department nor one priced 0 adds, whatever its total.
    Line("20240111", 0, QVariant(), 5.0, 500.0);
    // This line has a department but no price. Were its total counted, the head would come to
    // 50.00 + 99.00 = 149.00 instead of 50.00.
    Line("20240111", 0, 1, 0.0, 99.0);
    // The head's dinner 2 x 25.00, the wine 3 x 8.00 shared by persons 1 and 2;
    // the room-bound extra is paid with the room.
    const double dinner = 2 * 25.0;
    // Both sharers are shown the full 24.00, not half of it. Over the whole reservation (guest -1)
    // the line still counts once: 50.00 + 24.00 = 74.00, where adding up the persons would give
    // 98.00.
    const double wine = 3 * 8.0;
    struct Case {
        const char* Name;
        int Guest;
        double Sum;
    };
    const Case cases[] = {
        {"the head's own lines", 0, dinner}, {"a person's share", 1, wine},
        {"the other person", 2, wine},       {"every person, a shared line once", -1, dinner + wine},
        {"a person without lines", 7, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TArrangementLineFX::ExtrasCalculate(kReference, c.Guest), TCurrency::FromDouble(c.Sum)) << c.Name;
        EXPECT_EQ(TArrangementLineFX::ExtrasCalculate(kReference, c.Guest, true), TCurrency::FromDouble(c.Sum))
            << c.Name;
    }
    // The reservation's rows ask the arrangements through the hook.
    EXPECT_EQ(TReservationFX::ExtrasCalculate(kReference, 1), TCurrency::FromDouble(wine));

    TArrangementLineFX perDay;
    perDay.SelectExtrasPerDate(kReference, 0);
    perDay.Open();
    ASSERT_FALSE(perDay.Eof());
    EXPECT_EQ(perDay.FieldByName(QStringLiteral("Date")).toString(), QStringLiteral("20240111"));
    // The two lines added above lie on this day as well, yet its total stays at 2 x 25.00 = 50.00.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(perDay.FieldByName(QStringLiteral("TotalPrice")), TCurrency()),
              TCurrency::FromDouble(dinner));
    perDay.Next();
    EXPECT_TRUE(perDay.Eof());
}

TEST_F(ArrangementLetters, ALettersLinesFollowTheSettings)
{
    // A line after the stay and one of an internal department never show.
    const int afterStay = Line("20240120", 0, 1, 10.0, 10.0);
    const int internal = Line("20240111", 0, 5, 10.0, 10.0);
    db.Exec("UPDATE Departments SET Internal = 1 WHERE PK_Department = 5");
    Department(internal, 5);
    struct Case {
        const char* Name;
        int Guest;
        bool SubExtras;
        bool Courses;
        QList<int> Lines;
    };
    // FreeExtra belongs to persons 1 and 2, so it joins the head's letter once the first setting
    // is on. With course production on, person 1 gets the same three lines as the head in the
    // first case, and the shared wine is left out.
    const Case cases[] = {
        {"the head without the persons' extras", 0, false, false, {Packet, FreePacket, RoomExtra}},
        {"the head with them", 0, true, false, {Packet, FreePacket, RoomExtra, FreeExtra}},
        {"a person's own lines", 1, false, false, {RoomExtra, FreeExtra}},
        {"course production: the reservation's lines", 1, false, true, {Packet, FreePacket, RoomExtra}},
    };
    for (const Case& c : cases) {
        // Both settings are written on each pass, so no case inherits a value from the one before
        // it.
        THotelSetupTX::SetSettingBool(hsSubResExtraOnMainRes, c.SubExtras, 0);
        THotelSetupTX::SetSettingBool(hsInternalCourseProduction, c.Courses, 0);
        const QList<int> lines = Letter(c.Guest);
        EXPECT_EQ(lines, c.Lines) << c.Name;
        EXPECT_FALSE(lines.contains(afterStay) || lines.contains(internal)) << c.Name;
    }
    // Course production reads the line's own pieces for any person.
    TArrangementLineFX q;
    // Course production is still on from the last case of the loop, and this query depends on
    // that. A case added at the end with Courses false would change what is tested here.
    q.SelectLetterExtended(0, kReference, 2, 0);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt() == Packet) {
            EXPECT_EQ(q.FieldByName(QStringLiteral("Pieces")).toInt(), 2);
        }
    }
}

TEST_F(ArrangementLetters, ALettersTextsAndTheVatInsideItsPrices)
{
    const int wine = Line("20240111", 0, 1, 125.0, 250.0);
    // With 2 pieces the total of 250.00 agrees with 2 x 125.00. The note and the ware text are
    // what the letter falls back on when a translation has nothing to offer.
    db.Exec("UPDATE ArrangementLines SET Pieces = 2, Note = 'Chilled', WareText = 'Wine' WHERE ArrangementLineNumber"
            " = :l",
            P({{"l", wine}}));
    // Both rows translate ware 52, the one Line() sells. Country 45 has a name but just a space as
    // description, which has to count as empty; country 46 has both.
    db.Exec("INSERT INTO Translation (Type, ObjectNumber, CountryNumber, Name, Description1)"
            " VALUES (1, 52, 45, 'Vin', ' '), (1, 52, 46, 'Viini', 'Kylmana')");
    struct Case {
        const char* Name;
        int Country;
        const char* WareText;
        const char* Note;
    };
    // Name and note fall back separately: country 45 takes 'Vin' from the translation and keeps
    // 'Chilled' from the line. Country 47 has no translation row, and that must not drop the line
    // from the letter.
    const Case cases[] = {
        {"no language: the stored texts", 0, "Wine", "Chilled"},
        {"a blank description keeps the line's note", 45, "Vin", "Chilled"},
        {"the translation's description", 46, "Viini", "Kylmana"},
        {"a language without translation", 47, "Wine", "Chilled"},
    };
    for (const Case& c : cases) {
        TArrangementLineFX q;
        q.SelectLetterExtended(0, kReference, 0, c.Country);
        q.Open();
        bool found = false;
        for (; !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt() != wine)
                continue;
            found = true;
            EXPECT_EQ(q.FieldByName(QStringLiteral("WareText")).toString(), QLatin1String(c.WareText)) << c.Name;
            EXPECT_EQ(q.FieldByName(QStringLiteral("Note")).toString(), QLatin1String(c.Note)) << c.Name;
            // 125.00 at 25 % holds 25.00 VAT: 125.00 - 125.00 / 1.25.
            EXPECT_EQ(TCurrency::VarToCurrencyDef(q.FieldByName(QStringLiteral("Vat")), TCurrency()),
                      TCurrency::FromDouble(125.0 - 125.0 / 1.25))
                << c.Name;
            // The total is split in the same way: 250.00 / 1.25 = 200.00 net, which leaves 50.00
            // VAT.
            EXPECT_EQ(TCurrency::VarToCurrencyDef(q.FieldByName(QStringLiteral("VatTotal")), TCurrency()),
                      TCurrency::FromDouble(250.0 - 250.0 / 1.25))
                << c.Name;
            EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VatPercent")).toDouble(), 25.0) << c.Name;
        }
        EXPECT_TRUE(found) << c.Name;
    }
}

TEST_F(ArrangementLetters, TheLinkGroupSumOfADay)
{
    db.Exec("INSERT INTO WareLinkGroup (Id, Name, SortNumber) VALUES (4, 'Dinner', 1)");
    db.Exec("UPDATE Ware SET WareLinkNumber = 4 WHERE WareNumber = 51");
    THotelSetupTX::SetSetting(hsLetterSumWareLinkGroup, QStringLiteral("4"), 0);
    // The head's dinner of 11 January, 2 x 25.00.
    EXPECT_EQ(TArrangementLineFX::GetLetterSum(kReference, 4, QDate(2024, 1, 11)), TCurrency::FromDouble(2 * 25.0));
    // Neither a day without a line of the group nor a group that was not set up is an error; both
    // give zero.
    EXPECT_EQ(TArrangementLineFX::GetLetterSum(kReference, 4, QDate(2024, 1, 12)), TCurrency());
    EXPECT_EQ(TArrangementLineFX::GetLetterSum(kReference, 9, QDate(2024, 1, 11)), TCurrency());
    TArrangementLineFX q;
    q.SelectLetterExtended(0, kReference, 0, 0);
    q.Open();
    // The dinner's row carries the group number and the other rows read 0, so the column must not
    // simply repeat the configured group on each line.
    for (; !q.Eof(); q.Next())
        EXPECT_EQ(q.FieldByName(QStringLiteral("LINKGROUPID")).toInt(),
                  q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt() == FreePacket ? 4 : 0);
}

TEST_F(ArrangementLetters, APersonsDayAsText)
{
    db.Exec("UPDATE ArrangementLines SET WareText = 'Dinner' WHERE ArrangementLineNumber = :l", P({{"l", FreePacket}}));
    // A second line of the head's day, earlier, and one of person 1 that day.
    const int lunch = AddLine({"20240111", "12:00", 51, 10.0, 1, QVariant()});
    db.Exec("UPDATE ArrangementLines SET WareText = 'Lunch' WHERE ArrangementLineNumber = :l", P({{"l", lunch}}));
    Person(lunch, 0);
    struct Case {
        const char* Name;
        int Guest;
        const char* Day;
        QString Text;
    };
    // The lines of a day are joined by CR LF, with no break after the last one. Person 1's line at
    // 23:00 is missing from the head's text although it falls on the same day.
    const Case cases[] = {
        {"the head's day by time", 0, "20240111", QStringLiteral("12:00 Lunch\r\n19:00 Dinner")},
        {"a person's own lines", 1, "20240111", QStringLiteral("23:00 Ware")},
        {"a day without lines", 0, "20240105", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TArrangementLineFX::GetArrangementLineText(kReference, c.Guest, QLatin1String(c.Day)), c.Text)
            << c.Name;
}

TEST_F(ArrangementLetters, TicketsAndTheirTimes)
{
    db.Exec(
        "INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, CashNoOfCopies) VALUES (30, 19, 2), (31, 5, 1)");
    db.Exec("UPDATE Ware SET OutputKindFk = 30 WHERE WareNumber IN (51, 52)");
    db.Exec("UPDATE Ware SET OutputKindFk = 31 WHERE WareNumber = 50");
    // The end time makes the dinner come out as 19:00-21:00. The query for person 1 further down
    // covers a line that has none.
    db.Exec("UPDATE ArrangementLines SET DepartureTime = '21:00' WHERE ArrangementLineNumber = :l",
            P({{"l", FreePacket}}));
    struct Case {
        const char* Name;
        const char* From;
        QStringList Tickets;
    };
    // A ticket without end time ends at its start.
    const Case cases[] = {
        {"every ticket", "", {"20240111 19:00-21:00"}},
        {"from the start on", "20240111 19:00", {"20240111 19:00-21:00"}},
        {"after the start", "20240111 19:01", {}},
    };
    for (const Case& c : cases) {
        TArrangementLineFX q;
        q.Select4Ticket();
        q.Params().Set(QStringLiteral("ReferenceNumber"), kReference);
        q.Params().Set(QStringLiteral("GuestNumber"), 0);
        q.Params().Set(QStringLiteral("LocaleId"), 0);
        q.Params().Set(QStringLiteral("ArrivalDate"), QLatin1String(c.From));
        q.Open();
        QStringList tickets;
        for (; !q.Eof(); q.Next())
            tickets << QStringLiteral("%1 %2-%3")
                           .arg(q.FieldByName(QStringLiteral("Date")).toString(),
                                q.FieldByName(QStringLiteral("ArrivalTime")).toString(),
                                q.FieldByName(QStringLiteral("DepartureTime")).toString());
        EXPECT_EQ(tickets, c.Tickets) << c.Name;
    }
    TArrangementLineFX person;
    person.Select4Ticket();
    person.Params().Set(QStringLiteral("ReferenceNumber"), kReference);
    person.Params().Set(QStringLiteral("GuestNumber"), 1);
    person.Params().Set(QStringLiteral("LocaleId"), 0);
    person.Params().Set(QStringLiteral("ArrivalDate"), QString());
    person.Open();
    ASSERT_FALSE(person.Eof());
    EXPECT_EQ(person.FieldByName(QStringLiteral("DepartureTime")).toString(),
              person.FieldByName(QStringLiteral("ArrivalTime")).toString());
    EXPECT_EQ(person.FieldByName(QStringLiteral("Kind")).toInt(), 2);
}

} // namespace

} // namespace vendrix
