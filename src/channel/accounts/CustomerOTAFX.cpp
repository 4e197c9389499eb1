/*
 * Reads, caches, saves and deletes the rows of CustomerOTA, and builds the statements other
 * callers run on them. A row becomes a TCustomerOTAKeys record in ToKeys, which adds values from
 * the hotel, currency, rate channel and allotment tables. SharedOTAKeys answers from a
 * process-wide list of such records, filled on first use under a lock; Save and Delete empty that
 * list after writing, so the next call loads it again. Passwords stay in their stored form inside
 * the records and are opened only by PlainPassword. The reading methods use the default database
 * state, while Save and Delete work on the state they are given.
 */
#include "channel/accounts/CustomerOTAFX.h"

#include "channel/accounts/OTARequestorFX.h"
#include "core/OrvantaException.h"
#include "core/SealedText.h"
#include "core/TextCipher.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerOTADef.h"
#include "settings/HotelSetupTX.h"

#include <QHash>
#include <mutex>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCustomerOTAFX");

// The process-wide records of all accounts; empty until first asked for.
std::mutex gKeysLock;
// Read and changed only while gKeysLock is held. Empty means "not loaded", so with no accounts in
// the table each SharedOTAKeys call runs the query again.
QList<TCustomerOTAKeys> gKeys;

// What the sealed passwords of the accounts are keyed for.
constexpr const char* kPasswordPurpose = "channel account password";

// This and the two helpers below look a column up by name, so ToKeys does not depend on column
// order. The queries handed to ToKeys select * for that reason: each column it names must be in
// the result.
int IntOf(const TBaseQuery& AQuery, const char* AName)
{
    return AQuery.FieldByName(QString::fromLatin1(AName)).toInt();
}

bool BoolOf(const TBaseQuery& AQuery, const char* AName)
{
    return AQuery.FieldByName(QString::fromLatin1(AName)).toBool();
}

QString TextOf(const TBaseQuery& AQuery, const char* AName)
{
    return AQuery.FieldByName(QString::fromLatin1(AName)).toString();
}

// Gives ctDummy when the customer has no row, so a missing channel customer does not stop ToKeys,
// unlike a missing hotel.
TChosenType CustomerTypeOf(int ACustomerNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TCustomerOTAFX.CustomerTypeOf*/SELECT CustomerTypeNumber FROM Customer"
                                " WHERE CustomerNumber = :CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.Open();
    return q.Eof() ? ctDummy : TChosenType(q.FieldValue(0).toInt());
}

} // namespace

// Tells the two stored forms apart: a sealed text is opened with the purpose it was sealed for,
// any other text is decrypted with the installed current key. A sealed text that does not open
// gives an empty string, the same result as no password, so a caller cannot tell the two apart.
QString TCustomerOTAKeys::PlainPassword() const
{
    if (Password.isEmpty())
        return QString();
    if (IsSealedText(Password))
        return OpenSealedText(Password, kPasswordPurpose).value_or(QString());
    return DecryptText(Password, TCipherKeys::Installed().Current);
}

// Takes the readable password and stores it sealed. An empty one clears the field instead of
// sealing an empty text, which keeps "no password" recognisable by isEmpty.
void TCustomerOTAKeys::SetPlainPassword(const QString& APassword)
{
    if (APassword.isEmpty()) {
        Password.clear();
        return;
    }
    // The limit is the column's size in the schema definition, compared with the length after
    // sealing, not with that of the typed password. With a column of 200, a sealed length of 200
    // passes and 201 throws. The throw comes before the assignment, so the record keeps its former
    // password.
    const int column = OrvantaDef().CustomerOTA().GetItem(TCustomerOTADef::Password()).FieldSize;
    if (SealedTextLength(APassword) > column)
        throw EOrvantaException(kClass, QStringLiteral("SetPlainPassword"),
                                QStringLiteral("The channel password is too long to be stored"));
    Password = SealText(APassword, kPasswordPurpose);
}

// Brings a stored password into the sealed form. Empty and already sealed texts come back
// unchanged, so calling it twice does no harm; anything else is opened and sealed again through a
// temporary record. It expects a stored text, not a readable one: a readable password would be
// taken for the encrypted form. It can throw, as SetPlainPassword does, when the sealed text does
// not fit.
QString TCustomerOTAKeys::Resealed(const QString& AStored)
{
    if (AStored.isEmpty() || IsSealedText(AStored))
        return AStored;
    TCustomerOTAKeys keys;
    keys.Password = AStored;
    const QString plain = keys.PlainPassword();
    // A text the key does not open stays as it is rather than be lost.
    if (plain.isEmpty())
        return AStored;
    keys.SetPlainPassword(plain);
    return keys.Password;
}

TCustomerOTAFX::TCustomerOTAFX(TDbState* AState) : TBaseCustomerOTAFX(AState, kClass) {}

