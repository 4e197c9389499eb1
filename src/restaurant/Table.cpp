#include "restaurant/Table.h"

#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallTypeFX.h"
#include "conference/halls/HallXtabFX.h"
#include "core/CodeTexts.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "folio/store/FolioFX.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "schema/fx/BaseRoomBookingStatusYieldFX.h"
#include "restaurant/FolioRestTableChairXtabFX.h"
#include "restaurant/KitchenStatementFX.h"
#include "restaurant/RestaurantDay.h"
#include "restaurant/SeatingFX.h"
#include "restaurant/TableBookingFX.h"
#include "restaurant/procedures/TablesProcedures.h"
#include "settings/HotelSetupTX.h"

#include <QHash>
#include <QSet>

namespace vendrix {

namespace {

const QString kDoNotShow = QStringLiteral("DoNotShow");

// The row's booking period on the day: its times as "HH:mm"; none without both.
bool RowPeriod(const TDataSet& ARows, const QDate& ADay, QDateTime& AStart, QDateTime& AEnd)
{
    const QTime start = QTime::fromString(ARows.FieldByName(QStringLiteral("ArrivalTime")).toString().trimmed(),
                                          QStringLiteral("H:mm"));
    const QTime end = QTime::fromString(ARows.FieldByName(QStringLiteral("DepartureTime")).toString().trimmed(),
                                        QStringLiteral("H:mm"));
    if (!start.isValid() || !end.isValid())
        return false;
    AStart = QDateTime(ADay, start);
    AEnd = QDateTime(ADay, end);
    return true;
}

bool Within(const QList<TSeatingSpan>& ASpans, const QString& ADayStart, const QDateTime& AStart, const QDateTime& AEnd,
            const QDate& ADay)
{
    for (const TSeatingSpan& span : ASpans) {
        QDateTime from, to;
        TSeatingFX::Period(span, ADay, ADayStart, from, to);
        if (AEnd > from && AStart < to)
            return true;
    }
    return false;
}

void HideRowsOutside(TRowSet& ARows, const QDate& ADay, const QList<TSeatingSpan>& ASpans, const QString& ADayStart)
{
    if (!ARows.Active() || !ARows.FieldExists(kDoNotShow))
        return;
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        QDateTime start, end;
        if (!RowPeriod(ARows, ADay, start, end) || Within(ASpans, ADayStart, start, end, ADay))
            continue;
        ARows.Edit();
        ARows.SetFieldByName(kDoNotShow, true);
        ARows.Post();
    }
}

void ShowOnlyShown(TRowSet& ARows)
{
    const int field = ARows.FieldIndex(kDoNotShow);
    if (field < 0)
        return;
    ARows.SetFilter([field](const QVariantList& AValues) { return !AValues.value(field).toBool(); });
    ARows.SetFiltered(true);
}

// Replaces the rows by those of the procedure, numbered from 1 in its order.
void LoadFrom(TRowSet& ARows, const QString& AProcedure, const QString& AHotelNumberCSV, const QString& AStatusCSV,
              const QDate& ADay, bool AShowRoomNumber, bool AShowRoomName, const QString& ATypeNumbers,
              const QString* ASeatingCSV)
{
    TExtStoredProc proc(AProcedure);
    proc.ParamByName(QStringLiteral("StartDate")).Value = QDateTime(ADay, QTime(0, 0));
    proc.ParamByName(QStringLiteral("CheckHalls")).Value = false;
    proc.ParamByName(QStringLiteral("StatusCSV")).Value = AStatusCSV;
    proc.ParamByName(QStringLiteral("TypeNumbers")).Value = ATypeNumbers;
    proc.ParamByName(QStringLiteral("HotelNumberCSV")).Value = AHotelNumberCSV;
    proc.ParamByName(QStringLiteral("WareNumber")).Value = 0;
    proc.ParamByName(QStringLiteral("ShowRoomNumber")).Value = AShowRoomNumber;
    proc.ParamByName(QStringLiteral("ShowRoomName")).Value = AShowRoomName;
    if (ASeatingCSV)
        proc.ParamByName(QStringLiteral("SeatingCSV")).Value = *ASeatingCSV;
    proc.ExecProc();
    ARows.SetFiltered(false);
    ARows.SetFilter({});
    ARows.Close();
    const std::shared_ptr<TRowSet>& result = proc.ResultRows();
    QList<TFieldDef> fields;
    for (int i = 0; result && i < result->FieldCount(); ++i)
        fields << result->FieldDefs(i);
    ARows.SetFields(fields);
    if (!result)
        return;
    const int index = ARows.FieldIndex(QStringLiteral("Index"));
    const int doNotShow = ARows.FieldIndex(kDoNotShow);
    std::vector<TRowSetRow> rows = result->TakeRows();
    int number = 0;
    for (TRowSetRow& row : rows) {
        ++number;
        if (index >= 0)
            row.Current[index] = number;
        if (doNotShow >= 0)
            row.Current[doNotShow] = false;
    }
    ARows.LoadRows(std::move(rows));
    ARows.First();
}

} // namespace

