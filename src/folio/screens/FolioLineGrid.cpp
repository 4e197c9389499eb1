/*
 * Shows the lines of a row set as a tree, either flat or grouped by one field with a footer of
 * sums under each group. The model copies the row set into its own snapshot in Rebuild and answers
 * the view from that copy; edits go the other way, to the source model. Its reset signal makes the
 * grid expand the groups again and set the column widths. The delegate draws pictures for certain
 * captions, and the grid corrects the selection after each change. The source model must outlive
 * the grouping model, which keeps a plain pointer to it.
 */
#include "folio/screens/FolioLineGrid.h"

#include "core/FormatSettings.h"
#include "data/sets/DataSet.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vendrix {

namespace {

// The internal id of an index tells its level. Group rows, and the lines of a flat list, carry 0;
// rows below a group carry the group's position plus one, so those of group 0 have id 1.
constexpr quintptr kTopLevel = 0;

bool IsDateValue(const QVariant& AValue)
{
    const int type = AValue.typeId();
    return type == QMetaType::QDateTime || type == QMetaType::QDate;
}

// A plain date becomes the start of its day, so dates and date-times can be compared. Other values
// are read as ISO text, and text that does not parse gives an invalid date-time.
QDateTime AsDateTime(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDate)
        return AValue.toDate().startOfDay();
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    return QDateTime::fromString(AValue.toString(), Qt::ISODate);
}

// Numbers are compared as numbers, dates as dates, the rest as text.
bool ValueLess(const QVariant& ALeft, const QVariant& ARight)
{
    // An empty value comes before a filled one, so the group of lines without a value is listed
    // first.
    if (ALeft.isNull() != ARight.isNull())
        return ALeft.isNull();
    bool leftNumber = false;
    bool rightNumber = false;
    const double left = ALeft.toDouble(&leftNumber);
    const double right = ARight.toDouble(&rightNumber);
    // Text that reads as a number is compared as one too: "9" comes before "10", which plain text
    // order would reverse.
    if (leftNumber && rightNumber && !IsDateValue(ALeft))
        return left < right;
    if (IsDateValue(ALeft) || IsDateValue(ARight))
        return AsDateTime(ALeft) < AsDateTime(ARight);
    return ALeft.toString() < ARight.toString();
}

// Equality is derived from ValueLess so that grouping and sorting agree: the number 5 and the text
// "5" fall into the same group.
bool LineValuesEqual(const QVariant& ALeft, const QVariant& ARight)
{
    return !ValueLess(ALeft, ARight) && !ValueLess(ARight, ALeft);
}

QString Amount(TCurrency AValue, int ADecimals)
{
    return QLocale().toString(AValue.ToDouble(), 'f', TCurrency::VarDec(AValue, ADecimals));
}

QPixmap Drawn(const std::function<void(QPainter&)>& ADraw)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    ADraw(painter);
    return pixmap;
}

} // namespace

// ---- The grouping model ---------------------------------------------------------------

TFolioLineGroupModel::TFolioLineGroupModel(TRowSetModel* ASource, QObject* AParent)
    : QAbstractItemModel(AParent), FSource(ASource)
{
    // Any of these source changes rebuilds the whole snapshot, because groups store record
    // positions that an insert or removal would shift. Nothing is read at construction: the model
    // is empty until the first signal, SetColumns or SetGroupField.
    connect(FSource, &QAbstractItemModel::modelReset, this, &TFolioLineGroupModel::Rebuild);
    connect(FSource, &QAbstractItemModel::dataChanged, this, &TFolioLineGroupModel::Rebuild);
    connect(FSource, &QAbstractItemModel::rowsInserted, this, &TFolioLineGroupModel::Rebuild);
    connect(FSource, &QAbstractItemModel::rowsRemoved, this, &TFolioLineGroupModel::Rebuild);
}

TRowSet* TFolioLineGroupModel::Rows() const
{
    return FSource->Rows();
}

void TFolioLineGroupModel::SetColumns(const QList<TFolioLineColumn>& AColumns)
{
    FColumns = AColumns;
    Rebuild();
}

