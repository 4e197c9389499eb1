/*
 * Finds the channel accounts that take a given kind of message, and keeps the action rows attached
 * to an account. SelectForOTAUpdate only puts SQL and parameters into the caller's query; the
 * caller opens it, as GetChannelInfo does. An action row is identified by customer number,
 * requestor, customer id, action group and action type, and Add looks for that key through Exists
 * before it inserts. Lookups that get no state run in the default one, while Add, Remove and
 * RemoveAll write in the state passed to them.
 */
#include "channel/accounts/RateLevelChannelFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// The root group's send condition on the account.
QString RootGroupCondition(TOTARootGroup ARootGroup, bool AOnlyCentralized, bool ASendRoomTypeAvailability,
                           bool AIgnoreSendRoomTypeAvailability)
{
    // Each text starts with AND because it is appended to a WHERE clause that already holds a
    // condition.
    switch (ARootGroup) {
    case orgHotelResNotif:
        return QStringLiteral(" AND CustomerOTA.HotelResNotifSend = 1");
    case orgHotelBookingRule:
        return QStringLiteral(" AND CustomerOTA.HotelBookingRuleSend = 1");
    case orgHotelInvAdjust:
        return QStringLiteral(" AND CustomerOTA.HotelInvAdjustSend = 1");
    case orgHotelInvCountNotif: {
        QString sql = QStringLiteral(" AND CustomerOTA.HotelInvCountNotifSend = 1");
        if (AOnlyCentralized)
            sql += QStringLiteral(" AND CustomerOTA.CentralizedAllotment = 1");
        // Unless it is ignored, the room type flag selects one of two separate groups of accounts:
        // those with the flag at 1, or those with it at 0 or null.
        if (!AIgnoreSendRoomTypeAvailability)
            sql += ASendRoomTypeAvailability
                       ? QStringLiteral(" AND CustomerOTA.SendRoomTypeAvailability = 1")
                       : QStringLiteral(" AND COALESCE(CustomerOTA.SendRoomTypeAvailability, 0) = 0");
        return sql;
    }
    case orgHotelRateAmountNotif:
        return QStringLiteral(" AND CustomerOTA.HotelRateAmountNotifSend = 1");
    case orgHotelAvailNotif:
        return QStringLiteral(" AND CustomerOTA.HotelAvailNotifSend = 1");
    case orgHotelGetMsg:
        return QStringLiteral(" AND CustomerOTA.HotelGetMsgSend = 1");
    case orgSync:
        return QStringLiteral(" AND CustomerOTA.AllowSyncMessage = 1");
    case orgProfileModifyNotif:
        return QStringLiteral(" AND CustomerOTA.ProfileModifyNotifSend = 1");
    // Any other group, such as the orgNone that GetChannelInfo passes, adds no condition, so
    // accounts match whatever they send.
    default:
        return {};
    }
}

void SetKey(TBaseCustomerOTAActionFX& AAction, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId)
{
    AAction.Properties().SetFKCustomerNumber(AFKCustomerNumber);
    AAction.Properties().SetFKRequestorId(AFKRequestorId);
    AAction.Properties().SetFKCustomerId(AFKCustomerId);
}

// The same five values serve as the condition of a count or a delete and as the column values of
// an insert, depending on what the caller does with the object.
void SetKey(TBaseCustomerOTAActionFX& AAction, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
            TOtaActionType AActionGroup, int AActionType)
{
    SetKey(AAction, AFKCustomerNumber, AFKRequestorId, AFKCustomerId);
    AAction.Properties().SetActionGroup(AActionGroup);
    AAction.Properties().SetActionType(AActionType);
}

} // namespace

TRateLevelChannelFX::TRateLevelChannelFX(TDbState* AState)
    : TBaseRateLevelChannelFX(AState, QStringLiteral("TRateLevelChannelFX"))
{
}

