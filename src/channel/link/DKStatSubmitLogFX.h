#pragma once
// The submit log (DKStatSubmitLog): one row per logged submission to an outside
// service. The direct-service client writes each SOAP request and answer here;
// what it writes never holds a password, a civil-registration number, a whole
// card number, a phone number or an e-mail address (MaskSecrets, MaskAnswer).

#include "schema/fx/BaseDKStatSubmitLogFX.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TBaseQuery;
class TDbState;

enum TDKStatLogType {
    DKsltDKStat,
    DKsltRidIzavud,
    DKsltRelationManager,
    DKsltRelationManagerKVB,
    DKsltNOStat,
    DKsltNOStatExt,
    DKsltDirectServiceBefore,
    DKsltDirectServiceAfter,
};

// AText with e-mail addresses, civil-registration numbers and phone numbers
// replaced by "*****" and card numbers masked past their first six and last four
// digits, wherever they stand (an answer's text, an escaped document).
QString MaskPersonalNumbers(const QString& AText);

struct TDKStatSubmitLogRow {
    int UserIdNumber = 0;
    int HotelCustomerNumber = 0;
    TDKStatLogType LogType = DKsltDKStat;
    int Year = -1;
    int Month = -1;
    QString XML;
    QString ResponseXML;
    int ResultErrorCode = 0;
    QString ResultErrorDescription;
    QString ExternalReceiptId;
};

class TDKStatSubmitLogFX : public TBaseDKStatSubmitLogFX {
public:
    explicit TDKStatSubmitLogFX(TDbState* AState = nullptr);

    // Writes ARow stamped now in AState's unit of work.
    static void Add(TDbState* AState, const TDKStatSubmitLogRow& ARow);
    // In AState's unit of work: the oldest ARows rows (at most) stamped before
    // ABefore; the number removed.
    static int DeleteOldest(TDbState* AState, const QDateTime& ABefore, int ARows);
    // AXml with the text of every element that carries a secret or a guest's data
    // (passwords, civil-registration and card numbers, e-mail addresses, phone
    // numbers, names and addresses of a profile search) replaced by "*****", and
    // what MaskPersonalNumbers finds elsewhere masked.
    static QString MaskSecrets(const QString& AXml);
    // The answer of AOperation as it is logged: the profile and civil-registry
    // look-ups (OTA_CPRLookup, OTA_ProfileRead2, OTA_ProfileCreate) by their
    // element names only, with the outcome and the error code; every other one
    // masked as a request is.
    static QString MaskAnswer(const QString& AOperation, const QString& AXml);
    // The rows of a log type, of one hotel customer when it is above 0, with the
    // user's code and Success (1 when no error was recorded), by period.
    static void SelectForView(TBaseQuery& AQuery, int AHotelCustomerNumber, TDKStatLogType ALogType);
};

} // namespace vendrix
