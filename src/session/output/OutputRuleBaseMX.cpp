/*
 * Loads the output rules of one terminal with their lookup tables and narrows them to the rows
 * that fit a document. SetDataKind picks what to load; the terminal path ends in OpenRules, which
 * needs the printers and lookups open first. SetPaymentFilter stores the payment wares, and
 * DoOutputKindChange then combines them with the kind and device in FCurrent into a row filter.
 * FRuleTerminalCriterion and FRuleFilterText remember what is in force, so unchanged requests are
 * skipped; whatever closes the rules must reset both.
 */
#include "session/output/OutputRuleBaseMX.h"

#include "core/Log.h"
#include "core/Win32CL.h"
#include "data/DbState.h"
#include "data/TableDef.h"
#include "data/XState.h"
#include "session/LoginSMX.h"

#include <QSet>

namespace vendrix {

namespace {

const QString fPrinterTypeNumber = QStringLiteral("PrinterTypeNumber");
const QString fOutputDevice = QStringLiteral("OutputDevice");
const QString fFkWarePayment = QStringLiteral("FkWarePayment");

// One condition on the rule rows: its text (for the log and to see a change) and
// its test.
struct TRuleCondition {
    QString Text;
    TRowFilter Test;
};

} // namespace

TOutputRuleBaseMX::TOutputRuleBaseMX(TDbState* AState)
    : TBaseMX(AState), FPrinter(AState), FPrinterSetup(AState), FPrinterType(AState), FTraySetup(AState),
      FTerminalRows(AState)
{
}

TOutputRuleBaseMX::~TOutputRuleBaseMX() = default;

IOutputRuleLookups& TOutputRuleBaseMX::Lookups()
{
    // Made on first use. Without a state at that moment the lookups get theirs later, from
    // SetState.
    if (!FLookups) {
        FLookups = TOutputRuleLookups::Make();
        if (FState)
            FLookups->SetState(FState);
    }
    return *FLookups;
}

void TOutputRuleBaseMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    for (TExtQuery* q :
         std::initializer_list<TExtQuery*>{&FPrinter, &FPrinterSetup, &FPrinterType, &FTraySetup, &FTerminalRows})
        q->SetState(AValue);
    // Lookups not made yet are left alone; Lookups() hands them FState when it makes them.
    if (FLookups)
        FLookups->SetState(AValue);
}

bool TOutputRuleBaseMX::RefreshData()
{
    // SetDataKind ignores a kind equal to the present one, so the kind is reset first to make the
    // loaders run again. A manager still at psetOutputRule goes to psetTerminal.
    const TOutputRuleKind kind = FDataKind;
    FDataKind = psetOutputRule;
    SetDataKind(kind == psetOutputRule ? psetTerminal : kind);
    return true;
}

void TOutputRuleBaseMX::SetDataKind(TOutputRuleKind AValue)
{
    if (AValue == FDataKind)
        return;
    FDataKind = AValue;
    switch (AValue) {
    case psetTerminal:
        LoadTerminal();
        break;
    case psetPrinter:
        // Must come before the tray set-up, since it fills in the terminal name that SelectSetup
        // takes.
        LoadTerminal();
        LoadPrinters();
        if (!FTraySetup.HasClient() || !FTraySetup.Client().Active()) {
            FTraySetup.ClearSQL(true);
            FTraySetup.SelectSetup(FCurrent.TerminalName());
            FTraySetup.Client().Open();
        }
        break;
    case psetOutputKind:
        LoadPrinterTypes();
        Lookups().OpenTemplateSetup();
        break;
    case psetTemplate:
        Lookups().OpenTemplates();
        break;
    default:
        break;
    }
    // Runs after the loaders, and the change callback after both, so a listener finds the data of
    // the new kind already open.
    InstallEditing();
    if (OnDataKindChange)
        OnDataKindChange();
}

void TOutputRuleBaseMX::CloseAll()
{
    // Assigned directly rather than through SetDataKind: closing must neither run a loader nor
    // raise OnDataKindChange.
    FDataKind = psetOutputRule;
    if (FLookups)
        FLookups->Close();
    for (TExtQuery* q :
         std::initializer_list<TExtQuery*>{&FPrinter, &FPrinterSetup, &FTraySetup, &FPrinterType, &FTerminalRows}) {
        if (q->HasClient())
            q->Client().Close();
        q->Close();
    }
    // Makes the next LoadTerminal read the terminal list again. The terminal name in FCurrent
    // stays.
    FTerminalLoaded = false;
    FTerminalNumber = 0;
    // 0 is never a criterion, as OpenRules uses a positive number or -1, so the next OpenRules
    // always sees a change.
    FRuleTerminalCriterion = 0;
    FRuleFilterText.clear();
}

