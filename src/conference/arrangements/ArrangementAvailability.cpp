/*
 * Decides whether a ware can still be booked on an arrangement line, and words the messages when
 * it can't. Two separate paths exist. Wares with a rule are checked line by line or for a whole
 * reservation, where a shortage is broadcast and the user's overbooking right can still let it
 * pass. Stock and maximum number of bookings are compared with the lines already booked in the
 * period and only produce warning texts. Both paths build their moments and texts with the same
 * small helpers.
 */
#include "conference/arrangements/ArrangementAvailability.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementReservationXTabFX.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "session/LoginSMX.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace vendrix {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP texts below; with another name the
// lookup finds no translation and the English text is shown.
constexpr const char* kContext = "vendrix::TArrangementAvailability";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// Joins a line's separately stored day and time texts. A time that is empty or unreadable becomes
// midnight, so "8:30" gives half past eight and "" gives 0:00.
QDateTime LineMoment(const QString& ADate, const QString& ATime)
{
    const QDate day = QDate::fromString(ADate.trimmed(), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(ATime.trimmed(), QStringLiteral("H:mm"));
    return QDateTime(day, time.isValid() ? time : QTime(0, 0));
}

// Short date, then long time; the time left out at midnight.
QString MomentText(const QDateTime& AMoment)
{
    const QLocale locale;
    const QString day = locale.toString(AMoment.date(), QLocale::ShortFormat);
    // A moment that really is midnight also shows as the day alone.
    return AMoment.time() == QTime(0, 0)
               ? day
               : day + QLatin1Char(' ') + locale.toString(AMoment.time(), QLocale::LongFormat);
}

// "%s" and "%d" filled in order.
QString Fill(QString AText, const QStringList& AValues)
{
    for (const QString& value : AValues) {
        // Takes whichever placeholder comes first. A missing one counts as the text's length, so
        // the other wins the minimum, and when both are missing the loop ends and the remaining
        // values are dropped. "%s wares, available: %d" with "Chair" and "2" becomes "Chair wares,
        // available: 2".
        const qsizetype at = std::min<qsizetype>(
            AText.indexOf(QLatin1String("%s")) < 0 ? AText.size() : AText.indexOf(QLatin1String("%s")),
            AText.indexOf(QLatin1String("%d")) < 0 ? AText.size() : AText.indexOf(QLatin1String("%d")));
        if (at >= AText.size())
            break;
        AText.replace(at, 2, value);
    }
    return AText;
}

// Fill goes by position, so a translation must keep the placeholders in this order: name, number,
// start, end. In the next text the number comes before the name, and the callers pass their values
// accordingly.
const char* const kNotEnough = QT_TRANSLATE_NOOP(
    "vendrix::TArrangementAvailability", "There are not enough available %s wares, available: %d between %s and %s");
const char* const kThereAre = QT_TRANSLATE_NOOP("vendrix::TArrangementAvailability",
                                                "There are %d %s available between %s and %s");
// The numbered places are filled by QString::arg, so a translation of this text and the next may
// change their order.
const char* const kOverStock = QT_TRANSLATE_NOOP("vendrix::TArrangementAvailability",
                                                 "The stock of %1 is exceeded between %2 and %3");
const char* const kOverMaximum = QT_TRANSLATE_NOOP(
    "vendrix::TArrangementAvailability", "The maximum number of bookings of %1 is exceeded between %2 and %3");
const char* const kWouldBe = QT_TRANSLATE_NOOP(
    "vendrix::TArrangementAvailability",
    "There would be %d %s available when arr.line pieces is incl in calculation between %s and %s");

// The ware's column read with the shared query; ADefault for a missing ware.
template <typename T, typename F>
T WareValue(TDbState* AState, int AWareNumber, T ADefault, F ARead)
{
    // Opens the ware by its number and hands the opened row to ARead; ARead is not called when no
    // row is found, so it need not check for that.
    TWareFX ware(AState);
    ware.Properties().SetWareNumber(AWareNumber);
    ware.Open();
    return ware.IsEmpty() ? ADefault : ARead(ware);
}

} // namespace

// Holds a function rather than a fixed level, so the login's right is asked for at each use.
// Callers therefore write Get()(): the first call fetches the function, the second runs it.
TServicePoint<std::function<TAccessLevel()>> TArrangementAvailability::OverbookingAccess{
    "conference: overbooking access", TServicePoints::kStandInAnswers,
    [] { return GetLoginSMX()->HasAccess(afExecBooking, kOverbookingFunction); }};

