#pragma once
// The grid of an allotment: one row per date of a period, and per room type n
// three columns, RTTn the rooms held, RTFn the rooms free (held less sold) and
// RTSn the rooms sold, 0 where the date has no line of the type. Before them
// DayNo (Monday 1), WeekDay (its name in the user's language), WeekNo (the ISO
// week), DateStamp, Modified, VacantRooms, TotalFreeAllotments, for a grid of one
// hotel Note and FieldNote (the hotel's sales note of the date) and HotelDateNote
// (the allotment's note of the hotel and date), and DayColor. The room types are
// those of the hotel, or of every hotel of the allotment (hotel customer -1). The
// grid is made in memory from the lines of the period and the sold rooms
// (procedures/AllotmentBookedRooms.h).

#include "rooms/allotments/AllotmentLineFX.h"

#include <QDate>

namespace vendrix {

class TAllotmentLineManagementFX : public TAllotmentLineFX {
public:
    explicit TAllotmentLineManagementFX(TDbState* AState = nullptr);

    // Remembers the grid to make; AHotelCustomerNumber a hotel customer or -1.
    void SelectForManagement(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& AStartDate,
                             const QDate& AEndDate);
    // Makes the grid into the client; true when it has a row.
    bool OpenGrid();
    void CloseGrid();
    bool GridOpen() const;
    TBasicClient& Grid() { return Client(); }

    bool Find(const QDate& ADate);
    using TAllotmentLineFX::Find;
    int CalcTotalFreeAllotments();
    int ExtractRoomTypeNumber(int AFieldIndex);
    void UpdateTotalAmountForRoomtype(int ARoomtypeNumber, int AValue);

    // The current row's columns.
    QDate DateStamp();
    bool Modified();
    void SetModified(bool AValue);
    int VacantRooms();
    void SetVacantRooms(int AValue);
    int TotalFreeAllotments();
    void SetTotalFreeAllotments(int AValue);
    int DayColor();
    void SetDayColor(int AValue);
    QString HotelDateNote();
    void SetHotelDateNote(const QString& AValue);

    // --- The writes of the save, on the query's state
    bool LineExists(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate);
    // The rows written (0 or 1).
    int UpdateLine(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate, int AInitialCount);
    int InsertLine(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate, int AInitialCount);
    int DeleteLine(int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate);
    // The allotment's note of the hotel and date; an empty note removes it.
    void SaveHotelNote(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& ADate, const QString& ANote);

private:
    void SetCurrent(const QString& AFieldName, const QVariant& AValue);
    int FAllotmentNumber = 0;
    int FHotelCustomerNumber = -1;
    QDate FStartDate;
    QDate FEndDate;
};

} // namespace vendrix
