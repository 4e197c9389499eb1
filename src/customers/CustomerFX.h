#pragma once
// The business object of the Customer table: every party the suite deals with,
// the chain's hotels among them (customers of the hotels' kind). Named selections
// build the statement (the caller opens); class functions answer one question
// about one customer on their own query; the two shared hotel lists translate
// between hotel numbers and hotel customer numbers in memory.

#include "core/SystemCL.h"
#include "customers/links/CustomerLinkFX.h"
#include "data/sets/DataSet.h"
#include "schema/fx/BaseCustomerFX.h"
#include "types/ChosenType.h"
#include "types/ResultCodeFolio.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace vendrix {

struct TCustomerSearchCriteria;

enum THotelSortOrder { hsoNumber, hsoName };
enum TCustomerColorNumber { ccnHotelNumber, ccnCustomerNumber };

struct TCustomerPhoneNumbers {
    QString Phone;
    QString Cell;
    QString CountryCode;
};

// ---------------------------------------------------------------- links and updates: types
// The columns a caller wants from the linked-customer selections.
enum TCustomerFieldType {
    cftAll,
    cftCustomerNumber,
    cftFullName,
    cftPhoneNumber,
    cftFaxNumber,
    cftEmail,
    cftFirstName,
    cftLastName,
    cftCustomerType,
    cftTitle,
    cftCellPhoneNumber,
};
using TCustomerFieldTypeSet = TEnumSet<TCustomerFieldType>;

enum TCustomerSelectOption { csoExcludeDeleted };
using TCustomerSelectOptionSet = TEnumSet<TCustomerSelectOption>;

// What the customer clean-up procedure reports (its time spent as the server
// gives it; core/Dialog.h has the deletion message's own TDeleteInfo).
struct TCustomerDeleteInfo {
    int Deleted = 0;
    int TotalRowsAffected = 0;
    QDateTime TimeSpent;
};

enum TReportSortMode { rsmNone, rsmReferenceNumber, rsmCustomerNumber, rsmDateStamp };

// The hotels of a hotel picker, each marked as chosen or not, in memory only.
class TCheckedHotelsClientDataset : public TRowSet {
public:
    TCheckedHotelsClientDataset();
};

class TCustomerFX : public TBaseCustomerFX {
public:
    explicit TCustomerFX(TDbState* AState = nullptr);

    // ------------------------------------------------------------ phone search copies
    // The customer keeps a copy of each phone number as the search compares it
    // (TCustomerSearch::CompactPhone: PhoneNumberCompact, CellPhoneNumberCompact),
    // indexed, so a search by the beginning of a number walks a key range.
    // Writes the copies of every stored customer; gives the number of customers.
    static int FillCompactPhones(TDbState& AState);
    // The same for one customer, in AState (a writer that changed its phones).
    static void UpdateCompactPhones(TDbState* AState, int ACustomerNumber);
    // The contact persons linked to the firm that are deactivated (ADeleted) or
    // active, by customer number.
    static QList<int> LinkedContactPersons(TDbState* AState, int AFirm, bool ADeleted);
    // Deactivates (ADeleted, dated ADate) or restores the contact persons
    // linked to the firm.
    static void SetLinkedContactPersonsDeleted(TDbState* AState, int AFirm, bool ADeleted, const QDate& ADate);
    // The customer's attachment of the file group (its signature file), read on the
    // caller's state; -1 when it has none.
    static int SignatureFileAttachment(TDbState* AState, int ACustomerNumber, int AFileGroup);
    // The text of a filter on an owner's room list: the owner's rooms, or with
    // AAvailable the rooms of no owner; of one hotel when AHotelNumber is 0 or more.
    // The filter itself is a function of the rows; the text names it.
    static QString RoomsFilterText(bool AAvailable, int ACustomerNumber, int AHotelNumber);
    void DeriveWrittenValues() override;
    void DeriveClientValues(TBasicClient& AClient) override;

