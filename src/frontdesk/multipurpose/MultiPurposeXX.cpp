/*
 * Turns the state of the title bar's controls into query parameters, fills one row set with the
 * result, and runs the cell actions on that row set's current row. The usual path is
 * SetFunctionMode, then SetShowDate, then LoadPlanData, which calls MakeParams and hands the
 * parameters to Select. The status field is the shared state: the missing button, the shown day
 * and the out-of-house question may each rewrite Controls.Status before it is read as a set of
 * statuses. Letters are converted through the translated names on each call, so the defaults are
 * held as English letters and translated on the way out. Cell actions write to the database first
 * and change the loaded row afterwards, without a reload.
 */
#include "frontdesk/multipurpose/MultiPurposeXX.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "data/XState.h"
#include "reservations/ReservationFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatusName.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Must be the same text as the context in the QT_TRANSLATE_NOOP entries below: the macro only
// marks a text for extraction, and the lookup in Tr finds it by context and source text. With
// another context the English text would be shown.
const char* const kContext = "vendrix::TMultiPurposeXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// rsNone has to stay the last status, because both counts are derived from its value. A status
// added after it would get no name and no letter.
constexpr int kStatusCount = int(rsNone) + 1;
// The statuses that may be typed: all but "No status".
constexpr int kTypedCount = int(rsNone);

// Indexed by the status value, so the order here must follow the enum. The position of a name is
// also the position of its letter in StatusLetters.
const char* const kStatusNames[kStatusCount] = {
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Confirmed"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Provisional"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Guaranteed"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Waitinglist"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Tentative"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Inhouse"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Out of house"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "X-Cancelled"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Noshow"),
    QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "No status"),
};

struct TModeTexts {
    const char* Title;
    const char* Progress;
    // The default statuses in the English letters, before, on and after the day.
    const char* Past;
    const char* Today;
    const char* Future;
};

// Indexed by the mode's value, so an entry must stand at the place its mode has in the enum. The
// letters are English ones and are read by EnglishStatuses; their order within a string has no
// meaning, as they end up in a set.
const TModeTexts kModes[] = {
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Not assigned"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Not assigned"), "", "", ""},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Arrivals plan"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Arrival data..."), "IONX", "CGPTW", "CGPTW"},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Inhouse plan"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Inhouse data..."), "IO", "I", "CGPTWI"},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Departures plan"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Departure data..."), "O", "I", "CGPTWI"},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Allocation"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Arrival data..."), "IONX", "CGPTW", "CGPTW"},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Welcome plan"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Arrival data..."), "IONX", "CGPTW", "CGPTW"},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Goodbye plan"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Departure data..."), "O", "I", "CGPTWI"},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Groups"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Arrival data..."), "CGPTWI", "CGPTWI", "CGPTWI"},
    {QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Unhandled arrival plan"),
     QT_TRANSLATE_NOOP("vendrix::TMultiPurposeXX", "Arrival data..."), "IONX", "CGPTW", "CGPTW"},
};

// A mode outside the table falls back to entry 0, which has a title but no default letters.
const TModeTexts& Texts(TMultiPurposeFunctionMode AMode)
{
    const int at = int(AMode);
    return kModes[at >= 0 && at < int(std::size(kModes)) ? at : 0];
}

// The English letters the default columns are written in.
const QString kEnglishLetters = QStringLiteral("CPGWTIOXNN");

// Goes by the position of a letter in kEnglishLetters. N stands there twice, at 8 and 9, and
// indexOf finds the first, so N in a default always means "Noshow" and never "No status". "IONX"
// gives the statuses 5, 6, 8 and 7; a letter not in the string is skipped.
TReservationStatusSet EnglishStatuses(const char* ALetters)
{
    TReservationStatusSet statuses;
    for (const QChar c : QString::fromLatin1(ALetters)) {
        const qsizetype at = kEnglishLetters.indexOf(c);
        if (at >= 0)
            statuses = statuses.Include(TReservationStatus(at));
    }
    return statuses;
}

