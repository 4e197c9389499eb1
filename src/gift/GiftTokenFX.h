#pragma once
// The gift certificate store: the certificate rows (GiftToken), their links to
// the posted lines, expiry dates, types and cards, and the named selections the
// lists, the redeem check and the receipts read. A certificate is every GiftToken
// row of one number: the issue row and one row per redeem or cancel posting. Its
// balance is what its posted lines leave (minus the sum of pieces x price of the
// shown lines linked to any of its rows).
//
// Comma lists of type ids reach a statement as a checked text parameter, never as
// SQL text.

#include "schema/fx/BaseGiftTokenExpireFX.h"
#include "schema/fx/BaseGiftTokenFX.h"
#include "schema/fx/BaseGiftTokenProlongLogFX.h"
#include "schema/fx/BaseGiftTokenTransactionsXTabFX.h"
#include "types/GiftCertificateStatus.h"
#include "receipts/ReceiptFX.h"

#include "core/Currency.h"

#include <QDateTime>

namespace vendrix {

// The orders of the gift certificate report.
enum TGiftCertificateSortOrder {
    gcsoUser,
    gcsoGiftCertNumber,
    gcsoIssueDate,
    gcsoRedeemDate,
    gcsoExpireDate,
    gcsoGiftCertTypeIssue,
    gcsoGiftCertTypeRedeem,
    gcsoProlongDate
};

class TGiftTokenTransactionsXTabFX : public TBaseGiftTokenTransactionsXTabFX {
public:
    explicit TGiftTokenTransactionsXTabFX(TDbState* AState = nullptr);
    // The certificate row of the posted line's number; 0 when none.
    static int GetIdFromGlobalTransactionNumber(int AGlobalTransactionNumber, TDbState* AState = nullptr);
};

class TGiftTokenExpireFX : public TBaseGiftTokenExpireFX {
public:
    explicit TGiftTokenExpireFX(TDbState* AState = nullptr);
};

class TGiftTokenProlongLogFX : public TBaseGiftTokenProlongLogFX {
public:
    explicit TGiftTokenProlongLogFX(TDbState* AState = nullptr);
};

class TGiftTokenFX : public TBaseGiftTokenFX {
public:
    explicit TGiftTokenFX(TDbState* AState = nullptr);

    // The shown line of a posting as the chain's service is told about it.
    struct TPostedLine {
        int TransactionNumber = 0;
        int Payment = 0;
        TCurrency Amount;
        int Pieces = 0;
        int WareNumber = 0;
        int GlobalTransactionNumber = 0;
        int FolioNumber = 0;
        int HotelCustomerNumber = 0;
        int UserIdNumber = 0;
        QString Note;
    };
    // The line; TransactionNumber 0 when there is none.
    static TPostedLine PostedLine(int ATransactionNumber, TDbState* AState = nullptr);
    // The pending row of a chain-wide issue under posting AGlobalTransactionNumber
    // becomes issued: GiftTokenNumber the chain's number, GiftTokenNumber2 the
    // local one.
    static void CompleteGlobalIssue(TDbState* AState, int AGlobalTransactionNumber, const QString& AChainNumber,
                                    const QString& ALocalNumber);
    // Removes the certificate rows of posting AGlobalTransactionNumber with their
    // expiry, type, card and posting links.
    static void DeleteGiftToken(TDbState* AState, int AGlobalTransactionNumber);

    // The certificate's remaining balance (procedure GiftTokenGetBalance).
    static TCurrency GetGiftTokenAmount(const QString& AGiftTokenNumber, TDbState* AState = nullptr);
    // The highest number issued at the hotel (-1: at every hotel), the local
    // number of a chain-wide certificate; numbers that are not whole numbers do
    // not count. 0 without one.
    static int GetHighestUsed(int AHotelCustomerNumber, TDbState* AState = nullptr);
    // The ordinals of the set, ascending, joined by ",".
    static QString StatusSetToCSV(TGiftCertificateStatusSet ASet);
    // Issue rows (status 1) of the type.
    static int NumberOfActiveGiftToken(int AGiftTokenTypeId);
    // Whether an active ware redeems gift certificates.
    static bool AnyRedeemWare();
    // Whether certificate ANumber is issued and not yet redeemed (state 1) and its
    // sale's line stands on the bill of folio AFolioNumber.
    static bool IssuedOnFolio(const QString& ANumber, int AFolioNumber);