TTable::TTable() : FAutoRefreshInterval(THotelSetupTX::SettingInt(hsTableAutoRefreshInterval, 0)) {}

const QStringList& TTable::BookingColumns()
{
    static const QStringList columns = {"ReservationConfLineNumber",
                                        "TableStatus",
                                        "Smoker",
                                        "Balance",
                                        "Name",
                                        "ReferenceNumber",
                                        "GuestNo",
                                        "Adults",
                                        "Children1",
                                        "Children2",
                                        "ArrivalTime",
                                        "DepartureTime",
                                        "ArrivalDate",
                                        "DepartureDate",
                                        "RoomNumber",
                                        "RoomName",
                                        "GuestType",
                                        "CountryCode",
                                        "FolioNumber",
                                        "Note1",
                                        "Note2",
                                        "Note3",
                                        "NoteExists",
                                        "Plenum",
                                        "IsOpenTable",
                                        "Segment",
                                        "PointOfSale",
                                        "PurposeCode",
                                        "Roomproduct",
                                        "PHONE",
                                        "Cell",
                                        "ActiveKitchenNote",
                                        "ArrangementLineText"};
    return columns;
}

bool TTable::CurrentBookingIsWithinSeatingPeriods(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                                  const QDateTime& ACurrentDate, const QString& ASeatingCSV)
{
    return Within(TSeatingFX::Spans(ASeatingCSV), RestaurantDayStart(), AStartDateTime, AEndDateTime,
                  ACurrentDate.date());
}

void TTable::FilterBySeatings(const QDate& AFromDate, const QString& ASeatingCSV)
{
    if (ASeatingCSV.trimmed().isEmpty())
        return;
    const QList<TSeatingSpan> spans = TSeatingFX::Spans(ASeatingCSV);
    const QString dayStart = RestaurantDayStart();
    if (FList.Active() && FList.FieldExists(kDoNotShow)) {
        // The rows of each table, counted once before any row changes.
        QHash<int, int> rowsOfTable;
        for (FList.First(); !FList.Eof(); FList.Next())
            ++rowsOfTable[FList.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt()];
        for (FList.First(); !FList.Eof(); FList.Next()) {
            QDateTime start, end;
            if (!RowPeriod(FList, AFromDate, start, end) || Within(spans, dayStart, start, end, AFromDate))
                continue;
            FList.Edit();
            if (rowsOfTable.value(FList.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt()) > 1
                && FList.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt() > 0)
                FList.SetFieldByName(kDoNotShow, true);
            else
                for (const QString& column : BookingColumns())
                    if (FList.FieldExists(column))
                        FList.SetFieldByName(column, QVariant());
            FList.Post();
        }
        ShowOnlyShown(FList);
    }
    HideRowsOutside(FListNotAllocated, AFromDate, spans, dayStart);
    ShowOnlyShown(FListNotAllocated);
}

void TTable::LoadData(const QString& AHotelNumberCSV, TReservationStatusSet AReservationStatusSet,
                      const QDate& AFromDate, bool AShowRoomNumber, bool AShowRoomName, const QString& ATypeNumbers,
                      const QString& ASeatingCSV, const TAvailableTableSearch& ASearch)
{
    const QString statuses = ReservationStatusToCSV(AReservationStatusSet);
    LoadFrom(FListNotAllocated, QStringLiteral("GetVendrixTablesDatasetUnAllocated"), AHotelNumberCSV, statuses,
             AFromDate, AShowRoomNumber, AShowRoomName, ATypeNumbers, nullptr);
    LoadFrom(FList, QStringLiteral("GetVendrixTablesDataset"), AHotelNumberCSV, statuses, AFromDate, AShowRoomNumber,
             AShowRoomName, ATypeNumbers, &ASeatingCSV);
    if (ASearch.Active)
        FilterByAvailability(ASearch);
    if (!ASeatingCSV.trimmed().isEmpty())
        FilterBySeatings(AFromDate, ASeatingCSV);
}

