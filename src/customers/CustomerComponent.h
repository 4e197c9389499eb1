#pragma once
// One customer row of the customer card behind typed properties: it selects the
// row by the criteria its properties hold while it is closed, draws a new
// customer's number from the number series, reads and writes the customer's
// terms of one hotel (CustomerFieldsPerHotel) and follows the company, agency and
// agent links with components of its own.
//
// In RowsLocked mode the component holds the customer's lock (LockedCustomersFX)
// while it is open: the card may take the lock first, otherwise opening takes
// it. No database row lock is taken. When somebody else holds the customer the
// component opens read-only (RowsLocked reads false, ReadOnly true) after telling
// who holds it; every other failure of opening reaches the caller. That message
// is a dialog: a card opens the component in rows-locked mode before its save
// unit of work begins.
//
// How each column reads while closed, when a setter writes it and whether the
// value is kept as the next criterion is one table in CustomerComponentColumns.cpp.

#include "core/CodeTexts.h"
#include "core/Currency.h"
#include "customers/search/CustomerRowFX.h"
#include "customers/search/CustomerSearchFX.h"
#include "data/framework/OrvantaDatasetPITE.h"
#include "session/output/OutputKinds.h"
#include "types/AddressType.h"
#include "types/ChosenType.h"

#include <QDate>
#include <QVariant>
#include <array>
#include <memory>

namespace vendrix {

class TCustomerFieldsPerHotelFX;
class TqxObserver;

// The columns behind the component's column properties.
enum TCustomerColumn {
    ccCustomerNumber,
    ccCustomerTypeNumber,
    ccFirstName,
    ccLastName,
    ccMiddleName,
    ccSuffix,
    ccTitle,
    ccGenderTitle,
    ccAddress1,
    ccAddress2,
    ccAddress3,
    ccZipCodeOverwrite,
    ccCityOverwrite,
    ccPhoneNumber,
    ccCellPhoneNumber,
    ccFaxNumber,
    ccTelexNumber,
    ccWWWAddress,
    ccCompanyNumber,
    ccDigicode,
    ccKeyCode,
    ccIATANumber,
    ccMemberCardNumber,
    ccFlagA,
    ccFlagB,
    ccFlagC,
    ccFlagD,
    ccPassPortNumber,
    ccWindaId,
    ccDebtorAccount,
    ccNBDate,
    ccArchiveDate,
    ccDeletedDate,
    ccEstablishDate,
    ccEmailAsked,
    ccPaymentAtCheckin,
    ccOnlineBookingAllowed,
    ccAnonymized,
    ccAddressHidden,
    ccGDPRMailBlocked,
    ccPDFConversion,
    ccForceAnonymization,
    ccNotWanted,
    ccAllow3rdPartyReservations,
    ccOwnerCalcVATIncluded,
    ccLocalHotel,
    ccMarkAsDeleted,
    ccColourSetting,
    ccCreditMax,
    ccSalesmanNumber,
    ccPaymentAfterDays,
    ccPaymentAfterMonth,
    ccPointOfSaleNumber,
    ccSegmentNumber,
    ccYieldNumber,
    ccPurposeCodeNumber,
    ccGuestTypeNumber,
    ccExternDebitorNumber,
    ccPaymentTypeWareNumber,
    ccBonusPaymentNumber,
    ccLedgerWareNumber,
    ccDIBSHotelID,
    ccSplitBillNumber,
    ccCountryNumber,
    ccRegion,
    ccLanguage,
    ccBestWestern,
    ccCurrencyNumber,
    ccCurrency,
    ccBillTypeNumber,
    ccHotelNumber,
    ccOnlineRates,
    ccOnlineAvailability,
    ccInvoiceFee,
    ccInvoiceAutoSettingId,
    ccMailRule,
    ccMailRuleConfirmations,
    ccDeviceType,
    ccIsSmoker,
    ccEfMappingRule,
};
constexpr int CustomerColumnCount = ccEfMappingRule + 1;

// The kinds of product a customer's hotel terms name, in their column order.
enum TCustomerProductKind {
    cpkSingle = 1,
    cpkGroup,
    cpkConference,
    cpkWalkIn,
    cpkDaymeeting,
    cpkInternet,
    cpkOther1,
    cpkOther2
};

// The product columns of a customer's hotel terms, one per product kind each.
enum TCustomerHotelProduct {
    chpOvernightProduct,
    chpDayProduct,
    chpNextOvernightProduct,
    chpNextDayProduct,
    chpProductChangeDate,
};

// Discounts and provisions of a customer's hotel terms.
enum TCustomerHotelAmount {
    chaDiscountAll,
    chaDiscountFlat,
    chaDiscountRooms,
    chaDiscountHalls,
    chaDiscountMeeting,
    chaPhoneDiscount,
    chaPayTVDiscount,
    chaProvisionBill,
    chaProvisionAccount,
    chaProvisionRestaurant,
};

class TCustomer : public TOrvantaDatasetPITE {
public:
    explicit TCustomer(TDbState* AState = nullptr);
    ~TCustomer() override;
    TCustomer(const TCustomer&) = delete;
    TCustomer& operator=(const TCustomer&) = delete;

