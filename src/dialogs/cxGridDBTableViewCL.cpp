/*
 * Lays out columns, reads cells, counts selected rows and searches in table views over a
 * TRowSetModel, and fills combo boxes from data sets. Column methods turn a field name into a
 * model column through Model and ColumnOfField, where -1 stands for another model or an unknown
 * field. That number is the logical column and stays the same when the header moves it on screen.
 * How a column is shown and edited is decided by the delegates below; the view is their parent, by
 * which SetColumnDelegate knows which ones to free. Rows that answer GroupChildCountRole are
 * treated as group rows.
 */
#include "dialogs/cxGridDBTableViewCL.h"

#include "controls/ui/ColorCL.h"
#include "core/OrvantaException.h"
#include "data/sets/RowSetModel.h"
#include "forms/DMStyleRepository.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vendrix {

namespace {

// The text of the current row's fields named in AFieldNames (";"), joined by blanks.
QString RowText(const TDataSet& ADataSet, const QString& AFieldNames)
{
    // Empty names are skipped, but a null field still adds an empty text: "A", null and "B" are
    // joined with two blanks between the letters.
    QStringList texts;
    for (const QString& name : AFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QVariant value = ADataSet.FieldByName(name.trimmed());
        texts << (value.isNull() ? QString() : value.toString());
    }
    return texts.join(QLatin1Char(' '));
}

// The editor of a column keeping a key chosen from a list's rows; the cell shows
// the list's text of its key.
class TLookupComboDelegate : public QStyledItemDelegate {
public:
    // Only the first of several key names is used: "Id;Code" keeps "Id".
    TLookupComboDelegate(QObject* AParent, const QString& AKeyField, const QString& AListFields, TDataSet* AList)
        : QStyledItemDelegate(AParent), FKeyField(AKeyField.section(QLatin1Char(';'), 0, 0)), FListFields(AListFields),
          FList(AList)
    {
    }

    // Reads the list afresh on each call, so changed rows show without any refresh here. A missing
    // or closed list, or no key field, gives no choices.
    QList<std::pair<QVariant, QString>> Choices() const
    {
        QList<std::pair<QVariant, QString>> choices;
        if (!FList || !FList->Active() || FKeyField.isEmpty())
            return choices;
        // The walk moves the list's own cursor, which other users of the data set may depend on,
        // so the record number is kept and set again afterwards. A negative number is not
        // restored.
        const int kept = FList->RecNo();
        for (FList->First(); !FList->Eof(); FList->Next())
            choices.append({FList->FieldByName(FKeyField), RowText(*FList, FListFields)});
        if (kept >= 0)
            FList->SetRecNo(kept);
        return choices;
    }
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(AParent);
        combo->setFrame(false);
        for (const auto& [key, text] : Choices())
            combo->addItem(text, key);
        return combo;
    }
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override
    {
        auto* combo = static_cast<QComboBox*>(AEditor);
        // A key that is not in the list gives index -1, and the combo box shows no choice.
        combo->setCurrentIndex(combo->findData(AIndex.data(Qt::EditRole)));
    }
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        auto* combo = static_cast<QComboBox*>(AEditor);
        // Without a choice nothing is written, so a key missing from the list survives opening and
        // closing the editor.
        if (combo->currentIndex() >= 0)
            AModel->setData(AIndex, combo->currentData(), Qt::EditRole);
    }
    // Runs while cells are painted and walks the list through Choices each time, so even a repaint
    // moves the list's cursor and puts it back. With a list, an unknown key shows as empty text;
    // without one, the value itself is shown.
    QString displayText(const QVariant& AValue, const QLocale& ALocale) const override
    {
        for (const auto& [key, text] : Choices())
            if (key == AValue)
                return text;
        return FList ? QString() : QStyledItemDelegate::displayText(AValue, ALocale);
    }

private:
    QString FKeyField;
    QString FListFields;
    // Not owned. It must outlive this delegate, which reads it on painting and editing.
    TDataSet* FList;
};

