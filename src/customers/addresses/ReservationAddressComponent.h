#pragma once
// All addresses of one reservation (or of one guest and the guests sharing its
// room line) with their guest links, edited in memory and saved together. The
// link rows lead: moving, counting and filtering are the links', and the address
// rows follow the current link. Inserts and deletes stay in the two client
// datasets until ApplyUpdates, which writes them in the order the apply mode asks
// for (new addresses before their links, removed links before their addresses);
// the caller wraps that in its unit of work.
//
// An address may be shared by several guests and billed by folios: deleting a
// guest's link removes the address row only when no other link (loaded or in the
// database) and no folio refers to it.

#include "customers/CustomerFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "data/framework/OrvantaDatasetPITE.h"
#include "types/AddressType.h"

#include <functional>
#include <memory>

namespace vendrix {

class TqxObserver;

class TReservationAddress : public TOrvantaDatasetPITE {
public:
    explicit TReservationAddress(TDbState* AState = nullptr);
    ~TReservationAddress() override;
    TReservationAddress(const TReservationAddress&) = delete;
    TReservationAddress& operator=(const TReservationAddress&) = delete;

    static QString ClassName() { return QStringLiteral("TReservationAddress"); }

    // ------------------------------------------------------------ the dataset protocol
    TDbState* XState() const override;
    // Ignored while either query is open.
    void SetXState(TDbState* AValue) override;
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    bool Active() const override;
    // Loads (or closes). Without a reference number OnSearchReferenceMissing fires
    // and the component stays closed.
    void SetActive(bool AValue) override;
    // Closes and has the component loaded again as opening does on its next use
    // (a move, a read, a write, either query); meanwhile it counts as open with
    // nothing pending. For an owner that reads its rows back after a write and
    // need not pay for addresses nobody looks at again.
    void OpenOnNextUse();
    int Count() const override;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    using TOrvantaDatasetPITE::Open;
    void Open(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    void LookUp(int AReferenceNumber) { SetSearchReferenceNumber(AReferenceNumber); }
    // Raises: a new address needs a guest and a type.
    void Insert() override;
    // A new address for the guest: a link row (posted) and an address row left in
    // insert state for the caller to fill and Post.
    void Insert(int AGuestNumber, TAddressType AAddressType);
    // Links an existing address to the guest (a posted link row).
    void Insert(int AGuestNumber, int AAddressNumber, TAddressType AAddressType);
    void Edit() override;
    void Browse() override;
    void Post() override;
    void Cancel() override;
    void Delete() override;
    void ApplyUpdates() override;
    // Addresses, then links, whatever the mode.
    void ApplyUpdatesCreateNameList();
    void CommitUpdates() override {}
    void CancelUpdates() override;
    bool UpdatesPending() const;

    // ------------------------------------------------------------ moving and filtering
    bool GotoGuest(int AGuestNumber);
    // Filters the links on the guest and moves to its link of the type.
    bool GotoFirstAddress(TAddressType AType, int AGuestNumber);
    // Another guest linked to the address; -1 when none. Leaves the links unfiltered.
    int GetOtherGuestWithSameAddress(int AGuestNumber, int AAddressNumber);
    // AFilter: conditions "<field> <op> <value>" joined by AND, op one of
    // = <> < > <= >=, value a whole number or a quoted text.
    void FilterSetAndEnable(const QString& AFilter, bool ALocateFirstRow);
    QString Filter() const { return FFilterText; }
    bool Filtered() const;
    void SetFiltered(bool AValue);

    // ------------------------------------------------------------ copies
    void GetAddress(TAddressInfo& AAddressInfo);
    void SetAddress(const TAddressInfo& AAddressInfo);
    TAddressInfo AddressInfo();
    void SetAddressInfo(const TAddressInfo& AValue);
    // A new address of the same type for the guest, filled from the current one.
    // False (and nothing pending from the attempt) when the address row is not
    // browsing or the copy fails.
    bool CopyAddressToGuest(int ACopyToGuestNumber);

    QString FullName(const QString& AFormat) const;
    // The folios billing to the current address (any guest, open or not).
    int FolioCount() const;

    // ------------------------------------------------------------ the linked customer and contact person
    TCustomerFX* Customer();
    void SetCustomer(TCustomerFX* AValue);
    TCustomerFX* ContactPerson();
    void SetContactPerson(TCustomerFX* AValue);

    // ------------------------------------------------------------ properties
    int AddressNumber() const;
    int ReferenceNumber() const;
    int GuestNumber() const;
    TAddressType AddressType() const;
    TDataSetState DSState() const;
    int SearchReferenceNumber() const { return FReferenceNumber; }
    // Taken only while both queries are closed.
    void SetSearchReferenceNumber(int AValue);
    int HotelNumber() const { return FHotelNumber; }
    // Taken only while the address query is closed.
    void SetHotelNumber(int AValue);
    bool IsBWRProfile() const { return FK_BestWestern() > 0; }
    bool SwitchFirstLastAttentionName = false;

    // Edit or insert state only.
    QString Title() const { return Text(QStringLiteral("TITLE")); }
    void SetTitle(const QString& AV) { SetEditing(QStringLiteral("TITLE"), AV); }
    QString Initial() const { return Text(QStringLiteral("INITIAL")); }
    void SetInitial(const QString& AV) { SetEditing(QStringLiteral("INITIAL"), AV); }
    QString FirstName() const { return Text(QStringLiteral("FIRSTNAME")); }
    void SetFirstName(const QString& AV) { SetEditing(QStringLiteral("FIRSTNAME"), AV); }
    QString LastName() const { return Text(QStringLiteral("LASTNAME")); }
    void SetLastName(const QString& AV) { SetEditing(QStringLiteral("LASTNAME"), AV); }
    QString Address1() const { return Text(QStringLiteral("ADDRESS1")); }
    void SetAddress1(const QString& AV) { SetEditing(QStringLiteral("ADDRESS1"), AV); }
    QString Address2() const { return Text(QStringLiteral("ADDRESS2")); }
    void SetAddress2(const QString& AV) { SetEditing(QStringLiteral("ADDRESS2"), AV); }
    QString Address3() const { return Text(QStringLiteral("ADDRESS3")); }
    void SetAddress3(const QString& AV) { SetEditing(QStringLiteral("ADDRESS3"), AV); }
    QString CountryCode() const { return Text(QStringLiteral("COUNTRYCODE")); }
    void SetCountryCode(const QString& AV) { SetEditing(QStringLiteral("COUNTRYCODE"), AV); }
    QString ZipCode() const { return Text(QStringLiteral("ZIPCODE")); }
    void SetZipCode(const QString& AV) { SetEditing(QStringLiteral("ZIPCODE"), AV); }
    QString City() const { return Text(QStringLiteral("CITY")); }
    void SetCity(const QString& AV) { SetEditing(QStringLiteral("CITY"), AV); }
    QString Phone() const { return Text(QStringLiteral("PHONE")); }
    void SetPhone(const QString& AV) { SetEditing(QStringLiteral("PHONE"), AV); }
    QString Fax() const { return Text(QStringLiteral("FAX")); }
    void SetFax(const QString& AV) { SetEditing(QStringLiteral("FAX"), AV); }
    QString EMail() const { return Text(QStringLiteral("EMAIL")); }
    void SetEMail(const QString& AV) { SetEditing(QStringLiteral("EMAIL"), AV); }
    // The stored name; with SwitchFirstLastAttentionName "Berg, Anna" reads "Anna Berg".
    QString AttentionName() const;
    void SetAttentionName(const QString& AV) { SetEditing(QStringLiteral("ATTENTIONNAME"), AV); }
    bool IsNameAutoGenerated() const { return Flag(QStringLiteral("IsNameAutoGenerated")); }
    void SetIsNameAutoGenerated(bool AV) { SetEditing(QStringLiteral("IsNameAutoGenerated"), AV); }
    bool AddressHidden() const { return Flag(QStringLiteral("AddressHidden")); }
    void SetAddressHidden(bool AV) { SetEditing(QStringLiteral("AddressHidden"), AV); }
    bool DoAnonymize() const { return Flag(QStringLiteral("DoAnonymize")); }
    void SetDoAnonymize(bool AV) { SetEditing(QStringLiteral("DoAnonymize"), AV); }
    bool SendReminder() const { return Flag(QStringLiteral("SendReminder")); }
    void SetSendReminder(bool AV) { SetEditing(QStringLiteral("SendReminder"), AV); }
    bool ProvisionPostOnGuest() const { return Flag(QStringLiteral("ProvisionPostOnGuest")); }
    void SetProvisionPostOnGuest(bool AV) { SetEditing(QStringLiteral("ProvisionPostOnGuest"), AV); }
    int FK_BestWestern() const { return Number(QStringLiteral("FK_BestWestern")); }
    void SetFK_BestWestern(int AV) { SetEditing(QStringLiteral("FK_BestWestern"), AV); }
    int AllContactsLinkID() const { return Number(QStringLiteral("AllContactsLinkID")); }
    void SetAllContactsLinkID(int AV) { SetEditing(QStringLiteral("AllContactsLinkID"), AV); }
    int ContactPersonCustomerNumber() const { return Number(QStringLiteral("ContactpersonCustomerNumber")); }
    void SetContactPersonCustomerNumber(int AV) { SetEditing(QStringLiteral("ContactpersonCustomerNumber"), AV); }
    TProvisionType ProvisionType() const { return TProvisionType(Number(QStringLiteral("PROVISIONTYPE"))); }
    void SetProvisionType(TProvisionType AV) { SetEditing(QStringLiteral("PROVISIONTYPE"), int(AV)); }
    QDateTime DateOfBirth() const;
    void SetDateOfBirth(const QDateTime& AV) { SetEditing(QStringLiteral("DateOfBirth"), AV); }
    TCurrency ProvisionRate() const { return Money(QStringLiteral("PROVISIONRATE")); }
    void SetProvisionRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("PROVISIONRATE"), AV); }
    TCurrency AllDiscountRate() const { return Money(QStringLiteral("DISCOUNTRATE")); }
    void SetAllDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("DISCOUNTRATE"), AV); }
    TCurrency RoomDiscountRate() const { return Money(QStringLiteral("RoomDiscountRate")); }
    void SetRoomDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("RoomDiscountRate"), AV); }
    TCurrency MeetingDiscountRate() const { return Money(QStringLiteral("MeetingDiscountRate")); }
    void SetMeetingDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("MeetingDiscountRate"), AV); }
    TCurrency HallDiscountRate() const { return Money(QStringLiteral("HallDiscountRate")); }
    void SetHallDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("HallDiscountRate"), AV); }
    TCurrency PhoneDiscountRate() const { return Money(QStringLiteral("PHONEDISCOUNTRATE")); }
    void SetPhoneDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("PHONEDISCOUNTRATE"), AV); }
    TCurrency PayTvDiscountRate() const { return Money(QStringLiteral("PayTVDiscount")); }
    void SetPayTvDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("PayTVDiscount"), AV); }
    TCurrency OwnerDiscountRate() const { return Money(QStringLiteral("OwnerDiscountRate")); }
    void SetOwnerDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("OwnerDiscountRate"), AV); }
    TCurrency FlatDiscountRate() const { return Money(QStringLiteral("FlatDiscountRate")); }
    void SetFlatDiscountRate(const TCurrency& AV) { SetEditingMoney(QStringLiteral("FlatDiscountRate"), AV); }
    // Below 1 clears the column.
    int CustomerLink() const { return Number(QStringLiteral("LINK")); }
    void SetCustomerLink(int AV);

    // Written whenever the address query is open (the dataset refuses a row that
    // is not being edited).
    QString CompanyForm() const { return Text(QStringLiteral("CompanyForm")); }
    void SetCompanyForm(const QString& AV) { SetOpen(QStringLiteral("CompanyForm"), AV); }
    QString Cell() const { return Text(QStringLiteral("Cell")); }
    void SetCell(const QString& AV) { SetOpen(QStringLiteral("Cell"), AV); }
    QString BuyersOrderID() const { return Text(QStringLiteral("BuyersOrderID")); }
    void SetBuyersOrderID(const QString& AV) { SetOpen(QStringLiteral("BuyersOrderID"), AV); }
    QString BuyersAccount() const { return Text(QStringLiteral("BuyersAccount")); }
    void SetBuyersAccount(const QString& AV) { SetOpen(QStringLiteral("BuyersAccount"), AV); }
    int PaymentAfterDays() const { return Number(QStringLiteral("PaymentAfterDays")); }
    void SetPaymentAfterDays(int AV) { SetOpen(QStringLiteral("PaymentAfterDays"), AV); }
    int PaymentAfterMonth() const { return Number(QStringLiteral("PaymentAfterMonth")); }
    void SetPaymentAfterMonth(int AV) { SetOpen(QStringLiteral("PaymentAfterMonth"), AV); }
    // Below 1 clears the column.
    int CountryNumber() const { return Number(QStringLiteral("CountryNumber")); }
    void SetCountryNumber(int AV) { SetOpenPositive(QStringLiteral("CountryNumber"), AV); }
    int AttentionNumber() const { return Number(QStringLiteral("ContactpersonCustomerNumber")); }
    void SetAttentionNumber(int AV) { SetOpenPositive(QStringLiteral("ContactpersonCustomerNumber"), AV); }
    int ReservationLanguage() const { return Number(QStringLiteral("ReservationLanguage")); }
    void SetReservationLanguage(int AV) { SetOpenPositive(QStringLiteral("ReservationLanguage"), AV); }
    // The stored text (not deciphered); an empty text clears the column.
    QString MemberCardNumber() const { return Text(QStringLiteral("MemberCardNumber")); }
    void SetMemberCardNumber(const QString& AV);
    bool AddressAnonymized() const { return Flag(QStringLiteral("AddressAnonymized")); }

    std::function<void(TReservationAddress*)> OnSearchReferenceMissing;
    std::function<void(TReservationAddress*)> OnIllegalState;

    // The two queries, for readers that bind them to views.
    TReservationAddressFX& AddressFX()
    {
        OpenIfDeferred();
        return *FAddress;
    }
    TReservationAddressXTabFX& LinkFX()
    {
        OpenIfDeferred();
        return *FLinks;
    }

