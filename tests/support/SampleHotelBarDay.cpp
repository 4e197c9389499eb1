// Yesterday's day at the sample hotel's bar: the cashier signed in at the bar's
// till, its sales and payments posted by the transaction manager at yesterday's
// times, each folio billed by the receipt manager on yesterday's business date,
// and each receipt finished as the till finishes a Norwegian one: its cash id,
// its fiscal row under the till's register and its signature, in the unit of
// work that makes it valid.

#include "support/SampleHotel.h"

#include "cashbox/fiscal/ReceiptSignature.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionMX.h"
#include "folio/store/FolioFX.h"
#include "numbers/IdentityFX.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptMX.h"
#include "schema/fx/BaseReceiptFiscalFX.h"
#include "schema/fx/BaseSystemFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QDateTime>
#include <QScopeGuard>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSampleHotel");

[[noreturn]] void Fail(const QString& AWhat)
{
    throw EOrvantaException(kClass, QStringLiteral("WriteBarDay"), AWhat);
}

// The hotel's business date, as the night audit moves it.
void SetBusinessDate(const QDate& ADay)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.BusinessDate"));
    TBaseSystemFX system(work.State(), kClass);
    system.Properties().SetNumber(1);
    system.Edit();
    system.Properties().SetSystemDate(ADay.toString(QStringLiteral("yyyyMMdd")));
    if (system.ExecSQL() != 1)
        Fail(QStringLiteral("The business date was not set to %1").arg(ADay.toString(Qt::ISODate)));
    work.Commit();
    THotelSetupFX::ReloadSystemDate();
}

struct TSoldWare {
    int Number = 0;
    TCurrency Price;
};

TSoldWare WareNamed(TDbState* AState, const QString& AName)
{
    TWareFX ware(AState);
    ware.Properties().SetWareName(AName);
    ware.Open();
    if (ware.Eof())
        Fail(QStringLiteral("The bar sells no \"%1\"").arg(AName));
    return {ware.FieldByName(QStringLiteral("WareNumber")).toInt(),
            TCurrency::VarToCurrencyDef(ware.FieldByName(QStringLiteral("Price")), {})};
}

// A line of the ware on the folio at the moment, as the till posts it.
void Charge(TDbState* AState, const TSampleHotel::TWritten& ABar, int AFolio, int AWare, int APieces,
            const TCurrency& APrice, TPaymentType APayment, const QDateTime& AAt)
{
    TCharge charge;
    charge.FolioNumber = AFolio;
    charge.WareNumber = AWare;
    charge.Pieces = APieces;
    charge.Price = APrice;
    charge.Payment = APayment;
    charge.UserIDNumber = ABar.UserIDNumber;
    charge.FK_Department = ABar.PK_Department;
    charge.PostForDatetime = AAt;
    TTransactionMX manager(AState);
    manager.SetFailureUndoneByCaller(true);
    const bool posted = manager.DoCharge(ABar.HotelCustomerNumber, charge, false);
    manager.SetState(nullptr);
    if (!posted)
        Fail(QStringLiteral("A line of yesterday's bar was not posted: %1").arg(manager.ErrorMsg));
}

// A new sales folio of the bar's hotel, as the till's Sales opens one.
int NewSalesFolio(TDbState* AState, const TSampleHotel::TWritten& ABar)
{
    TFolioFX folio(AState);
    folio.Insert();
    folio.Properties().SetOpenFolio(true);
    folio.Properties().SetHotelCustomerNumber(ABar.HotelCustomerNumber);
    folio.ExecSQL(false, false);
    qint64 number = 0;
    if (!folio.GetIdentity(number) || number <= 0)
        Fail(QStringLiteral("A sales folio of yesterday's bar got no number"));
    return int(number);
}

