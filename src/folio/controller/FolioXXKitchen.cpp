// Kitchen orders, side orders, bonus cards and the city-tax credit of the folio
// controller.

#include "folio/controller/BonusCardSystem.h"
#include "folio/controller/FolioXX.h"
#include "folio/controller/KitchenOrders.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "customers/services/MailAddressService.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/XState.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareCategoryDiscountXTabFX.h"
#include "wares/WareFX.h"
#include "wares/WareML.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioXX", AText);
}

// Gives 0 for a closed or empty dataset and for a missing column. The checks run in this order, so
// FieldByName is reached only with a row and a field to read.
int IntField(const TDataSet& ARows, const QString& AName)
{
    return ARows.Active() && !ARows.IsEmpty() && ARows.FieldExists(AName) ? ARows.FieldByName(AName).toInt() : 0;
}

// A card string is a key to the guest's points: the log gets its length and first
// characters only.
QString CardForLog(const QString& ACard)
{
    return QStringLiteral("%1 chars, %2...").arg(ACard.size()).arg(ACard.left(4));
}

// The customer card closed with "yes".
constexpr quint8 kModalResultYes = 6;

bool BonusCardsOn()
{
    return THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0) && THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0);
}

} // namespace

// ---- Kitchen orders --------------------------------------------------------------------

bool TFolioXX::IsKitchenEnabled()
{
    // A till that prints directly always sends to its kitchen.
    if (State() && State()->DbUser && State()->DbUser->Value(QStringLiteral("Direct")).toInt() != 0)
        return true;
    TFolioFX& folio = FFolioMX->Folio();
    // A folio with FolioId 12 whose row says FolioNumber 10 passes 10 as its main folio; one whose
    // row names itself, or that has no row, passes 0.
    const int main = IntField(folio.ActiveDataset(), QStringLiteral("FolioNumber"));
    const int id = folio.FolioId();
    return TKitchenOrders::Get()->IsEnabled(folio.TableNumber(), folio.ChairNumber(), id != main ? main : 0);
}

// Made on first use and kept from then on, even if the kitchen is switched off later. Null means
// no kitchen. KitchenEnd and KitchenReset read the field directly, so they never create an order.
TKitchenOrder* TFolioXX::KitchenMX()
{
    if (!FKitchenMX && IsKitchenEnabled())
        FKitchenMX = TKitchenOrders::Get()->Create(State());
    return FKitchenMX.get();
}

void TFolioXX::KitchenReset()
{
    if (FKitchenMX && (FKitchenMX->ActionKi == faCancel || FKitchenMX->ActionKi == faClose))
        FKitchenMX->ActionKi = faNone;
}

// Answers true when an order has been opened and the folio's action must wait for it. A bill, for
// example, is parked in FolioAction on the first call, handed back by KitchenEnd, and asked for
// again; that second call finds it parked, clears it and answers false, so the bill goes on.
bool TFolioXX::KitchenBegin()
{
    TKitchenOrder* kitchen = KitchenMX();
    if (!kitchen)
        return false;
    TFolioMX& manager = *FFolioMX;
    SaveData(true);
    const bool split = IntField(manager.Folio().ActiveDataset(), QStringLiteral("SplitCount")) != 0;
    // The parked action is the one given back by KitchenEnd: its order is done.
    if (split || kitchen->FolioAction != faNone) {
        kitchen->ActionKi = split ? faClose : faNone;
        kitchen->FolioAction = faNone;
        return false;
    }
    kitchen->FolioAction = manager.FolioAction();
    kitchen->ResultCodeFolio = rcfNone;
    kitchen->ForceNoteUpdate = manager.Folio().TableNumber() < 1 && manager.RoomNumber() < 1;
    const QDateTime moment(THotelSetupMX::SystemDate(), QTime::currentTime());
    if (!kitchen->Initialize(manager.Transaction(), manager.FolioId(), moment)) {
        // Nothing to send: nothing waits, so nothing is parked.
        kitchen->FolioAction = faNone;
        return false;
    }
    manager.SetFolioAction(faNone);
    if (OnKitchen)
        OnKitchen(this);
    return true;
}

