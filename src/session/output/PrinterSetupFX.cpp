#include "session/output/PrinterSetupFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"

#include <array>

namespace vendrix {

namespace {

// The values a copied rule takes over, in the order they are read.
const std::array<QString, 10> kCopiedFields = {QStringLiteral("CreatedByApp"),      QStringLiteral("FkCountry"),
                                               QStringLiteral("FkInvoiceLayout"),   QStringLiteral("FkTemplate"),
                                               QStringLiteral("FkWarePayment"),     QStringLiteral("Name"),
                                               QStringLiteral("OutputDevice"),      QStringLiteral("PrinterNumber"),
                                               QStringLiteral("PrinterTypeNumber"), QStringLiteral("SortNumber")};

// An empty text or a number below 1 is no value.
bool IsSet(const QVariant& AV)
{
    if (AV.isNull() || !AV.isValid())
        return false;
    if (AV.typeId() == QMetaType::QString)
        return !AV.toString().isEmpty();
    return AV.toLongLong() >= 1;
}

} // namespace

TPrinterSetupFX::TPrinterSetupFX(TDbState* AState) : TBasePrinterSetupXTabFX(AState, QStringLiteral("TPrinterSetupFX"))
{
}

bool TPrinterSetupFX::DiffNameInList(const QString& AFieldName)
{
    TDataSet& rows = HasClient() && Client().Active() ? static_cast<TDataSet&>(Client()) : *this;
    if (!rows.FieldExists(AFieldName))
        return false;
    bool differs = false;
    rows.First();
    const QString first = rows.FieldByName(AFieldName).toString();
    for (; !rows.Eof() && !differs; rows.Next())
        differs = rows.FieldByName(AFieldName).toString() != first;
    rows.First();
    return differs;
}

void TPrinterSetupFX::Copy2Terminal(int ATerminalId, const QList<int>& ARuleList)
{
    TBasicClient& rules = Client();
    if (rules.AutoIncFieldName.isEmpty())
        rules.AutoIncFieldName = QStringLiteral("PkOutputRule");
    const int keyField = rules.FieldIndex(QStringLiteral("PkOutputRule"));
    const int terminalField = rules.FieldIndex(QStringLiteral("TerminalNumber"));
    std::array<int, kCopiedFields.size()> fields{};
    for (size_t i = 0; i < kCopiedFields.size(); ++i)
        fields[i] = rules.FieldIndex(kCopiedFields[i]);

    for (int ruleKey : ARuleList) {
        // Every row counts, also those a filter hides.
        const TRowSetRow* source = nullptr;
        for (const TRowSetRow& row : rules.AllRows())
            if (row.Current[keyField].toInt() == ruleKey) {
                source = &row;
                break;
            }
        if (!source)
            continue;
        std::array<QVariant, kCopiedFields.size()> values;
        for (size_t i = 0; i < fields.size(); ++i)
            values[i] = IsSet(source->Current[fields[i]]) ? source->Current[fields[i]] : QVariant();

        // A copy always gets sort number 0, so the source's sort number must not
        // decide whether the terminal has the rule already.
        bool present = false;
        for (const TRowSetRow& row : rules.AllRows()) {
            if (row.Current[terminalField].isNull() || row.Current[terminalField].toInt() != ATerminalId)
                continue;
            bool same = true;
            for (size_t i = 0; i < fields.size() && same; ++i)
                if (kCopiedFields[i] != QLatin1String("SortNumber") && !values[i].isNull())
                    same = SameValue(row.Current[fields[i]], values[i]);
            if (same) {
                present = true;
                break;
            }
        }
        if (present)
            continue;

        rules.Append();
        for (size_t i = 0; i < fields.size(); ++i)
            rules.SetFieldValue(fields[i], values[i]);
        rules.SetFieldValue(terminalField, ATerminalId);
        rules.SetFieldByName(QStringLiteral("SortNumber"), 0);
        rules.Post();
    }
}

void TPrinterSetupFX::OrderByTerminalAndSort()
{
    SetOrderBySQL(QStringLiteral("ORDER BY TerminalNumber, SortNumber, PkOutputRule, PrinterTypeNumber"));
}

void TPrinterSetupFX::MoveToTerminal(TDbState& AState, int AGone, int AKept)
{
    TBaseQuery move(&AState);
    move.SetCommand(
        QStringLiteral("/*TPrinterSetupFX.MoveToTerminal*/UPDATE PrinterSetupXTab SET TerminalNumber = :Kept"
                       " WHERE TerminalNumber = :Gone"));
    move.CommandParams().Set(QStringLiteral("Kept"), AKept);
    move.CommandParams().Set(QStringLiteral("Gone"), AGone);
    move.ExecSQL();
}

} // namespace vendrix
