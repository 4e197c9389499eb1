/*
 * Answers price questions about one reservation row, found by reference and guest number, where
 * guest 0 is the group head. Two procedures share one statement for the stay's total and hand
 * their answer back as a result set of one row; the other two share a lookup through the row's
 * linked addresses and answer in output parameters. They keep no state of their own, but the
 * cancellation fee also depends on the shared fee ware. The registration at the end ties each
 * handler to its name and parameters.
 */
#include "reservations/procedures/ReservationPriceProcedures.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

// The outer CASE gives 0 for statuses 7 and 8 without IgnoreStatus and for status 6 without
// IncludeOutOfHouse. Otherwise the head sums the room lines linked to guest 0, while a person
// takes the total stored on its own row; both add their hall lines. A hall line without a guest
// number counts for the head. Head lines of 200 and 150 with a hall line of 50 give 400.
const QString kStayTotal = QStringLiteral(
    "/*GetTotalPriceFromReservation.Select*/SELECT CASE WHEN (R.Status IN (7, 8) AND :IgnoreStatus = 0) OR (R.Status = "
    "6 AND :IncludeOutOfHouse = 0)"
    " THEN 0 ELSE CASE WHEN R.GuestNumber = 0 THEN COALESCE((SELECT SUM(RL.TotalPrice) FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
    " WHERE X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = 0), 0) ELSE COALESCE(R.TotalPrice, 0) END"
    " + COALESCE((SELECT SUM(CL.TotalPrice) FROM ReservationConferenceLine CL"
    " WHERE CL.ReferenceNumber = R.ReferenceNumber AND COALESCE(CL.GuestNo, 0) = R.GuestNumber), 0) END"
    " AS TotalPrice, COALESCE(R.CancellationPercent, 0) AS CancellationPercent"
    " FROM Reservations R WHERE R.ReferenceNumber = :ReferenceNumber AND R.GuestNumber = :GuestNumber");

// The person's stay total and cancellation percent; false for an unknown person.
bool StayTotal(TDbState& AState, TProcParams& AParams, bool AIncludeOutOfHouse, double& ATotal, double& APercent)
{
    TBaseQuery q(&AState);
    q.SetCommand(kStayTotal);
    // These names serve both as the procedure's parameters and as the statement's placeholders, so
    // they must stay the same in both places. IncludeOutOfHouse is set apart because the fee
    // procedure has no such parameter.
    for (const char* name : {"ReferenceNumber", "GuestNumber", "IgnoreStatus"})
        q.CommandParams().Set(QLatin1String(name), AParams.ParamByName(QLatin1String(name)).AsInteger());
    q.CommandParams().Set(QStringLiteral("IncludeOutOfHouse"), AIncludeOutOfHouse ? 1 : 0);
    q.Open();
    // No row means an unknown person; the caller's total and percent then keep their values.
    if (q.IsEmpty())
        return false;
    ATotal = q.FieldValue(0).toDouble();
    APercent = q.FieldValue(1).toDouble();
    return true;
}

// A result of one row and one floating column.
void OneRow(TProcParams& AParams, const QString& AColumn, double AValue)
{
    AParams.ResultRows = std::make_shared<TRowSet>();
    TFieldDef field;
    field.Name = AColumn;
    field.DataType = ftFloat;
    AParams.ResultRows->SetFields({field});
    AParams.ResultRows->LoadRow({AValue});
}

int GetTotalPriceFromReservation(TDbState& AState, TProcParams& AParams)
{
    double total = 0;
    double percent = 0;
    // For an unknown person no result set is created here, which differs from a row holding 0.
    if (StayTotal(AState, AParams, AParams.ParamByName(QStringLiteral("IncludeOutOfHouse")).AsInteger() != 0, total,
                  percent))
        OneRow(AParams, QStringLiteral("TotalPrice"), total);
    return 0;
}

int GetCancellationFeeFromReservation(TDbState& AState, TProcParams& AParams)
{
    double total = 0;
    double percent = 0;
    // Out-of-house rows count here whatever the caller asks, as true is passed for them.
    if (!StayTotal(AState, AParams, true, total, percent))
        return 0;
    TWareFX& fee = TWareFX::SharedCancellationFee();
    // A shared ware without a row is taken as not priced in percent, so the stored figure is then
    // the fee itself.
    const bool inPercent = !fee.Client().IsEmpty()
                           && fee.Client().FieldByName(QStringLiteral("PriceInPercent")).toBool();
    // With a total of 400 and a stored figure of 25 the fee is 100 in percent, else 25.
    OneRow(AParams, QStringLiteral("Fee"), inPercent ? total * percent / 100 : percent);
    return 0;
}

