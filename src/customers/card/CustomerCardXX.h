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

#include "core/ServicePoint.h"
#include "customers/card/CardChangeSet.h"
#include "customers/card/CardInput.h"
#include "customers/card/CardPerHotel.h"
#include "customers/card/CustomerCardTL.h"
#include "session/LoginInfo.h"

#include <QMap>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>
#include <memory>
#include <optional>

namespace vendrix {

class TCustomer;
class TCustomerCardXX;
class TDbState;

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

// The fields whose edits the card compares with the customer as loaded.
enum TCardField : int {
    cfSegment,
    cfPOS,
    cfPurpose,
    cfGuestType,
    cfSalesman,
    cfBillDevice,
    cfYield,
    cfCountry,
    cfZipCode,
    cfWeb,
    cfFlagA,
    cfFlagB,
    cfFlagC,
    cfFlagD,
    cfTitle,
    cfPaymentAtCheckin,
    cfOnlineBookingAllowed,
    cfAddress1,
    cfAddress2,
    cfAddress3,
};
constexpr int CardFieldCount = cfAddress3 + 1;

// The writers of the card's pages, in the order a save runs them.
enum TCardWriterStep : int {
    cwsPayTV,
    cwsCourses,
    cwsAddressHidden,
    cwsNotes,
    cwsMailAddresses,
    cwsEANs,
    cwsPicture,
    cwsLocations,
    // The channel accounts deleted on the "OTA" page, with their send actions.
    cwsChannelAccounts,
    cwsAttachments,
    cwsLongStay,
    cwsCategories,
    cwsLinks,
    cwsAllotments,
    // The order book's turnover moved to another customer at a deactivation.
    cwsTurnOver,
    // The identity cards, the preferences and the consents waiting for the save,
    // then the commit step's own writes (a hotel's set-up, a new guest's consents).
    cwsCards,
    cwsPreferences,
    cwsConsents,
    // The rooms the customer owns, written last of the pages.
    cwsRooms,
    cwsCommitStep,
};
constexpr int CardWriterStepCount = cwsCommitStep + 1;

// What a page's writer is given: the save's unit of work and the row written in it.
struct TCardSaveContext {
    TDbState* State = nullptr;
    TCustomer* Row = nullptr;
    int CustomerNumber = 0;
    bool NewCustomer = false;
};
using TCardSaveWriter = std::function<void(TCardSaveContext&)>;
// What a page copies into each customer of a multi-customer save, in the save's
// unit of work; AContactPerson tells a contact person among them.
using TCardMultiCopier = std::function<void(TCardSaveContext&, bool AContactPerson)>;

// A customer whose profile the channel must hear of: its newsletter consent
// changed, or its mail address changed while it has that consent.
struct TCardProfileChange {
    int CustomerNumber = 0;
    QString OldMailAddress;
};
// Called inside the save's unit of work: the channel keeps its messages there and
// sends them once the unit is committed, so a rolled-back save sends nothing.
using TCardProfileChanges = std::function<void(TDbState* AState, const QList<TCardProfileChange>& AChanges)>;

// The bottom commands that save.
enum TCardSaveCommand : int { cscSaveAndExit, cscSave, cscOkSave };

class TCustomerCardXX {
public:
    static TServicePoint<TCardProfileChanges>& ProfileChanges();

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

    // ------------------------------------------------ shared routines
    // Whether AText is an amount between AMinimum and AMaximum.
    static bool CheckNumber(const QString& AText, double AMinimum, double AMaximum);
    // NumberCheck: empty when the edit's text passes (an empty text does), else the message.
    static QString NumberCheck(const QString& AText, double AMinimum, double AMaximum);
    // The code of the installation's country (hsCountryCode holds its number); "DK" without one.
    static QString DefaultCountryCode();
    // 0: no phone check, 1: a phone or a mobile, 2: a phone.
    static int PhoneCheckMode();
    // Whether the card may keep a typed phone number (checked for the country
    // code): an invalid one or a missing required one is refused with a message,
    // one that only seems wrong is kept when the user confirms it.
    static bool ValidatePhoneNumber(const QString& ACaption, const QString& ANumber, const QString& ACountryCode,
                                    bool ARequired);
    // Keys a phone edit takes: control keys, the blank, "+" and digits.
    static bool PhoneKeyAccepted(QChar AKey);
    // The other customers with the phone number, named in a message the user
    // closes; true to go on (nobody listed, or the message closed with OK).
    bool DuplicatePhoneCheck(const QString& APhone);
    // The hotel number's text after an edit: not a number of at least 0 is "-1".
    static QString HotelNumberEdited(const QString& AText);
    // Whether a chain hotel may take the number: 1..9 and its tenfold, and a
    // multiple of 10 and its tenth, never both.
    static bool HotelNumberAllowed(int ANumber);
    // Leaving the hotel number: empty when the number may be kept, else the warning.
    QString HotelNumberRefusal(const QString& AText) const;
    // The city of the zip code in the country (empty without a country); when the
    // register has several, AChoose picks one (none: the register's first).
    using TCityChooser = std::function<std::optional<QString>(const QString& AZipCode, int ACountryNumber)>;
    static QString FillCityFromZipCode(const QString& AZipCode, int ACountryNumber, const TCityChooser& AChoose);
    // Grid order: whole numbers other than 0 by value, else texts without case,
    // an empty cell after a filled one; negative: A first.
    static int CompareGridRows(const QString& AA, const QString& AB, bool ADescending);
    // An order-book row: an amount goes to its cell and, but for the bonus
    // column 18, to the total column 17.
    static void AddToTurnoverCell(QVector<TCurrency>& ARow, int AColumn, const TCurrency& AAmount);
    static void AddToCountCell(QVector<int>& ARow, int AColumn, int ACount);
    // A payment term as stored: 0 below 1 (or not a number), at most 32767.
    static int StoredPaymentTerm(const QString& AText);
    // An online mode into ARow's column; the default mode (-1) leaves it empty
    // and nothing is written when it holds the mode already.
    static void SetOnlineMode(TCustomer& ARow, int AColumn, int AMode);
    // Whether the user may edit this chain hotel's own values.
    bool IsEditableChainHotel() const;