    static QString ClassName() { return QStringLiteral("TCustomer"); }

    // ------------------------------------------------------------ the dataset protocol
    TDbState* XState() const override;
    // Closed link components take the state too.
    void SetXState(TDbState* AValue) override;
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    bool Active() const override;
    void SetActive(bool AValue) override;
    int Count() const override;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    void Insert() override { InsertWithCustomerType(ctNotDefined); }
    // A new row with a number drawn from the customer series (the contact
    // persons' own series for ctContactPerson when the setting asks for it).
    void InsertWithCustomerType(TChosenType ACustomerType);
    void Edit() override;
    void Browse() override {}
    void Post() override;
    void Cancel() override;
    void Delete() override;
    // Writes the pending row and then the pending hotel terms, on the component's
    // state; the caller's unit of work holds both.
    void ApplyUpdates() override;
    void CommitUpdates() override;
    void CancelUpdates() override;
    bool Find(int ACustomerNumber);
    // Replaces the select by the criteria held now (only while closed).
    virtual void BuildSelectSQL();
    // The select text and its parameters as the last BuildSelectSQL left them.
    TCustomerRowFX& Query() { return *FQuery; }

    // ------------------------------------------------------------ steering
    bool RowsLocked() const { return FRowsLocked; }
    // Taken only while closed.
    void SetRowsLocked(bool AValue);
    // Opened read-only because somebody else holds the customer; editing raises.
    bool ReadOnly() const { return FReadOnly; }
    TCustomerSearchType CustomerSearchType = csCustomer;
    int SearchCustomerLinkNumber = 0;
    QString CustomerNumbersCSV;
    bool SelectOnlyHotels = false;
    bool IncludeDeleted = false;
    bool ForceReload = false;
    bool SwitchFirstLastAttentionName = false;
    bool SearchByLocalHotel = false;
    int ProductAllotmentHotelNumber = 0;
    QString CustomerTableName() const { return FTableName; }
    // Raises while open.
    void SetCustomerTableName(const QString& AValue);
    TBasicClient& Client() const;
    // -1 while closed.
    int RecordCount() const;
    int IdentityValue() const { return FIdentityValue; }

    // ------------------------------------------------------------ the columns, by the rules of their table
    QVariant Value(TCustomerColumn AColumn) const;
    void SetValue(TCustomerColumn AColumn, const QVariant& AValue);

