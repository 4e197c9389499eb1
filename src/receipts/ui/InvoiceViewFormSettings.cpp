// The open-invoices window's arrangement kept per user, its hotel box, the
// status picker, the note and hall-date toggles and the row's reservation in the
// reception.

#include "dialogs/ResSelectStatusForm.h"
#include "core/Dialog.h"
#include "data/sets/RowSetModel.h"
#include "forms/UIsetting.h"
#include "receipts/ui/InvoiceViewForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace vendrix {

namespace {

// The width of a column the user has not arranged.
int DefaultWidth(const QString& AField)
{
    // Widths in pixels by field name. ApplyColumns uses them only for a field without a kept
    // width, and widens them to the caption where needed.
    static const QHash<QString, int> widths = {
        {QStringLiteral("LineTypeText"), 30},     {QStringLiteral("FolioNumber"), 70},
        {QStringLiteral("FolioDate"), 60},        {QStringLiteral("Balance"), 90},
        {QStringLiteral("LastName"), 85},         {QStringLiteral("FirstName"), 85},
        {QStringLiteral("CompanyName"), 85},      {QStringLiteral("AgencyName"), 85},
        {QStringLiteral("ArrivalDate"), 60},      {QStringLiteral("DepartureDate"), 60},
        {QStringLiteral("HallArrivalDate"), 60},  {QStringLiteral("HallDepartureDate"), 60},
        {QStringLiteral("HallNumber"), 40},       {QStringLiteral("ReferenceNumber"), 40},
        {QStringLiteral("GuestNumber"), 50},      {QStringLiteral("Status"), 35},
        {QStringLiteral("MemberCardNumber"), 50}, {QStringLiteral("Note"), 250},
        {QStringLiteral("OwnerRoomNumber"), 70},  {QStringLiteral("OwnerLastPostDate"), 60}};
    // A field missing from the table gets 60.
    return widths.value(AField, 60);
}

// The key names of the user's saved section. ReadSettings and SaveSettings share them, so renaming
// one makes values already stored under the old name unreadable.
const QString kStatus = QStringLiteral("Status");
const QString kNotes = QStringLiteral("Notes");
const QString kUntil = QStringLiteral("Until");
const QString kDate = QStringLiteral("Date");
const QString kAll = QStringLiteral("All");
const QString kHallDates = QStringLiteral("HallDatesSwitch");
const QString kTable = QStringLiteral("Table");
const QString kColumns = QStringLiteral("Columns");

} // namespace

// Called once from the constructor, after the mode, table and total toggles exist and before the
// grid does. Its handlers use the grid, so nothing here may switch a toggle.
void TInvoiceViewForm::BuildExtras()
{
    const auto toggle = [this](const QString& text, const QString& hint, const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setCheckable(true);
        return b;
    };
    FUntil->setObjectName(QStringLiteral("sbUntil"));
    FDate->setObjectName(QStringLiteral("sbDate"));
    FAll->setObjectName(QStringLiteral("sbAll"));
    FTable->setObjectName(QStringLiteral("sbTable"));
    FBalance->setObjectName(QStringLiteral("sbBalanceUpdate"));
    FNotes = toggle(tr("N"), tr("Show notes"), "sbNotes");
    // Uses toggled rather than clicked, so the columns also follow when the settings set the
    // button in code. Only the columns change; no rows are loaded.
    connect(FNotes, &QToolButton::toggled, this, [this] { ApplyColumns(); });
    FHallDates = toggle(tr("R"), tr("Switch between Reservation and hall dates on hall reservations"),
                        "sbHallDatesSwitch");
    connect(FHallDates, &QToolButton::toggled, this, [this] { ApplyColumns(); });
    FSelectStatuses = new QToolButton(this);
    FSelectStatuses->setObjectName(QStringLiteral("sbSelectStatuses"));
    FSelectStatuses->setText(QStringLiteral("..."));
    connect(FSelectStatuses, &QToolButton::clicked, this, [this] { SelectStatusesClick(); });
    PickStatuses = [this](TReservationStatusSet statuses) { return PickInDialog(statuses); };
    FHotelBox = new QComboBox(this);
    FHotelBox->setObjectName(QStringLiteral("HotelBox"));
    // activated is sent for the user's choice only, so FillHotelBox can change the current item
    // without running HotelBoxChanged.
    connect(FHotelBox, &QComboBox::activated, this, [this] { HotelBoxChanged(); });
}

