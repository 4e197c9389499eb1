/*
 * Keeps a dialog's SMS templates as rows in memory and writes the changed ones back together. Load
 * fills the rows, SetRow and Append mark what differs, and Save passes the marked rows to WriteRow
 * inside one unit of work. Rows are addressed by their index, which Load may change because it
 * reads and sorts the list anew. The three pick lists are independent of the rows, but their first
 * entries carry the same values that the rows use for "none" or "default".
 */
#include "messaging/SMSTemplateListMX.h"

#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "documents/TemplateFX.h"
#include "schema/fx/BaseKeySystemFX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

const QString kSave = QStringLiteral("TSMSTemplateDialog.Save");

// Compares the fields that WriteRow stores and leaves out the template number and the two flags. A
// newly stored field has to be added here too, or an edit to it alone would be taken as no change
// and never saved.
bool SameStoredValues(const TSMSTemplateRow& ALeft, const TSMSTemplateRow& ARight)
{
    return ALeft.Name == ARight.Name && ALeft.TemplateType == ARight.TemplateType && ALeft.Type_ == ARight.Type_
           && ALeft.CountryNumber == ARight.CountryNumber && ALeft.Active == ARight.Active
           && ALeft.HotelNumber == ARight.HotelNumber && ALeft.KeySystemID == ARight.KeySystemID
           && ALeft.Text == ARight.Text;
}

// Stores the template record first and its text second, because SaveBlob needs the template
// number, which a new row gets only from the insert. Each failure raises an exception, so that
// Save does not reach its commit with half a template.
void WriteRow(TDbState* AState, TSMSTemplateRow& ARow)
{
    TTemplateFX q(AState);
    const bool inserting = ARow.TemplateNumber < 1;
    // The group is set on insert alone; an edited template keeps the one it has.
    if (inserting) {
        q.Insert();
        q.Properties().SetTemplateGroup(int(tgSMSTemplate));
    } else {
        q.Properties().SetTemplateNumber(ARow.TemplateNumber);
        q.Edit();
    }
    // The trimming affects just the stored name; the row in memory keeps its outer blanks until
    // the next Load.
    q.Properties().SetName(ARow.Name.trimmed());
    q.Properties().SetTemplateType(ARow.TemplateType);
    q.Properties().SetType_(ARow.Type_);
    // Load turns the NULL back into 0, so the default language survives the round trip.
    if (ARow.CountryNumber < 1)
        q.SetAsNullValue(QStringLiteral("CountryNumber"));
    else
        q.Properties().SetCountryNumber(ARow.CountryNumber);
    q.Properties().SetActive(ARow.Active);
    q.Properties().SetHotelNumber(ARow.HotelNumber);
    q.Properties().SetFK_KeySystemID(ARow.KeySystemID);
    q.ExecSQL(false, false);
    if (inserting) {
        qint64 number = 0;
        if (!q.GetIdentity(number) || number < 1)
            throw EOrvantaException(QStringLiteral("TSMSTemplateListMX"), QStringLiteral("Save"),
                                    QStringLiteral("the new template got no number"));
        // The number goes into the caller's row, since the text below is stored under it and a
        // later save must edit this template instead of inserting it again.
        ARow.TemplateNumber = int(number);
    }
    if (!TTemplateFX::SaveBlob(AState, ARow.TemplateNumber, ARow.Text.toUtf8()))
        throw EOrvantaException(QStringLiteral("TSMSTemplateListMX"), QStringLiteral("Save"),
                                QStringLiteral("template %1 is not stored").arg(ARow.TemplateNumber));
}

} // namespace

TSMSTemplateListMX::TSMSTemplateListMX(const QList<int>& AKinds) : FKinds(AKinds) {}

void TSMSTemplateListMX::Load()
{
    FRows.clear();
    TTemplateFX q;
    q.SelectTemplateType(sttAll, false);
    q.SelectTemplateByGroup({tgSMSTemplate});
    q.Open();
    TDataSet& rows = q.ActiveDataset();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int kind = rows.FieldByName(QStringLiteral("TemplateType")).toInt();
        // The query fetches the whole SMS group and the kinds are picked out here, so an empty
        // list of kinds gives no rows.
        if (!FKinds.contains(kind))
            continue;
        TSMSTemplateRow row;
        row.TemplateNumber = rows.FieldByName(QStringLiteral("TemplateNumber")).toInt();
        row.Name = rows.FieldByName(QStringLiteral("Name")).toString();
        row.TemplateType = kind;
        row.Type_ = rows.FieldByName(QStringLiteral("Type_")).toInt();
        row.CountryNumber = rows.FieldByName(QStringLiteral("CountryNumber")).toInt();
        row.Active = rows.FieldByName(QStringLiteral("Active")).toBool();
        const QVariant hotel = rows.FieldByName(QStringLiteral("HotelNumber"));
        // NULL is mapped to -1, the value of the empty entry in Hotels; toInt alone would give 0,
        // which that list does not use for "none". The key system below follows the same rule.
        row.HotelNumber = hotel.isNull() ? -1 : hotel.toInt();
        const QVariant keySystem = rows.FieldByName(QStringLiteral("FK_KeySystemID"));
        row.KeySystemID = keySystem.isNull() ? -1 : keySystem.toInt();
        row.Text = QString::fromUtf8(rows.FieldByName(QStringLiteral("Blob")).toByteArray());
        FRows << row;
    }
    q.Close();
    // Letter case is ignored, and names that are then equal keep the order in which they were
    // read.
    std::stable_sort(FRows.begin(), FRows.end(), [](const TSMSTemplateRow& ALeft, const TSMSTemplateRow& ARight) {
        return ALeft.Name.compare(ARight.Name, Qt::CaseInsensitive) < 0;
    });
}

