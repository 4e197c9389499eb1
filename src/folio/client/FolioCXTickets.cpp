// The folio client controller's outside services: the ticket card of a ticket
// ware (sold, and cancelled with its line), the ticket order of a billed folio and
// the loyalty balance a bonus payment draws on.

#include "core/Dialog.h"
#include "core/ErrorReport.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "folio/client/FolioCX.h"
#include "folio/client/LoyaltyCardUpdate.h"
#include "folio/client/PaymentServerService.h"
#include "folio/client/TicketService.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionCardFX.h"
#include "folio/manager/TransactionMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "schema/fx/BaseTransactionsFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <chrono>
#include <thread>

namespace vendrix {

namespace {

// The context has to match the one written in each QT_TRANSLATE_NOOP below, since Qt looks a text
// up by context and source text together; a mismatch shows the source text untranslated.
const char* const kContext = "vendrix::TFolioCX";
const QString kClassName = QStringLiteral("TFolioCX");
// A ticket order is tried this often, with this pause after a call that raised.
constexpr int kTicketOrderTries = 3;
// In milliseconds. No pause follows the last try, so three calls that raise cost two pauses, 4000
// ms in all.
constexpr int kTicketOrderPause = 2000;

// Pass only a literal that is marked with QT_TRANSLATE_NOOP where it is used: the translation
// tools collect the marked literals and cannot see texts built at run time.
QString Translated(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// Holds the loyalty service set by Install. While it has none, Get hands out the base class
// instead, so callers need no null check.
TServicePoint<std::shared_ptr<TOTALoyaltyCardUpdate>> loyalty("folio/client: channel loyalty calls", "channel");

// The placeholders (%s, %d) filled in order; a value's own text is never read as one.
QString Formatted(const QString& AText, const QStringList& AValues)
{
    QString result;
    // Counts positions in the template, not in the result. With "%s (%d)" and the values "50%s"
    // and "7" the outcome is "50%s (7)", as inserted text is not searched again.
    qsizetype from = 0;
    for (const QString& value : AValues) {
        // A percent sign not followed by s or d is ordinary text and is stepped over, so "5 % of
        // %s" fills only its end.
        qsizetype at = AText.indexOf(QLatin1Char('%'), from);
        while (at >= 0 && at + 1 < AText.size() && AText[at + 1] != QLatin1Char('s')
               && AText[at + 1] != QLatin1Char('d'))
            at = AText.indexOf(QLatin1Char('%'), at + 1);
        // Values beyond the last placeholder are dropped. In the opposite case, placeholders
        // without a value stay in the text as they are.
        if (at < 0 || at + 1 >= AText.size())
            break;
        result += AText.mid(from, at - from) + value;
        from = at + 2;
    }
    return result + AText.mid(from);
}

// The folio content comes in two layouts (the classic list and the grid's): a
// value is read by the first of its names the rows have.
QVariant FieldOf(const TDataSet& ARows, std::initializer_list<const char*> ANames)
{
    // The order of the names is the order of preference, and it is the field's existence that
    // decides: an existing field with a null value still wins over the later names.
    for (const char* name : ANames)
        if (ARows.FieldExists(QLatin1String(name)))
            return ARows.FieldByName(QLatin1String(name));
    // With none of the names present the result is an invalid QVariant, which callers read as 0
    // through toInt and as an empty text through toString.
    return {};
}

QString ErrorText(const std::exception& AException)
{
    return QString::fromUtf8(AException.what());
}

// The cards linked to the lines: the lines' global transaction numbers, then their
// rows of TransactionCard.
QStringList CardsOfLines(const QString& ATranNoCSV)
{
    TBaseTransactionsFX lines(nullptr, QStringLiteral("TFolioCX"));
    lines.SetAsCSV(QStringLiteral("TransactionNumber"), ATranNoCSV);
    lines.Open();
    QStringList numbers;
    // Lines without a positive global number are left out, as that number is the only link from a
    // line to its card rows.
    for (lines.First(); !lines.Eof(); lines.Next())
        if (lines.Properties().GlobalTransactionNumber() > 0)
            numbers << QString::number(lines.Properties().GlobalTransactionNumber());
    lines.Close();
    QStringList cards;
    // Stops before the card query, so that query is not run with an empty number list as its
    // filter.
    if (numbers.isEmpty())
        return cards;
    TTransactionCardFX card;
    card.SetAsCSV(QStringLiteral("GlobalTransactionNumber"), numbers.join(QLatin1Char(',')));
    card.Open();
    for (card.First(); !card.Eof(); card.Next()) {
        const QString id = card.Properties().Card().trimmed();
        if (!id.isEmpty())
            cards << id;
    }
    return cards;
}

} // namespace

// ---------------------------------------------------------------- loyalty calls

void TOTALoyaltyCardUpdate::PostAmount(const QString&, const QString&, const TCurrency&, int,
                                       TLoyaltyCardResult& AResult)
{
    // The base class reaches no loyalty system; it only resets the result. LoyaltyCardUpdate then
    // decides from the reset result whether the bonus is drawn through TFolioFX.
    AResult.Clear();
}

void TOTALoyaltyCardUpdate::Cancel(int, int, const QString&, TLoyaltyCardResult& AResult)
{
    AResult.Clear();
}

// Nothing to complete without a channel. An installed service receives the payment's database
// state and its result here, once the payment line has its number.
void TOTALoyaltyCardUpdate::FinalPost(TDbState*, const TLoyaltyCardResult&) {}

std::shared_ptr<TOTALoyaltyCardUpdate> TOTALoyaltyCardUpdate::Get()
{
    // The returned pointer shares ownership, so a service stays alive for a caller still using it
    // even when Install puts another in its place.
    std::shared_ptr<TOTALoyaltyCardUpdate> service = loyalty.Get();
    return service ? service : std::make_shared<TOTALoyaltyCardUpdate>();
}

void TOTALoyaltyCardUpdate::Install(std::shared_ptr<TOTALoyaltyCardUpdate> AService)
{
    loyalty.Install(std::move(AService));
}

// ---------------------------------------------------------------- wiring

void TFolioCX::WireTicketEvents(TFolioMX* AManager)
{
    // The handlers hold the client weakly because the managers can outlive it. Once FSelf is
    // released, lock fails and the event passes without effect.
    const std::weak_ptr<TFolioCX*> self = FSelf;
    // A call without a manager wires the handlers that concern every folio; a call with one wires
    // the ticket and loyalty events of that folio manager alone.
    if (!AManager) {
        // Moves and deletions run on the shared manager, synchronous charges on the
        // charge facade's.
        const auto after = [self](TCharge* charge, TTransactionMX* sender) {
            if (const auto client = self.lock())
                (*client)->DoAfterTransaction(charge, sender);
        };
        TTransactionMX::Shared().AfterTransaction = after;
        TTransactionTX::ChargeMX().AfterTransaction = after;
        return;
    }
    AManager->OnTicket = [self](TFolioMX* sender) {
        if (const auto client = self.lock())
            (*client)->DoTicket(sender);
    };
    AManager->OnLoyaltyCardUpdate = [self](TFolioMX* sender) {
        if (const auto client = self.lock())
            (*client)->DoLoyaltyCardUpdate(sender);
    };
}

// ---------------------------------------------------------------- ticket cards

bool TFolioCX::SellTicket(int AFolioNumber, int AArticleNumber, TWareTransaction& ACharge)
{
    // False means the ware needs no ticket handling here and the charge is untouched. True means
    // it was handled, not that it was sold: after a failed sale the charge comes back with Pieces
    // at 0, so callers must look at that too.
    if (AArticleNumber == 0 || AFolioNumber == 0 || TWareFX::GetWareType(ACharge.WareNumber) != wtTicket
        || THotelSetupTX::Setting(hsNTreeHTTPAddress, 0).trimmed().isEmpty())
        return false;
    const QString wareText = ACharge.WareTextOverwrite.isEmpty() ? TWareFX::GetWarename(nullptr, ACharge.WareNumber)
                                                                 : ACharge.WareTextOverwrite;
    Log().Add(letInfo, kClassName + QStringLiteral(".DoNumberPad.DoWareCharge.SellTicket Begin"), QString(),
              QStringLiteral("LFolioId;ArticleId;WareNo;WareText;Price"),
              TConstArray{AFolioNumber, AArticleNumber, ACharge.WareNumber, wareText, ACharge.Price}, ppsBasic);
    // The sign picks the way of selling. Article -12 sells article 12 on the terminal's own name
    // without issuing a card, while article 12 first has a card issued for the folio.
    if (AArticleNumber < 0) {
        const int article = -AArticleNumber;
        TLoginSMX* login = GetLoginSMX();
        // SellBillet has put the terminal into CardId by the time it returns true, so the article
        // number must be written afterwards to replace it.
        if (SellBillet(article, login->Terminal(), ACharge))
            ACharge.CardId = QString::number(article);
        else
            ACharge.Pieces = 0;
    } else {
        try {
            const QString card = Host().IssueNTreeCard(AFolioNumber, wareText, AArticleNumber).trimmed();
            // An empty card number ends the sale before the service is called. On success
            // SellBillet has already stored the card in the charge.
            if (card.isEmpty() || !SellBillet(AArticleNumber, card, ACharge))
                ACharge.Pieces = 0;
        } catch (const std::exception& e) {
            // SellBillet deals with service errors itself, so what arrives here is chiefly a
            // failure to issue the card. It counts as an unsold ticket and does not reach the
            // caller.
            Log().Add(letError, kClassName + QStringLiteral(".DoNumberPad.DoWareCharge.Ticket Exception"), QString(),
                      QStringLiteral("Folio;Msg"), TConstArray{AFolioNumber, ErrorText(e)}, ppsBasic);
            ACharge.Pieces = 0;
        }
    }
    Log().Add(letInfo, kClassName + QStringLiteral(".DoNumberPad.DoWareCharge.SellTicket End"), QString(),
              QStringLiteral("LFolioId"), TConstArray{AFolioNumber}, ppsBasic);
    return true;
}

// Returns true only when the service answered with code 0, and only then sets CardId. Each refusal
// or error has been shown to the user before false is returned, so callers need no message of
// their own.
bool TFolioCX::SellBillet(int AArticleNumber, const QString& ACardId, TWareTransaction& ACharge)
{
    const QString address = THotelSetupTX::Setting(hsNTreeHTTPAddress, 0).trimmed();
    const int systemId = THotelSetupTX::SettingInt(hsNTreeSystemId, 0);
    try {
        std::unique_ptr<PaymentServerService> service = GetPaymentServerService(address);
        Log().Add(letInfo, kClassName + QStringLiteral(".SellBillet Before Call"), QString(),
                  QStringLiteral("Address;CardId;SystemId;ArticleId"),
                  TConstArray{address, ACardId, systemId, AArticleNumber}, ppsBasic);
        const ResultStruct result = service->SellBillet(systemId, ACardId, AArticleNumber);
        Log().Add(letInfo, kClassName + QStringLiteral(".SellBillet After Call"), QString(),
                  QStringLiteral("Result;CardId;Res;Message"),
                  TConstArray{result.Res == 0, ACardId, result.Res, result.Message_}, ppsBasic);
        if (result.Res == 0) {
            ACharge.CardId = ACardId;
            return true;
        }
        TDialog::MessageDLGCenter(
            nullptr,
            Formatted(Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "N-Tree interface message: %s (%d)")),
                      {result.Message_, QString::number(result.Res)}),
            mtError, TMsgDlgButtons{mbOK});
        return false;
    } catch (const std::exception& e) {
        // An unreachable service or an answer without its result code: the till goes
        // on, the line is not posted.
        Log().Add(letError, kClassName + QStringLiteral(".DoNumberPad.DoWareCharge.SellTicket Exception"),
                  ErrorText(e));
        TMadExceptDebugHandler::InvokeSilently(
            e, QStringLiteral("Exception: %1 from DoNumberPad.DoWareCharge.SellTicket").arg(ErrorText(e)));
        TDialog::MessageDLGCenter(
            nullptr,
            Formatted(
                Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "TFolioCX.SellTicket N-Tree interface message:\r%s")),
                {ErrorText(e)}),
            mtError, TMsgDlgButtons{mbOK});
        return false;
    }
}