    // The certificates of the shown line ATransactionNumber: GiftTokenNumber,
    // ExpireDate, Id (type), Text (type).
    void SelectForCheckout(int ATransactionNumber);
    // Id, GiftTokenNumber, ExpireDate, FK_OriginalGlobalTransactionNumber and
    // Status (the highest of the certificate's rows) of the rows whose own status
    // is in the set.
    void SelectByStatusSet(TGiftCertificateStatusSet ASet);
    // One row per certificate row still open (highest status 0, 1 or 6, and no
    // row of a full redeem, a cancel or a redeem elsewhere): Id,
    // GiftTokenNumber, FK_OriginalGlobalTransactionNumber, Status (4 once expired
    // before the business date's midnight), ExpireDate, FolioNumber,
    // GiftTokenTypeId (-1 none), GiftTokenTypeText ("None"), CardString, FullName,
    // Phone, Balance; newest expiry first. ADate above 0 with dsmDate keeps that
    // expiry day, with dsmUntil that day and before; a type list keeps those
    // types (-1 for none); AHotelCustomerNumber 0 or more keeps that hotel's lines.
    void SelectForExpired(const QString& AGiftTokenTypeCSV, const QDate& ADate, TDateSearchMode ADateMode,
                          int AHotelCustomerNumber);
    // The redeem view of a certificate: its rows (GiftTokenNumber, Status,
    // FK_OriginalGlobalTransactionNumber, GiftTokenTypeId, Id, CardString) and,
    // when it expired before now on the business date, each again with status 4
    // and FK_OriginalGlobalTransactionNumber -1; highest status first. Narrowed to
    // the certificate of the number (compared without regard to case) or, with
    // AGiftTokenId above 0, of that row.
    void SelectForRedeem(const QString& AGiftTokenNumber, int AGiftTokenId = 0);

    // The gift certificate report: each issue row (its shown line given, the
    // hotel's line in AHotelCSV) with every redeem, cancel or partial redeem row of
    // its number, one row each (an issue without one once, its redeem columns
    // empty): GiftTokenNumber, StatusIssue, UserIssue, FolioIssue, DateStampIssue,
    // StatusRedeem, UserRedeem, FolioRedeem, DateStampRedeem, GiftTokenTypeText,
    // PriceOverwrite, PriceOverwriteRedeem, ExpireDate, HotelIssue, HotelRedeem,
    // GroupNumber (issuing and redeeming hotel's customer numbers), CardString and
    // GiftTokenBalance. Type ids (-1: no type, always kept) and hotels come as
    // comma lists; a user list keeps the issuing users. A number keeps that
    // certificate whatever the period; otherwise the period applies to the issue
    // day (the set empty or holding gcsIssue), the redeem day (gcsRedeem, gcsCancel,
    // gcsRedeemGlobal) or, with gcsExpire, the expiry day of a certificate never
    // redeemed. A set other than {gcsExpire} keeps the certificates whose state now
    // is in it. AOtherHotel keeps the rows redeemed at another hotel than the
    // issuing one, ordered by the hotel pair; else ASort orders.
    void SelectForGiftCertificateReport(const QString& AGiftTokenTypeCSV, const QString& AHotelCSV,
                                        const QString& AUserIdCSV, const QDate& AFrom, const QDate& ATo,
                                        TGiftCertificateStatusSet ASet, TGiftCertificateSortOrder ASort,
                                        bool AOtherHotel, const QString& AGiftTokenNumber);
    // The prolongations (GiftTokenProlongLog) of issued certificates of the types
    // and hotels, made by the users of the list (empty: by anyone), in the period or
    // of the number: ProlongDate, Old_ExpireDate, New_ExpireDate, GiftTokenNumber,
    // Text (type), FolioIssue, DateStampIssue, UserIdCode, CardString, HotelName.
    // gcsoIssueDate orders by number and issue day, gcsoProlongDate by prolong date;
    // any other order is the database's.
    void SelectForGiftCertificateReportProlong(const QString& AGiftTokenTypeCSV, const QString& AHotelCSV,
                                               const QString& AUserIdCSV, const QDate& AFrom, const QDate& ATo,
                                               TGiftCertificateSortOrder ASort, const QString& AGiftTokenNumber);
};

// GiftTokenGetBalance (AGiftTokenNumber; out AAmount), registered by RegisterGift().
void RegisterGiftTokenProcedures();

} // namespace vendrix
