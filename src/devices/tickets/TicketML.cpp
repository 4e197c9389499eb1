/*
 * Turns one guest's arrangement lines into tickets and logs those that print. The caller sets the
 * reference and guest number, then calls RefreshData, which fills two parallel lists: FLines for
 * the walk and FData for what only the printed row and the log need. PrintTicket hands FLines to
 * WalkTickets and gets back spans, which are index ranges into both lists. While printing, the
 * callback can turn a span into a report row through TicketRows or CopyTicket. A span therefore
 * holds good only until the next RefreshData.
 */
#include "devices/tickets/TicketML.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "devices/tickets/TicketLogFX.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace vendrix {

namespace {

// Joins a date such as "20240305" and a time such as "14:30" into one moment. A time that can't be
// parsed counts as midnight; a date that can't be parsed makes the whole moment invalid.
QDateTime LineMoment(const QVariant& ADate, const QVariant& ATime)
{
    const QDate day = QDate::fromString(ADate.toString().trimmed(), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(ATime.toString().trimmed(), QStringLiteral("HH:mm"));
    return QDateTime(day, time.isValid() ? time : QTime(0, 0));
}

} // namespace

TTicketML::TTicketML(TDbState* AState) : FState(AState ? AState : TXState::GetDefaultState()) {}

bool TTicketML::RefreshData()
{
    // Cleared before the queries, so a failed read leaves no lines of an earlier guest behind. New
    // rows gather in a local list and reach the members only when both queries have succeeded.
    FLines.clear();
    FData.clear();
    FLocaleId = 0;
    QList<std::pair<TTicketLine, TTicketLineData>> rows;
    try {
        TReservationAddressXTabFX locale(FState);
        locale.SelectLocale();
        locale.Params().Set(QStringLiteral("REFERENCENUMBER"), ReferenceNumber);
        locale.Params().Set(QStringLiteral("GUESTNUMBER"), GuestNumber);
        locale.Params().Set(QStringLiteral("AddressTypeNumber"), 1);
        locale.Open();
        // The language has to be known before the next query, which takes it as a parameter.
        // Without an address row it stays 0.
        if (!locale.Eof())
            FLocaleId = locale.FieldByName(QStringLiteral("LocaleId")).toInt();

        TArrangementLineFX lines(FState);
        lines.Select4Ticket();
        lines.Params().Set(QStringLiteral("ReferenceNumber"), ReferenceNumber);
        lines.Params().Set(QStringLiteral("GuestNumber"), GuestNumber);
        lines.Params().Set(QStringLiteral("LocaleId"), FLocaleId);
        // Seconds are dropped: a DateStamp of 10:15:40 is passed on as 10:15.
        lines.Params().Set(QStringLiteral("ArrivalDate"),
                           DateStamp.isValid() ? DateStamp.toString(QStringLiteral("yyyyMMdd HH:mm")) : QString());
        lines.Open();
        for (; !lines.Eof(); lines.Next()) {
            const auto value = [&lines](const char* AField) { return lines.FieldByName(QLatin1String(AField)); };
            TTicketLine line;
            line.Id = value("Id").toInt();
            line.GuestNumber = GuestNumber;
            // Both moments are built on the line's one Date, so a line starts and ends on the same
            // calendar day. The walk's merging by day compares these dates.
            line.Arrival = LineMoment(value("Date"), value("ArrivalTime"));
            line.Departure = LineMoment(value("Date"), value("DepartureTime"));
            line.Kind = value("Kind").toInt();
            line.BookTimeInMinutes = value("BookTimeInMinutesOnExport").toInt();
            line.TemplateName = value("TemplateName").toString().trimmed();
            line.WareText = value("WareText").toString().trimmed();
            rows.append(
                {line, {value("WGS").toInt(), value("WS").toInt(), value("Note").toString(), value("Pieces").toInt()}});
        }
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TTicketML.RefreshData"), QString::fromUtf8(e.what()));
        return false;
    }
    // The walk runs by template, then by start.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& A, const auto& B) {
        // TicketSpanAt merges neighbours only, so lines of one template must lie together and in
        // order of start. Lines equal in both keep the order of the query. Template names compare
        // case-sensitively here, as they do when the walk joins lines.
        const TTicketLine& a = A.first;
        const TTicketLine& b = B.first;
        return a.TemplateName != b.TemplateName ? a.TemplateName < b.TemplateName : a.Arrival < b.Arrival;
    });
    // Both lists are filled in step: index i must mean the same line in each, because the code
    // below uses ASpan.First for both.
    for (const auto& [line, data] : rows) {
        FLines.append(line);
        FData.append(data);
    }
    return true;
}

