/*
 * Three dialogs for a day's tables: one edits a table or chair, one asks for the dates of a copy,
 * and one picks an open table or chair for the first. None of them stores anything here; the
 * caller acts on the modal result and reads the values back. In the table dialog the model holds
 * the state: Prepare loads it and fills the controls, each later edit copies all controls back
 * into it, and the model then decides whether saving is possible. The caller must therefore fill
 * in the model before Prepare and call Prepare before showing the dialog.
 */
#include "restaurant/ui/TableChairForm.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The title bar and close button are named explicitly, so Qt does not add its other default window
// buttons.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A colour item: no colour empty, the others a bar of their colour inset by 2
// pixels at the left, top and bottom.
class TColourDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        QStyledItemDelegate::paint(APainter, AOption, QModelIndex());
        // The colour is the item's user data, which Prepare stores along with an empty text.
        // Missing data also reads as 0 and so counts as no colour.
        const int colour = AIndex.data(Qt::UserRole).toInt();
        if (colour == 0)
            return;
        // The lowest byte is red, then green, then blue: 255 gives pure red and 0xFF0000 pure
        // blue. In an item of 100 by 20 pixels the bar is 98 wide and 16 high, as the right edge
        // is not inset.
        APainter->fillRect(AOption.rect.adjusted(2, 2, 0, -2),
                           QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    }
};

// Makes a new star at each call, because a widget can have only one place in a layout. The parent
// owns it.
QLabel* Required(QWidget* AParent)
{
    auto* mark = new QLabel(QStringLiteral("*"), AParent);
    mark->setStyleSheet(QStringLiteral("color: red"));
    return mark;
}

} // namespace