// Ends what KitchenBegin started. An order that was not confirmed gives the parked action back at
// once; a confirmed one is printed, then marked, and gives it back unless a result code was left.
void TFolioXX::KitchenEnd()
{
    TFolioMX& manager = *FFolioMX;
    TKitchenOrder* kitchen = FKitchenMX.get();
    if (!kitchen || kitchen->ActionKi != faKitchen) {
        // The kitchen's own FolioAction keeps its value here, because the next KitchenBegin takes
        // it as the sign that the order is over.
        manager.SetFolioAction(faNone);
        if (kitchen && kitchen->FolioAction != faNone)
            manager.SetFolioAction(kitchen->FolioAction);
        return;
    }
    bool failed = false;
    try {
        SaveData(true);
        // Printing comes first: lines marked ahead of a print that fails would count as sent
        // though the kitchen never got them.
        if (kitchen->PreparePrint(manager.FolioId())) {
            // The order is out; its lines are marked in one short unit of work of
            // their own, so a failed mark leaves them unmarked and nothing else.
            try {
                TXStateGuard unit(ClassName() + QStringLiteral(".KitchenEnd"));
                kitchen->MarkPrinted(unit.State());
                unit.Commit();
            } catch (const std::exception& e) {
                // The exception ends here, since paper already printed cannot be taken back; the
                // flag and the code carry the failure to the end of the method.
                failed = true;
                Log().Add(letError, ClassName() + QStringLiteral(".KitchenEnd"), QString::fromUtf8(e.what()));
                if (kitchen->ResultCodeFolio == rcfNone)
                    kitchen->ResultCodeFolio = rcfKitchen;
            }
            if (!failed) {
                // The marks are committed by now, so the refresh can read them, and the hooks run
                // only for an order that is both out and marked.
                manager.RefreshTransaction();
                if (manager.OnCheckout)
                    manager.OnCheckout(&manager);
                if (OnAfterKitchen)
                    OnAfterKitchen(this);
            }
        } else if (kitchen->ResultCodeFolio == rcfNone && !kitchen->StatusMsg.isEmpty()
                   && kitchen->FolioAction == faNone) {
            // The order asked for by itself that could not go out (no kitchen
            // printer) is told, once its units of work are closed; a close or a
            // bill waiting for it goes on as before.
            ErrorMessage = kitchen->StatusMsg;
            // Passing through rcfNone makes the handler tell the same code again; without it a
            // repeated failure could stay silent.
            manager.SetStatusCode(rcfNone);
            manager.SetStatusCode(rcfGeneral);
        }
    } catch (...) {
        kitchen->ActionKi = faNone;
        kitchen->SelectedList.clear();
        throw;
    }
    // A printer that refused its job (or none to print on) keeps the lines for
    // the next order.
    if (kitchen->ResultCodeFolio != rcfNone) {
        failed = true;
        if (!kitchen->StatusMsg.isEmpty())
            ErrorMessage = kitchen->StatusMsg;
        manager.SetStatusCode(rcfNone);
        manager.SetStatusCode(kitchen->ResultCodeFolio);
    }
    kitchen->ActionKi = faNone;
    kitchen->SelectedList.clear();
    // A close or bill waiting for an order whose lines could not be printed or
    // marked does not go on by itself: the user sees the kitchen's code first.
    if (failed)
        kitchen->FolioAction = faNone;
    else if (kitchen->FolioAction != manager.FolioAction())
        manager.SetFolioAction(kitchen->FolioAction);
}

void TFolioXX::KitchenPrint(int AReferenceNumber, int AGuestNumber, int AFolioNumber, int AOrderId)
{
    TKitchenOrder* kitchen = KitchenMX();
    if (!kitchen)
        return;
    TFolioMX& manager = *FFolioMX;
    manager.SetFolioAction(faKitchen);
    // The order names its reservation itself: the folio keeps the reservation it
    // was loaded for, which decides how it is billed.
    kitchen->OrderPrint(AReferenceNumber, AGuestNumber, AFolioNumber, AOrderId);
    // The text goes in before the code, because setting the code may show the message at once.
    ErrorMessage = kitchen->StatusMsg;
    manager.SetStatusCode(kitchen->ResultCodeFolio);
}