// The rate column of the person's address that the condition picks, and its type.
void AddressRate(TDbState& AState, TProcParams& AParams, const QString& AMethod, const QString& ARate,
                 const QString& AAddressCondition, const QString& AOutput, const QString& ATypeOutput)
{
    TBaseQuery q(&AState);
    // The method name, column and condition become part of the statement text, so they must come
    // from constants in the code; the person's numbers are bound as parameters. If several
    // addresses fit, the one with the lowest address number wins.
    q.SetCommand(QStringLiteral("/*%1.Select*/SELECT RA.%2, RA.ADDRESSTYPE FROM Reservations R"
                                " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                                " AND RAX.GUESTNUMBER = R.GuestNumber"
                                " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER AND %3"
                                " WHERE R.ReferenceNumber = :ReferenceNumber AND R.GuestNumber = :GuestNumber"
                                " ORDER BY RA.AddressNumber")
                     .arg(AMethod, ARate, AAddressCondition));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"),
                          AParams.ParamByName(QStringLiteral("AReferenceNumber")).AsInteger());
    q.CommandParams().Set(QStringLiteral("GuestNumber"),
                          AParams.ParamByName(QStringLiteral("AGuestNumber")).AsInteger());
    q.Open();
    // The output is a whole number, so a rate of 12.5 goes out as 13.
    AParams.ParamByName(AOutput).Value = q.IsEmpty() ? 0 : qRound(q.FieldValue(0).toDouble());
    // A procedure that declares no type output passes an empty name, and no parameter is looked up
    // for it.
    if (!ATypeOutput.isEmpty())
        AParams.ParamByName(ATypeOutput).Value = q.IsEmpty() ? 0 : q.FieldValue(1).toInt();
}

int GetProvisionRateNEW(TDbState& AState, TProcParams& AParams)
{
    AddressRate(AState, AParams, QStringLiteral("GetProvisionRateNEW"), QStringLiteral("PROVISIONRATE"),
                QStringLiteral("RA.ADDRESSTYPE = 3"), QStringLiteral("AProvisionRate"), QString());
    return 0;
}

int GetRoomDiscountRate(TDbState& AState, TProcParams& AParams)
{
    // The condition compares with a column of the reservation row itself, so it relies on the
    // alias R of the shared statement.
    AddressRate(AState, AParams, QStringLiteral("GetRoomDiscountRate"), QStringLiteral("RoomDiscountRate"),
                QStringLiteral("RA.ADDRESSTYPE = R.DiscountCustomerType"), QStringLiteral("ARoomDiscountRate"),
                QStringLiteral("AAddressType"));
    return 0;
}

TProcParam Input(const char* AName)
{
    return {QLatin1String(AName), ftInteger, ptInput, 0};
}

TProcParam Output(const char* AName)
{
    return {QLatin1String(AName), ftInteger, ptOutput, 0};
}

} // namespace

// The handlers find their parameters by the names given here, so a renamed parameter has to change
// in both places.
void RegisterReservationPriceProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("GetTotalPriceFromReservation"),
                                  {Input("ReferenceNumber"), Input("GuestNumber"), Input("FirstAddressNumber"),
                                   Input("IgnoreStatus"), Input("IncludeOutOfHouse")},
                                  &GetTotalPriceFromReservation, true);
    TStoredProcRegistry::Register(
        QStringLiteral("GetCancellationFeeFromReservation"),
        {Input("ReferenceNumber"), Input("GuestNumber"), Input("FirstAddressNumber"), Input("IgnoreStatus")},
        &GetCancellationFeeFromReservation, true);
    TStoredProcRegistry::Register(QStringLiteral("GetProvisionRateNEW"),
                                  {Input("AReferenceNumber"), Input("AGuestNumber"), Input("ASplitBillNumber"),
                                   Input("AUserIdNumber"), Output("AProvisionRate")},
                                  &GetProvisionRateNEW, true);
    TStoredProcRegistry::Register(QStringLiteral("GetRoomDiscountRate"),
                                  {Input("AReferenceNumber"), Input("AGuestNumber"), Input("ASplitBillNumber"),
                                   Output("ARoomDiscountRate"), Output("AAddressType")},
                                  &GetRoomDiscountRate, true);
}

} // namespace vendrix
