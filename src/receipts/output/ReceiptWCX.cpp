// What the main window's receipt controller adds for the till: the approval
// window, the drawer kick, the kitchen window and the on-screen keyboard.
#include "receipts/output/ReceiptWCX.h"

#include "cashbox/CashBoxMX.h"
#include "cashbox/drawer/CashDrawer.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "core/Dialog.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/platform/OnScreenKeyboard.h"
#include "core/platform/PrintSpooler.h"
#include "folio/controller/FolioXX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/BillApproval.h"
#include "receipts/output/KitchenPrinting.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

namespace vendrix {

namespace {

// Translates at the moment of the call. QT_TRANSLATE_NOOP around the literals only marks them for
// the translation tools and hands them on unchanged, so a text passed without it would not be
// collected for translation.
QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TReceiptWCX", AText);
}

// Places for windows that are supplied from elsewhere. They can be empty, which is why the callers
// test Installed() before Get(). The objects are local to this file and reached through the
// TKitchenForms functions below.
TServicePoint<TKitchenForms::TKitchenWindow> kitchenWindow("receipts/output: kitchen window", "restaurant");
TServicePoint<TKitchenForms::TKitchenPrinterPicker> kitchenPrinterPicker("receipts/output: kitchen printer picker",
                                                                         "restaurant");
TServicePoint<TKitchenForms::TKitchenPreview> kitchenPreview("receipts/output: kitchen preview", "restaurant");

} // namespace

// Returned by reference, so a preview installed through this function is the one that the
// controllers call.
TServicePoint<TKitchenForms::TKitchenPreview>& TKitchenForms::KitchenPreview()
{
    return kitchenPreview;
}

TServicePoint<TKitchenForms::TKitchenWindow>& TKitchenForms::KitchenWindow()
{
    return kitchenWindow;
}

TServicePoint<TKitchenForms::TKitchenPrinterPicker>& TKitchenForms::KitchenPrinterPicker()
{
    return kitchenPrinterPicker;
}

// FApprovalManager always points to a slot, so the code below reads *FApprovalManager without a
// null test. The slot itself holds null as long as no manager is assigned.
TReceiptWCX::TReceiptWCX() : FApprovalManager(std::make_shared<TReceiptMX*>(nullptr)) {}

// Open approval windows hold the slots, not the controller. Emptying the slots first cuts off late
// answers; after that the bills still waiting are ended.
TReceiptWCX::~TReceiptWCX()
{
    *FApprovalManager = nullptr;
    // The list holds weak pointers: a slot that cannot be locked is held by nobody, so no window
    // can answer through it.
    for (const std::weak_ptr<TReceiptMX*>& earlier : FEarlierApprovals)
        if (const std::shared_ptr<TReceiptMX*> manager = earlier.lock())
            *manager = nullptr;
    // The answer of an approval window still open can reach its bill no more:
    // the bill ends refused, as "No" ends it, and its folio is not left waiting.
    for (const auto& [alive, manager] : FAsked) {
        // The lifetime must be tested first. The manager is a plain pointer and may be followed
        // only while its lifetime has not expired.
        if (alive.expired() || !manager->ApprovalPending)
            continue;
        // An exception that leaves a destructor ends the program. Caught inside the loop, a
        // failure at one bill also lets the next ones be ended.
        try {
            manager->EndApprovalUnanswered();
        } catch (const std::exception& e) {
            Log().Add(letError, ClassName() + QStringLiteral(".Destroy"), QString::fromUtf8(e.what()));
        }
    }
}

bool TReceiptWCX::FolioPrintCX(TFolioFX& AFolio, TBillPrintType APrintType, TOutputDevice ADevice)
{
    // A choice still open from an earlier run must not reach this run's manager.
    *FApprovalManager = nullptr;
    // A new slot, not the old one used again: a window from the earlier run keeps the old slot,
    // which stays null, while this run fills its own.
    FApprovalManager = std::make_shared<TReceiptMX*>(nullptr);
    const std::shared_ptr<TReceiptMX*> run = FApprovalManager;
    // Empties the slot on a normal return as well as on an exception. It holds the slot of this
    // run itself, because FApprovalManager may point to another one by then.
    struct TRunEnd {
        std::shared_ptr<TReceiptMX*> Run;
        ~TRunEnd() { *Run = nullptr; }
    } runEnd{run};
    return TReceiptICX::FolioPrintCX(AFolio, APrintType, ADevice);
}

