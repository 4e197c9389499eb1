/*
 * Builds the check-out window and keeps it in step with the controller FXX, which holds the
 * choices and computes the stay before and after them. A press of a leave or pay button, or a new
 * date in a picker, is handed to FXX, and Refresh then copies the controller's state back into the
 * widgets, ending with PaintCells for the two one-row grids. The same window serves for
 * precharging a reservation: FXX.UseFormAs picks the wording in Retranslate and the extra controls
 * in Refresh, so both must run after it changes. Continue lets FXX do the work and closes the
 * window only for results that end it. The two classes at the end differ in object name, window
 * flags and the controller's Twin setting.
 */
#include "frontdesk/ui/CheckOutForm.h"

#include "cashbox/cards/KeyboardReader.h"
#include "controls/ColorCL.h"
#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "customers/notes/NoteWindow.h"
#include "forms/TForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vendrix {

namespace {

// Pale yellow is the normal cell colour of both grids; pale blue marks a cell of the after grid
// whose text differs from the one before.
const QColor kInfoBackground(255, 255, 225);
const QColor kChanged(189, 195, 247);

// Header is the untranslated source text, looked up by Retranslate; Width is a base width that
// MakeGrid scales up.
struct TColumn {
    const char* Header;
    int Width;
};

// Indexed by the kco column constants, so the order here must follow theirs. A constant added
// without a row here would leave a null Header, which Retranslate dereferences. QT_TRANSLATE_NOOP
// only marks the text for the translation tools, and its context has to match the class whose tr()
// looks it up later.
const TColumn kColumns[kcoColumnCount] = {
    {"", 0},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Alloc."), 42},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Booked"), 42},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Arrival"), 58},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Time"), 32},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Days"), 29},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Departure"), 58},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Time"), 32},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Room"), 41},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Ad."), 28},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Ch1"), 28},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Ch2"), 28},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Product"), 100},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "1st Day"), 66},
    {QT_TRANSLATE_NOOP("vendrix::TCheckOutFormBase", "Total"), 79},
    {"", 0},
};

// Makes a display-only grid with a single row and an empty item in each column. Headers are left
// to Retranslate, texts and colours to PaintCells.
QTableWidget* MakeGrid(QWidget* AParent, const QString& AName)
{
    auto* grid = new QTableWidget(1, kcoColumnCount, AParent);
    grid->setObjectName(AName);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Room for the header, exactly one row and a few pixels of frame; a second row would not fit.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + grid->verticalHeader()->defaultSectionSize()
                         + 6);
    for (int column = 0; column < kcoColumnCount; ++column) {
        // Dates and times take the room their text needs in the grid's font.
        const bool date = column == kcoArrival || column == kcoDeparture;
        const bool time = column == kcoArrivalTime || column == kcoDepartureTime;
        const int needed = date || time ? grid->fontMetrics().horizontalAdvance(date ? QStringLiteral("0000-00-00")
                                                                                     : QStringLiteral("00:00"))
                                              + 12
                                        : 0;
        // A base width grows by a quarter in integer arithmetic: 42 gives 210 / 4 = 52, and 28
        // gives 35. For date and time columns the measured text width wins if it is larger, so a
        // big font does not cut the value off.
        grid->setColumnWidth(column, std::max(kColumns[column].Width * 5 / 4, needed));
        grid->setItem(0, column, new QTableWidgetItem);
    }
    // These two columns stay in the grid so that column numbers equal the kco constants; they are
    // only hidden from view.
    grid->setColumnHidden(kcoHidden, true);
    grid->setColumnHidden(kcoRoomKey, true);
    return grid;
}

// Makes a checkable button without text, which Retranslate supplies. Buttons that share a group
// exclude each other, as a QButtonGroup is exclusive by default; with a null group the button
// toggles on its own, as the charge tables button does.
QToolButton* MakeButton(QWidget* AParent, const QString& AName, QButtonGroup* AGroup)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(AName);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setMinimumWidth(90);
    if (AGroup)
        AGroup->addButton(button);
    return button;
}

