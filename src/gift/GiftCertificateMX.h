#pragma once
// The gift certificate manager: the certificate list the list window shows, and
// the class functions that the posting and the windows share.

#include "types/GiftCertificateStatus.h"

#include "core/ServicePoint.h"
#include "data/framework/BaseMX.h"
#include "receipts/ReceiptFX.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace vendrix {

class TBasicClient;
class TDbState;
class TGiftTokenFX;

// The card register's insert of a new card (TCardFX.CardAdd: the card string, the
// change-log entry's number) on the caller's state; the card's key.
using TGiftCardAddEvent = std::function<int(TDbState* AState, const QString& ACardString, int ALogNumber)>;

struct TGiftServices {
    static inline TServicePoint<TGiftCardAddEvent> CardAdd{"gift: card register", "devices"};
};

// The latest certificate of a card and its state.
struct TGiftCardCertificate {
    QString GiftTokenNumber;
    int GiftTokenTypeId = 0;
    TGiftCertificateStatus Status = gcsUnknown;
    // The card's string as stored, for its card number.
    QString CardString;
};

class TGiftCertificateMX : public TBaseMX {
public:
    explicit TGiftCertificateMX(TDbState* AState = nullptr);
    ~TGiftCertificateMX() override;
    QString ClassName() const override { return QStringLiteral("TGiftCertificateMX"); }

    // Reads the list again on AState (the list is made on it at the first call):
    // with gcsExpire in the set the certificates still open by type, expiry day
    // (not asked with dsmAll) and hotel (below 0 every hotel), else the rows of
    // the states of the set. True.
    bool RefreshData(TDbState* AState, TGiftCertificateStatusSet AStatusSet, const QString& AGiftTokenTypeCSV,
                     const QDate& AShowDate, TDateSearchMode AShowDateType, int AHotelCustomerNumber);
    // Writes the list's changes; false before the first read.
    bool ApplyData() override;
    void DiscardData() override {}
    TBasicClient* GetMasterDataset() override { return nullptr; }
    // The list; null before the first read.
    TBasicClient* GetDetailDataset() override;
    void ValidateRowData(TDataSet*) override {}
    // No rule: the earlier errors are dropped.
    bool ValidateData() override;
    std::vector<TBasicClient*> Clients() override;

    // The business date with the server's time of day, moved on by the months of
    // hsGiftCertificateMonth.
    static QDateTime CalcExpireDate();
    // AFrom moved on by AMonths calendar months: a day past the end of the target
    // month becomes its last day; the time of day is kept.
    static QDateTime CalcExpireDate(const QDateTime& AFrom, int AMonths);

    // The hotel whose number series numbers a certificate sold at AHotelCustomerNumber:
    // that hotel with hsGiftCertificateNumberPerHotel, else -1, the chain's.
    static int SeriesHotel(int AHotelCustomerNumber);
    // Why a till sale of the ware at the hotel cannot make its certificate, as the
    // cashier is told (the ware has no gift certificate type; with ANumberDrawn, no
    // row of the number series serves the hotel); empty when it can.
    static QString SaleRefusal(int AWareNumber, int AHotelCustomerNumber, bool ANumberDrawn);

    // The ware a card of the template posts with that payment, for the login's hotel.
    static int GetGiftTokenWare(int APK_CardTemplate, int APayment);
    // Whether the card string is a registered card (its key in AFK_Card); AWareNumber
    // the template's issue ware either way.
    static bool CardAssigned(const QString& ACardString, int APK_CardTemplate, int& AWareNumber, int& AFK_Card);
    // Registers the card when it is new (through the card register, with a log row
    // "Card created - Gift Certificate") and links it to the certificate row, on
    // AState; the caller commits. Raises "no card register" without one.
    static void AssignCard(TDbState* AState, const QString& ACardString, int AGiftTokenId);
    // Whether the card's latest certificate may be redeemed: issued or partly
    // redeemed, never after a cancel or a redeem to the end (whose state it then
    // answers, expired or not); an expired one answers expired. ACertificate keeps
    // the certificate and the state either way (the state is left as given when
    // the card carries none).
    static bool CanRedeem(int AFK_Card, TGiftCardCertificate& ACertificate);
    // The state of certificate ANumber in an open redeem view (compared without
    // regard to case): a cancel or a redeem to the end closes it whatever else its
    // rows say; otherwise its first row's (the highest state, an expiry above the
    // issue). gcsUnknown when the view holds none of its rows.
    static TGiftCertificateStatus ViewStatus(TBasicClient& ARows, const QString& ANumber);

private:
    std::unique_ptr<TGiftTokenFX> FList;
};

} // namespace vendrix