QList<TTicketOutcome> TTicketML::PrintTicket(const TTicketPrinter& APrint, int AStaff)
{
    ErrorMessage.clear();
    // Without a printer nothing is walked, and the empty result comes with an empty ErrorMessage.
    if (!APrint)
        return {};
    const QTime dayStart = THotelSetupTX::SettingTime(hsArr24HoursStarts, 0);
    // The callback wraps APrint so that a ticket is logged as soon as it is accepted, before the
    // walk moves on. A refusal further down thus can't undo the rows of tickets already on paper.
    const QList<TTicketOutcome> outcomes = WalkTickets(FLines, dayStart, [&](const TTicketSpan& ASpan) {
        const TTicketLine& first = FLines.at(ASpan.First);
        QString refusal;
        if (first.TemplateName.isEmpty())
            refusal = TicketRefusalText(first, {TTicketRefusal::TemplateOrPrinterMissing, {}, {}, {}, {}});
        else
            refusal = APrint(ASpan);
        // An empty refusal means printed. ErrorMessage is overwritten by each refusal and not
        // cleared by a later success, so after the walk it holds the last one.
        if (refusal.isEmpty())
            LogPrinted(ASpan, AStaff);
        else
            ErrorMessage = refusal;
        return refusal;
    });
    return outcomes;
}

void TTicketML::LogPrinted(const TTicketSpan& ASpan, int AStaff)
{
    // The row carries the number, pieces and ware text of the first line only. A ticket merged
    // from three lines still gets one row, with the first line's pieces and not their sum.
    const TTicketLine& first = FLines.at(ASpan.First);
    // The insert runs on the state of its own unit, not on FState, and is finished by the Commit
    // below.
    TXStateGuard unit(QStringLiteral("TTicketML.LogPrinted"));
    TTicketLogFX::LogPrinted(unit.State(), ReferenceNumber, GuestNumber, first.Id, FData.at(ASpan.First).Pieces, AStaff,
                             first.WareText, QDateTime::currentDateTime());
    unit.Commit();
}

// The names must match those CopyTicket sets, and the sizes of WareText (50) and Note (100) match
// the cuts it makes there.
QList<TFieldDef> TTicketML::TicketFields()
{
    QList<TFieldDef> fields;
    for (const char* name : {"ArrivalDate", "DepartureDate", "PrintedDate"})
        fields << TFieldDef{QLatin1String(name), ftDateTime, 0};
    fields << TFieldDef{QStringLiteral("WGS"), ftInteger, 0} << TFieldDef{QStringLiteral("WS"), ftInteger, 0}
           << TFieldDef{QStringLiteral("WareText"), ftString, 50} << TFieldDef{QStringLiteral("Note"), ftString, 100}
           << TFieldDef{QStringLiteral("TemplateName"), ftString, 100}
           << TFieldDef{QStringLiteral("Pieces"), ftInteger, 0}
           << TFieldDef{QStringLiteral("COUNTRYCODE"), ftString, 5};
    for (const char* name : {"Id", "ReferenceNumber", "GuestNumber"})
        fields << TFieldDef{QLatin1String(name), ftInteger, 0};
    fields << TFieldDef{QStringLiteral("Reference"), ftString, 50};
    return fields;
}

std::shared_ptr<TRowSet> TTicketML::TicketRows(const TTicketSpan& ASpan) const
{
    auto rows = std::make_shared<TRowSet>(TicketFields());
    CopyTicket(*rows, ASpan);
    return rows;
}

void TTicketML::CopyTicket(TRowSet& ARows, const TTicketSpan& ASpan) const
{
    const TTicketLine& first = FLines.at(ASpan.First);
    const TTicketLineData& data = FData.at(ASpan.First);
    ARows.Append();
    // Start and end come from the span, not from the first line: a merged ticket shows the end
    // worked out for its last line.
    ARows.SetFieldByName(QStringLiteral("ArrivalDate"), ASpan.Arrival);
    ARows.SetFieldByName(QStringLiteral("DepartureDate"), ASpan.Departure);
    ARows.SetFieldByName(QStringLiteral("PrintedDate"), QDateTime::currentDateTime());
    ARows.SetFieldByName(QStringLiteral("WGS"), data.WareGroupSort);
    ARows.SetFieldByName(QStringLiteral("WS"), data.WareSort);
    ARows.SetFieldByName(QStringLiteral("WareText"), first.WareText.left(50));
    ARows.SetFieldByName(QStringLiteral("Note"), data.Note.left(100));
    ARows.SetFieldByName(QStringLiteral("TemplateName"), first.TemplateName);
    ARows.SetFieldByName(QStringLiteral("Pieces"), data.Pieces);
    // A language of 0 means none was found, so the country table isn't asked and the code stays
    // empty.
    ARows.SetFieldByName(QStringLiteral("COUNTRYCODE"), FLocaleId > 0 ? TCountryFX::CountryCode(FLocaleId) : QString());
    ARows.SetFieldByName(QStringLiteral("Id"), first.Id);
    ARows.SetFieldByName(QStringLiteral("ReferenceNumber"), ReferenceNumber);
    ARows.SetFieldByName(QStringLiteral("GuestNumber"), GuestNumber);
    ARows.SetFieldByName(QStringLiteral("Reference"),
                         TString::FormatCompleteNumber(ReferenceNumber, GuestNumber, false));
    // Post completes the row, and First puts the cursor at the start for the report. Rows already
    // in ARows would stay ahead of this one, which is why the pooled item empties its set first.
    ARows.Post();
    ARows.First();
}

QList<int> TTicketML::LoggedPieces() const
{
    return TTicketLogFX::LoggedPieces(FState, ReferenceNumber, GuestNumber);
}

} // namespace vendrix
