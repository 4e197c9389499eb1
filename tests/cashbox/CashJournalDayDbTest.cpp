// The electronic journal of one business day made through the real code paths
// (see CashDayFixture.h): every event's rows, the period's bounds, the filters
// and the lists that are no numbers.

#include "CashDayFixture.h"
#include "support/GoldenFile.h"

namespace vendrix {

namespace {

// Turns the journal into plain text so that tests can compare whole rows, or cut single columns
// out by their position.
class CashJournalDay : public TCashDayTest {
protected:
    // The journal's rows, one line each, values by "|" in the columns' order;
    // money with two decimals, empty for none.
    QString Journal(const QDate& AFrom, const QDate& ATo, bool AEJournalFile, const QString& AHotels = {},
                    const QString& AUsers = {}, const QString& AWares = {}, TReportGroupType AGroup = rgtNone,
                    bool AHeader = false)
    {
        TCashBoxFX journal;
        journal.SelectForJournalReport(AFrom, ATo, AHotels, QString(), AUsers, QString(), AWares, AGroup,
                                       AEJournalFile);
        // The selection only takes effect on the rows read after Open, so the filters have to be
        // set first.
        journal.Open();
        QStringList lines;
        if (AHeader)
            lines << QStringLiteral("CBE|LineDate|GroupDate|Pieces|PriceOverwrite|LineId|Tax|TaxPercent|TextOverwrite|"
                                    "WareNumber|Waregroup|OrderByField|CashId|PkInvoice|FolioNumber|CRM_OrderBy|"
                                    "CashRegisterMarking|ManufactIdFCU|ReferenceNumber|GuestNumber|CustomerNumber|"
                                    "HotelName|UserIDCode|UserIDNumber");
        for (journal.First(); !journal.Eof(); journal.Next()) {
            QStringList values;
            // The order here fixes the positions the tests cut out with section: CBE is 0,
            // LineDate 1, OrderByField 11, CashRegisterMarking 16 and CustomerNumber 20. The
            // header line above and the golden file follow the same order.
            for (const char* column : {"CBE",
                                       "LineDate",
                                       "GroupDate",
                                       "Pieces",
                                       "PriceOverwrite",
                                       "LineId",
                                       "Tax",
                                       "TaxPercent",
                                       "TextOverwrite",
                                       "WareNumber",
                                       "Waregroup",
                                       "OrderByField",
                                       "CashId",
                                       "PkInvoice",
                                       "FolioNumber",
                                       "CRM_OrderBy",
                                       "CashRegisterMarking",
                                       "ManufactIdFCU",
                                       "ReferenceNumber",
                                       "GuestNumber",
                                       "CustomerNumber",
                                       "HotelName",
                                       "UserIDCode",
                                       "UserIDNumber"}) {
                const QVariant value = journal.FieldByName(QLatin1String(column));
                const QString name = QLatin1String(column);
                if (value.isNull())
                    values << QString();
                else if (name == QLatin1String("LineDate"))
                    values << value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                else if (name == QLatin1String("Pieces") || name == QLatin1String("PriceOverwrite")
                         || name == QLatin1String("Tax") || name == QLatin1String("TaxPercent"))
                    values << QString::number(value.toDouble(), 'f', 2);
                else
                    values << value.toString();
            }
            lines << values.join(QLatin1Char('|'));
        }
        // A journal without rows is a single line break, which is why readers of this text skip
        // empty parts.
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    // The event code of a row is its first column. Pass a journal made without the header: its
    // "CBE" is no number and would be counted as event 0, a sale line.
    QList<int> Events(const QString& AJournal)
    {
        QList<int> events;
        for (const QString& line : AJournal.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            events << line.section(QLatin1Char('|'), 0, 0).toInt();
        return events;
    }

    // The date of the events MakeDay posts; the tests reach the neighbouring days by adding to it.
    const QDate day{2026, 5, 17};
};

} // namespace

TEST_F(CashJournalDay, TheDaysRowsPerEventAreTheGoldenOnes)
{
    MakeDay();
    // Read with AEJournalFile off, so the sale lines are part of the golden text, and with the
    // header to name the columns.
    const QString journal = Journal(day, day, false, {}, {}, {}, rgtNone, true);
    EXPECT_TRUE(
        TGoldenCase(QStringLiteral("cashbox"), QString()).Matches(journal.toUtf8(), QStringLiteral("journal_day.txt")));
}

TEST_F(CashJournalDay, TheFileLeavesOutSaleLinesAndAPeriodEndsAtMidnight)
{
    MakeDay();
    // A change at midnight belongs to the next day only.
    clock = QDateTime(day.addDays(1), QTime(0, 0));
    // Adds a drawer opening, event 4, at 00:00 on the 18th, the first moment outside the day under
    // test.
    ASSERT_TRUE(TCashBoxMX::LogOpenTray(kHotel, front));
    const QList<int> file = Events(Journal(day, day, true));
    for (int saleLine : {0, 1, 14})
        EXPECT_FALSE(file.contains(saleLine)) << saleLine;
    // Were the end of the period inclusive, the opening at midnight would make this three.
    EXPECT_EQ(file.count(4), 2) << "the day's two drawer openings";
    // The exact list also shows that nothing of the 17th leaks into the next day.
    EXPECT_EQ(Events(Journal(day.addDays(1), day.addDays(1), true)), QList<int>{4});
    EXPECT_TRUE(Events(Journal(day.addDays(-1), day.addDays(-1), true)).isEmpty());
}

TEST_F(CashJournalDay, ListsFilterEveryEventOnItsOwnColumnAndWhatIsNoNumberIsLeftOut)
{
    MakeDay();
    // The unfiltered journal is the yardstick: the expected rows of a case are picked from it, so
    // a filter may neither change a row nor reorder those it keeps.
    const QString all = Journal(day, day, true);
    struct Case {
        const char* Why;
        QString Hotels, Users, Wares;
        std::function<bool(const QString&)> Kept; // of a row
    };
    // Position 20 is CustomerNumber, which holds the hotel.
    const auto hotelOf = [](const QString& ARow) { return ARow.section(QLatin1Char('|'), 20, 20); };
    // Items that are no numbers are dropped one by one, so "1000,abc" filters like "1000". A list
    // left with no items filters nothing, unlike the valid number 99, which matches no user and so
    // leaves no rows.
    const Case cases[] = {
        {"no lists", {}, {}, {}, [](const QString&) { return true; }},
        {"not a number is no list",
         QStringLiteral("x; DROP TABLE Invoice"),
         QStringLiteral(" , "),
         {},
         [](const QString&) { return true; }},
        {"the other hotel",
         QStringLiteral("2000"),
         {},
         {},
         [&](const QString& ARow) { return hotelOf(ARow) == QLatin1String("2000"); }},
        {"one hotel, a bad item dropped",
         QStringLiteral("1000,abc"),
         {},
         {},
         [&](const QString& ARow) {
             // Price changes of wares not linked to the hotel's departments go.
             return hotelOf(ARow) == QLatin1String("1000");
         }},
        {"a user nobody is", {}, QStringLiteral("99"), {}, [](const QString&) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        QStringList expected;
        for (const QString& row : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (c.Kept(row))
                expected << row;
        const QString got = Journal(day, day, true, c.Hotels, c.Users, c.Wares);
        // Empty parts are skipped on both sides, so a result without rows compares as an empty
        // list.
        EXPECT_EQ(got.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }
}

TEST_F(CashJournalDay, AZReportCopyIsListedWithTheReportItCopies)
{
    MakeDay();
    // The day's copy (12:10) of Z report 1; a report never printed gets no copy.
    EXPECT_EQ(TCashBoxMX::LogZReportCopy(kHotel, 99), 0);
    // The report number is looked up within the hotel: report 1 exists for kHotel, yet the other
    // hotel gets 0.
    EXPECT_EQ(TCashBoxMX::LogZReportCopy(kOtherHotel, 1), 0) << "the other hotel printed no Z report";
    // Moves the clock so that the new copy can be told from the one at 12:10 by its time.
    At(14, 0);
    // The copy made by MakeDay was the first of this report, so this one answers 2.
    EXPECT_EQ(TCashBoxMX::LogZReportCopy(kHotel, 1), 2);
    QStringList copies;
    // Event 10 is the copy of a Z report. Its time, OrderByField and CashRegisterMarking are kept.
    for (const QString& row : Journal(day, day, true).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (row.section(QLatin1Char('|'), 0, 0) == QLatin1String("10"))
            copies << row.section(QLatin1Char('|'), 1, 1) + QLatin1Char(' ') + row.section(QLatin1Char('|'), 11, 11)
                          + QLatin1Char(' ') + row.section(QLatin1Char('|'), 16, 16);
    // Both rows show 1 after the time: that is the number of the report copied, not of the copy,
    // which would be 2 in the second row.
    EXPECT_EQ(copies,
              (QStringList{"2026-05-17 12:10:00 1 5591827364000101", "2026-05-17 14:00:00 1 5591827364000101"}));
}

} // namespace vendrix
