#pragma once
// The controller of the gift certificate list: the certificates still open with
// their expiry, balance, folio, buyer and card, filtered by type, expiry day and
// hotel. A prolongation moves each chosen certificate's expiry on by calendar
// months and logs it, one short unit of work per certificate; a chain-wide
// certificate is then prolonged at the chain's service, and a refusal (or no
// answer) there puts
// the old expiry back and removes the log row, so both sides keep the same date.

#include "data/framework/BaseXX.h"
#include "gift/GiftTokenFX.h"

#include <memory>

namespace vendrix {

class TGiftCertificateXX : public TBaseXX {
public:
    TGiftCertificateXX();
    ~TGiftCertificateXX() override;
    QString ClassName() const override { return QStringLiteral("TGiftCertificateXX"); }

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
    bool RefreshData() override;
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

private:
    // One certificate's new expiry and log row, committed; false without an
    // expiry row.
    bool ProlongOne(const TProlongRow& ARow, int AMonths, QDateTime& AOld, QDateTime& ANew, QDateTime& AAt);
    void UndoProlong(int AId, const QDateTime& AOld, const QDateTime& ANew, const QDateTime& AAt);

    std::unique_ptr<TGiftTokenFX> FList;
};

} // namespace vendrix
