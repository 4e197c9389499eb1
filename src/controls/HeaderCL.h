#pragma once
// The captions under which the hotel shows certain business terms (segment, point
// of sale, purpose code, guest type, registration number, EAN, IATA, passport, cost
// centre, order id and the customer kinds). A hotel may rename them in its
// settings; every grid column, label and report header that shows such a term asks
// here. Read with the chain-wide settings (customer number 0).

#include <QCoreApplication>
#include <QString>

namespace vendrix {

class THeader {
    Q_DECLARE_TR_FUNCTIONS(THeader)

public:
    static QString GetSegmentHeader(bool ASingular);
    static QString GetPOSHeader(bool AShortForm, bool ASingular);
    static QString GetPurposeHeader(bool AShortForm, bool ASingular);
    static QString GetGuestTypeHeader(bool ASingular);
    static QString GetCVRSEHeader(bool ASingular);
    static QString GetEANHeader(bool ASingular);
    static QString GetIATAHeader(bool ASingular);
    static QString GetPassportHeader(bool ASingular);

    static QString GetCostCenterHeader();
    static QString GetOrderIdHeader();
    static QString GetHeaderGuest();
    static QString GetHeaderContactPerson();
    static QString GetHeaderCompany();
    static QString GetHeaderAgency();
    static QString GetHeaderAgent();
    static QString GetHeaderCompanyConcern();
    static QString GetHeaderAgencyConcern();
    static QString GetHeaderSalesChannel();
};

} // namespace vendrix