// The index must be within the list. The number and flags in the caller's row are ignored: the row
// keeps its own number, so an edit cannot be written over another template.
void TSMSTemplateListMX::SetRow(int AIndex, const TSMSTemplateRow& ARow)
{
    TSMSTemplateRow& row = FRows[AIndex];
    if (SameStoredValues(row, ARow))
        return;
    const int number = row.TemplateNumber;
    row = ARow;
    row.TemplateNumber = number;
    // With kinds 3 and 5, an edited row of kind 5 becomes kind 3.
    if (!FKinds.isEmpty())
        row.TemplateType = FKinds.first();
    row.Changed = true;
    row.NeedsValidation = true;
}

// The row counts as changed from the start, so Save inserts it even if nobody edits it afterwards.
// In a list of three rows the answer is 3.
int TSMSTemplateListMX::Append()
{
    TSMSTemplateRow row;
    row.TemplateType = FKinds.isEmpty() ? 0 : FKinds.first();
    row.Changed = true;
    row.NeedsValidation = true;
    FRows << row;
    return int(FRows.size()) - 1;
}

bool TSMSTemplateListMX::Modified() const
{
    return std::any_of(FRows.begin(), FRows.end(), [](const TSMSTemplateRow& ARow) { return ARow.Changed; });
}

void TSMSTemplateListMX::Save()
{
    if (!Modified())
        return;
    // The work is done on a copy. Should the second of two new rows fail, the first has a number
    // in the copy only; FRows still holds 0 for it, and the next Save inserts it again instead of
    // editing a record that was rolled back.
    QList<TSMSTemplateRow> written = FRows;
    TXStateGuard work(kSave);
    for (TSMSTemplateRow& row : written)
        if (row.Changed)
            WriteRow(work.State(), row);
    work.Commit();
    // The flags are cleared only after the commit, so a failed commit leaves the rows in FRows
    // marked as changed.
    for (TSMSTemplateRow& row : written)
        row.Changed = row.NeedsValidation = false;
    FRows = written;
}

QList<TSMSPickItem> TSMSTemplateListMX::Languages()
{
    QList<TSMSPickItem> items{{0, QCoreApplication::translate("TSMSTemplateDialog", "Default")}};
    TDataSet& rows = TCountryFX::SharedActive().ActiveDataset();
    for (rows.First(); !rows.Eof(); rows.Next())
        items << TSMSPickItem{
            rows.FieldByName(QStringLiteral("CountryNumber")).toInt(),
            QStringLiteral("%1 (%2)").arg(rows.FieldByName(QStringLiteral("CountryName")).toString(),
                                          rows.FieldByName(QStringLiteral("CountryCode")).toString())};
    // The dataset is shared with other users, so its cursor is put back on the first record
    // instead of being left at the end. Hotels does the same.
    rows.First();
    return items;
}

QList<TSMSPickItem> TSMSTemplateListMX::Hotels()
{
    QList<TSMSPickItem> items{{-1, QString()}};
    TDataSet& rows = TCustomerFX::SharedHotels().ActiveDataset();
    for (rows.First(); !rows.Eof(); rows.Next())
        items << TSMSPickItem{rows.FieldByName(QStringLiteral("HotelNumber")).toInt(),
                              rows.FieldByName(QStringLiteral("LASTNAME")).toString()};
    rows.First();
    return items;
}

QList<TSMSPickItem> TSMSTemplateListMX::KeySystems()
{
    QList<TSMSPickItem> items{{-1, QString()}};
    // This query is local to the call, so there is no shared cursor to put back.
    TBaseKeySystemFX q;
    q.Open();
    TDataSet& rows = q.ActiveDataset();
    for (rows.First(); !rows.Eof(); rows.Next())
        items << TSMSPickItem{rows.FieldByName(QStringLiteral("KeySystemID")).toInt(),
                              rows.FieldByName(QStringLiteral("SystemName")).toString()};
    return items;
}

} // namespace vendrix