    // ------------------------------------------------ per-hotel values
    // Edits of several customers at once record per hotel what changed.
    bool MultiSelect = false;
    void SetArrayOfCustomers(const QList<int>& ACustomers, const QList<int>& AHotelItems);
    TCustomerChangesPerHotelList& ChangesPerHotel() { return FChangesPerHotel; }
    // The hotel selector's item: the hotel number it carries (-1 "All"), none
    // while nothing is selected.
    void SetSelectedItem(std::optional<int> AHotelNumber) { FSelectedItem = AHotelNumber; }
    // The chosen hotel for the per-hotel values: 0 but on a multi-property database.
    int SelectedHotelNumber() const;
    // That hotel's customer number (0 when it has none), which its settings are read for.
    int SelectedHotelCustomer() const;
    // OnChange of a registered control (and of the shared agreement boxes).
    void EditExtSingleONProductChange(QObject* ASender);
    enum THotelValuesKind { hvkAgreements, hvkProducts };
    // Keeps AShown for the hotel on screen and answers the values of the chosen
    // hotel; nothing moves when the chosen hotel is already on screen.
    TCardHotelValues SwitchHotelValues(THotelValuesKind AKind, const TCardHotelValues& AShown);
    // Keeps AShown for the hotel on screen (nothing before its page was shown).
    void StoreShownHotelValues(THotelValuesKind AKind, const TCardHotelValues& AShown)
    {
        StoreHotelValues(AKind, AKind == hvkAgreements ? FDiscountHotelNumber : FProductHotelNumber, AShown);
    }
    // The selector chose another hotel: a hotel change alone never changes the card.
    void HotelSelected(std::optional<int> AHotelNumber);
    // The values the card holds for a hotel (as loaded until changed).
    TCardHotelValues HotelValues(int AHotelNumber);
    // The order book's hotel filter: "-1" outside a multi-property database.
    QString OrderBookHotelFilter() const;

    // ------------------------------------------------ field edits
    // The family rule: ADiffers is whether the control now differs from the
    // customer as loaded; AAlways marks the card changed whatever it holds.
    // Returns whether the field's marker shows (only when editing several).
    bool FieldEdited(TCardField AField, bool ADiffers, bool AAlways = false);
    bool FieldChanged(TCardField AField) const { return FFieldChanged[AField]; }
    // A click on the smoker icon: AStatus moves on (TSmokerStatus's cycle); the
    // card changes when it had or the status differs from the customer's.
    // Returns whether the job title's change marker shows (editing several).
    bool SmokerClicked(int& AStatus);
    bool SmokerChanged() const { return FSmokerChanged; }
    // Country closed up: the zip code counts as changed with the country.
    bool CountryEdited(bool ACountryDiffers, bool AZipDiffers);
    // Leaving the zip code: true when the city is to be looked up again.
    bool ZipCodeLeft(const QString& AZipCode);
    // The values the flag fields suggest, one read for all four.
    static QStringList FlagLookups();

