#pragma once
// The universal resolver of text-message templates: for each receiver of a list
// (a reservation guest, the kind of address its phone is taken from, and for an
// unpaid invoice its folio and invoice) it reads the reservation without a lock
// and answers each of the 44 tags from it, and makes one resolved message per
// receiver with the receiver's number split into country code and subscriber
// number. Hotel names for the tags come from TSMSTagHelper.

#include "messaging/SMSTags.h"

#include <QString>
#include <memory>

namespace vendrix {

class TDbState;
class TReservationMX;
class TSMSResolverDataList;
class TXStateGuard;

class TSMSTagHelper {
public:
    // The name of the hotel in the hotel list; the signed-in hotel's name when the
    // hotel is not listed or has no name.
    static QString HotelNameByHotelNumber(int AHotelNumber);
    // The same for the hotel of the reservation.
    static QString HotelNameByReferenceNumber(int AReferenceNumber);
};

class TUniversalSMSTagResolver : public TCustomSMSTagResolver {
public:
    // Reads on a state of its own ("SendSMS") that never begins a unit of work.
    explicit TUniversalSMSTagResolver(const TCustomSMSTags& ATags);
    ~TUniversalSMSTagResolver() override;

    // The receivers; not owned.
    TSMSResolverDataList* DataList = nullptr;

    int GenerateCount() const;
    // One item per receiver whose reservation guest could be read (the others are
    // left out), in the list's order; AResults is cleared first.
    void GenerateSMS(const QString& ATagedSMSText, TCustomSMSTagResolverResults& AResults);
    // Reads receiver AIndex; false when there is no such receiver or its
    // reservation guest could not be read.
    bool LoadData(int AIndex);

    // The split receiver number of the last message made.
    const QString& CountryCode() const { return FCountryCode; }
    const QString& PhoneNumber() const { return FPhoneNumber; }

protected:
    QString TagValue(const TSMSTagItem& AItem) override;

private:
    struct TLoaded;
    QString RoomValue(int AUniqueID);
    QString LedgerNotPaidLink() const;

    std::unique_ptr<TXStateGuard> FState;
    std::unique_ptr<TReservationMX> FData;
    std::unique_ptr<TLoaded> FLoaded;
    QString FCountryCode;
    QString FPhoneNumber;
};

} // namespace vendrix