// Marks a record as "no account": the ids become -1, the texts empty and the sending switches off.
// Callers recognise the result by the ids, for example HotelCustomerNumber being -1. Members not
// assigned here keep what the record held, so pass a newly made one, as CustomerByOTAHotelCode
// does.
void TCustomerOTAFX::FillNotFound(TCustomerOTAKeys& AKeys)
{
    AKeys.HotelCustomerNumber = -1;
    AKeys.RequestorID = -1;
    AKeys.CustomerID = -1;
    AKeys.HotelNumber = -1;
    AKeys.AvailabilityID = -1;
    AKeys.AvailabilityType = oatRoomType;
    AKeys.HotelName.clear();
    AKeys.UserName.clear();
    AKeys.Password.clear();
    AKeys.HTNGHeaderActive = true;
    // The one value here that comes from the hotel settings; the others are constants.
    AKeys.PostingURL = THotelSetupTX::Setting(hsOTADefaultPostingURL, 0);
    AKeys.UpdateRealTime = false;
    AKeys.HotelCode.clear();
    AKeys.HTNGFromSystemID.clear();
    AKeys.HTNGToSystemID.clear();
    AKeys.AttentionName.clear();
    AKeys.AttentionLinkID = 0;
    AKeys.CommissionKind = ockOrvanta;
    AKeys.HotelCurrencyRate = TCurrency::FromUnits(100 * TCurrency::Scale);
    AKeys.HotelCurrencyID = -1;
    AKeys.HotelCurrencyCode.clear();
    AKeys.HotelCountryID = -1;
    AKeys.OTAFunctionKind = ofkNone;
    AKeys.OrvantaDirectServiceURL.clear();
    AKeys.XMLTargetNameSpace.clear();
    AKeys.HotelResNotifSend = false;
    AKeys.HotelBookingRuleSend = false;
    AKeys.HotelInvAdjustSend = false;
    AKeys.HotelInvCountNotifSend = false;
    AKeys.HotelRateAmountNotifSend = false;
    AKeys.HotelAvailNotifSend = false;
    AKeys.HotelGetMsgSend = false;
    AKeys.AllowSyncMessage = true;
    AKeys.FK_RoomTypeDifferential = -1;
    AKeys.AlwaysPostInvCountNotif = false;
    AKeys.DaysToSend = 9999;
    AKeys.RateAmountAsRatePlanNotif = false;
    AKeys.OTA_HotelResNotifBeforeArrDays = 0;
    AKeys.AltResNoPostfix.clear();
    AKeys.OutboundPerDay = false;
    AKeys.OrvantaDirectCheckoutSMS = false;
    AKeys.ProfileModifyNotifSend = false;
    AKeys.OutboundOverbookData = false;
    AKeys.FK_Payment = -1;
    AKeys.FK_PaymentInhouse = -1;
    AKeys.BonusPointRatio = 1.0;
    AKeys.LoyaltyCertificateRedemptionSend = false;
    AKeys.ReadRQCPRSend = false;
    AKeys.ProfileCreateNotifSend = false;
    AKeys.ProfileReadNotifSend = false;
    AKeys.PullReservationSend = false;
    AKeys.RateIncludeRelated = true;
    AKeys.LoyaltyCertificateRedemptionNoNegativ = false;
    AKeys.HotelResNotifAddHalls = false;
    AKeys.SummerHousePortalSend = false;
    AKeys.PurchaseItemSend = false;
    AKeys.PullRateSend = false;
    AKeys.StatsNotifSend = false;
}

