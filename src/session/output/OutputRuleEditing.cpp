// The editing side of the output-rule manager: the checks on the rows before they
// are posted or deleted, writing the eight datasets in one short transaction,
// discarding, and the pick lists of the rule editor.

#include "session/output/OutputRuleBaseMX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "data/DbState.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The datasets by their place in the write order.
enum TEditDataset {
    edPrinters,
    edTerminals,
    edTrays,
    edTemplateSetup,
    edPrinterTypes,
    edRules,
    edTemplates,
    edChildTemplates
};

TServicePoint<TPrinterTrayList> trayList("session/output: printer tray list", "reports/engine");

TBasicClient* OpenClient(TExtQuery& AQuery)
{
    return AQuery.HasClient() && AQuery.Client().Active() ? &AQuery.Client() : nullptr;
}

// The current row's value of a dataset; null without a row.
QVariant CurrentValue(TDataSet* ADataSet, const QString& AField)
{
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty() || !ADataSet->FieldExists(AField))
        return QVariant();
    return ADataSet->FieldByName(AField);
}

int CurrentInt(TDataSet* ADataSet, const QString& AField)
{
    return CurrentValue(ADataSet, AField).toInt();
}

bool HasValue(TBasicClient* AClient, const QString& AField)
{
    return AClient->FieldExists(AField) && !AClient->FieldByName(AField).isNull();
}

} // namespace

void TOutputRuleBaseMX::SetPrinterTrayList(TPrinterTrayList AList)
{
    trayList.Install(std::move(AList));
}

bool TOutputRuleBaseMX::HasPrinterTrayList()
{
    return trayList.Installed();
}

std::array<TBasicClient*, TOutputRuleBaseMX::EditDatasetCount> TOutputRuleBaseMX::EditDatasets()
{
    return {OpenClient(FPrinter),
            OpenClient(FTerminalRows),
            OpenClient(FTraySetup),
            FLookups ? FLookups->TemplateSetupRows() : nullptr,
            OpenClient(FPrinterType),
            OpenClient(FPrinterSetup),
            FLookups ? FLookups->TemplateRows() : nullptr,
            FLookups ? FLookups->ChildTemplateRows() : nullptr};
}

std::vector<TBasicClient*> TOutputRuleBaseMX::Clients()
{
    std::vector<TBasicClient*> clients;
    for (TBasicClient* c : EditDatasets())
        if (c)
            clients.push_back(c);
    return clients;
}

bool TOutputRuleBaseMX::GetModified()
{
    if (!ModifySet.IsEmpty())
        return true;
    for (TBasicClient* c : EditDatasets())
        if (c && c->Modified())
            return true;
    return false;
}

void TOutputRuleBaseMX::DiscardData()
{
    for (TBasicClient* c : EditDatasets()) {
        // Untouched rows keep their position (the rule a user just chose).
        if (!c || !c->Modified())
            continue;
        if (c->State() == dsEdit || c->State() == dsInsert)
            c->Cancel();
        c->CancelUpdates();
    }
    DeleteSet = {};
    ModifySet = {};
}

bool TOutputRuleBaseMX::ApplyData()
{
    if (!GetModified())
        return true;
    const auto datasets = EditDatasets();
    std::vector<std::pair<TBasicClient*, TRowSet::TSnapshot>> kept;
    for (TBasicClient* c : datasets)
        if (c) {
            if (c->State() == dsEdit || c->State() == dsInsert)
                c->Post();
            kept.emplace_back(c, c->Snapshot());
        }
    if (!FState)
        throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                QStringLiteral("No connection state to write with"));
    const bool ownTransaction = !FState->InTransaction();
    bool written = false;
    try {
        if (ownTransaction)
            FState->StartTransaction(ClassName() + QStringLiteral(".Save"));
        for (int i = 0; i < EditDatasetCount; ++i) {
            TBasicClient* c = datasets[size_t(i)];
            const bool pending = c && c->ChangeCount() > 0;
            if (pending) {
                c->ApplyUpdates();
                written = true;
            } else if (i == edPrinters)
                DeleteSet.Exclude(psetPrinter);
            else if (i == edTerminals)
                DeleteSet.Exclude(psetTerminal);
        }
        if (ownTransaction)
            FState->Commit();
    } catch (...) {
        if (ownTransaction) {
            try {
                FState->RollBack();
            } catch (...) {
            }
        }
        // Nothing of the save is in the database: every dataset shows its edits
        // again, for the user to correct and save once more.
        for (auto& [client, snapshot] : kept)
            client->Restore(snapshot);
        throw;
    }
    if (DeleteSet.Contains(psetPrinter)) {
        DeleteSet.Exclude(psetPrinter);
        for (TExtQuery* q : std::initializer_list<TExtQuery*>{&FPrinterSetup, &FTraySetup}) {
            if (q->HasClient())
                q->Client().Close();
            q->Close();
        }
        FRuleFilterText.clear();
    }
    if (DeleteSet.Contains(psetTerminal)) {
        DeleteSet.Exclude(psetTerminal);
        if (FPrinterSetup.HasClient())
            FPrinterSetup.Client().Close();
        FPrinterSetup.Close();
        FRuleFilterText.clear();
    }
    ModifySet = {};
    return written;
}

