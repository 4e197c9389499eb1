#pragma once
// The number series set-up: per kind of number (bills and invoices,
// reservations, cancellations, gift certificates) whether each hotel counts on
// its own or the chain shares one series, and the counters of the five series,
// corrected upwards in a grid. Loading only shows what a save would make: new
// per-hotel rows wait in the grid with their start values, and the folding of
// per-hotel series into a chain-wide one happens inside the save, so nothing is
// written before the user saves.

#include "data/framework/BaseXX.h"
#include "numbers/IdentityType.h"

namespace vendrix {

class TIdentityMX : public TBaseMX {
public:
    explicit TIdentityMX(TDbState* AState = nullptr);
    ~TIdentityMX() override;
    QString ClassName() const override { return QStringLiteral("TIdentityMX"); }

    // Shows the rows of the five series; the series in ASet get a row per hotel
    // (planned, written by the save), the others are to be folded chain-wide.
    bool RefreshData(TDbState* AState, TIdentityTypeSet ASet);
    bool RefreshData() override { return false; }
    void DiscardData() override {}
    // Inside the caller's transaction: folds, creates and corrects the rows.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override;
    bool GetModified() override;
    // Every row's counter within its bounds; the refused rows are listed in the
    // validation list with the message to show.
    bool ValidateData() override;
    std::vector<TBasicClient*> Clients() override;

    // The lowest value the counter of a row may take.
    int GetLowestPossible(TIdentityType AIdentityType, int AHotelCustomerNumber);
    // The message refusing a counter typed into the row at ARecNo, or "".
    QString CheckRowCounter(int ARecNo, const QVariant& AValue);

private:
    int HotelNumberOfRow() const;
    std::unique_ptr<TExtQuery> FSelection;
    TIdentityTypeSet FSet;
    TIdentityTypeSet FFold;
};

class TIdentityXX : public TBaseXX {
public:
    TIdentityXX();
    QString ClassName() const override { return QStringLiteral("TIdentityXX"); }
    TIdentityMX* MX() const { return FIdentityMX.get(); }

    // The chain's four choices: which kinds each hotel numbers for itself.
    bool LoadData(bool AInvoiceSerie, bool AReservationSerie, bool ACancelReservationSerie, bool AGiftCertSerie);
    bool RefreshData() override;
    bool ApplyData() override;
    bool GetModified() override;
    bool ValidateData() override;
    void SetHandleInvalidData(THandleInvalidData AValue) override;

protected:
    std::vector<TBasicClient*> Clients() override;

private:
    std::unique_ptr<TIdentityMX> FIdentityMX;
    bool FInvoiceSerie = false;
    bool FReservationSerie = false;
    bool FCancelReservationSerie = false;
    bool FGiftCertSerie = false;
};

} // namespace vendrix