QStringList StatusNames()
{
    QStringList names;
    for (const char* name : kStatusNames)
        names << Tr(name);
    return names;
}

bool HasDayButtons(TMultiPurposeFunctionMode AMode)
{
    return AMode == mpfmArrival || AMode == mpfmDeparture || AMode == mpfmCheckIn || AMode == mpfmCheckOut;
}

// An invalid date becomes a null date-time, so an unset end date stays recognisable as unset.
// startOfDay is the first moment that exists on the day, which is not 00:00 where a clock change
// skips midnight.
QDateTime Day(const QDate& ADate)
{
    return ADate.isValid() ? ADate.startOfDay() : QDateTime();
}

} // namespace

TMultiPurposeXX::TMultiPurposeXX()
{
    // A language whose names begin alike and that gives no letters of its own is
    // typed in the English letters.
    static const bool reported = [] {
        // Runs once per program, as the initialiser of a static, however many lists are made. The
        // check uses the language in force when the first list is constructed.
        for (const QString& collision : LetterCollisions())
            Log().Add(letWarning, QStringLiteral("TMultiPurposeXX.Create"),
                      QStringLiteral("Status letters collide: %1").arg(collision));
        return true;
    }();
    Q_UNUSED(reported)
    Select = [](const TSelectMultiPurposeParams& AParams, TRowSet& ARows) {
        // Default loader; a caller may replace Select with its own function. The field definitions
        // are collected while the query is open, and the row set is closed and given its new
        // fields before the rows go in, so that rows and fields belong together.
        TReservationFX query;
        query.SelectForMultiPurposePlan(AParams);
        query.Open();
        QList<TFieldDef> fields;
        for (int i = 0; i < query.FieldCount(); ++i)
            fields << query.FieldDefs(i);
        ARows.Close();
        ARows.SetFields(fields);
        ARows.LoadRows(query.Result().TakeRows());
    };
}

TMultiPurposeXX::~TMultiPurposeXX() = default;

QString TMultiPurposeXX::Title(TMultiPurposeFunctionMode AMode)
{
    return Tr(Texts(AMode).Title);
}

QString TMultiPurposeXX::ProgressText(TMultiPurposeFunctionMode AMode)
{
    return Tr(Texts(AMode).Progress);
}

// The result is in status order, not in the order of the table: with English letters the arrival
// entry "CGPTW" comes out as "CPGWT". SetShowDate relies on this fixed order when it compares the
// field with a default.
QString TMultiPurposeXX::DefaultLetters(TMultiPurposeFunctionMode AMode, TShownDay ADay)
{
    const TModeTexts& texts = Texts(AMode);
    return LettersOf(EnglishStatuses(ADay == sdPast ? texts.Past : ADay == sdToday ? texts.Today : texts.Future));
}

// Qt orders an invalid date below valid ones, so an unset ADate counts as past against a valid
// system date.
TShownDay TMultiPurposeXX::DayOf(const QDate& ADate, const QDate& ASystemDate)
{
    if (ADate > ASystemDate)
        return sdFuture;
    return ADate == ASystemDate ? sdToday : sdPast;
}

QString TMultiPurposeXX::StatusLetters()
{
    return ReservationStatusLetters(StatusNames());
}

QStringList TMultiPurposeXX::LetterCollisions()
{
    return ReservationStatusLetterCollisions(StatusNames());
}

// The status value is used directly as an index into the letters, which are built anew from the
// translated names on each call. Code that needs a letter repeatedly should keep it in a local, as
// ApplyMissingButton does.
QChar TMultiPurposeXX::Letter(TReservationStatus AStatus)
{
    return StatusLetters().at(int(AStatus));
}