    int CustomerNumber() const;
    void SetCustomerNumber(int AV) { SetValue(ccCustomerNumber, AV); }
    TChosenType CustomerTypeNumber() const { return TChosenType(Value(ccCustomerTypeNumber).toInt()); }
    void SetCustomerTypeNumber(TChosenType AV) { SetValue(ccCustomerTypeNumber, int(AV)); }
    QString FirstName() const { return Value(ccFirstName).toString(); }
    void SetFirstName(const QString& AV) { SetValue(ccFirstName, AV); }
    QString LastName() const { return Value(ccLastName).toString(); }
    void SetLastName(const QString& AV) { SetValue(ccLastName, AV); }
    QString MiddleName() const { return Value(ccMiddleName).toString(); }
    void SetMiddleName(const QString& AV) { SetValue(ccMiddleName, AV); }
    QString Suffix() const { return Value(ccSuffix).toString(); }
    void SetSuffix(const QString& AV) { SetValue(ccSuffix, AV); }
    QString Title() const { return Value(ccTitle).toString(); }
    void SetTitle(const QString& AV) { SetValue(ccTitle, AV); }
    QString GenderTitle() const { return Value(ccGenderTitle).toString(); }
    void SetGenderTitle(const QString& AV) { SetValue(ccGenderTitle, AV); }
    QString Address1() const { return Value(ccAddress1).toString(); }
    void SetAddress1(const QString& AV) { SetValue(ccAddress1, AV); }
    QString Address2() const { return Value(ccAddress2).toString(); }
    void SetAddress2(const QString& AV) { SetValue(ccAddress2, AV); }
    QString Address3() const { return Value(ccAddress3).toString(); }
    void SetAddress3(const QString& AV) { SetValue(ccAddress3, AV); }
    QString ZipCodeOverwrite() const { return Value(ccZipCodeOverwrite).toString(); }
    void SetZipCodeOverwrite(const QString& AV) { SetValue(ccZipCodeOverwrite, AV); }
    QString CityOverwrite() const { return Value(ccCityOverwrite).toString(); }
    void SetCityOverwrite(const QString& AV) { SetValue(ccCityOverwrite, AV); }
    QString PhoneNumber() const { return Value(ccPhoneNumber).toString(); }
    void SetPhoneNumber(const QString& AV) { SetValue(ccPhoneNumber, AV); }
    QString CellPhoneNumber() const { return Value(ccCellPhoneNumber).toString(); }
    void SetCellPhoneNumber(const QString& AV) { SetValue(ccCellPhoneNumber, AV); }
    QString FaxNumber() const { return Value(ccFaxNumber).toString(); }
    void SetFaxNumber(const QString& AV) { SetValue(ccFaxNumber, AV); }
    QString TelexNumber() const { return Value(ccTelexNumber).toString(); }
    void SetTelexNumber(const QString& AV) { SetValue(ccTelexNumber, AV); }
    QString WWWAddress() const { return Value(ccWWWAddress).toString(); }
    void SetWWWAddress(const QString& AV) { SetValue(ccWWWAddress, AV); }
    QString CompanyNumber() const { return Value(ccCompanyNumber).toString(); }
    void SetCompanyNumber(const QString& AV) { SetValue(ccCompanyNumber, AV); }
    QString Digicode() const { return Value(ccDigicode).toString(); }
    void SetDigicode(const QString& AV) { SetValue(ccDigicode, AV); }
    QString KeyCode() const { return Value(ccKeyCode).toString(); }
    void SetKeyCode(const QString& AV) { SetValue(ccKeyCode, AV); }
    QString IATANumber() const { return Value(ccIATANumber).toString(); }
    void SetIATANumber(const QString& AV) { SetValue(ccIATANumber, AV); }
    QString MemberCardNumber() const { return Value(ccMemberCardNumber).toString(); }
    void SetMemberCardNumber(const QString& AV) { SetValue(ccMemberCardNumber, AV); }
    QString FlagA() const { return Value(ccFlagA).toString(); }
    void SetFlagA(const QString& AV) { SetValue(ccFlagA, AV); }
    QString FlagB() const { return Value(ccFlagB).toString(); }
    void SetFlagB(const QString& AV) { SetValue(ccFlagB, AV); }
    QString FlagC() const { return Value(ccFlagC).toString(); }
    void SetFlagC(const QString& AV) { SetValue(ccFlagC, AV); }
    QString FlagD() const { return Value(ccFlagD).toString(); }
    void SetFlagD(const QString& AV) { SetValue(ccFlagD, AV); }
    QString PassPortNumber() const { return Value(ccPassPortNumber).toString(); }
    void SetPassPortNumber(const QString& AV) { SetValue(ccPassPortNumber, AV); }
    QString WindaId() const { return Value(ccWindaId).toString(); }
    void SetWindaId(const QString& AV) { SetValue(ccWindaId, AV); }
    QString DebtorAccount() const { return Value(ccDebtorAccount).toString(); }
    void SetDebtorAccount(const QString& AV) { SetValue(ccDebtorAccount, AV); }
    QString NBDate() const { return Value(ccNBDate).toString(); }
    void SetNBDate(const QString& AV) { SetValue(ccNBDate, AV); }
    // Stored as 'yyyymmdd'; an invalid date clears.
    QDate ArchiveDate() const { return Value(ccArchiveDate).toDate(); }
    void SetArchiveDate(const QDate& AV) { SetValue(ccArchiveDate, AV); }
    QDate DeletedDate() const { return Value(ccDeletedDate).toDate(); }
    void SetDeletedDate(const QDate& AV) { SetValue(ccDeletedDate, AV); }
    QDate EstablishDate() const { return Value(ccEstablishDate).toDate(); }
    void SetEstablishDate(const QDate& AV) { SetValue(ccEstablishDate, AV); }
    bool EmailAsked() const { return Value(ccEmailAsked).toBool(); }
    void SetEmailAsked(bool AV) { SetValue(ccEmailAsked, AV); }
    bool PaymentAtCheckin() const { return Value(ccPaymentAtCheckin).toBool(); }
    void SetPaymentAtCheckin(bool AV) { SetValue(ccPaymentAtCheckin, AV); }
    bool OnlineBookingAllowed() const { return Value(ccOnlineBookingAllowed).toBool(); }
    void SetOnlineBookingAllowed(bool AV) { SetValue(ccOnlineBookingAllowed, AV); }
    bool Anonymized() const { return Value(ccAnonymized).toBool(); }
    void SetAnonymized(bool AV) { SetValue(ccAnonymized, AV); }
    bool AddressHidden() const { return Value(ccAddressHidden).toBool(); }
    void SetAddressHidden(bool AV) { SetValue(ccAddressHidden, AV); }
    bool GDPRMailBlocked() const { return Value(ccGDPRMailBlocked).toBool(); }
    void SetGDPRMailBlocked(bool AV) { SetValue(ccGDPRMailBlocked, AV); }
    bool PDFConversion() const { return Value(ccPDFConversion).toBool(); }
    void SetPDFConversion(bool AV) { SetValue(ccPDFConversion, AV); }
    bool ForceAnonymization() const { return Value(ccForceAnonymization).toBool(); }
    void SetForceAnonymization(bool AV) { SetValue(ccForceAnonymization, AV); }
    bool NotWanted() const { return Value(ccNotWanted).toBool(); }
    void SetNotWanted(bool AV) { SetValue(ccNotWanted, AV); }
    bool Allow3rdPartyReservations() const { return Value(ccAllow3rdPartyReservations).toBool(); }
    void SetAllow3rdPartyReservations(bool AV) { SetValue(ccAllow3rdPartyReservations, AV); }
    bool OwnerCalcVATIncluded() const { return Value(ccOwnerCalcVATIncluded).toBool(); }
    void SetOwnerCalcVATIncluded(bool AV) { SetValue(ccOwnerCalcVATIncluded, AV); }
    bool LocalHotel() const { return Value(ccLocalHotel).toBool(); }
    // While closed it also switches the local-hotel criterion on or off.
    void SetLocalHotel(bool AV) { SetValue(ccLocalHotel, AV); }
    bool MarkAsDeleted() const { return Value(ccMarkAsDeleted).toBool(); }
    void SetMarkAsDeleted(bool AV) { SetValue(ccMarkAsDeleted, AV); }
    int ColourSetting() const { return Value(ccColourSetting).toInt(); }
    void SetColourSetting(int AV) { SetValue(ccColourSetting, AV); }
    TCurrency CreditMax() const { return Value(ccCreditMax).value<TCurrency>(); }
    void SetCreditMax(const TCurrency& AV) { SetValue(ccCreditMax, QVariant::fromValue(AV)); }
    int SalesmanNumber() const { return Value(ccSalesmanNumber).toInt(); }
    void SetSalesmanNumber(int AV) { SetValue(ccSalesmanNumber, AV); }
    int PaymentAfterDays() const { return Value(ccPaymentAfterDays).toInt(); }
    void SetPaymentAfterDays(int AV) { SetValue(ccPaymentAfterDays, AV); }
    int PaymentAfterMonth() const { return Value(ccPaymentAfterMonth).toInt(); }
    void SetPaymentAfterMonth(int AV) { SetValue(ccPaymentAfterMonth, AV); }
    int PointOfSaleNumber() const { return Value(ccPointOfSaleNumber).toInt(); }
    void SetPointOfSaleNumber(int AV) { SetValue(ccPointOfSaleNumber, AV); }
    int SegmentNumber() const { return Value(ccSegmentNumber).toInt(); }
    void SetSegmentNumber(int AV) { SetValue(ccSegmentNumber, AV); }
    int YieldNumber() const { return Value(ccYieldNumber).toInt(); }
    void SetYieldNumber(int AV) { SetValue(ccYieldNumber, AV); }
    int PurposeCodeNumber() const { return Value(ccPurposeCodeNumber).toInt(); }
    void SetPurposeCodeNumber(int AV) { SetValue(ccPurposeCodeNumber, AV); }
    int GuestTypeNumber() const { return Value(ccGuestTypeNumber).toInt(); }
    void SetGuestTypeNumber(int AV) { SetValue(ccGuestTypeNumber, AV); }
    int ExternDebitorNumber() const { return Value(ccExternDebitorNumber).toInt(); }
    void SetExternDebitorNumber(int AV) { SetValue(ccExternDebitorNumber, AV); }
    int PaymentTypeWareNumber() const { return Value(ccPaymentTypeWareNumber).toInt(); }
    void SetPaymentTypeWareNumber(int AV) { SetValue(ccPaymentTypeWareNumber, AV); }
    int BonusPaymentNumber() const { return Value(ccBonusPaymentNumber).toInt(); }
    void SetBonusPaymentNumber(int AV) { SetValue(ccBonusPaymentNumber, AV); }
    int LedgerWareNumber() const { return Value(ccLedgerWareNumber).toInt(); }
    void SetLedgerWareNumber(int AV) { SetValue(ccLedgerWareNumber, AV); }
    int DIBSHotelID() const { return Value(ccDIBSHotelID).toInt(); }
    void SetDIBSHotelID(int AV) { SetValue(ccDIBSHotelID, AV); }
    int SplitBillNumber() const { return Value(ccSplitBillNumber).toInt(); }
    void SetSplitBillNumber(int AV) { SetValue(ccSplitBillNumber, AV); }
    int CountryNumber() const { return Value(ccCountryNumber).toInt(); }
    void SetCountryNumber(int AV) { SetValue(ccCountryNumber, AV); }
    int Region() const { return Value(ccRegion).toInt(); }
    void SetRegion(int AV) { SetValue(ccRegion, AV); }
    int Language() const { return Value(ccLanguage).toInt(); }
    void SetLanguage(int AV) { SetValue(ccLanguage, AV); }
    int BestWestern() const { return Value(ccBestWestern).toInt(); }
    void SetBestWestern(int AV) { SetValue(ccBestWestern, AV); }
    int CurrencyNumber() const { return Value(ccCurrencyNumber).toInt(); }
    void SetCurrencyNumber(int AV) { SetValue(ccCurrencyNumber, AV); }
    int Currency() const { return Value(ccCurrency).toInt(); }
    void SetCurrency(int AV) { SetValue(ccCurrency, AV); }
    int BillTypeNumber() const { return Value(ccBillTypeNumber).toInt(); }
    void SetBillTypeNumber(int AV) { SetValue(ccBillTypeNumber, AV); }
    int HotelNumber() const { return Value(ccHotelNumber).toInt(); }
    void SetHotelNumber(int AV) { SetValue(ccHotelNumber, AV); }
    int OnlineRates() const { return Value(ccOnlineRates).toInt(); }
    void SetOnlineRates(int AV) { SetValue(ccOnlineRates, AV); }
    int OnlineAvailability() const { return Value(ccOnlineAvailability).toInt(); }
    void SetOnlineAvailability(int AV) { SetValue(ccOnlineAvailability, AV); }
    int InvoiceFee() const { return Value(ccInvoiceFee).toInt(); }
    void SetInvoiceFee(int AV) { SetValue(ccInvoiceFee, AV); }
    int InvoiceAutoSettingId() const { return Value(ccInvoiceAutoSettingId).toInt(); }
    void SetInvoiceAutoSettingId(int AV) { SetValue(ccInvoiceAutoSettingId, AV); }
    int MailRule() const { return Value(ccMailRule).toInt(); }
    void SetMailRule(int AV) { SetValue(ccMailRule, AV); }
    int MailRuleConfirmations() const { return Value(ccMailRuleConfirmations).toInt(); }
    void SetMailRuleConfirmations(int AV) { SetValue(ccMailRuleConfirmations, AV); }
    TOutputDevice DeviceType() const { return TOutputDevice(Value(ccDeviceType).toInt()); }
    void SetDeviceType(TOutputDevice AV) { SetValue(ccDeviceType, int(AV)); }
    TSmokerStatus IsSmoker() const { return TSmokerStatus(Value(ccIsSmoker).toInt()); }
    void SetIsSmoker(TSmokerStatus AV) { SetValue(ccIsSmoker, int(AV)); }
    TEfMappingRuleSet EfMappingRule() const;
    void SetEfMappingRule(const TEfMappingRuleSet& AV);