// Gives the position among the shown columns, not the field's index in the row set; that one comes
// from FieldOf. Returns -1 if no column shows the field.
int TFolioLineGroupModel::ColumnOfField(const QString& AField) const
{
    for (int c = 0; c < FColumns.size(); ++c)
        if (FColumns.at(c).Field.compare(AField, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// An unknown field ends in the flat list, as Rebuild then clears FGroupField. While the row set is
// inactive the name is kept and tried again at the next rebuild.
void TFolioLineGroupModel::SetGroupField(const QString& AField)
{
    FGroupField = AField;
    Rebuild();
}

// Reads all records into FValues and sorts their positions into FLines or FGroups; just one of the
// two is filled. Everything happens between begin and end of a model reset, since indexes handed
// out earlier hold group positions that may no longer exist. Without an active row set the model
// ends up empty.
void TFolioLineGroupModel::Rebuild()
{
    beginResetModel();
    FLines.clear();
    FGroups.clear();
    FValues.clear();
    FFieldNames.clear();
    TRowSet* rows = Rows();
    if (rows && rows->Active()) {
        for (int f = 0; f < rows->FieldCount(); ++f)
            FFieldNames.insert(rows->FieldDefs(f).Name.toLower(), f);
        // Reading moves the row set's current record, so its position is kept and put back
        // afterwards; otherwise other users of the row set would find it on the last record.
        const int keep = rows->RecNo();
        FValues.resize(rows->RecordCount());
        for (int r = 0; r < rows->RecordCount(); ++r) {
            rows->SetRecNo(r);
            for (int f = 0; f < rows->FieldCount(); ++f)
                FValues[r].push_back(rows->FieldValue(f));
        }
        if (keep >= 0 && keep < rows->RecordCount())
            rows->SetRecNo(keep);
        const int groupField = FGroupField.isEmpty() ? -1 : rows->FieldIndex(FGroupField);
        // Grouping needs a field that the row set really has. Without one, FLines maps each row to
        // the record at the same position.
        if (groupField < 0) {
            FGroupField.clear();
            for (int r = 0; r < static_cast<int>(FValues.size()); ++r)
                FLines.push_back(r);
        } else {
            for (int r = 0; r < static_cast<int>(FValues.size()); ++r) {
                const QVariant value = FValues[r][groupField];
                auto group = std::find_if(FGroups.begin(), FGroups.end(),
                                          [&](const TGroup& g) { return LineValuesEqual(g.Value, value); });
                if (group == FGroups.end())
                    FGroups.push_back({value, {r}});
                else
                    group->Lines.push_back(r);
            }
            // Only the groups are sorted. This must come before the reset ends, as an index stores
            // its group's position in this list.
            std::stable_sort(FGroups.begin(), FGroups.end(),
                             [](const TGroup& a, const TGroup& b) { return ValueLess(a.Value, b.Value); });
        }
    }
    endResetModel();
}

int TFolioLineGroupModel::FieldOf(const QString& AField) const
{
    // Field names as the engine spells them: PostgreSQL gives them in lower case.
    return FFieldNames.value(AField.toLower(), -1);
}

// The id alone is not enough, because the lines of a flat list carry kTopLevel as well.
bool TFolioLineGroupModel::IsGroup(const QModelIndex& AIndex) const
{
    return AIndex.isValid() && Grouped() && AIndex.internalId() == kTopLevel;
}

bool TFolioLineGroupModel::IsFooter(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid() || !Grouped() || AIndex.internalId() == kTopLevel)
        return false;
    const TGroup& group = FGroups.at(AIndex.internalId() - 1);
    // The footer is the row just past the last line: a group with 3 lines has its footer at row 3.
    return AIndex.row() == static_cast<int>(group.Lines.size());
}

// Translates a displayed row into a position in FValues, which is also the row in the source
// model. In a group holding records 0 and 2, row 1 gives 2, and row 2, the footer, gives -1. Group
// rows and invalid indexes give -1 too, which callers use to tell lines from the rest.
int TFolioLineGroupModel::LineRowOf(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid())
        return -1;
    if (!Grouped())
        return AIndex.row() < static_cast<int>(FLines.size()) ? FLines.at(AIndex.row()) : -1;
    if (AIndex.internalId() == kTopLevel)
        return -1;
    const TGroup& group = FGroups.at(AIndex.internalId() - 1);
    return AIndex.row() < static_cast<int>(group.Lines.size()) ? group.Lines.at(AIndex.row()) : -1;
}

QList<QModelIndex> TFolioLineGroupModel::LinesOf(const QModelIndex& AGroup) const
{
    QList<QModelIndex> lines;
    if (!IsGroup(AGroup))
        return lines;
    // The parent passed to index() must be in column 0, because rowCount reports children only
    // there. With a group index from another column every line would come back invalid.
    const int count = static_cast<int>(FGroups.at(AGroup.row()).Lines.size());
    for (int r = 0; r < count; ++r)
        lines << index(r, 0, AGroup.siblingAtColumn(0));
    return lines;
}

// Lists the lines in displayed order, group after group, without group rows and footers.
QList<QModelIndex> TFolioLineGroupModel::AllLines() const
{
    QList<QModelIndex> lines;
    if (!Grouped()) {
        for (int r = 0; r < static_cast<int>(FLines.size()); ++r)
            lines << index(r, 0);
        return lines;
    }
    for (int g = 0; g < GroupCount(); ++g)
        lines << LinesOf(index(g, 0));
    return lines;
}

// Works for fields that have no column as well, since the snapshot holds the full record. Groups,
// footers and unknown fields give an invalid value.
QVariant TFolioLineGroupModel::Value(const QModelIndex& AIndex, const QString& AField) const
{
    const int line = LineRowOf(AIndex);
    const int field = FieldOf(AField);
    if (line < 0 || field < 0)
        return {};
    return FValues.at(line).at(field);
}

// Adds up in TCurrency and not in floating point, so amounts do not pick up rounding errors. An
// unknown field or a group out of range gives zero.
TCurrency TFolioLineGroupModel::GroupSum(int AGroup, const QString& AField) const
{
    TCurrency sum;
    const int field = FieldOf(AField);
    if (field < 0 || AGroup < 0 || AGroup >= GroupCount())
        return sum;
    for (int line : FGroups.at(AGroup).Lines)
        sum += TCurrency::VarToCurrencyDef(FValues.at(line).at(field), {});
    return sum;
}

// Runs over the records themselves, so the result is the same whether the lines are grouped or
// not.
TCurrency TFolioLineGroupModel::Sum(const QString& AField) const
{
    TCurrency sum;
    const int field = FieldOf(AField);
    if (field < 0)
        return sum;
    for (const auto& values : FValues)
        sum += TCurrency::VarToCurrencyDef(values.at(field), {});
    return sum;
}

// Builds a heading such as "Table : 5. Total : 12.50. Pieces : 3", with the amount written in the
// current locale. The sum of the field being grouped by is left out, since the heading already
// shows that value. The sums come from the row set and do not need a visible column.
QString TFolioLineGroupModel::GroupText(int AGroup) const
{
    if (AGroup < 0 || AGroup >= GroupCount())
        return {};
    const TGroup& group = FGroups.at(AGroup);
    const int column = ColumnOfField(FGroupField);
    const QString caption = column >= 0 ? FColumns.at(column).Caption : FGroupField;
    QString text;
    // Dates show day and month only, so groups of the same day in different years have the same
    // caption although they are separate.
    if (IsDateValue(group.Value)) {
        const TFormatSettings& format = TFormatSettings::Current();
        text = caption + QStringLiteral(" : ")
               + AsDateTime(group.Value).toString(QStringLiteral("dd") + format.DateSeparator + QStringLiteral("MM"));
    } else {
        text = caption + QStringLiteral(" : ") + group.Value.toString();
    }
    // Trimmed before the sums are added, so an empty group value leaves no stray blank before the
    // full stop.
    text = text.trimmed();
    if (FGroupField.compare(QLatin1String("TotalPrice"), Qt::CaseInsensitive) != 0)
        text += QStringLiteral(". Total : ") + Amount(GroupSum(AGroup, QStringLiteral("TotalPrice")), FPriceDecimals);
    if (FGroupField.compare(QLatin1String("Pieces"), Qt::CaseInsensitive) != 0)
        text += QStringLiteral(". Pieces : ")
                + QString::number(qint64(GroupSum(AGroup, QStringLiteral("Pieces")).ToDouble()));
    return text;
}

QModelIndex TFolioLineGroupModel::index(int ARow, int AColumn, const QModelIndex& AParent) const
{
    if (ARow < 0 || AColumn < 0 || AColumn >= columnCount())
        return {};
    if (!AParent.isValid())
        return ARow < rowCount() ? createIndex(ARow, AColumn, kTopLevel) : QModelIndex();
    if (!IsGroup(AParent) || ARow >= rowCount(AParent))
        return {};
    // The encoding that parent(), IsFooter and LineRowOf undo by subtracting one; all four must
    // change together. A line in group 2 gets id 3.
    return createIndex(ARow, AColumn, quintptr(AParent.row() + 1));
}

QModelIndex TFolioLineGroupModel::parent(const QModelIndex& AChild) const
{
    if (!AChild.isValid() || !Grouped() || AChild.internalId() == kTopLevel)
        return {};
    // Parents are given in column 0, where rowCount reports the children.
    return createIndex(int(AChild.internalId() - 1), 0, kTopLevel);
}

int TFolioLineGroupModel::rowCount(const QModelIndex& AParent) const
{
    if (!AParent.isValid())
        return Grouped() ? GroupCount() : static_cast<int>(FLines.size());
    // Only a group has children, and only in its first column. The extra row is there even for the
    // view's last group, and IsFooter relies on it being last.
    if (IsGroup(AParent) && AParent.column() == 0)
        return static_cast<int>(FGroups.at(AParent.row()).Lines.size()) + 1; // the footer
    return 0;
}

int TFolioLineGroupModel::columnCount(const QModelIndex& AParent) const
{
    Q_UNUSED(AParent)
    return static_cast<int>(FColumns.size());
}

// Turns a stored value into cell text. A null stays blank and is not shown as a zero amount or an
// empty date. The price columns are recognised by exact spelling, while the field itself is looked
// up without regard to case.
QString TFolioLineGroupModel::DisplayText(int ALine, const TFolioLineColumn& AColumn) const
{
    const int field = FieldOf(AColumn.Field);
    if (field < 0)
        return {};
    const QVariant value = FValues.at(ALine).at(field);
    if (value.isNull())
        return {};
    if (IsDateValue(value))
        return AsDateTime(value).toString(TFormatSettings::Current().ShortDateFormat);
    if (AColumn.Field == QLatin1String("TotalPrice") || AColumn.Field == QLatin1String("Amount"))
        return Amount(TCurrency::VarToCurrencyDef(value, {}), FPriceDecimals);
    return value.toString();
}

QVariant TFolioLineGroupModel::data(const QModelIndex& AIndex, int ARole) const
{
    if (!AIndex.isValid() || AIndex.column() >= columnCount())
        return {};
    const TFolioLineColumn& column = FColumns.at(AIndex.column());
    // Answered before the rows are told apart, so groups and footers report their column's field
    // too.
    if (ARole == FieldRole)
        return column.Field;
    // Only group rows answer GroupChildCountRole. The delegate depends on that: a valid answer is
    // how it recognises a group.
    if (IsGroup(AIndex)) {
        if (ARole == TcxGridDBTableViewCL::GroupChildCountRole)
            return static_cast<int>(FGroups.at(AIndex.row()).Lines.size());
        if (ARole == Qt::DisplayRole && AIndex.column() == 0)
            return GroupText(AIndex.row());
        return {};
    }
    // Footers have to be handled before lines, because LineRowOf gives -1 for them and the cell
    // would stay empty. Pieces are shown as whole numbers, other sums as amounts.
    if (IsFooter(AIndex)) {
        if (ARole == FooterRole)
            return true;
        if (ARole == Qt::DisplayRole && column.Summed) {
            const TCurrency sum = GroupSum(int(AIndex.internalId() - 1), column.Field);
            return column.Field == QLatin1String("Pieces") ? QString::number(qint64(sum.ToDouble()))
                                                           : Amount(sum, FPriceDecimals);
        }
        return {};
    }
    const int line = LineRowOf(AIndex);
    if (line < 0)
        return {};
    switch (ARole) {
    // Gives the record's position in the row set, which differs from the displayed row once lines
    // are grouped.
    case RecordRole:
        return line;
    case Qt::DisplayRole:
        return DisplayText(line, column);
    case Qt::EditRole:
        return Value(AIndex, column.Field);
    case Qt::TextAlignmentRole:
        if (column.Summed || column.Field == QLatin1String("Amount"))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

// Writes through to the source model; the snapshot is not changed here but refilled by Rebuild
// when the source reports dataChanged. Groups, footers and read-only columns are refused.
bool TFolioLineGroupModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole)
{
    const int line = LineRowOf(AIndex);
    if (line < 0 || ARole != Qt::EditRole || !(flags(AIndex) & Qt::ItemIsEditable))
        return false;
    // Three numberings meet here: the shown column gives a field name, the name a field index, and
    // the index a source column. The line can serve directly as source row because the snapshot
    // was read in record order.
    const int sourceColumn = FSource->ColumnOfField(Rows()->FieldIndex(FColumns.at(AIndex.column()).Field));
    return sourceColumn >= 0 && FSource->setData(FSource->index(line, sourceColumn), AValue, Qt::EditRole);
}

QVariant TFolioLineGroupModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole && ASection >= 0 && ASection < FColumns.size())
        return FColumns.at(ASection).Caption;
    return {};
}

