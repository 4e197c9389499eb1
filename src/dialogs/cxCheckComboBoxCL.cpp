/*
 * Keeps a check state, a short text and an integer tag on the items of a combo box, and turns
 * ticks into lists and lists into ticks. Items are added through AddItem, which first makes sure
 * the model is a QStandardItemModel; states are then read and written through ItemOf on that
 * model. CheckedIndexes is the one scan behind counting, joining and copying, so results come in
 * combo order. Tags need not be unique, and a search by tag stops at the first match.
 */
#include "dialogs/cxCheckComboBoxCL.h"

#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"

#include <QComboBox>
#include <QListWidget>
#include <QStandardItemModel>

namespace vendrix {

namespace {

// Null for another kind of model or an index out of range; State then answers unchecked and
// SetState does nothing.
QStandardItem* ItemOf(const QComboBox* ACombo, int AIndex)
{
    auto* model = qobject_cast<QStandardItemModel*>(ACombo->model());
    return model ? model->item(AIndex) : nullptr;
}

QString FieldText(TDataSet& ADataSet, const QString& AField)
{
    const QVariant value = ADataSet.FieldByName(AField);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

void TcxCheckComboBoxCL::Prepare(QComboBox* ACombo)
{
    // A new model replaces the former one together with its items. The combo box is its parent and
    // frees it.
    if (!qobject_cast<QStandardItemModel*>(ACombo->model()))
        ACombo->setModel(new QStandardItemModel(ACombo));
}

void TcxCheckComboBoxCL::AddItem(QComboBox* ACombo, const QString& AText, const QString& AShortText, int ATag,
                                 Qt::CheckState AState)
{
    if (!ACombo)
        return;
    Prepare(ACombo);
    auto* item = new QStandardItem(AText);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setData(ATag, TagRole);
    item->setData(AShortText, ShortDescriptionRole);
    item->setCheckState(AState);
    // The cast relies on the Prepare call above. The model takes ownership of the item.
    static_cast<QStandardItemModel*>(ACombo->model())->appendRow(item);
}

// A missing or closed data set returns before the clearing, so the combo box keeps its old items.
// After a fill the data set stands at its end; the cursor is not put back.
void TcxCheckComboBoxCL::AddItems(QComboBox* ACombo, const TAddItemsParams& AP)
{
    if (!ACombo || !AP.DataSet || !AP.DataSet->Active())
        return;
    TDataSet& ds = *AP.DataSet;
    Prepare(ACombo);
    if (AP.Clear)
        static_cast<QStandardItemModel*>(ACombo->model())->clear();
    // Without FromFirst the rows before the current one are left out.
    if (AP.FromFirst)
        ds.First();
    // The order is fixed by this list and not by Types: asking for All and None still puts None
    // first.
    for (TExtQueryAsStringsType type : {eqastNone, eqastEmpty, eqastDefault, eqastAll})
        if (AP.Types.contains(type))
            AddItem(ACombo, TTDataSet::PseudoEntryText(type), QString(), 0, AP.State);
    for (; !ds.Eof(); ds.Next()) {
        QString text = FieldText(ds, AP.ResultField);
        // The number is padded to three places and never cut. Sort value 12, text "Single" and
        // second result "A" give " 12. Single A"; 1234 stays whole.
        if (!AP.SortField.isEmpty())
            text = FieldText(ds, AP.SortField).rightJustified(3) + QStringLiteral(". ") + text;
        if (!AP.ResultField2.isEmpty())
            text += QLatin1Char(' ') + FieldText(ds, AP.ResultField2);
        // With letter keys or no key field the tag is 0, the same as for pseudo entries, so such
        // rows cannot be told apart by tag.
        const int tag = !AP.KeyField.isEmpty() && !AP.CharKey ? ds.FieldByName(AP.KeyField).toInt() : 0;
        AddItem(ACombo, text, QString(), tag, AP.State);
    }
}

QString TcxCheckComboBoxCL::Description(const QComboBox* ACombo, int AIndex)
{
    return ACombo->itemText(AIndex);
}

int TcxCheckComboBoxCL::Tag(const QComboBox* ACombo, int AIndex)
{
    return ACombo->itemData(AIndex, TagRole).toInt();
}

Qt::CheckState TcxCheckComboBoxCL::State(const QComboBox* ACombo, int AIndex)
{
    const QStandardItem* item = ItemOf(ACombo, AIndex);
    return item ? item->checkState() : Qt::Unchecked;
}

void TcxCheckComboBoxCL::SetState(QComboBox* ACombo, int AIndex, Qt::CheckState AState)
{
    if (QStandardItem* item = ItemOf(ACombo, AIndex))
        item->setCheckState(AState);
}

// The match is exact: a partially checked item is not among the checked ones. No combo box gives
// an empty list.
QList<int> TcxCheckComboBoxCL::CheckedIndexes(const QComboBox* ACombo, Qt::CheckState AState)
{
    QList<int> indexes;
    for (int i = 0; ACombo && i < ACombo->count(); ++i)
        if (State(ACombo, i) == AState)
            indexes << i;
    return indexes;
}

bool TcxCheckComboBoxCL::GetAllChecked(const QComboBox* ACombo)
{
    const int checked = GetCheckedCount(ACombo, Qt::Checked);
    // Nothing ticked counts as no restriction, the same as everything ticked. Of three items, 0 or
    // 3 ticked give true, 1 or 2 give false; an empty or missing combo box gives true.
    return checked == 0 || (ACombo && checked == ACombo->count());
}

int TcxCheckComboBoxCL::GetCheckedCount(const QComboBox* ACombo, Qt::CheckState AState)
{
    return int(CheckedIndexes(ACombo, AState).size());
}

// Gives positions and not tags: with the first and third items ticked the text is "0,2".
QString TcxCheckComboBoxCL::GetCheckedIdx(const QComboBox* ACombo, Qt::CheckState AState)
{
    QStringList texts;
    for (int i : CheckedIndexes(ACombo, AState))
        texts << QString::number(i);
    return texts.join(QLatin1Char(','));
}

QString TcxCheckComboBoxCL::GetCheckedItems(const QComboBox* ACombo, Qt::CheckState AState,
                                            const QString& ADelimiter)
{
    QStringList texts;
    for (int i : CheckedIndexes(ACombo, AState))
        texts << Description(ACombo, i);
    return texts.join(ADelimiter);
}

// Items with tags 5 and 9 give "5,9" with the default delimiter, the form that SetCheckedObjects
// reads back.
QString TcxCheckComboBoxCL::GetCheckedItemObjectString(const QComboBox* ACombo, Qt::CheckState AState,
                                                       const QString& ADelimiter)
{
    return GetCheckedItemObjectList(ACombo, AState).join(ADelimiter);
}

QStringList TcxCheckComboBoxCL::GetCheckedItemObjectList(const QComboBox* ACombo, Qt::CheckState AState)
{
    QStringList tags;
    for (int i : CheckedIndexes(ACombo, AState))
        tags << QString::number(Tag(ACombo, i));
    return tags;
}

int TcxCheckComboBoxCL::IndexOfObject(const QComboBox* ACombo, int ATag)
{
    for (int i = 0; ACombo && i < ACombo->count(); ++i)
        if (Tag(ACombo, i) == ATag)
            return i;
    return -1;
}

void TcxCheckComboBoxCL::SetAllCheckedStatus(QComboBox* ACombo, Qt::CheckState AState, int AIndexToCheck)
{
    for (int i = 0; ACombo && i < ACombo->count(); ++i)
        SetState(ACombo, i, AState);
    // Done after the loop, which would otherwise overwrite it. This item is checked whatever
    // AState is.
    if (ACombo && AIndexToCheck >= 0 && AIndexToCheck < ACombo->count())
        SetState(ACombo, AIndexToCheck, Qt::Checked);
}

void TcxCheckComboBoxCL::SetCheckedObjects(QComboBox* ACombo, const QString& ACommaList, Qt::CheckState AState)
{
    if (!ACombo)
        return;
    SetAllCheckedStatus(ACombo, AState == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    for (const QString& entry : ACommaList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int tag = entry.trimmed().toInt(&ok);
        // Entries before a bad one have already been applied when this raises. Empty parts are
        // skipped, so "3,,7" passes, but a part of blanks only raises.
        if (!ok)
            throw EOrvantaException(QString(), QString(), QStringLiteral("'%1' is not a valid integer value").arg(entry));
        // A tag without an item is passed over silently.
        const int at = IndexOfObject(ACombo, tag);
        if (at >= 0)
            SetState(ACombo, at, AState);
    }
}

void TcxCheckComboBoxCL::FillComboBoxBasedOnCheckedItems(const QComboBox* ASource, QComboBox* ADestination)
{
    ADestination->clear();
    // The tag lands in Qt::UserRole, which is also TagRole, so Tag works on the destination too.
    for (int i : CheckedIndexes(ASource, Qt::Checked))
        ADestination->addItem(Description(ASource, i), Tag(ASource, i));
}

void TcxCheckComboBoxCL::FillListBoxBasedOnCheckedItems(const QComboBox* ASource, QListWidget* ADestination,
                                                        int AItemsPerColumn)
{
    ADestination->clear();
    QString longest;
    for (int i : CheckedIndexes(ASource, Qt::Checked)) {
        // Giving the list box as parent appends the item to it.
        auto* item = new QListWidgetItem(Description(ASource, i), ADestination);
        item->setData(Qt::UserRole, Tag(ASource, i));
        // Length is compared in characters; only the winner is measured in pixels below.
        if (item->text().size() > longest.size())
            longest = item->text();
    }
    const int count = ADestination->count();
    int columns = 1;
    // Zero or less for AItemsPerColumn means one column, which also keeps the division from zero.
    // A count equal to AItemsPerColumn does not wrap.
    if (AItemsPerColumn > 0 && count > AItemsPerColumn) {
        columns = count / AItemsPerColumn;
        ADestination->setFlow(QListView::TopToBottom);
        ADestination->setWrapping(true);
    } else {
        ADestination->setWrapping(false);
    }
    ADestination->setFixedWidth(columns * (ADestination->fontMetrics().horizontalAdvance(longest) + 30));
}

} // namespace vendrix
