#pragma once
// The values of one room booking line as they are entered (the reservation
// vocabulary's line record), apart from ReservationTL.h so that the rooms'
// vocabulary comes only where a line is.

#include "core/Currency.h"
#include "reservations/ReservationTL.h"
#include "rooms/RoomTL.h"

namespace vendrix {

// The values of one room booking line as they are entered, with its four price
// periods: period 1 starts on the arrival, periods 2..4 on the 1-based days Day2..Day4
// after it (below 1: the period is not used).
struct TRoomBookingLineRec {
    int ScreenLine = 0;
    QDateTime Project;
    TReservationStatus TheStatus = rsConfirmed;
    TSmokerStatus Smoker = ssNotSmoker;
    TCurrency CreditMax;
    TNameListSetting NameListSetting = nlsFollowHotelSetup;
    int BookedTypeNumber = 0;
    QString SubType;
    int RoomNumber = 0;
    int NumberOfRooms = 0;
    QDateTime ArrivalDate;
    QDateTime ArrivalTime;
    QDateTime DepartureDate;
    QDateTime DepartureTime;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    int ProductNumber = 0;
    bool PriceOverwritten2 = false;
    bool PriceOverwritten3 = false;
    bool PriceOverwritten4 = false;
    TCurrency FirstPrice1;
    TCurrency FirstPrice2;
    TCurrency FirstPrice3;
    TCurrency FirstPrice4;
    TCurrency TotalPrice1;
    TCurrency TotalPrice2;
    TCurrency TotalPrice3;
    TCurrency TotalPrice4;
    int ProductNumber2 = 0;
    int ProductNumber3 = 0;
    int ProductNumber4 = 0;
    int Day2 = 0;
    int Day3 = 0;
    int Day4 = 0;
    quint16 SplitBillNumber1 = 0;
    quint16 SplitBillNumber2 = 0;
    quint16 SplitBillNumber3 = 0;
    quint16 SplitBillNumber4 = 0;
    TCurrency Price;
    TCurrency TotalPrice;
    bool PriceOverwritten = false;
    QString AllotmentName;
    int MarketSegment = 0;
    int PointOfSale = 0;
    int GuestType = 0;
    int PurposeCode = 0;
    int MethodOfPayment = 0;
    int Splitbill = 0;
    QString PassPortNumber;
    TAddressType DiscountCustomerType = atNone;
    TCurrency CancellationPercent;
    QString AltResNo;
    int CurrencyNumber = 0;
    TCurrency LastCurrencyRate;
    int FK_CampaignCode = 0;
    bool AutoPlusProduct = false;
    int FK_ReservationGroup = 0;
    TOverbookedAcceptedType OverbookAccepted = oatNotAsked;
    QString GroupName;
    QString KeyPinCode;
};

} // namespace vendrix