// A new caption also changes how cells are drawn, as the delegate picks pictures and colours by
// caption and not by field.
bool TFolioLineGroupModel::setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue, int ARole)
{
    if (AOrientation != Qt::Horizontal || (ARole != Qt::EditRole && ARole != Qt::DisplayRole) || ASection < 0
        || ASection >= FColumns.size())
        return false;
    FColumns[ASection].Caption = AValue.toString();
    emit headerDataChanged(AOrientation, ASection, ASection);
    return true;
}

Qt::ItemFlags TFolioLineGroupModel::flags(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid())
        return Qt::NoItemFlags;
    // Enabled but not selectable, so a footer is drawn normally yet cannot become part of a
    // selection or a drag.
    if (IsFooter(AIndex))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // Group rows can be selected and dragged, but have no single value to edit.
    if (!IsGroup(AIndex) && !FColumns.at(AIndex.column()).ReadOnly)
        result |= Qt::ItemIsEditable;
    return result;
}

// ---- Cell pictures ----------------------------------------------------------------------------

TFolioLineDelegate::TFolioLineDelegate(QObject* AParent) : QStyledItemDelegate(AParent)
{
    // The pictures are drawn once here and reused, so painting a cell only copies a pixmap.
    CheckMark = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0, 140, 60), 2.5));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    });
    CheckCrossRed = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(210, 30, 30), 2.5));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
    ImageCCTransaction = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(40, 70, 140), 1));
        p.setBrush(QColor(120, 160, 230));
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
        p.fillRect(QRectF(2, 5.5, 12, 2), QColor(40, 40, 40));
    });
    // Both printers share one drawing and differ only in the colour of the body: grey for
    // ImageTransPrinter, orange for ImageKitchenPrinter.
    const auto printer = [](const QColor& AColor) {
        return Drawn([AColor](QPainter& p) {
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.setBrush(AColor);
            p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
        });
    };
    ImageTransPrinter = printer(QColor(150, 150, 160));
    ImageKitchenPrinter = printer(QColor(235, 150, 40));
}

