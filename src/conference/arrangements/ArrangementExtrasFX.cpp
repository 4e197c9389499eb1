/*
 * Writes arrangement lines for a guest of a reservation: single extras, one extra per day of a
 * period, the lines a product's recurrence patterns yield, and lines that may belong to a hall.
 * Each path fills a TNewLine and ends in Write, which inserts the line, reads back its number and
 * links the guest. The department and hall links need that number, so they come after it and are
 * left out when it is 0. The inserts run on the state passed in, and nothing here commits or rolls
 * back, so that stays with the caller.
 */
#include "conference/arrangements/ArrangementExtrasFX.h"

#include "conference/arrangements/ArrangementLineDepartmentXtabFX.h"
#include "conference/arrangements/ArrangementReservationConferenceLineXTabFX.h"
#include "conference/halls/HallFX.h"
#include "conference/recurrence/RecurringPatternFX.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationMainFX.h"
#include "wares/DepartmentFX.h"
#include "wares/DepartmentMX.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementUtilsMX");

// RETURNING hands back the new line's number from the insert itself, which is why Write opens this
// statement as a query and reads a row.
const QString kInsertLine = QStringLiteral(
    "/*TArrangementExtras.CreateArrangementExtra*/INSERT INTO ArrangementLines (Date, Time, DepartureTime,"
    " WareNumber, Pieces, WareText, Price, TotalPrice, Note, FK_ExDepartment, HallNumber, FK_HallNumber,"
    " FK_HallLineNumber, WareHasRule) VALUES (:Date, :Time, :DepartureTime, :WareNumber, :Pieces, :WareText, :Price,"
    " :TotalPrice, :Note, :FK_ExDepartment, :HallNumber, :FK_HallNumber, :FK_HallLineNumber, :WareHasRule)"
    " RETURNING ArrangementLineNumber");
// A line counts as the same when guest, ware, date and start time agree; pieces, price, text and
// note play no part.
const QString kPersonHasLine = QStringLiteral(
    "/*TArrangementExtras.PersonHasLine*/SELECT COUNT(*) FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest AND A.WareNumber = :Ware AND A.Date = :Date"
    " AND A.Time = :Time");
const QString kInsertPerson = QStringLiteral(
    "/*TArrangementExtras.AddPersonLink*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber,"
    " ReferenceNumber, GuestNumber, PlusProductLineNumber) VALUES (:Line, :Reference, :Guest, :Plus)");

// The values of one line before it is written. The QVariant members stay empty unless a caller
// sets them, which keeps "no department" or "no hall" apart from the number 0.
struct TNewLine {
    QDate Date;
    QString Time;
    QString DepartureTime;
    int WareNumber = 0;
    int Pieces = 0;
    QString WareText;
    TCurrency Price;
    QString Note;
    QVariant ExDepartment;
    QVariant HallNumber;
    QVariant FK_HallNumber;
    QVariant FK_HallLineNumber;
    bool WareHasRule = false;
};

QString HHmm(const QTime& ATime)
{
    return ATime.toString(QStringLiteral("HH:mm"));
}