    // Guests and contact persons by first and last name (in the order the setting
    // asks for); everybody else by the last name, which holds the whole name.
    QString FullName() const;
    void SetFullName(const QString& AV) { FFullName = AV; }
    // The visible numbers of the rooms the customer owns, comma-separated ("12,14");
    // stored as the rooms' six-digit keys.
    QString RoomOwner() const;
    void SetRoomOwner(const QString& AV);

    // ------------------------------------------------------------ the customer's terms of ProductAllotmentHotelNumber
    // The products of a kind (and the day from which the next ones apply): -1 when
    // the hotel has no row for the customer, 0 when not set; below 1 clears.
    int HotelProduct(TCustomerHotelProduct AColumn, TCustomerProductKind AKind);
    void SetHotelProduct(TCustomerHotelProduct AColumn, TCustomerProductKind AKind, int AV);
    // 0 without a row.
    TCurrency HotelAmount(TCustomerHotelAmount AAmount);
    void SetHotelAmount(TCustomerHotelAmount AAmount, const TCurrency& AV);
    // False without a row.
    bool ProvisionOnGuest();
    void SetProvisionOnGuest(bool AV);
    bool ProvisionNetto();
    void SetProvisionNetto(bool AV);
    TProvisionType GetProvisionType();

    // ------------------------------------------------------------ the linked customers
    TCustomer* CompanyLinkReception() { return Link(FCompanyLink, 0); }
    void SetCompanyLinkReception(TCustomer* AV) { SetLink(FCompanyLink, 0, AV); }
    TCustomer* AgencyLinkReception() { return Link(FAgencyLink, 1); }
    void SetAgencyLinkReception(TCustomer* AV) { SetLink(FAgencyLink, 1, AV); }
    TCustomer* AgentLinkReception() { return Link(FAgentLink, 2); }
    void SetAgentLinkReception(TCustomer* AV) { SetLink(FAgentLink, 2, AV); }

private:
    bool Open_() const;
    bool Editing() const;
    void RequireWritable(const char* AMethod) const;
    void OpenRows();
    void ReleaseOwnLock();
    // The hotel row open for reading, or for writing (inserted when missing).
    TCustomerFieldsPerHotelFX& OpenFieldsPerHotel(bool AForWriting);
    QVariant PerHotel(const QString& AColumn);
    void SetPerHotel(const QString& AColumn, const QVariant& AValue);
    TCustomer* Link(std::unique_ptr<TCustomer>& ALink, int AWhich);
    void SetLink(std::unique_ptr<TCustomer>& ALink, int AWhich, TCustomer* AValue);
    void RefreshLink(TCustomer& ALink, int AWhich);
    void RefreshLinks();

    std::unique_ptr<TCustomerRowFX> FQuery;
    std::unique_ptr<TCustomerFieldsPerHotelFX> FFieldsPerHotel;
    std::unique_ptr<TCustomer> FCompanyLink;
    std::unique_ptr<TCustomer> FAgencyLink;
    std::unique_ptr<TCustomer> FAgentLink;
    std::unique_ptr<TqxObserver> FScrollObserver;
    std::array<QVariant, CustomerColumnCount> FKept;
    QString FTableName = QStringLiteral("Customer");
    QString FFullName;
    bool FRowsLocked = false;
    bool FReadOnly = false;
    // The customer whose lock this component took itself (0: none).
    int FOwnLock = 0;
    int FIdentityValue = 0;
};

} // namespace vendrix