TfrmTableChair::TfrmTableChair(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmTableChair"));
    setWindowFlags(kDialogFlags);
    setWindowTitle(tr(" New Table / Chair"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QLabel(tr("Table fields "), this);
    layout->addWidget(fields);
    auto* grid = new QGridLayout;
    cbTableType = new QComboBox(this);
    cbTableType->setObjectName(QStringLiteral("cbTableType"));
    edtTableNr = new QLineEdit(this);
    edtTableNr->setObjectName(QStringLiteral("edtTableNr"));
    edtChairNr = new QLineEdit(this);
    edtChairNr->setObjectName(QStringLiteral("edtChairNr"));
    EdTableName = new QLineEdit(this);
    EdTableName->setObjectName(QStringLiteral("EdTableName"));
    Cbcolor = new QComboBox(this);
    Cbcolor->setObjectName(QStringLiteral("Cbcolor"));
    Cbcolor->setItemDelegate(new TColourDelegate(Cbcolor));
    edPax = new QLineEdit(this);
    edPax->setObjectName(QStringLiteral("edPax"));
    edPax->setAlignment(Qt::AlignRight);
    HotelBox = new QComboBox(this);
    HotelBox->setObjectName(QStringLiteral("HotelBox"));
    lblHotel = new QLabel(tr("Hotel:"), this);
    int row = 0;
    // Adds one row and moves the shared row counter on, so the order of the calls is the order on
    // screen. The star goes in a third column, which leaves the edits aligned.
    const auto add = [&](const QString& ACaption, QWidget* AEdit, bool ARequired) {
        grid->addWidget(new QLabel(ACaption, this), row, 0);
        grid->addWidget(AEdit, row, 1);
        if (ARequired)
            grid->addWidget(Required(this), row, 2);
        ++row;
    };
    add(tr("Table type:"), cbTableType, true);
    add(tr("TableNumber:"), edtTableNr, true);
    add(tr("ChairNumber:"), edtChairNr, false);
    add(tr("Table name:"), EdTableName, false);
    add(tr("Color:"), Cbcolor, false);
    add(tr("Pax:"), edPax, false);
    // Placed by hand, not through the helper, because the label must stay reachable: Prepare shows
    // or hides it together with the box.
    grid->addWidget(lblHotel, row, 0);
    grid->addWidget(HotelBox, row, 1);
    ++row;
    layout->addLayout(grid);
    auto* required = new QHBoxLayout;
    required->addWidget(Required(this));
    required->addWidget(new QLabel(tr("= required"), this));
    required->addStretch();
    layout->addLayout(required);
    layout->addWidget(new QLabel(tr("Link table to other tables"), this));
    cbLinks = new QListWidget(this);
    cbLinks->setObjectName(QStringLiteral("cbLinks"));
    cbLinks->setMinimumHeight(90);
    layout->addWidget(cbLinks);
    lblLinks = new QLabel(tr("<Linked tables>"), this);
    lblLinks->setObjectName(QStringLiteral("lblLinks"));
    layout->addWidget(lblLinks);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK1 = new QPushButton(tr("Save/Close"), this);
    btnOK1->setObjectName(QStringLiteral("btnOK1"));
    btnOK1->setToolTip(tr("Save reservation and close form"));
    btnCancel1 = new QPushButton(tr("&Cancel"), this);
    btnCancel1->setObjectName(QStringLiteral("btnCancel1"));
    btnCancel1->setToolTip(tr("Cancel changes and close form"));
    btnOpenTC = new QPushButton(tr("O&pen tables/Chairs"), this);
    btnOpenTC->setObjectName(QStringLiteral("btnOpenTC"));
    btnOpenTC->hide();
    // Inserted before the stretch, so it stands at the left, apart from the two closing buttons.
    buttons->insertWidget(0, btnOpenTC);
    buttons->addWidget(btnOK1);
    buttons->addWidget(btnCancel1);
    layout->addLayout(buttons);
    HotelBox->hide();
    lblHotel->hide();

    // These signals also fire when code fills the controls, not just when the user types.
    // ReadControls tells the two apart by FFilling.
    for (QLineEdit* edit : {edtTableNr, edtChairNr, EdTableName, edPax})
        connect(edit, &QLineEdit::textChanged, this, [this] { ReadControls(); });
    for (QComboBox* box : {cbTableType, Cbcolor, HotelBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ReadControls(); });
    connect(cbLinks, &QListWidget::itemChanged, this, [this] { ReadControls(); });
    // The controls are read once more before the check, so Validate judges what is on screen. If
    // it refuses, the dialog stays open with the input intact; mrOk therefore means validated
    // values.
    connect(btnOK1, &QPushButton::clicked, this, [this] {
        ReadControls();
        if (!FXX.Validate(this))
            return;
        SetModalResult(mrOk);
        close();
    });
    connect(btnCancel1, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    connect(btnOpenTC, &QPushButton::clicked, this, [this] { btnOpenTCClick(); });
}

namespace {

// The program's one picker of open tables and chairs.
QPointer<TfrmOpenTC>& PickerSlot()
{
    // A QPointer turns null when its object is destroyed. If the picker goes down with its owner,
    // the next Prepare sees the empty slot and makes a new one.
    static QPointer<TfrmOpenTC> picker;
    return picker;
}

} // namespace

// Null until a first Prepare, and again after the picker's owner is gone, so callers must test it.
TfrmOpenTC* TfrmTableChair::Picker()
{
    return PickerSlot().data();
}

// Fills the dialog from the model. It clears each list before filling it, so it can run again on
// the same dialog.
void TfrmTableChair::Prepare()
{
    // The picker is made once, owned by the main window (by this dialog when
    // there is none).
    if (!PickerSlot())
        PickerSlot() = new TfrmOpenTC(parentWidget() ? parentWidget()->window() : this);
    // Without this flag the first addItem into an empty box would make index 0 current and fire
    // ReadControls, which would overwrite the model with controls not filled yet, such as an empty
    // table name.
    FFilling = true;
    // Load comes before the boxes are filled, since they take their choices and indexes from the
    // model afterwards.
    FXX.Load(THotelSetupTX::SettingInt(hsDefaultTypeTable, 0));
    HotelBox->clear();
    for (const TTablesChoice& hotel : FXX.Hotels)
        HotelBox->addItem(hotel.Text, hotel.Number);
    // The index is a position in the model's list, so the items must keep that list's order;
    // sorting the box would select another hotel. The same holds for the table types.
    HotelBox->setCurrentIndex(FXX.HotelIndex);
    HotelBox->setVisible(FXX.HotelBoxVisible());
    lblHotel->setVisible(FXX.HotelBoxVisible());
    cbTableType->clear();
    for (const TTablesChoice& type : FXX.Types)
        cbTableType->addItem(type.Text, type.Number);
    cbTableType->setCurrentIndex(FXX.TypeIndex);
    Cbcolor->clear();
    for (int colour : TTableChairXX::HallColors())
        Cbcolor->addItem(QString(), colour);
    // A colour that is not in the palette gives -1 from indexOf, which becomes 0, the first entry.
    // The ReadControls at the end then writes that entry's colour into the model.
    Cbcolor->setCurrentIndex(std::max(0, static_cast<int>(TTableChairXX::HallColors().indexOf(FXX.TableColor))));
    cbLinks->clear();
    for (const TTableChairLink& link : FXX.Links) {
        // The item adds itself to the list, which owns it. Its position must match the link's
        // position in the model, because ReadControls pairs the two by index.
        auto* item = new QListWidgetItem(link.Caption, cbLinks);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(link.Checked ? Qt::Checked : Qt::Unchecked);
    }
    // A new table starts with empty number fields whatever the model holds. An existing one shows
    // its numbers, but they are locked below, so only its other fields can change.
    edtTableNr->setText(FXX.Editing ? FXX.TableNumberText : QString());
    edtChairNr->setText(FXX.Editing ? FXX.ChairNumberText : QString());
    EdTableName->setText(FXX.TableName);
    edPax->setText(FXX.PaxText);
    edtTableNr->setEnabled(!FXX.Editing);
    edtChairNr->setEnabled(!FXX.Editing);
    // The picker fills the numbers: offered only while they may be typed.
    btnOpenTC->setVisible(!FXX.Editing);
    setWindowTitle(FXX.Editing ? tr("Change table / chair") : tr("New table / chair"));
    FFilling = false;
    // Called once after the flag is cleared, as the signals during the fill were ignored: it
    // brings the model, the linked tables text and the buttons into line with the controls.
    ReadControls();
    if (!FXX.Editing)
        edtTableNr->setFocus();
}

void TfrmTableChair::btnOpenTCClick()
{
    TfrmOpenTC* picker = Picker();
    if (!picker)
        return;
    // The picker is shared and outlives one use, so it gets this dialog's list each time before it
    // opens.
    picker->SetOpenTables(FXX.OpenTables);
    if (picker->ShowModal() != mrOk)
        return;
    // OK with no row selected returns empty texts, which clear both fields. Each setText that
    // changes a field runs ReadControls, so between these two lines the model briefly holds the
    // new table with the old chair; the second call completes the pair.
    edtTableNr->setText(picker->TableNr);
    edtChairNr->setText(picker->ChairNr);
}

// Copies all controls into the model, whichever one changed, and then refreshes what depends on
// them. It does nothing while Prepare is filling.
void TfrmTableChair::ReadControls()
{
    if (FFilling)
        return;
    FXX.TableNumberText = edtTableNr->text();
    FXX.ChairNumberText = edtChairNr->text();
    FXX.TableName = EdTableName->text();
    FXX.PaxText = edPax->text();
    // With no current item the data is invalid and reads as 0, the value for no colour.
    FXX.TableColor = Cbcolor->currentData().toInt();
    FXX.TypeIndex = cbTableType->currentIndex();
    FXX.HotelIndex = HotelBox->currentIndex();
    // Bounded by both counts, so a list and a model of different lengths cannot be read past the
    // end.
    for (int i = 0; i < cbLinks->count() && i < FXX.Links.size(); ++i)
        FXX.Links[i].Checked = cbLinks->item(i)->checkState() == Qt::Checked;
    // Built from the marks just copied, so it must come after the loop.
    lblLinks->setText(FXX.LinksText());
    UpdateButtons();
}

void TfrmTableChair::UpdateButtons()
{
    // Exactly one of the two buttons is the default. While the model does not allow saving, Enter
    // falls to Cancel; once it does, Enter saves.
    const bool enabled = FXX.SaveEnabled();
    btnOK1->setEnabled(enabled);
    btnOK1->setDefault(enabled);
    btnCancel1->setDefault(!enabled);
}

void TfrmTableChair::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        close();
        return;
    }
    // Goes through click, so Enter takes the same path as the mouse, with the validation when
    // saving is the default.
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        (btnOK1->isDefault() ? btnOK1 : btnCancel1)->click();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

// ---------------------------------------------------------------- copying tables

TFormCopyTables::TFormCopyTables(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    // This dialog only collects its answers; the caller reads the dates and the check mark after
    // mrOk and does the copying.
    setObjectName(QStringLiteral("FormCopyTables"));
    setWindowFlags(kDialogFlags);
    setWindowTitle(tr("Copy tables to other day"));
    auto* layout = new QVBoxLayout(this);
    lblCaption = new QLabel(tr("Copy tables to other day"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont font = lblCaption->font();
    font.setBold(true);
    lblCaption->setFont(font);
    layout->addWidget(lblCaption);
    layout->addWidget(new QLabel(tr(" Choose dates "), this));
    auto* grid = new QGridLayout;
    DtpFrom = new QDateEdit(this);
    DtpFrom->setObjectName(QStringLiteral("DtpFrom"));
    DtpFrom->setCalendarPopup(true);
    dtpToDate = new QDateEdit(this);
    dtpToDate->setObjectName(QStringLiteral("dtpToDate"));
    dtpToDate->setCalendarPopup(true);
    cbKeepExisting = new QCheckBox(tr("Keep existing tables on target day:"), this);
    cbKeepExisting->setObjectName(QStringLiteral("cbKeepExisting"));
    cbKeepExisting->setLayoutDirection(Qt::RightToLeft);
    // The hotel's setting is just the starting state: any value other than 0 ticks the box, and
    // the user can change it for this copy.
    cbKeepExisting->setChecked(THotelSetupTX::SettingInt(hsKeepExistingTablesOnTargetDay, 0) != 0);
    grid->addWidget(new QLabel(tr("Source date:"), this), 0, 0);
    grid->addWidget(DtpFrom, 0, 1);
    grid->addWidget(new QLabel(tr("Target date:"), this), 1, 0);
    grid->addWidget(dtpToDate, 1, 1);
    grid->addWidget(cbKeepExisting, 2, 0, 1, 2);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(tr(" (only if the above option is not checked)"), this));
    auto* note = new QLabel(
        tr("Note: If a table on target day does not exist on source day, allocated bookings to it will be deallocated"),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(tr("Save/Close"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // The two dates are not compared here, so the caller receives the pair as entered.
        SetModalResult(mrOk);
        close();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    // Run after the label and the date fields exist, since the setters write straight to them. The
    // target starts one week after today, on the same weekday.
    SetCopyToPeriod(false);
    SetSourceDate(QDate::currentDate());
    SetTargetDate(QDate::currentDate().addDays(7));
}

QDate TFormCopyTables::SourceDate() const
{
    return DtpFrom->date();
}

void TFormCopyTables::SetSourceDate(const QDate& AValue)
{
    // QDateEdit ignores an invalid date, so passing one leaves the earlier date in place.
    DtpFrom->setDate(AValue);
}

QDate TFormCopyTables::TargetDate() const
{
    return dtpToDate->date();
}

void TFormCopyTables::SetTargetDate(const QDate& AValue)
{
    dtpToDate->setDate(AValue);
}

bool TFormCopyTables::KeepExistingTables() const
{
    return cbKeepExisting->isChecked();
}

void TFormCopyTables::SetCopyToPeriod(bool AValue)
{
    // Changes the flag and the wording only; the date fields stay as they are, and TargetDate
    // still returns a single date.
    FCopyToPeriod = AValue;
    const QString caption = AValue ? tr("Copy tables to period") : tr("Copy tables to other day");
    lblCaption->setText(caption);
    setWindowTitle(caption);
}

// ---------------------------------------------------------------- open tables and chairs

TfrmOpenTC::TfrmOpenTC(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmOpenTC"));
    setWindowFlags(kDialogFlags);
    setWindowTitle(tr("Open tables/Chairs"));
    auto* layout = new QVBoxLayout(this);
    lvOpenTC = new QTreeWidget(this);
    lvOpenTC->setObjectName(QStringLiteral("lvOpenTC"));
    lvOpenTC->setRootIsDecorated(false);
    lvOpenTC->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvOpenTC->setSelectionMode(QAbstractItemView::SingleSelection);
    lvOpenTC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Written as words: the columns name the table and the chair, not fields.
    lvOpenTC->setHeaderLabels({tr("Table name"), tr("Chair name"), tr("Start Date/Time")});
    layout->addWidget(lvOpenTC);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    resize(420, 300);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // A double click counts as OK on that row, which the click has already made current and
    // selected.
    connect(lvOpenTC, &QTreeWidget::itemDoubleClicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
}

void TfrmOpenTC::SetOpenTables(const QList<TOpenTableChair>& ATables)
{
    // Clearing also drops the selection, so a choice from an earlier opening cannot carry over
    // into this one.
    lvOpenTC->clear();
    // The date follows the program's short format and the time is on the 24-hour clock, such as
    // 14:30. A start that is not set gives an empty text.
    const QString format = TFormatSettings::Current().ShortDateFormat + QStringLiteral(" HH:mm");
    // Each item adds itself to the tree, which owns it. The column order matters: btnOkClick reads
    // the table from column 0 and the chair from column 1.
    for (const TOpenTableChair& table : ATables)
        new QTreeWidgetItem(lvOpenTC, {table.TableNr, table.ChairNr, table.Start.toString(format)});
    // Done after the rows are in, so the widths fit their texts and not just the headers.
    for (int c = 0; c < lvOpenTC->columnCount(); ++c)
        lvOpenTC->resizeColumnToContents(c);
}

void TfrmOpenTC::btnOkClick()
{
    QTreeWidgetItem* item = lvOpenTC->currentItem();
    // A row can be current without being selected, for instance after a Ctrl+click takes the
    // selection off it, so both are needed for a choice.
    const bool chosen = item && item->isSelected();
    // Both results are set even without a choice, which wipes those of an earlier use. The result
    // is still mrOk, so the caller tells an empty pick by the empty texts.
    TableNr = chosen ? item->text(0) : QString();
    ChairNr = chosen ? item->text(1) : QString();
    SetModalResult(mrOk);
    close();
}

void TfrmOpenTC::keyPressEvent(QKeyEvent* AEvent)
{
    // Both keys go through the buttons, so they end the dialog just as a click does. After Cancel
    // the results keep their former values, so they count only after mrOk.
    if (AEvent->key() == Qt::Key_Escape) {
        btnCancel->click();
        return;
    }
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        btnOk->click();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

} // namespace vendrix
