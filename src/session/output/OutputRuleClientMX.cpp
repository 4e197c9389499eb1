/*
 * Finds the printer, device and template for one document at a time by standing on a matching rule
 * row and writing the outcome into FCurrent. DoSetupOutputKind is the main path: it loads and
 * filters the rules, may let the user pick a row through OnClientDialog, then goes on by rule, by
 * printer number or by template alone. The helpers read whichever rule row is current, so the
 * filter must be set before them and moving the row changes their answers. Failures are gathered
 * as result codes in FEventData and shown through OnNotifyView. The same loaded rules also serve
 * the report printer names and the cash drawer, which change FCurrent and the row as well.
 */
#include "session/output/OutputRuleClientMX.h"

#include "core/Log.h"
#include "core/platform/PrintSpooler.h"
#include "data/Component.h"
#include "data/Nexus.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"

#include <QDir>
#include <QFileInfo>

namespace vendrix {

namespace {

// Init registers the shared manager under this name and GetOutputRuleClientMX looks it up by the
// same one, so both must use this constant.
const QString kShared = QStringLiteral("TOutputRuleClientMX_Shared");
const QString kClass = QStringLiteral("TOutputRuleClientMX");
const QString fPrinterNumber = QStringLiteral("PrinterNumber");
const QString fOutputDevice = QStringLiteral("OutputDevice");
const QString fFkInvoiceLayout = QStringLiteral("FkInvoiceLayout");
const QString fFkTemplate = QStringLiteral("FkTemplate");
const QString fFkCountry = QStringLiteral("FkCountry");

using TShared = TObjectComponent<TOutputRuleClientMX>;

// Both devices skip the rule path in DoSetupOutputKind unless the kind also has ledger voucher
// copies.
bool MailLike(TOutputDevice ADevice)
{
    return ADevice == pdEmail || ADevice == pdEInvoice;
}

// The installed printer of that name (case ignored) as the spooler spells it.
QString Installed(const QStringList& APrinters, const QString& AName)
{
    for (const QString& p : APrinters)
        if (p.compare(AName, Qt::CaseInsensitive) == 0)
            return p;
    // An empty string means not installed; LocatePrinter tests for exactly that.
    return QString();
}

void LogPrinterList(const QString& AMethod, const QStringList& APrinters)
{
    Log().Add(letInfo, kClass + AMethod, APrinters);
}

} // namespace

TOutputRuleClientMX::TOutputRuleClientMX(TDbState* AState) : TOutputRuleBaseMX(AState)
{
    // Setting the kind on FCurrent refilters the rule rows through this hook. Code below that
    // calls SetOutputKind and then reads a rule field depends on it.
    FCurrent.OnOutputKindChange = [this](TOutputBase*) { DoOutputKindChange(); };
}

void TOutputRuleClientMX::Init(const QString& ATerminalName)
{
    TShared& shared = GetNexus().FindOrCreate<TShared>(
        kShared, [] { return std::make_unique<TShared>(kShared, std::make_unique<TOutputRuleClientMX>()); });
    // No rules are requested here; EnsureRules loads them at the first request, for the terminal
    // named by then.
    shared.Item->OutputRuleCurrent().SetTerminalName4Client(ATerminalName);
}

TOutputRuleClientMX* GetOutputRuleClientMX()
{
    // Tested before GetNexus so that a late call during shutdown does not reach a destroyed nexus.
    // Callers must expect nullptr, also when Init has not run.
    if (NexusDestroyed())
        return nullptr;
    auto* shared = dynamic_cast<TShared*>(GetNexus().FindComponent(kShared));
    return shared ? shared->Item.get() : nullptr;
}

// ---------------------------------------------------------------- requests

bool TOutputRuleClientMX::SetupOutputKind(TOutputBase* AOutputInfo, int AHotelCustomerNumber, TDataSet* APaymentDataset)
{
    return DoSetupOutputKind(AOutputInfo, AHotelCustomerNumber, APaymentDataset);
}

bool TOutputRuleClientMX::SetupOutputKind(TDocumentType AOutputKind, TOutputDevice ADevice, int AHotelCustomerNumber)
{
    // Template number 0 means that the caller names none, which leaves the choice to the rule or
    // the hotel.
    return SetupOutputKind(AOutputKind, ADevice, 0, AHotelCustomerNumber);
}

bool TOutputRuleClientMX::SetupOutputKind(TDocumentType AOutputKind, TOutputDevice ADevice, int ATemplateNumber,
                                          int AHotelCustomerNumber)
{
    // The request is written straight into FCurrent, so no source object is passed on and nothing
    // is copied back; the caller reads the outcome from OutputRuleCurrent.
    FCurrent.SetOutputKindDirect(AOutputKind, ADevice, ATemplateNumber);
    return DoSetupOutputKind(nullptr, AHotelCustomerNumber, nullptr);
}

void TOutputRuleClientMX::EnsureRules()
{
    if (RulesOpen())
        return;
    // Two separate steps because SetDataKind loads one group per change of value. Once the rules
    // are open neither runs again, whatever group was loaded later.
    SetDataKind(psetTerminal);
    SetDataKind(psetPrinter);
}

int TOutputRuleClientMX::LedgerVoucherCopies(TDocumentType AKind)
{
    return OutputKind().GetCopyCount(AKind, true, false);
}

// Asks only when the filter left at least two rows and the choice would matter. A bill for the
// screen with three rows of the same template is not asked about, while a bill for the printer
// with the same three rows is.
bool TOutputRuleClientMX::ClientDialogNeeded(TDocumentType AKind)
{
    if (!OnClientDialog || AKind == dtKitchen || Rules().RecordCount() <= 1)
        return false;
    const TOutputDevice device = FCurrent.OutputDevice();
    // Kept as a lambda so that the rows are compared only in the cases that need it.
    const auto differentTemplates = [this] { return OutputRule().DiffNameInList(QStringLiteral("TEMPLATES")); };
    if (FCurrent.PrintType() != bptBill)
        return device == pdPrinter || differentTemplates();
    switch (device) {
    case pdPrinter:
    case pdIgnore:
    case pdPinpad:
        return true;
    case pdEmail:
    case pdEInvoice:
        return LedgerVoucherCopies(AKind) > 0 || differentTemplates();
    case pdScreen:
        return differentTemplates();
    default:
        return false;
    }
}

bool TOutputRuleClientMX::DoSetupOutputKind(TOutputBase* AOutputInfo, int AHotelCustomerNumber,
                                            TDataSet* APaymentDataset)
{
    // The request must be in FCurrent before anything else, since the kind, device and template
    // number below are all read from there.
    FCurrent.Assign(AOutputInfo);
    bool result = false;
    EnsureRules();

    const TDocumentType kind = FCurrent.OutputKind();
    // A kitchen request for one printer keeps the previous filter and row.
    if (!(kind == dtKitchen && FCurrent.TemplateNumber() != 0)) {
        // The payment condition has to be known before SetOutputKind, because the kind change is
        // what applies the filter to the rows.
        SetPaymentFilter(APaymentDataset);
        FCurrent.SetOutputKind(kind);
    }

    // Cleared first because the dialog answers through this field: any other code after it ends
    // the request with false.
    FEventData.ResultCode = rcfNone;
    if (ClientDialogNeeded(kind)) {
        OnClientDialog();
        // The row picked in the dialog outranks the request. With the requested device and
        // template cleared, SetupDevice and LocateTemplate fall back to the values of that row.
        if (RuleInt(fOutputDevice) > 0)
            FCurrent.ClearOutputDevice();
        if (RuleInt(fFkTemplate) != FCurrent.TemplateNumber())
            FCurrent.ClearTemplate();
    }
    if (FEventData.ResultCode != rcfNone)
        return false;

    // An e-mail without ledger voucher copies needs no printer and goes to SetupTemplateOnly; with
    // one copy it takes the full rule, since paper is then involved too.
    bool byRule = false;
    if (kind != dtNone && kind != dtKitchen && kind != dtCourseCertificate
        && (!MailLike(FCurrent.OutputDevice()) || LedgerVoucherCopies(kind) > 0)) {
        result = SetupRule(AHotelCustomerNumber);
        byRule = true;
    }
    if (!byRule) {
        // On this path the template number carries a printer number: a kitchen request with 7 in
        // it locates printer 7, and no template is looked up.
        if ((FCurrent.TemplateNumber() != 0 && !MailLike(FCurrent.OutputDevice())) || kind == dtCourseCertificate)
            result = LocateByPrinterNumber(kind, FCurrent.TemplateNumber());
        else
            result = SetupTemplateOnly(kind, AHotelCustomerNumber);
    }

    // Gift certificates and card slips without a printer: a card slip takes the
    // sale rules.
    const TDocumentType current = FCurrent.OutputKind();
    // This second pass replaces the earlier result. With no template name the answer becomes false
    // without another attempt, even if the first pass succeeded.
    if (FCurrent.OutputDevice() != pdIgnore && (current == dtGiftCard || current == dtCreditCard)
        && FCurrent.PrinterName().isEmpty()) {
        if (current == dtCreditCard)
            FCurrent.SetOutputKind(dtSale);
        result = !FCurrent.TemplateName().isEmpty() && SetupRule(AHotelCustomerNumber);
    }

    // The caller's object is written only on success, so after a failure it still holds the
    // request. The last test avoids assigning FCurrent to itself.
    if (result && AOutputInfo && FCurrent.OutputDevice() != pdFiscalPrinter && AOutputInfo != &FCurrent)
        AOutputInfo->Assign(&FCurrent);
    return result;
}

// ---------------------------------------------------------------- the rule

bool TOutputRuleClientMX::SetupRule(int AHotelCustomerNumber)
{
    // Works in a fixed order: device and printer, then template, then the write to FCurrent, then
    // the message. Each problem adds a code, so one message can report a missing printer and a
    // missing template together.
    const TDocumentType kind = FCurrent.OutputKind();
    TResultCodeFolioSet codes;
    // The notification below needs a filled TableName, so text left from an earlier document has
    // to go first.
    FEventData.TableName.clear();
    FEventData.FieldName.clear();
    FEventData.Message.clear();

    TOutputDevice device = pdNone;
    // The result code is read only after SetupDevice returned false; its early success for screen
    // or file leaves an older code in place.
    if (!SetupDevice(device) && FCurrent.ResultCode != rcfNone) {
        codes.Include(TResultCodeFolio(FCurrent.ResultCode));
        FEventData.TableName = QStringLiteral("Printer");
    }
    if (device != pdNone && device != pdFiscalPrinter) {
        TResultCodeFolio code = rcfNone;
        if (!SetupTemplate(AHotelCustomerNumber, code) && code != rcfNone) {
            codes.Include(code);
            const THotelRow hotel = THotelList::ByCustomerNumber(AHotelCustomerNumber);
            // A negative customer number marks a hotel that was not found, and the message then
            // shows the number asked for instead of a name.
            FEventData.TableName = hotel.CustomerNumber < 0
                                       ? QStringLiteral("HotelNameById=%1 not found.").arg(AHotelCustomerNumber)
                                       : hotel.Name;
        }
    }

    // Only a missing template fails here, and not for e-mail, fiscal printer or pdIgnore. A
    // missing printer alone leaves the result true until the notification below decides.
    bool result = !(codes.Contains(rcfReceiptTemplate) && device != pdEmail && device != pdFiscalPrinter
                    && device != pdIgnore);
    if (result && !FCurrent.BatchRun()) {
        // For a bill the device of the row wins when it has one: a bill requested by e-mail on a
        // row set to pdPrinter is written as pdPrinter, while another kind of document keeps
        // e-mail.
        const int rowDevice = RuleInt(fOutputDevice);
        const int written = rowDevice <= 0 || FCurrent.PrintType() != bptBill ? int(device) : rowDevice;
        FCurrent.SetPrinter4Client(FCurrent.PrinterName(), FCurrent.PrinterRecord().EscapeCode,
                                   FCurrent.PrinterNumber(), RuleInt(fFkInvoiceLayout), written);
    }
    // For gift cards and card slips only a missing template is reported; a missing printer stays
    // silent, as DoSetupOutputKind may try those again.
    if (!FEventData.TableName.isEmpty() && !codes.IsEmpty() && OnNotifyView && device != pdIgnore
        && !((kind == dtGiftCard || kind == dtCreditCard) && !codes.Contains(rcfReceiptTemplate))) {
        FEventData.ResultCodeSet = codes;
        OnNotifyView();
        // The handler decides by what it leaves in the set: emptying it lets the output go on even
        // without a template, and leaving a code stops it even if only the printer was missing.
        result = FEventData.ResultCodeSet.IsEmpty();
    }
    return result;
}

bool TOutputRuleClientMX::SetupDevice(TOutputDevice& ADevice)
{
    // The requested device comes first and the one in the row second. No device, screen and file
    // need no printer, so they succeed without looking at one.
    ADevice = FCurrent.OutputDevice();
    if (ADevice == pdNone)
        ADevice = TOutputDevice(RuleInt(fOutputDevice));
    if (ADevice == pdNone || ADevice == pdScreen || ADevice == pdFile)
        return true;

    FCurrent.ResultCode = rcfNone;
    const int printer = RuleInt(fPrinterNumber);
    const int rowDevice = RuleInt(fOutputDevice);
    bool ok = true;
    // A printer number in the row is looked up. With only a device, that device is written without
    // a printer name, which is an error just for pdPrinter.
    if (printer > 0)
        ok = LocatePrinter(printer);
    else if (rowDevice > 0) {
        FCurrent.SetPrinter4Client(QString(), QString(), printer, RuleInt(fFkInvoiceLayout), rowDevice);
        if (rowDevice == pdPrinter) {
            FCurrent.ResultCode = rcfPrintDevice;
            ok = false;
        }
    }
    // pdIgnore is replaced by a real device where the row leads to one. LocatePrinter may have
    // written another device into FCurrent, so it is read again here, with pdPrinter standing in
    // for none. A successful row without a printer number stays pdIgnore.
    if (ADevice == pdIgnore) {
        if (!ok)
            ADevice = FCurrent.OutputDevice();
        else if (FCurrent.ResultCode == rcfNone && printer > 0)
            ADevice = FCurrent.OutputDevice() == pdNone ? pdPrinter : FCurrent.OutputDevice();
    }
    return ok;
}

bool TOutputRuleClientMX::CommandFileAllowed(const QString& ACommandFile)
{
    // Without this setting no command file is accepted.
    const QString folder = THotelSetupTX::Setting(hsPrinterCommandFolder, 0).trimmed();
    const QFileInfo file(ACommandFile);
    if (folder.isEmpty() || !QDir::isAbsolutePath(ACommandFile) || !file.isFile())
        return false;
    // Canonical paths resolve links and "..", so a file counts by where it really lies. The added
    // slash keeps similar folder names apart: with root /cmd, the file /cmd2/a.cmd does not match
    // "/cmd/".
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString path = file.canonicalFilePath();
    return !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

// Leaves the printer dataset on the row found, which GetPrinterName4Kind reads afterwards.
// FCurrent is filled on failure too, so success must be read from the return value or ResultCode.
bool TOutputRuleClientMX::LocatePrinter(int APrinterNumber)
{
    FCurrent.ResultCode = rcfNone;
    TBasicClient& printers = Printer().Client();
    QString path;
    QString escape;
    // rcfPrintDevice means that there is no printer row; rcfPrintDeviceWindows below means that
    // the row exists but its target is not usable on this machine.
    if (!printers.Active() || !printers.Locate(fPrinterNumber, {APrinterNumber}))
        FCurrent.ResultCode = rcfPrintDevice;
    else {
        path = printers.FieldByName(QStringLiteral("FullPath")).toString();
        escape = printers.FieldByName(QStringLiteral("EscapeCode")).toString();
        const qsizetype cmd = path.indexOf(QLatin1String(".cmd"), 0, Qt::CaseInsensitive);
        if (cmd >= 0) {
            // A command file: only an existing file of the command folder; nothing
            // here runs it.
            path.remove(QLatin1Char('"'));
            // Searched again because removing the quotes shifts the position: in "C:\x\a.cmd" /p
            // the match moves from 7 to 6, and the first 10 characters give C:\x\a.cmd. Only that
            // part is checked; path keeps the arguments.
            const QString file = path.left(path.indexOf(QLatin1String(".cmd"), 0, Qt::CaseInsensitive) + 4);
            if (!CommandFileAllowed(file))
                FCurrent.ResultCode = rcfPrintDeviceWindows;
        } else if (path.compare(QLatin1String("Screen"), Qt::CaseInsensitive) == 0) {
            // No result code is set, so the screen counts as found. The event data alone raises no
            // notification in SetupRule, which also needs a code.
            FEventData.TableName = QStringLiteral("Printer");
            FEventData.FieldName = path;
            FEventData.Message = kClass + QStringLiteral(".LocatePrinter");
        } else {
            const TPrintJobTime job; // both lists wait one time-out together
            TPrintSpooler& spooler = GetPrintSpooler();
            QStringList installed = spooler.Printers();
            QString wanted = path;
            QString found = Installed(installed, wanted);
            if (found.isEmpty()) {
                Log().Add(letInfo, kClass + QStringLiteral(".LocatePrinter"), path);
                if (installed.isEmpty())
                    Log().Add(letInfo, kClass + QStringLiteral(".LocatePrinter L1 PrinterList empty"));
                else
                    LogPrinterList(QStringLiteral(".LocatePrinter L1 PrinterList before refresh"), installed);
                // The spooler is asked once more before giving up, so a list that was empty or out
                // of date the first time gets a second chance.
                installed = spooler.Printers();
                found = Installed(installed, wanted);
            }
            // Last attempt, with the printer name taken out of the stored path. It is skipped when
            // the list is empty, as nothing could match.
            if (found.isEmpty() && !installed.isEmpty()) {
                wanted = TPrinterFX::ExtractPrinterName(path);
                Log().Add(letInfo, kClass + QStringLiteral(".LocatePrinter L2"), wanted);
                found = Installed(installed, wanted);
                if (found.isEmpty())
                    Log().Add(letInfo, kClass + QStringLiteral(".LocatePrinter L3 not found"), wanted);
            }
            // From here on the spooler's spelling is used. If nothing matched, the stored path
            // stays, so FCurrent still shows which printer was wanted.
            if (!found.isEmpty())
                path = found;
            else {
                FCurrent.ResultCode = rcfPrintDeviceWindows;
                if (!installed.isEmpty())
                    LogPrinterList(QStringLiteral(".LocatePrinter Post PrinterList"), installed);
            }
        }
    }
    // A row without a device leaves the one already in FCurrent.
    const int rowDevice = RuleInt(fOutputDevice);
    FCurrent.SetPrinter4Client(path, escape, APrinterNumber, RuleInt(fFkInvoiceLayout),
                               rowDevice > 0 ? rowDevice : int(FCurrent.OutputDevice()));
    return FCurrent.ResultCode == rcfNone;
}

bool TOutputRuleClientMX::SetupTemplate(int AHotelCustomerNumber, TResultCodeFolio& ACode)
{
    ACode = rcfNone;
    if (FCurrent.OutputDevice() == pdFiscalPrinter)
        return true;
    // A card slip succeeds without a template. Only a row named A4 gives it a template name, and
    // DoSetupOutputKind needs that name for its second pass when there is no printer.
    if (FCurrent.OutputKind() != dtCreditCard)
        return LocateTemplate(AHotelCustomerNumber, ACode);
    if (RulesOpen() && !Rules().IsEmpty()
        && Rules().FieldByName(QStringLiteral("Name")).toString().trimmed() == QLatin1String("A4"))
        FCurrent.SetTemplate4Client(QStringLiteral("A4"), 0, 0);
    return true;
}

bool TOutputRuleClientMX::LocateTemplate(int AHotelCustomerNumber, TResultCodeFolio& ACode)
{
    ACode = rcfNone;
    IOutputRuleLookups& lookups = Lookups();
    // The printer types are loaded before the templates because the search by hotel below needs
    // the key of the printer type.
    if (!lookups.TemplateSetupOpen()) {
        SetDataKind(psetOutputKind);
        SetDataKind(psetTemplate);
    }
    // The requested number comes first, then the one in the rule, then the one for printer type
    // and hotel. A request of 0 on a rule with template 14 gives 14; a negative request skips the
    // rule and goes to the hotel search.
    int templ = FCurrent.TemplateNumber();
    if (templ == 0 && RuleInt(fFkTemplate) >= 1)
        templ = RuleInt(fFkTemplate);
    else if (templ < 1)
        templ = lookups.TemplateBy(OutputKind().PkByKind(FCurrent.OutputKind()), AHotelCustomerNumber);

    QString name;
    int number = templ;
    int country = 0;
    if (templ > 0) {
        const int hotelCountry = THotelList::ByCustomerNumber(AHotelCustomerNumber).CountryNumber;
        const int ruleCountry = RuleInt(fFkCountry);
        const int ownCountry = FCurrent.LanguageCountryPk();
        std::optional<int> alt;
        // The rule's country wins if the look-up knows it, then the country of the document's
        // language, then the hotel's. A language country that the look-up does not know also ends
        // at the hotel's.
        if (ruleCountry > 0 && (alt = lookups.TemplateCountry(ruleCountry)))
            country = *alt;
        else if (ownCountry < 1)
            country = hotelCountry;
        else
            country = lookups.TemplateCountry(ownCountry).value_or(hotelCountry);

        std::optional<TTemplateChoice> variant;
        // The search is left out only when the chosen country equals both the hotel's and the
        // document's. With hotel 1 and no language country (0), country is 1 and differs from 0,
        // so a variant is still looked for.
        if (country != hotelCountry || country != ownCountry)
            variant = lookups.TemplateForCountry(templ, country);
        if (variant) {
            FCurrent.SetTemplate4Client(variant->Name, variant->Number, country);
            // A variant without a positive number is a failure; there is no return to the base
            // template.
            if (variant->Number > 0)
                return true;
            ACode = rcfReceiptTemplate;
            return false;
        }
        name = lookups.TemplateName(templ);
        // Country 0 records that the base template is used and not a country variant.
        country = 0;
    }
    // Also runs when no template was found, so the name in FCurrent is emptied and does not stay
    // from the previous document.
    FCurrent.SetTemplate4Client(name, number, country);
    if (templ > 0)
        return true;
    ACode = rcfReceiptTemplate;
    return false;
}

bool TOutputRuleClientMX::LocateByPrinterNumber(TDocumentType AKind, int APrinterNumber)
{
    // The message does not influence the result here: unlike in SetupRule, a handler that empties
    // the set cannot turn a missing printer into a success.
    const bool result = LocatePrinter(APrinterNumber);
    if (OnNotifyView && FCurrent.ResultCode != rcfNone && AKind != dtGiftCard && AKind != dtCreditCard) {
        FEventData.ResultCodeSet = {TResultCodeFolio(FCurrent.ResultCode)};
        OnNotifyView();
    }
    return result;
}

bool TOutputRuleClientMX::SetupTemplateOnly(TDocumentType AKind, int AHotelCustomerNumber)
{
    bool result = true;
    TResultCodeFolioSet codes;
    // A card slip passes without any look-up. For other kinds a missing template gives false,
    // whatever the handler does with the codes.
    if (AKind != dtCreditCard) {
        TResultCodeFolio code = rcfNone;
        if (!LocateTemplate(AHotelCustomerNumber, code) && code != rcfNone) {
            result = false;
            codes.Include(code);
        }
    }
    if (OnNotifyView && !codes.IsEmpty()
        && ((AKind != dtGiftCard && AKind != dtCreditCard) || codes.Contains(rcfReceiptTemplate))) {
        FEventData.ResultCodeSet = codes;
        OnNotifyView();
    }
    return result;
}

// ---------------------------------------------------------------- printer names

bool TOutputRuleClientMX::GetPrinterName4Kind(TDocumentType AKind, QString& APrinterName)
{
    APrinterName.clear();
    EnsureRules();
    // Changes the kind and row of the shared FCurrent, so a document set up before this call must
    // be set up again.
    FCurrent.SetOutputKind(AKind);
    const QString keys = OutputKind().PkByKindCSV(AKind);
    bool single = false;
    // A kind with several printer types gives no answer: "5" converts to 5, while "3,7" and an
    // empty list fail to convert. The row must also carry that very key, which rules out a row of
    // another type.
    const int key = keys.toInt(&single);
    const int printer = RuleInt(fPrinterNumber);
    if (single && key != 0 && !Rules().IsEmpty() && key == RuleInt(QStringLiteral("PrinterTypeNumber")) && printer > 0
        && LocatePrinter(printer))
        APrinterName = Printer().Client().FieldByName(QStringLiteral("FullPath")).toString();
    return !APrinterName.isEmpty();
}

namespace {
bool NamedPrinter(TOutputRuleClientMX& AManager, TDocumentType AKind, QString& APrinterName)
{
    // A rule pointing to the screen counts as no printer. APrinterName still holds that text then,
    // so callers must go by the return value.
    return AManager.GetPrinterName4Kind(AKind, APrinterName) && APrinterName.toUpper() != QLatin1String("SCREEN");
}
} // namespace

bool TOutputRuleClientMX::GetReportPrinterName(QString& APrinterName)
{
    return NamedPrinter(*this, dtReport, APrinterName);
}

bool TOutputRuleClientMX::GetReportPreviewPrinterName(QString& APrinterName)
{
    return NamedPrinter(*this, dtReportPreview, APrinterName);
}

bool TOutputRuleClientMX::GetConfirmationPrinterName(QString& APrinterName)
{
    return NamedPrinter(*this, dtConfirmation, APrinterName);
}

// ---------------------------------------------------------------- cash drawer

bool TOutputRuleClientMX::CanNoSale()
{
    static const QString kExit = QStringLiteral("Exit");
    // The word in PrinterNameNoSale remembers that neither no-sale nor sale rules exist; while it
    // stands there, later calls end here without reading the rules.
    if (PrinterNameNoSale == kExit)
        return false;
    EnsureRules();
    // The route is worked out once and kept in the three NoSale fields; later calls skip the
    // search and the dialog.
    if (EscapeNoSale.isEmpty() || PrinterNameNoSale.isEmpty()) {
        FCurrent.SetOutputKind(dtNoSale);
        // Without rules for opening the drawer, the sale rules are used.
        if (Rules().IsEmpty())
            FCurrent.SetOutputKind(dtSale);
        if (Rules().IsEmpty()) {
            PrinterNameNoSale = kExit;
            return false;
        }
        TBasicClient& printers = Printer().Client();
        struct TRoute {
            int Row;
            QString Name, Code;
            int Number;
        };
        // A row is usable only if its printer exists and has an escape code, since that code is
        // what opens the drawer. The row number is kept because the loop below moves on to the
        // end.
        const auto routeOfCurrentRow = [&]() -> std::optional<TRoute> {
            const int number = RuleInt(fPrinterNumber);
            if (number <= 0 || !printers.Locate(fPrinterNumber, {number}))
                return std::nullopt;
            const QString code = printers.FieldByName(QStringLiteral("EscapeCode")).toString();
            if (code.isEmpty())
                return std::nullopt;
            return TRoute{Rules().RecNo(), printers.FieldByName(QStringLiteral("FullPath")).toString(), code, number};
        };
        std::vector<TRoute> routes;
        for (Rules().First(); !Rules().Eof(); Rules().Next())
            if (auto route = routeOfCurrentRow())
                routes.push_back(*route);
        std::optional<TRoute> chosen;
        // One usable route is taken without asking. Several need the dialog, and without a dialog
        // handler nothing is chosen.
        if (routes.size() == 1)
            chosen = routes.front();
        else if (routes.size() > 1 && OnClientDialog) {
            // The loop ended behind the last row, so the dialog is started on a row known to be
            // usable.
            Rules().SetRecNo(routes.back().Row);
            FEventData.ResultCode = rcfNone;
            OnClientDialog();
            if (FEventData.ResultCode == rcfNone)
                chosen = routeOfCurrentRow();
        }
        // Nothing is stored in this case, so the next call searches and asks again.
        if (!chosen)
            return false;
        EscapeNoSale = chosen->Code;
        PrinterNameNoSale = chosen->Name;
        PrinterNumberNoSale = chosen->Number;
    }
    // Written on each call, also for a remembered route, because other requests overwrite FCurrent
    // in between.
    FCurrent.SetupNoSale(PrinterNameNoSale, EscapeNoSale, PrinterNumberNoSale);
    return !FCurrent.EscapeCodePrinter().EscapeCode.isEmpty();
}

void TOutputRuleClientMX::CloseData4Refresh()
{
    // Closing is enough: with the rules no longer open, the next request loads them again through
    // EnsureRules.
    CloseAll();
}

} // namespace vendrix
