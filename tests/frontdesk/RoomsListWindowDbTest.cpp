// The front desk's working list without its window: the status letters and what
// typing and the M/D button do to them, the letters following the shown day, the
// out-of-house question before a load, the statement's parameters per mode, the
// caption, and the cell actions on the reservation rows of a database.

#include "MultiPurposeListFixture.h"

#include "core/Dialog.h"
#include "frontdesk/multipurpose/MultiPurposeXX.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vendrix {

namespace {

// Stands in for the dialogs: it keeps text and type of each message and answers at once, so no
// test waits for a user.
class TRecordingPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons, int) override
    {
        Messages << AMsg;
        Types << AType;
        // A prepared answer is used up only by a question that offers Yes. A plain message leaves
        // the queue alone and gets mrOk, as does a question when the queue is empty.
        if (AButtons.Contains(mbYes) && !Answers.isEmpty())
            return Answers.takeFirst();
        return mrOk;
    }
    QStringList Messages;
    QList<TMsgDlgType> Types;
    QList<int> Answers;
};

// Status names of another language: "No status" gets a letter of its own and two
// names share "U"; the language gives no letters of its own.
class TOtherNames : public QTranslator {
public:
    // A QTranslator without a loaded file reports itself as empty. This one answers from code, so
    // it has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* AContext, const char* ASource, const char*, int) const override
    {
        // Texts of other classes are left alone. A null string tells Qt that there is no
        // translation here, and the source text is used; that is how the remaining status names
        // stay English.
        if (qstrcmp(AContext, "vendrix::TMultiPurposeXX") != 0)
            return {};
        if (qstrcmp(ASource, "No status") == 0)
            return QStringLiteral("Zero status");
        if (qstrcmp(ASource, "Out of house") == 0)
            return QStringLiteral("Udchecket");
        if (qstrcmp(ASource, "Noshow") == 0)
            return QStringLiteral("Udeblevet");
        return {};
    }
};