// Turns the query's current row into a record without moving the query on. It throws when the
// hotel or its currency country cannot be found. Each complete call runs at least five further
// queries (customer type, hotel, same currency, country, rate channel) and a sixth for allotment
// accounts, so three accounts cost fifteen or more. That is the work SharedOTAKeys saves.
TCustomerOTAKeys TCustomerOTAFX::ToKeys(const TBaseQuery& AAccounts)
{
    TCustomerOTAKeys k;
    k.HotelCustomerNumber = IntOf(AAccounts, "CustomerNumber");
    k.RequestorID = IntOf(AAccounts, "RequestorID");
    // Needs RequestorID from the line above, just as CustomerType below needs CustomerID; keep the
    // order.
    k.RequestorChannelID = TOTARequestorFX::CodeOf(k.RequestorID);
    k.CustomerID = IntOf(AAccounts, "CustomerID");
    k.CustomerType = CustomerTypeOf(k.CustomerID);
    k.AvailabilityType = TOTAAvailabilityType(IntOf(AAccounts, "AvailabilityType"));

    TDbState* state = TXState::GetDefaultState();
    TBaseQuery hotel(state);
    hotel.SetCommand(QStringLiteral("/*TCustomerOTAFX.ToKeys.Hotel*/SELECT HotelNumber, CurrencyNumber FROM Customer"
                                    " WHERE CustomerNumber = :CustomerNumber"));
    hotel.CommandParams().Set(QStringLiteral("CustomerNumber"), k.HotelCustomerNumber);
    hotel.Open();
    // Without the hotel there is neither a hotel number nor a currency, so the record cannot be
    // completed. The exception also ends GetKeys, and with it the load in SharedOTAKeys, whose
    // list then stays empty.
    if (hotel.Eof())
        throw EOrvantaException(
            kClass, QStringLiteral("ToKeys"),
            QStringLiteral("Unexpected: HotelCustomerNumber %1 not found!").arg(k.HotelCustomerNumber));
    k.HotelNumber = hotel.FieldValue(0).toInt();
    const int currencyNumber = hotel.FieldValue(1).toInt();
    // The currency is named by a country; the first active country of the same
    // currency code stands for it.
    TBaseQuery sameCurrency(state);
    // Row o is the country the hotel names, and c runs over the countries with the same code,
    // ignoring case. If the hotel names country 7 and countries 3 and 7 both carry EUR, the result
    // is 3; if 3 is marked as deleted, it is 7.
    sameCurrency.SetCommand(QStringLiteral(
        "/*TCustomerOTAFX.ToKeys.Currency*/SELECT c.CountryNumber FROM Countries c"
        " INNER JOIN Countries o ON UPPER(o.CurrencyCode) = UPPER(c.CurrencyCode)"
        " WHERE o.CountryNumber = :CountryNumber AND COALESCE(c.MarkAsDeleted, 0) = 0 ORDER BY c.CountryNumber"));
    sameCurrency.CommandParams().Set(QStringLiteral("CountryNumber"), currencyNumber);
    sameCurrency.Open();
    // No active country with that code leaves the hotel's own number in place, so the next query
    // can still find its rate and code even if that country is marked as deleted.
    k.HotelCurrencyID = sameCurrency.Eof() ? currencyNumber : sameCurrency.FieldValue(0).toInt();
    TBaseQuery country(state);
    country.SetCommand(QStringLiteral("/*TCustomerOTAFX.ToKeys.Country*/SELECT CurrencyProduct, CurrencyCode"
                                      " FROM Countries WHERE CountryNumber = :CountryNumber"));
    // Rate and code are read from the country chosen above, not from the one the hotel names, so
    // id, rate and code belong together.
    country.CommandParams().Set(QStringLiteral("CountryNumber"), k.HotelCurrencyID);
    country.Open();
    if (country.Eof())
        throw EOrvantaException(kClass, QStringLiteral("ToKeys"),
                                QStringLiteral("Unexpected: CountryNumber %1 not found!").arg(k.HotelCurrencyID));
    k.HotelCurrencyRate = TCurrency::VarToCurrencyDef(country.FieldValue(0), TCurrency());
    k.HotelCurrencyCode = country.FieldValue(1).toString();

    // The stored AvailabilityID column is not read. The value stays -1 unless the allotment lookup
    // at the end finds one.
    k.AvailabilityID = -1;
    k.HotelName = TextOf(AAccounts, "HotelName");
    k.UserName = TextOf(AAccounts, "UserName");
    // Copied as stored, sealed or not. Readers call PlainPassword, and Save can take the same text
    // back.
    k.Password = TextOf(AAccounts, "Password");
    k.HTNGHeaderActive = BoolOf(AAccounts, "HTNGHeaderActive");
    k.PostingURL = TextOf(AAccounts, "PostingURL");
    k.UpdateRealTime = BoolOf(AAccounts, "UpdateRealTime");
    k.HotelCode = TextOf(AAccounts, "HotelCode");
    k.HTNGFromSystemID = TextOf(AAccounts, "HTNGFromSystemID");
    k.HTNGToSystemID = TextOf(AAccounts, "HTNGToSystemID");
    k.AttentionLinkID = IntOf(AAccounts, "AttentionLinkID");
    k.AttentionName = TextOf(AAccounts, "AttentionName");
    // Not a column of the account: it repeats the type of the channel customer.
    k.AttentionType = k.CustomerType;
    k.CommissionKind = TOTACommissionKind(IntOf(AAccounts, "CommissionKind"));
    k.RateChildRelativeToAdult = BoolOf(AAccounts, "RateChildRelativeToAdult");
    k.RateNumberOfAdult = IntOf(AAccounts, "RateNumberOfAdult");
    k.RateNumberOfChild1 = IntOf(AAccounts, "RateNumberOfChild1");
    k.RateNumberOfChild2 = IntOf(AAccounts, "RateNumberOfChild2");
    k.RateElementPerPax = BoolOf(AAccounts, "RateElementPerPax");
    k.InventoryAllocated = BoolOf(AAccounts, "InventoryAllocated");
    k.OverBooking = BoolOf(AAccounts, "Overbooking");
    k.OTAFunctionKind = TOTAFunctionKind(IntOf(AAccounts, "OTAFunctionKind"));
    k.OrvantaDirectServiceURL = TextOf(AAccounts, "OrvantaDirectServiceURL");
    k.XMLTargetNameSpace = TextOf(AAccounts, "XMLTargetNameSpace");

    // A requestor may have several rate level channels; the lowest id is taken, and 0 stands for
    // none.
    TBaseQuery channel(state);
    channel.SetCommand(QStringLiteral("/*TCustomerOTAFX.ToKeys.RateLevelChannel*/SELECT RateLevelChannelId"
                                      " FROM RateLevelChannel WHERE FK_OTARequestorId = :RequestorID"
                                      " ORDER BY RateLevelChannelId"));
    channel.CommandParams().Set(QStringLiteral("RequestorID"), k.RequestorID);
    channel.Open();
    k.RateLevelChannelId = channel.Eof() ? 0 : channel.FieldValue(0).toInt();

    k.FK_DefaultProductNumber = IntOf(AAccounts, "FK_DefaultProductNumber");
    k.FK_DefaultDayProductNumber = IntOf(AAccounts, "FK_DefaultDayProductNumber");
    k.FK_DefaultRoomType = IntOf(AAccounts, "FK_DefaultRoomType");
    k.FK_DefaultTurnawayCode = IntOf(AAccounts, "FK_DefaultTurnawayCode");
    k.FK_DefaultExtra = IntOf(AAccounts, "FK_DefaultExtra");
    k.HotelResNotifSend = BoolOf(AAccounts, "HotelResNotifSend");
    k.HotelBookingRuleSend = BoolOf(AAccounts, "HotelBookingRuleSend");
    k.HotelInvAdjustSend = BoolOf(AAccounts, "HotelInvAdjustSend");
    k.HotelInvCountNotifSend = BoolOf(AAccounts, "HotelInvCountNotifSend");
    k.HotelRateAmountNotifSend = BoolOf(AAccounts, "HotelRateAmountNotifSend");
    k.HotelAvailNotifSend = BoolOf(AAccounts, "HotelAvailNotifSend");
    k.HotelGetMsgSend = BoolOf(AAccounts, "HotelGetMsgSend");
    k.AllowSyncMessage = BoolOf(AAccounts, "AllowSyncMessage");
    k.AdultChildSynchronous = BoolOf(AAccounts, "AdultChildSynchronous");
    k.CentralizedAllotment = BoolOf(AAccounts, "CentralizedAllotment");
    k.AdultRateToSend = IntOf(AAccounts, "AdultRateToSend");
    k.InventoryPerCountType = BoolOf(AAccounts, "InventoryPerCountType");
    k.FK_RoomTypeDifferential = IntOf(AAccounts, "FK_RoomTypeDifferential");
    k.YPSingleRateNumberOfRooms = IntOf(AAccounts, "YPSingleRateNumberOfRooms");
    k.SendRoomTypeAvailability = BoolOf(AAccounts, "SendRoomTypeAvailability");
    k.AlwaysPostInvCountNotif = BoolOf(AAccounts, "AlwaysPostInvCountNotif");
    k.DaysToSend = IntOf(AAccounts, "DaysToSend");
    k.RateAmountAsRatePlanNotif = BoolOf(AAccounts, "RateAmountAsRatePlanNotif");
    k.OTA_HotelResNotifBeforeArrDays = IntOf(AAccounts, "OTA_HotelResNotifBeforeArrDays");
    k.OutboundPerDay = BoolOf(AAccounts, "OutboundPerDay");
    k.OrvantaDirectCheckoutSMS = BoolOf(AAccounts, "OrvantaDirectCheckoutSMS");
    k.ProfileModifyNotifSend = BoolOf(AAccounts, "ProfileModifyNotifSend");
    k.OutboundOverbookData = BoolOf(AAccounts, "OutboundOverbookData");
    k.FK_Payment = IntOf(AAccounts, "FK_Payment");
    k.FK_PaymentInhouse = IntOf(AAccounts, "FK_PaymentInhouse");
    k.BonusPointRatio = AAccounts.FieldByName(QStringLiteral("BonusPointRatio")).toDouble();
    k.LoyaltyCertificateRedemptionSend = BoolOf(AAccounts, "LoyaltyCertificateRedemptionSend");
    k.ReadRQCPRSend = BoolOf(AAccounts, "ReadRQCPRSend");
    k.ProfileCreateNotifSend = BoolOf(AAccounts, "ProfileCreateNotifSend");
    k.ProfileReadNotifSend = BoolOf(AAccounts, "ProfileReadNotifSend");
    k.PullReservationSend = BoolOf(AAccounts, "PullReservationSend");
    k.RateIncludeRelated = BoolOf(AAccounts, "RateIncludeRelated");
    k.LoyaltyCertificateRedemptionNoNegativ = BoolOf(AAccounts, "LoyaltyCertificateRedemptionNoNegativ");
    k.HotelResNotifAddHalls = BoolOf(AAccounts, "HotelResNotifAddHalls");
    k.SummerHousePortalSend = BoolOf(AAccounts, "SummerHousePortalSend");
    k.PurchaseItemSend = BoolOf(AAccounts, "PurchaseItemSend");
    k.PullRateSend = BoolOf(AAccounts, "PullRateSend");
    k.StatsNotifSend = BoolOf(AAccounts, "StatsNotifSend");
    k.AltResNoPostfix = TextOf(AAccounts, "AltResNoPostfix");

    // Only accounts that sell from an allotment get an AvailabilityID. The link table is searched
    // by the channel customer and by HotelNumber, not by the hotel's customer number, so this has
    // to come after the hotel query. With allotments 12 and 15 linked the result is 12; with none
    // it stays -1.
    if (k.AvailabilityType == oatAllotment) {
        TBaseQuery allotment(state);
        allotment.SetCommand(QStringLiteral(
            "/*TCustomerOTAFX.ToKeys.Allotment*/SELECT AllotmentNumber FROM CustomerAllotmentsXTab"
            " WHERE CustomerNumber = :CustomerNumber AND HotelNumber = :HotelNumber ORDER BY AllotmentNumber"));
        allotment.CommandParams().Set(QStringLiteral("CustomerNumber"), k.CustomerID);
        allotment.CommandParams().Set(QStringLiteral("HotelNumber"), k.HotelNumber);
        allotment.Open();
        if (!allotment.Eof())
            k.AvailabilityID = allotment.FieldValue(0).toInt();
    }
    return k;
}