// Cells shown and edited with one horizontal alignment.
class TAlignedDelegate : public QStyledItemDelegate {
public:
    // The mask drops vertical flags: right and top together leave right, and the cells are then
    // centred vertically.
    TAlignedDelegate(QObject* AParent, Qt::Alignment AAlignment)
        : QStyledItemDelegate(AParent), FAlignment(AAlignment & Qt::AlignHorizontal_Mask)
    {
    }
    // A plain text editor, whatever the field's type.
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(AParent);
        edit->setFrame(false);
        edit->setAlignment(FAlignment | Qt::AlignVCenter);
        return edit;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        // The base call comes first because it fills in the alignment from the model, which would
        // overwrite the one set here.
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        AOption->displayAlignment = FAlignment | Qt::AlignVCenter;
    }

private:
    Qt::Alignment FAlignment;
};

// A column shown and not typed into.
class TShownOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Without an editor the view does not start editing; the cell is still painted and can be
    // selected.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

// Replaces a column's own delegate, freeing the one it had.
void SetColumnDelegate(QTableView* AView, int AColumn, QAbstractItemDelegate* ADelegate)
{
    // The view does not own its delegates, so the old one must be fetched before it is replaced.
    // ADelegate must be a new object, since the column's present delegate is freed below.
    QAbstractItemDelegate* old = AView->itemDelegateForColumn(AColumn);
    AView->setItemDelegateForColumn(AColumn, ADelegate);
    // A delegate with another parent belongs to someone else and is left alone. Deletion waits for
    // the event loop, as the old delegate may still be in use by an open editor or a running
    // signal.
    if (old && old->parent() == AView)
        old->deleteLater();
}

} // namespace

// A column has one delegate, so a later lcbColumnSetup or FormatColumn with an alignment replaces
// this one and makes the column editable again.
void TcxGridDBTableViewCL::ShownOnlyColumn(QTableView* AView, const QString& AFieldName)
{
    const int column = ColumnOfField(AView, AFieldName);
    if (column >= 0)
        SetColumnDelegate(AView, column, new TShownOnlyDelegate(AView));
}

// Null for no view, no model or another kind of model, such as a proxy laid over the row set.
TRowSetModel* TcxGridDBTableViewCL::Model(const QTableView* AView)
{
    return AView ? dynamic_cast<TRowSetModel*>(AView->model()) : nullptr;
}

QString TcxGridDBTableViewCL::StyleSheetName(TProgramPart AProgramPart, bool ABanded)
{
    // An unknown part is treated as ppVendrix, so it gets that part's sheet and not the null
    // answer of the default branch.
    if (AProgramPart == ppUnknown)
        AProgramPart = ppVendrix;
    if (ABanded) {
        switch (AProgramPart) {
        case ppMarketing:
        case ppManagement:
            return QStringLiteral("cxManagementBandedTableViewStyleSheet");
        case ppReception:
            return QStringLiteral("cxReceptionBandedTableViewStyleSheet");
        case ppHotelSetup:
            return QStringLiteral("cxHotelSetupGridBandedTableViewStyleSheet");
        case ppVendrix:
        case ppReports:
        case ppNightAudit:
            return QLatin1String("");
        default:
            return QString();
        }
    }
    switch (AProgramPart) {
    case ppMarketing:
        return QStringLiteral("cxMarketingTableViewStyleSheet");
    case ppReception:
        return QStringLiteral("cxReceptionGridTableViewStyleSheet");
    case ppVendrix:
        return QStringLiteral("cxVendrixGridTableViewStyleSheet");
    case ppHotelSetup:
        return QStringLiteral("cxHotelSetupGridTableViewStyleSheet");
    case ppManagement:
        return QStringLiteral("cxManagementGridTableViewStyleSheet");
    case ppReports:
        return QStringLiteral("cxReportsGridTableViewStyleSheet");
    case ppNightAudit:
        return QStringLiteral("cxNightAuditGridTableViewStyleSheet");
    default:
        // The null string tells SetupOrvantaStyleSheet to leave the view's colours as they are.
        return QString();
    }
}

