#pragma once
// The search-result query of the customer search form: a customer query whose
// properties are the search criteria and which builds its statement from them
// each time it is opened. Changing criteria between searches means closing,
// setting the criteria and opening again. Kept apart from the business object of
// the same name by its namespace.

#include "customers/CustomerSearchFX.h"
#include "schema/fx/BaseCustomerFX.h"

namespace vendrix {

namespace CustomerFXComponents {

class TCustomerFX : public TBaseCustomerFX {
public:
    explicit TCustomerFX(TDbState* AState = nullptr);

    // Opening builds the statement from the current criteria first (unless the
    // client dataset is open already).
    void SetActive(bool Value) override;

    bool IncludeDeleted() const { return FCriteria.IncludeDeleted; }
    void SetIncludeDeleted(bool Value) { FCriteria.IncludeDeleted = Value; }
    // The customer number must match exactly; else numbers beginning with it.
    bool CorrectMatch() const { return FCriteria.CorrectMatch; }
    void SetCorrectMatch(bool Value) { FCriteria.CorrectMatch = Value; }
    bool IncludeNotes() const { return FColumns.IncludeNotes; }
    void SetIncludeNotes(bool Value) { FColumns.IncludeNotes = Value; }
    bool IncludeSalesman() const { return FColumns.IncludeSalesman; }
    void SetIncludeSalesman(bool Value) { FColumns.IncludeSalesman = Value; }
    bool IncludeLinkColumn() const { return FColumns.IncludeLinkColumn; }
    void SetIncludeLinkColumn(bool Value) { FColumns.IncludeLinkColumn = Value; }
    bool ExcludeSalesChannels() const { return FCriteria.ExcludeSalesChannels; }
    void SetExcludeSalesChannels(bool Value) { FCriteria.ExcludeSalesChannels = Value; }
    // The database holds more than one hotel: the owned room's hotel is named.
    bool IsKolvane() const { return FColumns.IncludeHotelName; }
    void SetIsKolvane(bool Value) { FColumns.IncludeHotelName = Value; }
    TCustomerSearchType CustomerSearchType() const { return FCriteria.CustomerSearchType; }
    void SetCustomerSearchType(TCustomerSearchType Value) { FCriteria.CustomerSearchType = Value; }
    // The customer a link or contact person is chosen for (csLinks,
    // csContactPerson): it and the customers linked to it are left out.
    int BaseLink() const { return FCriteria.BaseLink; }
    void SetBaseLink(int Value) { FCriteria.BaseLink = Value; }
    // Extra conditions built in code: a column, an operator, a bound value.
    void AddCriteria(const QString& AField, TSearchOperator AOperator, const QVariant& AValue)
    {
        FCriteria.Criteria.push_back({AField, AOperator, AValue});
    }
    void ClearCriteria() { FCriteria.Criteria.clear(); }

    void SetCustomerTypeNumber(TChosenType Value) { FCriteria.CustomerTypeNumber = Value; }
    void SetFirstName(const QString& Value) { FCriteria.FirstName = Value; }
    void SetLastName(const QString& Value) { FCriteria.LastName = Value; }
    void SetPhoneNumber(const QString& Value) { FCriteria.PhoneNumber = Value; }
    void SetCellPhoneNumber(const QString& Value) { FCriteria.CellPhoneNumber = Value; }
    void SetCustomerNumber(int Value) { FCriteria.CustomerNumber = Value; }
    void SetMemberCardNumber(const QString& Value) { FCriteria.MemberCardNumber = Value; }
    void SetIATANumber(const QString& Value) { FCriteria.IATANumber = Value; }
    void SetCompanyNumber(const QString& Value) { FCriteria.CompanyNumber = Value; }
    void SetDebtorAccount(const QString& Value) { FCriteria.DebtorAccount = Value; }
    void SetRoomNumber(const QString& Value) { FCriteria.RoomNumber = Value; }
    void SetMailAddress(const QString& Value) { FCriteria.MailAddress = Value; }
    void SetEAN(const QString& Value) { FCriteria.EAN = Value; }
    void SetCardString(const QString& Value) { FCriteria.CardString = Value; }

    const QString& SearchFirstName() const { return FCriteria.FirstName; }
    const QString& SearchLastName() const { return FCriteria.LastName; }
    const QString& SearchPhoneNumber() const { return FCriteria.PhoneNumber; }
    const QString& SearchCellPhoneNumber() const { return FCriteria.CellPhoneNumber; }
    const QString& SearchMail() const { return FCriteria.MailAddress; }
    const QString& SearchBonusCard() const { return FCriteria.CardString; }

private:
    void BuildStatement();
    TCustomerSearchQueryCriteria FCriteria;
    TCustomerSearchColumns FColumns;
};

} // namespace CustomerFXComponents

} // namespace vendrix
