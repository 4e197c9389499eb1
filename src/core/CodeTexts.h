#pragma once
// Fixed vocabularies that pick lists show and SQL filters use: reservation status,
// reservation type and smoker status with their list forms, the reading of
// reservation numbers, and the e-invoice mapping rules stored with a customer.
// The member order of each enumeration is the number stored in the database.

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

enum TReservationStatus {
    rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative, rsInhouse, rsOutOfHouse, rsCancelled,
    rsNoShow, rsNone
};
using TReservationStatusSet = TEnumSet<TReservationStatus>;

enum TReservationType { rtSingle, rtGroup, rtWalkIn, rtConference, rtMeeting, rtDayRoom, rtOther1, rtOther2, rtNone };
using TReservationTypeSet = TEnumSet<TReservationType>;

enum TSmokerStatus { ssNotSmoker, ssSmoker, ssUnknown };

// Stored in the customer column EfMappingRule as a text of member digits ("046").
enum TEfMappingRule {
    efmrMappingBuyerIDFromAccountNotMail,
    efmrPaymentMeanCreditTransferBanksBic,
    efmrPaymentMeanCreditTransferIBAN,
    efmrPaymentMeanCreditTransferSWISH,
    efmrTransportEInvoice,
    efmrTransportMail,
    efmrTransportPapper
};
using TEfMappingRuleSet = TEnumSet<TEfMappingRule>;

// Each rule whose digit occurs anywhere in the text; other characters are ignored.
TEfMappingRuleSet StrToEfMappingRuleSet(const QString& AText);

namespace TStringRes {

// The members' numbers ascending, joined by ",": {rsConfirmed, rsNoShow} -> "0,8".
QString ReservationStatusToCSV(TReservationStatusSet AStatusSet);
QString ReservationTypeToCSV(TReservationTypeSet ATypeSet);
// "No", "Yes", "Unknown".
QString SmokerToStr(TSmokerStatus ASmoker);
// "no"/"yes" in any case; everything else is ssUnknown.
TSmokerStatus StrToSmoker(const QString& AString);
// "123/2" with "/" gives 123 and 2. The reference number is -999 and the guest
// number -1 when missing or not a number; true when the reference number is
// -998 or more and the guest number 0 or more.
bool SplitReservationNumber(const QString& AResNo, const QString& ADelimiter, int& AReferenceNumber,
                            int& AGuestNumber);

} // namespace TStringRes

} // namespace vendrix