// Finds an account by the hotel code the channel uses, narrowed to one requestor when a code is
// given. If several accounts share the hotel code, the one with the lowest CustomerNumber, then
// CustomerID, then RequestorID wins. It reads the database on each call and does not touch the
// shared list.
TCustomerOTAKeys TCustomerOTAFX::CustomerByOTAHotelCode(const QString& AHotelCode, const QString& ARequestorCode)
{
    TBaseQuery q(TXState::GetDefaultState());
    if (ARequestorCode.isEmpty()) {
        q.SetCommand(QStringLiteral("/*TCustomerOTAFX.CustomerByOTAHotelCode*/SELECT * FROM CustomerOTA"
                                    " WHERE HotelCode = :HotelCode ORDER BY CustomerNumber, CustomerID, RequestorID"));
    } else {
        q.SetCommand(QStringLiteral("/*TCustomerOTAFX.CustomerByOTAHotelCodeRequestor*/SELECT * FROM CustomerOTA"
                                    " WHERE HotelCode = :HotelCode AND RequestorID = :RequestorID"
                                    " ORDER BY CustomerNumber, CustomerID, RequestorID"));
        // Set only in this branch, because the other statement has no such parameter. The caller's
        // code is first translated into the RequestorID the table stores.
        q.CommandParams().Set(QStringLiteral("RequestorID"), TOTARequestorFX::IDByCode(ARequestorCode));
    }
    q.CommandParams().Set(QStringLiteral("HotelCode"), AHotelCode);
    q.Open();
    if (q.Eof()) {
        // A missing account is no error here: the caller gets a filled record and has to check its
        // ids.
        TCustomerOTAKeys keys;
        FillNotFound(keys);
        return keys;
    }
    return ToKeys(q);
}

