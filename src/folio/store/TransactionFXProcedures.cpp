// The transaction store's calls of its posting and correction procedures: each
// method fills the named parameters of one procedure and runs it on the
// caller's state, so its work belongs to the caller's transaction. A procedure's
// failure is not caught here: it reaches the caller, which rolls back.

#include "folio/store/TransactionFX.h"

#include "core/Log.h"
#include "data/sets/DataSetHelpers.h"
#include "data/Nexus.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "wares/WareTL.h"

#include <utility>

namespace vendrix {

namespace {

// Money goes as a 4-decimal value in whatever numeric form the parameter has.
void SetMoney(TExtStoredProc& AProc, const QString& AName, TCurrency AValue)
{
    AProc.SetParamAsFloat(AName, AValue.ToDouble());
}

// The value keeps the type of its C++ argument inside the variant, so an int goes as an int and a
// bool as a bool. AName has to be the procedure's own spelling, which differs from one to the
// next: the folio is FolioNumber in PostMissingPackage but AFolioNumber in
// PostMissingTransactionTotal.
void Set(TExtStoredProc& AProc, const QString& AName, const QVariant& AValue)
{
    AProc.ParamByName(AName).Value = AValue;
}

// Runs a procedure whose only parameters are the given ones; true after the call.
bool CallWithState(TDbState* AState, const QString& AProcedure, std::initializer_list<std::pair<const char*, QVariant>> AValues)
{
    // False means that nothing was run. A procedure that fails is never reported this way, since
    // its exception leaves through ExecProc.
    if (!AState)
        return false;
    TExtStoredProc proc(AProcedure, AState);
    // The names are plain literals, read as Latin-1, and the list outlives the loop, so nothing
    // has to be copied first. An empty list skips the loop and the procedure runs without values,
    // as PostDepositDiffAll needs.
    for (const auto& [name, value] : AValues)
        Set(proc, QLatin1String(name), value);
    // Nothing is read back after this, so a procedure whose output matters needs a method with its
    // own TExtStoredProc, as OnlinePost has.
    proc.ExecProc();
    return true;
}

} // namespace

// True says that the procedure ran, not that a total was missing or has been posted.
bool TTransactionFX::PostMissingTransactionTotal(TDbState* AState, int AFolioNumber)
{
    return CallWithState(AState, QStringLiteral("PostMissingTransactionTotal"), {{"AFolioNumber", AFolioNumber}});
}

// A null state is allowed here: the method then takes a state of its own and also ends it. With a
// caller's state it neither commits nor rolls back. The result is the procedure's own answer, so
// false can mean that nothing was fixed or that the procedure does not exist; a failure arrives as
// an exception.
bool TTransactionFX::PostMissingPackage(TDbState* AState, int AFolioNumber)
{
    const QString procedure = QStringLiteral("PostMissingPackageTransaction");
    // Tested on the default state before any state of our own is taken, so this early return has
    // nothing to hand back.
    if (!TStoredProcCL::StoredProcExists(TXState::GetDefaultState(), procedure))
        return false;
    TDbState* state = AState ? AState : TXState::Get(QStringLiteral("TMDIfolio.aPostMissingPackageExecute"));
    // Shared by the normal and the failing path, so each run that gets as far as the try block
    // leaves one debug entry with its outcome.
    const auto log = [](bool AResult) {
        Log().Add(letDebug, QStringLiteral("TTransactionFX.PostMissingPackage"), QString(), QStringLiteral("Result"),
                  TConstArray{AResult}, ppsBasic);
    };
    bool result = false;
    try {
        TExtStoredProc proc(procedure, state);
        Set(proc, QStringLiteral("FolioNumber"), AFolioNumber);
        proc.ExecProc();
        // Read before our own state is dropped, while the procedure's state is still held.
        result = proc.ParamByName(QStringLiteral("ARecordFixed")).AsBoolean();
        if (!AState) {
            // A failed commit rolls back and hands the state back by itself.
            TDbState* own = std::exchange(state, nullptr);
            // The exchange above has already set state to null. If this commit throws, the handler
            // below sees null and does not drop the same state a second time.
            TXState::Drop(own, true);
        }
    } catch (...) {
        // A literal false and not result, because result may already be true when it is the commit
        // that failed.
        log(false);
        // A state of our own keeps nothing of a call that failed.
        if (!AState && state)
            TXState::DropAfterFailure(state, QStringLiteral("TTransactionFX.PostMissingPackage"));
        // The original exception goes on to the caller after the clean-up, so a failure is not
        // mistaken for a plain false.
        throw;
    }
    log(result);
    return result;
}

bool TTransactionFX::PostMissingTransaction(TDbState* AState, int AGlobalTransactionNumber)
{
    return CallWithState(AState, QStringLiteral("PostMissingTransaction"), {{"AGlobalTransactionNumber", AGlobalTransactionNumber}});
}

bool TTransactionFX::MoveTransactionsToOtherHotel(TDbState* AState, int AGlobalTransactionNumber,
                                                  int AMoveToHotelCustomerNumber)
{
    return CallWithState(AState, QStringLiteral("MoveTransactionsToOtherHotel"),
               {{"AGlobalTransactionNumber", AGlobalTransactionNumber},
                {"AMoveToHotelCustomerNumber", AMoveToHotelCustomerNumber}});
}

// Written out instead of using CallWithState because two values are money and one output has to be
// read back.
bool TTransactionFX::OnlinePost(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                const QString& AWareTextOverwrite, const QString& ANote, TCurrency AAmount,
                                TCurrency ACreditCardFee, bool AOverwriteCheckForMultipleTransactions,
                                int AUserIdNumber, const QString& AOnlinePaymentId,
                                const QString& AOnlineTransactionId, int& ATransNrShowOnBill)
{
    // ATransNrShowOnBill keeps the caller's value on this path, so it is meaningful only after
    // true.
    if (!AState)
        return false;
    TExtStoredProc proc(QStringLiteral("OnlinePostering"), AState);
    Set(proc, QStringLiteral("Referencenumber"), AReferenceNumber);
    Set(proc, QStringLiteral("AGuestNumber"), AGuestNumber);
    Set(proc, QStringLiteral("WareTextOverwrite"), AWareTextOverwrite);
    SetMoney(proc, QStringLiteral("TotalPrice"), AAmount);
    SetMoney(proc, QStringLiteral("ACreditCardFee"), ACreditCardFee);
    Set(proc, QStringLiteral("Note"), ANote);
    Set(proc, QStringLiteral("AOverwriteCheckForMultipleTransactions"), AOverwriteCheckForMultipleTransactions);
    Set(proc, QStringLiteral("AUserId"), AUserIdNumber);
    Set(proc, QStringLiteral("AOnlinePaymentId"), AOnlinePaymentId);
    Set(proc, QStringLiteral("AOnlineTransactionId"), AOnlineTransactionId);
    proc.ExecProc();
    // The number is available only once the procedure has run. If ExecProc throws, the caller's
    // variable is not touched.
    ATransNrShowOnBill = proc.ParamByName(QStringLiteral("TransNrShowOnBill")).AsInteger();
    return true;
}

// Pieces and amount are passed on side by side without being multiplied: 3 pieces and an amount of
// 10 arrive as 3 and 10, not as 30.
bool TTransactionFX::OnlinePostExt(TDbState* AState, int AWareNumber, int AHotelCustomerNumber, int AFolioNumber,
                                   int APieces, TCurrency AAmount, const QString& AWareTextOverwrite,
                                   int AUserIdNumber)
{
    if (!AState)
        return false;
    TExtStoredProc proc(QStringLiteral("OnlinePosteringExt"), AState);
    Set(proc, QStringLiteral("AWareNumber"), AWareNumber);
    Set(proc, QStringLiteral("AHotelCustomerNumber"), AHotelCustomerNumber);
    Set(proc, QStringLiteral("AFolioNumber"), AFolioNumber);
    SetMoney(proc, QStringLiteral("AAmount"), AAmount);
    Set(proc, QStringLiteral("APieces"), APieces);
    Set(proc, QStringLiteral("AWareTextOverwrite"), AWareTextOverwrite);
    Set(proc, QStringLiteral("AUserIdNumber"), AUserIdNumber);
    proc.ExecProc();
    return true;
}

bool TTransactionFX::PostCancelBill(TDbState* AState, int AFkInvoice, int AUserIdNumber, int ACashBox,
                                    TSetOfPaymentTypes APaymentTypes)
{
    if (!AState)
        return false;
    // One component for the life of the process; each call lends it its state.
    using TShared = TObjectComponent<TExtStoredProc>;
    // Serves both as the search key and as the name of the component created, so later calls find
    // the same one.
    const QString name = QStringLiteral("TExtStoredProc_PostCancelBill");
    TExtStoredProc& proc = *GetNexus()
                                .FindOrCreate<TShared>(name,
                                                       [&] {
                                                           return std::make_unique<TShared>(
                                                               name, std::make_unique<TExtStoredProc>(
                                                                         QStringLiteral("PostCancelBill"), AState));
                                                       })
                                .Item;
    // On a later call the component still carries the state of the call that came before. Without
    // this line the cancellation would run in that earlier transaction; only on the very first
    // call does it repeat what the constructor was given.
    proc.SetState(AState);
    Set(proc, QStringLiteral("FkInvoice"), AFkInvoice);
    Set(proc, QStringLiteral("AUserIdNumber"), AUserIdNumber);
    Set(proc, QStringLiteral("ACashBox"), ACashBox);
    // One text parameter carries the whole set of payment types.
    Set(proc, QStringLiteral("APaymentTypeCSV"), FromSetOfToStr(APaymentTypes));
    proc.ExecProc();
    return true;
}

// The dates travel as eight digits, year first, with month and day padded by zeros, so the fifth
// of March ends in 0305 whatever the locale. An invalid QDate becomes an empty text, and the order
// of the two dates is not checked here.
bool TTransactionFX::PostDays(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ADayProduct,
                              const QDate& AFromDate, const QDate& AToDate, int AUserIdNumber, int ATurnoverDepartment,
                              bool AChargeAllDayProduct, bool AChargeCancellationFee, bool AChargeTable)
{
    // Our procedure always takes ChargeTables.
    return CallWithState(AState, QStringLiteral("PostDays"),
               {{"ReferenceNumber", AReferenceNumber},
                {"GuestNumber", AGuestNumber},
                {"DayProduct", ADayProduct},
                {"PostFromDateStr", AFromDate.toString(QStringLiteral("yyyyMMdd"))},
                {"PostToDateStr", AToDate.toString(QStringLiteral("yyyyMMdd"))},
                {"UserIDNumber", AUserIdNumber},
                {"FK_TurnoverDepartment", ATurnoverDepartment},
                {"ChargeAllDayProducts", AChargeAllDayProduct},
                {"ChargeCancellationFee", AChargeCancellationFee},
                {"ChargeTables", AChargeTable}});
}

bool TTransactionFX::PostDepositDiff(TDbState* AState, int AFolioNumber)
{
    return CallWithState(AState, QStringLiteral("PostDepositDiff"), {{"AFolioNumber", AFolioNumber}});
}

bool TTransactionFX::PostDepositDiffAll(TDbState* AState)
{
    return CallWithState(AState, QStringLiteral("PostDepositDiffAll"), {});
}

bool TTransactionFX::PostProduct(TDbState* AState, const TPostProductArgs& AA)
{
    if (!AState)
        return false;
    TExtStoredProc proc(QStringLiteral("PostProduct"), AState);
    Set(proc, QStringLiteral("Note"), AA.ANote);
    Set(proc, QStringLiteral("DayProduct"), AA.ADayProduct);
    Set(proc, QStringLiteral("ProductNumber"), AA.AProductNumber);
    Set(proc, QStringLiteral("ProductWareNumber"), AA.AProductWareNumber);
    Set(proc, QStringLiteral("PackageNumber"), AA.APackageNumber);
    Set(proc, QStringLiteral("ReferenceNumber"), AA.AReferenceNumber);
    Set(proc, QStringLiteral("GuestNumber"), AA.AGuestNumber);
    Set(proc, QStringLiteral("FolioNumber"), AA.AFolioNumber);
    Set(proc, QStringLiteral("ProductPriceDate"), AA.AProductPriceDate);
    Set(proc, QStringLiteral("DateType"), AA.ADateType);
    Set(proc, QStringLiteral("Pieces"), AA.APieces);
    Set(proc, QStringLiteral("PriceOverWritten"), AA.APriceOverwritten);
    // The price is sent whatever PriceOverWritten says; weighing the two is left to the procedure.
    SetMoney(proc, QStringLiteral("Price"), AA.APrice);
    Set(proc, QStringLiteral("Adults"), AA.AAdult);
    Set(proc, QStringLiteral("Child1"), AA.AChild1);
    Set(proc, QStringLiteral("Child2"), AA.AChild2);
    Set(proc, QStringLiteral("RoomTypeNumber"), AA.ARoomTypeNumber);
    Set(proc, QStringLiteral("BillText"), AA.ABillText);
    Set(proc, QStringLiteral("UserIdNumber"), AA.AUserIdNumber);
    Set(proc, QStringLiteral("FK_TurnoverDepartment"), AA.ATurnoverDepartment);
    Set(proc, QStringLiteral("CountryNumber"), AA.ACountryNumber);
    Set(proc, QStringLiteral("HotelCustomerNumber"), AA.AHotelCustomerNumber);
    // The rate is a double but takes the same route as money, so it is held to four decimals: 12.5
    // stays 12.5, while digits beyond the fourth place are not kept.
    SetMoney(proc, QStringLiteral("DiscountRate"), TCurrency::FromDouble(AA.ADiscountRate));
    Set(proc, QStringLiteral("ACashDesk"), AA.ACashDesk);
    Set(proc, QStringLiteral("AChargeOnSystemDate"), AA.AChargeOnSystemDate);
    // Both extra packages are set or neither is. With the flag off, their names are not even
    // looked up.
    if (AA.AExtraPackageExists) {
        Set(proc, QStringLiteral("PackageNumber2"), AA.APackageNumber2);
        Set(proc, QStringLiteral("PackageNumber3"), AA.APackageNumber3);
    }
    proc.ExecProc();
    return true;
}

TCurrency TTransactionFX::ChargeAndCalcCancellationFee(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                                       int AFK_Department, int AUserIdNumber, int ACountryNumber,
                                                       bool AAllGuestNumbers, int AFirstAddressNumber,
                                                       bool AIgnoreReservationStatuses, bool AIncludeOutOfHouse,
                                                       bool AGetTotalAmount)
{
    TExtStoredProc proc(QStringLiteral("ChargeAndCalcCancellationFee"), AXState);
    Set(proc, QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Set(proc, QStringLiteral("GuestNumber"), AGuestNumber);
    Set(proc, QStringLiteral("FK_Department"), AFK_Department);
    Set(proc, QStringLiteral("UserIDNumber"), AUserIdNumber);
    Set(proc, QStringLiteral("CountryNumber"), ACountryNumber);
    Set(proc, QStringLiteral("AllGuestNumbers"), AAllGuestNumbers);
    Set(proc, QStringLiteral("FirstAddressNumber"), AFirstAddressNumber);
    Set(proc, QStringLiteral("IgnoreReservationStatuses"), AIgnoreReservationStatuses);
    Set(proc, QStringLiteral("IncludeOutOfHouse"), AIncludeOutOfHouse);
    // The direction of both outputs has to be fixed before ExecProc, although only one of them is
    // read afterwards.
    proc.ParamByName(QStringLiteral("TotalAmount")).ParamType = ptOutput;
    proc.ParamByName(QStringLiteral("CancellationFeeAmount")).ParamType = ptOutput;
    proc.ExecProc();
    // AGetTotalAmount is not sent to the procedure; it only picks the result. With a total of 200
    // and a fee of 80, true returns 200 and false returns 80, and the charging is the same in both
    // cases.
    return proc.GetParamAsCurrency(AGetTotalAmount ? QStringLiteral("TotalAmount")
                                                   : QStringLiteral("CancellationFeeAmount"));
}

// Runs on the default state, so unlike the posting methods it takes no part in a transaction of
// the caller. Both references are written only after the procedure has returned.
void TTransactionFX::CityTaxGetAmount(int AProductWareLinkNumber, int& AWareNumber, TCurrency& AAmount)
{
    TExtStoredProc proc(QStringLiteral("CityTaxGetAmount"), TXState::GetDefaultState());
    Set(proc, QStringLiteral("AProductWareLinkNumber"), AProductWareLinkNumber);
    proc.ExecProc();
    AWareNumber = proc.ParamByName(QStringLiteral("ACityTaxWareNumber")).AsInteger();
    AAmount = proc.GetParamAsCurrency(QStringLiteral("ACityTaxAmount"));
}

// The spelling "Erly" is part of the procedure name sent to the database, so it can change only
// together with the procedure itself.
bool TTransactionFX::ChargeDeparturePackageWhenErlyCheckout(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                            int ATurnoverDepartment)
{
    return CallWithState(AState, QStringLiteral("ChargeDeparturePackageWhenErlyCheckout"),
               {{"ReferenceNumber", AReferenceNumber},
                {"GuestNumber", AGuestNumber},
                {"FK_TurnoverDepartment", ATurnoverDepartment}});
}

} // namespace vendrix
