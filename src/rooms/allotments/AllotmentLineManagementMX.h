#pragma once
// The editing of an allotment's grid (AllotmentLineManagementFX.h): loaded for an
// allotment, a hotel (or -1, every hotel) and a period, edited in its master
// dataset, written back with ApplyData inside the caller's transaction. A user
// types the free rooms of a date and room type; the save adds the rooms already
// booked to make the line's InitialCount (TotalChange 0), removes a line that
// would hold nothing (in copy mode writes it with 0) and saves each date's note.

#include "data/framework/BaseMX.h"
#include "rooms/allotments/AllotmentCurrentCount.h"
#include "rooms/allotments/AllotmentLineManagementFX.h"

#include <QDate>
#include <memory>

namespace vendrix {

class TAllotmentLineManagementMX : public TBaseMX {
public:
    explicit TAllotmentLineManagementMX(TDbState* AState = nullptr);
    ~TAllotmentLineManagementMX() override;

    QString ClassName() const override { return QStringLiteral("TAllotmentLineManagementMX"); }
    TAllotmentLineManagementFX& FX() { return *FFX; }
    int AllotmentNumber() const { return FAllotmentNumber; }
    int NumberOfRecords();

    void DiscardData() override {}
    bool ApplyData() override { return ApplyData(false); }
    // False when a write affected no row: the rest of that grid row is still
    // written, the following rows are not, and the caller rolls back. Needs a
    // grid of one hotel.
    bool ApplyData(bool AInCopyMode);
    TBasicClient* GetMasterDataset() override { return &FFX->Grid(); }
    // Any failure gives false.
    bool RefreshData(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& AStartDate, const QDate& AEndDate);

    bool EOf();
    void Next();
    void AddAvailabilityData(const QDate& ADateStamp, int AVacantRooms, int ATotalFreeAllotments, int ADayColor);
    void ClearAllRoomtypes();
    int CalcTotalFreeAllotments() { return FFX->CalcTotalFreeAllotments(); }
    int GetFreeAllotments(int ARoomtypeNumber, const QDate& ADate);
    int GetFreeAllotments(int ARoomtypeNumber);
    int GetSoldAllotments(int ARoomtypeNumber, const QDate& ADate);
    // The rooms booked of the room type on the current row's date.
    int GetCurrentCount(int AAllotmentNumber, int ARoomTypeNumber);
    int GetCurrentCountForAllRoomtypes(int AAllotmentNumber, int AHotelCustomerNumber);
    static int GetFreeAllotmentsForAllRoomTypes(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& AStartDate,
                                                const QDate& AEndDate);
    void DeleteAllotmentLinesForHotel(int AAllotmentNumber, int AHotelNumber);

private:
    int GridValue(const QString& AColumn, int ARoomtypeNumber, const QDate& ADate);
    std::unique_ptr<TAllotmentLineManagementFX> FFX;
    std::unique_ptr<TAllotmentCurrentCount> qCurrentCount;
    int FAllotmentNumber = 0;
    int FHotelCustomerNumber = -1;
    QDate FStartDate;
    QDate FEndDate;
};

} // namespace vendrix
