/*
 * Runs the customer search as a registered procedure. The handler turns the named inputs into
 * search criteria and column choices, lets TCustomerSearch build the statement from them, runs it
 * on the caller's state and copies fields and rows into AParams.ResultRows. Inputs are looked up
 * by name, so the names in the registration and in the handler have to stay the same.
 */
#include "customers/procedures/GettingCustomerSearchResult.h"

#include "customers/CustomerFX.h"
#include "customers/search/CustomerSearchFX.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/DbState.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

const QString kName = QStringLiteral("GettingCustomerSearchResult");

int GettingCustomerSearchResult(TDbState& AState, TProcParams& AParams)
{
    const auto flag = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsInteger() != 0; };
    const auto number = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsInteger(); };
    const auto text = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsString(); };
    // Refused before anything is read from the database; a text of blanks counts as empty.
    if (!text("Criteria").trimmed().isEmpty())
        throw EOrvantaException(kName, QString(),
                                QStringLiteral("%1: a condition text is not accepted; conditions are built in code").arg(kName));

    TCustomerSearchQueryCriteria criteria;
    criteria.IncludeDeleted = flag("IncludeDeleted");
    criteria.ExcludeSalesChannels = flag("ExcludeSalesChannels");
    criteria.CustomerTypeNumber = number("CustomerType");
    criteria.CustomerNumber = number("CustomerNumber");
    // The input is a number but the criterion is a text, so 0 and negative numbers become an empty
    // text and not a search for room "0".
    criteria.RoomNumber = number("RoomNumber") > 0 ? QString::number(number("RoomNumber")) : QString();
    criteria.FirstName = text("FirstName");
    criteria.LastName = text("LastName");
    criteria.PhoneNumber = text("Phone");
    criteria.CellPhoneNumber = text("Mobile");
    criteria.MemberCardNumber = text("MemberCard");
    criteria.MemberCardEncrypted = text("MemberCardEncrypted");
    criteria.IATANumber = text("IATANumber");
    criteria.CompanyNumber = text("CompanyNumber");
    criteria.DebtorAccount = text("DebtorAccount");
    criteria.MailAddress = text("MailAddress");
    criteria.EAN = text("EAN");
    criteria.CardString = text("CardString");

    TCustomerSearchColumns columns;
    columns.IncludeLinkColumn = flag("IncludeLinkRecords");
    columns.LastNameFirst = flag("SwitchNameOrder");
    // The hotel name is asked for only when the shared hotel data holds more than one record.
    columns.IncludeHotelName = TCustomerFX::SharedHotels().Client().RecordCount() > 1;

    // Taken from the state the query runs on, since the order of texts is a matter of the
    // database.
    columns.KeyRanges = AState.TextInCodePointOrder();
    const TCustomerSearchSQL sql = TCustomerSearch::QueryStatement(criteria, columns);
    TBaseQuery query(&AState);
    // The values travel as parameters beside the statement, so both must come from the same sql
    // object.
    query.SetCommand(TCustomerSearch::OriginComment(kName, QStringLiteral("Select")) + sql.Text());
    query.CommandParams() = sql.Params;
    query.Open();
    // The fields are taken from the opened query, so the result follows the columns of the built
    // statement without a list to maintain here. They are set before the first row is loaded.
    AParams.ResultRows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields;
    for (int i = 0; i < query.FieldCount(); ++i)
        fields << query.FieldDefs(i);
    AParams.ResultRows->SetFields(fields);
    for (query.First(); !query.Eof(); query.Next()) {
        QVariantList row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row << query.FieldValue(i);
        AParams.ResultRows->LoadRow(row);
    }
    return 0;
}

TProcParam Input(const char* AName, TFieldType AType, const QVariant& ADefault)
{
    return {QLatin1String(AName), AType, ptInput, ADefault};
}

} // namespace

void RegisterGettingCustomerSearchResult()
{
    // An input left out by the caller takes its default here; for RoomNumber and Criteria that
    // default means no room and no condition text.
    TStoredProcRegistry::Register(
        kName,
        {Input("IncludeDeleted", ftByte, 0), Input("IncludeLinkRecords", ftByte, 0),
         Input("ExcludeSalesChannels", ftByte, 0), Input("SwitchNameOrder", ftByte, 0),
         Input("RoomNumber", ftInteger, 0), Input("CustomerType", ftByte, 0), Input("CustomerNumber", ftInteger, 0),
         Input("FirstName", ftString, QString()), Input("LastName", ftString, QString()),
         Input("Phone", ftString, QString()), Input("Mobile", ftString, QString()),
         Input("MemberCard", ftString, QString()), Input("MemberCardEncrypted", ftString, QString()),
         Input("IATANumber", ftString, QString()), Input("CompanyNumber", ftString, QString()),
         Input("DebtorAccount", ftString, QString()), Input("MailAddress", ftString, QString()),
         Input("EAN", ftString, QString()), Input("CardString", ftString, QString()),
         Input("Criteria", ftString, QString())},
        &GettingCustomerSearchResult, true);
}

} // namespace vendrix