// Upper and lower case are read alike, a repeated letter changes nothing and an unknown one is
// ignored. With English letters "cxq" gives "X-Cancelled" and "Confirmed", the q being dropped. An
// empty result is what stops LoadPlanData from running a statement.
TReservationStatusSet TMultiPurposeXX::StatusesOf(const QString& ALetters)
{
    // Only the typed statuses' letters are read: the letter of "No status" may be
    // one of theirs.
    const QString letters = StatusLetters().left(kTypedCount);
    TReservationStatusSet statuses;
    for (const QChar c : ALetters.toUpper()) {
        const qsizetype at = letters.indexOf(c);
        if (at >= 0)
            statuses = statuses.Include(TReservationStatus(at));
    }
    return statuses;
}

QString TMultiPurposeXX::LettersOf(TReservationStatusSet AStatuses)
{
    const QString letters = StatusLetters();
    // "No status" is left out where its letter is a typed status's: it would read
    // back as that status.
    const int count = letters.left(kTypedCount).contains(letters.at(kTypedCount)) ? kTypedCount : kStatusCount;
    QString text;
    for (int i = 0; i < count; ++i)
        if (AStatuses.Contains(TReservationStatus(i)))
            text += letters.at(i);
    return text;
}

QChar TMultiPurposeXX::TypedStatusKey(const QString& AField, QChar AKey)
{
    // Codes up to 31 are control characters such as Backspace (8) and Enter (13); they are no
    // letters and enter nothing here.
    if (AKey.unicode() <= 31)
        return {};
    const QChar key = AKey.toUpper();
    // The key is compared in capitals, so c and C are the same entry. A letter the field already
    // holds is turned down to keep it there once.
    if (!StatusLetters().left(kTypedCount).contains(key) || AField.contains(key))
        return {};
    return key;
}

// ------------------------------------------------------------------ the buttons

void TMultiPurposeXX::SetFunctionMode(TMultiPurposeFunctionMode AMode)
{
    FFunctionMode = AMode;
    // Letters that are already in the field survive a change of mode; only an empty field is
    // filled. The letters of today are used because the shown day may not be set yet.
    if (Controls.Status.isEmpty())
        Controls.Status = DefaultLetters(AMode, sdToday);
    // The button state agrees with today's defaults: those of arrival lack the in-house letter and
    // those of departure lack the out-of-house letter, which is just when SyncMissingButton puts
    // the button down.
    if (HasDayButtons(AMode))
        Controls.Multi = true;
    PlanText.clear();
    // Must come last, so that the stored defaults hold the new letters and button state.
    // ApplyMissingButton falls back on this stored status when it empties the field.
    StoreDefaults();
}

// The opposite direction of ApplyMissingButton: here the letters decide and the button follows.
// Other modes are left alone because Multi can mean something else there; in the allocation mode
// it is the filter for lines not yet allocated.
void TMultiPurposeXX::SyncMissingButton()
{
    const QString letters = Controls.Status;
    switch (FFunctionMode) {
    case mpfmArrival:
    case mpfmCheckIn:
        Controls.Multi = !letters.contains(Letter(rsInhouse));
        break;
    case mpfmDeparture:
    case mpfmCheckOut:
        Controls.Multi = !letters.contains(Letter(rsOutOfHouse));
        break;
    default:
        break;
    }
}