void TcxGridDBTableViewCL::SetupOrvantaStyleSheet(QTableView* AView, TProgramPart AProgramPart)
{
    if (!AView)
        return;
    const QString name = StyleSheetName(AProgramPart, false);
    if (!name.isNull()) {
        AView->setProperty("OrvantaStyleSheet", name);
        // The style repository holds the till's sheet; the other modules' grids
        // are shown in it too until their sheets exist.
        const QHash<QString, TOrvantaStyle> sheet = DMStyleRepository().GetCxGridTableViewStyleSheet();
        const TOrvantaStyle even = sheet.value(QStringLiteral("ContentEven"));
        const TOrvantaStyle odd = sheet.value(QStringLiteral("ContentOdd"));
        const TOrvantaStyle selection = sheet.value(QStringLiteral("Selection"));
        const TOrvantaStyle header = sheet.value(QStringLiteral("Header"));
        // Works on a copy of the view's palette, so a colour given as clDefault keeps what the
        // view already had.
        QPalette p = AView->palette();
        if (even.Color != clDefault)
            p.setColor(QPalette::Base, TColorCL::ToQColor(even.Color));
        if (odd.Color != clDefault)
            p.setColor(QPalette::AlternateBase, TColorCL::ToQColor(odd.Color));
        if (selection.Color != clDefault)
            p.setColor(QPalette::Highlight, TColorCL::ToQColor(selection.Color));
        if (selection.TextColor != clDefault)
            p.setColor(QPalette::HighlightedText, TColorCL::ToQColor(selection.TextColor));
        AView->setPalette(p);
        // Without this the view would not use the AlternateBase colour set above.
        AView->setAlternatingRowColors(true);
        if (header.Color != clDefault)
            AView->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }")
                                                         .arg(TColorCL::ToQColor(header.Color).name()));
    }
    // Outside the block on purpose of order: it applies also when the part has no sheet.
    AView->setTabKeyNavigation(true);
}

// Goes from name to field index in the row set, then to the model's column; the two numbers are
// not interchangeable. Callers test for a negative answer before using it.
int TcxGridDBTableViewCL::ColumnOfField(const QTableView* AView, const QString& AFieldName)
{
    TRowSetModel* model = Model(AView);
    if (!model || AFieldName.isEmpty())
        return -1;
    const int field = model->Rows()->FieldIndex(AFieldName);
    return field < 0 ? -1 : model->ColumnOfField(field);
}

void TcxGridDBTableViewCL::HideColumn(QTableView* AView, const QString& AFieldName, bool AHide)
{
    if (!AView || !AView->model())
        return;
    // An empty name hides every column, whatever AHide says. ColumnSetup shows its column again,
    // so a grid can be cleared this way and then built up field by field.
    if (AFieldName.isEmpty()) {
        for (int c = 0; c < AView->model()->columnCount(); ++c)
            AView->setColumnHidden(c, true);
        return;
    }
    const int column = ColumnOfField(AView, AFieldName);
    if (column >= 0)
        AView->setColumnHidden(column, AHide);
}

void TcxGridDBTableViewCL::ColumnSetup(QTableView* AView, const QString& AFieldName, int AIndex, int AWidth,
                                       const QString& ACaption)
{
    const int column = ColumnOfField(AView, AFieldName);
    if (column < 0)
        return;
    TRowSetModel* model = Model(AView);
    AView->setColumnHidden(column, false);
    QHeaderView* header = AView->horizontalHeader();
    // moveSection wants screen positions, while column is logical, hence visualIndex. AIndex 9 in
    // a header of 6 sections ends at 5. Each move shifts other sections, so columns are best set
    // up in rising order of AIndex; a negative one keeps the place.
    if (AIndex >= 0)
        header->moveSection(header->visualIndex(column), qMin(AIndex, header->count() - 1));
    // The caption is kept in the row set's field definition and not in the view, so it is shared
    // with whatever else uses that row set. The model is not told of the change, hence the signal
    // sent by hand.
    TFieldDef& def = model->Rows()->FieldDefs(model->FieldOfColumn(column));
    def.DisplayLabel = ACaption;
    emit model->headerDataChanged(Qt::Horizontal, column, column);
    if (AWidth > 0)
        AView->setColumnWidth(column, AWidth);
}

// Gives the stored value. An unknown field and a null value both give 0, so a caller cannot tell
// them from a real 0.
QVariant TcxGridDBTableViewCL::GetRecordValue(const QTableView* AView, int ARecordIndex, const QString& AFieldName)
{
    TRowSetModel* model = Model(AView);
    const int column = ColumnOfField(AView, AFieldName);
    if (!model || column < 0)
        return 0;
    const QVariant value = model->data(model->index(ARecordIndex, column), Qt::EditRole);
    return value.isNull() ? QVariant(0) : value;
}