// A channel number of 0 or more narrows the result to that channel and gives one row per account
// and product; a negative one covers all channels without products. DISTINCT matters because
// accounts and channels meet only through their requestor: an account whose requestor has three
// channels comes once, or three times when AWithRateLevelChannelId adds the channel number. The
// optional columns shift those after them, so read the later ones by name.
void TRateLevelChannelFX::SelectForOTAUpdate(TBaseQuery& AQuery, int ARateLevelChannelId, bool AOnlyInventoryAllocated,
                                             const QString& AHotelCode, bool AWithRateLevelChannelId,
                                             TOTARootGroup ARootGroup, bool AOnlyCentralized, bool AOnlyPerType,
                                             bool ASendRoomTypeAvailability, bool AIgnoreSendRoomTypeAvailability)
{
    const bool oneChannel = ARateLevelChannelId >= 0;
    QString sql = QStringLiteral("/*TRateLevelChannelFX.SelectForOTAUpdate*/SELECT DISTINCT CustomerOTA.HotelCode,");
    if (AWithRateLevelChannelId)
        sql += QStringLiteral(" RateLevelChannel.RateLevelChannelId,");
    sql += QStringLiteral(" RateLevelChannel.FK_OTARequestorId");
    if (oneChannel)
        sql += QStringLiteral(", Products.ProductNumber");
    sql += QStringLiteral(", CustomerOTA.CustomerNumber, CustomerOTA.RequestorId, CustomerOTA.CustomerId,"
                          " OTARequestor.CompanyName AS OTACompanyName, CustomerOTA.RateAmountAsRatePlanNotif,"
                          " CustomerOTA.OutboundPerDay, CustomerOTA.RateIncludeRelated"
                          " FROM RateLevelChannel"
                          " INNER JOIN OTARequestor ON OTARequestor.RequestorID = RateLevelChannel.FK_OTARequestorId"
                          " INNER JOIN CustomerOTA ON CustomerOTA.RequestorID = OTARequestor.RequestorID");
    // These are inner joins, so a channel yields no rows at all, whatever the root group, unless
    // one of its rate levels has a product with SendRateToCRS at 1.
    if (oneChannel)
        sql += QStringLiteral(
            " INNER JOIN RateLevelChannelRateLevelXTab ON"
            " RateLevelChannelRateLevelXTab.FKRateLevelChannelId = RateLevelChannel.RateLevelChannelId"
            " INNER JOIN Products ON Products.FKRateLevelId = RateLevelChannelRateLevelXTab.FKRateLevelId"
            " INNER JOIN ProductExtended ON ProductExtended.FK_ProductNumber = Products.ProductNumber"
            " AND ProductExtended.SendRateToCRS = 1");
    sql += QStringLiteral(" WHERE 1 = 1");
    sql += RootGroupCondition(ARootGroup, AOnlyCentralized, ASendRoomTypeAvailability, AIgnoreSendRoomTypeAvailability);
    if (AOnlyInventoryAllocated)
        sql += QStringLiteral(" AND CustomerOTA.InventoryAllocated = 1");
    if (!AHotelCode.isEmpty())
        sql += QStringLiteral(" AND CustomerOTA.HotelCode = :HotelCode");
    // This is a choice between two groups, not an optional filter: false leaves out the accounts
    // whose InventoryPerCountType is 1, and null counts as 0.
    sql += AOnlyPerType ? QStringLiteral(" AND CustomerOTA.InventoryPerCountType = 1")
                        : QStringLiteral(" AND COALESCE(CustomerOTA.InventoryPerCountType, 0) = 0");
    if (oneChannel)
        sql += QStringLiteral(" AND RateLevelChannel.RateLevelChannelId = :RateLevelChannelId");
    sql += QStringLiteral(" ORDER BY CustomerOTA.HotelCode, CustomerOTA.CustomerNumber, CustomerOTA.RequestorId,"
                          " CustomerOTA.CustomerId");
    // With SELECT DISTINCT a sort column has to be in the select list, and the product number is
    // there only for a single channel.
    if (oneChannel)
        sql += QStringLiteral(", Products.ProductNumber");
    AQuery.SetCommand(sql);
    // Parameters are set under the same tests that put their names into the text, so the two must
    // be changed together.
    if (!AHotelCode.isEmpty())
        AQuery.CommandParams().Set(QStringLiteral("HotelCode"), AHotelCode);
    if (oneChannel)
        AQuery.CommandParams().Set(QStringLiteral("RateLevelChannelId"), ARateLevelChannelId);
}

// Counts links between channels and rate levels, not distinct levels. A requestor with two
// channels of 3 and 2 levels gives 5, even if one level belongs to both.
int TRateLevelChannelFX::NumberOfLevels(int ARequestorId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelChannelFX.NumberOfLevels*/SELECT COUNT(*)"
                                " FROM RateLevelChannelRateLevelXTab x INNER JOIN RateLevelChannel c"
                                " ON c.RateLevelChannelId = x.FKRateLevelChannelId"
                                " WHERE c.FK_OTARequestorId = :RequestorId"));
    q.CommandParams().Set(QStringLiteral("RequestorId"), ARequestorId);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Each answer only needs to know whether a first row exists. The second query is the first plus
// the condition InventoryAllocated = 1, so on unchanged data the second result is never true while
// the first is false.
void TRateLevelChannelFX::GetChannelInfo(bool& AAnyExternalChannels, bool& AAnyInventoryUpdateChannels)
{
    const auto any = [](bool AOnlyInventoryAllocated) {
        TBaseQuery q(TXState::GetDefaultState());
        SelectForOTAUpdate(q, -1, AOnlyInventoryAllocated, {}, false, orgNone, false, false, false, false);
        q.Open();
        return !q.Eof();
    };
    AAnyExternalChannels = any(false);
    AAnyInventoryUpdateChannels = any(true);
}