private:
    // Loads the component when OpenOnNextUse left it for its next use.
    void OpenIfDeferred() const;
    TBasicClient& Addresses() const;
    TBasicClient& Links() const;
    bool AddressOpen() const;
    bool LinksOpen() const;
    bool BothOpen() const { return AddressOpen() && LinksOpen(); }
    bool AddressEditing() const;
    QVariant Value(const QString& AField) const;
    QString Text(const QString& AField) const;
    int Number(const QString& AField) const;
    bool Flag(const QString& AField) const;
    TCurrency Money(const QString& AField) const;
    void SetEditing(const QString& AField, const QVariant& AValue);
    void SetEditingMoney(const QString& AField, const TCurrency& AValue);
    void SetOpen(const QString& AField, const QVariant& AValue);
    void SetOpenPositive(const QString& AField, int AValue);
    // Puts the address rows on the current link's address.
    void FollowLink();
    void AddLink(int AGuestNumber, int AAddressNumber, TAddressType AAddressType);
    // Whether anything but the current link refers to the address.
    bool AddressInUse(int AAddressNumber) const;
    TCustomerFX* LinkedCustomer(std::unique_ptr<TCustomerFX>& ACustomer, bool& AReload, const QString& AField);
    void AssignCustomer(TCustomerFX* AValue, std::unique_ptr<TCustomerFX>& ACustomer, const QString& AField);

    std::unique_ptr<TReservationAddressFX> FAddress;
    std::unique_ptr<TReservationAddressXTabFX> FLinks;
    std::unique_ptr<TqxObserver> FLinkObserver;
    std::unique_ptr<TCustomerFX> FCustomer;
    std::unique_ptr<TCustomerFX> FContactPerson;
    bool FReloadCustomer = true;
    bool FReloadContactPerson = true;
    mutable bool FOpenDeferred = false;
    int FReferenceNumber = 0;
    int FGuestNumber = 0;
    TAddressType FAddressType = atNone;
    int FHotelNumber = 0;
    QString FFilterText;
};

} // namespace vendrix