// Gives the text as the model displays it, where GetRecordValue gives the value for editing; an
// unknown field gives an empty string.
QString TcxGridDBTableViewCL::GetGridText(const QTableView* AView, int ARowIndex, const QString& AFieldName)
{
    TRowSetModel* model = Model(AView);
    const int column = ColumnOfField(AView, AFieldName);
    return model && column >= 0 ? model->data(model->index(ARowIndex, column), Qt::DisplayRole).toString() : QString();
}

int TcxGridDBTableViewCL::SelectedCount(const QTableView* AView)
{
    // selectedRows counts a row only when all its columns are selected, so single selected cells
    // add nothing. A view without a model has no selection model.
    return AView && AView->selectionModel() ? int(AView->selectionModel()->selectedRows().size()) : 0;
}

// Gives 0 unless exactly one row is selected. A group row then gives its number of children, an
// ordinary row 1.
int TcxGridDBTableViewCL::OneSelectedGroupCount(const QTableView* AView)
{
    if (SelectedCount(AView) != 1)
        return 0;
    const QVariant children = AView->selectionModel()->selectedRows().first().data(GroupChildCountRole);
    return children.isValid() ? children.toInt() : 1;
}

bool TcxGridDBTableViewCL::OneSelected(const QTableView* AView)
{
    // A selected group row stands for its children: with 5 of them this is false and
    // MoreThanOneSelected is true, though one row is selected. A group of one child still counts
    // as one.
    return SelectedCount(AView) == 1 && OneSelectedGroupCount(AView) < 2;
}

bool TcxGridDBTableViewCL::MoreThanZeroSelected(const QTableView* AView)
{
    return SelectedCount(AView) > 0;
}

bool TcxGridDBTableViewCL::MoreThanOneSelected(const QTableView* AView)
{
    return SelectedCount(AView) > 1 || OneSelectedGroupCount(AView) > 1;
}

// Takes the first row whose text starts with AText, ignoring case, and returns its number only
// when the whole text is equal, case included. Searching "ann" with "Anna" in the grid moves to
// that row but returns -1.
int TcxGridDBTableViewCL::SearchCellWithIncremental(QTableView* AView, int AColumn, const QString& AText)
{
    if (!AView || !AView->model() || AColumn < 0)
        return -1;
    QAbstractItemModel* model = AView->model();
    const QModelIndex remembered = AView->currentIndex();
    int found = -1;
    for (int r = 0; r < model->rowCount() && found < 0; ++r)
        if (model->index(r, AColumn).data().toString().startsWith(AText, Qt::CaseInsensitive))
            found = r;
    if (found < 0) {
        if (remembered.isValid())
            AView->setCurrentIndex(remembered);
        return -1;
    }
    const QModelIndex cell = model->index(found, AColumn);
    if (cell.data().toString() != AText) {
        // A partial match changes the row but keeps the user's column; a full match goes to the
        // searched column.
        AView->setCurrentIndex(model->index(found, remembered.isValid() ? remembered.column() : 0));
        return -1;
    }
    AView->setCurrentIndex(cell);
    return found;
}

int TcxGridDBTableViewCL::SearchCellWithIncremental(QTableView* AView, const QString& AFieldName, const QString& AText)
{
    // An unknown field becomes column -1, which the other overload refuses.
    return SearchCellWithIncremental(AView, ColumnOfField(AView, AFieldName), AText);
}

bool TcxGridDBTableViewCL::IsStarKey(int AKey, Qt::KeyboardModifiers AModifiers)
{
    // On the keypad only the asterisk itself counts, so Shift with the keypad's slash is no star.
    // On the main keys Shift with slash is accepted as well, for layouts that report the star that
    // way.
    if (AModifiers & Qt::KeypadModifier)
        return AKey == Qt::Key_Asterisk;
    return AKey == Qt::Key_Asterisk || ((AModifiers & Qt::ShiftModifier) && AKey == Qt::Key_Slash);
}