void TTable::FilterByAvailability(const TAvailableTableSearch& ASearch)
{
    if (!FList.Active() || !FList.FieldExists(kDoNotShow))
        return;
    const auto at = [this](const char* ADate, const char* ATime) {
        return QDateTime(
            QDate::fromString(FList.FieldByName(QLatin1String(ADate)).toString(), QStringLiteral("yyyyMMdd")),
            QTime::fromString(FList.FieldByName(QLatin1String(ATime)).toString().trimmed(), QStringLiteral("H:mm")));
    };
    // The tables taken within the period or too small, over all their rows first.
    QSet<int> excluded;
    for (FList.First(); !FList.Eof(); FList.Next()) {
        const int table = FList.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt();
        const int seats = FList.FieldByName(QStringLiteral("TablePax")).toInt();
        if (ASearch.Pax > 0 && seats > 0 && seats < ASearch.Pax)
            excluded.insert(table);
        if (FList.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt() <= 0)
            continue;
        const QDateTime start = at("ArrivalDate", "ArrivalTime");
        const QDateTime end = at("DepartureDate", "DepartureTime");
        // A booking without a readable period occupies the table all day.
        if (!start.isValid() || !end.isValid() || (end > ASearch.Start && start < ASearch.End))
            excluded.insert(table);
    }
    QSet<int> shown;
    for (FList.First(); !FList.Eof(); FList.Next()) {
        const int table = FList.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt();
        FList.Edit();
        if (excluded.contains(table) || shown.contains(table)) {
            FList.SetFieldByName(kDoNotShow, true);
        } else {
            shown.insert(table);
            for (const QString& column : BookingColumns())
                if (FList.FieldExists(column))
                    FList.SetFieldByName(column, QVariant());
        }
        FList.Post();
    }
    ShowOnlyShown(FList);
    FList.First();
}

bool TTable::ActiveKitchenNotesExists()
{
    const int field = FList.FieldIndex(QStringLiteral("ActiveKitchenNote"));
    if (!FList.Active() || field < 0)
        return false;
    // Every row counts, those the seating filter hides too; the filter the list
    // had stays (dropping it would show the hidden rows again).
    const TRowFilter filter = FList.Filter();
    const bool filtered = FList.Filtered();
    FList.SetFiltered(false);
    int count = 0;
    for (int row = 0; row < FList.RecordCount(); ++row)
        if (FList.ValueInRow(row, field).toInt() == 1)
            ++count;
    FList.SetFilter(filter);
    FList.SetFiltered(filtered);
    FList.First();
    return count > 0;
}

void TTable::LoadKitchenData(TKitchenNoteFX& AKitchenNote)
{
    if (!FList.Active())
        return;
    AKitchenNote.Close();
    AKitchenNote.Open();
    if (AKitchenNote.ActiveDataset().RecordCount() == 0)
        AKitchenNote.Close();
    const int current = FList.RecNo();
    for (FList.First(); !FList.Eof(); FList.Next()) {
        if (FList.FieldByName(QStringLiteral("Status")).toInt() != rsInhouse)
            continue;
        // The kitchen query names the table by its id.
        AKitchenNote.FillKitchenInfoByTableChair(FList,
                                                 FList.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt(),
                                                 FList.FieldByName(QStringLiteral("ChairNumber")).toInt());
        if (FList.State() != dsBrowse)
            FList.Post();
    }
    if (current >= 0)
        FList.SetRecNo(current);
    else
        FList.First();
}

