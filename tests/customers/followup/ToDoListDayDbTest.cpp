// The to-do list for the day chosen: which follow-ups its grids list up to, on or
// regardless of that day, for the signed-in user or all users, among follow-ups
// of several hotels, customers and reservation guests; and what a row shows of
// them (the type and priority by name, the due day without its time).

#include "FollowUpFixture.h"
#include "customers/followup/NewFollowupXX.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Fills the tables with follow-ups that differ in type, day, hotel, state and user, then checks
// which of them the list's two queries return and how a row is displayed. Every follow-up carries
// its key as its note, so the expected lists can name rows by plain words. A test sets the show
// state, day and user filter on a list object, and Listed runs the query and collects the notes.
// No window is needed: the queries are opened directly.
class ToDoListDay : public TFollowUpTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the code below already uses its database and adds
        // to its tables.
        TFollowUpTest::SetUp();
        {
            // The extra tables are created in a unit of their own, committed and closed by the
            // inner block before the first insert needs them.
            TXStateGuard work(QStringLiteral("ToDoListDay.Create"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {QStringLiteral("ReservationMain"), QStringLiteral("Segments"),
                                           QStringLiteral("Personel"), QStringLiteral("ReservationAddress"),
                                           QStringLiteral("ReservationAddressXTab")});
            work.Commit();
        }
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType) VALUES (100, 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) VALUES"
                " (500, 2, 1, 'Nordlys Consulting AS'), (501, 1, 1, 'Berg'), (502, 1, 2, 'Hansen')");
        // Due days are counted from this date: -1 is 9 June, 2 is 12 June. The first test repeats
        // the date for its own day offsets, so both must be changed together.
        const QDate today(2026, 6, 10);
        // Several rows are there to be left out: another user's, the cancelled one and the
        // customer's. "guest yesterday" is the one row of hotel 2, and the lists are still
        // expected to show it.
        const struct {
            const char* Key;
            TFollowUpType Type;
            int Day; // from the business date
            QTime At;
            int Hotel;
            TFollowUpState State;
            int User;
        } rows[] = {
            {"call the company", futCustomer, 0, QTime(10, 0), 1, fusNew, kSignedIn},
            {"flowers tomorrow", futInternal, 1, QTime(10, 0), 1, fusNew, kSignedIn},
            {"private today", futPersonal, 0, QTime(0, 0), 1, fusChanged, kSignedIn},
            {"guest yesterday", futReservation, -1, QTime(9, 0), 2, fusNew, kSignedIn},
            {"order in two days", futCallSlip, 2, QTime(8, 0), 1, fusNew, kSignedIn},
            {"shared, done today", futInternal, 0, QTime(7, 0), 1, fusDone, kSignedIn},
            {"another user's", futInternal, 0, QTime(11, 0), 1, fusNew, 12},
            {"cancelled today", futInternal, 0, QTime(12, 0), 1, fusCanclled, kSignedIn},
        };
        for (const auto& row : rows) {
            TRow values;
            values.Type = row.Type;
            values.State = row.State;
            values.Due = QDateTime(today.addDays(row.Day), row.At);
            values.Hotel = row.Hotel;
            values.Note = QLatin1String(row.Key);
            const int number = Add(values);
            LinkUser(number, row.User);
            // Keeps the number under the key, so the links and the completion below can find their
            // follow-up without relying on fixed numbers.
            Numbers[QLatin1String(row.Key)] = number;
        }
        db.Exec(QStringLiteral("INSERT INTO CustomerXTABFollowUP (CustomerNumber, FollowupNumber) VALUES (500, %1)")
                    .arg(Numbers.value(QStringLiteral("call the company"))));
        LinkGuest(Numbers.value(QStringLiteral("guest yesterday")), 100, 1);
        // A done follow-up also needs who completed it and when. The numbers are put into the
        // text, while the moment is bound as :d in the form the database dialect wants.
        db.Exec(QStringLiteral("UPDATE FollowUp SET CompletedBy = %1, CompletedDate = :d WHERE FollowUpNumber = %2")
                    .arg(kSignedIn)
                    .arg(Numbers.value(QStringLiteral("shared, done today"))),
                P({{"d", db.Dialect().DateTimeParam(QDateTime(today, QTime(9, 30)))}}));
    }

    // The notes of the rows a grid lists, in its order.
    static QStringList Listed(const TNewFollowupXX& AList, bool ADone = false)
    {
        // The list object only prepares the query; opening and reading it is done here. SelectTodo
        // and SelectDone fill the same kind of query, so one loop serves both grids.
        TBaseQuery q;
        if (ADone)
            AList.SelectDone(q);
        else
            AList.SelectTodo(q);
        q.Open();
        QStringList notes;
        for (q.First(); !q.Eof(); q.Next())
            notes << q.FieldByName(QStringLiteral("Note")).toString();
        return notes;
    }

    QMap<QString, int> Numbers;
};

} // namespace