void TOutputRuleBaseMX::LoadPrinterTypes()
{
    if (FPrinterType.Active())
        return;
    FPrinterType.ClearSQL(true);
    FPrinterType.Select4OutputRule();
    FPrinterType.OrderByNumber();
    FPrinterType.Open();
    // Rows are written to PrinterTypes only when OffersEveryKind says so; otherwise the list stays
    // as read.
    if (OffersEveryKind())
        AddMissingPrinterTypes();
}

void TOutputRuleBaseMX::AddMissingPrinterTypes()
{
    QList<TDocumentType> missing;
    // Needs FPrinterType open, because a kind counts as missing when no key is found among its
    // rows.
    for (TDocumentType kind : RuleEditorKinds)
        if (FPrinterType.PkByKind(kind) <= 0)
            missing << kind;
    if (missing.isEmpty() || !FState)
        return;
    const QString method = ClassName() + QStringLiteral(".AddMissingPrinterTypes");
    // Serves both branches below; each row is built on the state passed in, so it belongs to that
    // state's transaction.
    const auto insert = [&missing](TDbState* AState) {
        for (TDocumentType kind : missing) {
            TPrinterTypeFX type(AState);
            type.Insert();
            type.Properties().SetPrinterTypeNumber(kind);
            type.Properties().SetName(DocumentTypeNames[size_t(kind)]);
            type.Properties().SetCashNoOfCopies(1);
            type.ExecSQL();
        }
    };
    if (FState->InTransaction()) {
        // Part of the caller's unit of work: a failure is the caller's, whose unit
        // then rolls back with every row inserted before it.
        insert(FState);
    } else {
        try {
            TXStateGuard work(method);
            insert(work.State());
            // One commit for all kinds: a failure at the third insert skips it for the first two
            // as well.
            work.Commit();
        } catch (const std::exception& e) {
            // Without them the rules offer the kinds there are; the log tells why.
            Log().Add(letError, method, QString::fromUtf8(e.what()));
            return;
        }
    }
    Log().Add(letInfo, method,
              QStringLiteral("Printer types made for the kinds that had none: %1").arg(missing.size()));
    // Read again so that PkByKind and PkByKindCSV find the keys of the new rows.
    FPrinterType.Close();
    FPrinterType.Open();
}

void TOutputRuleBaseMX::LoadPrinters()
{
    if (FPrinter.HasClient() && FPrinter.Client().Active())
        return;
    FPrinter.ClearSQL(true);
    FPrinter.OrderByNumber();
    FPrinter.Client().Open();
}

void TOutputRuleBaseMX::LoadTerminal()
{
    LoadPrinterTypes();
    if (!FTerminalLoaded) {
        // A name set beforehand wins; only an empty one is replaced by this workstation's name.
        if (FCurrent.TerminalName().isEmpty())
            FCurrent.SetTerminalName4Client(TWin32CL::GetTerminal(QString(), true));
        FTerminal.Refresh();
        FTerminalLoaded = true;
    }
    // Looked up on every call, unlike the list itself, so a changed terminal name takes effect
    // without CloseAll. An unknown name gives 0.
    FTerminalNumber = FTerminal.FindName(FCurrent.TerminalName()) ? FTerminal.Current()->TerminalNumber : 0;
    OpenRules();
}

