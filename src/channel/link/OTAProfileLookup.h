#pragma once
// The guest profiles the channel service keeps, looked up from the customer card
// and the member searches ("customers: channel profiles"): by the customer's
// data at the login hotel's one account with ProfileReadNotifSend
// (OTA_ProfileRead2), or by civil-registry number at the one account of any
// hotel with ReadRQCPRSend (OTA_CPRLookup). The answer is an OTA_ProfileReadRS;
// codes: 97 the call failed (its text), 98 "No OTA channel defined.", 99
// "Multiple OTA channels defined. Only one is allowed".
//
// The service's answers may come double-encoded (UTF-8 read as Windows-1252):
// RepairText undoes that, and only that; a correct text stays as it is.
//
// PostCreate and PostModify (the hostel card's profile after its save) write the
// profile producers' postings (TOTAProfileUpdate) in a unit of work of their
// own, delivered by the outbox sender after its commit; the channel's number of a
// new profile comes with that delivery, so PostCreate answers none.

#include "customers/services/ChannelProfiles.h"

namespace vendrix {

class TOTAProfileLookup : public ICardChannelProfiles {
public:
    bool GetHotelCode(QString& AHotelCode, int& AErrorCode, QString& AErrorText);
    bool GetHotelCodeCPR(QString& AHotelCode, int& AErrorCode, QString& AErrorText) override;
    bool LookupCPR(const QString& AHotelCode, const QString& ACPR, QList<TProfileInfo>& AProfiles, int& AErrorCode,
                   QString& AErrorText) override;
    bool Lookup(const TProfileQuery& AQuery, QList<TProfileInfo>& AProfiles, int& AErrorCode,
                QString& AErrorText) override;
    bool PostCreate(const TProfileUpdate& AUpdate, QString& AExternalNumber, int& AErrorCode,
                    QString& AErrorText) override;
    bool PostModify(const TProfileUpdate& AUpdate) override;

    // The text as it was before its UTF-8 bytes were read as Windows-1252; the
    // text itself when it is no such reading.
    static QString RepairText(const QString& AText);
    // The profiles of an OTA_ProfileReadRS, in document order, read from the
    // elements of the OTA namespace alone. Another root, or one of another or no
    // namespace, is logged and refused (EXML), as is a text that is not XML.
    static QList<TProfileInfo> ParseProfiles(const QString& AXml);
};

} // namespace vendrix