void TOutputRuleBaseMX::RestoreRuleFilter()
{
    FRuleFilterText.clear();
    if (RulesOpen())
        Rules().SetFiltered(false);
    if (FCurrent.OutputKind() != dtNone)
        DoOutputKindChange();
}

bool TOutputRuleBaseMX::NewOutputRule(QString& ARefusal)
{
    ARefusal.clear();
    if (!RulesOpen())
        return false;
    // A rule without a terminal would belong to no till.
    if (FTerminalNumber <= 0) {
        ARefusal = QCoreApplication::translate(
                       "TOutputRuleBaseMX",
                       "The terminal \"%1\" has no row in Terminals: no output rule applies to it.")
                       .arg(FCurrent.TerminalName());
        return false;
    }
    TBasicClient& rules = Rules();
    const QString type = QStringLiteral("PrinterTypeNumber");
    int printerType = FCurrent.OutputKind() != dtNone ? FPrinterType.PkByKind(FCurrent.OutputKind()) : 0;
    if (printerType <= 0 && !rules.IsEmpty())
        printerType = rules.FieldByName(type).toInt();
    if (printerType <= 0) {
        TDataSet* types = OpenClient(FPrinterType);
        if (!types)
            types = &FPrinterType;
        if (types->Active() && !types->IsEmpty()) {
            types->First();
            printerType = types->FieldByName(QStringLiteral("PkPrinterType")).toInt();
        }
    }
    rules.Append();
    rules.SetFieldByName(QStringLiteral("TerminalNumber"), FTerminalNumber);
    if (printerType > 0)
        rules.SetFieldByName(type, printerType);
    rules.Post();
    return true;
}

void TOutputRuleBaseMX::Notify(const QString& ATable, const QString& AField)
{
    FEventData.TableName = ATable;
    FEventData.FieldName = AField;
    FEventData.Message = QCoreApplication::translate("TOutputRuleBaseMX", "Value is required in %1.%2 field.")
                             .arg(ATable, AField);
    Log().Add(letWarning, ClassName() + QStringLiteral(".Notify"),
              QStringLiteral("Value is required in %1.%2 field.").arg(ATable, AField));
    OnNotifyView();
}

void TOutputRuleBaseMX::InstallEditing()
{
    const auto datasets = EditDatasets();
    for (int i = 0; i < EditDatasetCount; ++i) {
        TBasicClient* c = datasets[size_t(i)];
        if (!c)
            continue;
        bool present = false;
        for (const auto& check : FChecks)
            present = present || check.first == c;
        if (present)
            continue;
        auto observer = c->EventSubject().CreateAttached([this, i, c](TqxObserver*, int AMsg, void*) {
            if (AMsg == reBeforePost)
                CheckBeforePost(i, c);
            else if (AMsg == reBeforeDelete)
                CheckBeforeDelete(i);
        });
        FChecks.emplace_back(c, std::move(observer));
    }
}

void TOutputRuleBaseMX::CheckBeforeDelete(int AIndex)
{
    // Marked with or without a view: the save must read the rules again.
    if (AIndex == edPrinters)
        DeleteSet.Include(psetPrinter);
    else if (AIndex == edTerminals)
        DeleteSet.Include(psetTerminal);
}