// The rules of the terminal only: a terminal the database does not know gets none
// (the rules of every terminal would send its documents to printers of other
// sites), and the view hears of it.
void TOutputRuleBaseMX::OpenRules()
{
    // Terminal 7 gives 7, an unknown one -1. It is not 0, which stands for "no rules opened yet"
    // in FRuleTerminalCriterion.
    const int criterion = FTerminalNumber > 0 ? FTerminalNumber : -1;
    if (criterion != FRuleTerminalCriterion) {
        if (FPrinterSetup.HasClient())
            FPrinterSetup.Client().Close();
        FPrinterSetup.Close();
        // The text must go with the rows: if it stayed, DoOutputKindChange could take the filter
        // for already applied and leave the new rows unfiltered.
        FRuleFilterText.clear();
    }
    if (RulesOpen())
        return;
    LoadPrinters();
    FPrinterSetup.ClearSQL(true);
    FPrinterSetup.SetSelectMode(FPrinterSetup.SelectMode().Include(smAuto));
    TTableDef* def = FPrinterSetup.TableDef();
    // Shows a joined column of the rule query and, where a data set is given, ties the column to
    // it. WARE and BILLTYPES are only made visible.
    const auto bind = [def](const char* AName, TDataSet* ADataSet) {
        TAttribute& column = def->GetItem(QLatin1String(AName));
        column.Visible = true;
        if (ADataSet)
            column.BasicTab = ADataSet;
    };
    bind("COUNTRIES", &Lookups().Countries());
    bind("PRINTERSETUPXTAB_PRINTERS", &FPrinter.Client());
    bind("TEMPLATES", &Lookups().Templates());
    bind("PRINTERTYPES", &FPrinterType);
    bind("WARE", nullptr);
    bind("BILLTYPES", nullptr);
    // With AllTerminalRules the query has no terminal condition, yet the criterion is still
    // recorded, so a change of terminal reopens the rules all the same.
    if (!AllTerminalRules())
        FPrinterSetup.SetAsInteger(QStringLiteral("TerminalNumber"), criterion);
    FRuleTerminalCriterion = criterion;
    FPrinterSetup.OrderByTerminalAndSort();
    Rules().SortNumberFieldName = QStringLiteral("SortNumber");
    Rules().Open();
    AfterRulesOpen();
    // Told last, when the empty rule set is already open for a view that reacts by reading it.
    if (FTerminalNumber == 0)
        TellNoTerminalRow();
}

void TOutputRuleBaseMX::ReopenRules()
{
    if (FPrinterSetup.HasClient())
        FPrinterSetup.Client().Close();
    FPrinterSetup.Close();
    // Forces a fresh opening for the same terminal. FTerminalNumber is kept, as the terminal is
    // not looked up again here.
    FRuleTerminalCriterion = 0;
    FRuleFilterText.clear();
    OpenRules();
    InstallEditing();
}

void TOutputRuleBaseMX::TellNoTerminalRow()
{
    const QString message = QStringLiteral("The terminal \"%1\" has no row in Terminals: no output rule applies to it.")
                                .arg(FCurrent.TerminalName());
    Log().Add(letError, ClassName() + QStringLiteral(".LoadTerminal"), message);
    if (!OnNotifyView)
        return;
    // Filled before the call because OnNotifyView takes no arguments; the view has to read the
    // block.
    FEventData.TableName = QStringLiteral("Terminals");
    FEventData.FieldName = QStringLiteral("Name");
    FEventData.Message = message;
    FEventData.ResultCodeSet = {rcfPrintDevice};
    OnNotifyView();
}

int TOutputRuleBaseMX::RuleInt(const QString& AFieldName)
{
    // 0 stands for closed rules and for a filter that leaves no row; RuleIsNull tells a missing
    // value from a stored 0.
    if (!RulesOpen() || Rules().IsEmpty())
        return 0;
    return Rules().FieldByName(AFieldName).toInt();
}

bool TOutputRuleBaseMX::RuleIsNull(const QString& AFieldName)
{
    return !RulesOpen() || Rules().IsEmpty() || Rules().FieldByName(AFieldName).isNull();
}

// Keeps the wares twice: as numbers for the row test and as text for the log and the comparison.
// Wares 12 and 15 give "FkWarePayment=12 or FkWarePayment=15". A null or closed data set, or one
// without WareNumber, leaves both empty, which means no payment condition. The rows change only at
// the next DoOutputKindChange.
void TOutputRuleBaseMX::SetPaymentFilter(TDataSet* APaymentDataset)
{
    FCurrent.PaymentWares.clear();
    QStringList parts;
    if (APaymentDataset && APaymentDataset->Active() && APaymentDataset->FieldExists(QStringLiteral("WareNumber"))) {
        // The walk moves the caller's cursor, so its position is kept and put back afterwards.
        const int position = APaymentDataset->RecNo();
        for (APaymentDataset->First(); !APaymentDataset->Eof(); APaymentDataset->Next()) {
            const int ware = APaymentDataset->FieldByName(QStringLiteral("WareNumber")).toInt();
            FCurrent.PaymentWares << ware;
            parts << QStringLiteral("%1=%2").arg(fFkWarePayment).arg(ware);
        }
        if (position >= 0)
            APaymentDataset->SetRecNo(position);
    }
    FCurrent.PaymentFilter = parts.join(QStringLiteral(" or "));
}