// ---------------------------------------------------------------- columns

void TInvoiceViewForm::CaptureColumns()
{
    QHeaderView* header = FGrid->horizontalHeader();
    // Without columns the loop would store an empty order and lose the arrangement.
    if (FModel->columnCount() == 0)
        return;
    QStringList order;
    // Walks the columns from left to right as shown. Hidden ones are listed too, so that they come
    // back in their old place.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        const QString field = FXX.Rows().FieldDefs(FModel->FieldOfColumn(column)).Name;
        order << field;
        // A hidden section reports size 0. Skipping it keeps the last width seen: Note at 250
        // still has 250 when the notes are switched on again.
        if (!header->isSectionHidden(column))
            FColumnWidths[field] = header->sectionSize(column);
    }
    FColumnOrder = order;
}

// Capturing must come first, since reloading the model may reset the header; ApplyColumns then
// puts order, visibility and widths back.
void TInvoiceViewForm::ReloadGrid()
{
    CaptureColumns();
    FModel->Reload();
    ApplyColumns();
}

void TInvoiceViewForm::ApplyColumns()
{
    QHeaderView* header = FGrid->horizontalHeader();
    // The columns in the arranged order, else in the list's own; columns it does
    // not name keep their place after them.
    static const QStringList listOrder = {QStringLiteral("LineTypeText"),
                                          QStringLiteral("FolioNumber"),
                                          QStringLiteral("FolioDate"),
                                          QStringLiteral("Balance"),
                                          QStringLiteral("LastName"),
                                          QStringLiteral("FirstName"),
                                          QStringLiteral("CompanyName"),
                                          QStringLiteral("AgencyName"),
                                          QStringLiteral("ArrivalDate"),
                                          QStringLiteral("DepartureDate"),
                                          QStringLiteral("HallArrivalDate"),
                                          QStringLiteral("HallDepartureDate"),
                                          QStringLiteral("HallNumber"),
                                          QStringLiteral("ReferenceNumber"),
                                          QStringLiteral("GuestNumber"),
                                          QStringLiteral("Status"),
                                          QStringLiteral("Note"),
                                          QStringLiteral("OwnerRoomNumber"),
                                          QStringLiteral("OwnerLastPostDate"),
                                          QStringLiteral("MemberCardNumber")};
    // The next position to fill from the left. For the order Balance, FolioNumber, Balance moves
    // to position 0 and FolioNumber to 1, and the rest slide right in their present order.
    int visual = 0;
    for (const QString& field : FColumnOrder.isEmpty() ? listOrder : FColumnOrder) {
        // A listed field that is not a column is passed over without using up a position, as can
        // happen with OwnerRoomNumber when owner folios are off.
        const int column = FModel->ColumnOfField(FXX.Rows().FieldIndex(field));
        if (column < 0)
            continue;
        header->moveSection(header->visualIndex(column), visual++);
    }
    // Button down shows ArrivalDate and DepartureDate, button up shows the two hall dates, so one
    // pair is visible at a time. Both pairs stay in the column order.
    const bool reservationDates = FHallDates->isChecked();
    for (int column = 0; column < FModel->columnCount(); ++column) {
        const QString field = FXX.Rows().FieldDefs(FModel->FieldOfColumn(column)).Name;
        bool hidden = false;
        if (field == QLatin1String("Note"))
            hidden = !FNotes->isChecked();
        else if (field == QLatin1String("ArrivalDate") || field == QLatin1String("DepartureDate"))
            hidden = !reservationDates;
        else if (field == QLatin1String("HallArrivalDate") || field == QLatin1String("HallDepartureDate"))
            hidden = reservationDates;
        // Only visible columns are sized. A kept width is used as it stands, while a default gives
        // way to a wider caption: LineTypeText with default 30 and a caption needing 45 gets 45.
        FGrid->setColumnHidden(column, hidden);
        // Never narrower than its caption.
        if (!hidden)
            header->resizeSection(
                column, FColumnWidths.value(field, qMax(DefaultWidth(field), header->sectionSizeHint(column))));
    }
}

// ---------------------------------------------------------------- settings