// Builds the records of all accounts afresh, in the same order CustomerByOTAHotelCode uses. One
// account that ToKeys cannot complete makes the whole call throw.
QList<TCustomerOTAKeys> TCustomerOTAFX::GetKeys()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral(
        "/*TCustomerOTAFX.GetKeys*/SELECT * FROM CustomerOTA ORDER BY CustomerNumber, CustomerID, RequestorID"));
    q.Open();
    QList<TCustomerOTAKeys> keys;
    for (; !q.Eof(); q.Next())
        keys << ToKeys(q);
    return keys;
}

// Copies the shared record with this hotel code into AKeys. If there is none, AKeys is left
// untouched, so the caller must preset it to notice a miss. The comparison is exact, including
// case and blanks, and the first match in GetKeys order wins when two accounts share a code.
void TCustomerOTAFX::SharedOTAKeys(const QString& AHotelCode, TCustomerOTAKeys& AKeys)
{
    // Held through the load as well, so threads that arrive together wait for one load instead of
    // each running it. GetKeys must therefore not call back into SharedOTAKeys or
    // InvalidateSharedKeys: the mutex is not recursive.
    std::lock_guard guard(gKeysLock);
    if (gKeys.isEmpty())
        gKeys = GetKeys();
    for (const TCustomerOTAKeys& keys : std::as_const(gKeys))
        if (keys.HotelCode == AHotelCode) {
            // Copied while the lock is held, so the caller's record does not depend on the list
            // being cleared afterwards.
            AKeys = keys;
            return;
        }
}

// Makes the next SharedOTAKeys call load again. Call it after a change to CustomerOTA that does
// not go through Save or Delete. The records also carry values from Customer, Countries,
// RateLevelChannel and the allotment links, so a change there shows up in the shared list only
// after a reload.
void TCustomerOTAFX::InvalidateSharedKeys()
{
    std::lock_guard guard(gKeysLock);
    gKeys.clear();
}

// Takes the hotel's customer number. Of several accounts with the same function, the one with the
// lowest CustomerID, then RequestorID, decides. No account gives 0, not the -1 that FillNotFound
// uses for ids.
int TCustomerOTAFX::GetDefaultProductByCustomerNumber(int ACustomerNumber, TOTAFunctionKind AOTAFunction)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TCustomerOTAFX.GetDefaultProductByCustomerNumber*/SELECT FK_DefaultProductNumber"
                                " FROM CustomerOTA WHERE CustomerNumber = :CustomerNumber"
                                " AND OTAFunctionKind = :OTAFunctionKind ORDER BY CustomerID, RequestorID"));
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("OTAFunctionKind"), int(AOTAFunction));
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

bool TCustomerOTAFX::GetHotelCodeByCustomerNumber(int ACustomerNumber, TOTAFunctionKind AOTAFunction,
                                                  QString& AHotelCode)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TCustomerOTAFX.GetHotelCodeByCustomerNumber*/SELECT HotelCode"
                                " FROM CustomerOTA WHERE CustomerNumber = :CustomerNumber"
                                " AND OTAFunctionKind = :OTAFunctionKind ORDER BY CustomerID, RequestorID"));
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("OTAFunctionKind"), int(AOTAFunction));
    q.Open();
    // The output is overwritten in any case, with an empty text when no account exists. A code of
    // blanks only is handed out as it is, yet the result is false, so callers should test the
    // result rather than the text.
    AHotelCode = q.Eof() ? QString() : q.FieldValue(0).toString();
    return !AHotelCode.trimmed().isEmpty();
}