// True means the line may stand. False normally comes with a text for the user, but the text stays
// empty when the availability of a linked ware could not be determined, and callers have to tell
// the two apart.
bool TArrangementAvailability::CheckArrLineWareRuleAvailability(const TArrangementLineData& AArrangementLine,
                                                                QString& AResultText, bool AAllowZeroAvailability)
{
    Q_UNUSED(AAllowZeroAvailability)
    AResultText.clear();
    if (AArrangementLine.WareNumber <= 0)
        return true;
    const int link = TWareFX::GetWareLinkNumber(AArrangementLine.State, AArrangementLine.WareNumber);
    bool linkRule = false;
    // The rule of the ware link is looked up only for a ware that has a link number; a row found
    // by the query selects the first of the two checks below.
    if (link > 0) {
        TWareFX check(AArrangementLine.State);
        check.SelectForWareLinkRuleCheck(AArrangementLine.WareNumber);
        check.Open();
        linkRule = !check.IsEmpty();
    }
    // Both moments are built on the line's single date, so a line begins and ends on the same day.
    const QDateTime start = LineMoment(AArrangementLine.Date, AArrangementLine.Time);
    const QDateTime end = LineMoment(AArrangementLine.Date, AArrangementLine.DepartureTime);
    const QString name = TWareFX::GetWarename(AArrangementLine.State, AArrangementLine.WareNumber);
    if (linkRule) {
        int free = 0;
        if (!TWareFX::GetWareAvailability(AArrangementLine.State, AArrangementLine.WareNumber, start, end,
                                          AArrangementLine.ArrangementLineNumber, free))
            return false;
        // Nothing free is a refusal here even for a line of 0 pieces. With 5 free, 5 pieces pass
        // and 6 do not.
        if (free > 0 && free >= AArrangementLine.Pieces)
            return true;
        QString text = Fill(Tr(kNotEnough), {name, QString::number(free), MomentText(start), MomentText(end)})
                       + QStringLiteral("\r\n\r\n");
        // After the refusal, the procedure is asked for the ware's availability over the full day,
        // from midnight to 23:59:59, so that the message can also list other periods and what is
        // free in them.
        TExtStoredProc proc(QStringLiteral("RecurringPatternGetWare"), AArrangementLine.State);
        proc.ParamByName(QStringLiteral("AStartDate")).Value = QDateTime(start.date(), QTime(0, 0));
        proc.ParamByName(QStringLiteral("AEndDate")).Value = QDateTime(end.date(), QTime(23, 59, 59));
        proc.ParamByName(QStringLiteral("AWareNumberCSV")).Value = QString::number(AArrangementLine.WareNumber);
        proc.ParamByName(QStringLiteral("AArrangementLineNumber")).Value = AArrangementLine.ArrangementLineNumber;
        proc.ParamByName(QStringLiteral("AUseCache")).Value = false;
        proc.ExecProc();
        // The procedure may bring no row set; the message then consists of the first sentence
        // alone.
        if (const std::shared_ptr<TRowSet>& rows = proc.ResultRows()) {
            const int available = rows->FieldIndex(QStringLiteral("Available"));
            const int from = rows->FieldIndex(QStringLiteral("StartDatetime"));
            const int to = rows->FieldIndex(QStringLiteral("EndDatetime"));
            for (rows->First(); !rows->Eof(); rows->Next())
                text += Fill(Tr(kThereAre), {QString::number(rows->FieldValue(available).toInt()), name,
                                             MomentText(rows->FieldValue(from).toDateTime()),
                                             MomentText(rows->FieldValue(to).toDateTime())})
                        + QStringLiteral("\r\n\r\n");
        }
        AResultText = text;
        return false;
    }
    // Without a departure time there is no period to measure, so a ware without link rule is
    // accepted.
    if (AArrangementLine.DepartureTime.trimmed().isEmpty())
        return true;
    // Starts at 0, so that nothing counts as free unless the call reports it.
    int free = 0;
    TWareFX::RecurringPatternWareAvailable(AArrangementLine.State, AArrangementLine.WareNumber, start, end,
                                           AArrangementLine.ArrangementLineNumber, free);
    // Unlike the link rule above, 0 pieces pass here with 0 free.
    if (free >= AArrangementLine.Pieces)
        return true;
    AResultText = Fill(Tr(kThereAre), {QString::number(free), name, MomentText(start), MomentText(end)});
    // With nothing free, a second sentence shows the balance including this line: 3 pieces give 0
    // - 3, so "There would be -3".
    if (free == 0)
        AResultText += QStringLiteral("\r\n")
                       + Fill(Tr(kWouldBe), {QString::number(free - AArrangementLine.Pieces), name, MomentText(start),
                                             MomentText(end)});
    return false;
}