void TReceiptWCX::AssignFolioPrintEvents(TReceiptMX& AMx)
{
    // Another folio's bill whose approval window is still open keeps its own
    // manager: its choice must not reach this bill's.
    if (*FApprovalManager && *FApprovalManager != &AMx) {
        std::erase_if(FEarlierApprovals, [](const std::weak_ptr<TReceiptMX*>& AEarlier) { return AEarlier.expired(); });
        // Example: bill A waits in slot a when bill B arrives. Slot a moves to this list with A
        // still in it, and B gets slot b, so A's answer reads slot a and finds A. The list's hold
        // is weak, so slot a goes when its last user does.
        FEarlierApprovals.push_back(FApprovalManager);
        FApprovalManager = std::make_shared<TReceiptMX*>(&AMx);
    }
    *FApprovalManager = &AMx;
    AMx.OnSendEscape = [this](TReceiptMX* sender) { DoSendEscape(sender); };
    // The handler is cleared, not just left unset, so a manager that already had one opens no
    // window in a batch run.
    if (AMx.OutputReceipt().BatchRun())
        AMx.OnReceiptAprovalStart = nullptr;
    else
        AMx.OnReceiptAprovalStart = [this](TReceiptMX* sender) { DoReceiptAprovalStart(sender); };
}

void TReceiptWCX::DoReceiptAprovalStart(TReceiptMX* ASender)
{
    if (!ASender)
        return;
    TLoginSMX* login = GetLoginSMX();
    // Stays false without a signed-in user or without a fiscal unit that exists; the payment check
    // below takes it into account.
    bool fiscalPrinterEnabled = false;
    if (login && login->SignedIn()) {
        IFiscalControlUnit* unit = TFiscalDLL::GetFCU(login->HotelCustomerNumber());
        fiscalPrinterEnabled = unit && unit->SystemExists();
    }
    TBasicClient& payments = ASender->PaymentCD();
    // Closed payments are not searched and count as having no fiscal payment.
    const bool hasFiscal = payments.Active()
                           && TTransactionFX::AnyFiscalPayment(payments, fiscalPrinterEnabled, -1, true);

    TBillApprovalRequest request;
    try {
        TBasicClient& bill = ASender->BillCD();
        const bool isBill = bill.FieldByName(QStringLiteral("ReceiptType")).toInt() == 1;
        const QString number = bill.FieldByName(QStringLiteral("ReceiptNumber")).toString();
        // Kind and number are captured as copies, so the function does not touch the bill row
        // again, wherever its cursor stands by then. The translation is done when the window asks
        // for the text.
        request.Message = [isBill, number] {
            return FormatText(Text(QT_TRANSLATE_NOOP("vendrix::TReceiptWCX", "Presented %s number is %s.")),
                              QVariantList{isBill ? Text("Bill") : Text("Invoice"), number})
                   + QLatin1Char('\n')
                   + Text(QT_TRANSLATE_NOOP("vendrix::TReceiptWCX", "Please confirm and Approve..."));
        };
    } catch (const std::exception& e) {
        // The window then shows its own "Message".
        request.Message = nullptr;
        Log().Add(letWarning, ClassName() + QStringLiteral(".DoReceiptAprovalStart"), QString::fromUtf8(e.what()));
    }
    // With a fiscal payment in the bill, No is not offered.
    request.NoVisible = !hasFiscal;
    // The answer reaches the manager only while its run lasts.
    const std::shared_ptr<TReceiptMX*> manager = *FApprovalManager == ASender ? FApprovalManager
                                                                              : std::make_shared<TReceiptMX*>(ASender);
    // Only Yes approves; No and Extra leave the bill as the output made it. The
    // choice reaches only the manager that asked, and only while it lives.
    request.OnChoice = [manager, asker = ASender, alive = ASender->Lifetime()](TBillApprovalChoice AChoice) {
        // The choice counts only if the slot still holds the manager that asked and that manager
        // still lives. After the run's end the slot is null, which differs from the asker, and the
        // choice is dropped. The lifetime test keeps the pointer from being followed once its
        // manager is destroyed.
        if (TReceiptMX* mx = *manager; mx == asker && !alive.expired())
            mx->DoReceiptAprovalEnd(mx, AChoice == bacYes);
    };
    std::erase_if(FAsked, [](const auto& AAsked) { return AAsked.first.expired(); });
    // Entered before the window opens, so the destructor can end this bill if the controller goes
    // while the question is still open. The line above first drops the entries of managers that
    // are gone, whose pointers are of no more use.
    FAsked.emplace_back(ASender->Lifetime(), ASender);
    // The request is moved away here and must not be read afterwards. Ask may come back with the
    // choice already made, so ApprovalPending is read only after it.
    std::function<void()> close = TBillApproval::Get()->Ask(std::move(request));
    // A window that answered at once has nothing left to close.
    if (ASender->ApprovalPending)
        ASender->CloseApprovalWindow = std::move(close);
}