// Makes a caption bar. The filled background is also the mark by which SetUsedBy finds the labels
// to colour, so a plain label must not have it set.
QLabel* Title(QWidget* AParent, const QString& AName)
{
    auto* label = new QLabel(AParent);
    label->setObjectName(AName);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

// Creates the widgets, connects them to FXX and only then fills them. Retranslate looks up
// children by object name and uses the result without a null test, so the names set here and there
// must agree.
TCheckOutFormBase::TCheckOutFormBase(QWidget* AOwner, TDbState* AXState) : TFormOrvanta(AOwner), FXX(AXState)
{
    setObjectName(QStringLiteral("frmCheckOut"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    FCaption = Title(this, QStringLiteral("pnlCaption"));
    QFont big = FCaption->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    FCaption->setFont(big);
    layout->addWidget(FCaption);

    auto* customerTitle = Title(this, QStringLiteral("lblCustomerInformation"));
    layout->addWidget(customerTitle);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    FCustomerName = new QLabel(this);
    FCustomerName->setObjectName(QStringLiteral("LabelCustomerName"));
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(FCustomerName, 1);
    layout->addLayout(nameRow);

    FOptionsTitle = Title(this, QStringLiteral("lblCheckOutOptions"));
    layout->addWidget(FOptionsTitle);
    auto* options = new QGridLayout;
    auto* leaveLabel = new QLabel(this);
    leaveLabel->setObjectName(QStringLiteral("lblGuestLeaves"));
    auto* payLabel = new QLabel(this);
    payLabel->setObjectName(QStringLiteral("lblGuestPays"));
    options->addWidget(leaveLabel, 0, 0);
    options->addWidget(payLabel, 1, 0);
    auto* leaveGroup = new QButtonGroup(this);
    auto* payGroup = new QButtonGroup(this);
    // Ties each option to the object names of its leave and pay button. The order here is the
    // order from left to right on the form.
    const struct {
        TCheckoutOptions Option;
        const char* Leave;
        const char* Pay;
    } buttons[] = {{coToday, "sbLeaveToday", "sbPayNoMore"},
                   {coTomorrow, "sbLeaveTomorrow", "sbPayTomorrow"},
                   {coUntildate, "sbLeaveUntilDate", "sbPayUntilDate"},
                   {coWholeStay, "sbLeaveWholeStay", "sbPayWholeStay"}};
    // Column 0 holds the row labels. Four options take columns 1 to 4 and leave column at 5, so
    // the date pickers go to 5, the charge tables button and the allocated type box to 6, the
    // precharge memo to 7 across both rows, and the stretch to 8.
    int column = 1;
    for (const auto& b : buttons) {
        FLeave[b.Option] = MakeButton(this, QString::fromLatin1(b.Leave), leaveGroup);
        FPay[b.Option] = MakeButton(this, QString::fromLatin1(b.Pay), payGroup);
        options->addWidget(FLeave[b.Option], 0, column);
        options->addWidget(FPay[b.Option], 1, column);
        ++column;
    }
    FLeaveDate = new QDateEdit(this);
    FLeaveDate->setObjectName(QStringLiteral("dtpGuestLeavesUntilDate"));
    FLeaveDate->setCalendarPopup(true);
    FPayDate = new QDateEdit(this);
    FPayDate->setObjectName(QStringLiteral("dtpUntilDate"));
    FPayDate->setCalendarPopup(true);
    options->addWidget(FLeaveDate, 0, column);
    options->addWidget(FPayDate, 1, column);
    // Each row's date is read out by the row's caption.
    leaveLabel->setBuddy(FLeaveDate);
    payLabel->setBuddy(FPayDate);
    FChargeTables = MakeButton(this, QStringLiteral("spbtnChargeTables"), nullptr);
    options->addWidget(FChargeTables, 0, column + 1);
    FPayAllocated = new QCheckBox(this);
    FPayAllocated->setObjectName(QStringLiteral("cbPayAllocated"));
    options->addWidget(FPayAllocated, 1, column + 1);
    FPreChargeMemo = new QLabel(this);
    FPreChargeMemo->setObjectName(QStringLiteral("PreChargeMemo"));
    FPreChargeMemo->setStyleSheet(QStringLiteral("color: red"));
    options->addWidget(FPreChargeMemo, 0, column + 2, 2, 1);
    options->setColumnStretch(column + 3, 1);
    layout->addLayout(options);

    FBeforeTitle = Title(this, QStringLiteral("lblBefore"));
    layout->addWidget(FBeforeTitle);
    FBefore = MakeGrid(this, QStringLiteral("sgBefore"));
    layout->addWidget(FBefore);
    FAfterTitle = Title(this, QStringLiteral("lblAfter"));
    layout->addWidget(FAfterTitle);
    FAfter = MakeGrid(this, QStringLiteral("sgAfter"));
    layout->addWidget(FAfter);

    auto* notesTitle = Title(this, QStringLiteral("lblNotes"));
    layout->addWidget(notesTitle);
    auto* noteRow = new QHBoxLayout;
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("Memo"));
    FMemo->setMaximumHeight(90);
    // Lets eventFilter see the focus entering and leaving the note.
    FMemo->installEventFilter(this);
    auto* enlarge = new QPushButton(this);
    enlarge->setObjectName(QStringLiteral("bbEnlargeNote"));
    notesTitle->setBuddy(FMemo);
    noteRow->addWidget(FMemo, 1);
    noteRow->addWidget(enlarge, 0, Qt::AlignTop);
    layout->addLayout(noteRow);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    FContinue = new QPushButton(this);
    FContinue->setObjectName(QStringLiteral("SaveButton"));
    FContinue->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("CancelButton"));
    bottom->addWidget(FContinue);
    bottom->addWidget(FCancel);
    layout->addLayout(bottom);

    for (auto it = FLeave.cbegin(); it != FLeave.cend(); ++it) {
        // Copied into a local so that the lambda keeps this button's option after the iterator has
        // moved on.
        const TCheckoutOptions option = it.key();
        // Connected to clicked, not toggled: clicked comes from a user's press, while the
        // setChecked calls in Refresh do not raise it and so cannot start another computation.
        connect(it.value(), &QToolButton::clicked, this, [this, option] {
            if (option == coUntildate) {
                // Without a departure in the after row there is no date to propose, so the system
                // date is used; otherwise the picker starts at the original departure.
                FLeaveDate->setDate(FXX.After()[kcoDeparture].isEmpty() ? FXX.SystemDate()
                                                                        : FXX.OriginalDepartureDate());
                // Set by hand because the dateChanged handler ignores a hidden picker, and setting
                // an unchanged date raises no signal at all. The value is read back from the
                // picker, since QDateEdit may hold it to its range. It must be in FXX before
                // PressLeave runs.
                FXX.LeaveDate = FLeaveDate->date();
            }
            FXX.PressLeave(option);
            Refresh();
        });
    }
    for (auto it = FPay.cbegin(); it != FPay.cend(); ++it) {
        const TCheckoutOptions option = it.key();
        connect(it.value(), &QToolButton::clicked, this, [this, option] {
            if (option == coUntildate) {
                // Works as for the leave date, but proposes the original departure in either case.
                // PayDate has to be set before PressPay.
                FPayDate->setDate(FXX.OriginalDepartureDate());
                FXX.PayDate = FPayDate->date();
            }
            FXX.PressPay(option);
            Refresh();
        });
    }
    connect(FLeaveDate, &QDateEdit::dateChanged, this, [this](const QDate& ADate) {
        // A hidden picker's date is not the user's choice, for instance when the button handler
        // above sets it just before the picker is shown. Without this test such a change would run
        // the computation ahead of PressLeave.
        if (!FLeaveDate->isVisible())
            return;
        FXX.LeaveDate = ADate;
        FXX.GuestLeavesComputation();
        Refresh();
    });
    connect(FPayDate, &QDateEdit::dateChanged, this, [this](const QDate& ADate) {
        // The same guard for the pay picker: only a change made while it is visible counts.
        if (!FPayDate->isVisible())
            return;
        FXX.PayDate = ADate;
        FXX.GuestPaysComputation();
        Refresh();
    });
    // Refresh sets this button from ChargeTablesDown, which may raise toggled; the handler then
    // just stores the same value again, so no loop arises.
    connect(FChargeTables, &QToolButton::toggled, this, [this](bool AOn) { FXX.ChargeTablesDown = AOn; });
    connect(FPayAllocated, &QCheckBox::toggled, this, [this](bool AOn) {
        FXX.SetPayForAllocated(AOn);
        Refresh();
    });
    connect(enlarge, &QPushButton::clicked, this, [this] { EnlargeNote(); });
    connect(FContinue, &QPushButton::clicked, this, [this] { Continue(); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // FXX calls back here when it needs the user's decision about tables booked after the new
    // departure. Only mrYes counts as consent; any other result means the tables are not to be
    // cancelled.
    FXX.OnAskCancelTables = [this] {
        return TDialog::MessageDLGCenter(TTForm::MainWindow(),
                                         tr("There are tables booked after new departure date\r\rDo you wish to "
                                            "cancell these tables?"),
                                         mtConfirmation, TMsgDlgButtons{mbYes, mbNo})
               == mrYes;
    };
    // From here on every widget exists. Retranslate comes first to give the widgets their texts,
    // and Refresh last to lay the controller's initial state over them.
    Retranslate();
    SetUsedBy(ppReception);
    Refresh();
}

// Sets every fixed text anew for the current language and for check-out or precharge. It runs from
// the constructor, on a language change and when the use of the form changes, so it must be
// repeatable and must not touch the user's choices.
void TCheckOutFormBase::Retranslate()
{
    const bool preCharge = FXX.UseFormAs == ufaPreCharge;
    setWindowTitle(preCharge ? tr("Precharge reservation") : tr("Check-Out"));
    // A template rather than the shown text: UpdateCaption puts the number between the brackets. A
    // translation of the check-out caption has to keep both brackets, or the number is not shown.
    FCaptionText = preCharge ? tr(" Precharge reservation ") + QStringLiteral("[]") : tr("Check-Out []");
    findChild<QLabel*>(QStringLiteral("lblCustomerInformation"))->setText(tr(" Customer information "));
    findChild<QLabel*>(QStringLiteral("lblName"))->setText(tr("Name:"));
    FOptionsTitle->setText(preCharge ? tr("Precharge - Options") : tr(" Check-Out Options "));
    findChild<QLabel*>(QStringLiteral("lblGuestLeaves"))->setText(tr("Guest leaves:"));
    findChild<QLabel*>(QStringLiteral("lblGuestPays"))->setText(tr("Guest pays for the following:"));
    FBeforeTitle->setText(preCharge ? tr("Rooms Reservation before precharge")
                                    : tr("Room Reservation before Check-out "));
    FAfterTitle->setText(preCharge ? tr("Rooms Reservation after precharge") : tr("Room Reservation after Check-out "));
    findChild<QLabel*>(QStringLiteral("lblNotes"))->setText(tr("  Notes:"));
    FLeave[coToday]->setText(tr("Today"));
    FLeave[coTomorrow]->setText(tr("Tomorrow"));
    FLeave[coUntildate]->setText(tr("Date"));
    FLeave[coWholeStay]->setText(tr("Scheduled"));
    FPay[coToday]->setText(tr("Until today"));
    FPay[coTomorrow]->setText(tr("Next night"));
    FPay[coUntildate]->setText(tr("Until date"));
    FPay[coWholeStay]->setText(tr("Whole stay"));
    FChargeTables->setText(tr("Charge tables"));
    FPayAllocated->setText(tr("Pay for allocated type:"));
    FPreChargeMemo->setText(tr("Precharge charge room, hall, ") + QLatin1Char('\n') + tr("daymeeting and extra."));
    auto* enlarge = findChild<QPushButton*>(QStringLiteral("bbEnlargeNote"));
    enlarge->setText(QStringLiteral("..."));
    enlarge->setAccessibleName(tr("Enlarge the notes"));
    enlarge->setToolTip(enlarge->accessibleName());
    FContinue->setText(tr("&Continue"));
    FContinue->setToolTip(tr("Check-out the reservation and close form"));
    FCancel->setText(tr("&Cancel"));
    FCancel->setToolTip(tr("Cancel check-out and close form"));
    // A screen reader names the grids, dates and note as the captions over and
    // beside them read.
    const auto caption = [](const QLabel* ALabel) {
        // Turns a caption into a spoken name: "  Notes:" becomes "Notes". It reads the labels as
        // they are now, so it may only be used after their texts have been set above.
        QString text = ALabel->text().trimmed();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text;
    };
    FBefore->setAccessibleName(caption(FBeforeTitle));
    FAfter->setAccessibleName(caption(FAfterTitle));
    FLeaveDate->setAccessibleName(caption(findChild<QLabel*>(QStringLiteral("lblGuestLeaves"))));
    FPayDate->setAccessibleName(caption(findChild<QLabel*>(QStringLiteral("lblGuestPays"))));
    FMemo->setAccessibleName(caption(findChild<QLabel*>(QStringLiteral("lblNotes"))));
    for (QTableWidget* grid : {FBefore, FAfter}) {
        QStringList headers;
        // Empty headers belong to columns without a caption and are passed on as empty strings, so
        // that the list still has one entry per column and no header shifts.
        for (const TColumn& c : kColumns)
            headers << (*c.Header ? tr(c.Header) : QString());
        grid->setHorizontalHeaderLabels(headers);
    }
    // The caption text was replaced above, so the number has to be put in again.
    UpdateCaption();
}

// Writes the formatted number between the brackets of FCaptionText. With "Check-Out []" the
// brackets are at 10 and 11; if the number reads 12/3, left(11) + "12/3" + mid(11) gives
// "Check-Out [12/3]". The template itself is not changed, so a later call replaces the number
// instead of adding another. If a bracket is missing, the text is shown as it is.
void TCheckOutFormBase::UpdateCaption()
{
    const QString number = TString::FormatCompleteNumber(FXX.ReferenceNumber, FXX.GuestNumber, false, QLatin1Char('/'));
    const int open = FCaptionText.indexOf(QLatin1Char('['));
    const int close = FCaptionText.indexOf(QLatin1Char(']'));
    FCaption->setText(open < 0 || close < 0 ? FCaptionText
                                            : FCaptionText.left(open + 1) + number + FCaptionText.mid(close));
}

// Passes the number to the controller and renews the caption only; the grids and buttons follow at
// the next Refresh.
void TCheckOutFormBase::SetReferenceNumber(int AValue)
{
    FXX.ReferenceNumber = AValue;
    UpdateCaption();
}

void TCheckOutFormBase::SetGuestNumber(int AValue)
{
    FXX.GuestNumber = AValue;
    UpdateCaption();
}

// Colours the caption bars and both grid headers in the fixed colours of the given program part.
// The constructor starts with ppReception; a later call replaces the style sheets as a whole.
void TCheckOutFormBase::SetUsedBy(TProgramPart AValue)
{
    FUsedBy = AValue;
    TColor background = clDefault;
    TColor text = clDefault;
    TSystemCL::GetFixedColors(background, text, AValue);
    const QString style = QStringLiteral("background-color: %1; color: %2;")
                              .arg(TColorCL::ToQColor(background).name(), TColorCL::ToQColor(text).name());
    // The search reaches only labels that exist at the time of the call, so a caption bar added
    // later stays uncoloured until the next call.
    for (QLabel* title : findChildren<QLabel*>())
        if (title->autoFillBackground())
            title->setStyleSheet(style);
    const QString header = QStringLiteral("QHeaderView::section { background-color: %1; color: %2; }")
                               .arg(TColorCL::ToQColor(background).name(), TColorCL::ToQColor(text).name());
    FBefore->setStyleSheet(header);
    FAfter->setStyleSheet(header);
}

// The mode is stored in FXX first, because both calls below read it from there: Retranslate for
// the wording, Refresh for which precharge controls are visible.
void TCheckOutFormBase::SetUseFormAs(TUseCheckoutFormAs AValue)
{
    FXX.UseFormAs = AValue;
    Retranslate();
    Refresh();
}

// Returns what the controller's own InitSearch reports. On failure the user has already been shown
// the blocked text when false comes back, so a caller need not show it again.
bool TCheckOutFormBase::InitSearch()
{
    if (FXX.InitSearch())
        return true;
    TDialog::MessageDLGCenter(TTForm::MainWindow(), TCheckOutXX::BlockedText(), mtInformation, TMsgDlgButtons{mbOK});
    return false;
}

// Sets mrOk itself, without the user pressing Continue and without going through Continue().
void TCheckOutFormBase::InitPreChargeData()
{
    FXX.InitPreChargeData();
    Refresh();
    SetModalResult(mrOk);
}

void TCheckOutFormBase::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // FormShow has to come before Refresh, so that the widgets show the state it leaves in the
    // controller.
    FXX.FormShow();
    Refresh();
}

// Qt sends LanguageChange when a translator is installed or removed; only the texts are renewed,
// not the state.
void TCheckOutFormBase::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

// Switches the card reader off while the note has the focus and on again when it leaves. The event
// is only observed: it goes on to the base class, so the note still receives its focus. Without a
// reader instance nothing is done.
bool TCheckOutFormBase::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The card reader would take the typed note for a card.
    if (AWatched == FMemo && (AEvent->type() == QEvent::FocusIn || AEvent->type() == QEvent::FocusOut))
        if (TKeyboardReader* reader = TKeyboardReader::Instance()) {
            const bool enter = AEvent->type() == QEvent::FocusIn;
            // The second argument names the class and the event. It is built from metaObject(), so
            // it follows the actual class of the form and not this base.
            reader->SetOnOff(!enter, ClassNameKey(metaObject())
                                         + (enter ? QStringLiteral(".MemoEnter") : QStringLiteral(".MemoExit")));
        }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// Runs the check-out and turns its result into the fate of the window. corInvalid and
// corNotWritten leave it open and return false; corDone sets mrOk and returns true; any other
// result sets mrCancel and returns false. So false alone does not say whether the window is still
// open.
bool TCheckOutFormBase::Continue()
{
    const TCheckOutResult result = FXX.Continue();
    // The controller's work has ended: its savepoint holds nothing now.
    if (!FXX.Messages().isEmpty())
        TDialog::MessageDLGCenter(TTForm::MainWindow(), FXX.Messages().join(QStringLiteral("\n")),
                                  result == corInvalid || result == corNotWritten ? mtError : mtInformation,
                                  TMsgDlgButtons{mbOK});
    // Nothing was written: the user may choose again or try once more.
    if (result == corInvalid || result == corNotWritten)
        return false;
    SetModalResult(result == corDone ? mrOk : mrCancel);
    return result == corDone;
}

// Shows the form modally; true means only mrOk, which Continue sets for corDone.
bool TCheckOutFormBase::Execute()
{
    return ShowModal() == mrOk;
}

// Opens the note in a larger window through the function held in TNoteWindows::Window. Text goes
// in and comes back in the same field, and the memo takes it over only when the function returns
// true, so a cancelled edit changes nothing. With no function set, the button has no effect.
void TCheckOutFormBase::EnlargeNote()
{
    TNoteWindowCall call;
    call.Owner = this;
    call.Caption = tr("Page 1");
    call.Text = FMemo->toPlainText();
    // The dialog does not store the note.
    call.Store = false;
    const auto window = TNoteWindows::Window.Get();
    if (window && window(call))
        FMemo->setPlainText(call.Text);
}

// Copies the controller's state into the widgets. Each handler that changes the state through FXX
// calls it afterwards, so it must not itself set off a computation.
void TCheckOutFormBase::Refresh()
{
    const bool preCharge = FXX.UseFormAs == ufaPreCharge;
    FChargeTables->setVisible(preCharge);
    FChargeTables->setChecked(FXX.ChargeTablesDown);
    FPreChargeMemo->setVisible(preCharge);
    FPayAllocated->setVisible(FXX.PayForAllocatedVisible());
    FCustomerName->setText(FXX.CustomerName());
    // Checking one button releases the others of its group. An option without a button is skipped,
    // as operator[] would otherwise add a null entry to the map and setChecked would be called on
    // it.
    if (FLeave.contains(FXX.LeaveButton))
        FLeave[FXX.LeaveButton]->setChecked(true);
    if (FPay.contains(FXX.PayButton))
        FPay[FXX.PayButton]->setChecked(true);
    FLeave[coToday]->setEnabled(FXX.TodayEnabled);
    FLeave[coTomorrow]->setEnabled(FXX.TomorrowEnabled);
    FLeave[coUntildate]->setEnabled(FXX.LeaveDateEnabled);
    FPay[coUntildate]->setEnabled(FXX.PayDateEnabled);
    for (QDateEdit* picker : {FLeaveDate, FPayDate}) {
        // A narrower range can move the picker's date and raise dateChanged, which would compute
        // and call Refresh again from inside Refresh. The block lasts for one pass of the loop.
        const QSignalBlocker block(picker);
        // With no valid minimum an early fixed date is set, so that a limit from a previous state
        // does not linger.
        picker->setMinimumDate(FXX.PickerMinimum().isValid() ? FXX.PickerMinimum() : QDate(1900, 1, 1));
        if (FXX.PickerMaximum().isValid())
            picker->setMaximumDate(FXX.PickerMaximum());
    }
    // Visibility is more than looks here: the dateChanged handlers act only while their picker is
    // visible.
    FLeaveDate->setVisible(FXX.LeavePickerVisible);
    FPayDate->setVisible(FXX.PayPickerVisible);
    if (FMemo->toPlainText() != FXX.Note)
        FMemo->setPlainText(FXX.Note);
    PaintCells();
}

// Fills both grids from the controller's before and after rows and highlights the differences. An
// empty arrival in the before row counts as no stay.
void TCheckOutFormBase::PaintCells()
{
    // Without a stay the grids show no row.
    const int rows = FXX.Before().value(kcoArrival).isEmpty() ? 0 : 1;
    for (QTableWidget* grid : {FBefore, FAfter}) {
        // Going to zero rows deletes the items, so when a stay appears again the cells are empty
        // and must get new items before the loop below uses them without a null test.
        grid->setRowCount(rows);
        for (int column = 0; rows > 0 && column < kcoColumnCount; ++column)
            if (!grid->item(0, column))
                grid->setItem(0, column, new QTableWidgetItem);
    }
    for (int column = 0; rows > 0 && column < kcoColumnCount; ++column) {
        const QString before = FXX.Before().value(column);
        const QString after = FXX.After().value(column);
        const Qt::Alignment align = (column == kcoTotal ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        QTableWidgetItem* b = FBefore->item(0, column);
        b->setText(before);
        b->setBackground(kInfoBackground);
        b->setTextAlignment(align);
        QTableWidgetItem* a = FAfter->item(0, column);
        a->setText(after);
        // Texts are compared, not values: Days "3" before and "2" after turns the after cell blue,
        // while an equal text keeps the normal colour. The before grid is never highlighted.
        a->setBackground(after == before ? kInfoBackground : kChanged);
        a->setTextAlignment(align);
    }
}

TfrmCheckOut::TfrmCheckOut(QWidget* AOwner, TDbState* AXState) : TCheckOutFormBase(AOwner, AXState)
{
    setObjectName(QStringLiteral("frmCheckOut"));
    // Adds the dialog flag and keeps the others, so the usual title bar buttons remain.
    setWindowFlag(Qt::Dialog);
}

TfrmCheckOutDBX::TfrmCheckOutDBX(QWidget* AOwner, TDbState* AXState) : TCheckOutFormBase(AOwner, AXState)
{
    setObjectName(QStringLiteral("frmCheckOutDBX"));
    // Replaces all flags. CustomizeWindowHint drops the default title bar buttons and only the
    // title is asked for again; the MSWindows hint gives the window a fixed-size border on
    // Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The base constructor has already run its first Refresh by now, so anything that depends on
    // Twin appears with the next one, at the latest when the form is shown.
    XX().Twin = true;
}

} // namespace vendrix
