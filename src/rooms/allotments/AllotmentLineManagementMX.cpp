/*
 * Loads an allotment's grid for a period, lets callers read and change it, and writes the changed
 * rows back as allotment lines. RefreshData must run first, since it stores the allotment, hotel
 * and period that ApplyData and the booked-room counts use later. Most methods work on the grid's
 * current row, and those that take a date move it. The booked rooms are read into qCurrentCount on
 * first need and stay there until RefreshData or GetCurrentCountForAllRoomtypes closes it.
 */
#include "rooms/allotments/AllotmentLineManagementMX.h"

#include "customers/CustomerFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

namespace vendrix {

TAllotmentLineManagementMX::TAllotmentLineManagementMX(TDbState* AState)
    : TBaseMX(AState), FFX(std::make_unique<TAllotmentLineManagementFX>(AState)),
      qCurrentCount(std::make_unique<TAllotmentCurrentCount>())
{
}

TAllotmentLineManagementMX::~TAllotmentLineManagementMX() = default;

int TAllotmentLineManagementMX::NumberOfRecords()
{
    return FFX->GridOpen() ? FFX->Grid().RecordCount() : 0;
}

bool TAllotmentLineManagementMX::RefreshData(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& AStartDate,
                                             const QDate& AEndDate)
{
    FAllotmentNumber = AAllotmentNumber;
    // Counts left open from the previous load would be added to the new grid's free rooms at the
    // save, so they are dropped here and read again on demand.
    qCurrentCount->Close();
    FHotelCustomerNumber = AHotelCustomerNumber;
    FStartDate = AStartDate;
    FEndDate = AEndDate;
    try {
        FFX->CloseGrid();
        FFX->SelectForManagement(AAllotmentNumber, AHotelCustomerNumber, AStartDate, AEndDate);
        const bool rows = FFX->OpenGrid();
        if (rows && THotelSetupTX::SettingBool(hsShowFreeAllotmentsPerHotel, 0)) {
            TBasicClient& grid = FFX->Grid();
            for (grid.First(); !grid.Eof(); grid.Next())
                FFX->SetTotalFreeAllotments(FFX->CalcTotalFreeAllotments());
            grid.First();
        }
        // False also stands for a grid without rows, so the caller can't tell an empty result from
        // a failed load.
        return rows;
    } catch (const std::exception&) {
        return false;
    }
}

bool TAllotmentLineManagementMX::ApplyData(bool AInCopyMode)
{
    bool result = true;
    // A closed grid has nothing to write and counts as a success.
    if (!FFX->GridOpen())
        return result;
    TBasicClient& grid = FFX->Grid();
    const bool withNotes = grid.FieldExists(QStringLiteral("HotelDateNote"));
    for (grid.First(); !grid.Eof() && result; grid.Next()) {
        const QDate day = FFX->DateStamp();
        if (FFX->Modified()) {
            for (int i = 0; i < grid.FieldCount(); ++i) {
                const int type = FFX->ExtractRoomTypeNumber(i);
                if (type <= 0)
                    continue;
                const int free = grid.FieldValue(i).toInt();
                const bool exists = FFX->LineExists(FAllotmentNumber, type, day);
                // The grid holds free rooms but the line stores the rooms held: 5 free with 3
                // booked is saved as 8. Without a line the typed 5 is stored as it is.
                const int initial = exists ? free + GetCurrentCount(FAllotmentNumber, type) : free;
                if (initial > 0 || AInCopyMode) {
                    const int written = exists ? FFX->UpdateLine(FAllotmentNumber, type, day, initial)
                                               : FFX->InsertLine(FAllotmentNumber, type, day, initial);
                    // The write has run before result is tested, so one failure doesn't stop the
                    // updates and inserts of the row's other types. The delete below stands behind
                    // the test and is skipped after a failure.
                    result = result && written > 0;
                } else if (exists) {
                    result = result && FFX->DeleteLine(FAllotmentNumber, type, day) > 0;
                }
            }
            FFX->SetModified(false);
        }
        // Notes are saved for each date reached, whether or not its Modified flag is set.
        if (withNotes)
            FFX->SaveHotelNote(FAllotmentNumber, FHotelCustomerNumber, day, FFX->HotelDateNote());
    }
    grid.First();
    return result;
}

bool TAllotmentLineManagementMX::EOf()
{
    return FFX->GridOpen() ? FFX->Grid().Eof() : false;
}

void TAllotmentLineManagementMX::Next()
{
    if (FFX->GridOpen())
        FFX->Grid().Next();
}

void TAllotmentLineManagementMX::AddAvailabilityData(const QDate& ADateStamp, int AVacantRooms,
                                                     int ATotalFreeAllotments, int ADayColor)
{
    // Find makes the date's row current, and the three setters write to that row. A date outside
    // the grid is ignored.
    if (!FFX->Find(ADateStamp))
        return;
    FFX->SetVacantRooms(AVacantRooms);
    FFX->SetDayColor(ADayColor);
    FFX->SetTotalFreeAllotments(ATotalFreeAllotments);
}

// Sets the held, free and sold columns to 0 on the current row only. Modified is set with them so
// that ApplyData picks the row up: a type with 3 rooms booked then keeps a line of 3, one with
// none loses its line.
void TAllotmentLineManagementMX::ClearAllRoomtypes()
{
    if (!FFX->GridOpen())
        return;
    TBasicClient& grid = FFX->Grid();
    grid.Edit();
    for (int i = 0; i < grid.FieldCount(); ++i)
        if (grid.FieldDefs(i).Name.startsWith(QLatin1String("RT")))
            grid.SetFieldValue(i, 0);
    grid.SetFieldByName(QStringLiteral("Modified"), true);
    grid.Post();
}

// An invalid date means the current row, a valid one moves the grid there and leaves it. The
// column is prefix plus number, so RTF and 12 read RTF12.
int TAllotmentLineManagementMX::GridValue(const QString& AColumn, int ARoomtypeNumber, const QDate& ADate)
{
    if (!FFX->GridOpen() || (ADate.isValid() && !FFX->Find(ADate)))
        return 0;
    return FFX->Grid().FieldByName(AColumn + QString::number(ARoomtypeNumber)).toInt();
}

int TAllotmentLineManagementMX::GetFreeAllotments(int ARoomtypeNumber, const QDate& ADate)
{
    return GridValue(QStringLiteral("RTF"), ARoomtypeNumber, ADate);
}

int TAllotmentLineManagementMX::GetFreeAllotments(int ARoomtypeNumber)
{
    return GridValue(QStringLiteral("RTF"), ARoomtypeNumber, QDate());
}

int TAllotmentLineManagementMX::GetSoldAllotments(int ARoomtypeNumber, const QDate& ADate)
{
    return GridValue(QStringLiteral("RTS"), ARoomtypeNumber, ADate);
}

int TAllotmentLineManagementMX::GetCurrentCount(int AAllotmentNumber, int ARoomTypeNumber)
{
    if (!FFX->GridOpen())
        return 0;
    // Every room type's count of the loaded period, read once per load.
    if (!qCurrentCount->Active()) {
        // AAllotmentNumber counts only for the call that opens the set. Later calls read the same
        // rows whatever number they pass.
        qCurrentCount->SelectAllRoomTypes(AAllotmentNumber, FStartDate, FEndDate, -1, false, QString());
        qCurrentCount->Open();
    }
    return qCurrentCount->Find(ARoomTypeNumber, FFX->DateStamp())
               ? qCurrentCount->GetAsInteger(QStringLiteral("CurrentCount"))
               : 0;
}

int TAllotmentLineManagementMX::GetCurrentCountForAllRoomtypes(int AAllotmentNumber, int AHotelCustomerNumber)
{
    // The total uses the same query object as GetCurrentCount. It is closed before and after, so
    // that GetCurrentCount next opens its own selection by room type and doesn't search this one.
    qCurrentCount->Close();
    int hotel = -1;
    if (!TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotel))
        hotel = -1;
    const int count = qCurrentCount->AllotmentCount(AAllotmentNumber, hotel, FStartDate, FEndDate);
    qCurrentCount->Close();
    return count;
}

int TAllotmentLineManagementMX::GetFreeAllotmentsForAllRoomTypes(int AAllotmentNumber, int AHotelCustomerNumber,
                                                                 const QDate& AStartDate, const QDate& AEndDate)
{
    // The booked count takes its period from the members, so a temporary manager gets the dates
    // without loading a grid. With 20 rooms held and 12 booked the result is 8.
    TAllotmentLineManagementMX manager;
    manager.FStartDate = AStartDate;
    manager.FEndDate = AEndDate;
    return manager.FFX->GetInitialCountForAllRoomtypes(AAllotmentNumber, AHotelCustomerNumber, AStartDate, AEndDate)
           - manager.GetCurrentCountForAllRoomtypes(AAllotmentNumber, AHotelCustomerNumber);
}

void TAllotmentLineManagementMX::DeleteAllotmentLinesForHotel(int AAllotmentNumber, int AHotelNumber)
{
    TAllotmentLineFX::DeleteAllotmentLinesForHotel(State(), AAllotmentNumber, AHotelNumber);
}

} // namespace vendrix