// Runs the single check over the reservation's lines, gathers the shortage texts into one warning
// and broadcasts it once at the end. The result is true when no shortage was found or the user may
// overbook.
bool TArrangementAvailability::CheckArrLinesWareAvailability(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                             bool AAllowZeroAvailability)
{
    bool available = true;
    QString warning;
    TArrangementReservationXTabFX lines(AState);
    // Lines are selected by reference number alone; the guest number only travels along in the
    // line data and the notice.
    lines.SelectArrLinesWithWareRule(AReferenceNumber);
    lines.Open();
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    const auto field = [&lines](const char* AName) { return lines.FieldValue(lines.FieldIndex(QLatin1String(AName))); };
    bool counting = false;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // Only lines with a ware rule and a departure time are checked; the others cannot cause a
        // shortage here.
        if (field("WareHasRule").toInt() != 1 || field("DepartureTime").toString().trimmed().isEmpty())
            continue;
        TArrangementLineData line;
        line.State = AState;
        line.ReferenceNumber = AReferenceNumber;
        line.GuestNumber = AGuestNumber;
        line.ArrangementLineNumber = field("ArrangementLineNumber").toInt();
        line.Date = field("Date").toString();
        line.Time = field("Time").toString();
        line.DepartureTime = field("DepartureTime").toString();
        line.WareNumber = field("WareNumber").toInt();
        line.Pieces = field("Pieces").toInt();
        line.WareHasRule = true;
        const QDate day = QDate::fromString(line.Date.trimmed(), QStringLiteral("yyyyMMdd"));
        // For a ware flagged for all days, a line dated before the hotel's system date is passed
        // over; a line on the system date itself is still checked.
        if (TWareFX::GetWareOnAllDays(AState, line.WareNumber) && day < systemDate)
            continue;
        QString text;
        // A refusal without text does not count as a shortage, since there would be nothing to
        // show the user.
        if (!CheckArrLineWareRuleAvailability(line, text, AAllowZeroAvailability) && !text.trimmed().isEmpty()) {
            available = false;
            counting = true;
        }
        // Stays on after the first shortage, so the texts of all later lines are appended, each
        // after a line break.
        if (counting) {
            if (!warning.trimmed().isEmpty())
                warning += QStringLiteral("\r\n");
            warning += text;
        }
    }
    // Only the full read-write level permits overbooking. The warning is broadcast either way, so
    // a user with the right gets the message although the result is true.
    const bool mayOverbook = OverbookingAccess.Get()() == alReadWrite;
    const bool result = available || mayOverbook;
    BroadcastNotAvailable(AReferenceNumber, AGuestNumber, warning);
    return result;
}

void TArrangementAvailability::BroadcastNotAvailable(int AReferenceNumber, int AGuestNumber, const QString& AText)
{
    // Nothing is sent without a text, so a reservation without shortage raises no notification.
    if (AText.trimmed().isEmpty())
        return;
    // The notice lives on the stack, so a receiver may use the pointer during DoNotify but must
    // not keep it.
    TArrangementNotAvail notice;
    notice.ReferenceNumber = AReferenceNumber;
    notice.GuestNumber = AGuestNumber;
    notice.AllowOverbooking = OverbookingAccess.Get()() == alReadWrite;
    notice.ShowMessage = true;
    notice.Message = AText;
    GetNotificationSMX()->DoNotify(nullptr, ntArrangementNotAvailable, &notice);
}