// The line with its person link; its number, or 0 when it was not handed back.
int Write(TDbState* AState, const TNewLine& ALine, int AReference, int AGuest, int APlus)
{
    const TSqlDialect& dialect = AState->Dialect();
    TBaseQuery q(AState);
    q.SetCommand(kInsertLine);
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("Date"), ALine.Date.toString(QStringLiteral("yyyyMMdd")));
    p.Set(QStringLiteral("Time"), ALine.Time);
    // A blank departure time is passed as an empty variant, not as an empty text.
    p.Set(QStringLiteral("DepartureTime"), ALine.DepartureTime.isEmpty() ? QVariant() : QVariant(ALine.DepartureTime));
    p.Set(QStringLiteral("WareNumber"), ALine.WareNumber);
    p.Set(QStringLiteral("Pieces"), ALine.Pieces);
    p.Set(QStringLiteral("WareText"), ALine.WareText);
    p.Set(QStringLiteral("Price"), dialect.CurrencyParam(ALine.Price));
    // The total is worked out only here, so callers set just the price of one piece: 3 pieces at
    // 12.50 give 37.50.
    p.Set(QStringLiteral("TotalPrice"), dialect.CurrencyParam(ALine.Price * ALine.Pieces));
    p.Set(QStringLiteral("Note"), ALine.Note);
    p.Set(QStringLiteral("FK_ExDepartment"), ALine.ExDepartment);
    p.Set(QStringLiteral("HallNumber"), ALine.HallNumber);
    p.Set(QStringLiteral("FK_HallNumber"), ALine.FK_HallNumber);
    p.Set(QStringLiteral("FK_HallLineNumber"), ALine.FK_HallLineNumber);
    p.Set(QStringLiteral("WareHasRule"), ALine.WareHasRule ? 1 : 0);
    q.Open();
    const int line = q.Eof() ? 0 : q.FieldValue(0).toInt();
    q.Close();
    // Without a line number there is nothing to link the guest to; callers take the 0 as a sign to
    // add no further links.
    if (line <= 0)
        return 0;
    TBaseQuery person(AState);
    person.SetCommand(kInsertPerson);
    person.CommandParams().Set(QStringLiteral("Line"), line);
    person.CommandParams().Set(QStringLiteral("Reference"), AReference);
    person.CommandParams().Set(QStringLiteral("Guest"), AGuest);
    person.CommandParams().Set(QStringLiteral("Plus"), APlus);
    person.ExecSQL();
    return line;
}

// Reads on the state that also takes the inserts, with date and time in the same text forms that
// Write stores; a change of format in one place must be made in the other, or existing lines are
// no longer found.
bool PersonHasLine(TDbState* AState, int AReference, int AGuest, const TNewLine& ALine)
{
    TBaseQuery q(AState);
    q.SetCommand(kPersonHasLine);
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("Reference"), AReference);
    p.Set(QStringLiteral("Guest"), AGuest);
    p.Set(QStringLiteral("Ware"), ALine.WareNumber);
    p.Set(QStringLiteral("Date"), ALine.Date.toString(QStringLiteral("yyyyMMdd")));
    p.Set(QStringLiteral("Time"), ALine.Time);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// The ware's service departments of the hotels listed (all when empty), linked to the line.
void LinkServiceDepartments(TDbState* AState, int ALine, int AWare, const QString& AHotels)
{
    QString characters;
    QString keys;
    TWareDepartmentsXtabFX::GetDepartments(dtService, AWare, AHotels, characters, keys);
    // Only the keys are used. Skipping empty parts matters for a ware without service departments:
    // an empty list would otherwise split into one blank part and link department 0.
    for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts))
        TArrangementLineDepartmentXtabFX::Add(AState, ALine, key.toInt());
}

// The reservation's hotel under a central booking office, else every hotel.
QString ServiceHotels(int AReference)
{
    if (TCentralOfficeSMX::CentralBookingType() != cotMPMS)
        return QString();
    return QString::number(TReservationMainFX::GetHotelNumberFromReferenceNumber(AReference));
}

// Accepts a real date-time value or its text. The text is tried with milliseconds first and then
// as ISO; if neither fits, the result is an invalid QDateTime.
QDateTime Moment(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    QDateTime moment = QDateTime::fromString(AValue.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return moment.isValid() ? moment : QDateTime::fromString(AValue.toString(), Qt::ISODate);
}

} // namespace