    // ------------------------------------------------ checks and save
    // What the card held as loaded, for the controls a window does not show.
    TCardInput InputAsLoaded() const;
    // The checks in their order; false at the first that fails (its message shown,
    // ErrorCode set, FailedControl names the control to focus).
    bool ValidateInputAndAssign(const TCardInput& AInput);
    bool ErrorCode() const { return FErrorCode; }
    QString FailedControl() const { return FFailedControl; }
    // The page the failed check asks for (the consents after the newsletter question).
    std::optional<TCardTab> FailedTab() const { return FFailedTab; }
    const TCardValues& Values() const { return FValues; }
    // The field write into ARow (in its edit mode), AMode "Insert" or "Edit".
    void FieldValuesIntoCustomer(TCustomer& ARow, const TCardInput& AInput, const QString& AMode);
    // A page's writer, run by every save in its step's place.
    void SetSaveWriter(TCardWriterStep AStep, TCardSaveWriter AWriter);
    // A page's copy into every customer of a multi-customer save, run in its step's place.
    void SetMultiCopier(TCardWriterStep AStep, TCardMultiCopier ACopier);
    // Checks, then writes everything in one unit of work; the outside effects
    // follow its commit. False when a check failed or the save was refused or
    // failed (the error shown): nothing is written and the edits stay.
    bool Save(const TCardInput& AInput, TCardSaveCommand ACommand);
    // After "Save+&Exit" or "Save" of a new chain hotel: the number series are to be set up.
    bool NumberSeriesWanted() const { return FNumberSeriesWanted; }
    // Deactivate / Reactivate: only the flags change; the save writes them.
    void ButtonMarkRecordAsDeletedClick();
    // Called when a deactivation is confirmed (the identity cards ask their question).
    std::function<void()> OnDeactivated;
    // Run after a save's commit, in the order added, with what was saved; what
    // they report is shown after the unit of work and never undoes the save.
    void AddAfterSave(std::function<void(const TCardSaveContext&)> AStep) { FAfterSave.push_back(std::move(AStep)); }
    bool MarkedAsDeleted() const { return FMarkAsDeleted; }
    bool CustomerRestored() const { return FCustomerRestored; }
    QString DeactivateCaption() const;
    QString DeactivateHint() const;
    // Close: a changed card asks to save first; true when the card closes (a
    // Yes whose save fails keeps it open).
    bool CloseCard(const TCardInput& AInput);

    // ------------------------------------------------ several customers at once
    // With MultiSelect and the selection (SetArrayOfCustomers): asks, then copies
    // what the user changed on the base customer into every selected customer in
    // one unit of work, each only while this card holds its lease (a customer open
    // elsewhere is skipped and named). A failure writes nothing and is shown.
    // Whatever the outcome the selection is emptied and the card ends.
    bool SaveMultipleCustomers(const TCardInput& AInput);
    // What the last multi-customer save wrote and left.
    struct TMultiSaveResult {
        QList<int> Written;
        // No such customer, or neither a first nor a last name.
        QList<int> Skipped;
        // Open on another card.
        QList<int> Held;
    };
    const TMultiSaveResult& MultiSaveResult() const { return FMultiSaveResult; }
    QList<int> ArrayOfCustomers() const { return FArrayOfCustomers; }
    // The field groups (1..27) a card of customers of these types enables: none
    // for an empty selection.
    static QList<int> MultiEditFieldGroups(const QList<TChosenType>& ATypes);
    static QStringList MultiEditTexts();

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
    static QStringList SaveTexts();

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
    bool FSmokerChanged = false;
    int FCloseCode = cccNone;

    void Fail(const QString& AControl, const QString& AText);
    bool Ask(const QString& AText);
    void WriteHotelValues(TCustomer& ARow);
    void StoreHotelValues(THotelValuesKind AKind, int AHotelNumber, const TCardHotelValues& AShown);

    TCustomerChangesPerHotelList FChangesPerHotel;
    QList<int> FArrayOfCustomers;
    std::optional<int> FSelectedItem;
    int FProductHotelNumber = -666;
    int FDiscountHotelNumber = -666;
    // The per-hotel values the card holds, and those it loaded.
    QMap<int, TCardHotelValues> FHotelValues;
    QMap<int, TCardHotelValues> FHotelValuesLoaded;
    std::array<bool, CardFieldCount> FFieldChanged{};
    std::array<TCardSaveWriter, CardWriterStepCount> FWriters;
    std::array<TCardMultiCopier, CardWriterStepCount> FMultiCopiers;
    TCardValues FValues;
    bool FErrorCode = false;
    QString FFailedControl;
    std::optional<TCardTab> FFailedTab;
    QList<TCardProfileChange> FProfileChanges;
    TMultiSaveResult FMultiSaveResult;
    void CopyIntoTarget(TCustomer& ATarget, bool AContactPerson, const TCardInput& AInput);
    bool FMarkAsDeleted = false;
    bool FCustomerRestored = false;
    bool FWebLoginExists = false;
    bool FNumberSeriesWanted = false;
    std::vector<std::function<void(const TCardSaveContext&)>> FAfterSave;
};

} // namespace vendrix
