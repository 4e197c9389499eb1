#pragma once
// The till's side of the chain's gift-token service, one per process: after each
// committed gift-certificate line of a chain-wide type (TTransactionTX's
// OnGiftCertificate) it issues, redeems or cancels the certificate at the service.
// The posting left the rows of a chain-wide issue pending; an answer completes them
// in a short unit of work of their own. A refusal, a transport failure or a SOAP
// fault reverses the line by a correction posting and removes its certificate rows
// in one unit, tells OnMessage (StatusCode 1 issue, 2 redeem, 3 cancel) and raises
// the failure's text, which the charge reports as result code 94. A failing
// reversal is logged and raised with the service's failure. A local type, or
// nobody signed in, calls nothing.

#include "types/GiftCertificateStatus.h"

#include "core/Currency.h"

#include <QString>
#include <functional>

namespace vendrix {

class TTransactionMX;
struct TCharge;
class TDbState;

class TGiftTokenHelper {
public:
    // Raises "TGiftTokenHelper implementation is singleton. Only one instance
    // allowed." when one exists.
    TGiftTokenHelper();
    ~TGiftTokenHelper();
    TGiftTokenHelper(const TGiftTokenHelper&) = delete;
    TGiftTokenHelper& operator=(const TGiftTokenHelper&) = delete;

    // The process's helper, made on first use.
    static TGiftTokenHelper& GetGiftTokenHelper();

    // The after-charge event of a gift-certificate line: ACharge takes the line's
    // note (the certificate's number); a chain-wide certificate is told to the chain.
    void DoGiftCertificate(TTransactionMX* ASender, TCharge& ACharge);

    // Called after a refusal, with StatusCode set.
    std::function<void(TGiftTokenHelper&)> OnMessage;
    int StatusCode = 0;

    // Whether the chain lets the certificate be redeemed: gcsIssue with the
    // balance left in AAmount, or the status the service named (AAmount its
    // negative number).
    static TGiftCertificateStatus GetGiftTokenStatus(int AGlobalHotelId, int ALocalHotelId,
                                                     const QString& AGiftTokenNumber, TCurrency& AAmount);
    // Tells the chain of a certificate's new expiry, AMonths on; true when it agreed.
    static bool ProlongGiftToken(int AMonths, int AGlobalHotelId, const QString& AGiftTokenNumber);

    // The number the service's answer text stands for, read with "." decimals.
    static TCurrency ServiceAmount(const QString& AText);

private:
    void Failed(TDbState* AState, int AStatusCode, const QString& AWhat, const QString& AReason, int ALine);
};

} // namespace vendrix