void TArrangementExtras::CreateArrangementExtra(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                int AHotelNumber, int APieces, int AWareNumber,
                                                const QString& AWareText, const QString& ANote,
                                                const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                                const TCurrency& APrice, int AEXPKDepartment)
{
    TNewLine line;
    line.Date = AStartDateTime.date();
    QTime start = AStartDateTime.time();
    // A start at midnight means that no time was given, so the ware's default arrival time takes
    // its place; if the ware has none, the line stays at 00:00.
    if (start <= QTime(0, 0)) {
        const QDateTime standard = TWareFX::GetWareDefArrTime(AState, AWareNumber);
        start = standard.isValid() && standard.time() > QTime(0, 0) ? standard.time() : QTime(0, 0);
    }
    line.Time = HHmm(start);
    const int minutes = TWareFX::GetWareDuration(AState, AWareNumber);
    // Only the time of the end is used, and midnight again counts as not given. Then the ware's
    // duration decides: a 10:00 start with 90 minutes gives 11:30, and with no duration the
    // departure stays blank.
    if (AEndDateTime.isValid() && AEndDateTime.time() > QTime(0, 0))
        line.DepartureTime = HHmm(AEndDateTime.time());
    else if (minutes > 0)
        line.DepartureTime = HHmm(start.addSecs(60 * minutes));
    line.WareNumber = AWareNumber;
    line.Pieces = APieces;
    line.WareText = AWareText;
    line.Price = APrice;
    line.Note = ANote;
    int hotel = AHotelNumber;
    // A department below 1, such as the -1 from CreateArrangementExtrasForPeriod, selects the
    // default auto-charge department.
    line.ExDepartment = AEXPKDepartment >= 1 ? AEXPKDepartment : TDepartmentFX::GetDefaultAutoChargeDepartment(hotel);
    if (const int number = Write(AState, line, AReferenceNumber, AGuestNumber, 1))
        LinkServiceDepartments(AState, number, AWareNumber, QString::number(AHotelNumber));
}

void TArrangementExtras::CreateArrangementExtrasForPeriod(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                          int AHotelNumber, int APieces, int AWareNumber,
                                                          const QString& AWareText, const QString& ANote,
                                                          const QDateTime& AStartDateTime,
                                                          const QDateTime& AEndDateTime, const TCurrency& APrice)
{
    // An end that is invalid, equal to the start or before it writes nothing.
    if (!AEndDateTime.isValid() || AEndDateTime <= AStartDateTime)
        return;
    // Both the first and the last day get a line: from the 1st to the 3rd daysTo gives 2, and the
    // loop runs for 0, 1 and 2.
    const qint64 days = AStartDateTime.date().daysTo(AEndDateTime.date());
    // The end is passed as invalid so that each day's departure time comes from the ware's
    // duration and not from the end of the period.
    for (qint64 day = 0; day <= days; ++day)
        CreateArrangementExtra(AState, AReferenceNumber, AGuestNumber, AHotelNumber, APieces, AWareNumber, AWareText,
                               ANote, AStartDateTime.addDays(day), QDateTime(), APrice, -1);
}

TCurrency TArrangementExtras::AddArrangementExtrasForProductByRule(TDbState* AState, int AReferenceNumber,
                                                                   int AGuestNumber, int AProductNumber,
                                                                   const QDateTime& AArrivalDatetime,
                                                                   const QDateTime& ADepartureDatetime,
                                                                   bool ASkipExisting)
{
    const int hotel = TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber);
    TRecurringPatternFX wares(AState);
    wares.SelectRecurringPatternProductWare(AArrivalDatetime, ADepartureDatetime, AProductNumber, 0, 0);
    wares.Open();
    struct TRow {
        TNewLine Line;
        TCurrency Price;
    };
    // Rows are collected first and written only after the pattern query is closed. A ware without
    // a department therefore throws before the first insert, and no product line is left half
    // done.
    QList<TRow> rows;
    TDepartmentMX departments(AState);
    for (wares.First(); !wares.Eof(); wares.Next()) {
        const auto value = [&wares](const char* AName) {
            return wares.FieldValue(wares.FieldIndex(QLatin1String(AName)));
        };
        const QDateTime at = Moment(value("ADatetime"));
        TRow row;
        row.Line.Date = at.date();
        row.Line.Time = HHmm(at.time());
        row.Line.Pieces = 1;
        row.Line.WareNumber = value("WareNumber").toInt();
        row.Line.WareText = value("WareName").toString();
        row.Line.Note = value("WareNote").toString();
        // Skipped rows also stay out of the returned sum. The check sees lines already in the
        // database, not rows collected earlier in this loop.
        if (ASkipExisting && PersonHasLine(AState, AReferenceNumber, AGuestNumber, row.Line))
            continue;
        // A price that cannot be read as an amount counts as zero, and the line is still written.
        row.Price = TCurrency::FromString(value("Price").toString()).value_or(TCurrency());
        row.Line.Price = row.Price;
        const QString key = departments.GetWareDefaultAutoChargeDepartmentPK(row.Line.WareNumber, hotel).trimmed();
        bool ok = false;
        const int department = key.toInt(&ok);
        // A blank or non-numeric key fails the conversion, and one such ware stops the whole
        // product.
        if (!ok)
            throw EOrvantaException(kClass, QStringLiteral("AddArrangementExtrasForProductByRule"),
                                    QStringLiteral("Ware %1 has no auto-charge department, nor has any hotel: no line"
                                                   " of product %2 is written")
                                        .arg(row.Line.WareNumber)
                                        .arg(AProductNumber));
        row.Line.ExDepartment = department;
        rows << row;
    }
    wares.Close();
    TCurrency sum;
    const QString hotels = ServiceHotels(AReferenceNumber);
    for (const TRow& row : rows) {
        // Each row has one piece, so adding the price of one piece gives the total of the lines.
        sum = sum + row.Price;
        if (const int number = Write(AState, row.Line, AReferenceNumber, AGuestNumber, 0))
            LinkServiceDepartments(AState, number, row.Line.WareNumber, hotels);
    }
    return sum;
}