// Only the first character of the text decides. Under "Mark" the codes 1, 2 and 3 have a picture,
// under "Printed" 1 and 2; anything else gives a null pixmap.
QPixmap TFolioLineDelegate::Picture(const QString& ACaption, const QString& AText) const
{
    if (AText.isEmpty())
        return {};
    const QChar first = AText.at(0);
    if (ACaption == tr("Mark")) {
        if (first == QLatin1Char('1'))
            return CheckMark;
        if (first == QLatin1Char('2'))
            return CheckCrossRed;
        if (first == QLatin1Char('3'))
            return ImageCCTransaction;
    } else if (ACaption == tr("Printed")) {
        if (first == QLatin1Char('1'))
            return ImageTransPrinter;
        if (first == QLatin1Char('2'))
            return ImageKitchenPrinter;
    }
    return {};
}

// Cells with a code under "Mark" or "Printed" get a picture in place of their text; all others go
// to the base class with an adjusted colour or font. The column is recognised by its caption, so
// the captions must equal the translated words used here.
void TFolioLineDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    const QString caption = AIndex.model()->headerData(AIndex.column(), Qt::Horizontal).toString();
    const QString text = AIndex.data(Qt::DisplayRole).toString();
    const bool groupRow = AIndex.data(TcxGridDBTableViewCL::GroupChildCountRole).isValid();
    const bool pictureColumn = !groupRow && (caption == tr("Mark") || caption == tr("Printed"));
    if (pictureColumn && !text.isEmpty() && !AIndex.data(TFolioLineGroupModel::FooterRole).toBool()) {
        QStyleOptionViewItem option = AOption;
        initStyleOption(&option, AIndex);
        // Without this the code itself would show beneath the picture. The style still draws the
        // background and the selection. The style is taken from option.widget, which an item view
        // sets.
        option.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &option, APainter, option.widget);
        const QPixmap picture = Picture(caption, text);
        // A code without a picture leaves the cell blank.
        if (!picture.isNull()) {
            const QRect cell = AOption.rect;
            APainter->drawPixmap(cell.left() + (cell.width() - picture.width()) / 2,
                                 cell.top() + (cell.height() - picture.height()) / 2, picture);
        }
        // Called each time such a cell is painted, so the handler can run many times for the same
        // line.
        if (caption == tr("Printed") && text.startsWith(QLatin1Char('1')) && OnPrintedBillDrawn)
            OnPrintedBillDrawn();
        return;
    }
    QStyleOptionViewItem option = AOption;
    // These columns use the palette's disabled text colour, which keeps them paler than the rest
    // under any colour scheme.
    if (caption == tr("Note") || caption == tr("No") || caption == tr("Grp"))
        option.palette.setColor(QPalette::Text, option.palette.color(QPalette::Disabled, QPalette::Text));
    if (AIndex.data(TFolioLineGroupModel::FooterRole).toBool() || groupRow)
        option.font.setBold(true);
    QStyledItemDelegate::paint(APainter, option, AIndex);
}

