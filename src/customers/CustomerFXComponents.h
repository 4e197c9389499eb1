#pragma once
// The search-result query of the customer search form: a customer query whose
// properties are the search criteria and which builds its statement from them
// each time it is opened. Changing criteria between searches means closing,
// setting the criteria and opening again. Kept apart from the business object of
// the same name by its namespace.

#include "customers/search/CustomerSearchFX.h"
#include "schema/fx/BaseCustomerFX.h"

namespace vendrix {

namespace CustomerFXComponents {

class TCustomerFX : public TBaseCustomerFX {
public:
    explicit TCustomerFX(TDbState* AState = nullptr);

    // Opening builds the statement from the current criteria first (unless the
    // client dataset is open already).
    void SetActive(bool AValue) override;

    bool IncludeDeleted() const { return FCriteria.IncludeDeleted; }
    void SetIncludeDeleted(bool AValue) { FCriteria.IncludeDeleted = AValue; }
    // The customer number must match exactly; else numbers beginning with it.
    bool CorrectMatch() const { return FCriteria.CorrectMatch; }
    void SetCorrectMatch(bool AValue) { FCriteria.CorrectMatch = AValue; }
    bool IncludeNotes() const { return FColumns.IncludeNotes; }
    void SetIncludeNotes(bool AValue) { FColumns.IncludeNotes = AValue; }
    bool IncludeSalesman() const { return FColumns.IncludeSalesman; }
    void SetIncludeSalesman(bool AValue) { FColumns.IncludeSalesman = AValue; }
    bool IncludeLinkColumn() const { return FColumns.IncludeLinkColumn; }
    void SetIncludeLinkColumn(bool AValue) { FColumns.IncludeLinkColumn = AValue; }
    bool ExcludeSalesChannels() const { return FCriteria.ExcludeSalesChannels; }
    void SetExcludeSalesChannels(bool AValue) { FCriteria.ExcludeSalesChannels = AValue; }
    // The database holds more than one hotel: the owned room's hotel is named.
    bool IsKolvane() const { return FColumns.IncludeHotelName; }
    void SetIsKolvane(bool AValue) { FColumns.IncludeHotelName = AValue; }
    TCustomerSearchType CustomerSearchType() const { return FCriteria.CustomerSearchType; }
    void SetCustomerSearchType(TCustomerSearchType AValue) { FCriteria.CustomerSearchType = AValue; }
    // The customer a link or contact person is chosen for (csLinks,
    // csContactPerson): it and the customers linked to it are left out.
    int BaseLink() const { return FCriteria.BaseLink; }
    void SetBaseLink(int AValue) { FCriteria.BaseLink = AValue; }
    // Extra conditions built in code: a column, an operator, a bound value.
    void AddCriteria(const QString& AField, TSearchOperator AOperator, const QVariant& AValue)
    {
        FCriteria.Criteria.push_back({AField, AOperator, AValue});
    }
    void ClearCriteria() { FCriteria.Criteria.clear(); }

    void SetCustomerTypeNumber(TChosenType AValue) { FCriteria.CustomerTypeNumber = AValue; }
    void SetFirstName(const QString& AValue) { FCriteria.FirstName = AValue; }
    void SetLastName(const QString& AValue) { FCriteria.LastName = AValue; }
    void SetPhoneNumber(const QString& AValue) { FCriteria.PhoneNumber = AValue; }
    void SetCellPhoneNumber(const QString& AValue) { FCriteria.CellPhoneNumber = AValue; }
    void SetCustomerNumber(int AValue) { FCriteria.CustomerNumber = AValue; }
    void SetMemberCardNumber(const QString& AValue) { FCriteria.MemberCardNumber = AValue; }
    void SetIATANumber(const QString& AValue) { FCriteria.IATANumber = AValue; }
    void SetCompanyNumber(const QString& AValue) { FCriteria.CompanyNumber = AValue; }
    void SetDebtorAccount(const QString& AValue) { FCriteria.DebtorAccount = AValue; }
    void SetRoomNumber(const QString& AValue) { FCriteria.RoomNumber = AValue; }
    void SetMailAddress(const QString& AValue) { FCriteria.MailAddress = AValue; }
    void SetEAN(const QString& AValue) { FCriteria.EAN = AValue; }
    void SetCardString(const QString& AValue) { FCriteria.CardString = AValue; }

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