void TOutputRuleBaseMX::CheckBeforePost(int AIndex, TBasicClient* AClient)
{
    if (!OnNotifyView)
        return;
    const QString name = QStringLiteral("Name");
    switch (AIndex) {
    case edPrinters:
    case edTerminals:
        if (AClient->FieldByName(name).toString().trimmed().isEmpty()) {
            Notify(AIndex == edPrinters ? QStringLiteral("Printer") : QStringLiteral("Terminal"), name);
            throw EAbort();
        }
        break;
    case edRules: {
        if (!RuleValidation)
            break;
        const QString type = QStringLiteral("PrinterTypeNumber");
        if (AClient->FieldByName(type).toInt() == 0)
            Notify(QStringLiteral("PrinterSetup"), type); // reported; the row is kept
        else {
            TBasicClient* terminals = OpenClient(FTerminalRows);
            const int terminal = terminals && !terminals->IsEmpty()
                                     ? CurrentInt(terminals, QStringLiteral("TerminalNumber"))
                                     : FTerminalNumber;
            if (terminal > 0)
                AClient->SetFieldByName(QStringLiteral("TerminalNumber"), terminal);
        }
        break;
    }
    case edTrays:
        if (AClient->FieldByName(QStringLiteral("DocumentPart")).toInt() >= 0
            && AClient->FieldByName(QStringLiteral("Tray")).toInt() >= 0) {
            const QVariant printer = CurrentValue(OpenClient(FPrinter), QStringLiteral("PrinterNumber"));
            if (!printer.isNull())
                AClient->SetFieldByName(QStringLiteral("PrinterNumber"), printer);
        }
        break;
    case edTemplateSetup:
        if (AClient->FieldByName(QStringLiteral("PrinterTypeNumber")).toInt() == 0
            && (HasValue(AClient, QStringLiteral("TemplateNumber"))
                || HasValue(AClient, QStringLiteral("FkCustomerHotel")))) {
            TDataSet* types = OpenClient(FPrinterType);
            const QVariant key = CurrentValue(types ? types : static_cast<TDataSet*>(&FPrinterType),
                                              QStringLiteral("PkPrinterType"));
            if (!key.isNull())
                AClient->SetFieldByName(QStringLiteral("PrinterTypeNumber"), key);
        }
        break;
    case edChildTemplates: {
        TBasicClient* masters = FLookups ? FLookups->TemplateRows() : nullptr;
        const QVariant master = CurrentValue(masters, QStringLiteral("TemplateNumber"));
        if (!master.isNull()) {
            AClient->SetFieldByName(QStringLiteral("FkTemplateMaster"), master);
            AClient->SetFieldByName(QStringLiteral("TemplateGroup"),
                                    CurrentValue(masters, QStringLiteral("TemplateGroup")));
            AClient->SetFieldByName(QStringLiteral("HotelNumber"),
                                    CurrentValue(masters, QStringLiteral("HotelNumber")));
        }
        break;
    }
    case edTemplates:
        if (TLoginSMX* login = GetLoginSMX(); login && login->SignedIn())
            AClient->SetFieldByName(QStringLiteral("HotelNumber"), login->HotelNumber());
        break;
    default:
        break;
    }
}

TRowSet& TOutputRuleBaseMX::GetOutputDevice()
{
    if (!FOutputDevices) {
        FOutputDevices = std::make_unique<TRowSet>(QList<TFieldDef>{TFieldDef{QStringLiteral("Id"), ftInteger},
                                                                    TFieldDef{QStringLiteral("Name"), ftString, 30}});
        for (TOutputDevice device : RuleEditorDevices)
            FOutputDevices->LoadRow({int(device), OutputDeviceNames[size_t(device)]});
        FOutputDevices->First();
    }
    return *FOutputDevices;
}

TRowSet& TOutputRuleBaseMX::GetPrinterTray()
{
    if (!FPrinterTrays)
        FPrinterTrays = std::make_unique<TRowSet>(QList<TFieldDef>{TFieldDef{QStringLiteral("Id"), ftInteger},
                                                                   TFieldDef{QStringLiteral("Name"), ftString, 30}});
    const QString path = CurrentValue(OpenClient(FPrinter), QStringLiteral("FullPath")).toString();
    const TPrinterTrayList trays = trayList.Get();
    if (trays && !path.isEmpty() && path != FCurrent.PrinterName()) {
        FCurrent.SetPrinterName4Tray(path);
        FPrinterTrays->EmptyDataSet();
        for (const auto& [index, bin] : trays(path))
            FPrinterTrays->LoadRow({index, bin});
        FPrinterTrays->First();
        if (OnUpdatePrinterTrays)
            OnUpdatePrinterTrays();
    }
    return *FPrinterTrays;
}

} // namespace vendrix
