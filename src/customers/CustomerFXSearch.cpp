// The customer search operations of the Customer business object: the search's
// statement built into the query, or the search procedure's call.

#include "customers/CustomerFX.h"

#include "customers/CustomerSearchFX.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void TCustomerFX::SelectSearchResult(const TCustomerSearchCriteria& ACriteriaProxy, const QString& AVisibleFields)
{
    Q_UNUSED(AVisibleFields)
    TCustomerSearchColumns columns;
    columns.IncludeHotelName = SharedHotels().Client().RecordCount() > 1;
    columns.LastNameFirst = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0) >= 1;
    if (TableDef()->Exist(QStringLiteral("OwnerRoomNumber")) < 0)
        TableDef()->Add(QStringLiteral("OwnerRoomNumber"), ftInteger, 0, false, true, false, 0, 0);
    columns.KeyRanges = TextInCodePointOrder();
    TCustomerSearch::ResultStatement(ACriteriaProxy, columns).Apply(*this, QStringLiteral("SelectSearchResult"));
}

void TCustomerFX::Search(TDbState* aState, quint8 aIncludeDeleted, quint8 aIncludeLinkRecords,
                         quint8 aExcludeSalesChannels, quint8 aSwitchNameOrder, quint8 aCustomerType, int aRoomNumber,
                         int aCustomerNumber, const QString& aFirstName, const QString& aLastName, const QString& aPhone,
                         const QString& aMobile, const QString& aMemberCard, const QString& aMemberCardEncrypted,
                         const QString& aIATANumber, const QString& aCompanyNumber, const QString& aDebtorAccount,
                         const QString& aMailAddress, const QString& aEAN, const QString& aCardString,
                         const QString& aCriteria)
{
    Q_UNUSED(aState)
    if (!aCriteria.trimmed().isEmpty())
        throw EOrvantaException(ClassName(), QStringLiteral("Search"),
                                QStringLiteral("A search takes no condition text; conditions are built in code"));
    ClearSQL(false);
    SetSelectMode({smCustom});
    SelectSQL().Add(QStringLiteral(
        "EXEC GettingCustomerSearchResult :IncludeDeleted, :IncludeLinkRecords, :ExcludeSalesChannels, :SwitchNameOrder, "
        " :RoomNumber, :CustomerType, :CustomerNumber, :FirstName, :LastName, :Phone, :Mobile, :MemberCard, "
        ":MemberCardEncrypted, :IATANumber, :CompanyNumber, :DebtorAccount, :MailAddress, :EAN, :CardString, :Criteria "));
    Params().Clear();
    Params().Set(QStringLiteral("IncludeDeleted"), int(aIncludeDeleted));
    Params().Set(QStringLiteral("IncludeLinkRecords"), int(aIncludeLinkRecords));
    Params().Set(QStringLiteral("ExcludeSalesChannels"), int(aExcludeSalesChannels));
    Params().Set(QStringLiteral("SwitchNameOrder"), int(aSwitchNameOrder));
    Params().Set(QStringLiteral("RoomNumber"), aRoomNumber);
    Params().Set(QStringLiteral("CustomerType"), int(aCustomerType));
    Params().Set(QStringLiteral("CustomerNumber"), aCustomerNumber);
    Params().Set(QStringLiteral("FirstName"), aFirstName);
    Params().Set(QStringLiteral("LastName"), aLastName);
    Params().Set(QStringLiteral("Phone"), aPhone);
    Params().Set(QStringLiteral("Mobile"), aMobile);
    Params().Set(QStringLiteral("MemberCard"), aMemberCard);
    Params().Set(QStringLiteral("MemberCardEncrypted"), aMemberCardEncrypted);
    Params().Set(QStringLiteral("IATANumber"), aIATANumber);
    Params().Set(QStringLiteral("CompanyNumber"), aCompanyNumber);
    Params().Set(QStringLiteral("DebtorAccount"), aDebtorAccount);
    Params().Set(QStringLiteral("MailAddress"), aMailAddress);
    Params().Set(QStringLiteral("EAN"), aEAN);
    Params().Set(QStringLiteral("CardString"), aCardString);
    Params().Set(QStringLiteral("Criteria"), aCriteria);
    CreateSQL();
}

} // namespace vendrix
