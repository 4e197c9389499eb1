#pragma once
// A stand-in online payment gateway on 127.0.0.1 for the payment tests: HTTPS
// with a certificate made for the run (trusted through CAFile()), one request at a
// time on its own thread. It keeps the books of each payment (authorised,
// captured, cancelled and refunded amounts) and answers GetPaymentInformation and
// PaymentFunction (CAPTURE, REFUND, CANCEL) as the gateway does: flat JSON
// requests whose members are all strings, answers with "apiResultCode",
// "apiResultText" and an "amounts" object. A wrong access token is answered 401.
// Faults, each for the next request of one function:
// - HttpError: status 500 with a JSON error naming the gateway's text;
// - NotJson: status 200 with an HTML page;
// - Late: the call is booked, but the answer is held until the client has given
//   up and left (a lost answer);
// - HttpErrorAfterBooking: the call is booked, then answered as HttpError;
// - OkWithoutAmounts: the call is booked, then answered {"apiResultCode": "0",
//   "apiResultText": "OK"} without amounts;
// - OkWithoutBooking: answered as OkWithoutAmounts, nothing booked.
// Untrusted(): from then on the server shows another certificate, one CAFile()
// does not hold; a client that checks it sends nothing.

#include "core/Currency.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

namespace vendrix {

class TPaymentGatewayServer {
public:
    struct TRequest {
        QByteArray Method;
        QByteArray Target; // path and query
        QByteArray ContentType;
        QByteArray Body;
    };
    struct TBooks {
        TCurrency Authorized, Captured, Cancelled, Refunded;
        int Captures = 0;
        int Refunds = 0;
    };
    enum TFault { gfHttpError, gfNotJson, gfLate, gfHttpErrorAfterBooking, gfOkWithoutAmounts, gfOkWithoutBooking };

    explicit TPaymentGatewayServer(QString AAccessToken);
    ~TPaymentGatewayServer();
    TPaymentGatewayServer(const TPaymentGatewayServer&) = delete;
    TPaymentGatewayServer& operator=(const TPaymentGatewayServer&) = delete;

    // "https://127.0.0.1:<port>/gateway/".
    QString BaseAddress() const;
    QString CAFile() const;

    void AddPayment(const QString& APaymentId, TCurrency AAuthorized);
    TBooks Books(const QString& APaymentId) const;
    // AFunction: "INFO", "CAPTURE", "REFUND" or "CANCEL"; the fault is played on
    // its next request but ASkip.
    void FaultNext(const QString& AFunction, TFault AFault, int ASkip = 0);
    void Untrusted();

    QList<TRequest> Requests() const;
    // Waits until the server has seen ACount handshakes the client broke off (an
    // untrusted certificate; the client may give up before the server sees it);
    // false when it never does.
    bool WaitForRefusedHandshakes(int ACount) const;
    // What the server found wrong in a request (a member that is no string).
    QStringList Complaints() const;

    struct TPrivate;

private:
    std::unique_ptr<TPrivate> d;
};

} // namespace vendrix
