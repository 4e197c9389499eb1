#pragma once
// The central channel service as the simulator plays it. Each request is read as
// an IOrvantaDirect call: its path, SOAPAction, operation (the body's first
// element) and arguments (that element's children, by local name). Every call is
// written to the journal, one JSON object a line (time, operation, arguments, echo
// token, whether it was applied, path, action and the envelope as it came), before
// it is answered.
//
// A message is applied once per echo token: a repeat of a token already applied
// is answered as success and journalled as not applied. Calls without an echo
// token are applied each time.
//
// The answer is the operation's result element: empty (success) for a text
// operation, "true" for a Boolean one, with the out parameters of the profile and
// loyalty operations, unless the fault script holds an entry for the operation.
// The script is a JSON file ({"faults": [{"operation", "fault", "text"}]}) read at
// each call; the first entry of the operation is played and taken out of the file.
// Its faults: "text" (the result is the entry's text, the service's error),
// "soapFault" (a SOAP fault with the text), "http500" (status 500 without a fault),
// "silence" (no answer; the connection is held until the client gives up),
// "dropped" (the answer cut off half-way and the connection closed), and three
// answers of HTTP 200 that are no answer to the call, after which the call is
// not applied (journalled as not applied, its echo token still new): "emptyBody"
// (a Body without an element), "otherResponse" (the response of the operation
// the entry's text names, with its result) and "noResult" (the operation's
// response without its result).
//
// A PullExecute of an OTA_HotelProductRQ is answered with an OTA_HotelProductRS
// under the request's EchoToken: without products, or with those of a
// "products" entry (its text a JSON array of {"roomTypes": [[code, name], ...],
// "ratePlans": [[code, name], ...]}); an "otaError" entry answers an OTA_ErrorRS
// under that EchoToken with the entry's text as its ErrorMessage. A "profile"
// entry gives a profile read (OTA_ProfileRead2, OTA_CPRLookup) the entry's text
// as its profileInfo (an OTA_ProfileReadRS).
//
// Given a database, the journal line of a notification also holds, as
// "document", the OTA document the service composes for it (see Documents.h).
//
// With --loyalty <opening balance> it keeps loyalty books: every card (or mail
// address, without a card) starts at the opening balance; an
// OTA_LoyaltyCertificateRedemption asks the balance (getBalance), redeems the
// amount (refused with error code 1 beyond the balance) under the external id
// "EXT-" and the echo token, or gives back the redemption of an externalId. A
// repeated echo token gets the first answer again and moves nothing. Each journal
// line then holds the books ("books": balance by card). Without it the answer is
// a fixed balance 12.34567 and external id "EXT-9".

#include "Documents.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace channelsim {

enum class TDelivery { Whole, Silence, Dropped };

struct TAnswer {
    int Status = 200;
    QByteArray Body;
    TDelivery Delivery = TDelivery::Whole;
};

class TSimulator {
public:
    TSimulator(QString ANamespace, const QString& AJournal, QString AScript, const QString& ADatabaseFile = {},
               const QString& ALoyaltyOpening = {});

    // The answer of one HTTP request (its headers and body as they came).
    TAnswer Handle(const QByteArray& ARequest);

private:
    struct TFault {
        QString Kind;
        QString Text;
    };
    TFault TakeFault(const QString& AOperation);
    QByteArray Envelope(const QByteArray& ABody) const;

    QString FNamespace;
    QFile FJournal;
    QString FScript;
    QSet<QString> FApplied;
    TComposer FComposer;
    // The loyalty books: each card's (or mail address's) balance, the
    // redemptions by external id, and the outputs answered per echo token.
    QByteArray Loyalty(const QJsonObject& AArguments, const QString& AEchoToken, bool AApplied);
    bool FBooks = false;
    double FOpening = 0;
    QHash<QString, double> FBalances;
    QHash<QString, std::pair<QString, double>> FRedemptions;
    QHash<QString, QByteArray> FLoyaltyAnswers;
};

// Operations whose result is a Boolean.
bool IsBooleanOperation(const QString& AOperation);

} // namespace channelsim