// The folio's bill, finished as the till finishes a Norwegian receipt: its cash
// id from the box's series, its fiscal row under the till's register and its
// signature, made valid in the same unit of work. Gives its key.
int Bill(TDbState* AState, const TSampleHotel::TWritten& ABar, const TSampleHotel::THotelWritten& AHotel, int AFolio,
         const QDateTime& AAt)
{
    TFolioFX folio(AState);
    folio.Properties().SetFolioNumber(AFolio);
    folio.Open();
    TReceiptMX maker(AState);
    maker.Folio = &folio;
    if (!maker.MakeReceipt(idtBill, ABar.UserIDNumber))
        Fail(QStringLiteral("Folio %1 of yesterday's bar was not billed: %2").arg(AFolio).arg(maker.StatusMsg));
    const int key = maker.Receipt().Properties().PkInvoice();
    maker.SetState(nullptr);
    // Made when it was rung up: the business day is yesterday's, the moment the
    // receipt's own (its signature signs it).
    TReceiptFX made(AState);
    made.Properties().SetPkInvoice(key);
    made.Edit();
    made.Properties().SetCreatedDate(AAt);
    made.Properties().SetCancelDate(AAt);
    if (made.ExecSQL() != 1)
        Fail(QStringLiteral("Bill %1 of yesterday's bar was not dated").arg(key));
    const int cashId = TIdentityFX::GetNext(idtCash, 1, ABar.HotelCustomerNumber, ABar.PK_Department, QDateTime(),
                                            AState);
    if (cashId < 1)
        Fail(QStringLiteral("Bill %1 of yesterday's bar got no cash id").arg(key));
    TBaseReceiptFiscalFX fiscal(AState, kClass);
    fiscal.Insert();
    fiscal.Properties().SetFkInvoice(key);
    fiscal.Properties().SetCashId(cashId);
    fiscal.Properties().SetExternalNumber(QString());
    fiscal.Properties().SetManufactIdFCU(QString());
    fiscal.Properties().SetCashRegisterMarking(AHotel.CashRegisterMarking);
    fiscal.Properties().SetTerminal(ABar.TerminalName);
    fiscal.ExecSQL();
    if (TReceiptSignature::Required() && !TReceiptSignature::Sign(AState, key))
        Fail(QStringLiteral("Bill %1 of yesterday's bar was not signed").arg(key));
    if (!TReceiptFX::UnCancelBill(AState, key))
        Fail(QStringLiteral("Bill %1 of yesterday's bar was not made valid").arg(key));
    return key;
}

} // namespace

const std::vector<TSampleHotel::TBarReceipt>& TSampleHotel::BarDayReceipts()
{
    static const std::vector<TBarReceipt> receipts = {
        {QTime(10, 15), {{"Coffee", 2}, {"Club sandwich", 1}}, false},
        {QTime(12, 40), {{"Draught beer", 2}, {"French fries", 1}}, true},
        {QTime(18, 5), {{"House wine", 1}, {"Cheese plate", 1}}, false},
        {QTime(21, 30), {{"Cappuccino", 1}}, true},
    };
    return receipts;
}

TSampleHotel::TBarDayWritten TSampleHotel::WriteBarDay(const TWritten& ABar, const THotelWritten& AHotel)
{
    TBarDayWritten written;
    const QDate today = THotelSetupFX::ReadSystemDate();
    written.Day = today.addDays(-1);
    // The till's fiscal use starts with that day: the grand totals count from it.
    if (!THotelSetupTX::SetSettingDateTime(hsFiscalPrinterInstallDate, written.Day.startOfDay(), 0))
        Fail(QStringLiteral("The till's first fiscal day was not saved"));
    // The cashier at the bar's till, on yesterday's business date; today's again
    // whatever happens.
    TLoginSMX* login = GetLoginSMX();
    login->SetTerminal(ABar.TerminalName);
    if (login->Login(afExecVendrix, ABar.LoginCode, ABar.Pin, ABar.PK_Department, ABar.HotelNumber) != erNone)
        Fail(QStringLiteral("The cashier could not sign in at the bar"));
    login->UpdateCashDeskId(AHotel.CashBox);
    SetBusinessDate(written.Day);
    const auto back = qScopeGuard([login, today] {
        SetBusinessDate(today);
        login->Logout(false, false);
    });
    for (const TBarReceipt& sold : BarDayReceipts()) {
        TXStateGuard work(QStringLiteral("TSampleHotel.BarDay"));
        TDbState* state = work.State();
        const QDateTime at(written.Day, sold.At);
        const int folio = NewSalesFolio(state, ABar);
        TCurrency total;
        for (const TBarLine& line : sold.Lines) {
            const TSoldWare ware = WareNamed(state, QString::fromLatin1(line.Ware));
            Charge(state, ABar, folio, ware.Number, line.Pieces, ware.Price, ptNotDefined, at);
            total += ware.Price * line.Pieces;
        }
        Charge(state, ABar, folio, sold.Card ? ABar.CardWareNumber : ABar.CashWareNumber, 1, total,
               sold.Card ? ptCreditCard : ptCash, at.addSecs(60));
        written.Receipts << Bill(state, ABar, AHotel, folio, at.addSecs(90));
        (sold.Card ? written.Card : written.Cash) += total;
        work.Commit();
    }
    return written;
}

} // namespace vendrix