void TFolioCX::DoAfterTransaction(TCharge* ACharge, TTransactionMX* ASender)
{
    // Payments are tested first and leave the method, so the card cancelling below is reached only
    // without a payment. Any other charge passes through with nothing done.
    if (auto* payment = dynamic_cast<TPaymentTransaction*>(ACharge)) {
        // Taken by reference, so the number set on the next line is stored in the payment data
        // itself and not in a local copy.
        TLoyaltyCardResult& info = payment->PaymentDataCopy().LoyaltyCardInfo;
        // Must come before FinalPost, which receives the result as const and can learn the number
        // of the posted line only from it.
        info.ATransactionNumber = payment->TransNrShowOnBillOnAdd;
        TOTALoyaltyCardUpdate::Get()->FinalPost(payment->State, info);
        return;
    }
    // A null charge with a sender reports work on existing lines; their numbers are taken from the
    // sender's CSV list.
    if (!ACharge && ASender)
        DeleteTransactionCard(ASender->TransactionCSV);
}

void TFolioCX::DeleteTransactionCard(const QString& ATranNoCSV)
{
    const int systemId = THotelSetupTX::SettingInt(hsNTreeSystemId, 0);
    // Without a positive system number or any line numbers there is nothing to cancel, and the
    // method ends without log or message.
    if (systemId <= 0 || ATranNoCSV.trimmed().isEmpty())
        return;
    Log().Add(letInfo, kClassName + QStringLiteral(".DeleteTransactionCard Begin"), QString(),
              QStringLiteral("TranNoCSV"), TConstArray{ATranNoCSV}, ppsBasic);
    QString status;
    try {
        // A failure while reading the cards or creating the service is caught by the outer handler
        // and added to the status. It does not undo or stop the transaction that has already run.
        const QStringList cards = CardsOfLines(ATranNoCSV);
        if (!cards.isEmpty()) {
            std::unique_ptr<PaymentServerService> service = GetPaymentServerService(
                THotelSetupTX::Setting(hsNTreeHTTPAddress, 0).trimmed());
            for (const QString& card : cards) {
                ResultStruct result;
                try {
                    result = service->CancelBillet(systemId, card);
                } catch (const std::exception& e) {
                    // One card the service could not answer for does not keep the
                    // others from being cancelled.
                    result.Res = -1;
                    // Together with the code -1 this makes a raised error look like a refusal, so
                    // the check below lists both alike, for example "Cancel Card 815 Response:
                    // timeout (-1)".
                    result.Message_ = ErrorText(e);
                }
                if (result.Res != 0)
                    status += Formatted(
                        Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Cancel Card %s Response: %s (%d)\r")),
                        {card, result.Message_, QString::number(result.Res)});
            }
        }
    } catch (const std::exception& e) {
        status += ErrorText(e) + QLatin1Char('\r');
    }
    Log().Add(letInfo, kClassName + QStringLiteral(".DeleteTransactionCard End"), QString(),
              QStringLiteral("StatusMsg"), TConstArray{status}, ppsBasic);
    // All failures are gathered into one dialog after the loop, so the user confirms once however
    // many cards were refused. If each card was cancelled, no dialog appears.
    if (!status.isEmpty())
        TDialog::MessageDLGCenter(
            nullptr,
            Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "N-Tree interface Cancel Card incomplete list: \r"))
                + status,
            mtError, TMsgDlgButtons{mbOK});
}

