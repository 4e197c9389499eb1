/*
 * Holds plain values without any methods: numbers start at 0, flags at false, and texts and
 * date-times start out null. A 0 therefore does not show whether a column was empty or really held
 * 0.
 */
#pragma once
// One hall booking line in memory (a row of ReservationConferenceLine): its start
// and end as date-times, the rest column by column.

#include <QDateTime>
#include <QString>

namespace vendrix {

struct THallLineParam {
    int ReservationConfLineNumber = 0;
    int BookedConferenceRoomTypeNumber = 0;
    int NumberOfRooms = 0;
    QDateTime ArrivalDatetime;
    QDateTime DepartureDatetime;
    int ProductNumber = 0;
    int PackageNumber = 0;
    double Price = 0;
    double TotalPrice = 0;
    int PriceOverWritten = 0;
    int ConferenceRoomSetupNumber = 0;
    int ConferenceRoomNumber = 0;
    int Adults = 0;
    int Children1 = 0;
    int ScreenLine = 0;
    int ReferenceNumber = 0;
    int SchemePattern = 0;
    QString SchemeWeekDays;
    // The table booking statement treats 0 and NULL alike here, as a line that is not linked to
    // another.
    int LinkLineNumber = 0;
    int RebookedUnderLineNumber = 0;
    int TableBooking = 0;
    int ChairNumber = 0;
    int TableStatus = 0;
    int Smoker = 0;
    int HallLinkNumber = 0;
    // 0 also serves for a line without a guest, which is how the table booking statement joins it.
    int GuestNo = 0;
    int Children2 = 0;
    bool AllocationLocked = false;
    QString TableSetupNote;
    bool MeetingSecret = false;
    QString HallSchedulerNote;
    int FK_HallLineLinkNumber = 0;
    bool Plenum = false;
    int FK_ChargeDepartment = 0;
    int ProductNoteNumber = 0;
    QDateTime LastUpdDateStamp;
    int FK_CurrencyCountryNumber = 0;
    double CurrencyRate = 0;
    int MaxPax = 0;
    int HotelNumber = 0;
};

} // namespace vendrix
