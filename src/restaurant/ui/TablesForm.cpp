/*
 * Shows one day's table bookings in two grids, the allocated ones as a tree of groups and the not
 * allocated ones as a flat list, and hands clicks, keys, menu items and drags on to the rules
 * object FXX. LoadData copies the day, the choices and the search values from the controls into
 * FXX and lets it load; FXX has the grids read and rebuilt through its hooks, which run
 * ReadTreeState and FillModels. The models carry what the rest relies on: a record or group number
 * on the items and the field name in the header data, so code finds a column by field and not by
 * position. FFilling marks the times when the form itself changes controls, so that their signals
 * are not taken for the user's doing. BuildControls has to come before everything else, and a
 * refill drops the models' items, so model indexes must not be kept across one.
 */
#include "restaurant/ui/TablesForm.h"

#include "controls/ui/CheckedComboBox.h"
#include "controls/ui/FlowLayout.h"
#include "controls/ui/HolidayCalendar.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "dialogs/ResSelectStatusForm.h"
#include "dialogs/SpecStartTime.h"
#include "folio/screens/SalesNoteForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "forms/DMStyleRepository.h"
#include "forms/OrvantaSplash.h"
#include "forms/TForm.h"
#include "restaurant/Table.h"
#include "restaurant/ui/NewTableBookForm.h"
#include "restaurant/ui/TableChairForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "core/FormatSettings.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>

#include <algorithm>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <tuple>