// ---------------------------------------------------------------- ticket orders

QList<OrvantaOrderline2> TFolioCX::FillTicketOrderLines(TFolioMX& AManager)
{
    // Reads the rows the manager already has open and loads nothing itself. No transaction, a
    // closed dataset or no rows give an empty list, which DoTicket takes as nothing to order.
    QList<OrvantaOrderline2> lines;
    if (!AManager.HasTransaction())
        return lines;
    TDataSet& rows = AManager.Transaction().ActiveDataset();
    if (!rows.Active() || rows.IsEmpty())
        return lines;
    TWareFX& wares = TWareFX::SharedActive();
    TDataSet& active = wares.ActiveDataset();
    // The loop moves the cursor of the manager's own dataset, so the current row is remembered
    // here and set again after the loop.
    const int current = rows.RecNo();
    const int folio = AManager.FolioId();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Rows that carry a payment type are payments, not sold wares, and do not belong in the
        // order.
        if (FieldOf(rows, {"Payment", "PaymentTypeNumber", "PaymentType"}).toInt() != ptNotDefined)
            continue;
        const int ware = FieldOf(rows, {"WareNumber"}).toInt();
        // Locate also positions the shared ware dataset on this row's ware. The reads from active
        // below depend on that, so nothing may move its cursor in between.
        if (!active.Locate(QStringLiteral("WareNumber"), {ware})
            || active.FieldByName(QStringLiteral("Type")).toInt() != wtTicket)
            continue;
        OrvantaOrderline2 line;
        line.Sku = active.FieldByName(QStringLiteral("BarcodeNumber")).toString();
        line.Quantity = FieldOf(rows, {"Pieces", "Pcs"}).toInt();
        line.Country = active.FieldByName(QStringLiteral("WareName")).toString();
        // Ware group sort number, ware sort number, line text and price, joined by commas: group
        // 3, ware 12 and the text "Day ticket" give "3, 12, Day ticket, " followed by the price. A
        // price that cannot be converted counts as the default amount.
        line.Description = QStringLiteral("%1, %2, %3, %4")
                               .arg(active.FieldByName(QStringLiteral("WaregroupSortNumber")).toInt())
                               .arg(active.FieldByName(QStringLiteral("SortNumber")).toInt())
                               .arg(FieldOf(rows, {"Text", "WareText", "TextOverwrite"}).toString())
                               .arg(TCurrency::VarToCurrencyDef(FieldOf(rows, {"Price", "PriceOverwrite", "Amount"}),
                                                                TCurrency())
                                        .ToString());
        lines << line;
        Log().Add(
            letInfo, kClassName + QStringLiteral(".FillTicketOrderLines.Add"), QString(),
            QStringLiteral("OrderId;OrderLineItem;OrderLineSku;OrderLineQty;OrderLineCountry;"
                           "OrderLineDescription"),
            TConstArray{folio, static_cast<int>(lines.size()), line.Sku, line.Quantity, line.Country, line.Description},
            ppsBasic);
    }
    // A negative record number stands for no current row, so there is no position to go back to.
    if (current >= 0)
        rows.SetRecNo(current);
    return lines;
}