void TMultiPurposeXX::ApplyMissingButton()
{
    // A reference into Controls, so both helpers below edit the status field itself. Added letters
    // go to the end, not into status order: with English letters, "CPGWT" in the arrival mode
    // becomes "CPGWTI" when the button is up.
    QString& letters = Controls.Status;
    const QChar inHouse = Letter(rsInhouse);
    const QChar outOfHouse = Letter(rsOutOfHouse);
    const auto removeFirst = [&letters](QChar ALetter) {
        const qsizetype at = letters.indexOf(ALetter);
        if (at >= 0)
            letters.remove(at, 1);
    };
    const auto add = [&letters](QChar ALetter) {
        if (!letters.contains(ALetter))
            letters += ALetter;
    };
    switch (FFunctionMode) {
    case mpfmArrival:
    case mpfmCheckIn:
        if (Controls.Multi)
            removeFirst(inHouse);
        else
            add(inHouse);
        break;
    case mpfmDeparture:
        if (Controls.Multi)
            removeFirst(outOfHouse);
        else {
            add(inHouse);
            add(outOfHouse);
        }
        break;
    case mpfmCheckOut:
        if (Controls.Multi)
            removeFirst(outOfHouse);
        else {
            add(outOfHouse);
            // Showing guests who have left also narrows the check-out list to the single date.
            // Date, Until and All are exclusive choices, so the other two are cleared along with
            // it.
            Controls.Date = true;
            Controls.Until = Controls.All = false;
        }
        break;
    default:
        break;
    }
    // Removing the letter can empty the field, for instance when it held only the out-of-house
    // letter. An empty field would load nothing, so the last stored status comes back, and this
    // must happen before the defaults are stored again.
    if (letters.isEmpty())
        letters = Defaults.Status;
    StoreDefaults();
}

// After the first load, the field is replaced only if it equals the old day's default exactly,
// order included. In the departure mode with English letters, "I" on the hotel's day becomes
// "CPGWTI" when moving to tomorrow and "O" when moving to yesterday, while a typed "IO" equals no
// default and stays. FShowDate is overwritten last because the comparison needs the old day.
// FirstLoad is only read here, so the caller has to clear it.
void TMultiPurposeXX::SetShowDate(const QDate& AValue, const QDate& ASystemDate)
{
    if (FirstLoad)
        ApplyMissingButton();
    else if (FShowDate.isValid() && Controls.Status == DefaultLetters(FFunctionMode, DayOf(FShowDate, ASystemDate)))
        Controls.Status = DefaultLetters(FFunctionMode, DayOf(AValue, ASystemDate));
    FShowDate = AValue;
}

// ------------------------------------------------------------------ loading