// Opens the drawer by the first way that applies: the drawer object, the escape code of the bill's
// printer, or the no-sale printer. Each way ends the search, so one bill does not send two kicks.
void TReceiptWCX::DoSendEscape(TReceiptMX* ASender)
{
    if (!ASender)
        return;
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    // The terminal's own cash box comes first: CashBoxLogin 3 with a user at box 5 gives 3,
    // CashBoxLogin 0 gives 5, and 0 with nobody signed in gives 0.
    const int cashBox = CashBoxLogin > 0 ? CashBoxLogin : login && login->SignedIn() ? login->CashBox() : 0;
    // The opening is logged before anything moves; when LogOpenTray answers false the drawer stays
    // shut.
    if (!TCashBoxMX::LogOpenTray(hotel, cashBox))
        return;
    TCashDrawer* drawer = TCashDrawer::Existing();
    // The drawer object is used only with the setting on and a listener for its state; otherwise
    // the kick goes through a printer.
    if (THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0) && drawer && drawer->OnStateChange) {
        drawer->Open();
        return;
    }
    const TPrinterRecord& printer = ASender->OutputReceipt().PrinterRecord();
    if (!printer.EscapeCode.isEmpty()) {
        TPrinterFX::SendEscape(printer.PrinterName, printer.EscapeCode, 1);
        return;
    }
    // A bill that goes to a file or to a printer without a drawer opens the
    // terminal's cash drawer (the printer of its no-sale rule); before, the cash
    // was taken and the drawer stayed shut.
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    if (rules && rules->CanNoSale())
        TPrinterFX::SendEscape(rules->PrinterNameNoSale, rules->EscapeNoSale, 1);
}

void TReceiptWCX::DoKitchenBegin(TKitchenPrinting* ASender)
{
    if (!ASender || !ASender->Owner)
        return;
    // Both handlers are attached before the paths part, so they are in place whether the window
    // leads the order or KitchenEnd runs at once.
    ASender->OnPrinterRequest = [this](TKitchenPrinting* sender) { DoPrinterRequest(sender); };
    ASender->OnPrint2Kitchen = [this](TKitchenPrinting* sender) { DoPrint2Kitchen(sender); };
    // The window is left out only if the setting is off and nothing is selected. A selection
    // brings it up even with the setting off.
    const bool withoutWindow = !THotelSetupTX::SettingBool(hsKitchenShowDlg, 0) && ASender->SelectedList.isEmpty();
    if (!withoutWindow && TKitchenForms::KitchenWindow().Installed()
        && TKitchenForms::KitchenWindow().Get()(*ASender->Owner, *ASender, [this] { DoKeyboard(); }))
        return;
    // Reached when no window is wanted, none is installed, or the window answered false. The
    // action is set before KitchenEnd runs, so the order goes on as a kitchen order.
    ASender->ActionKi = faKitchen;
    ASender->Owner->KitchenEnd();
}

// Adds its result to PrinterNumberList. A single kitchen printer is taken without a question; with
// none or several the picker decides. A list left unchanged means that no printer was found or
// chosen.
void TReceiptWCX::DoPrinterRequest(TKitchenPrinting* ASender)
{
    if (!ASender)
        return;
    TPrinterFX& printers = TPrinterFX::SharedKitchen();
    if (printers.Active() && printers.RecordCount() == 1) {
        printers.First();
        const QString fullPath = printers.Properties().FullPath();
        // The screen is not a printer of the spooler, so the check for an installed printer is
        // passed over for it.
        if (fullPath.compare(QLatin1String("Screen"), Qt::CaseInsensitive) != 0) {
            const QString windowsPrinter = TPrinterFX::ExtractPrinterName(fullPath);
            // Letter case is ignored in the comparison. When the printer is missing the user is
            // told and its number is not added, so the order is not sent to it.
            if (!GetPrintSpooler().Printers().contains(windowsPrinter, Qt::CaseInsensitive)) {
                TDialog::MessageDLGCenter(
                    nullptr,
                    FormatText(Text(QT_TRANSLATE_NOOP(
                                   "vendrix::TReceiptWCX",
                                   "Printing process aborted.\r\rPrinter connection with printer '%s' could not be "
                                   "established. The windows printer '%s' is not available.\r\rContact your system "
                                   "administrator to install the printer correctly or change printer setup.")),
                               QVariantList{printers.Properties().Name(), windowsPrinter}),
                    mtInformation, TMsgDlgButtons{mbOK});
                return;
            }
        }
        ASender->PrinterNumberList << QString::number(printers.Properties().PrinterNumber());
        return;
    }
    // Numbers go into the list as text, the form in which DoPrint2Kitchen takes them out and turns
    // them back. Without a picker, or when it answers false, nothing is added.
    QList<int> chosen;
    if (TKitchenForms::KitchenPrinterPicker().Installed() && TKitchenForms::KitchenPrinterPicker().Get()(chosen))
        for (int number : chosen)
            ASender->PrinterNumberList << QString::number(number);
}

