#pragma once
// The vacant rooms of a period (GetVacantRooms): per night and room type, and on
// request per segment and point of sale, the vacant, sold and blocked rooms. The
// owner may correct Vacant, Sold and a few counts in its client rows; the
// procedure's own figures stay in VacantOrig and SoldOrig.

#include "rooms/availability/RoomBookingStatusFX.h"

namespace vendrix {

class TVacantRoomsFX : public TRoomBookingStatusFX {
public:
    explicit TVacantRoomsFX(TDbState* AState = nullptr);

    // The full call, with segment and point-of-sale rows as the parameters ask;
    // opens the client.
    void OpenVacantBetweenDates(const TRoomBookingStatusParams& AParams) override;

    QDateTime DateStamp() const;
    QString DateStampStr() const { return GetAsString(QStringLiteral("DateStampStr")); }
    int HotelNumber() const { return Properties().HotelNumber(); }
    int HotelCustomerNumber() const { return GetAsInteger(QStringLiteral("HotelCustomerNumber")); }
    int RoomTypeNumber() const { return GetAsInteger(QStringLiteral("RoomTypeNumber")); }
    bool IsSubRoomType() const { return GetAsBoolean(QStringLiteral("IsSubRoomType")); }
    // NULL reads -1.
    int SegmentNumber() const { return NullAsMinusOne(QStringLiteral("SegmentNumber")); }
    int PointOfSaleNumber() const { return NullAsMinusOne(QStringLiteral("PointOfSaleNumber")); }
    int Vacant() const { return GetAsInteger(QStringLiteral("Vacant")); }
    int VacantOrig() const { return GetAsInteger(QStringLiteral("VacantOrig")); }
    int Sold() const { return GetAsInteger(QStringLiteral("Sold")); }
    int SoldOrig() const { return GetAsInteger(QStringLiteral("SoldOrig")); }
    int SoldAndOccupied() const { return GetAsInteger(QStringLiteral("SoldAndOccupied")); }
    double SoldPrice() const { return GetAsFloat(QStringLiteral("SoldPrice")); }
    int Occupied() const { return GetAsInteger(QStringLiteral("Occupied")); }
    int OutOfOrder() const { return GetAsInteger(QStringLiteral("OutOfOrder")); }
    int OutForService() const { return GetAsInteger(QStringLiteral("OutForService")); }
    int Tentative() const { return GetAsInteger(QStringLiteral("Tentative")); }
    int Provisionals() const { return GetAsInteger(QStringLiteral("Provisionals")); }
    int Provisional() const { return GetAsInteger(QStringLiteral("Provisional")); }
    int Confirmed() const { return GetAsInteger(QStringLiteral("Confirmed")); }
    int Guaranteed() const { return GetAsInteger(QStringLiteral("Guaranteed")); }
    int Waitinglists() const { return GetAsInteger(QStringLiteral("Waitinglists")); }
    int Dayrooms() const { return GetAsInteger(QStringLiteral("Dayrooms")); }
    int FreeRoomsAllotment() const { return GetAsInteger(QStringLiteral("FreeRoomsAllotment")); }
    int TotalRoomsAllotment() const { return GetAsInteger(QStringLiteral("TotalRoomsAllotment")); }
    int PaxAllotment() const { return GetAsInteger(QStringLiteral("PaxAllotment")); }
    int PAX() const { return GetAsInteger(QStringLiteral("PAX")); }
    int MainCourse() const { return GetAsInteger(QStringLiteral("MainCourse")); }

    // Each writes the client's current row (which the caller edits and posts);
    // nothing happens while the query is not active.
    void SetVacant(int AValue) { SetClientValue(QStringLiteral("Vacant"), AValue); }
    void SetVacantOrig(int AValue) { SetClientValue(QStringLiteral("VacantOrig"), AValue); }
    void SetSold(int AValue) { SetClientValue(QStringLiteral("Sold"), AValue); }
    void SetSoldOrig(int AValue) { SetClientValue(QStringLiteral("SoldOrig"), AValue); }
    void SetPAX(int AValue) { SetClientValue(QStringLiteral("PAX"), AValue); }
    void SetConfirmed(int AValue) { SetClientValue(QStringLiteral("Confirmed"), AValue); }
    void SetGuaranteed(int AValue) { SetClientValue(QStringLiteral("Guaranteed"), AValue); }
    void SetProvisional(int AValue) { SetClientValue(QStringLiteral("Provisional"), AValue); }
    void SetWaitinglists(int AValue) { SetClientValue(QStringLiteral("Waitinglists"), AValue); }
    void SetDayrooms(int AValue) { SetClientValue(QStringLiteral("Dayrooms"), AValue); }
    void SetPaxAllotment(int AValue) { SetClientValue(QStringLiteral("PaxAllotment"), AValue); }

private:
    int NullAsMinusOne(const QString& AField) const
    {
        const QVariant value = ActiveDataset().FieldByName(AField);
        return value.isNull() ? -1 : value.toInt();
    }
    void SetClientValue(const QString& AField, int AValue);
};

} // namespace vendrix