void TcxGridDBTableViewCL::lcbColumnSetup(QTableView* AView, const QString& AFieldName, int AIndex, int AWidth,
                                          const QString& ACaption)
{
    const int column = ColumnOfField(AView, AFieldName);
    if (column < 0)
        return;
    ColumnSetup(AView, AFieldName, AIndex, AWidth, ACaption);
    // Without a list the cells show their own value, and the editor is an empty combo box that
    // writes nothing back.
    SetColumnDelegate(AView, column, new TLookupComboDelegate(AView, QString(), QString(), nullptr));
}

void TcxGridDBTableViewCL::lcbColumnSetup(QTableView* AView, const QString& AFieldName, int AIndex, int AWidth,
                                          const QString& ACaption, const QString& AKeyFieldNames,
                                          const QString& AListFieldNames, TDataSet* AListSource)
{
    const int column = ColumnOfField(AView, AFieldName);
    if (column < 0)
        return;
    // This may move the column on screen, but the logical number found above stays valid for the
    // delegate.
    ColumnSetup(AView, AFieldName, AIndex, AWidth, ACaption);
    SetColumnDelegate(AView, column, new TLookupComboDelegate(AView, AKeyFieldNames, AListFieldNames, AListSource));
}

// Sets caption and width only: unlike ColumnSetup it neither shows a hidden column nor moves it.
// The returned column lets the overload below go on without a second search.
int TcxGridDBTableViewCL::FormatColumn(QTableView* AView, const QString& AFieldName, const QString& ACaption,
                                       int AWidth)
{
    const int column = ColumnOfField(AView, AFieldName);
    if (column < 0)
        return -1;
    TRowSetModel* model = Model(AView);
    model->Rows()->FieldDefs(model->FieldOfColumn(column)).DisplayLabel = ACaption;
    emit model->headerDataChanged(Qt::Horizontal, column, column);
    if (AWidth > 0)
        AView->setColumnWidth(column, AWidth);
    return column;
}

int TcxGridDBTableViewCL::FormatColumn(QTableView* AView, const QString& AFieldName, const QString& ACaption,
                                       int AWidth, Qt::Alignment AAlignment)
{
    const int column = FormatColumn(AView, AFieldName, ACaption, AWidth);
    // Replaces the column's former delegate, so a lookup set up earlier is lost.
    if (column >= 0)
        SetColumnDelegate(AView, column, new TAlignedDelegate(AView, AAlignment));
    return column;
}

// The position in the row set, which must not be used as a view column; ColumnOfField gives that
// one.
int TcxGridDBTableViewCL::GetFieldIndexByName(const QTableView* AView, const QString& AFieldName)
{
    TRowSetModel* model = Model(AView);
    return model ? model->Rows()->FieldIndex(AFieldName) : -1;
}

int TcxGridDBTableViewCL::GetIndexFromPoint(const QTableView* AView, int AX, int AY)
{
    if (!AView)
        return -1;
    // indexAt expects viewport coordinates. A point below the last row hits nothing and gives -1.
    const QModelIndex hit = AView->indexAt(QPoint(AX, AY));
    return hit.isValid() ? hit.row() : -1;
}

int TcxGridDBTableViewCL::GetDropRecSortNumberValue(QObject* ASender, int AX, int AY,
                                                    const QString& ASortOrderFieldName, TDataSet** AFromDataSet)
{
    // Cleared first, so that the early return does not leave the caller with an old pointer.
    if (AFromDataSet)
        *AFromDataSet = nullptr;
    auto* view = qobject_cast<QTableView*>(ASender);
    if (!view && ASender)
        view = qobject_cast<QTableView*>(ASender->parent()); // the view's viewport
    TRowSetModel* model = Model(view);
    if (!model || !model->Rows())
        return 0;
    const int record = GetIndexFromPoint(view, AX, AY);
    TRowSet* rows = model->Rows();
    // Set before the field check, so the caller has the data set even when the check raises.
    if (AFromDataSet)
        *AFromDataSet = rows;
    const int column = ColumnOfField(view, ASortOrderFieldName);
    // The field must exist in the row set and also have a column, since the value is read through
    // the model.
    if (!rows->FieldExists(ASortOrderFieldName) || column < 0)
        throw EOrvantaException(
            QStringLiteral("TcxGridDBTableViewCL"), QStringLiteral("MoveBySortNumber"),
            QStringLiteral("Field/column '%1' not found (in dataset / in cxGridTableView)").arg(ASortOrderFieldName));
    // A drop beside the rows gives 0, the same as a row whose sort number is 0.
    return record < 0 ? 0 : model->index(record, column).data(Qt::EditRole).toInt();
}

