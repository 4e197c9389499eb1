// The customer search operations of the Customer business object: the search's
// statement built into the query, or the search procedure's call.

#include "customers/CustomerFX.h"

#include "customers/search/CustomerSearchFX.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void TCustomerFX::SelectSearchResult(const TCustomerSearchCriteria& ACriteriaProxy, const QString& AVisibleFields)
{
    // The list of visible fields has no influence on the statement; the columns follow from the
    // settings below.
    Q_UNUSED(AVisibleFields)
    TCustomerSearchColumns columns;
    // The hotel name is of use just when there are several hotels to tell apart, so a single one
    // leaves it out.
    columns.IncludeHotelName = SharedHotels().Client().RecordCount() > 1;
    // Without a stored setting the default 0 applies and the first name leads; 1 or more puts the
    // last name first.
    columns.LastNameFirst = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0) >= 1;
    if (TableDef()->Exist(QStringLiteral("OwnerRoomNumber")) < 0)
        TableDef()->Add(QStringLiteral("OwnerRoomNumber"), ftInteger, 0, false, true, false, 0, 0);
    // Which rows a range over text covers depends on how the database orders text, so the search
    // is told whether that is code point order.
    columns.KeyRanges = TextInCodePointOrder();
    // Apply puts the finished statement into this object, so the columns and the table definition
    // have to be settled before it.
    TCustomerSearch::ResultStatement(ACriteriaProxy, columns).Apply(*this, QStringLiteral("SelectSearchResult"));
}

void TCustomerFX::Search(TDbState* AState, quint8 AIncludeDeleted, quint8 AIncludeLinkRecords,
                         quint8 AExcludeSalesChannels, quint8 ASwitchNameOrder, quint8 ACustomerType, int ARoomNumber,
                         int ACustomerNumber, const QString& AFirstName, const QString& ALastName, const QString& APhone,
                         const QString& AMobile, const QString& AMemberCard, const QString& AMemberCardEncrypted,
                         const QString& AIATANumber, const QString& ACompanyNumber, const QString& ADebtorAccount,
                         const QString& AMailAddress, const QString& AEAN, const QString& ACardString,
                         const QString& ACriteria)
{
    Q_UNUSED(AState)
    if (!ACriteria.trimmed().isEmpty())
        throw EOrvantaException(ClassName(), QStringLiteral("Search"),
                                QStringLiteral("A search takes no condition text; conditions are built in code"));
    // Reached when ACriteria is blank. The refusal above comes first, so a rejected call leaves
    // the object's earlier statement in place.
    ClearSQL(false);
    SetSelectMode({smCustom});
    // The procedure receives its values by position, so the order of these placeholders matters:
    // the room number comes before the customer type, unlike in this method's own parameter list.
    // The values are bound by name, so the order of the Set calls is free.
    SelectSQL().Add(QStringLiteral(
        "EXEC GettingCustomerSearchResult :IncludeDeleted, :IncludeLinkRecords, :ExcludeSalesChannels, :SwitchNameOrder, "
        " :RoomNumber, :CustomerType, :CustomerNumber, :FirstName, :LastName, :Phone, :Mobile, :MemberCard, "
        ":MemberCardEncrypted, :IATANumber, :CompanyNumber, :DebtorAccount, :MailAddress, :EAN, :CardString, :Criteria "));
    // Removes the values of an earlier statement, so that exactly the twenty named in the call are
    // bound.
    Params().Clear();
    // quint8 is a character type in C++, and the cast makes sure that a number is bound.
    Params().Set(QStringLiteral("IncludeDeleted"), int(AIncludeDeleted));
    Params().Set(QStringLiteral("IncludeLinkRecords"), int(AIncludeLinkRecords));
    Params().Set(QStringLiteral("ExcludeSalesChannels"), int(AExcludeSalesChannels));
    Params().Set(QStringLiteral("SwitchNameOrder"), int(ASwitchNameOrder));
    Params().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    Params().Set(QStringLiteral("CustomerType"), int(ACustomerType));
    Params().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    Params().Set(QStringLiteral("FirstName"), AFirstName);
    Params().Set(QStringLiteral("LastName"), ALastName);
    Params().Set(QStringLiteral("Phone"), APhone);
    Params().Set(QStringLiteral("Mobile"), AMobile);
    Params().Set(QStringLiteral("MemberCard"), AMemberCard);
    Params().Set(QStringLiteral("MemberCardEncrypted"), AMemberCardEncrypted);
    Params().Set(QStringLiteral("IATANumber"), AIATANumber);
    Params().Set(QStringLiteral("CompanyNumber"), ACompanyNumber);
    Params().Set(QStringLiteral("DebtorAccount"), ADebtorAccount);
    Params().Set(QStringLiteral("MailAddress"), AMailAddress);
    Params().Set(QStringLiteral("EAN"), AEAN);
    Params().Set(QStringLiteral("CardString"), ACardString);
    // Still bound although it can be nothing but blank here, because the call names the
    // placeholder.
    Params().Set(QStringLiteral("Criteria"), ACriteria);
    CreateSQL();
}

} // namespace vendrix
