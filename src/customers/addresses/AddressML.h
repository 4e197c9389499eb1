#pragma once
// The logic behind a folio window's address panel: which addresses the folio can
// bill to and which one it bills to, the customer behind it and its contact
// persons, the mail rows, EAN number, invoice fee and payment terms, the ledger
// check and the validation before a bill is written. It makes a bill-to address
// from a customer (or refreshes one) and links it to the reservation guest; those
// writes are one short unit of work of their own (or the caller's, when it has one
// running), so a failure leaves no half-written address behind.

#include "customers/addresses/AddressMailListFX.h"
#include "customers/CustomerFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/services/ReservationHeadService.h"
#include "data/framework/BaseML.h"
#include "session/output/OutputKinds.h"
#include "types/AddressType.h"
#include "types/ChosenType.h"
#include "types/ResultCodeFolio.h"
#include "types/YesNo.h"

#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TClonedCursor;
class TPaymentData;
class TqxObserver;

class TAddressML : public TBaseML {
public:
    explicit TAddressML(TDbState* AState = nullptr);
    ~TAddressML() override;
    QString ClassName() const override { return QStringLiteral("TAddressML"); }

    // The named items.
    TReservationAddressFX& Address() { return *FAddress; }
    TCustomerFX& AttentionPerson() { return *FAttentionPerson; }
    TCustomerFX& AddressCustomer() { return *FAddressCustomer; }
    TAddressMailListFX& AddressMail() { return *FAddressMail; }
    // The customer being copied into an address.
    TCustomerFX& UpdateAddressCustomerHelper() { return *FCopyCustomer; }
    // A second cursor over the address list (made on first use while the list is
    // open), so the type sets are worked out without moving the list; none while
    // the list is closed.
    TClonedCursor* CloneAddress();

    // The reservation head of a room or hall folio (set by the folio controller);
    // none for other folios.
    std::optional<TReservationHead> ReservationMain;
    int HotelCustomerNumber() const;
    int HotelNumber() const;
    int LanguageCountryPk();
    // While enabled, moving to another address of the list refreshes the customer,
    // attention persons and mail rows (RefreshAddress).
    bool AfterScrollEnabled() const { return FDisableCount == 0; }
    void SetAfterScrollEnabled(bool AValue);
    bool BillWrittenRestriction() const { return FBillWrittenRestriction; }
    // The customer has more than one EAN number: the folio form lets the user pick.
    std::function<void(TAddressML* Sender)> OnMultipleEAN;

    static TChosenType AddressToCustomerType(TAddressType AAddressType);
    static TAddressType CustomerToAddressType(TChosenType ACustomerType);

    // Makes (or refreshes) the folio's address of the type from the customer and
    // links it to the reservation guest; the address number, 0 when none.
    int AddUpdate(bool ASingle, int AReferenceNumber, int AGuestNumber, int ACustomerNumber, TAddressType AAddressType,
                  const QString& AOverwriteLastName, int AOwnerHouseNumber);
    TYesNo CanUpdateAddress(TDataSet& AFolioClientDS, int ACustomerNumber, bool ARqReplace);
    bool GetNewSet(TAddressTypeSet& AAddressTypeSet, bool AMainPart, bool ASingleRes, int AReference, int AGuest,
                   int ASplitBill);
    bool CanPostLedger();
    bool CanPostLedger(TResultCodeFolioSet& AResultCodeSet);
    bool ValidateAddress(TResultCodeFolioSet& AResultCodeSet, bool ACompanyFormRequired, TOutputDevice AOutputDevice,
                         bool AAllTransactionsPrinted);
    bool UpdateAttention(const QString& AName, int AId, int AIdOld);
    void UpdateEAN();
    void HandlePaymentTerms();
    void Transform();
    void RefreshAddress();
    void DoUpdateInvoiceFee(TPaymentData* ASender);
    void DisableAllControls();
    void EnableAllControls();

    bool ApplyData() override;
    bool RefreshData() override;
    bool GetModified() override;

    static int GetDefaultPaymentAfterMonths();
    static int GetDefaultPaymentAfterDays();
    static bool DebtorAccountShowInFolioAccount();
    static bool UseCustomerDebitorAsBuyersAccount();
    // Forgets the process-wide settings read once (tests, a changed hotel set-up).
    static void ResetProcessCaches();

private:
    TAddressType AddressTypeForCustomer(bool ASingle, TAddressType AAddressType);
    void OpenCopyCustomer(int ACustomerNumber);
    void CopyFromCustomer(QVariantMap& ARow, int ACustomerNumber, int AHotelNumber);
    void ApplyPaymentTerms(QVariantMap& ARow);
    void LinkToReservation(TDbState* AState, int AAddressNumber, int AReferenceNumber, int AGuestNumber,
                           TAddressType AAddressType);
    void WriteAddress(TDbState* AState, const QVariantMap& ARow, bool AInsert);
    void ReopenOn(int AAddressNumber);
    QVariantMap CurrentRow();
    void GetTypeSet(int AGuest);
    TAddressTypeSet DefaultReservationFolioSet();
    bool ListOpen();
    // Orders the attention persons by the hotel's chosen fields.
    void ApplyContactOrder();

    TReservationAddressFX* FAddress = nullptr;
    TCustomerFX* FAttentionPerson = nullptr;
    TCustomerFX* FAddressCustomer = nullptr;
    TAddressMailListFX* FAddressMail = nullptr;
    std::unique_ptr<TCustomerFX> FCopyCustomer;
    std::unique_ptr<TClonedCursor> FCloneAddress;
    std::unique_ptr<TqxObserver> FScrollObserver;
    int FCopyCustomerNumber = 0;
    bool FBillWrittenRestriction = false;
    int FLastCount = -2;
    int FDisableCount = 0;
    std::optional<TAddressTypeSet> FDefaultReservationFolioSet; // read once per panel
    int FPreviousAttentionId = -1;
    int FAddressCustomerNumber = 0;
};

} // namespace vendrix
