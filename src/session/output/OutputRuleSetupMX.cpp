#include "session/output/OutputRuleSetupMX.h"

#include <QSet>

namespace vendrix {

namespace {

std::unique_ptr<TRowSet> IdNameList(const QList<std::pair<int, QString>>& AItems)
{
    auto rows = std::make_unique<TRowSet>(
        QList<TFieldDef>{TFieldDef{QStringLiteral("Id"), ftInteger}, TFieldDef{QStringLiteral("Name"), ftString, 30}});
    for (const auto& [id, name] : AItems)
        rows->LoadRow({id, name});
    rows->First();
    return rows;
}

void AppendTo(TExtQuery& AQuery)
{
    if (AQuery.HasClient() && AQuery.Client().Active())
        AQuery.Client().Append();
}

// Only a row being edited or inserted is cancelled, and only on a row.
void CancelIn(TDataSet* ADataSet)
{
    auto* rows = dynamic_cast<TRowSet*>(ADataSet);
    if (rows && rows->Active() && !rows->Eof() && (rows->State() == dsEdit || rows->State() == dsInsert))
        rows->Cancel();
}

void DeleteIn(TDataSet* ADataSet)
{
    auto* rows = dynamic_cast<TRowSet*>(ADataSet);
    if (rows && rows->Active() && !rows->IsEmpty() && !rows->Eof())
        rows->Delete();
}

TDataSet* ClientOf(TExtQuery& AQuery)
{
    return AQuery.HasClient() ? &AQuery.Client() : nullptr;
}

} // namespace

TOutputRuleSetupMX::TOutputRuleSetupMX(TDbState* AState) : TOutputRuleBaseMX(AState)
{
    FCurrent.OnOutputKindChange = [this](TOutputBase*) { ApplyRuleFilter(); };
}

void TOutputRuleSetupMX::ApplyRuleFilter()
{
    if (!RulesOpen())
        return;
    TBasicClient& rules = Rules();
    const int terminalField = rules.FieldIndex(QStringLiteral("TerminalNumber"));
    const int typeField = rules.FieldIndex(QStringLiteral("PrinterTypeNumber"));
    const int terminal = TerminalNumber();
    const bool everyKind = FCurrent.OutputKind() == dtNone;
    // A rule names its kind by the key of one of the kind's printer types.
    QSet<int> types;
    for (const QString& key :
         OutputKind().PkByKindCSV(FCurrent.OutputKind()).split(QStringLiteral(", "), Qt::SkipEmptyParts))
        types.insert(key.toInt());
    rules.SetFilter([=](const QVariantList& v) {
        // A new rule has no terminal until it names its printer type.
        const bool ours = v[terminalField].isNull() || v[terminalField].toInt() == terminal;
        return ours && (everyKind || types.contains(v[typeField].toInt()));
    });
    rules.SetFiltered(true);
    rules.Refilter();
    rules.First();
}

bool TOutputRuleSetupMX::GetPrinterName4Kind(TDocumentType AKind, QString& APrinterName)
{
    Q_UNUSED(AKind)
    APrinterName.clear();
    return true;
}

void TOutputRuleSetupMX::AppendPrinter()
{
    AppendTo(Printer());
}
void TOutputRuleSetupMX::AppendOutputRule()
{
    AppendTo(OutputRule());
}
void TOutputRuleSetupMX::AppendTray()
{
    AppendTo(TraySetup());
}
void TOutputRuleSetupMX::AppendTemplate()
{
    if (TBasicClient* templates = Lookups().TemplateRows())
        templates->Append();
}

void TOutputRuleSetupMX::CancelOutputRule()
{
    CancelIn(ClientOf(OutputRule()));
}
void TOutputRuleSetupMX::CancelPrinter()
{
    CancelIn(ClientOf(Printer()));
}
void TOutputRuleSetupMX::CancelPrinterType()
{
    CancelIn(ClientOf(OutputKind()));
}
void TOutputRuleSetupMX::DeletePrinter()
{
    DeleteIn(ClientOf(Printer()));
}
void TOutputRuleSetupMX::DeleteOutputRule()
{
    DeleteIn(ClientOf(OutputRule()));
}
void TOutputRuleSetupMX::DeleteTemplateSetup()
{
    DeleteIn(Lookups().TemplateSetupRows());
}
void TOutputRuleSetupMX::DeleteTerminal()
{
    DeleteIn(ClientOf(TerminalRows()));
}
void TOutputRuleSetupMX::DeleteTraySetup()
{
    DeleteIn(ClientOf(TraySetup()));
}

bool TOutputRuleSetupMX::Copy2Terminal(const QList<int>& ATerminals, const QList<int>& ARules)
{
    if (!RulesOpen())
        return false;
    RuleValidation = false;
    try {
        for (int terminal : ATerminals)
            OutputRule().Copy2Terminal(terminal, ARules);
    } catch (...) {
        RuleValidation = true;
        throw;
    }
    RuleValidation = true;
    const bool written = Rules().ApplyUpdates();
    if (written)
        ReopenRules();
    return written;
}

TRowSet& TOutputRuleSetupMX::GetDocumentPart()
{
    if (!FDocumentPart) {
        QList<std::pair<int, QString>> items;
        for (int part = 1; part <= 6; ++part)
            items.append({part, DocumentPartNames[size_t(part)]});
        FDocumentPart = IdNameList(items);
    }
    return *FDocumentPart;
}

TRowSet& TOutputRuleSetupMX::GetTemplateGroup()
{
    if (!FTemplateGroup)
        FTemplateGroup = IdNameList({{1, QStringLiteral("Report")},
                                     {2, QStringLiteral("Output Rule")},
                                     {6, QStringLiteral("Gift Certificate")},
                                     {9, QStringLiteral("Course Certificate")}});
    return *FTemplateGroup;
}

} // namespace vendrix