void TArrangementExtras::CreateNewArrangementLine(TDbState* AXState, const QDateTime& AStartDateTime,
                                                  const QDateTime& AEndDateTime, int APieces, int AHallNumber,
                                                  int AWareNumber, int AReferenceNumber, int AGuestNumber,
                                                  int APK_DepartmentNumber, int AHallLineNumber,
                                                  bool ASyncronizeHallandArrangementTimes)
{
    // Unlike CreateArrangementExtra, this takes both times as they are: midnight is stored as
    // 00:00, and neither the ware's default time nor its duration is looked up.
    TNewLine line;
    line.Date = AStartDateTime.date();
    line.Time = HHmm(AStartDateTime.time());
    line.DepartureTime = HHmm(AEndDateTime.time());
    line.WareNumber = AWareNumber;
    line.Pieces = APieces;
    line.WareText = TWareFX::GetWarename(nullptr, AWareNumber);
    {
        TWareFX ware;
        ware.Properties().SetWareNumber(AWareNumber);
        ware.Open();
        // A ware that is not found leaves the price at its default value.
        if (!ware.IsEmpty())
            line.Price = ware.Properties().Price();
    }
    if (AHallNumber > 0) {
        const std::shared_ptr<THallFX> halls = THallFX::Shared();
        // FindNumber has to come before IsStaff, which is read from the record it selects. A staff
        // hall goes into FK_HallNumber and any other into HallNumber, so a line never carries
        // both.
        halls->FindNumber(AHallNumber);
        (halls->Properties().IsStaff() ? line.FK_HallNumber : line.HallNumber) = AHallNumber;
    }
    // With no department given the field stays empty; no default is looked up here.
    if (APK_DepartmentNumber > 0)
        line.ExDepartment = APK_DepartmentNumber;
    // The line itself stores the hall line only when the times are to be kept in step, while the
    // relation further down is written for any hall line number above 0.
    if (ASyncronizeHallandArrangementTimes)
        line.FK_HallLineNumber = AHallLineNumber;
    // Stores whether the ware has a recurrence pattern at the time of writing; the other paths
    // leave this flag false.
    line.WareHasRule = TRecurringPatternFX::PatternExists(nullptr, AWareNumber) > 0;
    const int number = Write(AXState, line, AReferenceNumber, AGuestNumber, 1);
    if (number <= 0)
        return;
    if (AHallLineNumber > 0)
        TArrangementReservationConferenceLineXTabFX::AddArrangementLineHallRelation(AXState, number, AHallLineNumber);
    LinkServiceDepartments(AXState, number, AWareNumber, ServiceHotels(AReferenceNumber));
}

} // namespace vendrix