void TFolioCX::DoTicket(TFolioMX* ASender)
{
    if (!ASender)
        return;
    const QString address = THotelSetupTX::Setting(hsSilvaplexTicketServiceHTTPAddress, 0).trimmed();
    // No service address means the house does not use ticket orders; this is no failure and sets
    // no status.
    if (address.isEmpty())
        return;
    OrvantaOrder2 order;
    // Kept as a value because the manager may show another folio by the time the order is done;
    // TicketOrderDone compares against this number.
    const int folio = ASender->FolioId();
    order.ID = QString::number(folio);
    order.ClientID = GetLoginSMX()->Terminal();
    try {
        // The lines are read here, before the worker starts, so that the datasets are touched on
        // this thread only.
        order.OrderLines = FillTicketOrderLines(*ASender);
    } catch (const std::exception& e) {
        Log().Add(letError, kClassName + QStringLiteral(".DoTicket Assign OrderLines Exception"), ErrorText(e));
        // Lines that cannot be read count as a failed order, reported directly since no worker is
        // involved yet.
        TicketOrderDone(ASender, folio, false);
        return;
    }
    // A folio without ticket wares is the normal case and ends without a call.
    if (order.OrderLines.isEmpty())
        return;
    Log().Add(letInfo, kClassName + QStringLiteral(".DoTicket Before Call"), QString(),
              QStringLiteral("OrderId;OrderClientId;OrderLinesCount"),
              TConstArray{order.ID, order.ClientID, static_cast<int>(order.OrderLines.size())}, ppsBasic);

    // The tries and their pauses run on a worker so the till keeps answering; the
    // outcome comes back to this thread through the event loop.
    const std::weak_ptr<TFolioCX*> self = FSelf;
    // Copied into a local so the worker needs no access to the client. A set TicketPause takes the
    // place of the real sleep.
    const std::function<void(int)> pause = TicketPause ? TicketPause : [](int ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
    // The worker shares ownership of the counter, so counting down stays valid even when the
    // client is gone.
    const std::shared_ptr<std::atomic<int>> pending = FPendingTicketOrders;
    // Raised before the job is started, so the order counts as pending from here until its outcome
    // has been delivered on the event loop.
    ++*pending;
    // Everything is captured by value. The manager travels as a bare pointer that the worker must
    // not dereference; TicketOrderDone first checks that it still belongs to an open window.
    QThreadPool::globalInstance()->start([self, pause, pending, order, address, manager = ASender, folio] {
        bool result = false;
        try {
            std::unique_ptr<ITicketService> service = GetITicketService(address);
            // Ends at the first success. An answer of false is tried again at once, whereas a
            // raised error waits first, giving an unreachable service time to come back.
            for (int attempt = 0; attempt < kTicketOrderTries && !result; ++attempt) {
                try {
                    result = service->RegisterOrder(order);
                } catch (const std::exception& e) {
                    Log().Add(letError, kClassName + QStringLiteral(".DoTicket RegisterOrder Exception"), QString(),
                              QStringLiteral("InputOrderId;InputOrderClientId;Result;EMsg"),
                              TConstArray{order.ID, order.ClientID, false, ErrorText(e)}, ppsBasic);
                    result = false;
                    if (attempt + 1 < kTicketOrderTries)
                        pause(kTicketOrderPause);
                }
            }
        } catch (const std::exception& e) {
            // Creating the service is outside the tries: if that raises, the order fails
            // immediately without a second attempt.
            Log().Add(letError, kClassName + QStringLiteral(".DoTicket GetITicketService Exception"), QString(),
                      QStringLiteral("InputOrderId;InputOrderClientId;Result;EMsg"),
                      TConstArray{order.ID, order.ClientID, false, ErrorText(e)}, ppsBasic);
            result = false;
        }
        Log().Add(letInfo, kClassName + QStringLiteral(".DoTicket finally"), QString(),
                  QStringLiteral("OrderId;OrderClientId;OrderLinesCount;Result"),
                  TConstArray{order.ID, order.ClientID, static_cast<int>(order.OrderLines.size()), result}, ppsBasic);
        // Posted to the application object, so the lambda runs in that object's thread, where
        // windows and managers may be used. It is posted for success and failure alike.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, pending, manager, folio, result] {
                // Stands before the lock, so the count goes down even if the client no longer
                // exists.
                --*pending;
                if (const auto client = self.lock())
                    (*client)->TicketOrderDone(manager, folio, result);
            },
            Qt::QueuedConnection);
    });
}