// Only sets the statement; the caller opens the query. The inner join leaves out accounts whose
// requestor has no row, and the result has one column more than CustomerOTA, OTACompanyName.
void TCustomerOTAFX::SelectByOTARootGroup(TBaseQuery& AQuery, TOTARootGroup ARootGroup, bool AOnlyCentralized)
{
    // Pairs each message group with the account switch that permits it. A group missing from this
    // table adds no condition, so the statement then returns the accounts whatever their switches
    // say; a new group with a switch of its own needs an entry here.
    static const QHash<int, QString> switches{{orgHotelResNotif, QStringLiteral("HotelResNotifSend")},
                                              {orgHotelBookingRule, QStringLiteral("HotelBookingRuleSend")},
                                              {orgHotelInvAdjust, QStringLiteral("HotelInvAdjustSend")},
                                              {orgHotelInvCountNotif, QStringLiteral("HotelInvCountNotifSend")},
                                              {orgHotelRateAmountNotif, QStringLiteral("HotelRateAmountNotifSend")},
                                              {orgHotelAvailNotif, QStringLiteral("HotelAvailNotifSend")},
                                              {orgHotelGetMsg, QStringLiteral("HotelGetMsgSend")},
                                              {orgSync, QStringLiteral("AllowSyncMessage")},
                                              {orgPullReservation, QStringLiteral("PullReservationSend")},
                                              {orgSummerHousePortal, QStringLiteral("SummerHousePortalSend")},
                                              {orgPurchaseItem, QStringLiteral("PurchaseItemSend")},
                                              {orgPullRate, QStringLiteral("PullRateSend")},
                                              {orgStatsNotif, QStringLiteral("StatsNotifSend")}};
    // The condition 1 = 1 lets each later part start with AND, whether or not others were added.
    // For orgPullRate the result is "WHERE 1 = 1 AND CustomerOTA.PullRateSend = 1".
    QString sql = QStringLiteral("/*TCustomerOTAFX.SelectByOTARootGroup*/SELECT CustomerOTA.*,"
                                 " OTARequestor.CompanyName AS OTACompanyName FROM CustomerOTA"
                                 " INNER JOIN OTARequestor ON OTARequestor.RequestorID = CustomerOTA.RequestorID"
                                 " WHERE 1 = 1");
    // The column names come from the table above, never from the caller.
    if (const auto column = switches.constFind(int(ARootGroup)); column != switches.constEnd())
        sql += QStringLiteral(" AND CustomerOTA.%1 = 1").arg(*column);
    // AOnlyCentralized counts only for the inventory count group; with other groups it is ignored.
    if (ARootGroup == orgHotelInvCountNotif && AOnlyCentralized)
        sql += QStringLiteral(" AND CustomerOTA.CentralizedAllotment = 1");
    AQuery.SetCommand(
        sql + QStringLiteral(" ORDER BY CustomerOTA.CustomerNumber, CustomerOTA.CustomerID, CustomerOTA.RequestorID"));
}

// Prepares the query but does not open it. Despite its name, AHotelNumber is compared with
// CustomerNumber, so the hotel's customer number is expected. A negative value lists the accounts
// of all hotels, while 0 still filters.
void TCustomerOTAFX::SelectForOtaLogList(TBaseQuery& AQuery, int AHotelNumber)
{
    QString sql = QStringLiteral("/*TCustomerOTAFX.SelectForOtaLogList*/SELECT CustomerOTA.CustomerNumber,"
                                 " CustomerOTA.RequestorID, CustomerOTA.CustomerID,"
                                 " TRIM(OTARequestor.ID) AS OTARequestorId, CustomerOTA.HotelCode FROM CustomerOTA"
                                 " INNER JOIN OTARequestor ON OTARequestor.RequestorID = CustomerOTA.RequestorID");
    if (AHotelNumber >= 0) {
        sql += QStringLiteral(" WHERE CustomerOTA.CustomerNumber = :HotelNumber");
        AQuery.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    }
    AQuery.SetCommand(sql + QStringLiteral(" ORDER BY CustomerOTA.CustomerNumber, CustomerOTA.RequestorID"));
}