    // ------------------------------------------------------------ kinds
    // Kind n is in the set when the digit n occurs in the text.
    static TChosenTypeSet CSV2CustomerTypeSet(const QString& ACSVStr);

    // ------------------------------------------------------------ hotel selections
    void SelectHotelsOnly();
    void SelectHotelBasics();
    void SelectHotelsExtended();
    void SelectHotelsByLocation(int ALocationID);
    void SelectHotelsByLocationCSV(const QString& ALocationIdCSV);
    void SelectWithHotelsChecked(const QString& AHotelList, int AUserIdNumber, THotelSortOrder ASortOrder);
    void SelectWithHotelsCheckedSortedByName(const QString& AHotelList);
    void SelectWithPersonelHotel(int AUserIdNumber);
    void SelectForSharedHotels();
    void SelectHotelNumberExists(int AHotelNumber);
    void SelectStayLocationNumber(int AHotelNumber);
    void OrderByHotelNumber();
    void OrderByLastName();
    void OrderByFlagD();

    // ------------------------------------------------------------ the shared hotel lists
    static TCustomerFX& SharedHotels();
    static TCustomerFX& SharedHotelsLogin();
    static void ResetSharedHotels();
    // A value of a hotel that its bills print (its EAN, mail address, currency),
    // read by ARead once and kept as long as the shared hotel list that holds the
    // hotel's row: the hotel's data is read once a session, not once a bill.
    static QVariant SharedHotelValue(int ACustomerNumber, const QString& AName, const std::function<QVariant()>& ARead);
    static bool ShowAllInHotelList();
    static bool GetCustomerNumberFromHotelNumber(int AHotelNumber, int& ACustomerNumber);
    static bool GetHotelNumberFromCustomerNumber(int ACustomerHotelNumber, int& AHotelNumber);
    static QString GetCustomerNumbersFromHotelNumbers(const QString& AHotelNumbers);
    static QString GetHotelNumbersFromCustomerNumbers(const QString& ACustomerHotelNumberCSV);
    static QString GetHotelNameFromHotelNumber(int AHotelNumber);
    static QString LookupHotelOrgNoByCustomerNumber(int AHcn);
    static bool GetDIBSHotelIDFromHotelNumber(int AHotelNumber, int& ADIBSHotelID);
    static bool GetLocalGiftTokenNumberFromHotelNumber(int AHotelNumber, int& ALocalGiftTokenNumber);
    // One line per hotel: first name, ", ", last name; the hotel number beside it.
    static void HotelsOnlyAsStrings(QStringList& AHotelList, QList<int>& AHotelNumbers);
    static std::unique_ptr<TCheckedHotelsClientDataset> CreateCheckedHotelDataset(const QString& AHotelList,
                                                                                  bool AShowAllHotels);
    // Clears the hotel number and local-hotel mark of every hotel row on the
    // caller's state; the caller commits.
    static void ResetAllHotels(TDbState* AState);
    static bool HotelNumberExists(int AHotelNumber);
    static int GetHotelNumberFromLastName(const QString& ALastName);
    static QString GetLocalHotelName();
    static bool AllowLocalHotelSetting(TChosenType ACustomerType);
    static bool IsFennvikSweden();
    // The statements of the three above as they send them, so that each one can be
    // checked on every engine.
    static QString HotelNumberFromLastNameSQL();
    static QString LocalHotelCountSQL();
    static QString FennvikSwedenCountSQL();
    static quint32 CustomerColor(int ANumber, TCustomerColorNumber ACustomerColorNumber);
    static int GetStayLocationNumber(int AHotelNumber);

    // Instance operations on an open hotel query.
    bool LocateHotel(int AHotelNumber);
    bool LocateByHotelCustomerNumber(int AHotelCustomerNumber);
    int HotelNumberByCustomerNumber(int AHotelCustomerNumber);
    void InsertAllItem();