TSelectMultiPurposeParams TMultiPurposeXX::MakeParams(int AReferenceNumber, int AGuestNumber)
{
    TSelectMultiPurposeParams p;
    p.Clear();
    p.FunctionMode = FFunctionMode;
    p.ReferenceNumber = AReferenceNumber;
    p.GuestNumber = AGuestNumber;
    const QChar outOfHouse = Letter(rsOutOfHouse);
    // Asked only where All removes the date limit from a departure or check-out list. Without an
    // AskOutOfHouse function the letter stays and the load goes on.
    if ((FFunctionMode == mpfmDeparture || FFunctionMode == mpfmCheckOut) && Controls.All
        && Controls.Status.contains(outOfHouse) && AskOutOfHouse
        && !AskOutOfHouse(QCoreApplication::translate(
            "vendrix::TMultiPurposeXX",
            "\"Out of house\" status takes several minutes to load!\n\nAre you sure you wish to "
            "include it?")))
        Controls.Status.remove(outOfHouse);
    p.ReservationStatusSet = StatusesOf(Controls.Status);
    p.ShowDate = Day(FShowDate);
    p.ShowDateEnd = Day(ShowEndDate);
    p.HotelNumber = HotelNumber;
    p.HotelCustomerNumber = HotelCustomerNumber;
    p.IncludeBalance = Controls.UpdateSaldo;
    const QDateTime shown = Day(FShowDate);
    const QDateTime end = Day(ShowEndDate);
    switch (FFunctionMode) {
    case mpfmArrival:
    case mpfmAllocate:
        // The arrival mode uses Multi for the missing button, so its filter for unallocated lines
        // comes from Multi2. The allocation mode has no missing button and uses Multi itself.
        if (FFunctionMode == mpfmArrival) {
            p.OnlyNonAllocated = Controls.Multi2;
            p.IncludeAddress1 = true;
        } else
            p.OnlyNonAllocated = Controls.Multi;
        p.ArrivalDate = shown;
        if (ShowEndDate.isValid())
            p.ArrivalDateEnd = end;
        break;
    case mpfmInhouse:
        // The first bound takes the later day and the second the earlier one. For a period from 10
        // to 12 May they are 12 and 10 May; with ShowDepartures the second moves back to 9 May.
        // For the single day of 10 May both are 10 May, or 10 and 9 with departures.
        p.InhouseDate = ShowEndDate.isValid() ? end : shown;
        p.InhouseDateEnd = Controls.ShowDepartures ? shown.addDays(-1) : shown;
        break;
    case mpfmDeparture:
        p.DepartureDate = shown;
        // A period sets the end date and leaves DateType as Clear made it. For a single day the
        // three choices decide, with All as the case left when neither Date nor Until is set.
        if (IsPeriod())
            p.DepartureDateEnd = end;
        else
            p.DateType = Controls.Date ? dstDate : Controls.Until ? dstUntil : dstAll;
        break;
    case mpfmCheckIn:
        p.DateType = dstDate;
        p.ArrivalDate = shown;
        break;
    case mpfmCheckOut:
        p.ShowBedAndBreakFast = THotelSetupTX::SettingBool(hsPatientHotel, HotelCustomerNumber);
        if (Controls.Date) {
            p.DateType = dstDate;
            // An end date counts only together with Date and only when it lies after the shown
            // day; otherwise DepartureDateEnd keeps its cleared value.
            if (ShowEndDate.isValid() && FShowDate < ShowEndDate)
                p.DepartureDateEnd = end;
        } else
            p.DateType = Controls.Until ? dstUntil : dstAll;
        p.DepartureDate = shown;
        break;
    default:
        break;
    }
    // A number typed earlier has no effect once its control is hidden: 0 is sent then, as it is
    // for any number below 1.
    p.MinimumNumberOfRooms = Controls.MinNumberOfRoomsVisible && Controls.MinNumberOfRooms >= 1
                                 ? Controls.MinNumberOfRooms
                                 : 0;
    return p;
}

bool TMultiPurposeXX::LoadPlanData(int AReferenceNumber, int AGuestNumber)
{
    // Closed before anything else, so that a load that stops for want of a status leaves an empty
    // list and not the rows of the previous one.
    FRows.Close();
    FLastParams = MakeParams(AReferenceNumber, AGuestNumber);
    // The parameters are already stored at this point, so LastParams describes this attempt even
    // when no statement ran. True means only that the load was carried out, not that rows were
    // found.
    if (FLastParams.ReservationStatusSet.IsEmpty())
        return false;
    if (Select)
        Select(FLastParams, FRows);
    return true;
}

// The texts end in a blank because Caption puts its "| Date" part directly after them.
QString TMultiPurposeXX::HotelPart(bool AShown, bool AAllHotels, const QString& AHotelText)
{
    if (!AShown)
        return {};
    if (AAllHotels)
        return QCoreApplication::translate("vendrix::TMultiPurposeXX", "for all hotels. ");
    return QCoreApplication::translate("vendrix::TMultiPurposeXX", "for %1. ").arg(AHotelText.trimmed());
}