// ---- The grid -------------------------------------------------------------------------------------

TFolioLineGrid::TFolioLineGrid(QWidget* AParent) : QTreeView(AParent), FDelegate(new TFolioLineDelegate(this))
{
    setItemDelegate(FDelegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A double click leaves the group as it is.
    setExpandsOnDoubleClick(false);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setAcceptDrops(true);
    // Lets the tree measure one row instead of each one; it holds only while all rows have the
    // same height.
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setAllColumnsShowFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    // The designed widths are narrower than a header's default minimum.
    header()->setMinimumSectionSize(8);
    setIndentation(14);
}

// Attaches the model and restores the tree after each reset. The handler is connected after
// setModel so that it runs after the view's own reset, which drops expanded and spanned rows; the
// other way round, the groups would end up collapsed.
void TFolioLineGrid::SetLineModel(TFolioLineGroupModel* AModel)
{
    FModel = AModel;
    setModel(AModel);
    connect(AModel, &QAbstractItemModel::modelReset, this, [this] {
        // A flat list has nothing to expand, so the space for the branch marks is given up.
        setRootIsDecorated(FModel->Grouped());
        expandAll();
        // The group text sits in column 0 only and needs the full width of the row.
        for (int g = 0; g < FModel->GroupCount(); ++g)
            setFirstColumnSpanned(g, QModelIndex(), true);
        ApplyColumnWidths();
    });
    ApplyColumnWidths();
}

// A line is refused when TransPrinted is 1 or its mark is 1, 2 or 3. Missing values convert to 0,
// so a row set without these fields leaves its lines selectable.
bool TFolioLineGrid::CanLineBeSelected(const QVariant& ATransPrinted, const QVariant& AMark)
{
    if (ATransPrinted.toInt() == 1)
        return false;
    const int mark = AMark.toInt();
    return mark != 1 && mark != 2 && mark != 3;
}

bool TFolioLineGrid::CanNodeBeSelected(const QModelIndex& AIndex) const
{
    if (!FModel || !AIndex.isValid() || FModel->IsFooter(AIndex))
        return false;
    // The lock is optional and comes before the group test, so while it holds, groups are refused
    // as well as lines.
    if (SelectionLocked && SelectionLocked())
        return false;
    // A group may be selected even if none of its lines may be; selectionChanged then tests each
    // line by itself.
    if (FModel->IsGroup(AIndex))
        return true;
    if (FModel->AllLines().isEmpty())
        return false;
    return CanLineBeSelected(FModel->Value(AIndex, QStringLiteral("TransPrinted")),
                             FModel->Value(AIndex, QStringLiteral("Mark")));
}

// Gives one index per row, in column 0, and includes selected group rows. Before a model is set
// there is no selection model and the list is empty.
QList<QModelIndex> TFolioLineGrid::SelectedRows() const
{
    return selectionModel() ? selectionModel()->selectedRows(0) : QList<QModelIndex>();
}

// A line or footer gives its group; a group itself, or a line of a flat list, gives an invalid
// index.
QModelIndex TFolioLineGrid::GroupOf(const QModelIndex& AIndex) const
{
    if (!FModel || !AIndex.isValid() || FModel->IsGroup(AIndex))
        return {};
    return AIndex.parent();
}

// Lets the view select first and corrects the result afterwards. Newly selected rows that are not
// allowed are deselected, and a selected group brings in its allowed lines: of four lines with one
// printed, three are added. Deselecting a group does not deselect its lines, since only ASelected
// is examined.
void TFolioLineGrid::selectionChanged(const QItemSelection& ASelected, const QItemSelection& ADeselected)
{
    QTreeView::selectionChanged(ASelected, ADeselected);
    if (FEnforcing || !FModel)
        return;
    // The select calls below enter this method again before they return. The flag makes those
    // inner calls stop after the base class has done its part.
    FEnforcing = true;
    QItemSelection refused;
    QItemSelection added;
    for (const QModelIndex& index : ASelected.indexes()) {
        // A selected row arrives as one index per column; the first one stands for the whole row.
        if (index.column() != 0)
            continue;
        if (!CanNodeBeSelected(index)) {
            refused.select(index, index.siblingAtColumn(FModel->columnCount() - 1));
            continue;
        }
        if (FModel->IsGroup(index))
            for (const QModelIndex& line : FModel->LinesOf(index))
                if (CanNodeBeSelected(line))
                    added.select(line, line.siblingAtColumn(FModel->columnCount() - 1));
    }
    // Changes are gathered in the loop and applied afterwards, at most one call each. The two sets
    // cannot overlap, because both are decided by CanNodeBeSelected.
    if (!refused.isEmpty())
        selectionModel()->select(refused, QItemSelectionModel::Deselect);
    if (!added.isEmpty())
        selectionModel()->select(added, QItemSelectionModel::Select);
    FEnforcing = false;
}

// 100 percent is a 10 point font, so 150 gives 15 points. Zero or a negative value falls back to
// 100, and very small values stop at 1 point, as a font size must be above zero.
void TFolioLineGrid::Zoom(int APercent)
{
    FZoom = APercent > 0 ? APercent : 100;
    QFont f = font();
    f.setPointSize(qMax(1, int(FZoom / 100.0 * 10)));
    setFont(f);
    ApplyColumnWidths();
}

// Runs after each reset and zoom. A column with a designed width of 0 or less is hidden. For the
// others, a design of 30 and a caption of 40 pixels give 54 with the margin, and 81 at 150
// percent.
void TFolioLineGrid::ApplyColumnWidths()
{
    if (!FModel)
        return;
    // Captions measured at the unzoomed size: the zoom scales what fits there.
    QFont unzoomed = header()->font();
    // Must match the 10 points that Zoom uses as its base, or the zoom would be counted twice.
    unzoomed.setPointSize(10);
    const QFontMetrics metrics(unzoomed);
    for (int c = 0; c < FModel->Columns().size(); ++c) {
        const TFolioLineColumn& column = FModel->Columns().at(c);
        const bool visible = column.Width > 0;
        // Set in both directions, so a column that gets a width again reappears.
        setColumnHidden(c, !visible);
        // A designed width narrower than its caption would cut the caption off:
        // the caption's width is the least.
        const int least = metrics.horizontalAdvance(column.Caption) + 14;
        if (visible)
            setColumnWidth(c, int(FZoom / 100.0 * qMax(column.Width, least)));
    }
}

// A single collapsed group is enough to expand everything; only when all are open does the call
// collapse them. The loop stops at the first collapsed group.
void TFolioLineGrid::FullExpandCollapse()
{
    if (!FModel)
        return;
    bool allExpanded = true;
    for (int g = 0; g < FModel->GroupCount() && allExpanded; ++g)
        allExpanded = isExpanded(FModel->GroupIndex(g));
    if (allExpanded)
        collapseAll();
    else
        expandAll();
}

} // namespace vendrix
