// The dialogs the folio client controller opens for its folio controllers and for
// the terminal's output rules. Every window goes through the host; a controller
// made here for a transfer target lives with its dialog or not at all, and one
// borrowed from a folio window is only ever lent (Keep).

#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "folio/client/FolioCX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/SelectedProperties.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/OutputRuleXX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <optional>

namespace vendrix {

namespace {

const char* const kContext = "vendrix::TFolioCX";

QString Translated(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The wait cursor, given back however the scope is left.
class TWaitCursor {
public:
    explicit TWaitCursor(IFolioClientHost& AHost) : FHost(AHost) { FHost.SetWaitCursor(true); }
    ~TWaitCursor() { FHost.SetWaitCursor(false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    IFolioClientHost& FHost;
};

// Lends a controller to the dialog (Keep); unless the dialog took it, its window
// gets it back as it was, so the window still frees it in the end.
class TKeepLoan {
public:
    explicit TKeepLoan(TFolioXX& AController) : FController(AController), FWas(AController.Keep)
    {
        FController.Keep = true;
    }
    ~TKeepLoan()
    {
        if (!FTaken)
            FController.Keep = FWas;
    }
    TKeepLoan(const TKeepLoan&) = delete;
    TKeepLoan& operator=(const TKeepLoan&) = delete;
    void Taken() { FTaken = true; }

private:
    TFolioXX& FController;
    bool FWas;
    bool FTaken = false;
};

// An open folio dataset without rows has nothing to choose an address for.
bool Usable(TFolioXX& AController)
{
    TFolioFX& folio = AController.FolioMX().Folio();
    TDataSet& rows = folio.HasClient() && folio.Client().Active() ? static_cast<TDataSet&>(folio.Client())
                                                                  : static_cast<TDataSet&>(folio);
    return !rows.Active() || !rows.IsEmpty();
}

TFolioType FolioTypeOfStored(int AFolioNumber)
{
    if (AFolioNumber < 1)
        return ftRoom;
    const std::unique_ptr<TFolioFX> stored = TFolioFX::GetFolioWithType(AFolioNumber);
    return stored && stored->Active() && !stored->IsEmpty() ? stored->FolioType() : ftRoom;
}

// The kind's own name, as the set-up screens name it to the administrator.
QString DocumentEnumName(TDocumentType AKind)
{
    static const char* const names[] = {"dtNone",
                                        "dtBillDepricated",
                                        "dtGiftCard",
                                        "dtCreditCard",
                                        "dtKitchen",
                                        "dtBonDepricated",
                                        "dtSlipDepricated",
                                        "dtLetter",
                                        "dtConfirmation",
                                        "dtSlipStand",
                                        "dtCourseCertificate",
                                        "dtBonA4Depricated",
                                        "dtOwnerSettlement",
                                        "dtBestWestern",
                                        "dtSale",
                                        "dtInvoice",
                                        "dtRoom",
                                        "dtTable",
                                        "dtNoSale",
                                        "dtTicket",
                                        "dtConfirmationOnline",
                                        "dtReport",
                                        "dtReportPreview"};
    const int index = static_cast<int>(AKind);
    return index >= 0 && index < static_cast<int>(std::size(names)) ? QString::fromLatin1(names[index])
                                                                    : QString::number(index);
}

// Fills each "%s" of the text in turn. The values are put in as they are: a "%"
// in a template or printer name is never read as a place-holder.
QString FillIn(const QString& AText, const QStringList& AValues)
{
    const QStringList parts = AText.split(QStringLiteral("%s"));
    QString result = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i)
        result += AValues.value(i - 1) + parts[i];
    return result;
}

QString ShownName(const QString& AName)
{
    return AName.trimmed().isEmpty() ? TString::Empty(AName) : AName;
}

bool Asked(const QString& AText)
{
    return TDialog::MessageDLGCenter(nullptr, AText, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) == mrYes;
}

void Told(const QString& AText)
{
    TDialog::MessageDLGCenter(nullptr, AText, mtInformation, TMsgDlgButtons{mbOK});
}

} // namespace

// ---------------------------------------------------------------- address type

bool TFolioCX::OpenAddressType(QObject* ASender, TFolioXX* APublisher, int AFolioNumber, int AReferenceNumber,
                               int AGuestNumber, TPaymentType APaymentType)
{
    TWaitCursor wait(Host());
    const std::weak_ptr<TFolioCX*> self = FSelf;

    if (APublisher && APaymentType == ptNotDefined) {
        if (!Usable(*APublisher))
            return false;
        TKeepLoan loan(*APublisher);
        APublisher->OnAddressTypeClick = [self](TFolioXX* sender) {
            if (const auto client = self.lock())
                (*client)->DoAddressTypeClick(sender);
        };
        TPaymentData& entry = APublisher->FolioMX().PaymentDataFolio();
        entry.Clear();
        entry.GuestNumber = APublisher->FolioMX().LoadedGuestNumber();
        std::unique_ptr<TFolioXX> none;
        // Saved before the dialog has it: a modal one may be gone when the host returns.
        APublisher->SaveData(true);
        if (!Host().ShowAddressType(ASender, *APublisher, none))
            return false;
        loan.Taken();
        return true;
    }
    if (APaymentType != ptTransfer)
        return false;

    const int targetFolio = AFolioNumber > 0 ? AFolioNumber
                                             : TFolioFX::GetFolioByAddressType(AReferenceNumber, AGuestNumber, atNone);
    TFolioXX* target = nullptr;
    if (targetFolio > 0) {
        if (QObject* window = GetFolioOpenInApp(targetFolio, false))
            target = Host().FolioXXOf(window);
        if (target && !target->FolioMX().LockEntrySet.IsEmpty())
            target = nullptr;
        if (!target) {
            for (QObject* child : Host().MdiChildren()) {
                TFolioXX* shown = Host().KindOf(child) == IFolioClientHost::ckFolio ? Host().FolioXXOf(child) : nullptr;
                if (!shown || shown->FolioMX().FolioItem().FolioNumber != targetFolio)
                    continue;
                Host().BringToFront(child);
                if (shown->FolioMX().LockEntrySet.IsEmpty())
                    target = shown;
                break;
            }
        }
    }

    std::unique_ptr<TFolioXX> owned;
    std::optional<TKeepLoan> loan;
    if (target) {
        loan.emplace(*target);
    } else {
        TFolioItem item;
        item.CallFunction = QStringLiteral("OpenAddressType");
        item.FolioType = FolioTypeOfStored(AFolioNumber);
        if (AFolioNumber > 0)
            item.FolioNumber = AFolioNumber;
        if (AReferenceNumber > 0 && item.FolioType != ftTable) {
            item.ReferenceNumber = AReferenceNumber;
            if (AGuestNumber >= 0)
                item.GuestNumber = AGuestNumber;
        }
        owned = TFolioXX::CreateNew(item);
        if (!owned)
            return false;
        owned->OnMessage = [self](TFolioXX* sender, TFolioXX::TViewMessage message, const QString& text) {
            if (const auto client = self.lock())
                (*client)->DoFolioMessage(sender, message, text);
        };
        target = owned.get();
    }

    // Set before loading: a transfer target takes its lease at once instead of
    // probing in the background, so its lock entries are known below.
    TPaymentData& entry = target->FolioMX().PaymentDataFolio();
    entry.PaymentType = ptTransfer;
    entry.FolioNumberDest = AFolioNumber;
    entry.ReferenceNumber = AReferenceNumber;
    entry.GuestNumber = AGuestNumber;

    if (owned) {
        owned->LoadData();
        // The folio is offered only when this till may post on it: its lease is
        // taken now rather than left to the background probe of an opened folio.
        TFolioMX& manager = owned->FolioMX();
        if (manager.FolioId() > 0 && manager.LockedFolio() != manager.FolioId())
            manager.LockFolio(manager.FolioId());
        bool usable = Usable(*owned);
        if (usable && !owned->FolioMX().LockEntrySet.IsEmpty()) {
            usable = false;
            if (Host().KindOf(ASender) == IFolioClientHost::ckFolio)
                if (TFolioXX* sender = Host().FolioXXOf(ASender)) {
                    sender->FolioMX().LockEntrySet.Include(leFolio);
                    Host().UpdateFolioState(ASender);
                }
        }
        if (!usable)
            return false;
    }

    // A handler left from an earlier dialog may name a publisher that is gone.
    target->OnAddressTypeClick = nullptr;
    if (APublisher && target->FolioMX().LockEntrySet.IsEmpty()) {
        const bool move = TFolioMX::Selection().TraverseMode == tmMove;
        target->OnAddressTypeClick = [APublisher, move](TFolioXX* sender) {
            if (move)
                APublisher->DoMove(sender);
            else
                APublisher->DoTransfer(sender);
        };
    }

    target->SaveData(true);
    if (!Host().ShowAddressType(ASender, *target, owned))
        return false;
    if (loan)
        loan->Taken();
    return true;
}

void TFolioCX::DoAddressTypeClick(TFolioXX* ASender)
{
    if (ASender)
        ASender->DoNewFolioOnReservation();
}

// ---------------------------------------------------------------- output rules

void TFolioCX::DoOutputRuleClientDialog(TOutputRuleBaseMX* ASender)
{
    TOutputRuleBaseMX* manager = ASender ? ASender : GetOutputRuleClientMX();
    if (!manager)
        return;
    TWaitCursor wait(Host());
    if (!Host().BringOutputRuleClientToFront()) {
        auto controller = std::make_unique<TOutputRuleXX>(manager);
        manager->SetDataKind(psetTerminal);
        Host().ShowOutputRuleClient(controller);
    }
    // The dialog took the manager's problems to itself while it was open.
    const std::weak_ptr<TFolioCX*> self = FSelf;
    manager->OnNotifyView = [self, manager] {
        if (const auto client = self.lock())
            (*client)->DoOutputRuleNotifyView(manager);
    };
}

void TFolioCX::DoOutputRuleNotifyView(TOutputRuleBaseMX* ASender)
{
    if (!ASender)
        return;
    TEventData& event = ASender->EventData();
    const TOutputRuleVO& rule = ASender->OutputRuleCurrent();
    if (ShowOutputRuleProblem(rule.TemplateName(), rule.PrinterName(), event.ResultCodeSet, rule.OutputKind(),
                              event.TableName)
        && !event.ResultCodeSet.Contains(rcfReceiptTemplate))
        event.ResultCodeSet.Clear();
}

bool TFolioCX::ShowOutputRuleProblem(const QString& ATemplateName, const QString& APrinterName,
                                     const TResultCodeFolioSet& AResultCodeSet, TDocumentType AOutputKind,
                                     const QString& ATableName)
{
    if (AResultCodeSet.IsEmpty())
        return true;
    const QString templateName = ShownName(ATemplateName);
    const QString printerName = ShownName(APrinterName);
    const QString document = DocumentEnumName(AOutputKind);
    const QString lastLine = QCoreApplication::translate("TSystemCL", "Contact your System Administrator");
    if (AResultCodeSet.Contains(rcfReceiptTemplate)) {
        Told(FillIn(Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Printing process aborted.\r\rThe template "
                                                                      "'%s' for hotel '%s' not found.\r\r%s")),
                    {templateName, ATableName, lastLine}));
        return true;
    }
    if (AResultCodeSet.Contains(rcfPrintDevice)) {
        const QString text = FillIn(
            Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "The template '%s' or printer '%s' for document '%s' "
                                                              "setup not found.\r\rProceed by selecting printer or "
                                                              "\r\r%s")),
            {templateName, printerName, document, lastLine});
        if (!ATemplateName.trimmed().isEmpty() && APrinterName.trimmed().isEmpty())
            return Asked(text);
        Told(text);
        return true;
    }
    if (AResultCodeSet.Contains(rcfPrintDeviceWindows)) {
        Told(FillIn(Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                                 "Printing process aborted.\r\rThe windows printer '%s' for document "
                                                 "'%s' is not available.\rPrinter might be not installed "
                                                 "correctly.\r\r%s")),
                    {printerName, document, lastLine}));
        return true;
    }
    return Asked(FillIn(Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                                     "Document '%s' direct printing is not setup in Orvanta. Proceed "
                                                     "by selecting printer or \r\r%s")),
                        {document, lastLine}));
}

} // namespace vendrix