// ---- Side orders -------------------------------------------------------------------------

TWareML& TFolioXX::WareML()
{
    // One object serves the whole controller, as it remembers the main line of the side order
    // between calls.
    if (!FWareML)
        FWareML = std::make_unique<TWareML>();
    return *FWareML;
}

// Leaves the side order only when its ware groups are valid; otherwise the user is told and the
// main line stays set, so the choice can be completed.
bool TFolioXX::CloseSideOrder()
{
    TFolioMX& manager = *FFolioMX;
    TWareML& wares = WareML();
    if (!wares.ValidateGroups()) {
        manager.StatusMethodName = ClassName() + QStringLiteral(".CloseSideOrder");
        manager.SetStatusCode(rcfNone);
        manager.SetStatusCode(rcfSideorderOngoing);
        return false;
    }
    wares.MainTransactionPk = 0;
    wares.SetWareMainPk(0);
    manager.SetFolioActionOngoing(faNone);
    return true;
}

// ---- Bonus cards -------------------------------------------------------------------------

bool TFolioXX::BonusConfirmed(const QString& AQuestion)
{
    TFolioMX& manager = *FFolioMX;
    ErrorMessage = AQuestion;
    // A code left by an earlier question would not be asked again.
    manager.SetStatusCode(rcfNone);
    manager.SetStatusCode(rcfBonusConfirmation);
    // A handler says yes by putting the code back to rcfNone while SetStatusCode runs. If nobody
    // answers, the code stays and counts as no.
    const bool yes = manager.StatusCode() == rcfNone;
    manager.SetStatusCode(rcfNone);
    // BonusWarning shows whatever text is left here, so an answered question must not stay behind.
    ErrorMessage.clear();
    return yes;
}

void TFolioXX::BonusWarning()
{
    if (ErrorMessage.isEmpty())
        return;
    TFolioMX& manager = *FFolioMX;
    manager.SetStatusCode(rcfNone);
    manager.SetStatusCode(rcfBonusWarning);
}

void TFolioXX::BonusRegister(const QString& ACardId, QObject* AFormObject)
{
    if (ACardId.isEmpty())
        return;
    const auto bonus = TBonusCardSystem::Get();
    OnCardReadFinish(ACardId, bonus->CardCodeGenerate(bonus->GetBonusCardHotelNameHS(), ACardId), AFormObject);
}