class RoomsListWindow : public TMultiPurposeListTest {
protected:
    void SetUp() override
    {
        TMultiPurposeListTest::SetUp();
        // TDialog keeps a plain pointer to this member, so TearDown takes it out again before the
        // fixture is destroyed.
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TMultiPurposeListTest::TearDown();
    }
    // A list of the mode whose statement is recorded, not run.
    void Recording(TMultiPurposeXX& AList, TMultiPurposeFunctionMode AMode)
    {
        AList.SetFunctionMode(AMode);
        // Replaces the step that would query the database. The parameters are kept for inspection
        // and the row set is left untouched, so these tests need no reservations.
        AList.Select = [this](const TSelectMultiPurposeParams& AParams, TRowSet&) { selected << AParams; };
    }
    // The list of the departures of the 12th, loaded from the database.
    void LoadDepartures(TMultiPurposeXX& AList)
    {
        AList.SetFunctionMode(mpfmDeparture);
        // The 12th is shown while today is the 10th, so this is a future day. Mode and date come
        // first because both can put default letters into the status field; the "C" set below
        // would be lost otherwise.
        AList.SetShowDate(QDate(2024, 6, 12), QDate(2024, 6, 10));
        AList.FirstLoad = false;
        AList.Controls.Status = QStringLiteral("C");
        AList.Controls.Date = true;
        // A fatal assertion in a helper leaves the helper and not the test, so the callers check
        // the row count or the located row themselves.
        ASSERT_TRUE(AList.LoadPlanData());
        ASSERT_TRUE(AList.Rows().Active());
    }
    // Makes the row of this reservation and guest current, which is what the cell actions work on.
    // Guest 0 is the head of the reservation.
    bool At(TMultiPurposeXX& AList, int AReference, int AGuest)
    {
        return AList.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {AReference, AGuest});
    }
    // Reads the lock from the database and not from the loaded rows, so it shows what was really
    // stored.
    int Locked(int ALine)
    {
        return Scalar(
            QStringLiteral("SELECT AllocationLocked FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine));
    }
    TRecordingPrompter prompter;
    QList<TSelectMultiPurposeParams> selected;
};

TEST_F(RoomsListWindow, StatusLettersAreTheFirstLettersOfTheNamesAndEachModeHasItsDefaults)
{
    // One letter per status, in status order. The last two are both N, "Noshow" and then "No
    // status", which is why reading an N back has to settle for one of them.
    EXPECT_EQ(TMultiPurposeXX::StatusLetters(), QStringLiteral("CPGWTIOXNN"));
    EXPECT_EQ(TMultiPurposeXX::LetterCollisions(), QStringList()) << "\"No status\" is never typed";
    EXPECT_EQ(TMultiPurposeXX::StatusesOf(QStringLiteral("N")), TReservationStatusSet{}.Include(rsNoShow))
        << "a letter stands for the first status it is the letter of";
    EXPECT_EQ(TMultiPurposeXX::LettersOf(TReservationStatusSet{}.Include(rsNone)), QString())
        << "\"No status\" would read back as \"Noshow\"";
    // The letters stand here in an arbitrary order and are normalised before the comparison:
    // "IONX" is turned into statuses and back and becomes "IOXN", "CGPTW" becomes "CPGWT".
    const struct {
        TMultiPurposeFunctionMode Mode;
        const char* Title;
        const char* Past;
        const char* Today;
        const char* Future;
    } modes[] = {
        {mpfmNotAssigned, "Not assigned", "", "", ""},
        {mpfmArrival, "Arrivals plan", "IONX", "CGPTW", "CGPTW"},
        {mpfmInhouse, "Inhouse plan", "IO", "I", "CGPTWI"},
        {mpfmDeparture, "Departures plan", "O", "I", "CGPTWI"},
        {mpfmAllocate, "Allocation", "IONX", "CGPTW", "CGPTW"},
        {mpfmCheckIn, "Welcome plan", "IONX", "CGPTW", "CGPTW"},
        {mpfmCheckOut, "Goodbye plan", "O", "I", "CGPTWI"},
        {mpfmGroup, "Groups", "CGPTWI", "CGPTWI", "CGPTWI"},
        {mpfmUnhandledArrivals, "Unhandled arrival plan", "IONX", "CGPTW", "CGPTW"},
    };
    for (const auto& m : modes) {
        EXPECT_EQ(TMultiPurposeXX::Title(m.Mode), QLatin1String(m.Title));
        // Shown in status order.
        const auto ordered = [](const char* ALetters) {
            return TMultiPurposeXX::LettersOf(TMultiPurposeXX::StatusesOf(QLatin1String(ALetters)));
        };
        EXPECT_EQ(TMultiPurposeXX::DefaultLetters(m.Mode, sdPast), ordered(m.Past)) << m.Title;
        EXPECT_EQ(TMultiPurposeXX::DefaultLetters(m.Mode, sdToday), ordered(m.Today)) << m.Title;
        EXPECT_EQ(TMultiPurposeXX::DefaultLetters(m.Mode, sdFuture), ordered(m.Future)) << m.Title;
    }
}

TEST_F(RoomsListWindow, TypingAddsAStatusLetterOnce)
{
    // Entered is the character that goes into the field, or a null QChar when the key is refused.
    // A small x becomes X. Refused are a letter that is there already, whatever its case, one that
    // stands for no status, a digit and a control character.
    const struct {
        const char* Field;
        QChar Key;
        QChar Entered;
    } cases[] = {
        {"CGP", u'x', u'X'},    {"CGP", u'X', u'X'},    {"CGP", u'c', QChar()},
        {"CGP", u'q', QChar()}, {"CGP", u'1', QChar()}, {"CGP", QChar(13), QChar()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMultiPurposeXX::TypedStatusKey(QLatin1String(c.Field), c.Key), c.Entered)
            << c.Field << " + " << QString(c.Key).toStdString();

    // Where "No status" has a letter of its own, it cannot be typed; where two
    // names share a letter and the language gives none of its own, the statuses
    // are typed in the English letters and the collision is reported.
    TOtherNames names;
    // The letters are worked out from the names at the time of the call, so installing the
    // translator changes them at once without a new list.
    QCoreApplication::installTranslator(&names);
    // "Zero status" gives the Z. "Udchecket" and "Udeblevet" would both give U, so these letters
    // fall back to the English ones and O and N stay in their places.
    EXPECT_EQ(TMultiPurposeXX::StatusLetters(), QStringLiteral("CPGWTIOXNZ"));
    EXPECT_EQ(TMultiPurposeXX::TypedStatusKey(QStringLiteral("C"), u'z'), QChar());
    // After the fallback U is the letter of no status, so it is refused although two names begin
    // with it.
    EXPECT_EQ(TMultiPurposeXX::TypedStatusKey(QStringLiteral("C"), u'u'), QChar());
    EXPECT_EQ(TMultiPurposeXX::TypedStatusKey(QStringLiteral("C"), u'n'), QChar(u'N'));
    EXPECT_EQ(TMultiPurposeXX::StatusesOf(QStringLiteral("N")), TReservationStatusSet{}.Include(rsNoShow));
    EXPECT_EQ(TMultiPurposeXX::LetterCollisions(), QStringList{QStringLiteral("U: Udchecket, Udeblevet")});
    // The counterpart of the English case above, where this status gives an empty string: Z is
    // unambiguous and reads back as the same status.
    EXPECT_EQ(TMultiPurposeXX::LettersOf(TReservationStatusSet{}.Include(rsNone)), QStringLiteral("Z"));
    EXPECT_EQ(TMultiPurposeXX::DefaultLetters(mpfmDeparture, sdPast), QStringLiteral("O"))
        << "the defaults are statuses, shown in the language's letters";
    QCoreApplication::removeTranslator(&names);
}

TEST_F(RoomsListWindow, TheLettersFollowTheShownDayUntilTheUserChangesThem)
{
    // Today is handed in with the shown day, so the result does not depend on the clock of the
    // machine.
    const QDate today(2024, 6, 10);
    TMultiPurposeXX list;
    list.SetFunctionMode(mpfmCheckOut);
    // Choosing the mode alone already fills in the letters for today, before any date is set.
    EXPECT_EQ(list.Controls.Status, QStringLiteral("I"));
    EXPECT_TRUE(list.Controls.Multi) << "check-out lists start with the D button down";
    list.SetShowDate(today, today);
    list.FirstLoad = false;
    EXPECT_EQ(list.Controls.Status, QStringLiteral("I"));
    list.SetShowDate(today.addDays(1), today);
    EXPECT_EQ(list.Controls.Status, QStringLiteral("CPGWTI")) << "future";
    list.SetShowDate(today.addDays(-1), today);
    EXPECT_EQ(list.Controls.Status, QStringLiteral("O")) << "past";
    list.SetShowDate(today, today);
    EXPECT_EQ(list.Controls.Status, QStringLiteral("I")) << "today";
    // Differs from the defaults of today, so it counts as the user's choice. It is also out of
    // status order, and the checks below show that it is kept as typed and not sorted.
    list.Controls.Status = QStringLiteral("IC");
    list.SetShowDate(today.addDays(3), today);
    EXPECT_EQ(list.Controls.Status, QStringLiteral("IC")) << "the user's letters stay";
    list.SetShowDate(today.addDays(-3), today);
    EXPECT_EQ(list.Controls.Status, QStringLiteral("IC"));
}

TEST_F(RoomsListWindow, TheCheckOutMissingButtonTakesOutTheFirstOutOfHouseLetterAndPutsItBack)
{
    TMultiPurposeXX list;
    list.SetFunctionMode(mpfmCheckOut);
    // Two O on purpose. With the button down one press takes out the first and leaves "IO", so a
    // doubled letter is not cleaned up.
    list.Controls.Status = QStringLiteral("OIO");
    list.Controls.Multi = true;
    list.ApplyMissingButton();
    EXPECT_EQ(list.Controls.Status, QStringLiteral("IO")) << "only the first";
    list.Controls.Multi = false;
    // Set so that the press has something to undo: applying the button switches the list from
    // "All" back to "Date", as the two checks below show.
    list.Controls.All = true;
    list.ApplyMissingButton();
    EXPECT_EQ(list.Controls.Status, QStringLiteral("IO")) << "there already";
    EXPECT_TRUE(list.Controls.Date);
    EXPECT_FALSE(list.Controls.All);
    // The button is still up, so the missing O is added again, at the end of the field.
    list.Controls.Status = QStringLiteral("I");
    list.ApplyMissingButton();
    EXPECT_EQ(list.Controls.Status, QStringLiteral("IO"));
    list.SyncMissingButton();
    EXPECT_FALSE(list.Controls.Multi);
    // O is the only letter, and taking it out would leave the field empty, which loads nothing.
    // The field gets "IO" instead, the text that the earlier presses ended with, and not the "I"
    // the mode started with.
    list.Controls.Status = QStringLiteral("O");
    list.Controls.Multi = true;
    list.ApplyMissingButton();
    EXPECT_EQ(list.Controls.Status, QStringLiteral("IO")) << "emptied: the defaults stored last";
    // The departure list's button also puts the in-house letter back.
    TMultiPurposeXX departures;
    departures.SetFunctionMode(mpfmDeparture);
    departures.Controls.Status = QStringLiteral("C");
    departures.Controls.Multi = false;
    departures.ApplyMissingButton();
    EXPECT_EQ(departures.Controls.Status, QStringLiteral("CIO"));
    // Arrival lists hide the in-house guests.
    TMultiPurposeXX arrivals;
    arrivals.SetFunctionMode(mpfmArrival);
    arrivals.Controls.Status = QStringLiteral("CIGI");
    arrivals.Controls.Multi = true;
    arrivals.ApplyMissingButton();
    EXPECT_EQ(arrivals.Controls.Status, QStringLiteral("CGI"));
    arrivals.SyncMissingButton();
    EXPECT_FALSE(arrivals.Controls.Multi);
}

TEST_F(RoomsListWindow, NoToTheOutOfHouseQuestionLoadsWithoutOutOfHouseGuests)
{
    for (const int answer : {int(mrNo), int(mrYes)}) {
        selected.clear();
        TMultiPurposeXX list;
        Recording(list, mpfmDeparture);
        QStringList asked;
        list.AskOutOfHouse = [&](const QString& AQuestion) {
            asked << AQuestion;
            return answer == mrYes;
        };
        list.Controls.Status = QStringLiteral("OIO");
        list.Controls.All = true;
        list.SetShowDate(QDate(2024, 6, 10), QDate(2024, 6, 10));
        list.FirstLoad = false;
        // Set again after SetShowDate, so that the load starts from these letters whatever that
        // call does to the field.
        list.Controls.Status = QStringLiteral("OIO");
        ASSERT_TRUE(list.LoadPlanData());
        // Asked once, although the field holds two O.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.first().startsWith(QStringLiteral("\"Out of house\" status takes several minutes")));
        ASSERT_EQ(selected.size(), 1) << "the question comes before the statement";
        if (answer == mrNo) {
            // The answer changes the visible field as well as the statement. Unlike the missing
            // button, which removes one O, it turns "OIO" into "I".
            EXPECT_EQ(list.Controls.Status, QStringLiteral("I")) << "every O";
            EXPECT_EQ(selected.first().ReservationStatusSet, TReservationStatusSet{}.Include(rsInhouse));
        } else
            EXPECT_TRUE(selected.first().ReservationStatusSet.Contains(rsOutOfHouse));
    }
    // Without "All" nobody is asked.
    TMultiPurposeXX list;
    Recording(list, mpfmDeparture);
    bool asked = false;
    // Notes the call and answers yes in one expression, so an unexpected question would not stop
    // the load but would show in the flag.
    list.AskOutOfHouse = [&](const QString&) { return asked = true; };
    list.Controls.Status = QStringLiteral("O");
    list.Controls.Date = true;
    list.LoadPlanData();
    EXPECT_FALSE(asked);
}

TEST_F(RoomsListWindow, EachModeAsksItsStatementForItsOwnDates)
{
    const QDate shown(2024, 6, 10);
    const QDate end(2024, 6, 14);
    // The parameters hold date-times, so the days are compared as the start of the day.
    const QDateTime s = shown.startOfDay();
    const QDateTime e = end.startOfDay();
    // Each case names a mode, an end date (an invalid one for a single day), the buttons that are
    // down and the checks on the resulting parameters. What is the same for all cases is checked
    // in the loop.
    const struct {
        const char* Name;
        TMultiPurposeFunctionMode Mode;
        QDate End;
        std::function<void(TMultiPurposeXX::TControls&)> Buttons;
        std::function<void(const TSelectMultiPurposeParams&)> Check;
    } cases[] = {
        {"arrivals of a period, unallocated", mpfmArrival, end, [](auto& c) { c.Multi2 = true; },
         [&](const auto& p) {
             EXPECT_EQ(p.ArrivalDate, s);
             EXPECT_EQ(p.ArrivalDateEnd, e);
             // The arrival list takes this from Multi2, while the allocation case below reaches
             // the same flag through Multi.
             EXPECT_TRUE(p.OnlyNonAllocated);
             EXPECT_TRUE(p.IncludeAddress1);
         }},
        {"allocation", mpfmAllocate, QDate(), [](auto& c) { c.Multi = true; },
         [&](const auto& p) {
             EXPECT_EQ(p.ArrivalDate, s);
             EXPECT_FALSE(p.ArrivalDateEnd.isValid());
             EXPECT_TRUE(p.OnlyNonAllocated);
             EXPECT_FALSE(p.IncludeAddress1);
         }},
        {"in-house with departures", mpfmInhouse, QDate(), [](auto& c) { c.ShowDepartures = true; },
         [&](const auto& p) {
             EXPECT_EQ(p.InhouseDate, s);
             // The end lies before the start here: for 10 June the pair is 10 June and 9 June.
             // That is how the departures of the shown day are asked for.
             EXPECT_EQ(p.InhouseDateEnd, s.addDays(-1));
         }},
        {"in-house of a period", mpfmInhouse, end, [](auto&) {},
         [&](const auto& p) {
             // For a period the two dates are swapped compared with arrivals: 10 to 14 June gives
             // 14 June as InhouseDate and 10 June as InhouseDateEnd.
             EXPECT_EQ(p.InhouseDate, e);
             EXPECT_EQ(p.InhouseDateEnd, s);
         }},
        {"departures until", mpfmDeparture, QDate(), [](auto& c) { c.Until = true; },
         [&](const auto& p) {
             EXPECT_EQ(p.DepartureDate, s);
             EXPECT_EQ(p.DateType, dstUntil);
             EXPECT_FALSE(p.DepartureDateEnd.isValid());
         }},
        {"departures of a period", mpfmDeparture, end, [](auto& c) { c.All = true; },
         [&](const auto& p) {
             EXPECT_EQ(p.DepartureDateEnd, e);
             // The period decides here: although "All" is down, the type is by date. The check-out
             // case without an end date gets dstAll from the same button.
             EXPECT_EQ(p.DateType, dstDate);
         }},
        {"departures ending on the shown day are one day", mpfmDeparture, shown, [](auto& c) { c.Date = true; },
         [&](const auto& p) {
             // An end equal to the shown day is dropped, so the parameters are those of a single
             // day.
             EXPECT_FALSE(p.DepartureDateEnd.isValid());
             EXPECT_EQ(p.DateType, dstDate);
         }},
        {"check-in", mpfmCheckIn, end, [](auto&) {},
         [&](const auto& p) {
             EXPECT_EQ(p.DateType, dstDate);
             EXPECT_EQ(p.ArrivalDate, s);
             // The check-in list ignores the end date, although the case sets one.
             EXPECT_FALSE(p.ArrivalDateEnd.isValid());
         }},
        {"check-out of a period", mpfmCheckOut, end, [](auto& c) { c.Date = true; },
         [&](const auto& p) {
             EXPECT_EQ(p.DateType, dstDate);
             EXPECT_EQ(p.DepartureDate, s);
             EXPECT_EQ(p.DepartureDateEnd, e);
             EXPECT_FALSE(p.ShowBedAndBreakFast);
         }},
        {"check-out, all", mpfmCheckOut, QDate(), [](auto& c) { c.All = true; },
         [&](const auto& p) {
             EXPECT_EQ(p.DateType, dstAll);
             EXPECT_FALSE(p.DepartureDateEnd.isValid());
         }},
        {"groups", mpfmGroup, end, [](auto& c) { c.UpdateSaldo = true; },
         [&](const auto& p) {
             // Groups are asked for without arrival or departure dates, even with an end date set.
             EXPECT_FALSE(p.ArrivalDate.isValid());
             EXPECT_FALSE(p.DepartureDate.isValid());
             EXPECT_TRUE(p.IncludeBalance);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        selected.clear();
        TMultiPurposeXX list;
        Recording(list, c.Mode);
        list.HotelNumber = 1;
        list.HotelCustomerNumber = 101;
        list.ShowEndDate = c.End;
        list.SetShowDate(shown, shown);
        list.FirstLoad = false;
        // Mode and date may have set buttons, as the check-out mode does with Multi. Starting
        // again from empty controls leaves just the button that the case presses.
        list.Controls = TMultiPurposeXX::TControls{};
        list.Controls.Status = QStringLiteral("CI");
        c.Buttons(list.Controls);
        ASSERT_TRUE(list.LoadPlanData());
        ASSERT_EQ(selected.size(), 1);
        const TSelectMultiPurposeParams& p = selected.first();
        EXPECT_EQ(p.FunctionMode, c.Mode);
        EXPECT_EQ(p.ReferenceNumber, -1);
        EXPECT_EQ(p.GuestNumber, -1);
        EXPECT_EQ(p.HotelNumber, 1);
        EXPECT_EQ(p.HotelCustomerNumber, 101);
        // The "CI" from above, turned into the statuses confirmed and in-house.
        EXPECT_EQ(p.ReservationStatusSet, TReservationStatusSet{}.Include(rsConfirmed).Include(rsInhouse));
        EXPECT_EQ(p.ShowDate, s);
        EXPECT_EQ(p.MinimumNumberOfRooms, 0);
        c.Check(p);
    }
    // No letter: no statement, an empty list.
    selected.clear();
    TMultiPurposeXX list;
    Recording(list, mpfmCheckOut);
    list.Controls.Status.clear();
    // A result of false means that nothing was asked; the recorded list stays empty and the row
    // set is never opened.
    EXPECT_FALSE(list.LoadPlanData());
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_FALSE(list.Rows().Active());
}

TEST_F(RoomsListWindow, TheCaptionIsInCapitalsWithTheDateOrThePeriod)
{
    const QDate shown(2024, 6, 10);
    TMultiPurposeXX list;
    list.SetFunctionMode(mpfmCheckOut);
    list.SetShowDate(shown, shown);
    // Formatted with the locale of the running machine, like the caption itself, so the test does
    // not depend on a date format. Upper case also covers locales whose short dates contain
    // letters.
    const QString day = QLocale().toString(shown, QLocale::ShortFormat).toUpper();
    const QTime now(9, 5);
    // Without a plan text the title of the mode is used. The 1500 milliseconds are handed in but
    // stay out of the caption, because the last argument is false.
    EXPECT_EQ(list.Caption(QString(), now, 1500, false),
              QStringLiteral("GOODBYE PLAN | DATE: %1 | UPDATED: 09:05").arg(day));
    list.PlanText = QStringLiteral("Rooms");
    // The plan text replaces the title, the hotel name loses its outer blanks and gets a full
    // stop, and 1500 milliseconds read as 00:00:01.500.
    EXPECT_EQ(
        list.Caption(TMultiPurposeXX::HotelPart(true, false, QStringLiteral(" Hotel One (1) ")), now, 1500, true),
        QStringLiteral("ROOMS FOR HOTEL ONE (1). | DATE: %1 | UPDATED: 09:05 | TIME SPENT: 00:00:01.500").arg(day));
    list.ShowEndDate = shown;
    EXPECT_TRUE(list.Caption(QString(), now, 0, false).contains(QStringLiteral("| DATE: ")))
        << "a period ending on its first day is that day";
    list.ShowEndDate = shown.addDays(2);
    EXPECT_EQ(list.Caption(TMultiPurposeXX::HotelPart(true, true, QString()), now, 0, false),
              QStringLiteral("ROOMS FOR ALL HOTELS. | PERIOD: %1 TO %2 | UPDATED: 09:05")
                  .arg(day, QLocale().toString(shown.addDays(2), QLocale::ShortFormat).toUpper()));
    // With the first argument false there is no hotel part, whatever the other two say.
    EXPECT_EQ(TMultiPurposeXX::HotelPart(false, true, QStringLiteral("x")), QString());
}

TEST_F(RoomsListWindow, AnAllocationLockOnAHeadLocksEveryAllocatedLineAndOnAPersonItsLine)
{
    // Reservation 100 has a head in room 5, a guest in room 6 and a guest without a room.
    // Reservation 110 is there to show that the lock does not spread.
    Row(100, 0, "20240610");
    Line({1, "20240610", "20240612", 5});
    Link(100, 0, 1);
    Row(100, 1, "20240610");
    Line({2, "20240610", "20240612", 6});
    Link(100, 1, 2);
    Row(100, 2, "20240610");
    Line({3, "20240610", "20240612", 0});
    Link(100, 2, 3);
    Row(110, 0, "20240610");
    Line({4, "20240610", "20240612", 7});
    Link(110, 0, 4);
    // The first row without a room stops the walk.
    Row(120, 0, "20240610");
    Line({5, "20240610", "20240612", 0});
    Link(120, 0, 5);
    Row(120, 1, "20240610");
    Line({6, "20240610", "20240612", 8});
    Link(120, 1, 6);

    TMultiPurposeXX list;
    LoadDepartures(list);
    ASSERT_EQ(list.Rows().RecordCount(), 6);
    ASSERT_TRUE(At(list, 100, 0));
    // On the head, guest 0, the lock goes to the lines of the whole reservation as long as they
    // have a room. On another guest it concerns that guest's line.
    list.SetAllocationLock();
    EXPECT_EQ(Locked(1), 1);
    EXPECT_EQ(Locked(2), 1);
    EXPECT_EQ(Locked(3), 0) << "no room";
    EXPECT_EQ(Locked(4), 0) << "another reservation";
    ASSERT_TRUE(At(list, 100, 1));
    // The loaded row was changed along with the database, so the list shows the lock without a new
    // load.
    EXPECT_EQ(list.Rows().FieldByName(QStringLiteral("AllocationLocked")).toInt(), 1) << "the row shows it";
    // A person unlocks its own line only.
    list.SetAllocationLock();
    EXPECT_EQ(Locked(1), 1);
    EXPECT_EQ(Locked(2), 0);
    EXPECT_EQ(list.Rows().FieldByName(QStringLiteral("ReferenceNumber")).toInt(), 100)
        << "the clicked row stays current";
    EXPECT_EQ(list.Rows().FieldByName(QStringLiteral("GuestNumber")).toInt(), 1);
    ASSERT_TRUE(At(list, 120, 0));
    list.SetAllocationLock();
    EXPECT_EQ(Locked(5), 0);
    // Guest 1 has room 8 and would be locked if rows without a room were merely skipped. In
    // reservation 100 the row without a room comes last, so the difference shows only here.
    EXPECT_EQ(Locked(6), 0) << "the walk ended at the head without a room";
    EXPECT_TRUE(prompter.Messages.isEmpty());
}

TEST_F(RoomsListWindow, AKeyToggleOfARowAnotherUserHoldsSaysSoAfterTheUnitEnded)
{
    Row(100, 0, "20240610");
    Line({1, "20240610", "20240612", 5});
    Link(100, 0, 1);
    TMultiPurposeXX list;
    LoadDepartures(list);
    ASSERT_TRUE(At(list, 100, 0));
    // First without any competition: the value goes to 1 in the database and in the loaded row,
    // which is the state the second half must preserve.
    list.ToggleRoomKeyCell();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RoomKey FROM Reservations WHERE ReferenceNumber = 100")), 1);
    EXPECT_EQ(list.Rows().FieldByName(QStringLiteral("RoomKey")).toInt(), 1);
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "on SQLite a unit of work holds the database's writer from its start: its statements never "
                        "wait for another writer";
    // The test's own connection holds the row in its open transaction.
    db.Exec("BEGIN");
    // Left uncommitted, so the row stays locked by this connection while the list tries its own
    // update. The 3 differs from any value checked below, so it would be noticed if it got
    // through.
    db.Exec("UPDATE Reservations SET RoomKey = 3 WHERE ReferenceNumber = 100");
    list.ToggleRoomKeyCell();
    // Rolled back before the checks, so that the last query reads the stored value and not the 3
    // of this open transaction.
    db.Exec("ROLLBACK");
    EXPECT_EQ(prompter.Messages,
              QStringList{QStringLiteral("Reservation is locked by another user! Please try again later.")});
    // value(0) returns a default when no message was recorded, so a missing dialog gives a failed
    // check and not an access beyond the list.
    EXPECT_EQ(prompter.Types.value(0), mtInformation);
    EXPECT_EQ(list.Rows().FieldByName(QStringLiteral("RoomKey")).toInt(), 1) << "the row is not changed";
    // Still the 1 from the first toggle: the refused one wrote nothing, not even after the lock
    // was released.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RoomKey FROM Reservations WHERE ReferenceNumber = 100")), 1);
}

TEST_F(RoomsListWindow, ADeletedRowLeavesTheDatabaseAsItWas)
{
    Row(100, 0, "20240610");
    Line({1, "20240610", "20240612", 5});
    Link(100, 0, 1);
    Row(110, 0, "20240610");
    Line({2, "20240610", "20240612", 6});
    Link(110, 0, 2);
    TMultiPurposeXX list;
    LoadDepartures(list);
    ASSERT_EQ(list.Rows().RecordCount(), 2);
    // Reservation 100 has no guest 5, so nothing is removed and the result is false. Both numbers
    // have to match a loaded row.
    EXPECT_FALSE(list.DeleteReservationFromDataSet(100, 5));
    EXPECT_TRUE(list.DeleteReservationFromDataSet(100, 0));
    ASSERT_EQ(list.Rows().RecordCount(), 1);
    EXPECT_EQ(list.Rows().FieldByName(QStringLiteral("ReferenceNumber")).toInt(), 110);
    // The row left the loaded list alone. The guest row, its link to the room line and the main
    // record of the reservation are all still stored.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 100")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomLineXTab WHERE ReferenceNumber = 100")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationMain WHERE REFERENCENUMBER = 100")), 1);
}

} // namespace

} // namespace vendrix