void TReceiptWCX::DoKeyboard()
{
    // The setting is shared by every till of the database: it only chooses among
    // the known keyboards and the programs of the installation's folder, which
    // nobody but root can change, and none of its text reaches the program as an
    // argument (hsOnScreenKeyboardParams is not read).
    QString reason;
    // The value "x" means that the program has not been looked up yet. The answer replaces it even
    // when it is empty, so later calls keep the first result, and a reason is logged only at that
    // first lookup.
    if (KeyboardFile == QLatin1String("x")) {
        KeyboardFile = TOnScreenKeyboard::Program(THotelSetupTX::Setting(hsOnScreenKeyboard, 0), reason);
        if (!reason.isEmpty())
            Log().Add(letWarning, ClassName() + QStringLiteral(".DoKeyboard"), reason);
    }
    if (!KeyboardFile.isEmpty()) {
        qint64 process = 0;
        // Started detached, so the keyboard runs on by itself and does not end with the till
        // program. The argument list is empty, and the process number is fetched only for the log.
        if (QProcess::startDetached(KeyboardFile, {}, QString(), &process)) {
            Log().Add(letInfo, ClassName() + QStringLiteral(".DoKeyboard"),
                      QStringLiteral("started %1 (process %2)").arg(KeyboardFile).arg(process));
            return;
        }
        Log().Add(letError, ClassName() + QStringLiteral(".DoKeyboard"),
                  QStringLiteral("%1 did not start").arg(KeyboardFile));
    }
    const QString setting = THotelSetupTX::Setting(hsOnScreenKeyboard, 0).trimmed();
    // The reason is a local text and would be blank on a later call, when the lookup above is
    // passed over. Program is asked again for the reason alone; the path it returns is not used.
    if (KeyboardFile.isEmpty())
        TOnScreenKeyboard::Program(setting, reason);
    else
        reason = QStringLiteral("%1 did not start").arg(KeyboardFile);
    QString message;
    // The order of the cases matters: the Windows default and the known names are tested before
    // the paths, so they get the advice to install a package. Of the other absolute paths, one
    // that does not exist gets "File not found", and one that exists falls through to the last
    // text, which names the reason.
    if (setting.isEmpty())
        message = Text(
            QT_TRANSLATE_NOOP("vendrix::TReceiptWCX", "Keyboard not setup.\rContact your system administrator."));
    else if (KeyboardFile.isEmpty() && TOnScreenKeyboard::IsWindowsDefault(setting))
        // The default of the till's Windows versions: any desktop keyboard would do.
        message = FormatText(
            Text(QT_TRANSLATE_NOOP("vendrix::TReceiptWCX",
                                   "No on-screen keyboard is installed on terminal %s.\rInstall one of the "
                                   "packages %s.\rContact your system administrator.")),
            QVariantList{QSysInfo::machineHostName(), TOnScreenKeyboard::KnownPrograms().join(QStringLiteral(", "))});
    else if (KeyboardFile.isEmpty() && TOnScreenKeyboard::IsKnown(setting))
        message = FormatText(
            Text(QT_TRANSLATE_NOOP("vendrix::TReceiptWCX",
                                   "The on-screen keyboard %s is not installed on terminal %s.\rInstall the package "
                                   "%s, or let the setting name another on-screen keyboard.\rContact your system "
                                   "administrator.")),
            QVariantList{setting, QSysInfo::machineHostName(), setting.toLower()});
    else if (QDir::isAbsolutePath(setting) && !QFileInfo::exists(setting))
        message = FormatText(
            Text(QT_TRANSLATE_NOOP("vendrix::TReceiptWCX",
                                   "File not found: %s\rOn Terminal: %s\rContact your system "
                                   "administrator to check file exists and the permissions are correct.")),
            QVariantList{setting, QSysInfo::machineHostName()});
    else if (!QDir::isAbsolutePath(setting))
        message = FormatText(
            Text(QT_TRANSLATE_NOOP("vendrix::TReceiptWCX",
                                   "The on-screen keyboard %s is not one this till knows (%s), nor the full path of a "
                                   "program.\rContact your system administrator.")),
            QVariantList{setting, TOnScreenKeyboard::KnownPrograms().join(QStringLiteral(", "))});
    else
        message = FormatText(
            Text(QT_TRANSLATE_NOOP("vendrix::TReceiptWCX", "The on-screen keyboard %s is not started: %s\rOn Terminal: "
                                                           "%s\rContact your system administrator.")),
            QVariantList{setting, reason, QSysInfo::machineHostName()});
    // Reached only when no keyboard was started; a successful start has already returned above.
    TDialog::MessageDLGCenter(nullptr, message, mtInformation, TMsgDlgButtons{mbOK});
}

} // namespace vendrix