// Inserts or updates the account named by hotel customer, channel customer and requestor. Because
// these three identify the row, changing one of them in AKeys addresses another account and leaves
// the former row as it was. Values that ToKeys derives from other tables, such as the currency or
// the rate level channel, are not written back.
void TCustomerOTAFX::Save(TDbState* AState, const TCustomerOTAKeys& AKeys)
{
    TBaseQuery existing(AState);
    existing.SetCommand(QStringLiteral("/*TCustomerOTAFX.Save*/SELECT COUNT(*) FROM CustomerOTA"
                                       " WHERE CustomerNumber = :CustomerNumber AND CustomerID = :CustomerID"
                                       " AND RequestorID = :RequestorID"));
    existing.CommandParams().Set(QStringLiteral("CustomerNumber"), AKeys.HotelCustomerNumber);
    existing.CommandParams().Set(QStringLiteral("CustomerID"), AKeys.CustomerID);
    existing.CommandParams().Set(QStringLiteral("RequestorID"), AKeys.RequestorID);
    existing.Open();
    // COUNT(*) returns one row even when nothing matches, so the value can be read without an Eof
    // check.
    const bool isNew = existing.FieldValue(0).toInt() == 0;

    TCustomerOTAFX row(AState);
    TCustomerOTAAccess& p = row.Properties();
    p.SetCustomerNumber(AKeys.HotelCustomerNumber);
    p.SetCustomerID(AKeys.CustomerID);
    p.SetRequestorID(AKeys.RequestorID);
    if (isNew)
        row.Insert();
    else
        row.Edit();
    // Only a new row gets this value. On an edit the column is not set, and AKeys.AvailabilityID
    // is never saved, since ToKeys looks it up through the allotment links.
    if (isNew)
        p.SetAvailabilityID(-1);
    p.SetAvailabilityType(AKeys.AvailabilityType);
    p.SetHotelName(AKeys.HotelName);
    p.SetUserName(AKeys.UserName);
    // An account still holding the older password form is converted the first time it is saved.
    // This can throw when the sealed text does not fit the column; as ExecSQL comes later, nothing
    // has been written by then. A new password must be put into AKeys with SetPlainPassword
    // beforehand.
    p.SetPassword(TCustomerOTAKeys::Resealed(AKeys.Password));
    p.SetHTNGHeaderActive(AKeys.HTNGHeaderActive);
    p.SetPostingURL(AKeys.PostingURL);
    p.SetUpdateRealTime(AKeys.UpdateRealTime);
    p.SetHotelCode(AKeys.HotelCode);
    p.SetHTNGFromSystemID(AKeys.HTNGFromSystemID);
    p.SetHTNGToSystemID(AKeys.HTNGToSystemID);
    p.SetAttentionLinkID(AKeys.AttentionLinkID);
    p.SetAttentionName(AKeys.AttentionName);
    p.SetCommissionKind(AKeys.CommissionKind);
    p.SetRateChildRelativeToAdult(AKeys.RateChildRelativeToAdult);
    p.SetRateNumberOfAdult(AKeys.RateNumberOfAdult);
    p.SetRateNumberOfChild1(AKeys.RateNumberOfChild1);
    p.SetRateNumberOfChild2(AKeys.RateNumberOfChild2);
    p.SetRateElementPerPax(AKeys.RateElementPerPax);
    p.SetInventoryAllocated(AKeys.InventoryAllocated);
    p.SetOverbooking(AKeys.OverBooking);
    p.SetOTAFunctionKind(AKeys.OTAFunctionKind);
    p.SetOrvantaDirectServiceURL(AKeys.OrvantaDirectServiceURL);
    p.SetXMLTargetNameSpace(AKeys.XMLTargetNameSpace);
    p.SetFK_DefaultProductNumber(AKeys.FK_DefaultProductNumber);
    p.SetFK_DefaultDayProductNumber(AKeys.FK_DefaultDayProductNumber);
    p.SetFK_DefaultRoomType(AKeys.FK_DefaultRoomType);
    p.SetFK_DefaultTurnawayCode(AKeys.FK_DefaultTurnawayCode);
    p.SetFK_DefaultExtra(AKeys.FK_DefaultExtra);
    p.SetHotelResNotifSend(AKeys.HotelResNotifSend);
    p.SetHotelBookingRuleSend(AKeys.HotelBookingRuleSend);
    p.SetHotelInvAdjustSend(AKeys.HotelInvAdjustSend);
    p.SetHotelInvCountNotifSend(AKeys.HotelInvCountNotifSend);
    p.SetHotelRateAmountNotifSend(AKeys.HotelRateAmountNotifSend);
    p.SetHotelAvailNotifSend(AKeys.HotelAvailNotifSend);
    p.SetHotelGetMsgSend(AKeys.HotelGetMsgSend);
    p.SetAllowSyncMessage(AKeys.AllowSyncMessage);
    p.SetAdultChildSynchronous(AKeys.AdultChildSynchronous);
    p.SetCentralizedAllotment(AKeys.CentralizedAllotment);
    p.SetAdultRateToSend(AKeys.AdultRateToSend);
    p.SetInventoryPerCountType(AKeys.InventoryPerCountType);
    p.SetFK_RoomTypeDifferential(AKeys.FK_RoomTypeDifferential);
    p.SetYPSingleRateNumberOfRooms(AKeys.YPSingleRateNumberOfRooms);
    p.SetSendRoomTypeAvailability(AKeys.SendRoomTypeAvailability);
    p.SetAlwaysPostInvCountNotif(AKeys.AlwaysPostInvCountNotif);
    p.SetDaysToSend(AKeys.DaysToSend);
    p.SetRateAmountAsRatePlanNotif(AKeys.RateAmountAsRatePlanNotif);
    p.SetOTA_HotelResNotifBeforeArrDays(AKeys.OTA_HotelResNotifBeforeArrDays);
    p.SetOutboundPerDay(AKeys.OutboundPerDay);
    p.SetOrvantaDirectCheckoutSMS(AKeys.OrvantaDirectCheckoutSMS);
    p.SetProfileModifyNotifSend(AKeys.ProfileModifyNotifSend);
    p.SetOutboundOverbookData(AKeys.OutboundOverbookData);
    p.SetFK_Payment(AKeys.FK_Payment);
    p.SetFK_PaymentInhouse(AKeys.FK_PaymentInhouse);
    p.SetBonusPointRatio(AKeys.BonusPointRatio);
    p.SetLoyaltyCertificateRedemptionSend(AKeys.LoyaltyCertificateRedemptionSend);
    p.SetReadRQCPRSend(AKeys.ReadRQCPRSend);
    p.SetProfileCreateNotifSend(AKeys.ProfileCreateNotifSend);
    p.SetProfileReadNotifSend(AKeys.ProfileReadNotifSend);
    p.SetPullReservationSend(AKeys.PullReservationSend);
    p.SetRateIncludeRelated(AKeys.RateIncludeRelated);
    p.SetLoyaltyCertificateRedemptionNoNegativ(AKeys.LoyaltyCertificateRedemptionNoNegativ);
    p.SetHotelResNotifAddHalls(AKeys.HotelResNotifAddHalls);
    p.SetSummerHousePortalSend(AKeys.SummerHousePortalSend);
    p.SetPurchaseItemSend(AKeys.PurchaseItemSend);
    p.SetPullRateSend(AKeys.PullRateSend);
    p.SetStatsNotifSend(AKeys.StatsNotifSend);
    p.SetAltResNoPostfix(AKeys.AltResNoPostfix);
    row.ExecSQL();
    // Comes after the write: cleared earlier, the list could be filled again by another thread
    // with the old row. If ExecSQL throws, the list is kept.
    InvalidateSharedKeys();
}

void TCustomerOTAFX::Delete(TDbState* AState, int AHotelCustomerNumber, int ACustomerID, int ARequestorID)
{
    TCustomerOTAFX row(AState);
    row.Properties().SetCustomerNumber(AHotelCustomerNumber);
    row.Properties().SetCustomerID(ACustomerID);
    row.Properties().SetRequestorID(ARequestorID);
    // The class name is needed because the static Delete of this class hides the inherited one.
    // This call chooses the kind of statement for the three key values set above, and ExecSQL runs
    // it.
    row.TExtQuery::Delete();
    row.ExecSQL();
    InvalidateSharedKeys();
}

