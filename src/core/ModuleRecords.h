#pragma once
// The fixed-layout records that the suite's modules hand each other: a request to
// open something in another module (541 bytes) and a mail handed to the mail
// program (268 bytes). The other modules read these bytes as they are, so the
// layouts are packed little-endian with texts as short strings (a length byte and up
// to 255 characters in the Windows-1252 code page) and dates as day counts since
// 30 December 1899 in a 64-bit float.

#include "core/SystemCL.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vendrix {

// The request kinds; the ordinal is the record's first byte.
enum TCommunicationAction {
    caPostStay, caPostProvision, caOpenReservation, caNewReservation, caRefreshTablePlan, caOpenFolio,
    caReportRoomsPrice, caReportRooms, caReportLabels, caReportNameTags, caReportRegistrationCard, caReportFirmDay,
    caOpenFolioInvoice, caReportArrival, caReportInhouse, caReportDeparture, caReportGroup, caReportBookingStatus,
    caReportOccupancy, caReportWareplan, caReportHall, caReportCleaningList, caManagementProducts,
    caReportCourseReport, caReportWareplanMainCourseRefSearch, caOrvantaEmail, caManagementChannels,
    caManagementChannel
};
constexpr int CommunicationActionCount = caManagementChannel + 1;
// The request kind's own name, as logs write it ("caOpenFolio").
QString CommunicationActionName(TCommunicationAction AAction);

// The module's fixed name: the name others find it under and its program's name.
QString ModuleName(TProgramPart APart);

// A date-time as the records carry it (0 for an invalid value) and back.
double DateTimeToRecordDate(const QDateTime& AValue);
QDateTime RecordDateToDateTime(double AValue);

// A short string: the length byte and 255 characters of Windows-1252, padded with
// zeros. Longer texts are cut at 255 characters; characters the code page lacks
// become "?".
QByteArray ToShortString(const QString& AText);
// The text of a 256-byte short string (nothing past its length byte counts).
QString FromShortString(const QByteArray& ABytes);

// The request to another module.
struct TCommunicationRecord {
    static constexpr int Size = 541;

    TCommunicationAction Action = caPostStay;
    qint32 ReferenceNumber = 0;
    qint32 GuestNumber = 0;
    qint32 CustomerNumber = 0;
    double StartDate = 0;
    double EndDate = 0;
    QString ReferenceNumberStr;
    QString GuestNumberCSV;

    QByteArray Encode() const;
    // The record of exactly Size bytes whose action is known; nothing otherwise.
    static std::optional<TCommunicationRecord> Decode(const QByteArray& ABytes);
};

// The mail handed to the mail program: the id under which it was stored.
struct TMailCommunicationRecord {
    static constexpr int Size = 268;

    qint32 MailXchangeID = 0;
    qint32 LoginHotelCustomerNumber = 0;
    qint32 Value = 1; // always 1

    QByteArray Encode() const;
    // The record of exactly Size bytes; nothing otherwise.
    static std::optional<TMailCommunicationRecord> Decode(const QByteArray& ABytes);
};

} // namespace vendrix