    // ------------------------------------------------------------ single-customer lookups
    static bool Exists(int ACustomerNumber);
    // The highest customer number stored (0 without customers), read on AState.
    static int HighestCustomerNumber(TDbState* AState);
    static QString GetLastName(int ACustomerNumber);
    static QString GetKeyCode(int ACustomerNumber);
    static bool GetNotWanted(int ACustomerNumber);
    static bool GetPDFConversion(int ANumber);
    static bool InvoiceFeeOn(int ACustomerNumber);
    static int GetInvoiceAutoSettingID(int ACustomerNumber);
    static TChosenType GetCustomerTypeNumber(int ACustomerNumber);
    static TChosenType GetChosenType(int ANumber);
    static int GetCustomerSplitBill(int ACustomerNumber);
    static int GetCustomerSplitBill(TDbState* AState, int ACustomerNumber);
    static int GetCustomerGuestTypeNumber(TDbState* AState, int ACustomerNumber);
    static int GetCustomerPurposeCodeNumber(TDbState* AState, int ACustomerNumber);
    static QString GetFlagD(TDbState* AState, int ACustomerNumber);
    static QString GetMemberCard(TDbState* AState, int ACustomerNumber);
    static void GetSegmentAndPOS(int ACustomerNumber, int& ASegment, int& APOS);
    static bool IsCustomerMarkedAsDeleted(int ACustomerNumber);
    static bool IsAnonymized(int ACustomerNumber);
    static QString GetDebitorAccount(int ACustomerNumber);
    static int GetBonusPaymentNumber(int ACustomerNumber, int AHotelNumber);
    static int GetMaxCustomerNumber(TDbState* AState);

    // Composed texts.
    static bool GetCustomerFullName(int ACustomerNumber, QString& AFullName, bool AExtended);
    static QString GetCustomerRoomOwnerInfo(int ACustomerNumber);
    static QString GetLanguage(int ACustomerNumber, int& ACountryNumber);
    static QString GetCustomerOnAllotment(int AAllotmentNumber, int AHotelNumber);
    static TCustomerPhoneNumbers GetReservationAddressPhoneNumber(int AReferenceNumber, int AGuestNumber);
    static QString GetCellOrLandlinePhoneNumber(int AReferenceNumber, int AGuestNumber);

    // Customers found by another key; -1 (0 for the loyalty id) when none.
    static int GetCustomerNumberFromCVRNumber(const QString& ACVRNumber, TChosenType ACustomerType);
    static int GetCustomerNumberFromPhoneNumber(const QString& APhoneNumber, TChosenType ACustomerType);
    static int GetCustomerNumberFromMemberCardNumber(const QString& ANumber, TChosenType ACustomerType);
    static int GetCustomerNumberFromExternalID(const QString& AExternalID);
    static int GetCustomerNumberFromFlagD(TDbState* AState, const QString& AFlagD);
    static int GetCustomerNumberFromBestWestern(int ABWRID);

    static bool CustomerHasSignatureFile(int ACustomerNumber);
    // APersonelNumbers: a comma list of user numbers, checked to be numbers.
    static int CustomersByPersonelCount(const QString& APersonelNumbers, bool ANegate);
    // The other customers holding either card number; empty when none.
    static QStringList GetMemberCardSiblings(int AID, const QString& AValue1, const QString& AValue2);

    // Instance operations on an open query.
    bool LocateById(int AValue);
    QString GetAllAsCSV(const QString& AFieldName);
    QString GetFullName(int ASwitchFirstLastAttentionName) const;
    bool CanPostLedger(bool ACheckDeptorAccount) const;
    bool CanPostLedger(TResultCodeFolioSet& AResultCodeSet, bool ACheckDeptorAccount) const;