void TcxGridDBTableViewCL::RemoveDataSetFields(QTableView* AView)
{
    TRowSetModel* model = Model(AView);
    if (!model)
        return;
    // The columns of nested data sets are only hidden, so the numbers of the other columns do not
    // change.
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->Rows()->FieldDefs(model->FieldOfColumn(c)).DataType == ftDataSet)
            AView->setColumnHidden(c, true);
}

void TcxGridDBTableViewCL::FocusAndEditField(QTableView* AView, const QString& AFieldName)
{
    const int column = ColumnOfField(AView, AFieldName);
    if (column < 0)
        return;
    QAbstractItemModel* model = AView->model();
    // Without a current cell the first row is taken.
    int row = AView->currentIndex().isValid() ? AView->currentIndex().row() : 0;
    // A group row stands before its rows: its first row is edited.
    if (model->index(row, 0).data(GroupChildCountRole).isValid() && row + 1 < model->rowCount())
        ++row;
    const QModelIndex cell = model->index(row, column);
    AView->setCurrentIndex(cell);
    AView->edit(cell);
}

void TcxGridDBTableViewCL::AddImagesToImageCmbBox(QComboBox* ACombo, const QList<QIcon>& AImages)
{
    // Position, text and data agree only when the combo box starts empty: the items are appended,
    // and numbering starts at 0.
    for (int i = 0; ACombo && i < AImages.size(); ++i)
        ACombo->addItem(AImages[i], QString::number(i), i);
}

void TcxGridDBTableViewCL::TocxImageComboItems(TDataSet* ADataSet, const QString& AKeyFieldName,
                                               const QString& AResultFieldNames, QComboBox* AItems,
                                               const QString& ATagFieldName,
                                               const QList<TExtQueryAsStringsType>& ATypes, bool AAllowNull)
{
    if (!AItems)
        return;
    AItems->clear();
    if (AAllowNull)
        AItems->addItem(QString(), QVariant());
    // The pseudo entries come in this fixed order, before the rows, and are added even when the
    // data set is closed.
    for (TExtQueryAsStringsType type : {eqastNone, eqastEmpty, eqastDefault, eqastAll})
        if (ATypes.contains(type))
            AItems->addItem(TTDataSet::PseudoEntryText(type), TTDataSet::PseudoEntryValue(type));
    if (!ADataSet || !ADataSet->Active())
        return;
    // The cursor is left at the end of the data set, unlike in the lookup delegate's Choices.
    for (ADataSet->First(); !ADataSet->Eof(); ADataSet->Next()) {
        AItems->addItem(RowText(*ADataSet, AResultFieldNames), ADataSet->FieldByName(AKeyFieldName));
        if (!ATagFieldName.isEmpty())
            AItems->setItemData(AItems->count() - 1, ADataSet->FieldByName(ATagFieldName).toInt(), TagRole);
    }
}

bool TcxGridDBTableViewCL::StarKeyHandler(QTableView* AView, int AColumn, const QString& AFieldName, QWidget* AEditor,
                                          int AKey, Qt::KeyboardModifiers AModifiers)
{
    // A negative AColumn is refused first, because an unknown field also gives -1 and the two
    // would compare as equal.
    if (!IsStarKey(AKey, AModifiers) || AColumn < 0 || AColumn != ColumnOfField(AView, AFieldName))
        return false;
    if (AEditor) {
        // A column without a delegate of its own is edited through the view's general one, so the
        // signal must come from that one.
        QAbstractItemDelegate* delegate = AView->itemDelegateForColumn(AColumn);
        if (!delegate)
            delegate = AView->itemDelegate();
        // Has the view write the editor's content to the model now, so the typed value is stored
        // before the caller acts on the star.
        emit delegate->commitData(AEditor);
    }
    return true;
}

} // namespace vendrix