// Conditions are collected from the most to the least binding: kind, device, payment wares. If no
// rule meets them all, the last one is dropped and the rest tried again.
void TOutputRuleBaseMX::DoOutputKindChange()
{
    if (!RulesOpen())
        return;
    TBasicClient& rules = Rules();
    std::vector<TRuleCondition> conditions;

    // The kind's printer types. A kind without one matches no rule (rather than
    // every rule of the terminal).
    const QString keys = FPrinterType.PkByKindCSV(FCurrent.OutputKind());
    QSet<int> types;
    QStringList typeTexts;
    // Keys "3, 8" give the set {3, 8}. The separator must be exactly the one PkByKindCSV writes:
    // "3,8" would stay one piece and convert to 0.
    for (const QString& key : keys.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        types.insert(key.toInt());
        typeTexts << QStringLiteral("%1=%2").arg(fPrinterTypeNumber, key);
    }
    // Looked up once and captured by value, as are the sets, because the tests live on in the
    // filter after this method returns.
    const int typeField = rules.FieldIndex(fPrinterTypeNumber);
    conditions.push_back({typeTexts.isEmpty() ? QStringLiteral("%1 IS NULL AND 1=0").arg(fPrinterTypeNumber)
                                              : typeTexts.join(QStringLiteral(" or ")),
                          [types, typeField](const QVariantList& v) {
                              return !v[typeField].isNull() && types.contains(v[typeField].toInt());
                          }});

    // The device: Wi-Fi card terminal rules only for a printed document while one is
    // available; otherwise every other rule. A rule without a device takes the
    // caller's, so it is no card-terminal rule.
    const TOutputDevice device = FCurrent.OutputDevice();
    const TLoginSMX* login = GetLoginSMX();
    const bool pinpad = login && login->WifiPinpadIsAvailable() && (device == pdPrinter || device == pdPinpad);
    const int deviceField = rules.FieldIndex(fOutputDevice);
    conditions.push_back({QStringLiteral("%1%2%3")
                              .arg(fOutputDevice, pinpad ? QStringLiteral("=") : QStringLiteral("<>"))
                              .arg(int(pdPinpad)),
                          [pinpad, deviceField](const QVariantList& v) {
                              const bool isPinpad = !v[deviceField].isNull() && v[deviceField].toInt() == pdPinpad;
                              // With pinpad true only card-terminal rules pass; with false only
                              // the others, among them those with a null device.
                              return pinpad == isPinpad;
                          }});

    // The payment wares of the document.
    if (!FCurrent.PaymentWares.isEmpty()) {
        const QSet<int> wares(FCurrent.PaymentWares.cbegin(), FCurrent.PaymentWares.cend());
        const int wareField = rules.FieldIndex(fFkWarePayment);
        conditions.push_back({FCurrent.PaymentFilter, [wares, wareField](const QVariantList& v) {
                                  return !v[wareField].isNull() && wares.contains(v[wareField].toInt());
                              }});
    }

    // Puts the present conditions in force. The text decides whether anything changed, so it has
    // to contain every value the tests use; for an equal text the filter and the cursor stay
    // untouched.
    const auto apply = [&] {
        QStringList texts;
        // The brackets keep each "or" list together once the parts are joined with "and".
        for (const TRuleCondition& c : conditions)
            texts << QStringLiteral("(%1)").arg(c.Text);
        const QString text = texts.join(QStringLiteral(" and "));
        if (text == FRuleFilterText)
            return;
        FRuleFilterText = text;
        std::vector<TRowFilter> tests;
        for (const TRuleCondition& c : conditions)
            tests.push_back(c.Test);
        rules.SetFilter([tests](const QVariantList& v) {
            for (const TRowFilter& t : tests)
                if (!t(v))
                    return false;
            return true;
        });
        rules.SetFiltered(true);
        rules.Refilter();
        // Moves to the first row that passes, which becomes the current rule for RuleInt and
        // RuleIsNull.
        rules.First();
    };
    apply();
    // With kind, device and wares set and no match, the wares go first, then the device. The kind
    // is never dropped, so a document without a rule of its own kind ends with no rows.
    while (rules.RecordCount() == 0 && conditions.size() > 1) {
        conditions.pop_back();
        apply();
    }
}

bool TOutputRuleBaseMX::DoSetupOutputKind(TOutputBase* AOutputInfo, int AHotelCustomerNumber, TDataSet* APaymentDataset)
{
    Q_UNUSED(AHotelCustomerNumber)
    Q_UNUSED(APaymentDataset)
    FCurrent.Assign(AOutputInfo);
    // Nothing is searched here: the caller's record only becomes the current rule, and false is
    // the answer in every case.
    return false;
}

} // namespace vendrix
