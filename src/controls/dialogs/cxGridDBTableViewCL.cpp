/*
 * Reaches through a view to its row set model, and from a field name to that model's column. The
 * field helpers go through Model and ColumnOfField, so a null view, a view over another kind of
 * model and an unknown field come out as null or -1 there, and the callers turn that into doing
 * nothing or into a neutral result. Styling goes from module to sheet name to palette colours set
 * on the view. The selection tests all derive from one count of selected rows, and the typing
 * search moves the view's current cell besides returning a row.
 */
#include "controls/dialogs/cxGridDBTableViewCL.h"

#include "controls/ui/ColorCL.h"
#include "data/RowSetModel.h"
#include "shell/forms/DMStyleRepository.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

// The cast gives null for a view without a model and for a model of another class, such as a plain
// sort proxy set between the view and the row set; field lookups on such a view then find nothing.
TRowSetModel* TcxGridDBTableViewCL::Model(const QTableView* AView)
{
    return AView ? dynamic_cast<TRowSetModel*>(AView->model()) : nullptr;
}

QString TcxGridDBTableViewCL::StyleSheetName(TProgramPart AProgramPart, bool ABanded)
{
    // Replaced before both switches, so an unknown module takes the ppVendrix result for plain and
    // banded views alike.
    if (AProgramPart == ppUnknown)
        AProgramPart = ppVendrix;
    if (ABanded) {
        switch (AProgramPart) {
        // Marketing shares the banded sheet of management; in the plain switch below each has its
        // own.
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
        return QString();
    }
}

void TcxGridDBTableViewCL::SetupOrvantaStyleSheet(QTableView* AView, TProgramPart AProgramPart)
{
    if (!AView)
        return;
    const QString name = StyleSheetName(AProgramPart, false);
    // The plain switch names a sheet for each module it lists, so only a value outside that list
    // skips the styling. Tab navigation is set in either case.
    if (!name.isNull()) {
        AView->setProperty("OrvantaStyleSheet", name);
        // The style repository holds the till's sheet; the other modules' grids
        // are shown in it too until their sheets exist.
        const QHash<QString, TOrvantaStyle> sheet = DMStyleRepository().GetCxGridTableViewStyleSheet();
        // A name missing from the sheet gives a default-constructed style here, not an error.
        const TOrvantaStyle even = sheet.value(QStringLiteral("ContentEven"));
        const TOrvantaStyle odd = sheet.value(QStringLiteral("ContentOdd"));
        const TOrvantaStyle selection = sheet.value(QStringLiteral("Selection"));
        const TOrvantaStyle header = sheet.value(QStringLiteral("Header"));
        // Starting from the view's present palette keeps the colours whose style entry is
        // clDefault, since those are skipped below.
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
        // Qt paints AlternateBase only while alternating rows are on; without this the odd colour
        // would not show.
        AView->setAlternatingRowColors(true);
        // The header is a widget of its own and gets its colour through a style sheet, where
        // name() supplies the #rrggbb form.
        if (header.Color != clDefault)
            AView->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }")
                                                         .arg(TColorCL::ToQColor(header.Color).name()));
    }
    AView->setTabKeyNavigation(true);
}

// Two steps: the name gives the field's index in the row set, and the model maps that index to its
// column. The two numberings are separate, so a field index must not be passed to the view as a
// column.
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
    // Tests the view's model directly rather than through Model, because hiding the columns under
    // an empty name works with any model.
    if (!AView || !AView->model())
        return;
    if (AFieldName.isEmpty()) {
        // AHide is not read in this branch, so false hides the columns too. ColumnSetup can then
        // bring back the wanted ones, as it shows the column it places.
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
    // A column of 0 or more also proves that the view and its row set model exist, so neither is
    // tested again below.
    if (column < 0)
        return;
    TRowSetModel* model = Model(AView);
    AView->setColumnHidden(column, false);
    QHeaderView* header = AView->horizontalHeader();
    // The column number is logical while moveSection takes visual positions, hence visualIndex.
    // With 5 columns an AIndex of 9 becomes 4. A move shifts the sections in between, so a series
    // of calls keeps its places when made in rising AIndex order.
    if (AIndex >= 0)
        header->moveSection(header->visualIndex(column), qMin(AIndex, header->count() - 1));
    // The caption is written to the row set's own field definition, not to the view. The model
    // does not see that change, so its header signal is sent from here to make views read the
    // label again.
    TFieldDef& def = model->Rows()->FieldDefs(model->FieldOfColumn(column));
    def.DisplayLabel = ACaption;
    emit model->headerDataChanged(Qt::Horizontal, column, column);
    if (AWidth > 0)
        AView->setColumnWidth(column, AWidth);
}

