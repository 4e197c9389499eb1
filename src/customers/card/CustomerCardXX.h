#pragma once
// The customer card without its widgets: how a card opens one customer (or a new
// one), whether it may change it, what it shows of it and how it ends.
//
// Opening an existing customer reads its row once, without a row lock and without
// a unit of work left open, and then takes the customer's lease (kind "customer")
// unless the card is read-only by the user's access or by the Swedish rule for
// the chain's hotels. A lease held elsewhere opens the card read-only after the
// holder is named; any other failure to lock opens it read-only with the error.
// The lease goes when the card closes or is destroyed. A new customer has no row
// and no lease until it is saved. Edits wait in the card's change set; before the
// card is shown to the end (Initialized) nothing the loading does counts as one.

#include "customers/card/CardChangeSet.h"
#include "customers/card/CustomerCardTL.h"
#include "session/LoginInfo.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TCustomer;

// How a card ended: the Tag and modal result its caller reads.
enum TCardCloseCode : int { cccNone = 0, cccClosing = 1, cccCancelled = 2, cccSaved = 6 };

// The settings the card's rules read for one showing.
struct TCardSettings {
    bool PDFConversion = false;
    bool AllowProtection = false;
    bool IsBestWestern = false;
    bool InternalCourseProduction = false;
    bool SEAlwaysVisible = false;
    bool BillExportOutlook = false;
    bool EInvoiceNorwayOrSweden = false;
    bool EnableInetLogin = false;
    bool ShowPreferences = false;
    bool EventsOnCustomer = false;
    bool ExternalOwners = false;
    bool OTAEnabled = false;
    bool VeskLongStay = false;
    bool FiscalPrinterSweden = false;
    // Two or more hotels in the user's hotel list.
    bool SeveralHotels = false;
    // Reads them for the hotel of AChosenHotelCustomer (0: the default hotel) and
    // the login hotel ALoginHotelCustomer.
    static TCardSettings Read(int AChosenHotelCustomer, int ALoginHotelCustomer);
};

// The signed-in user as the card's rules see him.
struct TCardUser {
    int UserIdNumber = 0;
    QString UserName;
    TUserGroup Group = ugNone;
    bool MasterLogin = false;
    int LoginHotelCustomer = 0;
    static TCardUser SignedIn();
};

class TCustomerCardXX {
public:
    TCustomerCardXX();
    ~TCustomerCardXX();
    TCustomerCardXX(const TCustomerCardXX&) = delete;
    TCustomerCardXX& operator=(const TCustomerCardXX&) = delete;

    // ------------------------------------------------ set by the caller before Open
    int CustomerNumber = 0;
    TChosenType CustomerType = ctNotDefined;
    bool NewCustomer = false;
    TAccessLevel AccessLevel = alReadOnly;
    // The card this one was opened from (0: none).
    int OpenFrom = 0;
    TCardPresets Presets;
    // The user and the settings the card works with (the signed-in user and the
    // stored settings unless a caller gives others).
    std::optional<TCardUser> User;
    std::optional<TCardSettings> Settings;

    // ------------------------------------------------ opening
    // Reads the customer, decides the mode, takes the lease and loads the header.
    // False when the card must close: the customer does not exist ("Customer not
    // found" was shown) or the lock table could not be read.
    bool Open();
    bool IsOpen() const { return FOpened; }
    bool ReadOnly() const { return FReadOnly; }
    // Whether this card holds the customer's lease.
    bool Locked() const { return FLocked; }
    // True from the end of the first showing: from then on edits count.
    bool Initialized() const { return FInitialized; }
    void SetInitialized() { FInitialized = true; }

    // ------------------------------------------------ what the card shows
    const TCardHeader& Header() const { return FHeader; }
    const TCardVisibility& Visibility() const { return FVisibility; }
    // Runs the visibility rules again (another hotel chosen).
    void SetVisibilities();
    // "Customer <name>  [<number>]", every "&" doubled.
    QString Caption() const;
    // " <name>  [<number>]".
    QString Caption2() const;
    QString FullName() const;
    // The page the card opens on.
    TCardTab FirstTab() const;
    static QStringList GenderTitles();
    // The page of Alt+ALetter; none when the letter is not one of the card's
    // (AHandled false) or when its page is hidden (AHandled true).
    std::optional<TCardTab> TabForAltKey(QChar ALetter, bool& AHandled) const;
    // The next visible page after ACurrent, or the one before it.
    TCardTab NextVisibleTab(TCardTab ACurrent, bool ABackwards) const;

    // ------------------------------------------------ pages
    using TTabLoader = std::function<void(TCustomerCardXX&)>;
    // The loader of a page, run on its first showing.
    void SetTabLoader(TCardTab ATab, TTabLoader ALoader);
    // The page is shown: its loader runs the first time. True when it ran.
    bool ShowTab(TCardTab ATab);
    bool TabLoaded(TCardTab ATab) const { return FTabLoaded[ATab]; }

    // ------------------------------------------------ edits
    TCardChangeSet& Changes() { return FChanges; }
    // An edit of the user: kept only once the card is initialised and editable.
    void Edit(const QString& AName, const QVariant& AValue);
    bool SomethingChange() const { return FSomethingChange; }
    void SetSomethingChange(bool AValue);

    // ------------------------------------------------ ending
    // Close: the lease goes; Tag and modal result become cccCancelled. A new
    // customer leaves nothing behind.
    void Cancel();
    int CloseCode() const { return FCloseCode; }
    // The customer's row as the card read it (null for a new customer).
    TCustomer* Customer() const { return FCustomer.get(); }

    // The card's texts (exposed for the translation check).
    static QString NotFoundText();
    static QString ReadOnlyText();
    static QString LockFailedText();

private:
    bool LockCustomer();
    void ReleaseLock();
    void LoadHeader();
    void ApplyPresets();
    const TCardUser& CardUser();
    const TCardSettings& CardSettings();

    std::unique_ptr<TCustomer> FCustomer;
    TCardHeader FHeader;
    TCardVisibility FVisibility;
    TCardChangeSet FChanges;
    std::array<TTabLoader, CardTabCount> FLoaders;
    std::array<bool, CardTabCount> FTabLoaded{};
    bool FOpened = false;
    bool FReadOnly = false;
    bool FLocked = false;
    bool FInitialized = false;
    bool FSomethingChange = false;
    int FCloseCode = cccNone;
};

} // namespace vendrix