// A plan text replaces the mode's title. On an arrival list for all hotels the parts join as
// "Arrivals plan for all hotels. | Date: ... | Updated: 14:05" before the whole is put in
// capitals, hotel name included. Dates follow the short format of the default locale.
QString TMultiPurposeXX::Caption(const QString& AHotelPart, const QTime& ANow, qint64 AElapsedMs,
                                 bool AMasterLogin) const
{
    const QLocale locale;
    const auto date = [&locale](const QDate& ADate) { return locale.toString(ADate, QLocale::ShortFormat); };
    QString caption = (PlanText.isEmpty() ? Title(FFunctionMode) : PlanText) + QLatin1Char(' ') + AHotelPart;
    if (IsPeriod())
        caption += QCoreApplication::translate("vendrix::TMultiPurposeXX", "| Period: %1 to %2")
                       .arg(date(FShowDate), date(ShowEndDate));
    else
        caption += QCoreApplication::translate("vendrix::TMultiPurposeXX", "| Date: %1").arg(date(FShowDate));
    QString spent;
    if (AMasterLogin)
        spent = QCoreApplication::translate("vendrix::TMultiPurposeXX", " | Time spent: %1")
                    .arg(QTime(0, 0).addMSecs(int(AElapsedMs)).toString(QStringLiteral("hh:mm:ss.zzz")));
    caption += QCoreApplication::translate("vendrix::TMultiPurposeXX", " | Updated: %1%2")
                   .arg(ANow.toString(QStringLiteral("hh:mm")), spent);
    return caption.toUpper();
}

bool TMultiPurposeXX::DeleteReservationFromDataSet(int AReferenceNumber, int AGuestNumber)
{
    // Both numbers are needed to find the row, since the persons of a reservation share its
    // reference number. Locate also makes the found row the current one, which is the row Delete
    // removes.
    if (!FRows.Active()
        || !FRows.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {AReferenceNumber, AGuestNumber}))
        return false;
    FRows.Delete();
    return true;
}

// ------------------------------------------------------------------ cell actions

QString TMultiPurposeXX::LockedText()
{
    return QCoreApplication::translate("vendrix::TMultiPurposeXX",
                                       "Reservation is locked by another user! Please try again later.");
}

QString TMultiPurposeXX::UnknownKeyErrorText()
{
    return QCoreApplication::translate("vendrix::TMultiPurposeXX",
                                       "Unknown error occured! Key status cannot be altered!");
}

void TMultiPurposeXX::ShowRefusal(const QString& AText, bool AWarning) const
{
    TDialog::MessageDLGCenter(Owner, AText, AWarning ? mtWarning : mtInformation, TMsgDlgButtons{mbOK});
}

// The new value is the opposite of the clicked row's, and rows of the same key that already have
// it are passed over. With four rows at the old value, of which the third has no room, a click on
// the head changes the first two, ends at the third and leaves the fourth as it was.
void TMultiPurposeXX::SetAllocationLock()
{
    if (!FRows.Active() || FRows.RecordCount() == 0)
        return;
    const int clicked = FRows.RecNo();
    const bool oldValue = FRows.FieldByName(QStringLiteral("AllocationLocked")).toBool();
    const bool newValue = !oldValue;
    // Guest number 0 marks the head of a reservation. Its key is the reservation number; for a
    // person it is the line number, so rows sharing that line change together.
    const bool head = FRows.FieldByName(QStringLiteral("GuestNumber")).toInt() == 0;
    const QString keyField = head ? QStringLiteral("ReferenceNumber") : QStringLiteral("LineNumber");
    const QVariant key = FRows.FieldByName(keyField);
    bool refused = false;
    {
        TXStateGuard work(QStringLiteral("SetAllocationLocked"));
        // Each row found still at the old value is written; a head's key reaches
        // every line of its reservation.
        // A lock never set reads as not locked.
        const int keyIndex = FRows.FieldIndex(keyField);
        const int lockIndex = FRows.FieldIndex(QStringLiteral("AllocationLocked"));
        // Searches from the first row each time and makes the match current, so that FieldByName
        // below reads that row. The loop ends because a written row no longer has the old value.
        const auto next = [&] {
            for (int row = 0; row < FRows.RecordCount(); ++row)
                if (SameValue(FRows.ValueInRow(row, keyIndex), key)
                    && FRows.ValueInRow(row, lockIndex).toBool() == oldValue) {
                    FRows.SetRecNo(row);
                    return true;
                }
            return false;
        };
        while (next()) {
            // Leaving the loop is needed here: the row keeps its old value, so the next search
            // would find it again without end.
            if (FRows.FieldByName(QStringLiteral("SpecRoomNumberID")).toInt() <= 0)
                break;
            if (!TReservationRoomLineFX::SetAllocationLocked(
                    work.State(), FRows.FieldByName(QStringLiteral("LineNumber")).toInt(), newValue)) {
                refused = true;
                break;
            }
            FRows.Edit();
            FRows.SetFieldByName(QStringLiteral("AllocationLocked"), newValue ? 1 : 0);
            FRows.Post();
        }
        // Reached after a refusal too: the lines written before it stay written, in step with the
        // rows already changed in the list.
        work.Commit();
    }
    // The walk moved the current row; the user's row is restored before any box appears.
    if (clicked >= 0 && clicked < FRows.RecordCount())
        FRows.SetRecNo(clicked);
    if (refused)
        ShowRefusal(LockedText(), false);
}