// Each statement returns a number first and the text to show second, so one reader can serve all
// lists. What :Owner means depends on the list, and the caller has to bind the fitting number.
QString TCustomerOTAFX::ListStatement(TAccountList AList)
{
    switch (AList) {
    // Here :Owner is the hotel's customer number. Products that an allotment refers to are left
    // out, as are those marked as deleted.
    case alProducts:
        return QStringLiteral(
            "/*TCustomerOTAFX.ProductList*/SELECT P.ProductNumber, P.ProductName FROM Products P"
            " INNER JOIN ProductHotelXTAB H ON H.ProductNumber = P.ProductNumber AND H.HotelCustomerNumber = :Owner"
            " WHERE COALESCE(P.MarkAsDeleted, 0) = 0"
            " AND NOT EXISTS (SELECT 1 FROM Allotments A WHERE A.FK_ProductNumber = P.ProductNumber)"
            " ORDER BY P.ProductName");
    // The same for all hotels: this statement has no :Owner to bind.
    case alTurnawayCodes:
        return QStringLiteral("/*TCustomerOTAFX.TurnawayCodeList*/SELECT Number, Text FROM CancellationCodes"
                              " WHERE COALESCE(MarkAsDeleted, 0) = 0 ORDER BY SortNumber, Text");
    // Here :Owner is compared with HotelNumber, not with a customer number as in the product list.
    case alRoomTypes:
        return QStringLiteral("/*TCustomerOTAFX.RoomTypeList*/SELECT RoomTypeNumber, Type FROM RoomTypes"
                              " WHERE HotelNumber = :Owner ORDER BY SortNumber, Type");
    // Here :Owner is the customer whose linked persons are listed. COALESCE keeps a missing name
    // part from making the whole text null: a first name of Anna without a last name gives "Anna"
    // and a trailing blank.
    case alContactPersons:
        return QStringLiteral("/*TCustomerOTAFX.ContactPersonList*/SELECT C.CustomerNumber,"
                              " COALESCE(C.FirstName, '') || ' ' || COALESCE(C.LastName, '') FROM Customer C"
                              " INNER JOIN CustomerLinks L ON L.CustomerLinkNumber = C.CustomerNumber"
                              " AND L.CustomerNumber = :Owner AND L.LinkTypeNumber = 1"
                              " WHERE COALESCE(C.MarkAsDeleted, 0) = 0 ORDER BY C.LastName, C.FirstName");
    }
    // Reached only by a value outside the cases above. With no default branch, compilers can warn
    // when a new list has no case.
    return QString();
}

// Lists the accounts that have one switch on, optionally limited to a hotel and to or without one
// requestor. A negative number means "no limit"; 0 is a real value and does filter. The caller's
// state is used if given, otherwise the default one.
QList<TCustomerOTAFX::TAccountRow> TCustomerOTAFX::AccountsWith(TAccountSwitch ASwitch, int AHotelCustomerNumber,
                                                                int ARequestorId, int ARequestorIdExclude,
                                                                TDbState* AState)
{
    // ASwitch is used directly as the index, so these names must stay in the order of
    // TAccountSwitch, and a new switch needs its column at the same position.
    static const char* const columns[] = {"HotelResNotifSend",      "LoyaltyCertificateRedemptionSend",
                                          "ProfileReadNotifSend",   "ReadRQCPRSend",
                                          "ProfileModifyNotifSend", "ProfileCreateNotifSend"};
    QString where = QStringLiteral(" WHERE %1 = 1").arg(QLatin1String(columns[ASwitch]));
    if (AHotelCustomerNumber >= 0)
        where += QStringLiteral(" AND CustomerNumber = :CustomerNumber");
    // The requestor to include wins over the one to exclude: with 5 and 7 only requestor 5 is
    // listed, with -1 and 7 all but 7, with -1 and -1 all of them.
    if (ARequestorId >= 0)
        where += QStringLiteral(" AND RequestorID = :RequestorID");
    else if (ARequestorIdExclude >= 0)
        where += QStringLiteral(" AND RequestorID <> :RequestorID");
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TCustomerOTAFX.AccountsWith*/SELECT HotelCode, CustomerNumber, RequestorID,"
                                " CustomerID, LoyaltyCertificateRedemptionNoNegativ FROM CustomerOTA")
                 + where + QStringLiteral(" ORDER BY CustomerNumber, RequestorID, CustomerID"));
    // The tests repeat those that built the condition, so a parameter is set exactly when the
    // statement names it. Change both places together.
    if (AHotelCustomerNumber >= 0)
        q.CommandParams().Set(QStringLiteral("CustomerNumber"), AHotelCustomerNumber);
    // One parameter name serves both conditions, since at most one of them is in the statement.
    // The choice follows the same precedence as above.
    if (ARequestorId >= 0 || ARequestorIdExclude >= 0)
        q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorId >= 0 ? ARequestorId : ARequestorIdExclude);
    q.Open();
    QList<TAccountRow> rows;
    // Fields are read by position, so their order must match the SELECT list. Hotel codes are
    // trimmed here, and accounts with an empty code are still listed.
    for (; !q.Eof(); q.Next())
        rows << TAccountRow{q.FieldValue(0).toString().trimmed(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                            q.FieldValue(3).toInt(), q.FieldValue(4).toInt() != 0};
    return rows;
}

} // namespace vendrix