QVariant TcxGridDBTableViewCL::GetRecordValue(const QTableView* AView, int ARecordIndex, const QString& AFieldName)
{
    TRowSetModel* model = Model(AView);
    const int column = ColumnOfField(AView, AFieldName);
    // A missing model or field gives 0 as well, so a caller cannot tell it from a null value or a
    // stored zero.
    if (!model || column < 0)
        return 0;
    const QVariant value = model->data(model->index(ARecordIndex, column), Qt::EditRole);
    return value.isNull() ? QVariant(0) : value;
}

QString TcxGridDBTableViewCL::GetGridText(const QTableView* AView, int ARowIndex, const QString& AFieldName)
{
    TRowSetModel* model = Model(AView);
    const int column = ColumnOfField(AView, AFieldName);
    return model && column >= 0 ? model->data(model->index(ARowIndex, column), Qt::DisplayRole).toString()
                                : QString();
}

int TcxGridDBTableViewCL::SelectedCount(const QTableView* AView)
{
    // selectedRows lists rows whose cells are all selected; a row with only some cells selected
    // does not count.
    return AView && AView->selectionModel() ? int(AView->selectionModel()->selectedRows().size()) : 0;
}

int TcxGridDBTableViewCL::OneSelectedGroupCount(const QTableView* AView)
{
    return SelectedCount(AView) == 1 ? 1 : 0;
}

bool TcxGridDBTableViewCL::OneSelected(const QTableView* AView)
{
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

int TcxGridDBTableViewCL::SearchCellWithIncremental(QTableView* AView, int AColumn, const QString& AText)
{
    if (!AView || !AView->model() || AColumn < 0)
        return -1;
    QAbstractItemModel* model = AView->model();
    const QModelIndex remembered = AView->currentIndex();
    int found = -1;
    // Runs from the top and stops at the first row that matches, ignoring case.
    for (int r = 0; r < model->rowCount() && found < 0; ++r)
        if (model->index(r, AColumn).data().toString().startsWith(AText, Qt::CaseInsensitive))
            found = r;
    if (found < 0) {
        if (remembered.isValid())
            AView->setCurrentIndex(remembered);
        return -1;
    }
    const QModelIndex cell = model->index(found, AColumn);
    // This comparison does respect case and looks only at the row found. With "Smith" above
    // "Smithson", "smi" and "smith" focus the first row but give -1, and "Smith" gives its row.
    // The order of the rows decides which match is tested.
    if (cell.data().toString() != AText) {
        // Only the row moves; the focused column is kept, or column 0 is taken when nothing was
        // focused.
        AView->setCurrentIndex(model->index(found, remembered.isValid() ? remembered.column() : 0));
        return -1;
    }
    AView->setCurrentIndex(cell);
    return found;
}

int TcxGridDBTableViewCL::SearchCellWithIncremental(QTableView* AView, const QString& AFieldName, const QString& AText)
{
    // An unknown field arrives as column -1, which the other overload refuses without moving the
    // focus.
    return SearchCellWithIncremental(AView, ColumnOfField(AView, AFieldName), AText);
}

bool TcxGridDBTableViewCL::IsStarKey(int AKey, Qt::KeyboardModifiers AModifiers)
{
    // On the keypad only the star itself counts. The Shift and slash pair is accepted from the
    // main keys alone, so Shift with the keypad's divide key is no star.
    if (AModifiers & Qt::KeypadModifier)
        return AKey == Qt::Key_Asterisk;
    return AKey == Qt::Key_Asterisk || ((AModifiers & Qt::ShiftModifier) && AKey == Qt::Key_Slash);
}