// Does nothing unless the hotel's settings leave the key cell as a plain toggle. The loaded row is
// changed only after the write was committed, so a refusal leaves the cell as it was.
void TMultiPurposeXX::ToggleRoomKeyCell()
{
    if (!FRows.Active() || FRows.RecordCount() == 0 || THotelSetupTX::SettingBool(hsIsRidIzavud, HotelCustomerNumber)
        || THotelSetupTX::SettingInt(hsKeyColumnUpdateMode, HotelCustomerNumber) != 0)
        return;
    const int reference = FRows.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    if (reference <= 0)
        return;
    TToggleRoomKeyStatus error = trkNoErrors;
    bool done = false;
    {
        TXStateGuard work(QStringLiteral("ToggleRoomKeyCell"));
        done = TReservationFX::ToggleRoomKey(work.State(), reference,
                                             FRows.FieldByName(QStringLiteral("GuestNumber")).toInt(), error);
        if (done)
            work.Commit();
        else
            work.Rollback();
    }
    if (done) {
        FRows.Edit();
        // Anything other than 1 becomes 1, including a flag that was never set.
        FRows.SetFieldByName(QStringLiteral("RoomKey"),
                             FRows.FieldByName(QStringLiteral("RoomKey")).toInt() == 1 ? 0 : 1);
        FRows.Post();
        return;
    }
    // A lock held by another user is shown as information, any other failure as a warning. That
    // includes a failure for which the error still reads trkNoErrors.
    ShowRefusal(error == trkLock ? LockedText() : UnknownKeyErrorText(), error != trkLock);
}

void TMultiPurposeXX::ToggleMeal(TMultiPurposeMeal AMeal, const QString& AUnitName)
{
    if (!FRows.Active() || FRows.RecordCount() == 0 || !THotelSetupTX::SettingBool(hsPatientHotel, HotelCustomerNumber))
        return;
    // Indexed by the value of TMultiPurposeMeal, so the order must remain breakfast, lunch,
    // dinner.
    static const QString fields[] = {QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner")};
    const TBedAndBreakfast meal = AMeal == mmBreakfast ? bbBreakfast : AMeal == mmLunch ? bbLunch : bbDinner;
    TToggleRoomKeyStatus error = trkNoErrors;
    bool done = false;
    {
        // The caller's unit name goes into the label of the unit of work, so the same toggle can
        // be told apart by the window it came from.
        TXStateGuard work(AUnitName + QStringLiteral(".BedAndBreakfast"));
        done = TReservationFX::ToggleBedAndBreakfast(
            work.State(), FRows.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
            FRows.FieldByName(QStringLiteral("GuestNumber")).toInt(), meal, error);
        if (done)
            work.Commit();
        else
            work.Rollback();
    }
    if (done) {
        const QString& field = fields[int(AMeal)];
        FRows.Edit();
        FRows.SetFieldByName(field, !FRows.FieldByName(field).toBool());
        FRows.Post();
        return;
    }
    ShowRefusal(error == trkLock ? LockedText() : UnknownKeyErrorText(), error != trkLock);
}

} // namespace vendrix