void TInvoiceViewForm::SetFormComponents()
{
    // The built-in arrangement starts with the letter for in-house reservations only and the Date
    // mode.
    FStatus->setText(TInvoiceViewXX::LettersOf(TReservationStatusSet{}.Include(rsInhouse)));
    FDate->setChecked(true);
    FNotes->setChecked(false);
    FHallDates->setChecked(false);
    FTable->setChecked(false);
    // Emptied before the final ApplyColumns, which then falls back on the list's own order and the
    // default widths. The toggles above may already have applied the old ones in between.
    FColumnOrder.clear();
    FColumnWidths.clear();
    ApplyColumns();
}

void TInvoiceViewForm::ReadSettings(const TIniText& AIni, const QString& AKey)
{
    // Without a saved section the built-in arrangement applies. With one, a single missing key
    // takes its value from the defaults below.
    if (!AIni.SectionExists(AKey)) {
        SetFormComponents();
        return;
    }
    const TInvoiceViewXX::TSettings defaults;
    // Only status letters, each once, as typing would have entered them.
    FStatus->setText(
        TInvoiceViewXX::LettersOf(TInvoiceViewXX::StatusesOf(AIni.ReadString(AKey, kStatus, defaults.Status))));
    // The three date modes exclude each other; the last one kept down wins.
    if (AIni.ReadBool(AKey, kUntil, defaults.Until))
        FUntil->setChecked(true);
    if (AIni.ReadBool(AKey, kDate, defaults.Date))
        FDate->setChecked(true);
    // If none of the three is stored as on, the mode that was checked before stays, because the
    // exclusive group does not release its last button by itself.
    if (AIni.ReadBool(AKey, kAll, defaults.All))
        FAll->setChecked(true);
    FNotes->setChecked(AIni.ReadBool(AKey, kNotes, defaults.Notes));
    FHallDates->setChecked(AIni.ReadBool(AKey, kHallDates, defaults.HallDatesSwitch));
    FTable->setChecked(AIni.ReadBool(AKey, kTable, defaults.Table));
    // An absent or empty column entry leaves both empty, which ApplyColumns reads as the built-in
    // order and widths.
    FColumnOrder.clear();
    FColumnWidths.clear();
    // Entries are "field:width" or just "field", separated by commas. "Balance:90,Status" puts
    // Balance first at 90 and Status second at its default width.
    for (const QString& entry : AIni.ReadString(AKey, kColumns).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString field = entry.section(QLatin1Char(':'), 0, 0);
        // A name the row set does not know is dropped, so an entry for a field that no longer
        // exists does no harm to the others.
        if (FXX.Rows().FieldIndex(field) < 0)
            continue;
        FColumnOrder << field;
        bool ok = false;
        // A missing or unreadable width, or one below 10, costs the field only its width, not its
        // place: "Note:5" stays in the order and gets the default.
        const int width = entry.section(QLatin1Char(':'), 1, 1).toInt(&ok);
        if (ok && width >= 10)
            FColumnWidths[field] = width;
    }
    ApplyColumns();
}

void TInvoiceViewForm::SaveSettings(TIniText& AIni, const QString& AKey) const
{
    // The capture updates the order and width members, so the const has to be cast away. It takes
    // in columns moved or resized since the last reload, which would otherwise not be saved.
    auto* self = const_cast<TInvoiceViewForm*>(this);
    self->CaptureColumns();
    // The "Upd. total" button is neither written here nor read back, so it is not part of the
    // arrangement.
    AIni.WriteString(AKey, kStatus, FStatus->text());
    AIni.WriteBool(AKey, kNotes, FNotes->isChecked());
    AIni.WriteBool(AKey, kUntil, FUntil->isChecked());
    AIni.WriteBool(AKey, kDate, FDate->isChecked());
    AIni.WriteBool(AKey, kAll, FAll->isChecked());
    AIni.WriteBool(AKey, kHallDates, FHallDates->isChecked());
    AIni.WriteBool(AKey, kTable, FTable->isChecked());
    QStringList columns;
    // A column that has been hidden all along has no kept width and is written by name alone,
    // which ReadSettings accepts.
    for (const QString& field : FColumnOrder)
        columns << (FColumnWidths.contains(field) ? QStringLiteral("%1:%2").arg(field).arg(FColumnWidths.value(field))
                                                  : field);
    AIni.WriteString(AKey, kColumns, columns.join(QLatin1Char(',')));
}

void TInvoiceViewForm::closeEvent(QCloseEvent* AEvent)
{
    // Saved before the base class handles the close, while the grid and the toggles still hold the
    // arrangement.
    FSetting->SaveUserSetting();
    TFormOrvanta::closeEvent(AEvent);
}