void TFolioCX::TicketOrderDone(TFolioMX* AManager, int AFolioNumber, bool AResult)
{
    if (AResult)
        return;
    // The folio's window may have closed meanwhile: the code goes only to a manager
    // still shown on that folio.
    TFolioMX* target = nullptr;
    // Only the address is compared while searching. The manager is dereferenced after a window was
    // found that owns it, as the pointer may have outlived its object.
    for (QObject* child : Host().MdiChildren())
        if (TFolioXX* controller = Host().FolioXXOf(child); controller && &controller->FolioMX() == AManager)
            target = AManager;
    // A match alone is not enough, since the manager may have changed to another folio during the
    // tries. In that case the failure is only logged and the wrong folio gets no status.
    if (target && target->FolioId() == AFolioNumber)
        target->SetStatusCode(rcfXDevice);
    else
        Log().Add(letWarning, kClassName + QStringLiteral(".DoTicket"),
                  QStringLiteral("Folio closed before the order failed"), QStringLiteral("OrderId"),
                  TConstArray{AFolioNumber}, ppsBasic);
}

// ---------------------------------------------------------------- loyalty

void TFolioCX::DoLoyaltyCardUpdate(TPaymentTransaction* ASender)
{
    if (!ASender)
        return;
    // The payment passes itself as the request, so a refusal or a limited credit comes back in its
    // ResultCode and no folio status is set.
    LoyaltyCardUpdate(ASender->PaymentDataCopy(), ASender->FolioNumber, ASender->HotelCustomerNumber, ASender, nullptr);
}