namespace {

// The lines of the ware the counters see, the line AArrLineId left out: their count and pieces.
std::pair<int, int> BookedLines(const QDateTime& AStartDate, const QDateTime& AEndDate, bool ATentative, int AWare,
                                int AArrLineId, const QString& AHotels, TDbState* AState)
{
    TArrangementLineFX lines(AState);
    lines.OpenBetweenDates(AStartDate, AEndDate, ATentative, false, QString::number(AWare), AHotels, QString(), false,
                           false, 0, false);
    lines.Open();
    const int number = lines.FieldIndex(QStringLiteral("ArrangementLineNumber"));
    const int pieces = lines.FieldIndex(QStringLiteral("Pieces"));
    int count = 0;
    int sum = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // The line being edited is already among the booked ones. Its stored pieces are skipped
        // because the callers add its new amount themselves; counting both would book it twice.
        if (lines.FieldValue(number).toInt() == AArrLineId)
            continue;
        ++count;
        sum += lines.FieldValue(pieces).toInt();
    }
    return {count, sum};
}

} // namespace

// Compares the pieces of the other lines plus APcs with the stock. With a stock of 10 and 7 booked
// elsewhere, 3 pieces fit exactly and 4 are too many.
bool TArrangementAvailability::WareIsOverBooked(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                bool AIncludeTentativeInArrReports, int AWareNumber, int APcs,
                                                int AArrLineId, const QString& AHotelNumbersCSV, TDbState* AState)
{
    // The stock's whole pieces: 2.5 pieces are 2.
    const int stock = WareValue(AState, AWareNumber, 0, [](TWareFX& AWare) {
        // The small addition guards against rounding in the stored number: 2.9999999999 counts as
        // 3 pieces instead of 2.
        return int(std::floor(AWare.Properties().CurrentStock() + 1e-9));
    });
    // A stock of 0 or less, or a ware that is not found, sets no limit, and the lines are not read
    // at all.
    if (stock <= 0)
        return false;
    return BookedLines(AStartDate, AEndDate, AIncludeTentativeInArrReports, AWareNumber, AArrLineId, AHotelNumbersCSV,
                       AState)
                   .second
               + APcs
           > stock;
}

// Counts lines, not pieces. The 1 added stands for the line being checked: with a maximum of 4,
// three other lines leave room for it and four do not. A maximum of 0 or less, or a missing ware,
// means unlimited.
bool TArrangementAvailability::WareIsOverMaxNumberOfBookings(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                             bool AIncludeTentativeInArrReports, int AWareNumber,
                                                             int AArrLineId, const QString& AHotelNumbersCSV,
                                                             TDbState* AState)
{
    const int maximum = WareValue(AState, AWareNumber, 0,
                                  [](TWareFX& AWare) { return AWare.Properties().MaxNumberOfBookings(); });
    if (maximum <= 0)
        return false;
    return BookedLines(AStartDate, AEndDate, AIncludeTentativeInArrReports, AWareNumber, AArrLineId, AHotelNumbersCSV,
                       AState)
                   .first
               + 1
           > maximum;
}

// Returns the warnings of one line, one per text line, or an empty string when neither limit is
// exceeded. It blocks nothing itself and broadcasts nothing; the caller decides what follows from
// the text.
QString TArrangementAvailability::WareLimitWarnings(TDbState* AState, int AWareNumber, const QString& ADate,
                                                    const QString& ATime, const QString& ADepartureTime, int APieces,
                                                    int AArrLineId, int AHotelNumber)
{
    if (AWareNumber <= 0)
        return QString();
    // Without an end the line takes the whole day; the lines of the day are then
    // counted whatever their times.
    const bool span = !ADepartureTime.trimmed().isEmpty();
    const QDateTime start = span ? LineMoment(ADate, ATime) : LineMoment(ADate, QString());
    const QDateTime end = span ? LineMoment(ADate, ADepartureTime) : start;
    const bool tentative = THotelSetupTX::SettingBool(hsIncludeTentativeInArrReports, 0);
    const QString hotels = AHotelNumber > 0 ? QString::number(AHotelNumber) : QString();
    QStringList warnings;
    const auto warn = [&](const char* AText) {
        // The three values go into one arg call, which fills all places at once, so a ware name
        // that happens to contain "%2" stays as it is.
        warnings << Tr(AText).arg(TWareFX::GetWarename(AState, AWareNumber), MomentText(start), MomentText(end));
    };
    // The two limits are tested independently, so a line that breaks both gets two warnings, stock
    // first.
    if (WareIsOverBooked(start, end, tentative, AWareNumber, APieces, AArrLineId, hotels, AState))
        warn(kOverStock);
    if (WareIsOverMaxNumberOfBookings(start, end, tentative, AWareNumber, AArrLineId, hotels, AState))
        warn(kOverMaximum);
    return warnings.join(QStringLiteral("\r\n"));
}

} // namespace vendrix