// Several accounts can share the channel's requestor; the lowest customer number wins, then the
// lowest customer id. Of accounts 20/1 and 12/5 the code of 12/5 is returned. The result is empty
// when no account is found.
QString TRateLevelChannelFX::HotelCodeByChannelId(int ARateLevelChannelId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelChannelFX.HotelCodeByChannelId*/SELECT CustomerOTA.HotelCode"
                                " FROM CustomerOTA INNER JOIN OTARequestor"
                                " ON OTARequestor.RequestorID = CustomerOTA.RequestorID"
                                " INNER JOIN RateLevelChannel ON RateLevelChannel.FK_OTARequestorId ="
                                " OTARequestor.RequestorID"
                                " WHERE RateLevelChannel.RateLevelChannelId = :RateLevelChannelId"
                                " ORDER BY CustomerOTA.CustomerNumber, CustomerOTA.CustomerID"));
    q.CommandParams().Set(QStringLiteral("RateLevelChannelId"), ARateLevelChannelId);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

TCustomerOTAActionFX::TCustomerOTAActionFX(TDbState* AState)
    : TBaseCustomerOTAActionFX(AState, QStringLiteral("TCustomerOTAActionFX"))
{
}

bool TCustomerOTAActionFX::Exists(int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
                                  TOtaActionType AActionGroup, int AActionType, TDbState* AState)
{
    TCustomerOTAActionFX action(AState ? AState : TXState::GetDefaultState());
    SetKey(action, AFKCustomerNumber, AFKRequestorId, AFKCustomerId, AActionGroup, AActionType);
    return action.GetCount() > 0;
}

void TCustomerOTAActionFX::Add(TDbState* AState, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
                               TOtaActionType AActionGroup, int AActionType)
{
    // The check runs in the same state as the insert that follows, and an action that is already
    // there is left as it is, so a repeated call adds no second row.
    if (Exists(AFKCustomerNumber, AFKRequestorId, AFKCustomerId, AActionGroup, AActionType, AState))
        return;
    TCustomerOTAActionFX action(AState);
    action.Insert();
    SetKey(action, AFKCustomerNumber, AFKRequestorId, AFKCustomerId, AActionGroup, AActionType);
    action.ExecSQL();
}

void TCustomerOTAActionFX::Remove(TDbState* AState, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
                                  TOtaActionType AActionGroup, int AActionType)
{
    TCustomerOTAActionFX action(AState);
    // The kind of statement is chosen before the key is set, in the same order as in Add.
    action.Delete();
    SetKey(action, AFKCustomerNumber, AFKRequestorId, AFKCustomerId, AActionGroup, AActionType);
    action.ExecSQL();
}

// Deletes by the three account columns alone, so the account's actions of every group and type go
// in one statement.
void TCustomerOTAActionFX::RemoveAll(TDbState* AState, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerOTAActionFX.RemoveAll*/DELETE FROM CustomerOTAAction"
                                " WHERE FKCustomerNumber = :FKCustomerNumber AND FKRequestorId = :FKRequestorId"
                                " AND FKCustomerId = :FKCustomerId"));
    q.CommandParams().Set(QStringLiteral("FKCustomerNumber"), AFKCustomerNumber);
    q.CommandParams().Set(QStringLiteral("FKRequestorId"), AFKRequestorId);
    q.CommandParams().Set(QStringLiteral("FKCustomerId"), AFKCustomerId);
    q.ExecSQL();
}

// Returns the types of one group in ascending order, or an empty list when the account has none.
QList<int> TCustomerOTAActionFX::ActionTypes(int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
                                             TOtaActionType AActionGroup, TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TCustomerOTAActionFX.ActionTypes*/SELECT ActionType FROM CustomerOTAAction"
                                " WHERE FKCustomerNumber = :FKCustomerNumber AND FKRequestorId = :FKRequestorId"
                                " AND FKCustomerId = :FKCustomerId AND ActionGroup = :ActionGroup"
                                " ORDER BY ActionType"));
    q.CommandParams().Set(QStringLiteral("FKCustomerNumber"), AFKCustomerNumber);
    q.CommandParams().Set(QStringLiteral("FKRequestorId"), AFKRequestorId);
    q.CommandParams().Set(QStringLiteral("FKCustomerId"), AFKCustomerId);
    q.CommandParams().Set(QStringLiteral("ActionGroup"), int(AActionGroup));
    q.Open();
    QList<int> types;
    for (; !q.Eof(); q.Next())
        types << q.FieldValue(0).toInt();
    return types;
}

} // namespace vendrix