void TFolioCX::DoLoyaltyCardUpdate(TFolioMX* ASender)
{
    if (!ASender)
        return;
    // A deleted bonus payment comes with the line it gives back; the payment being
    // entered on the folio is left as it is.
    if (ASender->BonusReturn.TransactionNumber > 0) {
        TPaymentData entry;
        entry.PaymentId = ASender->BonusReturn.PaymentId;
        entry.Email = ASender->BonusReturn.Email;
        entry.SetPrice(ASender->BonusReturn.Amount);
        entry.FolioNumberSource = ASender->FolioId();
        // A number above 0 is what makes LoyaltyCardUpdate cancel instead of draw. The result
        // lands in this local entry and ends with it; a failure still reaches the folio through
        // its status code.
        entry.LoyaltyCardInfo.ATransactionNumber = ASender->BonusReturn.TransactionNumber;
        LoyaltyCardUpdate(entry, ASender->FolioId(), ASender->HotelCustomerNumber(), nullptr, ASender);
        return;
    }
    // A reference, so the balance and result code remain in the folio's payment data after the
    // call.
    TPaymentData& entry = ASender->PaymentDataFolio();
    LoyaltyCardUpdate(entry, ASender->FolioId(), ASender->HotelCustomerNumber(), nullptr, ASender);
}

