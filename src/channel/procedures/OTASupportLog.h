#pragma once
// The support log of the OTA exchanges (OTASupportLog): the log bases with an
// entry in a time window, newest first, with their first entry's time and error
// text. Each filter applies only when given: the hotel code, the statuses and
// root types (comma-separated ordinals), the reservation's reference and guest
// numbers (above 0) and the echo token. Every value is bound; the ordinals are
// read as numbers and a list without one selects nothing.

#include <QDateTime>
#include <QString>

namespace vendrix {

class TBaseQuery;

struct TOTASupportLogFilter {
    QDateTime From;
    QDateTime To;
    QString HotelCode;
    QString StatusCSV;
    QString RootTypeCSV;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QString EchoToken;
};

// Sets AQuery's statement and parameters; the caller opens it.
void OTASupportLog(TBaseQuery& AQuery, const TOTASupportLogFilter& AFilter);

} // namespace vendrix
