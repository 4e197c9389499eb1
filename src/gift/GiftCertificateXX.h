#pragma once
// The controller of the gift certificate list: the certificates still open with
// their expiry, balance, folio, buyer and card, filtered by type, expiry day and
// hotel. A prolongation moves each chosen certificate's expiry on by calendar
// months and logs it, one short unit of work per certificate; a chain-wide
// certificate is then prolonged at the chain's service, and a refusal (or no
// answer) there puts
// the old expiry back and removes the log row, so both sides keep the same date.
// A cancellation posts the certificate's balance back (payment 16, the number as
// the line's note) on a new open sales folio the list holds by the folio's lease
// from its first cancellation until CloseFolio; each line is a unit of its own.

#include "data/framework/BaseXX.h"
#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenFX.h"

#include <memory>

namespace vendrix {

class TFolioFX;

class TGiftCertificateXX : public TBaseXX {
public:
    TGiftCertificateXX();
    ~TGiftCertificateXX() override;
    QString ClassName() const override { return QStringLiteral("TGiftCertificateXX"); }
    TGiftCertificateMX* MX() const { return FMX.get(); }

    // The list's filter: type ids ("" for every type), the expiry day and how it
    // counts, the hotel's customer number (below 0 for every hotel).
    QString GiftCertificateTypeCSV;
    int HotelCustomerNumber = -1;
    QDate ShowDate;
    TDateSearchMode ShowDateType = dsmAll;
    TGiftCertificateStatusSet StatusSet{gcsExpire};

    // Stores the filter and reads the list.
    bool LoadData(TGiftCertificateStatusSet AStatusSet, const QString& AGiftTokenTypeCSV, const QDate& AShowDate,
                  TDateSearchMode AShowDateType, int AHotelCustomerNumber);
    // The manager's list read again on the controller's state with the filter; a
    // failed read leaves the controller read-only.
    bool RefreshData() override;
    // Only while editable: the manager's.
    bool ApplyData() override;
    bool GetModified() override;
    bool ValidateData() override;
    void DiscardData() override {}
    void SetHandleInvalidData(THandleInvalidData AValue) override;
    // The certificate list; null before the first read.
    TBasicClient* List() const;

    struct TProlongRow {
        int Id = 0;
        QString GiftTokenNumber;
        int GiftTokenTypeId = 0;
    };
    // Prolongs each row by AMonths (nothing for 0 or less, nor for a row without a
    // key); the numbers the chain's service refused, whose expiry stays as it was.
    // The list is read again.
    QStringList Prolong(const QList<TProlongRow>& ARows, int AMonths);

    // A new open sales folio of the login's hotel, written in a unit of its own,
    // with its lease taken; true while the lease is held (at once when it is).
    bool CreateFolio();
    // Lets the folio's lease go; the next cancellation makes a new folio.
    void CloseFolio();
    // The cancellation folio; 0 before CreateFolio.
    int FolioNumber() const { return FFolioNumber; }

    enum TCancelOutcome { coCancelled, coNoWare, coNoBalance, coRefused };
    struct TCancelRow {
        QString GiftTokenNumber;
        int GiftTokenTypeId = 0;
    };
    // A card read while the list is shown, linked to certificate AGiftTokenId in a
    // unit of its own (a new card registered with it); a card string that is
    // already a card is in use and links nothing. The list is read again after a
    // link.
    enum TCardLink { clLinked, clInUse, clFailed };
    TCardLink LinkCard(const QString& ACardString, int APK_CardTemplate, int AGiftTokenId, QString& AError);

    // Posts a cancellation line of each row's balance on the folio, in the rows'
    // order: the type's redeem ware names it (any redeem ware for a certificate
    // without a type, or with hsGiftCertificateAllowRedeemOfWrongType); one outcome
    // per row (refused: nothing stands, the chain's refusal included). Nothing is
    // posted without the folio's lease. The list is read again.
    QList<TCancelOutcome> Cancel(const QList<TCancelRow>& ARows);

protected:
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    TCancelOutcome CancelOne(const TCancelRow& ARow);
    // One certificate's new expiry and log row, committed; false without an
    // expiry row.
    bool ProlongOne(const TProlongRow& ARow, int AMonths, QDateTime& AOld, QDateTime& ANew, QDateTime& AAt);
    void UndoProlong(int AId, const QDateTime& AOld, const QDateTime& ANew, const QDateTime& AAt);

    std::unique_ptr<TGiftCertificateMX> FMX;
    std::unique_ptr<TFolioFX> FFolio;
    int FFolioNumber = 0;
};

} // namespace vendrix