void TFolioCX::LoyaltyCardUpdate(TPaymentData& AEntry, int AFolioNumber, int AHotel, TPaymentTransaction* ARequest,
                                 TFolioMX* AManager)
{
    TLoyaltyCardResult& info = AEntry.LoyaltyCardInfo;
    Log().Add(letInfo, kClassName + QStringLiteral(".DoLoyaltyCardUpdate Pre"), QString(),
              QStringLiteral("Folio;Card;Email;AmountIn"),
              TConstArray{AFolioNumber, AEntry.PaymentId, AEntry.Email, AEntry.Price()}, ppsBasic);
    try {
        // Decided once before the service runs, because the call may overwrite the result,
        // including the number tested here. Number 0 draws a bonus; number 512 cancels the one
        // posted under 512.
        const bool draw = info.ATransactionNumber < 1;
        // The service identifies the guest by card or e-mail. With neither, it is not asked, and a
        // draw can still go to the folio's own bonus below.
        if (!AEntry.PaymentId.isEmpty() || !AEntry.Email.isEmpty()) {
            const std::shared_ptr<TOTALoyaltyCardUpdate> service = TOTALoyaltyCardUpdate::Get();
            if (draw)
                service->PostAmount(AEntry.Email, AEntry.PaymentId, AEntry.Price(), AHotel, info);
            else
                service->Cancel(AHotel, info.ATransactionNumber, AEntry.Email, info);
            // The value -1 marks that no external system took the request, so whatever else the
            // service left in the result is wiped before it is used further.
            if (info.AExternalBonusSystem == -1)
                info.Clear();
        }
        // Only a draw falls back to TFolioFX; a cancellation is never turned into a new posting
        // here.
        if (draw && info.AExternalBonusSystem == -1)
            TFolioFX::PostAmount(AEntry.FolioNumberSource, AEntry.Price(), info);
        // A balance other than zero is accepted even with an error code, so that a bonus too small
        // for the payment can be offered as partial credit.
        if (info.AResultCode == 0 || info.AAmountSaldo != TCurrency()) {
            if (ARequest && info.AAmountSaldo < AEntry.Price()) {
                // With a price of 50 and a balance of 30 the credit is 30; with a balance of -5 it
                // is 0. Both report the credit limit, while a balance of 50 or more passes without
                // a code.
                AEntry.Credit = info.AAmountSaldo > TCurrency() ? info.AAmountSaldo : TCurrency();
                ARequest->ResultCode = rcfPaymentCreditLimit;
            }
        } else if (ARequest) {
            // Refused with no balance: the request is told if there is one, otherwise the folio
            // manager.
            ARequest->ResultCode = rcfPaymentGeneral;
        } else if (AManager) {
            AManager->SetStatusCode(rcfPaymentGeneral);
        }
    } catch (...) {
        // Logs the state reached and passes the error on, so each call leaves a closing log entry
        // whether it succeeds or raises, and the caller still has to handle the error.
        Log().Add(letInfo, kClassName + QStringLiteral(".DoLoyaltyCardUpdate Post"), QString(),
                  QStringLiteral("Folio;Code;Text;AmountOut"),
                  TConstArray{AFolioNumber, info.AResultCode, info.AResultText, info.AAmountSaldo}, ppsBasic);
        throw;
    }
    Log().Add(letInfo, kClassName + QStringLiteral(".DoLoyaltyCardUpdate Post"), QString(),
              QStringLiteral("Folio;Code;Text;AmountOut"),
              TConstArray{AFolioNumber, info.AResultCode, info.AResultText, info.AAmountSaldo}, ppsBasic);
}

} // namespace vendrix