// Registers the card on the folio or the whole reservation, then offers a discount and a bonus
// payment as the settings allow, and last charges the payment ware if there is one. ErrorMessage
// holds the latest text until BonusWarning shows it, so a later step can replace an earlier
// message.
void TFolioXX::OnCardReadFinish(const QString& ACardId, const QString& ACardString, QObject* AFormObject)
{
    if (!BonusCardsOn())
        return;
    TFolioMX& manager = *FFolioMX;
    const auto bonus = TBonusCardSystem::Get();
    const int folio = manager.FolioId();
    // Read before the card is assigned; afterwards the new card itself would make this true.
    const bool cardOnFolio = bonus->FolioCardExists(folio);
    const QString card = bonus->ReformatCard(ACardString, -1);
    ErrorMessage.clear();
    const int paymentWare = TWareFX::GetBonusSystemPaymentId();
    Log().Add(letInfo, ClassName() + QStringLiteral(".OnCardReadFinish"), QStringLiteral("Folio;Card;PaymentWare"),
              TConstArray{folio, CardForLog(card), paymentWare}, ppsBasic);

    int customer = 0;
    const bool assigned = bonus->CustomerCardAssigned(card, customer);
    if (assigned) {
        // A folio with both room and hall never takes the card. The warning is left out when a
        // payment ware exists, since the card may still pay further down.
        const TFolioTypeSet types = manager.GetFolioTypes();
        if (types.Contains(ftRoom) && types.Contains(ftHall)) {
            if (paymentWare <= 0)
                ErrorMessage = Text(
                    QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Bonus card may not be registered conference bills."));
        } else {
            // Both numbers come from the loaded reservation. Without a reference number, or with
            // fewer than two folios counted, no question is put and only this folio gets the card.
            const int reference = manager.LoadedReferenceNumber();
            const int guest = manager.LoadedGuestNumber();
            // Asked before the unit of work: no transaction waits on the user.
            const bool all = reference > 0 && TFolioFX::Count(nullptr, reference, -1, 0, false) >= 2
                             && BonusConfirmed(Text(QT_TRANSLATE_NOOP(
                                 "vendrix::TFolioXX",
                                 "Do you wish to register bonus card on all folios for this reservation?")));
            bool newlyAssigned = false;
            bool multipleFailed = false;
            {
                // The inner block closes the unit before the hooks and charges below run, so they
                // see its final outcome and none of them holds it open.
                TXStateGuard unit(ClassName() + QStringLiteral(".OnCardReadFinish"));
                bool done = false;
                try {
                    done = all ? bonus->AssignCardToMultipleFolios(unit.State(), reference, guest, card, ctBonus)
                               : bonus->AssignCardToFolio(unit.State(), folio, card, ctBonus);
                    // The folios that did take the card keep it; the user is told to
                    // register the others by hand.
                    unit.Commit();
                } catch (const std::exception& e) {
                    // The guard rolls the unit back.
                    done = false;
                    Log().Add(letError, ClassName() + QStringLiteral(".OnCardReadFinish"), QString::fromUtf8(e.what()));
                }
                // If AssignCardToMultipleFolios answers false, the unit is still committed,
                // newlyAssigned stays false and multipleFailed turns true. A single folio that
                // answers false sets neither.
                newlyAssigned = done;
                multipleFailed = all && !done;
            }
            if (multipleFailed)
                ErrorMessage = Text(QT_TRANSLATE_NOOP(
                    "vendrix::TFolioXX", "One or more folios failed to register with bonus card system.\rPlease "
                                         "register the bonus card manually on the folio(s)."));
            if ((newlyAssigned || multipleFailed) && OnUpdateBonusState)
                OnUpdateBonusState(this);
            if (THotelSetupTX::SettingBool(hsBonusWihtDiscount, 0)) {
                // A card already on the folio gets a discount again only with
                // hsCreateDiscountOnSwipe; without it the user is told that a card exists.
                if (newlyAssigned || THotelSetupTX::SettingBool(hsCreateDiscountOnSwipe, 0)) {
                    TWareDiscountRuleSet rules;
                    TCurrency total;
                    manager.ChargeDiscount(rules, total, customer, 0);
                    if (rules.Contains(wdrTransfer)) {
                        CardCode = card;
                        TotalSelected = total;
                        if (OnChargeCard)
                            OnChargeCard(this);
                        CardCode.clear();
                        TotalSelected = TCurrency();
                    }
                } else if (cardOnFolio) {
                    ErrorMessage = Text(
                        QT_TRANSLATE_NOOP("vendrix::TFolioXX", "A Bonus card allready exist on this folio."));
                }
            }
            if (THotelSetupTX::SettingBool(hsBonusCardAsPayment, 0)
                && THotelSetupTX::SettingBool(hsBonusPaymentOnSwipe, 0) && GetLoginSMX()->SignedIn()) {
                manager.BonusPaymentNumber = TCustomerFX::GetBonusPaymentNumber(customer, GetLoginSMX()->HotelNumber());
                if (manager.BonusPaymentNumber > 0 && OnBonusCardPayment)
                    OnBonusCardPayment(this);
            }
        }
    } else if (paymentWare <= 0) {
        // With a payment ware an unassigned card is no error: it can still be charged below, with
        // customer 0.
        ErrorMessage = Text(QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Bonus card is not assigned to customer."));
    }

    if (!ACardId.isEmpty() && paymentWare > 0) {
        TPaymentData& entry = manager.PaymentDataFolio();
        entry.Clear();
        entry.NumberPadOn = true;
        // A string changed by ReformatCard is passed on as it was read; an unchanged one is
        // replaced by its card number.
        entry.PaymentId = ACardString != card ? ACardString : bonus->CardNumberOf(card);
        entry.CustomerNumber = customer;
        if (AFormObject)
            entry.FormOfTransaction = AFormObject;
        entry.Ware.WareNumber = paymentWare;
        manager.ChargePayment();
    }
    BonusWarning();
}

// There are three ends: no customer found gives the failure text, a balance of 125.5 reads 125.50,
// and a customer without a readable balance clears the text, so BonusWarning stays quiet.
void TFolioXX::BonusRead()
{
    const auto bonus = TBonusCardSystem::Get();
    int customer = 0;
    double points = 0;
    if (!bonus->GetCustomerNumber(FFolioMX->FolioId(), customer))
        ErrorMessage = Text(QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Failed to get bonus point balance"));
    else if (bonus->GetBonusPoints(customer, points))
        // The number is written with "." whatever the user's locale.
        ErrorMessage = FormatText(Text(QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Total Bonus Points: %0:.2f")), {points});
    else
        ErrorMessage.clear();
    BonusWarning();
}

void TFolioXX::BonusRemove()
{
    ErrorMessage.clear();
    TFolioMX& manager = *FFolioMX;
    const auto bonus = TBonusCardSystem::Get();
    const int folio = manager.FolioId();
    if (!bonus->FolioCardExists(folio))
        return;
    const int reference = manager.LoadedReferenceNumber();
    const int guest = manager.LoadedGuestNumber();
    // The comparison rests on the order of the status values: whatever ranks after rsInhouse
    // blocks the removal.
    if (THotelSetupTX::SettingBool(hsBonusDisableRemovalOnFolio, 0) && manager.Status() > rsInhouse) {
        ErrorMessage = Text(QT_TRANSLATE_NOOP(
            "vendrix::TFolioXX", "Cannot remove BonusCard when folio has status Out of house/Cancelled/NoShow"));
    } else {
        // Without a reference number the folio counts as the only one, and a count of 0 is treated
        // like 1.
        const int folios = reference > 0 ? TFolioFX::Count(nullptr, reference, -1, 0, false) : 1;
        const bool one = folios <= 1;
        const QString question = one ? Text(QT_TRANSLATE_NOOP(
                                     "vendrix::TFolioXX",
                                     "Please confirm that you wish to remove the card from this folio"))
                                     : Text(QT_TRANSLATE_NOOP(
                                         "vendrix::TFolioXX",
                                         "Do you wish to remove bonus card from all folios for this reservation?"));
        if (BonusConfirmed(question)) {
            try {
                // Declared inside the try, so the guard is gone, and an uncommitted unit rolled
                // back, before the catch sets its message.
                TXStateGuard unit(ClassName() + QStringLiteral(".BonusRemove"));
                if (one)
                    bonus->DeleteFolioCard(unit.State(), folio);
                else
                    bonus->DeleteCardFromMultipleFolios(unit.State(), reference, guest);
                unit.Commit();
                if (OnUpdateBonusState)
                    OnUpdateBonusState(this);
            } catch (const std::exception& e) {
                Log().Add(letError, ClassName() + QStringLiteral(".BonusRemove"), QString::fromUtf8(e.what()));
                ErrorMessage = Text(QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Failed to remove bonus card!"));
            }
        }
    }
    BonusWarning();
}

// Fills only what is empty, so an address or card number already entered is kept. Without a
// customer number there is nothing to look up.
void TFolioXX::BonusPaymentInfoFill()
{
    TPaymentData& entry = FFolioMX->PaymentDataFolio();
    if (entry.CustomerNumber <= 0)
        return;
    if (entry.Email.isEmpty()) {
        const auto type = TMailAddressType(THotelSetupTX::SettingInt(hsEmailTypeBonusSystem, 0));
        entry.Email = TMailAddressService::Get()->GetMailAddress(entry.CustomerNumber, type);
    }
    if (entry.PaymentId.isEmpty())
        entry.PaymentId = TBonusCardSystem::Get()->GetCardNumber(entry.CustomerNumber);
}

// Tries to identify the bonus customer in steps: search, lookup, then the customer card. The
// answer is whether a card number or an address is there at the end.
bool TFolioXX::CustomerBonusSystemHandle()
{
    if (OnCustomerSearch && !LinesBilled())
        OnCustomerSearch(this);
    BonusPaymentInfoFill();
    // A reference, not a copy: the return line has to see what CustomerEdit may have put in.
    const TPaymentData& entry = FFolioMX->PaymentDataFolio();
    if (entry.PaymentId.isEmpty() && entry.Email.isEmpty())
        CustomerEdit();
    return !entry.PaymentId.isEmpty() || !entry.Email.isEmpty();
}

void TFolioXX::DoCustomerCloseUpdatePayment(QObject* ASender, quint8 AModalResultCustomerForm)
{
    Q_UNUSED(ASender)
    if (AModalResultCustomerForm != kModalResultYes)
        return;
    BonusPaymentInfoFill();
    const TPaymentData& entry = FFolioMX->PaymentDataFolio();
    if ((!entry.PaymentId.isEmpty() || !entry.Email.isEmpty()) && OnBonusPaymentRegister)
        OnBonusPaymentRegister(this);
}

// ---- The city-tax credit -------------------------------------------------------------------

bool TFolioXX::CityTaxCredit()
{
    // True here means nothing stands in the way, not that a credit was posted; false comes only
    // from a failed run below.
    if (FPaymentState || !THotelSetupTX::SettingBool(hsCityTaxEnable, 0) || !GetLoginSMX()->SignedIn())
        return true;
    TFolioMX& manager = *FFolioMX;
    TTransactionFX& content = TVendrixDataModule::Shared().CityTaxContent();
    // The query is shared, so it is closed before its parameters change, and its rows are copied
    // out so that it is closed again before the first posting.
    content.Close();
    content.Params().Set(QStringLiteral("ReferenceNumber"), manager.LoadedReferenceNumber());
    content.Params().Set(QStringLiteral("GuestNumber"), manager.LoadedGuestNumber());
    content.Open();
    std::vector<int> links;
    for (content.First(); !content.Eof(); content.Next())
        links.push_back(content.FieldByName(QStringLiteral("ProductWareLinkNumber")).toInt());
    content.Close();

    // Every credit line of the call is posted on one unit of work: all or none.
    const QString unitName = QStringLiteral("TTransactionFX.CityTaxCredit");
    // Stays empty until a line is worth posting; a reservation without city tax opens no unit and
    // leaves the handler's mode alone.
    std::unique_ptr<TXStateGuard> unit;
    TFolioStatusCodeHandler& handler = StatusCodeHandler();
    const bool mode = handler.CollectMode();
    bool finished = false;
    try {
        for (const int link : links) {
            int ware = 0;
            TCurrency amount;
            TTransactionFX::CityTaxGetAmount(link, ware, amount);
            if (ware <= 0 || amount == TCurrency())
                continue;
            if (!unit) {
                unit = std::make_unique<TXStateGuard>(unitName);
                handler.SetCollectMode(true);
            }
            // DoBeforeTransaction hands this pointer to each charge, so it is set only around
            // CreateWare and the lines land on one unit.
            FPostingUnit = unit->State();
            manager.SetStatusCode(rcfNone);
            // The sign makes it a credit: a tax of 45 is posted as 1 piece at -45.
            manager.CreateWare(ware, 1, 0, -amount);
            FPostingUnit = nullptr;
            if (manager.StatusCode() != rcfNone)
                throw EOrvantaException(ClassName(), QStringLiteral("CityTaxCredit"),
                                        QStringLiteral("City tax of product link %1 not credited").arg(link));
        }
        finished = true;
    } catch (const std::exception& e) {
        // An exception from CreateWare skips the reset in the loop, and the pointer would outlive
        // the unit.
        FPostingUnit = nullptr;
        Log().Add(letError, ClassName() + QStringLiteral(".CityTaxCredit"), QString::fromUtf8(e.what()));
    }
    if (unit) {
        if (finished)
            unit->Commit();
        else
            unit->Rollback();
        // The unit is ended before the refresh and the collected messages, so no open transaction
        // waits while the user reads.
        unit.reset();
        manager.RefreshTransaction();
        handler.DoCollected(mode);
    }
    return finished;
}

} // namespace vendrix