void TTable::UpdateSaldo(const std::function<void()>& AStep)
{
    const int folio = FList.FieldIndex(QStringLiteral("FolioNumber"));
    const int balance = FList.FieldIndex(QStringLiteral("Balance"));
    if (!FList.Active() || folio < 0 || balance < 0)
        return;
    QList<int> folios;
    for (FList.First(); !FList.Eof(); FList.Next())
        if (FList.FieldValue(folio).toInt() > 0)
            folios << FList.FieldValue(folio).toInt();
    const QHash<int, TCurrency> balances = TFolioFX::GetBalances(folios);
    for (FList.First(); !FList.Eof(); FList.Next()) {
        if (AStep)
            AStep();
        const int number = FList.FieldValue(folio).toInt();
        if (number <= 0)
            continue;
        FList.Edit();
        FList.SetFieldValue(balance, QVariant::fromValue(balances.value(number)));
        FList.Post();
    }
    FList.First();
}

namespace {

// Opens the note rows of the day (and hotel, when not negative) on the state.
void OpenNote(TBaseRoomBookingStatusYieldFX& ANote, const QDate& ADate, int AHotelNumber)
{
    ANote.Properties().SetDateStamp(QDateTime(ADate, QTime(0, 0)));
    if (AHotelNumber >= 0)
        ANote.Properties().SetHotelNumber(AHotelNumber);
    ANote.Open();
}

} // namespace

QString TTable::GetTableNote(const QDate& ADate, int AHotelNumber)
{
    TBaseRoomBookingStatusYieldFX note;
    OpenNote(note, ADate, AHotelNumber);
    return note.Eof() ? QString() : note.FieldByName(QStringLiteral("TableBookingNote")).toString();
}

void TTable::SetTableNote(const QDate& ADate, int AHotelNumber, const QString& AValue)
{
    TXStateGuard work(QStringLiteral("TTable.SetTableNote"));
    bool exists = false;
    {
        TBaseRoomBookingStatusYieldFX lookup(work.State());
        OpenNote(lookup, ADate, AHotelNumber);
        exists = !lookup.Eof();
    }
    TBaseRoomBookingStatusYieldFX note(work.State());
    const auto key = [&] {
        note.Properties().SetDateStamp(QDateTime(ADate, QTime(0, 0)));
        note.Properties().SetHotelNumber(AHotelNumber);
    };
    if (exists) {
        key();
        note.Edit();
    } else {
        note.Insert();
        key();
    }
    note.Properties().SetTableBookingNote(AValue);
    note.ExecSQL();
    work.Commit();
}

void TTable::DeleteTable(TDbState* AXState, int ATableNumber, int AChairNumber, const QDate& ADate)
{
    if (!TTableBookingFX::TableOfDay(AXState, ATableNumber, AChairNumber, ADate))
        return;
    THallXtabFX::RemoveAll(AXState, ATableNumber);
    TTableBookingFX::RemoveCollectedBy(AXState, ATableNumber);
    TTableBookingFX::DeleteTableRow(AXState, ATableNumber);
}

bool TTable::UndoCheckin(int ALineNumberId, int AFolioNumber, int AReferenceNumber, TDbState* AXState,
                         int& ATableNumber)
{
    ATableNumber = 0;
    if (TTableBookingFX::FolioLines(AXState, AFolioNumber) != 0)
        return false;
    if (const std::optional<TTableLineRow> line = TTableBookingFX::Line(AXState, ALineNumberId)) {
        ATableNumber = line->TableNumber;
        int hotelCustomer = 0;
        TCustomerFX::GetCustomerNumberFromHotelNumber(TConferenceRoomTypeFX::GetHotelNumber(line->BookedType),
                                                      hotelCustomer);
        THallLineFX::SetTableLineIDStatus(
            AXState, ALineNumberId,
            static_cast<TReservationStatus>(THotelSetupTX::SettingInt(hsDefaultResStatus, hotelCustomer)));
    }
    TFolioRestTableChairXtabFX::RemoveFolio(AXState, AFolioNumber);
    if (TTableBookingFX::BooksTablesOnly(AXState, AReferenceNumber))
        TReservationFX::ChangeStatus(
            AXState, AReferenceNumber, 0,
            static_cast<TReservationStatus>(THotelSetupTX::SettingInt(
                hsDefaultResStatus, TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(AReferenceNumber))));
    return true;
}

void TTable::CheckAndFixIdentityProblem(TDbState* AXState)
{
    const int highest = TTableBookingFX::HighestLinkedBooking(AXState);
    if (highest > TIdentityFX::GetIdentity(idtRoomline, -1, AXState))
        TIdentityFX::CreateOrUpdateIdentity(idtRoomline, highest + 10, -1, AXState);
}

} // namespace vendrix