// ---------------------------------------------------------------- hotel box

void TInvoiceViewForm::FillHotelBox()
{
    // Rebuilds the box from the current choices and hides it when there are none. Each item's data
    // is a list with the hotel number at 0 and the colour at 1, which HotelBoxChanged and
    // changeEvent read by those positions.
    FHotelBox->clear();
    const QList<TInvoiceViewXX::THotelChoice> choices = TInvoiceViewXX::HotelChoices();
    for (const TInvoiceViewXX::THotelChoice& choice : choices)
        FHotelBox->addItem(choice.Text, QList<QVariant>{choice.HotelNumber, choice.Colour});
    FHotelBox->setVisible(!choices.isEmpty());
    // Stays -1 when the current hotel is not among the choices, and the box then shows no
    // selection.
    int at = -1;
    for (int i = 0; i < FHotelBox->count(); ++i)
        if (FHotelBox->itemData(i).toList().value(0).toInt() == TInvoiceViewXX::InvoiceViewHotelNumber)
            at = i;
    FHotelBox->setCurrentIndex(at);
}

void TInvoiceViewForm::HotelBoxChanged()
{
    const QList<QVariant> data = FHotelBox->currentData().toList();
    // An item without data counts as hotel -1 and colour 0.
    const int hotel = data.isEmpty() ? -1 : data.value(0).toInt();
    // Colour 0 leaves the caption as it is. Otherwise it is set before the comparison below, so
    // choosing the same hotel again still colours the caption but does not reload.
    const int colour = data.value(1).toInt();
    if (colour != 0)
        SetCaptionColor(TColor(colour));
    if (hotel == TInvoiceViewXX::InvoiceViewHotelNumber)
        return;
    // Belongs to the class, not to this window, so other users of TInvoiceViewXX see the change.
    // It must be set before LoadData for the new rows to be the chosen hotel's.
    TInvoiceViewXX::InvoiceViewHotelNumber = hotel;
    LoadData();
}

void TInvoiceViewForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // The type is tested first for a reason: setting the window title in the constructor also
    // arrives here, before the hotel box exists. An empty box means there is no choice to follow.
    if (AEvent->type() != QEvent::ActivationChange || !isActiveWindow() || FHotelBox->count() == 0)
        return;
    // Another window may have chosen another hotel meanwhile.
    const QList<QVariant> shown = FHotelBox->currentData().toList();
    // Comparing first keeps a plain return to the window from reloading the list.
    const int showing = shown.isEmpty() ? -1 : shown.value(0).toInt();
    if (showing == TInvoiceViewXX::InvoiceViewHotelNumber)
        return;
    // The box is refilled first so that it shows the hotel whose rows are then loaded.
    FillHotelBox();
    LoadData();
}

// ---------------------------------------------------------------- statuses and the reception

std::optional<TReservationStatusSet> TInvoiceViewForm::PickInDialog(TReservationStatusSet AStatuses)
{
    TResSelectStatusForm picker(this);
    picker.setWindowFlag(Qt::Dialog);
    // "No status" has no letter in the field.
    picker.EnabledButtons = TInvoiceViewXX::StatusesOf(TInvoiceViewXX::StatusLetters());
    picker.CheckedButtons = AStatuses;
    // No value means the dialog was left without OK, which differs from an empty set: the caller
    // keeps the field for the first and clears it for the second.
    if (picker.ShowModal() != mrOk)
        return std::nullopt;
    return picker.CheckedButtons;
}

void TInvoiceViewForm::SelectStatusesClick()
{
    // Calling an empty std::function would throw, so an unset picker counts as a cancelled choice.
    const std::optional<TReservationStatusSet> chosen = PickStatuses
                                                            ? PickStatuses(TInvoiceViewXX::StatusesOf(FStatus->text()))
                                                            : std::nullopt;
    if (!chosen)
        return;
    // The field has to change before the load, because LoadData takes the statuses from its text.
    FStatus->setText(TInvoiceViewXX::LettersOf(*chosen));
    LoadData();
    // After the reload, which writes the field again.
    FStatus->selectAll();
}

void TInvoiceViewForm::OpenReservationClick()
{
    // Opens the focused row's reservation whatever is selected; without a focused row the index
    // passed is -1.
    FXX.OpenReservation(FocusedIndex());
}

} // namespace vendrix