namespace vendrix {

namespace {

// On the cells of a booking row: its record number in the row set, which RowOf reads back. The
// headers use Qt::UserRole for the field name and Qt::UserRole + 1 for the locked flag; header
// data is stored apart from the items, so the equal number does not clash.
constexpr int kRowRole = Qt::UserRole + 1;
// On the first cell of a group row: its index in FXX.Groups(). Whether this value is present is
// what tells a group row from a booking, so it must not be set on booking cells.
constexpr int kGroupRole = Qt::UserRole + 2;
const QColor kLightGrey(0xE8, 0xE8, 0xE8);
const QColor kSlateBlue(0x44, 0x4E, 0x69);
// The status a legend image or label gives a row dropped on it.
constexpr const char* kDropStatus = "DropStatus";
// Rows dragged from a grid: "<grid tag>:<window>".
constexpr const char* kRowsMimeType = "application/x-vendrix-tables-rows";

// A grid's rows; a drag of them names the grid and the window it comes from, so
// that the targets (the other grid, the legend, the main window's calendar) know
// the source from the drag's data alone.
class TTablesRowsModel : public QStandardItemModel {
public:
    // AForm serves as an identity: its address goes into the drag's data and is compared in
    // GridTag, and the model does not call it.
    TTablesRowsModel(const QObject* AForm, int ATag, QObject* AParent)
        : QStandardItemModel(AParent), FForm(AForm), FTag(ATag)
    {
    }
    // Naming one private format keeps the standard item model's own format out of the drag, so a
    // plain item view does not take the rows for items it could insert.
    QStringList mimeTypes() const override { return {QLatin1String(kRowsMimeType)}; }
    // A drop changes the database and reloads; the view never takes rows away itself.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    // Carries the source and not the rows: a tag of 1 and a form at address 4096 give "1:4096".
    // The target reads the current row or the selection from the source grid itself, so that grid
    // must still hold them when the drop is handled.
    QMimeData* mimeData(const QModelIndexList& AIndexes) const override
    {
        // With null the view starts no drag at all.
        if (AIndexes.isEmpty())
            return nullptr;
        // The caller takes over the object; in a drag, Qt deletes it together with the drag.
        auto* data = new QMimeData;
        data->setData(QLatin1String(kRowsMimeType),
                      QByteArray::number(FTag) + ':' + QByteArray::number(quintptr(FForm)));
        return data;
    }

private:
    const QObject* FForm;
    int FTag;
};

// A column of a grid: its field, width (below 1: hidden for good) and caption
// (the field name when none).
struct TColumnSetup {
    // Compared with the row set's field names letter by letter, case included: "PHONE" does not
    // match "Phone".
    const char* Field;
    // The unscaled width. The set-up methods multiply it by 4/3 in the normal layout and by 3/2 in
    // the zoomed one, so 30 becomes 40 or 45 pixels.
    int Width;
    // Kept untranslated; Caption() looks up the translation when the headers are made, in the
    // context that QT_TRANSLATE_NOOP names here. The two contexts must stay equal or the text is
    // shown untranslated.
    const char* Caption;
};

constexpr int kHidden = -1;

// The order of the entries does not decide the order of the columns, since FieldsOf follows the
// row set; an entry gives a width, a caption and whether the column may be shown. Caption()
// searches this table first for both grids, so a caption given here also applies to the lower
// grid. "PHONE" has none here and takes "Phone" from kNotAllocated in both grids.
const TColumnSetup kAllocated[] = {
    {"Index", kHidden, nullptr},
    {"DoNotShow", kHidden, nullptr},
    {"Note1", kHidden, nullptr},
    {"Note2", kHidden, nullptr},
    {"Note3", kHidden, nullptr},
    {"Text_1", kHidden, nullptr},
    {"Text_2", kHidden, nullptr},
    {"Text_3", kHidden, nullptr},
    {"ActiveKitchenNote", kHidden, nullptr},
    {"ProductNumber", kHidden, nullptr},
    {"PackageNumber", kHidden, nullptr},
    {"CollectsConferenceRoomNumber", kHidden, nullptr},
    {"TableDate", kHidden, nullptr},
    {"HotelNumber", kHidden, nullptr},
    {"ReservationConfLineNumber", kHidden, nullptr},
    {"ConferenceRoomTypeNumber", kHidden, nullptr},
    {"ConferenceRoomNumber", kHidden, nullptr},
    {"TableNumber", kHidden, nullptr},
    {"Color", kHidden, nullptr},
    {"TablePax", kHidden, nullptr},
    {"Status", kHidden, nullptr},
    {"Plenum", kHidden, nullptr},
    {"ArrivalDate", kHidden, nullptr},
    {"DepartureDate", kHidden, nullptr},
    {"ArrivalTime", 40, nullptr},
    {"DepartureTime", 40, nullptr},
    {"TableStatus", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Status")},
    {"TableBooking", kHidden, nullptr},
    {"PHONE", 50, nullptr},
    {"Cell", 50, nullptr},
    {"CountryCode", kHidden, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Country")},
    {"Adults", 25, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ad.")},
    {"Children1", 20, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ch1")},
    {"Children2", 20, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ch2")},
    {"ReferenceNumber", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ref.No")},
    {"GuestNo", 20, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Guest")},
    {"Text", 25, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "GuestType")},
    {"GuestType", kHidden, nullptr},
    {"Name", 100, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Name")},
    {"ArrangementLineText", kHidden, nullptr},
    {"ArrangementLineText2", kHidden, nullptr},
    {"Segment", 60, nullptr},
    {"PointOfSale", 60, nullptr},
    {"PurposeCode", 60, nullptr},
    {"RoomNumber", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Room No.")},
    {"RoomName", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Room Name")},
    {"Roomproduct", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "1st Room Product")},
    {"IsOpenTable", kHidden, nullptr},
    {"FolioNumber", kHidden, nullptr},
    {"ConfRoomID", kHidden, nullptr},
    {"HotelName", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Hotel")},
    {"Number", 40, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Table")},
    {"ChairNumber", 35, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Chair")},
    {"TableName", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Table Name")},
    {"NoteExists", 10, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "N")},
    {"Type", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Type")},
    {"Smoker", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Smo")},
    {"Balance", 60, nullptr},
    {"LastKitchenNote", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "KN")},
    {"LastKitchenTime", 32, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "KTime")},
    {"LastKitchenStatement", 35, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "KNo")},
};

// Widths for the lower grid, and captions where kAllocated gives none. A field of the list that is
// missing here is not hidden: SetupGridUnAllocated shows it with width 60, so a field meant to
// stay out of sight needs a kHidden entry.
const TColumnSetup kNotAllocated[] = {
    {"Index", kHidden, nullptr},
    {"DoNotShow", kHidden, nullptr},
    {"Note1", kHidden, nullptr},
    {"Note2", kHidden, nullptr},
    {"Note3", kHidden, nullptr},
    {"ReservationConfLineNumber", kHidden, nullptr},
    {"TablePax", kHidden, nullptr},
    {"Plenum", kHidden, nullptr},
    {"ArrivalDate", kHidden, nullptr},
    {"DepartureDate", kHidden, nullptr},
    {"ArrivalTime", 40, nullptr},
    {"DepartureTime", 40, nullptr},
    {"TableStatus", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Status")},
    {"PHONE", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Phone")},
    {"Cell", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Cell")},
    {"Adults", 25, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ad.")},
    {"Children1", 20, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ch1")},
    {"Children2", 20, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ch2")},
    {"ReferenceNumber", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Ref.No")},
    {"GuestNo", 20, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Guest")},
    {"GuestType", 25, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "GuestType")},
    {"Name", 100, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Name")},
    {"Segment", 60, nullptr},
    {"PointOfSale", 60, nullptr},
    {"PurposeCode", 60, nullptr},
    {"Roomproduct", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "1st Room Product")},
    {"IsOpenTable", kHidden, nullptr},
    {"FolioNumber", kHidden, nullptr},
    {"HotelName", 50, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Hotel")},
    {"NoteExists", 10, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "N")},
    {"Smoker", 30, QT_TRANSLATE_NOOP("vendrix::TTablesForm", "Smo")},
    {"ArrangementLineText", kHidden, nullptr},
};

// The columns of a grid: the list's fields in their order, the set-up's shown
// ones first, then those it does not name, then those it hides, so that the
// first column, which carries the group captions, is a shown one.
QStringList FieldsOf(TRowSet* ARows, const TColumnSetup* ABegin, const TColumnSetup* AEnd)
{
    // Without a list or without fields the grid gets no columns, and the loops over the columns
    // then have nothing to do.
    if (!ARows || ARows->FieldCount() == 0)
        return {};
    QStringList shown, unnamed, hidden;
    for (const QString& field : ARows->FieldNames()) {
        const TColumnSetup* setup = std::find_if(
            ABegin, AEnd, [&field](const TColumnSetup& AColumn) { return field == QLatin1String(AColumn.Field); });
        // This test has to come first: AEnd points behind the table and must not be read.
        if (setup == AEnd)
            unnamed << field;
        else if (setup->Width < 1)
            hidden << field;
        else
            shown << field;
    }
    // With the fields Index, X and Adults, where X stands in no table, the upper grid gets Adults,
    // X, Index.
    return shown + unnamed + hidden;
}

// The caption shown for a field, from the first entry with that name that has one, the upper
// grid's table before the lower's. An entry with a null caption does not end the search, it lets
// the second table answer.
QString Caption(const QString& AField)
{
    for (const TColumnSetup& column : kAllocated)
        if (AField == QLatin1String(column.Field) && column.Caption)
            return QCoreApplication::translate("vendrix::TTablesForm", column.Caption);
    for (const TColumnSetup& column : kNotAllocated)
        if (AField == QLatin1String(column.Field) && column.Caption)
            return QCoreApplication::translate("vendrix::TTablesForm", column.Caption);
    // Fields without a caption show their own name, which is not translated.
    return AField;
}

// The text of a grid row's field; empty for a group row or a field the grid
// does not hold.
QString RowField(const QModelIndex& AIndex, const QString& AField)
{
    // An invalid index has no model, so the test below also covers it and gives an empty text.
    const QAbstractItemModel* model = AIndex.model();
    // The group number stands on the first cell only, so the test looks at column 0 of the row,
    // whichever cell was asked for.
    if (!model || AField.isEmpty() || model->index(AIndex.row(), 0, AIndex.parent()).data(kGroupRole).isValid())
        return QString();
    // The column is searched by the field name in the header, because its position depends on the
    // fields the list came with.
    for (int c = 0; c < model->columnCount(AIndex.parent()); ++c)
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == AField)
            return model->index(AIndex.row(), c, AIndex.parent()).data().toString();
    return QString();
}

// The cells of both grids: the status icon instead of its number, the smoker
// picture for "No", a kitchen time in the short time format, and the colours;
// with a note preview chosen, its text on a line under the row.
class TTablesDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and deletes it. AXX is kept as a pointer and asked for the
    // preview field at each measuring and painting, so there is no second copy of that choice to
    // keep in step; the rules must live as long as the grid paints.
    TTablesDelegate(QTreeView* AGrid, bool AUpper, const TTablesXX* AXX)
        : QStyledItemDelegate(AGrid), FGrid(AGrid), FUpper(AUpper), FXX(AXX)
    {
    }

    // The rows' height without the preview line (normal or zoomed layout).
    void SetRowHeight(int AHeight) { FRowHeight = AHeight; }

    // The height does not depend on the cell's text. With rows of 18 and a font 15 pixels high, a
    // row is 18, or 18 + 15 + 2 = 35 with a preview. The view keeps the heights it has measured,
    // so a change of preview or zoom needs doItemsLayout(), as ApplyPreview and ApplyZoom do.
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(AOption, AIndex);
        size.setHeight(FRowHeight);
        if (!FXX->PreviewField().isEmpty())
            size.rheight() += PreviewHeight(AOption);
        return size;
    }

    // Without a preview the cell fills the row. With one, the cell is painted in the upper part
    // and its share of the preview line below it, so the line comes about piece by piece from the
    // cells of the row.
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const QString preview = FXX->PreviewField();
        if (preview.isEmpty()) {
            PaintCell(APainter, AOption, AIndex);
            return;
        }
        // The cell above, the preview line below it across the whole row.
        QStyleOptionViewItem cell(AOption);
        // Must be the same amount that sizeHint added. In a row 35 high, from 0 to 34, with a
        // preview of 17, the cell's bottom becomes 17, which leaves it 18 pixels, and the line
        // takes 18 to 34.
        const int height = PreviewHeight(AOption);
        cell.rect.setBottom(AOption.rect.bottom() - height);
        PaintCell(APainter, cell, AIndex);
        const QRect line(AOption.rect.left(), cell.rect.bottom() + 1, AOption.rect.width(), height);
        QStyleOptionViewItem background(AOption);
        // Brings the item's background brush into the option; AOption as passed in does not hold
        // it yet, and the line would lose the row's colour.
        initStyleOption(&background, AIndex);
        const bool selected = background.state & QStyle::State_Selected;
        // Clip, font and pen are changed below; save and restore keep them from reaching the cells
        // painted next.
        APainter->save();
        APainter->fillRect(line, selected ? background.palette.highlight() : background.backgroundBrush);
        // Notes may hold line breaks and runs of blanks; simplified() makes one line of them.
        const QString text = RowField(AIndex, preview).simplified();
        if (!text.isEmpty()) {
            // The same long text is drawn by the cells of the row, and the clip leaves to each the
            // slice below it. Without it, neighbouring cells would draw over each other's part.
            APainter->setClipRect(line);
            APainter->setFont(AOption.font);
            APainter->setPen(selected ? background.palette.color(QPalette::HighlightedText) : QColor(0, 0, 0xFF));
            // The text starts at the row's first shown cell whichever cell paints
            // its part.
            QHeaderView* header = FGrid->header();
            // Counted in visual order and turned into a logical index, because the user can move
            // and hide columns.
            int first = 0;
            while (first < header->count() && header->isSectionHidden(header->logicalIndex(first)))
                ++first;
            // visualRect already allows for horizontal scrolling, so the slices stay aligned when
            // the grid is scrolled sideways; the 4 pixels are a margin.
            const int left = FGrid->visualRect(AIndex.siblingAtColumn(header->logicalIndex(first))).left() + 4;
            APainter->drawText(QRect(left, line.top(), header->length(), line.height()),
                               Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        APainter->restore();
    }

private:
    static int PreviewHeight(const QStyleOptionViewItem& AOption) { return QFontMetrics(AOption.font).height() + 2; }

    // Draws one cell without the preview line. The option is filled from the model once, then
    // text, colours and font are changed in it, and DrawCell hands it to the style as it stands.
    void PaintCell(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
    {
        QStyleOptionViewItem option(AOption);
        initStyleOption(&option, AIndex);
        const QString field = Field(AIndex);
        const bool group = AIndex.data(kGroupRole).isValid();
        // Group rows leave before the rules for single fields: their caption stands in the first
        // column, and a group's caption must not be treated as that column's status or time.
        if (group) {
            QStyledItemDelegate::paint(APainter, option, AIndex);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        if (field == QLatin1String("TableStatus") && !option.text.isEmpty()) {
            bool number = false;
            const int status = option.text.toInt(&number);
            // The number must not show under the icon, but the cell still has to be drawn for its
            // background and selection.
            option.text.clear();
            DrawCell(APainter, option);
            QIcon icon;
            // 0 to 8 are cast to a reservation status and take its icon; 9 and 12 share one
            // picture. Another number, or a text that is no number, leaves the cell blank.
            if (number && status >= 0 && status <= 8)
                icon = DMStyleRepository().GetStatusIcon(TReservationStatus(status));
            else if (number && (status == 9 || status == 12))
                icon = QIcon(DMStyleRepository().imgDots().Picture(12));
            if (!icon.isNull()) {
                // A cell 18 high gives min(16, 16) = 16 and one 36 high gives min(34, 16) = 16, so
                // the icon has the same size in both layouts and is centred.
                const int side = std::min(option.rect.height() - 2, 16);
                const QRect target(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side,
                                   side);
                icon.paint(APainter, target);
            }
            return;
        }
        // Other values than "No" are drawn as text by the code further down.
        if (field == QLatin1String("Smoker") && option.text == QLatin1String("No")) {
            option.text.clear();
            DrawCell(APainter, option);
            // No smoking: a crossed circle.
            APainter->save();
            APainter->setRenderHint(QPainter::Antialiasing);
            // A cell 18 high gives min(14, 12) = 12, so the mark stays clear of the cell's edges.
            const int side = std::min(option.rect.height() - 4, 12);
            const QRect mark(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
            APainter->setPen(QPen(QColor(0xC0, 0, 0), 1.5));
            APainter->drawEllipse(mark);
            APainter->drawLine(mark.topLeft() + QPoint(2, 2), mark.bottomRight() - QPoint(2, 2));
            APainter->restore();
            return;
        }
        // The kitchen and the red table columns are coloured in the upper grid only; the note mark
        // and the blue times below apply to both.
        if (FUpper && field == QLatin1String("LastKitchenNote") && !option.text.isEmpty()) {
            option.palette.setColor(QPalette::Text, QColor(0, 0x80, 0));
            option.font.setBold(true);
        } else if (FUpper && field == QLatin1String("LastKitchenTime") && !option.text.isEmpty()) {
            // The item holds the date and time as ISO text. A text that does not parse gives an
            // invalid time, whose text is empty, so the cell is blank and shows no wrong time.
            option.text = QDateTime::fromString(option.text, Qt::ISODate)
                              .time()
                              .toString(TFormatSettings::Current().ShortTimeFormat);
        } else if (FUpper
                   && (field == QLatin1String("Balance") || field == QLatin1String("Number")
                       || field == QLatin1String("ChairNumber") || field == QLatin1String("TableName"))) {
            option.palette.setColor(QPalette::Text, QColor(0xFF, 0, 0));
        } else if (field == QLatin1String("NoteExists")) {
            option.palette.setColor(QPalette::Text, QColor(0xFF, 0, 0));
            option.font.setBold(true);
        } else if (!selected && (field == QLatin1String("ArrivalTime") || field == QLatin1String("DepartureTime"))) {
            option.palette.setColor(QPalette::Text, QColor(0, 0, 0xFF));
        }
        // Keeps the horizontal alignment that came with the item and sets the vertical one, so the
        // text stays in the middle of a high, zoomed row.
        option.displayAlignment = (option.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        if (field == QLatin1String("RoomNumber"))
            option.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        DrawCell(APainter, option);
    }

private:
    // Goes to the style directly, because QStyledItemDelegate::paint would fill a fresh option
    // from the index and lose the changes PaintCell made. The view's own style is taken when there
    // is a view, so that its look applies.
    static void DrawCell(QPainter* APainter, const QStyleOptionViewItem& AOption)
    {
        const QWidget* widget = AOption.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &AOption, APainter, widget);
    }
    // The field behind a cell. Header data goes by logical column, so the answer stays right after
    // the user has moved columns.
    QString Field(const QModelIndex& AIndex) const
    {
        return FGrid->model()->headerData(AIndex.column(), Qt::Horizontal, Qt::UserRole).toString();
    }
    QTreeView* FGrid;
    bool FUpper;
    const TTablesXX* FXX;
    // Equal to the normal layout's height in ApplyZoom, so the rows are right even before the
    // first ApplyZoom.
    int FRowHeight = 18;
};

} // namespace

// The sums under a grid's columns, on light grey in black 9-point text.
class TTablesFooter : public QWidget {
public:
    // The footer keeps no positions of its own: it works them out while painting, so a resized or
    // moved column or a sideways scroll needs no more than a repaint.
    TTablesFooter(QTreeView* AGrid, QWidget* AParent) : QWidget(AParent), FGrid(AGrid)
    {
        setFixedHeight(20);
        connect(AGrid->header(), &QHeaderView::sectionResized, this, [this] { update(); });
        connect(AGrid->header(), &QHeaderView::sectionMoved, this, [this] { update(); });
        connect(AGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    }
    // The sum of each summed column by field name.
    QHash<QString, QString> Sums;

protected:
    // Draws each sum right-aligned under its column. FillModels sets Sums and asks for the
    // repaint.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kLightGrey);
        QFont font = painter.font();
        font.setPointSize(9);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The grid and the footer share their parent.
        const int offset = FGrid->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        for (int column = 0; FGrid->model() && column < FGrid->model()->columnCount(); ++column) {
            const QString field = FGrid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
            // A field without an entry in Sums leaves its place empty, and so does a hidden
            // column.
            if (!Sums.contains(field) || FGrid->isColumnHidden(column))
                continue;
            // sectionViewportPosition counts from the left of the grid's viewport and already
            // allows for scrolling; the offset turns that into the footer's own coordinates. With
            // an offset of 1, a column at 200 that is 33 wide gets a cell at 201, 31 wide.
            const QRect cell(offset + FGrid->header()->sectionViewportPosition(column), 0,
                             FGrid->header()->sectionSize(column) - 2, height());
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, Sums.value(field));
        }
    }

private:
    QTreeView* FGrid;
};

TTablesForm::TTablesForm(QWidget* AOwner, const QString& AReportName) : TUIsettingMDIForm(AOwner, AReportName)
{
    setObjectName(QStringLiteral("TablesForm"));
    setWindowTitle(tr("Open table/chair"));
    // First, because what follows fills and shows controls: FillChoices, the search times and the
    // timer's caption need them.
    BuildControls();
    FXX.MessageOwner = this;
    // LoadData does not call FillModels itself; the grids follow a load when FXX runs these two
    // hooks. The first notes focus, scroll position and group of the old rows, the second builds
    // the new ones.
    FXX.OnSaveGridState = [this] { ReadTreeState(); };
    FXX.OnRestoreGridState = [this] { FillModels(); };
    // OnOpenFolio is looked at when the call comes and not now, so the owner can set it after the
    // form has been made.
    FXX.OnOpenFolio = [this] {
        if (OnOpenFolio)
            OnOpenFolio(this);
    };
    FXX.OnShowReservation = [this](const TTableReservationRequest& ARequest) { ShowReservationForm(ARequest); };
    FXX.OnAskTimes = [this](QString& AStart, QString& AEnd) { return AskTimes(AStart, AEnd); };
    FXX.OnProgressShow = [this](const QString& ACaption) { ShowProgress(ACaption); };
    // The progress hooks may run before a splash exists, so each of them tests FProgress.
    FXX.OnProgressItem = [this](const QString& AItem) {
        if (FProgress)
            FProgress->SetCurrentItem(AItem);
    };
    FXX.OnProgressGauge = [this](int ASteps) {
        if (!FProgress)
            return;
        FProgress->SetShowGauge(true);
        FProgress->SetMaxPosition(ASteps);
    };
    FXX.OnProgressStep = [this] {
        if (FProgress)
            FProgress->StepIt(1);
    };
    // FProgress keeps its value here; ShowProgress makes a new splash only when the pointer is
    // null.
    FXX.OnProgressHide = [this] {
        if (!FProgress)
            return;
        FProgress->Clear();
        FProgress->close();
    };
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user the form is built but stays without settings, choices and refresh
    // timer.
    if (!login || !login->SignedIn())
        return;
    FXX.ShowTableName = THotelSetupTX::SettingBool(hsShowTableNameInTableBooking, 0);
    FXX.ShowRoomNumber = THotelSetupTX::SettingBool(hsShowRoomNumberInTableBooking, login->HotelNumber());
    FXX.ShowRoomName = THotelSetupTX::SettingBool(hsShowRoomNameInTableBooking, login->HotelNumber());
    // Before FillChoices, which copies these lists into the boxes.
    FXX.LoadChoices();
    FillChoices();
    FXX.SetTimerRefreshInterval(THotelSetupTX::SettingInt(hsAutoRefreshPlans, 0));
    // The timer does not load by itself: the handler waits for the next idle moment and looks
    // there whether a reload is needed.
    connect(FXX.TimerRefresh(), &QTimer::timeout, this, [this] { ScheduleIdleUpdate(); });
    FTablet = login->TerminalIsTablet();
    FExpand->setVisible(FTablet);
    FCollapse->setVisible(FTablet);
    // A tablet gets the large layout whatever the setting says. The value is put to use by
    // ApplyZoom, which the first LoadData runs.
    FZoomed = FTablet || THotelSetupTX::SettingInt(hsTableBookingNewUseLargeGridSize, 0) != 0;
    FSearchBar->setVisible(THotelSetupTX::SettingBool(hsShowSearchAvailableTables, 0));
    // H:mm takes an hour without a leading zero, such as 9:30. A text that does not fit gives an
    // invalid time, which the edit ignores, so it keeps the time it had.
    FFromTime->setTime(QTime::fromString(THotelSetupTX::Setting(hsTimeOfArrivalForTables, 0), QStringLiteral("H:mm")));
    FToTime->setTime(QTime::fromString(THotelSetupTX::Setting(hsTimeOfDepartureForTables, 0), QStringLiteral("H:mm")));
    // Without a module instance the lower panel stays visible.
    if (TVendrixGuiModule* gui = TVendrixGuiModule::Instance())
        FLower->setVisible(gui->TableGridPendingVisible());
    UpdateTimerCaption();
}

// FXX is a member and is still alive while this body runs. The two grid hooks are cleared so that
// a save or restore during the tear-down does not reach grids and models that are going away.
TTablesForm::~TTablesForm()
{
    FXX.OnSaveGridState = nullptr;
    FXX.OnRestoreGridState = nullptr;
}

// Builds the toolbar, the search bar, the two grids with their footers, the legend and the menus,
// and connects them to FXX. The object names are part of the workings: ApplyZoom finds buttons by
// theirs and SaveProperties stores a grid's layout under its name, so a renamed control loses its
// size or its saved columns.
void TTablesForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Panel1"));
    // The bar goes on in a second row where the screen is too narrow for one; it
    // keeps the top right corner free for the form's caption button.
    auto* bar = new TFlowLayout(toolbar, 3, 2);
    bar->setContentsMargins(2, 2, 2 + 36, 2);
    const auto button = [toolbar, bar](const char* AName, const QString& AText) {
        auto* b = new QPushButton(AText, toolbar);
        b->setObjectName(QLatin1String(AName));
        bar->addWidget(b);
        return b;
    };
    QPushButton* left = button("LeftCorner", QStringLiteral("<"));
    left->setFixedWidth(24);
    QPushButton* right = button("RightCorner", QStringLiteral(">"));
    right->setFixedWidth(24);
    // MoveDay changes the day in FXX, and SetMonthCalendar then carries it into the calendar.
    // Without the second step the next LoadData would take the old day back from the calendar.
    connect(left, &QPushButton::clicked, this, [this] {
        FXX.MoveDay(-1);
        SetMonthCalendar(FMonthCalendar);
    });
    connect(right, &QPushButton::clicked, this, [this] {
        FXX.MoveDay(1);
        SetMonthCalendar(FMonthCalendar);
    });
    FStatus = new QLineEdit(FXX.StatusText(), toolbar);
    FStatus->setObjectName(QStringLiteral("eStatus"));
    FStatus->setFixedWidth(48);
    // The filter checks and converts typed status letters before the edit gets them.
    FStatus->installEventFilter(this);
    // This connection is what keeps FXX in step with the edit, also when code sets the text, as
    // SelectStatuses does before it loads.
    connect(FStatus, &QLineEdit::textChanged, this, [this](const QString& AText) { FXX.SetStatusText(AText); });
    connect(FStatus, &QLineEdit::returnPressed, this, [this] { LoadData(); });
    bar->addWidget(FStatus);
    FSelectStatuses = new QToolButton(toolbar);
    FSelectStatuses->setObjectName(QStringLiteral("sbSelectStatuses"));
    FSelectStatuses->setText(QStringLiteral("..."));
    connect(FSelectStatuses, &QToolButton::clicked, this, [this] { SelectStatuses(); });
    bar->addWidget(FSelectStatuses);
    QPushButton* zoom = button("bbZoom", tr("Zoom current page"));
    connect(zoom, &QPushButton::clicked, this, [this] { SetZoomed(!FZoomed); });
    // The note previews: at most one down, all may be up.
    static const std::tuple<const char*, const char*, const char*, int> kPreviews[] = {
        {"sbNote1", QT_TR_NOOP("N1"), QT_TR_NOOP("Show note 1"), 1},
        {"sbNote2", QT_TR_NOOP("N2"), QT_TR_NOOP("Show note 2"), 2},
        {"sbNote3", QT_TR_NOOP("N3"), QT_TR_NOOP("Show note 3"), 3},
        {"sbArrangementLines", QT_TR_NOOP("Arr"), QT_TR_NOOP("Show arrangementlines"),
         TTablesXX::kPreviewArrangementLines}};
    for (const auto& [name, text, hint, tag] : kPreviews) {
        auto* b = new QToolButton(toolbar);
        b->setObjectName(QLatin1String(name));
        b->setText(tr(text));
        b->setToolTip(tr(hint));
        b->setCheckable(true);
        // ApplyPreview compares this tag with the one FXX holds to decide which button is down.
        b->setProperty("Tag", tag);
        bar->addWidget(b);
        FPreviewButtons << b;
        // clicked comes from the user alone, while toggled would also fire when ApplyPreview sets
        // the buttons and would call SetPreview again. A second click on a button that is down
        // arrives with ADown false.
        connect(b, &QToolButton::clicked, this, [this, tag](bool ADown) {
            FXX.SetPreview(tag, ADown);
            ApplyPreview();
        });
    }
    FTableTypes = new TCheckedComboBox(toolbar);
    FTableTypes->setObjectName(QStringLiteral("cbTableTypes"));
    FTableTypes->setMinimumWidth(100);
    bar->addWidget(FTableTypes);
    FSeatings = new TCheckedComboBox(toolbar);
    FSeatings->setObjectName(QStringLiteral("cbSeatings"));
    FSeatings->setMinimumWidth(120);
    bar->addWidget(FSeatings);
    // The actions over the selection take only the room their captions need.
    const auto action = [toolbar, bar](const char* AName, const QString& AText) {
        auto* b = new QToolButton(toolbar);
        b->setObjectName(QLatin1String(AName));
        b->setText(AText);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(b);
        return b;
    };
    QToolButton* deleteTable = action("DeleteTableChairBitBtn", tr("&Del."));
    connect(deleteTable, &QToolButton::clicked, this, [this] { DeleteTableChair(); });
    QToolButton* newTable = action("NewBitBtn", tr("&New"));
    connect(newTable, &QToolButton::clicked, this, [this] { NewTableChair(false); });
    // The caption doubles as the state of this button; MarkAll reads it.
    FMarkAll = action("sbMarkAll", tr("&Mark all"));
    connect(FMarkAll, &QToolButton::clicked, this, [this] { MarkAll(); });
    FCheckin = action("CheckinBitBtn", tr("&Chk. in"));
    connect(FCheckin, &QToolButton::clicked, this, [this] { CheckInClick(); });
    FSaldo = action("UpdateSaldoBitBtn", tr("&Tot. "));
    FSaldo->setToolTip(tr("Update saldo"));
    // The flag is set before the load so that this load sees it.
    connect(FSaldo, &QToolButton::clicked, this, [this] {
        FXX.SaldoUpdateStatus = true;
        LoadData();
    });
    QToolButton* saldoNul = action("SaldoNulBitBtn", tr("&Tot. = 0"));
    saldoNul->setToolTip(tr("Checkout where saldo=0"));
    connect(saldoNul, &QToolButton::clicked, this, [this] { FXX.CheckOutBalanced(SelectedNodes(), GroupFocused()); });
    FDisableTimer = button("btnDisableTimer", tr("Stop autorefresh"));
    connect(FDisableTimer, &QPushButton::clicked, this, [this] {
        FXX.ToggleTimer();
        UpdateTimerCaption();
    });
    // On a tablet terminal: the whole upper grid opened or closed.
    FExpand = button("btnExpand", tr("Expand All"));
    connect(FExpand, &QPushButton::clicked, this, [this] { ExpandAll(true); });
    FCollapse = button("btnCollapse", tr("Collapse All"));
    connect(FCollapse, &QPushButton::clicked, this, [this] { ExpandAll(false); });
    // Hidden until the constructor knows that the terminal is a tablet.
    FExpand->hide();
    FCollapse->hide();
    QPushButton* note = button("sbTableNote", tr("N"));
    note->setToolTip(tr("Show table note"));
    note->setFixedWidth(24);
    connect(note, &QPushButton::clicked, this, [this] { EditTableNote(); });
    FTableNote = new QLabel(toolbar);
    FTableNote->setObjectName(QStringLiteral("lblTableNote"));
    bar->addWidget(FTableNote);
    FHotelBox = new TCheckedComboBox(toolbar);
    FHotelBox->setObjectName(QStringLiteral("HotelBox"));
    FHotelBox->setMinimumWidth(120);
    bar->addWidget(FHotelBox);
    // Reacts when a list closes and not at each tick, so several ticks lead to one load. FFilling
    // holds it back while FillChoices changes the boxes.
    for (TCheckedComboBox* box : {FHotelBox, FTableTypes, FSeatings})
        box->OnCloseUp = [this](TCheckedComboBox*) {
            if (!FFilling) {
                ReadChoices();
                LoadData();
            }
        };
    layout->addWidget(toolbar);

    // The free-table search (hsShowSearchAvailableTables): the tables free in a
    // period of the day for a party.
    FSearchBar = new QWidget(this);
    FSearchBar->setObjectName(QStringLiteral("pnlSearch"));
    auto* search = new QHBoxLayout(FSearchBar);
    search->setContentsMargins(2, 0, 2, 0);
    search->setSpacing(3);
    FFromTime = new QTimeEdit(FSearchBar);
    FFromTime->setObjectName(QStringLiteral("teFromTime"));
    FFromTime->setDisplayFormat(QStringLiteral("HH:mm"));
    FToTime = new QTimeEdit(FSearchBar);
    FToTime->setObjectName(QStringLiteral("teToTime"));
    FToTime->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* paxLabel = new QLabel(tr("Pax:"), FSearchBar);
    paxLabel->setObjectName(QStringLiteral("lblPax"));
    FPax = new QLineEdit(FSearchBar);
    FPax->setObjectName(QStringLiteral("edPax"));
    FPax->setFixedWidth(40);
    auto* find = new QPushButton(tr("Search"), FSearchBar);
    find->setObjectName(QStringLiteral("bbSearch"));
    // The first argument asks for the available tables; the times and the party size are read from
    // the bar in LoadData.
    connect(find, &QPushButton::clicked, this, [this] { LoadData(true); });
    for (QWidget* control : std::initializer_list<QWidget*>{FFromTime, FToTime, paxLabel, FPax, find})
        search->addWidget(control);
    search->addStretch(1);
    // The constructor shows the bar if the setting asks for it. Its edits exist in either case, so
    // LoadData can read them without a test.
    FSearchBar->hide();
    layout->addWidget(FSearchBar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    // Makes either grid; what differs is the delegate's column rules and the tree decoration,
    // since the lower grid has no groups to open.
    const auto grid = [this](const char* AName, QWidget* AParent, bool AUpper) {
        auto* view = new QTreeView(AParent);
        view->setObjectName(QLatin1String(AName));
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The view measures one row and takes its height for the others. That holds because the
        // delegate's height comes from the layout and the preview, not from a row's contents.
        view->setUniformRowHeights(true);
        view->setRootIsDecorated(AUpper);
        // A press opens or closes a group row; a double click must not undo it.
        view->setExpandsOnDoubleClick(false);
        view->setItemDelegate(new TTablesDelegate(view, AUpper, &FXX));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->header()->setContextMenuPolicy(Qt::CustomContextMenu);
        // Both objects are watched: keys arrive at the view, while mouse, tooltip and drag events
        // arrive at its viewport.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        // Without tracking, the mouse would report moves only with a button down, and the cell
        // hints need those without.
        view->viewport()->setMouseTracking(true);
        // Rows are dragged to the other grid, a table, a status or the calendar.
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragOnly);
        // DragOnly switches dropping off, and the viewport takes it up again here, so this line
        // has to stay after it. The drops are answered by HandleDrag in the event filter, before
        // the view sees them.
        view->viewport()->setAcceptDrops(true);
        return view;
    };
    auto* upper = new QWidget(splitter);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->setSpacing(0);
    FGrid1 = grid("dxDBGrid1", upper, true);
    // The tag goes into the drag's data and is how a target knows which grid the row comes from.
    FModel1 = new TTablesRowsModel(this, TTablesXX::kAllocatedGrid, this);
    FGrid1->setModel(FModel1);
    FFooter1 = new TTablesFooter(FGrid1, upper);
    upperLayout->addWidget(FGrid1);
    upperLayout->addWidget(FFooter1);
    FLower = new QWidget(splitter);
    FLower->setObjectName(QStringLiteral("PnlLower"));
    auto* lowerLayout = new QVBoxLayout(FLower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(0);
    auto* caption = new QLabel(tr("NOT ALLOCATED TABLE BOOKINGS"), FLower);
    caption->setObjectName(QStringLiteral("Panel2"));
    caption->setAlignment(Qt::AlignCenter);
    lowerLayout->addWidget(caption);
    FGrid2 = grid("dxDBGrid2", FLower, false);
    FModel2 = new TTablesRowsModel(this, TTablesXX::kNotAllocatedGrid, this);
    FGrid2->setModel(FModel2);
    FFooter2 = new TTablesFooter(FGrid2, FLower);
    lowerLayout->addWidget(FGrid2);
    lowerLayout->addWidget(FFooter2);
    // The status legend.
    auto* legend = new QWidget(FLower);
    legend->setObjectName(QStringLiteral("sScrollBox1"));
    // It goes on in a second row where the window is too narrow for one, each
    // image with its label.
    auto* legendLayout = new TFlowLayout(legend, 6, 2);
    legendLayout->setContentsMargins(2, 2, 2, 2);
    static const std::pair<TReservationStatus, const char*> kLegend[] = {
        {rsTentative, QT_TR_NOOP("Tentative")},      {rsProvisional, QT_TR_NOOP("Provisional")},
        {rsConfirmed, QT_TR_NOOP("Confirmed")},      {rsGuaranteed, QT_TR_NOOP("Guaranteed")},
        {rsInhouse, QT_TR_NOOP("In-house")},         {rsOutOfHouse, QT_TR_NOOP("Out of house")},
        {rsWaitinglist, QT_TR_NOOP("Waiting list")}, {rsNoShow, QT_TR_NOOP("No show")},
        {rsCancelled, QT_TR_NOOP("Cancelled")}};
    // Paired with kLegend by position through legendIndex: both arrays need the same length and
    // order, or a label gets the object name of another status.
    static const char* const kLegendNames[] = {"Tentative",  "Provisional", "Confirmed", "Guaranteed", "Inhouse",
                                               "OutOfHouse", "Waitinglist", "Noshow",    "Cancelled"};
    int legendIndex = 0;
    for (const auto& [status, text] : kLegend) {
        const QString name = QLatin1String(kLegendNames[legendIndex++]);
        auto* pair = new QWidget(legend);
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        auto* image = new QLabel(pair);
        image->setObjectName(QStringLiteral("img") + name);
        image->setPixmap(DMStyleRepository().GetStatusIcon(status).pixmap(14, 14));
        pairLayout->addWidget(image);
        auto* label = new QLabel(tr(text), pair);
        label->setObjectName(QStringLiteral("lbl") + name);
        pairLayout->addWidget(label);
        legendLayout->addWidget(pair);
        // Both take a dragged row and give it the status.
        for (QLabel* target : {image, label}) {
            // HandleDrag recognises a status target by this property alone, so another widget with
            // the property and this filter would work as one too.
            target->setProperty(kDropStatus, int(status));
            target->setAcceptDrops(true);
            target->installEventFilter(this);
        }
    }
    lowerLayout->addWidget(legend);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    connect(FGrid1, &QTreeView::doubleClicked, this, [this](const QModelIndex& AIndex) {
        // A double click on a group row gives -1 and is left out here, as the press has already
        // opened or closed the group.
        if (RowOf(FGrid1, AIndex) >= 0)
            FXX.DblClick(RowOf(FGrid1, AIndex));
    });
    connect(FGrid2, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& AIndex) { FXX.DblClickNotAllocated(RowOf(FGrid2, AIndex)); });
    // Carries the user's opening and closing into FXX, from where ApplyTreeState restores it after
    // a refill. During FillModels the signal comes from that restoring itself and must not be
    // written back.
    connect(FGrid1, &QTreeView::expanded, this, [this](const QModelIndex& AIndex) {
        if (!FFilling)
            FXX.SetExpanded(GroupOf(AIndex), true);
    });
    connect(FGrid1, &QTreeView::collapsed, this, [this](const QModelIndex& AIndex) {
        if (!FFilling)
            FXX.SetExpanded(GroupOf(AIndex), false);
    });

    FPopup1 = new QMenu(this);
    FPopup1->setObjectName(QStringLiteral("PopupMenu1"));
    FNewRes1 = FPopup1->addAction(tr("New reservation..."), this,
                                  [this] { FXX.NewReservation(FocusedRow(), GroupFocused(), SelectedRows()); });
    FNewRes1->setObjectName(QStringLiteral("Newres1"));
    FPopup1->addAction(tr("Change reservation..."), this, [this] { FXX.ChangeReservation(6, FocusedRow()); })
        ->setObjectName(QStringLiteral("Openres1"));
    // Opening a folio may leave a request for a reload behind, so the idle update looks for one
    // afterwards; the check-in item below does the same.
    FPopup1
        ->addAction(tr("Open folio..."), this,
                    [this] {
                        FXX.OpenFolio(FocusedRow());
                        ScheduleIdleUpdate();
                    })
        ->setObjectName(QStringLiteral("Openfolio1"));
    FNewResCheckin = FPopup1->addAction(tr("New res/checkin.."), this, [this] {
        FXX.NewResCheckin(FocusedRow());
        ScheduleIdleUpdate();
    });
    FNewResCheckin->setObjectName(QStringLiteral("Newrescheckin"));
    FPopup1->addAction(tr("Add new table line to existing res."), this, [this] { FXX.AddTableLine(FocusedRow()); })
        ->setObjectName(QStringLiteral("Addnewrestoexisting1"));
    FPopup1->addAction(tr("Check in table"), this, [this] { CheckInClick(); })
        ->setObjectName(QStringLiteral("mniCheckintable"));
    FPopup1->addSeparator();
    FPopup1->addAction(tr("Cancel reservation.."), this, [this] { FXX.CancelReservation(FocusedRow()); })
        ->setObjectName(QStringLiteral("Cancelreservation1"));
    FPopup1->addAction(tr("Undo Checkin..."), this, [this] { FXX.UndoCheckin(FocusedRow()); })
        ->setObjectName(QStringLiteral("UndoCheckin1"));
    FPopup1->addAction(tr("Full &Expand/Collapse"), this, [this] { FullExpandCollapse(); })
        ->setObjectName(QStringLiteral("FullExpandCollapse1"));
    FPopup1->addSeparator();
    FPopup1->addAction(tr("New table"), this, [this] { NewTableChair(false); })
        ->setObjectName(QStringLiteral("mniNewtable"));
    FPopup1->addAction(tr("Change table/chair..."), this, [this] { NewTableChair(true); })
        ->setObjectName(QStringLiteral("Edittablechair1"));
    FPopup1->addAction(tr("Delete table"), this, [this] { DeleteTableChair(); })
        ->setObjectName(QStringLiteral("mniDeleteTableChair"));
    const bool tableBooking = THotelSetupTX::SettingBool(hsTableBookingEnabled, 0);
    // One action each for a period and for a single day; toPeriod is captured by value, as the
    // tuple is gone when the action runs. Without table booking they are both hidden and disabled.
    for (const auto& [name, caption, toPeriod] :
         {std::tuple{"Copytablestoperiod1", QT_TR_NOOP("Copy tables to period..."), true},
          std::tuple{"Copytablestootherday1", QT_TR_NOOP("Copy tables to other day..."), false}}) {
        QAction* copy = FPopup1->addAction(tr(caption), this, [this, toPeriod] { CopyTables(toPeriod); });
        copy->setObjectName(QLatin1String(name));
        copy->setVisible(tableBooking);
        copy->setEnabled(tableBooking);
    }
    // Set anew each time the menu opens, because the day may have changed since. A day before the
    // system date takes no new reservation; the system date itself still does.
    connect(FGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& APos) {
        const bool past = FXX.Day() < THotelSetupMX::SystemDate();
        FNewRes1->setEnabled(!past);
        FNewResCheckin->setEnabled(!past);
        FPopup1->popup(FGrid1->viewport()->mapToGlobal(APos));
    });
    FPopup2 = new QMenu(this);
    FPopup2->setObjectName(QStringLiteral("PopupMenu2"));
    FPopup2
        ->addAction(tr("New reservation..."), this,
                    [this] { FXX.NewReservationNotAllocated(RowOf(FGrid2, FGrid2->currentIndex())); })
        ->setObjectName(QStringLiteral("MenuItem1"));
    FPopup2
        ->addAction(tr("Change reservation..."), this,
                    [this] { FXX.ChangeReservation(5, RowOf(FGrid2, FGrid2->currentIndex())); })
        ->setObjectName(QStringLiteral("MenuItem2"));
    connect(FGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& APos) { FPopup2->popup(FGrid2->viewport()->mapToGlobal(APos)); });
    // The column chooser of each grid's header.
    for (QTreeView* view : {FGrid1, FGrid2})
        connect(view->header(), &QWidget::customContextMenuRequested, this, [this, view](const QPoint& APos) {
            QMenu menu(this);
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                // The flag is set by the two set-up methods for columns that are hidden by the
                // set-up, so the user cannot bring those up.
                if (view->model()->headerData(column, Qt::Horizontal, Qt::UserRole + 1).toBool())
                    continue; // locked
                QAction* item = menu.addAction(view->model()->headerData(column, Qt::Horizontal).toString());
                item->setCheckable(true);
                item->setChecked(!view->isColumnHidden(column));
                // The column is captured by value; the menu lives on the stack, and its actions go
                // with it when exec() has returned.
                connect(item, &QAction::toggled, view,
                        [view, column](bool AChecked) { view->setColumnHidden(column, !AChecked); });
            }
            menu.exec(view->header()->mapToGlobal(APos));
        });
}

// Copies the three lists from FXX into the boxes, with FFilling up so that this does not start a
// load. A box's entries stand in the order of the list, which ReadChoices depends on.
void TTablesForm::FillChoices()
{
    FFilling = true;
    const auto fill = [](TCheckedComboBox* ABox, const QList<TTablesChoice>& AChoices) {
        QStringList texts;
        for (const TTablesChoice& choice : AChoices)
            texts << choice.Text;
        // The texts go in first, since SetChecked goes by the index of an entry that must already
        // exist; the header text comes last, when the ticks are known.
        ABox->SetItems(texts);
        for (int i = 0; i < AChoices.size(); ++i)
            ABox->SetChecked(i, AChoices[i].Checked);
        ABox->UpdateHeaderText();
    };
    fill(FHotelBox, FXX.Hotels);
    fill(FTableTypes, FXX.TableTypes);
    fill(FSeatings, FXX.Seatings);
    FHotelBox->setVisible(FXX.HotelBoxVisible());
    FSeatings->setVisible(FXX.SeatingsShown());
    FFilling = false;
}

// The way back from FillChoices, by index: entry 2 of the box is entry 2 of the list. It holds
// only while the boxes were filled from the present lists, so FillChoices must follow whenever FXX
// reloads its choices.
void TTablesForm::ReadChoices()
{
    for (int i = 0; i < FXX.Hotels.size(); ++i)
        FXX.Hotels[i].Checked = FHotelBox->GetChecked(i);
    for (int i = 0; i < FXX.TableTypes.size(); ++i)
        FXX.TableTypes[i].Checked = FTableTypes->GetChecked(i);
    for (int i = 0; i < FXX.Seatings.size(); ++i)
        FXX.Seatings[i].Checked = FSeatings->GetChecked(i);
}

// Ties the form to a calendar, or with null unties it. A valid day in FXX wins and is set in the
// calendar; without one the calendar's date is taken over. If FXX is on the 5th and the calendar
// on the 3rd, both end on the 5th.
void TTablesForm::SetMonthCalendar(THolidayCalendar* ACalendar)
{
    FMonthCalendar = ACalendar;
    if (!ACalendar)
        return;
    if (FXX.Day().isValid() && ACalendar->Date() != FXX.Day())
        ACalendar->SetDate(FXX.Day());
    // Reads the date back from the calendar, so FXX ends with what the calendar really shows.
    FXX.SetDay(ACalendar->Date());
}

// FXX turns the set into its text first, and the edit then shows that text; the edit's signal
// hands the same text to FXX once more.
void TTablesForm::SetSearchStatus(TReservationStatusSet AStatuses)
{
    FXX.SetSearchStatus(AStatuses);
    FStatus->setText(FXX.StatusText());
}

// Collects what the user has set, has FXX load, and then shows the note and the preview state. The
// rows themselves come in through the OnRestoreGridState hook.
void TTablesForm::LoadData(bool ALoadAvailableTables, bool ALoadUserSettings)
{
    // A calendar has the last word on the day; without one the day already in FXX stays, and the
    // system date is used when there is none.
    if (FMonthCalendar)
        FXX.SetDay(FMonthCalendar->Date());
    else if (!FXX.Day().isValid())
        FXX.SetDay(THotelSetupMX::SystemDate());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out, an exception from the load included;
    // otherwise the wait cursor would stay.
    struct TCursor {
        ~TCursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    ReadChoices();
    FXX.SearchFromTime = FFromTime->time();
    FXX.SearchToTime = FToTime->time();
    // An empty or non-numeric text gives 0.
    FXX.SearchPax = FPax->text().trimmed().toInt();
    FXX.LoadData(ALoadAvailableTables, ALoadUserSettings);
    FTableNote->setText(FXX.TableNote());
    // Once, after the first load: ApplyZoom sets column widths, and before a load there are no
    // columns to set.
    if (FFirstTime) {
        FFirstTime = false;
        ApplyZoom();
    }
    ApplyPreview();
}

void TTablesForm::HandleTimers(bool AEnable)
{
    FXX.HandleTimers(AEnable);
    UpdateTimerCaption();
    ScheduleIdleUpdate();
}

void TTablesForm::UpdateTimerCaption()
{
    // The caption names what a click will do, so it reads "Stop" while the timer runs. Without an
    // interval there is nothing to switch, and the button is hidden.
    FDisableTimer->setText(FXX.TimerRefresh()->isActive() ? tr("Stop autorefresh") : tr("Start autorefresh"));
    FDisableTimer->setVisible(FXX.TimerRefreshInterval() > 0);
}

void TTablesForm::ScheduleIdleUpdate()
{
    // The next idle moment reloads once when the timer or an action asked for it;
    // nothing interrupts a running handler.
    QTimer::singleShot(0, this, [this] {
        // Looked at when the idle moment comes, not when the update was scheduled. So it costs
        // next to nothing to call ScheduleIdleUpdate after an action that may not have asked for
        // anything.
        if (!FXX.RefreshDataNeeded())
            return;
        FXX.ActionUpdate();
        FTableNote->setText(FXX.TableNote());
    });
}

// Coming back to the window removes a hint left over from before and, if FReloadOnActivate is set,
// loads the day again.
bool TTablesForm::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::WindowActivate) {
        HideHint();
        if (FReloadOnActivate)
            LoadData();
    }
    return TUIsettingMDIForm::event(AEvent);
}

// ---------------------------------------------------------------- the grids

void TTablesForm::ReadTreeState()
{
    const QModelIndex current = FGrid1->currentIndex();
    if (current.isValid()) {
        const QModelIndex first = current.siblingAtColumn(0);
        TTablesNode node;
        node.Group = GroupOf(first);
        node.Row = RowOf(FGrid1, first);
        // A booking row has no group number of its own, so GroupOf gave -1 and the parent is
        // asked. Record 17 under group 2 becomes {2, 17}, the header of group 2 becomes {2, -1}.
        if (node.Row >= 0)
            node.Group = GroupOf(first.parent());
        FXX.SetFocusedNode(node);
    }
    // The row one pixel inside the viewport is the topmost visible one; an empty grid gives an
    // invalid index, and the old top node stays.
    const QModelIndex top = FGrid1->indexAt(QPoint(1, 1));
    if (top.isValid()) {
        TTablesNode node{GroupOf(top.siblingAtColumn(0)), RowOf(FGrid1, top)};
        if (node.Row >= 0)
            node.Group = GroupOf(top.parent());
        // The top is kept as a position among the visible nodes, and a negative position becomes
        // 0, the first row.
        FXX.SetTopNode(std::max(0, FXX.NodeIndex(node)));
    }
}

// Rebuilds both models from the lists in FXX, then widths, sums, opened groups, focus and scroll
// position. Items and indexes taken before this call are gone afterwards.
void TTablesForm::FillModels()
{
    FFilling = true;
    TRowSet* list = FXX.List();
    TRowSet* lower = FXX.ListNotAllocated();
    const auto header = [](QStandardItemModel* AModel, const QStringList& AFields) {
        // clear() throws away the headers with the rows, so captions and field names are set
        // again, and the set-up methods have to run again after it.
        AModel->clear();
        AModel->setColumnCount(static_cast<int>(AFields.size()));
        for (int c = 0; c < AFields.size(); ++c) {
            AModel->setHeaderData(c, Qt::Horizontal, Caption(AFields[c]));
            // The field name is what RowField, the delegate, the footers and the saved layout look
            // a column up by; without it they find nothing.
            AModel->setHeaderData(c, Qt::Horizontal, AFields[c], Qt::UserRole);
        }
    };
    const auto rowItems = [](TRowSet* ARows, int ARow, const QStringList& AFields, bool AUpper) {
        QList<QStandardItem*> items;
        const int colourField = ARows->FieldIndex(QStringLiteral("Color"));
        // A list without the field Color gives 0, which counts as no colour.
        const int colour = colourField >= 0 ? ARows->ValueInRow(ARow, colourField).toInt() : 0;
        for (int c = 0; c < AFields.size(); ++c) {
            QVariant value = ARows->ValueInRow(ARow, ARows->FieldIndex(AFields[c]));
            auto* item = new QStandardItem;
            // An amount is written with two decimals in the local format; a null balance stays
            // empty so that it is not read as 0.00.
            if (value.canConvert<TCurrency>() && AFields[c] == QLatin1String("Balance"))
                item->setText(value.isNull() ? QString()
                                             : QLocale().toString(value.value<TCurrency>().ToDouble(), 'f', 2));
            else
                item->setText(value.toString());
            // Set on each cell of the row, though RowOf reads the first; the number is the record
            // in the list and not the position in the group.
            item->setData(ARow, kRowRole);
            // Alternating rows; the table's own colour on its number, chair and type.
            QColor background = ARow % 2 ? kLightGrey : QColor(Qt::white);
            // The number holds red in its lowest byte, then green, then blue: 33023 is 0x80FF and
            // gives red 255, green 128, blue 0, an orange. Zero or less keeps the alternating
            // shade.
            if (AUpper && colour > 0
                && (AFields[c] == QLatin1String("Number") || AFields[c] == QLatin1String("ChairNumber")
                    || AFields[c] == QLatin1String("Type") || AFields[c] == QLatin1String("LastKitchenNote")))
                background = QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
            item->setBackground(background);
            items << item;
        }
        return items;
    };
    const QStringList upperFields = FieldsOf(list, std::begin(kAllocated), std::end(kAllocated));
    header(FModel1, upperFields);
    if (list && list->Active()) {
        const QList<TTablesGroup>& groups = FXX.Groups();
        for (int g = 0; g < groups.size(); ++g) {
            // A group is a single item in the first column; ApplyTreeState lets it span the row.
            auto* group = new QStandardItem(FXX.GroupCaption(g));
            group->setData(g, kGroupRole);
            QFont font = group->font();
            font.setBold(true);
            group->setFont(font);
            // A group lists record numbers of the common list, so its rows need not be neighbours
            // there.
            for (int row : groups[g].Rows)
                group->appendRow(rowItems(list, row, upperFields, true));
            FModel1->appendRow(group);
        }
    }
    const QStringList lowerFields = FieldsOf(lower, std::begin(kNotAllocated), std::end(kNotAllocated));
    header(FModel2, lowerFields);
    // No groups here, so a row's position in the lower grid is also its record number.
    if (lower && lower->Active())
        for (int row = 0; row < lower->RecordCount(); ++row)
            FModel2->appendRow(rowItems(lower, row, lowerFields, false));
    SetupGridAllocated();
    SetupGridUnAllocated();
    // The footers' sums.
    const auto sums = [](TRowSet* ARows, std::initializer_list<const char*> AFields) {
        QHash<QString, QString> out;
        if (!ARows || !ARows->Active())
            return out;
        for (const char* name : AFields) {
            // A field the list does not have gets no sum, and the footer leaves its place empty.
            const int field = ARows->FieldIndex(QLatin1String(name));
            if (field < 0)
                continue;
            // Runs over the whole list, so rows in closed groups count too and the sum does not
            // change when a group is closed.
            double sum = 0;
            for (int row = 0; row < ARows->RecordCount(); ++row) {
                const QVariant value = ARows->ValueInRow(row, field);
                sum += value.canConvert<TCurrency>() && QLatin1String(name) == QLatin1String("Balance")
                           ? value.value<TCurrency>().ToDouble()
                           : value.toDouble();
            }
            out.insert(QLatin1String(name), QLatin1String(name) == QLatin1String("Balance")
                                                ? QLocale().toString(sum, 'f', 2)
                                                : QString::number(qRound(sum)));
        }
        return out;
    };
    FFooter1->Sums = sums(list, {"Balance", "IsOpenTable", "Adults", "Children1", "Children2"});
    FFooter2->Sums = sums(lower, {"Adults", "Children1", "Children2"});
    FFooter1->update();
    FFooter2->update();
    // While FFilling is still set: restoring the groups fires the expanded and collapsed signals,
    // and their handlers would otherwise write into FXX during the loop that reads from it.
    ApplyTreeState();
    FFilling = false;
}

// Puts back what ReadTreeState saved, in a fixed order: groups first, then focus, then scroll
// position. Each step can move the view, so the scroll position comes last.
void TTablesForm::ApplyTreeState()
{
    for (int g = 0; g < FModel1->rowCount(); ++g) {
        const QModelIndex group = FModel1->index(g, 0);
        // The view loses the span when the rows are rebuilt, so it is set after each refill.
        FGrid1->setFirstColumnSpanned(g, QModelIndex(), true);
        FGrid1->setExpanded(group, FXX.IsExpanded(g));
    }
    const TTablesNode focused = FXX.FocusedNode();
    // The new list may have fewer groups than the old one; a focus on a group that is gone is
    // dropped.
    if (focused.Group >= 0 && focused.Group < FModel1->rowCount()) {
        const QModelIndex group = FModel1->index(focused.Group, 0);
        QModelIndex target = group;
        if (focused.Row >= 0) {
            // Turns the record number back into a position: record 17 in a group with the rows 4,
            // 17, 20 is child 1. A record that has left the group gives -1 and an invalid index,
            // and the grid is then left without a current row.
            const int child = static_cast<int>(FXX.Groups()[focused.Group].Rows.indexOf(focused.Row));
            target = FModel1->index(child, 0, group);
        }
        FGrid1->setCurrentIndex(target);
    }
    const QList<TTablesNode> nodes = FXX.VisibleNodes();
    // The saved position is checked against the nodes visible now, because there may be fewer
    // after a load.
    if (FXX.TopNode() >= 0 && FXX.TopNode() < nodes.size()) {
        const TTablesNode top = nodes[FXX.TopNode()];
        QModelIndex index = FModel1->index(top.Group, 0);
        if (top.Row >= 0)
            index = FModel1->index(static_cast<int>(FXX.Groups()[top.Group].Rows.indexOf(top.Row)), 0, index);
        FGrid1->scrollTo(index, QAbstractItemView::PositionAtTop);
    }
}

// Gives the upper grid's columns their widths and hides the ones not wanted. Needed after each
// refill and whenever the zoom changes, because the width depends on FZoomed.
void TTablesForm::SetupGridAllocated()
{
    QStandardItemModel* model = FModel1;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString field = model->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
        int width = 0;
        bool listed = false;
        for (const TColumnSetup& column : kAllocated)
            if (field == QLatin1String(column.Field)) {
                width = column.Width;
                listed = true;
            }
        // Conditions that change at run time override the table's width; the hotel column, for
        // one, goes when there is no hotel box to choose from.
        if (field == QLatin1String("HotelName") && !FXX.HotelBoxVisible())
            width = kHidden;
        if (field == QLatin1String("TableName") && !FXX.ShowTableName)
            width = kHidden;
        // The kitchen columns only while a table has an active kitchen note.
        if (field.startsWith(QLatin1String("LastKitchen")) && !FXX.ActiveKitchenNotesExists())
            width = kHidden;
        // A field the table does not name is shown with a medium width, so a new field of the list
        // comes up without a change here.
        if (!listed)
            width = 60;
        // Whole-number arithmetic: 25 becomes 33 in the normal layout and 37 in the zoomed one. A
        // hidden column keeps its width untouched.
        if (width > 0)
            FGrid1->setColumnWidth(c, FZoomed ? width * 3 / 2 : width * 4 / 3);
        FGrid1->setColumnHidden(c, width < 1);
        // The locked flag: the column chooser leaves such a column out, and ReadProperties does
        // not let a saved layout show it.
        model->setHeaderData(c, Qt::Horizontal, width < 1, Qt::UserRole + 1);
    }
}

void TTablesForm::SetupGridUnAllocated()
{
    QStandardItemModel* model = FModel2;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString field = model->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
        // Starting from 60 covers the fields the table does not name; a match replaces it.
        int width = 60;
        for (const TColumnSetup& column : kNotAllocated)
            if (field == QLatin1String(column.Field))
                width = column.Width;
        if (field == QLatin1String("HotelName") && !FXX.HotelBoxVisible())
            width = kHidden;
        if (width > 0)
            FGrid2->setColumnWidth(c, FZoomed ? width * 3 / 2 : width * 4 / 3);
        FGrid2->setColumnHidden(c, width < 1);
        model->setHeaderData(c, Qt::Horizontal, width < 1, Qt::UserRole + 1);
    }
}

// The text for a cell whose content does not fit, else empty. Group rows and the space below the
// rows give none.
QString TTablesForm::HintAt(QTreeView* AGrid, const QPoint& APos) const
{
    const QModelIndex index = AGrid->indexAt(APos);
    if (RowOf(AGrid, index) < 0)
        return {};
    // These columns show a picture, not their text.
    const QString field = AGrid->model()->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString();
    if (field == QLatin1String("TableStatus") || field == QLatin1String("Smoker"))
        return {};
    const QString text = index.data().toString();
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(AGrid->font());
    // The 5 pixels stand for the cell's inner margins: a text 40 wide in a cell 44 wide is longer
    // than 39 and gets a hint.
    return metrics.horizontalAdvance(text) > AGrid->visualRect(index).width() - 5 ? text : QString();
}

void TTablesForm::UpdateHint(QTreeView* AGrid, const QPoint& APos)
{
    const QModelIndex index = AGrid->indexAt(APos);
    // Within the same cell the hint stays as it is: no flicker.
    if (AGrid == FHintGrid && index == FHintIndex)
        return;
    // Remembered before it is known whether there is a text, so that a cell without a hint is not
    // measured again at each move either.
    FHintGrid = AGrid;
    FHintIndex = index;
    const QString text = HintAt(AGrid, APos);
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QRect cell = AGrid->visualRect(index);
    // The cell's rectangle goes along so that Qt takes the hint away by itself once the mouse
    // leaves the cell.
    QToolTip::showText(AGrid->viewport()->mapToGlobal(cell.topLeft() - QPoint(1, 1)), text, AGrid->viewport(), cell);
}

void TTablesForm::HideHint()
{
    // Forgetting the cell matters as much as hiding the text: with the old cell still remembered,
    // the next move over it would show nothing.
    FHintGrid = nullptr;
    FHintIndex = QPersistentModelIndex();
    QToolTip::hideText();
}

// Opens or closes a group after a press on it; the signals of the grid carry the new state to FXX.
// The group becomes the current row, which the actions take as "the group is focused".
void TTablesForm::ToggleGroup(const QModelIndex& AGroup)
{
    FGrid1->setCurrentIndex(AGroup);
    if (FGrid1->isExpanded(AGroup)) {
        FGrid1->collapse(AGroup);
        return;
    }
    FGrid1->expandRecursively(AGroup);
    const int children = FModel1->rowCount(AGroup);
    // The last child is brought into view first and the group row after it: as much of the group
    // as fits is visible, and where it does not fit, the group row wins.
    if (children > 0)
        FGrid1->scrollTo(FModel1->index(children - 1, 0, AGroup));
    FGrid1->scrollTo(AGroup);
}

void TTablesForm::FullExpandCollapse()
{
    // FXX decides whether the groups open or close; the grid then follows group by group.
    FXX.FullExpandCollapse();
    for (int g = 0; g < FModel1->rowCount(); ++g)
        FGrid1->setExpanded(FModel1->index(g, 0), FXX.IsExpanded(g));
}

void TTablesForm::ExpandAll(bool AExpand)
{
    for (int g = 0; g < FModel1->rowCount(); ++g)
        FGrid1->setExpanded(FModel1->index(g, 0), AExpand);
}

// The record number behind an index of either grid. Any cell of the row will do, because column 0
// is asked; an invalid index and a group row give -1, which callers use as "no booking".
int TTablesForm::RowOf(QTreeView* AGrid, const QModelIndex& AIndex) const
{
    if (!AIndex.isValid())
        return -1;
    const QVariant row = AGrid->model()->index(AIndex.row(), 0, AIndex.parent()).data(kRowRole);
    return row.isValid() ? row.toInt() : -1;
}

// The group number behind an index, or -1 for a booking row or an invalid index. It reads FModel1,
// so pass it indexes of the upper grid only. For a booking ask its parent.
int TTablesForm::GroupOf(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid())
        return -1;
    const QVariant group = FModel1->index(AIndex.row(), 0, AIndex.parent()).data(kGroupRole);
    return group.isValid() ? group.toInt() : -1;
}

// -1 when nothing or a group row is focused, so a caller must be ready for that.
int TTablesForm::FocusedRow() const
{
    return RowOf(FGrid1, FGrid1->currentIndex());
}

bool TTablesForm::GroupFocused() const
{
    return FGrid1->currentIndex().isValid() && GroupOf(FGrid1->currentIndex()) >= 0;
}

// The selected bookings of the upper grid as record numbers. A selected group row is left out and
// does not stand for its bookings; SelectedNodes keeps such rows.
QList<int> TTablesForm::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : FGrid1->selectionModel()->selectedRows())
        if (const int row = RowOf(FGrid1, index); row >= 0)
            rows << row;
    return rows;
}

bool TTablesForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The grids tell of their set-up while they are being made.
    if (!FGrid1 || !FGrid2)
        return TUIsettingMDIForm::eventFilter(AWatched, AEvent);
    // Typed letters go through StatusKey with three outcomes: a null answer swallows the key, a
    // changed letter is inserted in place of the typed one, and an unchanged letter goes on to the
    // edit as usual.
    if (AWatched == FStatus && AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        const QString text = key->text();
        // Keys without a text, such as the arrows, and Enter and Backspace must reach the edit
        // untouched.
        if (text.size() == 1 && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter
            && key->key() != Qt::Key_Backspace) {
            const QChar accepted = TTablesXX::StatusKey(FStatus->text(), text.at(0));
            if (accepted.isNull())
                return true;
            if (accepted != text.at(0)) {
                FStatus->insert(QString(accepted));
                return true;
            }
        }
    }
    if ((AWatched == FGrid1 || AWatched == FGrid2) && AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FXX.DblClick(FocusedRow());
            return true;
        }
    }
    // Asked before the mouse handling; it answers true when the event was a drag over one of the
    // form's targets, whether the drop is accepted or refused.
    if (HandleDrag(AWatched, AEvent))
        return true;
    // The cell hints: the whole text of a cut cell.
    for (QTreeView* view : {FGrid1, FGrid2}) {
        if (AWatched != view->viewport())
            continue;
        // With a button held down the user is selecting or dragging, and a hint would be in the
        // way.
        if (AEvent->type() == QEvent::MouseMove && !static_cast<QMouseEvent*>(AEvent)->buttons())
            UpdateHint(view, static_cast<QMouseEvent*>(AEvent)->position().toPoint());
        else if (AEvent->type() == QEvent::Leave && view == FGrid1)
            HideHint();
        else if (AEvent->type() == QEvent::ToolTip)
            return true; // the hint is shown on moving, not after a pause
    }
    if (AWatched == FGrid1->viewport() && AEvent->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(AEvent);
        const QModelIndex index = FGrid1->indexAt(mouse->position().toPoint());
        // The press ends here, so the view does not handle it a second time and undo the toggle or
        // start a drag of the group.
        if (mouse->button() == Qt::LeftButton && GroupOf(index) >= 0) {
            ToggleGroup(index.siblingAtColumn(0));
            return true;
        }
        if (mouse->button() == Qt::LeftButton && index.isValid() && RowOf(FGrid1, index) >= 0) {
            const QString caption = FModel1->headerData(index.column(), Qt::Horizontal).toString();
            // The header captions come from Caption() in the same translation context as tr(), so
            // both sides agree in the user's language. Changing one of these two captions in the
            // column table also means changing it here.
            if (caption == tr("Status") || caption == tr("Table")) {
                // The press is swallowed, so the view would not move the focus itself; it is done
                // here before FXX acts on the row.
                FGrid1->setCurrentIndex(index);
                FXX.StatusCellClick(RowOf(FGrid1, index), caption == tr("Table"));
                ScheduleIdleUpdate();
                return true;
            }
        }
    }
    return TUIsettingMDIForm::eventFilter(AWatched, AEvent);
}

// ---------------------------------------------------------------- drag and drop

int TTablesForm::GridTag(const QMimeData* AData) const
{
    if (!AData || !AData->hasFormat(QLatin1String(kRowsMimeType)))
        return 0;
    const QList<QByteArray> parts = AData->data(QLatin1String(kRowsMimeType)).split(':');
    // The form is cast to QObject first because the model wrote the address of a QObject pointer;
    // with several base classes the addresses could differ.
    if (parts.size() != 2 || parts[1].toULongLong() != quintptr(static_cast<const QObject*>(this)))
        return 0;
    const int tag = parts[0].toInt();
    return tag == TTablesXX::kAllocatedGrid || tag == TTablesXX::kNotAllocatedGrid ? tag : 0;
}

// The drag's data names no row, so the current row of the source grid stands for the dragged one;
// -1 when that is no booking.
int TTablesForm::SourceRow(int ATag) const
{
    QTreeView* grid = ATag == TTablesXX::kNotAllocatedGrid ? FGrid2 : FGrid1;
    return RowOf(grid, grid->currentIndex());
}

// Answers drags over the legend, the upper and the lower grid. Each target asks FXX whether it
// accepts and prepares the matching action; the action runs on a drop alone, while entering and
// moving merely set the cursor. False means the event is not for this method.
bool TTablesForm::HandleDrag(QObject* AWatched, QEvent* AEvent)
{
    const QEvent::Type type = AEvent->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Enter and move events derive from QDropEvent, so one cast serves the three types let through
    // above.
    auto* drop = static_cast<QDropEvent*>(AEvent);
    const int source = GridTag(drop->mimeData());
    const int row = SourceRow(source);
    bool accepted = false;
    std::function<void()> action;
    const QVariant status = AWatched->property(kDropStatus);
    if (status.isValid()) {
        // Several bookings count as dragged when more than one is selected or a group has the
        // focus; from the lower grid it is a single row.
        const bool several = source == TTablesXX::kAllocatedGrid && (SelectedRows().size() > 1 || GroupFocused());
        const auto target = TReservationStatus(status.toInt());
        accepted = FXX.AcceptsStatusDrop(source, row, several, target);
        // Source, row and target are captured now, as the event is gone when the action runs; the
        // selection is read at that later time.
        action = [this, source, row, target] { FXX.StatusDrop(source, row, SelectedRows(), GroupFocused(), target); };
    } else if (AWatched == FGrid1->viewport()) {
        // -1 over a group row or empty space; FXX decides what to make of it.
        const int target = RowOf(FGrid1, FGrid1->indexAt(drop->position().toPoint()));
        accepted = FXX.AcceptsTableDrop(source, row, target);
        action = [this, source, row, target] { FXX.DropOnTable(source, row, target); };
    } else if (AWatched == FGrid2->viewport()) {
        accepted = FXX.AcceptsUnallocatedDrop(source, row);
        action = [this, source, row] { FXX.DropOnUnallocated(source, row); };
    } else {
        return false;
    }
    if (!accepted) {
        // Refused but still handled: returning true keeps the grid's own drag code from answering
        // the event differently.
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // The drop's own work runs once the drag has ended.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, action);
    return true;
}

bool TTablesForm::OwnsDrag(const QMimeData* AData) const
{
    return GridTag(AData) != 0;
}

// Moves the dragged bookings to another day, all selected ones or else the focused one. A drag
// that is not from this form has tag 0 and does nothing.
void TTablesForm::MoveSelectedToDay(const QMimeData* AData, const QDate& ADay)
{
    const int tag = GridTag(AData);
    if (tag == TTablesXX::kAllocatedGrid) {
        QList<int> rows = SelectedRows();
        if (rows.isEmpty() && FocusedRow() >= 0)
            rows << FocusedRow();
        FXX.MoveRowsToDay(tag, rows, ADay);
    } else if (tag == TTablesXX::kNotAllocatedGrid) {
        QList<int> rows;
        for (const QModelIndex& index : FGrid2->selectionModel()->selectedRows())
            rows << RowOf(FGrid2, index);
        if (rows.isEmpty() && SourceRow(tag) >= 0)
            rows << SourceRow(tag);
        FXX.MoveRowsToDay(tag, rows, ADay);
    }
}

// ---------------------------------------------------------------- the selection's actions

QList<TTablesNode> TTablesForm::SelectedNodes() const
{
    QList<TTablesNode> nodes;
    for (const QModelIndex& index : FGrid1->selectionModel()->selectedRows()) {
        if (const int group = GroupOf(index); group >= 0)
            nodes << TTablesNode{group, -1};
        else if (const int row = RowOf(FGrid1, index); row >= 0)
            nodes << TTablesNode{GroupOf(index.parent()), row};
    }
    if (nodes.isEmpty() && GroupFocused())
        nodes << TTablesNode{GroupOf(FGrid1->currentIndex()), -1};
    return nodes;
}

// Two ways: several bookings or a group go through CheckInSelected, a single booking through
// CheckIn.
void TTablesForm::CheckInClick()
{
    if (SelectedRows().size() > 1 || GroupFocused()) {
        FXX.CheckInSelected(SelectedNodes(), GroupFocused());
        // The selection is cleared below, so the mark button must offer marking again; its caption
        // is what MarkAll goes by.
        FMarkAll->setText(tr("&Mark all"));
        FGrid1->clearSelection();
        return;
    }
    FXX.CheckIn(FocusedRow(), GroupFocused(), static_cast<int>(SelectedRows().size()));
    FillModels();
}

void TTablesForm::PrechargeSelectedReservations()
{
    // The main window when there is one, otherwise this form; the cast gives both branches one
    // type.
    FXX.PreChargeCenter = TTForm::MainWindow() ? static_cast<QObject*>(TTForm::MainWindow()) : this;
    FXX.PrechargeSelectedReservations(SelectedNodes(), GroupFocused());
}

void TTablesForm::MarkAll()
{
    // The caption is the state, compared in translated form, so this text must equal the one given
    // in BuildControls and CheckInClick.
    if (FMarkAll->text() == tr("&Mark all")) {
        // Before selectAll, which takes only rows the tree has laid out; bookings in closed groups
        // would be missed.
        FGrid1->expandAll();
        FGrid1->selectAll();
        FMarkAll->setText(tr("Un&mark all"));
    } else {
        FGrid1->clearSelection();
        FMarkAll->setText(tr("&Mark all"));
    }
}

void TTablesForm::ShowProgress(const QString& ACaption)
{
    // The splash is made at the first need and then used again, so what an earlier run left in it
    // is cleared below.
    if (!FProgress) {
        FProgress = new TOrvantaSplash(this);
        FProgress->SetCaptionColors(QColor(0xC0, 0x00, 0x79), Qt::white); // the system's purple
    }
    FProgress->Clear();
    FProgress->SetShowGauge(false);
    FProgress->SetCenterOver(this);
    FProgress->SetCaption(ACaption);
    FProgress->show();
    // Painted at once: the work that follows may keep the event loop waiting, and the splash would
    // come up empty.
    FProgress->repaint();
}

// ---------------------------------------------------------------- dialogs

void TTablesForm::SelectStatuses()
{
    TResSelectStatusForm dialog(this);
    TReservationStatusSet defaults;
    // Counts through the enumeration, so the defaults are the statuses that stand from rsConfirmed
    // to rsInhouse in its order.
    for (int status = rsConfirmed; status <= rsInhouse; ++status)
        defaults.Include(TReservationStatus(status));
    dialog.SetDefaultCheckedButtons(defaults);
    dialog.CheckedButtons = FXX.StatusSet();
    if (dialog.ShowModal() != mrOk)
        return;
    // Setting the text also sets the status in FXX through textChanged, so the load below already
    // uses the new choice.
    FStatus->setText(TTablesXX::LettersOf(dialog.CheckedButtons));
    FStatus->selectAll();
    LoadData();
}

// Takes the two times as proposals and returns the chosen ones in the same variables. On cancel it
// gives false and leaves both untouched.
bool TTablesForm::AskTimes(QString& AStartTime, QString& AEndTime)
{
    TFormSpecStartTime dialog(this);
    dialog.SetFromVendrix(true);
    dialog.SetShowEndTime(true);
    dialog.SetStartDate(FXX.Day());
    dialog.EdStartTime->setText(AStartTime);
    dialog.edEndTime->setText(AEndTime);
    if (dialog.ShowModal() != mrOk)
        return false;
    AStartTime = dialog.ChosenStartTime();
    AEndTime = dialog.ChosenEndTime();
    return true;
}

void TTablesForm::EditTableNote()
{
    QString note = FXX.TableNote();
    if (QWidget* form = TFormRegistry::Create(QStringLiteral("TfrmSalesNote"), this)) {
        if (auto* dialog = qobject_cast<TfrmSalesNote*>(form)) {
            TFolioNotes notes;
            // The note is stored as one text with carriage returns between its lines: "A", a
            // return and "B" become two lines here and are joined the same way after OK.
            notes.Sections = {{tr("Table note: "), note.split(QLatin1Char('\r'))}};
            dialog->SetIncludeProducts(false);
            // The dialog gets a pointer and not a copy, so notes has to live until the dialog is
            // done.
            dialog->SetNote(&notes);
            dialog->HideColorButtons();
            if (dialog->ShowModal() == mrOk && !notes.Sections.isEmpty())
                note = notes.Sections.first().Lines.join(QLatin1Char('\r'));
        }
        // The form was made by name and belongs to this method, also if it proved to be of another
        // class.
        delete form;
    }
    // After a cancel, or without a dialog, note still holds the old text, so nothing changes in
    // it.
    FXX.SetTableNote(note);
    FTableNote->setText(note);
}

// Opens the booking window for a request from FXX. The fields of its rules are filled before
// OpenBooking, in both branches below, as that call starts from them.
void TTablesForm::ShowReservationForm(const TTableReservationRequest& ARequest)
{
    auto* form = qobject_cast<TNewTableBookForm*>(TFormRegistry::Create(QStringLiteral("TNewTableBookForm"), nullptr));
    if (!form)
        return;
    TTableBookXX& booking = form->XX();
    booking.Referencenumber = ARequest.ReferenceNumber;
    booking.GuestNumber = ARequest.GuestNumber;
    booking.HotelNumber = ARequest.HotelNumber;
    // The customer number is returned through the second argument.
    TCustomerFX::GetCustomerNumberFromHotelNumber(ARequest.HotelNumber, booking.HotelCustomerNumber);
    booking.FormState = ARequest.NewRes ? rInsert : rEdit;
    booking.SetReservationStatus(ARequest.Status);
    booking.AddNewTableLineToExistingRes = ARequest.AddNewTableLineToExistingRes;
    booking.TableNumbers = ARequest.TableNumbers;
    booking.DefaultStartTime = ARequest.DefaultStartTime;
    booking.DefaultEndTime = ARequest.DefaultEndTime;
    booking.TableTypeNumber = ARequest.TableTypeNumber;
    booking.TableNumber = ARequest.TableNumber;
    booking.ScrTableNumber = ARequest.ScrTableNumber;
    booking.StartDate = ARequest.StartDate;
    booking.SeatingStart = ARequest.SeatingStart;
    booking.SeatingEnd = ARequest.SeatingEnd;
    form->SetCallingForm(this);
    // The form is made without a parent and this method keeps no pointer to it, so closing it is
    // what frees it.
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The document area the overview lives in, else the main window's.
    QMdiSubWindow* own = TTForm::MdiSubWindow(this);
    QMdiArea* area = own ? own->mdiArea() : TTForm::MdiArea(TTForm::MainWindow());
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        form->OpenBooking();
        sub->showMaximized();
        area->setActiveSubWindow(sub);
    } else {
        form->OpenBooking();
        form->show();
    }
}

void TTablesForm::ShowTableReservation(int AReferenceNumber, int AGuestNumber)
{
    // The focused row goes along with the numbers given by the caller; it may be -1.
    FXX.ShowReservation(TTablesXX::kAllocatedGrid, FocusedRow(), AReferenceNumber, AGuestNumber, false, true);
}

// ---------------------------------------------------------------- layout

void TTablesForm::SetZoomed(bool AValue)
{
    FZoomed = AValue;
    ApplyZoom();
}

// Sets fonts, row heights, button sizes and column widths for the normal or the large layout.
// Sizes are worked out from fixed numbers and not from the present ones, so calling it twice does
// no harm.
void TTablesForm::ApplyZoom()
{
    QFont font = FGrid1->font();
    font.setPointSize(FZoomed ? 12 : 9);
    font.setBold(FZoomed);
    // Asked from the style and not from the scroll bar, whose width may already be three times as
    // large.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (QTreeView* view : {FGrid1, FGrid2}) {
        view->setFont(font);
        view->setIconSize(QSize(FZoomed ? 32 : 16, FZoomed ? 32 : 16));
        // A dynamic_cast, because the delegate class has no Q_OBJECT and qobject_cast would not
        // work on it.
        if (auto* delegate = dynamic_cast<TTablesDelegate*>(view->itemDelegate()))
            delegate->SetRowHeight(FZoomed ? 36 : 18);
        view->verticalScrollBar()->setFixedWidth(FZoomed ? scrollBar * 3 : scrollBar);
        // Has the view measure its rows again with the new height.
        view->doItemsLayout();
    }
    if (auto* splitter = qobject_cast<QSplitter*>(FLower->parentWidget()))
        splitter->setHandleWidth(FZoomed ? 16 : 8);
    // The toolbar: 60 high with the search row or the seatings, else 30.
    QWidget* toolbar = FStatus->parentWidget();
    // isVisibleTo also gives the right answer while the form itself is not shown yet, when
    // isVisible would say no.
    const int toolbarHeight = FSearchBar->isVisibleTo(this) || FSeatings->isVisibleTo(this) ? 60 : 30;
    // 21 in the normal layout; zoomed, 60 / 2 = 30 for the high toolbar and 30 - 2 = 28 for the
    // low one.
    const int buttonSize = !FZoomed ? 21 : toolbarHeight == 60 ? toolbarHeight / 2 : toolbarHeight - 2;
    // Direct children only, so that buttons inside the combo boxes and other controls keep their
    // size.
    for (QAbstractButton* button : toolbar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        button->setFixedHeight(buttonSize);
    // Square, or as wide as a caption in the user's language needs ("Arr").
    for (const char* name : {"sbSelectStatuses", "sbNote1", "sbNote2", "sbNote3", "sbArrangementLines"})
        if (auto* square = toolbar->findChild<QAbstractButton*>(QLatin1String(name)))
            square->setFixedWidth(std::max(buttonSize, square->fontMetrics().horizontalAdvance(square->text()) + 6));
    if (QLayout* bar = toolbar->layout())
        bar->setSpacing(FZoomed ? 1 : 3);
    QFont large = this->font();
    large.setPointSize(12);
    large.setBold(true);
    FStatus->setFixedWidth(FZoomed ? 100 : 48);
    FStatus->setFont(FZoomed ? large : this->font());
    FTableTypes->setFixedWidth(FZoomed ? 100 : 68);
    QFont types = this->font();
    types.setPointSize(FZoomed ? 16 : 8);
    FTableTypes->setFont(types);
    for (QTimeEdit* edit : {FFromTime, FToTime}) {
        edit->setFixedWidth(FZoomed ? 75 : 50);
        edit->setFont(FZoomed ? large : this->font());
    }
    FPax->setFont(types);
    if (auto* find = FSearchBar->findChild<QPushButton*>(QStringLiteral("bbSearch")))
        find->setFixedHeight(FZoomed ? buttonSize - 2 : 21);
    // The widths depend on the zoom. This also puts the set-up's widths and hidden columns back,
    // so a saved layout has to be applied after it.
    SetupGridAllocated();
    SetupGridUnAllocated();
}

void TTablesForm::ApplyPreview()
{
    // One button at most can match the tag, and the others come up. setChecked does not fire
    // clicked, so this does not call back into SetPreview.
    for (QToolButton* button : FPreviewButtons)
        button->setChecked(button->property("Tag").toInt() == FXX.PreviewTag());
    // The rows' height follows the preview line.
    for (QTreeView* view : {FGrid1, FGrid2}) {
        view->doItemsLayout();
        view->viewport()->update();
    }
}

QString TTablesForm::PreviewOf(const QModelIndex& AIndex) const
{
    return RowField(AIndex, FXX.PreviewField());
}

void TTablesForm::ApplyModuleColors()
{
    // The inherited colours first, then the grids' own on top; the other way round they would be
    // overwritten.
    TUIsettingMDIForm::ApplyModuleColors();
    for (QTreeView* view : {FGrid1, FGrid2}) {
        // The method may run before the grids are made, and is then done after the inherited part.
        if (!view)
            continue;
        QPalette palette = view->palette();
        palette.setColor(QPalette::Highlight, kSlateBlue);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, kSlateBlue);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        view->setPalette(palette);
        QPalette header = view->header()->palette();
        header.setColor(QPalette::Button, palette.color(QPalette::Window));
        header.setColor(QPalette::ButtonText, palette.color(QPalette::WindowText));
        view->header()->setPalette(header);
    }
}

// Takes the large layout from the terminal and the setting again, over a choice made with the zoom
// button, and fits the lower panel to its rows.
void TTablesForm::SetFormComponents()
{
    FZoomed = FTablet || THotelSetupTX::SettingInt(hsTableBookingNewUseLargeGridSize, 0) != 0;
    ApplyZoom();
    const int rows = FXX.ListNotAllocated() ? std::min(FXX.ListNotAllocated()->RecordCount(), 15) : 0;
    // No rows give 150 and one row gives 168; with two the sum is 186, and the limit of 175
    // applies from there on.
    FLower->resize(FLower->width(), std::min(175, rows * 18 + 30 + 120));
}

// Writes the heights, the zoom and the columns of both grids. The columns are saved by field name,
// so a layout still fits when the list's fields come in another order.
void TTablesForm::SaveProperties(TIniText& APSFile, const QString& AKey)
{
    APSFile.WriteInteger(AKey, QStringLiteral("dxDBGrid1Height"), FGrid1->height());
    APSFile.WriteInteger(AKey, QStringLiteral("dxDBGrid2Height"), FLower->height());
    APSFile.WriteBool(AKey, QStringLiteral("Zoomed"), FZoomed);
    for (QTreeView* view : {FGrid1, FGrid2}) {
        const QString section = AKey + QStringLiteral("\\GridLayout") + view->objectName();
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QString field = view->model()->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
            // A hidden column has width 0 here, and ReadProperties passes over that value when
            // reading.
            APSFile.WriteInteger(section, field + QStringLiteral(".Width"), view->columnWidth(c));
            APSFile.WriteBool(section, field + QStringLiteral(".Visible"), !view->isColumnHidden(c));
        }
    }
}

// The counterpart of SaveProperties. It goes through the columns the grids have at this moment, so
// before the first load there are none and no column layout is applied.
void TTablesForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    // Before the columns: ApplyZoom sets widths and visibility from the set-up and would wipe out
    // the saved ones.
    SetZoomed(APSFile.ReadBool(AKey, QStringLiteral("Zoomed"), FZoomed));
    // The saved heights of the two grids, in the proportion they were saved.
    const int upper = APSFile.ReadInteger(AKey, QStringLiteral("dxDBGrid1Height"), 0);
    const int lower = APSFile.ReadInteger(AKey, QStringLiteral("dxDBGrid2Height"), 0);
    // Both heights must be known; with one missing or 0 the splitter keeps its own division.
    if (auto* splitter = qobject_cast<QSplitter*>(FLower->parentWidget()); splitter && upper > 0 && lower > 0)
        splitter->setSizes({upper, lower});
    for (QTreeView* view : {FGrid1, FGrid2}) {
        const QString section = AKey + QStringLiteral("\\GridLayout") + view->objectName();
        // Without a saved section the grid stays as the set-up made it.
        if (!APSFile.SectionExists(section))
            continue;
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QString field = view->model()->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
            const bool locked = view->model()->headerData(c, Qt::Horizontal, Qt::UserRole + 1).toBool();
            const int width = APSFile.ReadInteger(section, field + QStringLiteral(".Width"), 0);
            if (width > 0)
                view->setColumnWidth(c, width);
            // A locked column stays hidden whatever was saved, for example a hotel column saved as
            // visible when there still was a hotel box.
            if (!locked)
                view->setColumnHidden(
                    c, !APSFile.ReadBool(section, field + QStringLiteral(".Visible"), !view->isColumnHidden(c)));
        }
    }
}

// ---------------------------------------------------------------- the day's tables

void TTablesForm::NewTableChair(bool AChange)
{
    const int row = FocusedRow();
    // Changing needs a booking row; a focused group or an empty grid ends it without a message.
    if (AChange && row < 0)
        return;
    TfrmTableChair dialog(this);
    TTableChairXX& table = dialog.XX();
    table.TableDate = FXX.Day();
    table.OpenTables = FXX.OpenTableChairs();
    if (AChange) {
        table.Editing = true;
        table.TableNumberID =
            FXX.List()->ValueInRow(row, FXX.List()->FieldIndex(QStringLiteral("ConferenceRoomNumber"))).toInt();
    }
    // After the day, the open tables and the table's number have been set, since the dialog is
    // filled from them.
    dialog.Prepare();
    // With exactly one hotel ticked, that hotel is proposed for a new table. The list of numbers
    // then holds a single one, which toInt can read; "1,2" would give 0.
    if (!AChange && FXX.HotelBoxVisible() && FXX.CheckedHotelCount() == 1 && table.HotelBoxVisible()) {
        table.SetHotelNumber(FXX.HotelNumberCSV().toInt());
        dialog.HotelBox->setCurrentIndex(table.HotelIndex);
    }
    // A new table asks again while its number is taken.
    while (dialog.ShowModal() == mrOk) {
        // Shows the same dialog again with the values as entered, until the number is free or the
        // user cancels. A change is not tested here.
        if (!AChange && FXX.TableChairTaken(table))
            continue;
        // A failed save is reported and ends the dialog like a successful one; the grids are
        // filled again in both cases.
        try {
            FXX.SaveTableChair(table);
        } catch (const std::exception& AError) {
            TDialog::MessageDLGCenter(this, QString::fromUtf8(AError.what()), mtError, TMsgDlgButtons{mbOK});
        }
        FillModels();
        return;
    }
}

void TTablesForm::DeleteTableChair()
{
    // The grids are filled again only if FXX reports that something was deleted.
    if (FXX.DeleteTableChair(FocusedRow()))
        FillModels();
}

void TTablesForm::CopyTables(bool AToPeriod)
{
    TFormCopyTables dialog(this);
    dialog.SetCopyToPeriod(AToPeriod);
    dialog.SetSourceDate(FXX.Day());
    // A week ahead keeps the day of the week, so a Monday is proposed to be copied to the next
    // Monday.
    dialog.SetTargetDate(FXX.Day().addDays(7));
    if (dialog.ShowModal() != mrOk)
        return;
    FXX.CopyTables(dialog.SourceDate(), dialog.TargetDate(), dialog.KeepExistingTables(), dialog.CopyToPeriod());
    // A full load, not just a refill, because the copying may have changed the tables of the day
    // shown.
    LoadData();
}

} // namespace vendrix