    // ------------------------------------------------------------ links (CustomerFXLinks.cpp)
    // Each replaces the statement; the caller opens. Deleted customers are left
    // out unless said otherwise.
    // The customers below aCustomerNumber (every customer's when 0 or less) by
    // links of that type: CustomerNumber, FullName; by last name.
    void SelectLink(int ACustomerNumber, TCustomerLinkType ALinkType);
    // The same as a prepared statement with CustomerNumber (0 = every customer)
    // and LinkTypeNumber set through the typed writes before each open; adds
    // FirstName and LastName.
    void SelectLink();
    // The customers of which the customer is a contact person.
    void SelectUpLinks(int ACustomerNumber);
    // The customers linked to the customer in either direction by that type, each
    // once, with contact columns and the default mail address.
    void SelectLinks(int ACustomerNumber, TCustomerLinkType ALinkType);
    // Every customer at either end of a link of that type.
    void SelectLinkTypes(TCustomerLinkType ALinkType);
    // The customer links (type 0) in both directions; UPLINK 1 where the customer
    // is the upper end.
    void SelectLinkedCustomers(int ACustomerNumber);
    // The link tree that holds the customer: its topmost customers found upwards,
    // then every customer below them by links of the given types, with Selected 1
    // on the customer itself (left out without AIncludeCustomer). Cycles end; a
    // walk stops LinkTreeDepthLimit links away in either direction.
    void SelectLinkRecursive(int ACustomerNumber, TCustomerLinkTypes ALinkTypes, bool AIncludeCustomer);
    static constexpr int LinkTreeDepthLimit = 100;
    void SelectCustomersLinkedToMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType);
    void SelectCustomersLinkedToByMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType);
    void SelectMyContactPersons(int ACustNo, TCustomerFieldTypeSet AFieldSet, TCustomerSelectOptionSet AOptions);
    void SelectMyCompanies(int ACustNo, TCustomerFieldTypeSet AFieldSet, TCustomerSelectOptionSet AOptions);
    void SelectCustomersWhereIAmContactPerson(int ACustNo, TCustomerFieldTypeSet AFieldSet);
    void SelectAllContactPersons();
    // The contact persons carrying an outside id, deleted ones included, for the
    // customer-firm export.
    void SelectContactPersonsGrindal();
    // The live customers linked by type 0 in both directions.
    static int LinkNumber(int ACustomerNumber);
    static int GetCompanyLinkNumber(int ACustomerNumber);
    // Both empty when the customer does not exist.
    static void LinkInfo(int ACustomerNumber, QString& AIATA, QString& APhone);

    // ------------------------------------------------------------ updates and guards (CustomerFXUpdates.cpp)
    // Writes run on the caller's state, which commits.
    static void AlterStatus(TDbState* AState, int ACustomerNumber, int AValue);
    // The flag updates leave a locked customer (LockedCustomers) unchanged; a
    // flag never set counts as off. True when the row changed.
    static bool AlterAddressHidden(TDbState* AState, int ACustomerNumber, bool AValue);
    static bool AlterGDPRMailBlocked(TDbState* AState, int ACustomerNumber, bool AValue);
    static bool AlterNoMandatoryEmail(TDbState* AState, int ACustomerNumber, bool AValue);
    // Whether the hotel still has live reservations arriving on the system date or later.
    static bool BlockDeletion(int AHotelNumber);
    // Whether the customer's deleted mark may change: always for a customer that
    // is no hotel; a hotel row only for the support login, when it is not the
    // local hotel and BlockDeletion of its hotel number is false.
    static bool AllowChangeOfStatus(int ANumber, bool AIsMasterLogin);
    // Whether the customer is the guest address of a guest not yet checked out.
    static bool NotAllCheckedOut(TDbState* AState, int ACustomerNumber);
    static void CopyAllotments(TDbState* AState, int ABaseCustomer, int ATargetCustomer, int AHotelNumber);
    static void CopyAttachments(TDbState* AState, int ABaseCustomer, int ATargetCustomer);
    // Runs the procedure DeleteInvalidCustomers when one is registered (else
    // nothing runs and the counts are 0). Without a state it takes one of its own,
    // committed only when the procedure ran.
    static TCustomerDeleteInfo DeleteInvalidCustomers(TDbState* AState = nullptr);
    // A contact person from the customer firm's system: a new customer number of
    // the customer series, the phone number cut to 30 characters, the point of
    // sale named by aPOS (else hsDefaultPOS with aUseDefaultPOS).
    void GrindalInsert(const QString& AExternalID, const QString& AFirstName, const QString& AMiddlename,
                       const QString& ALastName, const QString& APhoneNumber, const QString& APOS,
                       const QString& ADeleted, bool AUseDefaultPOS);
    // Updates the contact persons with that outside id (an empty id is refused);
    // aDeleted "True" marks them deleted. Returns the rows changed.
    int GrindalUpdate(const QString& AExternalID, const QString& AFirstName, const QString& AMiddlename,
                      const QString& ALastName, const QString& APhoneNumber, const QString& APOS,
                      const QString& ADeleted, bool AUseDefaultPOS);
    // The customers anonymised from the start of AFromDate's day to the end of
    // AToDate's; at most AMaxNumberOfRecords rows when above 0.
    void SelectForGDPRReport(const QDateTime& AFromDate, const QDateTime& AToDate, int AMaxNumberOfRecords,
                             TReportSortMode AReportSortMode);

    // ------------------------------------------------------------ selections
    void SelectAllActive();
    void SelectByCustomerType(TChosenType ACustomerType);
    void SelectWithCountry();
    void SelectWithGeographic();
    // AGeographics: a comma list of geographic numbers, checked to be numbers.
    void SelectGeographics(const QString& AGeographics);
    void SelectForFollowupBox(int AFollowupNumber, int ACustomerNumber);
    void SelectForCustomerReport();
    // ARoomNumbers: a comma list of room numbers, checked to be numbers.
    void SelectOwnerCustomer(const QString& ARoomNumbers, int AHotelNumber);
    void SelectBestWestern(int ACustomerNumber);
    void SelectBestWestern(int AReferenceNumber, int AGuestNumber);
    void SelectCustomerByBestWestern(int ABWRID);
    void SelectBonusPayment();
    void SelectCustomersByPersonelCount(const QString& APersonelNumbers, bool ANegate);
    void SelectPrepared();

    // ------------------------------------------------------------ customer search
    // The search's result columns and criteria (CustomerSearchFX.h), built into this
    // query; AVisibleFields is not used. The caller opens.
    void SelectSearchResult(const TCustomerSearchCriteria& ACriteriaProxy, const QString& AVisibleFields = QString());
    // The same search through the procedure GettingCustomerSearchResult, with its
    // twenty parameters bound; the caller opens. aState is not used: the query runs
    // on its own state. aCriteria must be empty (conditions are built in code).
    void Search(TDbState* AState, quint8 AIncludeDeleted, quint8 AIncludeLinkRecords, quint8 AExcludeSalesChannels,
                quint8 ASwitchNameOrder, quint8 ACustomerType, int ARoomNumber, int ACustomerNumber,
                const QString& AFirstName, const QString& ALastName, const QString& APhone, const QString& AMobile,
                const QString& AMemberCard, const QString& AMemberCardEncrypted, const QString& AIATANumber,
                const QString& ACompanyNumber, const QString& ADebtorAccount, const QString& AMailAddress,
                const QString& AEAN, const QString& ACardString, const QString& ACriteria);

private:
    void SetSelect(const QString& AProcName, const QString& AText);

    // The linked-customer builder of the selections with a field set.
    enum TLinkDirection { ldToCustomer, ldFromCustomer };
    void SelectLinkedBy(int ACustNo, TCustomerLinkType ALinkType, TLinkDirection ADirection,
                        TCustomerFieldTypeSet AFieldSet, TChosenType ACustType, TCustomerSelectOptionSet AOptions);
    // The columns of an imported contact person; the point of sale named by aPOS,
    // else hsDefaultPOS with aUseDefaultPOS, else none.
    void SetContactPersonColumns(const QString& AFirstName, const QString& AMiddlename, const QString& ALastName,
                                 const QString& APhoneNumber, const QString& APOS, bool AUseDefaultPOS);
};

} // namespace vendrix