TEST_F(ToDoListDay, TheGridsListTheFollowUpsOfTheChosenDay)
{
    const QDate today(2026, 6, 10);
    // Until takes in earlier days: up to tomorrow gives yesterday, today and tomorrow, but not the
    // order due in two days. The done list does not reach back like that: up to tomorrow it is
    // empty, although one follow-up was done today. Showing all users adds "another user's" but
    // still not the cancelled one.
    const struct {
        const char* Case;
        TFollowUpShowState Show;
        int Day;
        bool AllUsers;
        QStringList Todo;
        QStringList Done;
    } cases[] = {
        {"up to today", fussUntil, 0, false, {"guest yesterday", "private today"}, {"shared, done today"}},
        {"up to tomorrow", fussUntil, 1, false, {"private today", "guest yesterday", "flowers tomorrow"}, {}},
        {"on today", fussDate, 0, false, {"private today"}, {"shared, done today"}},
        {"on tomorrow", fussDate, 1, false, {"flowers tomorrow"}, {}},
        {"on the day after", fussDate, 2, false, {"order in two days"}, {}},
        {"every day",
         fussAll,
         0,
         false,
         {"private today", "guest yesterday", "flowers tomorrow", "order in two days"},
         {"shared, done today"}},
        {"on today, every user's", fussDate, 0, true, {"private today", "another user's"}, {"shared, done today"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A new list per case, so no filter carries over from the case before.
        TNewFollowupXX list(1);
        list.SetShowState(c.Show);
        list.SetShowDate(today.addDays(c.Day));
        list.SetShowAllUsers(c.AllUsers);
        QStringList todo = Listed(list);
        QStringList expected = c.Todo;
        // The grid's own order is by state, then due time; compared as sets here.
        todo.sort();
        // Both sides are sorted, so the expected rows may be written in any order.
        expected.sort();
        // Joined into one standard string so that a failure prints readable text instead of the
        // bytes of a QStringList.
        EXPECT_EQ(todo.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
        // The done rows are compared unsorted, which works because no case expects more than one.
        EXPECT_EQ(Listed(list, true).join(QLatin1Char('|')).toStdString(), c.Done.join(QLatin1Char('|')).toStdString());
    }
    // A customer's follow-up belongs to the customer card: no item of the type
    // filter lists it, not even with every item ticked.
    TNewFollowupXX list(1);
    TFollowUpTypeSet every;
    for (const TFollowUpType type : TNewFollowupXX::TypeItems())
        every = every.Include(type);
    list.SetTypes(every);
    list.SetShowState(fussAll);
    // The show state is set to all, so the day cannot be what keeps the customer's follow-up out.
    EXPECT_FALSE(Listed(list).contains(QStringLiteral("call the company")));
}

TEST_F(ToDoListDay, ARowShowsItsTypeAndPriorityByNameAndItsDueMoment)
{
    TNewFollowupXX list(1);
    list.SetShowState(fussAll);
    TBaseQuery q;
    list.SelectTodo(q);
    q.Open();
    QStringList shown;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cells;
        // These names are both the columns read from the query and the keys by which CellValue
        // chooses the conversion, so they must match in both places.
        for (const char* field : {"Type", "Priority", "Date", "ArrivalDate", "Note"}) {
            const QVariant value = TNewFollowupXX::CellValue(QLatin1String(field), q.FieldByName(QLatin1String(field)));
            // A moment is written out in a fixed format, independent of the locale. The other
            // values are already text or convert to it, and an empty one gives an empty cell.
            cells << (value.typeId() == QMetaType::QDateTime
                          ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                          : value.toString());
        }
        shown << cells.join(QLatin1Char('|'));
    }
    shown.sort();
    // The expected rows stand in alphabetical order because shown was sorted; a new row has to go
    // in at its sorted place. The arrival cell is empty in all four, which is why the conversion
    // of an arrival is checked separately below.
    EXPECT_EQ(shown.join(QLatin1Char('\n')).toStdString(),
              QStringList({QStringLiteral("Order|A1|2026-06-12 08:00||order in two days"),
                           QStringLiteral("Private|A1|2026-06-10 00:00||private today"),
                           QStringLiteral("Reservation General|A1|2026-06-09 09:00||guest yesterday"),
                           QStringLiteral("Shared|A1|2026-06-11 10:00||flowers tomorrow")})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    // A booking's arrival, stored as "yyyyMMdd", is a day.
    EXPECT_EQ(TNewFollowupXX::CellValue(QStringLiteral("ArrivalDate"), QStringLiteral("20260609")),
              QVariant(QDate(2026, 6, 9)));
}

} // namespace vendrix
