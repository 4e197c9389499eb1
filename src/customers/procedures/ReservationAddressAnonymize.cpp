/*
 * A single UPDATE statement does the whole job in the database, so no address row is read into the
 * program. RegisterReservationAddressAnonymize() enters the function and its two input parameters
 * in the stored procedure registry. When called, the function builds the SQL text, narrows it to
 * one hotel unless all hotels are asked for, and runs it on the state it is handed.
 */
#include "customers/procedures/ReservationAddressAnonymize.h"

#include "data/sets/StoredProc.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/fx/BaseReservationAddressFX.h"

#include <QDateTime>

namespace vendrix {

namespace {

int ReservationAddressAnonymize(TDbState& AState, TProcParams& AParams)
{
    const int hotel = AParams.ParamByName(QStringLiteral("AHotelCustomerNumber")).AsInteger();
    const bool allHotels = AParams.ParamByName(QStringLiteral("AMainHotel")).AsBoolean();
    // The time stamp in the form the column stores.
    TBaseReservationAddressFX address(&AState);
    const QVariant now = address.CreateParamSQL(address.TableDef()->GetItem(TReservationAddressDef::AnonymizeDate()),
                                                QDateTime::currentDateTime());
    // A NULL in AddressAnonymized counts as not yet done. As the statement sets that flag itself,
    // a second run skips the row and its first AnonymizeDate stays.
    QString sql = QStringLiteral(
        "/*ReservationAddressAnonymize*/UPDATE ReservationAddress SET FIRSTNAME = 'Anonymized',"
        " LASTNAME = 'Anonymized', MiddleName = NULL, INITIAL = NULL, TITLE = NULL, Suffix = NULL,"
        " ATTENTIONNAME = NULL, ADDRESS1 = NULL, ADDRESS2 = NULL, ADDRESS3 = NULL, PHONE = NULL, Cell = NULL,"
        " FAX = NULL, EMAIL = NULL, DateOfBirth = NULL, MemberCardNumber = NULL, AddressAnonymized = 1,"
        " AnonymizeDate = :pNow WHERE DoAnonymize = 1 AND COALESCE(AddressAnonymized, 0) = 0");
    // The outer parentheses keep the OR inside the hotel test; without them a folio match alone
    // would get past the DoAnonymize condition.
    if (!allHotels)
        sql += QStringLiteral(
            " AND (AddressNumber IN (SELECT X.AddressNumber FROM ReservationAddressXTab X"
            " JOIN ReservationMain M ON M.ReferenceNumber = X.ReferenceNumber WHERE M.FkCustomerHotel = :pHotel)"
            " OR AddressNumber IN (SELECT F.ReservationAddressNumber FROM Folios F WHERE F.HotelCustomerNumber = :pHotel))");
    TBaseQuery q(&AState);
    q.SetCommand(sql);
    q.CommandParams().Set(QStringLiteral("pNow"), now);
    // Bound only when the SQL names pHotel.
    if (!allHotels)
        q.CommandParams().Set(QStringLiteral("pHotel"), hotel);
    q.ExecSQL();
    return 0;
}

} // namespace

void RegisterReservationAddressAnonymize()
{
    TStoredProcRegistry::Register(QStringLiteral("ReservationAddressAnonymize"),
                                  {{QStringLiteral("AHotelCustomerNumber"), ftInteger, ptInput, {}},
                                   {QStringLiteral("AMainHotel"), ftBoolean, ptInput, {}}},
                                  &ReservationAddressAnonymize, true);
}

} // namespace vendrix
