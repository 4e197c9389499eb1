/*
 * Edits a folio's one or two notes in a frameless dialog that can also offer a day colour, a
 * period and a column of product buttons. SetNote fills the memos from a TFolioNotes the caller
 * owns, and OK writes the edited lines back through the same pointer before closing. Colour frame
 * and product list come from service points and may be absent, so the code around them checks
 * first. One changed-text flag, set by either memo, decides whether cancelling asks for
 * confirmation. Callers set the hotel list and callbacks before showing, because showing the
 * dialog builds the product buttons and applies the user's colour right.
 */
#include "folio/screens/SalesNoteForm.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "customers/CustomerFX.h"
#include "customers/notes/NoteWindow.h"
#include "dialogs/OutOfOrderPeriodForm.h"
#include "session/LoginSMX.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace vendrix {

namespace {

constexpr int kWidth = 440;
constexpr int kOneNoteHeight = 211;
constexpr int kTwoNotesHeight = 379;
// Becomes the dialog's floor once the period is shown; HideNote and HideColorButtons do not shrink
// below the minimum height.
constexpr int kPeriodMinimumHeight = 82;
// The right to change a sales note's day colour.
constexpr int kDayColourFunction = 2;

QString LinesText(const QStringList& ALines)
{
    return ALines.join(QLatin1Char('\n'));
}

// Trailing empty lines are dropped, inner ones kept: "Late arrival" followed by two line breaks
// splits into three entries and returns one. An empty memo splits into one empty string and so
// returns an empty list.
QStringList TextLines(const QString& AText)
{
    QStringList lines = AText.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TfrmSalesNote::TfrmSalesNote(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmSalesNote"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Note"));
    FSalesLabel = new QLabel(tr("  Sales note:"), this);
    FSalesLabel->setObjectName(QStringLiteral("lblSalesNote"));
    FSalesLabel->setProperty(ModuleColorProperty, true);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("Memo"));
    FFolioPanel = new QWidget(this);
    FFolioPanel->setObjectName(QStringLiteral("pnlFolio"));
    FFolioLabel = new QLabel(tr("  Folio note:"), FFolioPanel);
    FFolioLabel->setObjectName(QStringLiteral("lblFolioNote"));
    FFolioLabel->setProperty(ModuleColorProperty, true);
    FFolioMemo = new QPlainTextEdit(FFolioPanel);
    FFolioMemo->setObjectName(QStringLiteral("mFolio"));
    auto* folio = new QVBoxLayout(FFolioPanel);
    folio->setContentsMargins(0, 0, 0, 0);
    folio->addWidget(FFolioLabel);
    folio->addWidget(FFolioMemo, 1);
    for (QPlainTextEdit* memo : {FMemo, FFolioMemo}) {
        // Tab leaves the note for the buttons, so the dialog is answered by keys alone.
        memo->setTabChangesFocus(true);
        // The filter switches the card reader with the memo's focus and catches Escape before the
        // memo handles it.
        memo->installEventFilter(this);
        // textChanged also fires when code fills a memo, so SetNote and showEvent reset the flag
        // afterwards; otherwise an untouched note would ask for confirmation on cancel.
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { FTextChanged = true; });
    }

    FOk = new QPushButton(tr("&OK"), this);
    FOk->setObjectName(QStringLiteral("bbOk"));
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("bbClose"));
    connect(FClose, &QPushButton::clicked, this, [this] { bbCloseClick(); });
    FAll = new QPushButton(tr("All"), this);
    FAll->setObjectName(QStringLiteral("bbAll"));
    FAll->hide();
    connect(FAll, &QPushButton::clicked, this, [this] { bbAllClick(); });
    FEnlarge = new QPushButton(QStringLiteral("..."), this);
    FEnlarge->setObjectName(QStringLiteral("bbEnlarge"));
    FEnlarge->setToolTip(tr("Enlarge page 1"));
    FEnlarge->setAutoDefault(false);
    connect(FEnlarge, &QPushButton::clicked, this, [this] { bbEnlargeClick(); });

    FClearColorButton = new QPushButton(tr("Clear color"), this);
    FClearColorButton->setObjectName(QStringLiteral("btnClearColor"));
    FClearColorButton->setCheckable(true);
    // An auto-default button in a dialog takes over Enter once it has the focus; this keeps Enter
    // with OK.
    FClearColorButton->setAutoDefault(false);
    // Pressing the button down sets colour 0. Releasing it does not bring the earlier colour back.
    connect(FClearColorButton, &QPushButton::toggled, this, [this](bool ADown) {
        if (ADown)
            SetDayColor(0);
    });
    // With no maker installed the frame stays null, and the day colour is held in FDayColor
    // instead.
    if (const auto make = TSalesNotePoints::ColourFrame.Get())
        FColourFrame = make(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FEnlarge);
    buttons->addWidget(FClearColorButton);
    buttons->addStretch();
    buttons->addWidget(FAll);
    buttons->addWidget(FOk);
    buttons->addWidget(FClose);
    auto* notes = new QVBoxLayout;
    FNotesLayout = notes;
    notes->addWidget(FSalesLabel);
    notes->addWidget(FMemo, 1);
    notes->addWidget(FFolioPanel, 1);
    if (FColourFrame)
        notes->addWidget(FColourFrame->Widget());
    notes->addLayout(buttons);
    FProductPanel = new QWidget(this);
    FProductPanel->setObjectName(QStringLiteral("pnlProducts"));
    FProductPanel->setFixedWidth(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(notes, 1);
    layout->addWidget(FProductPanel);
    // Stays hidden until SetNote gets a second section.
    FFolioPanel->hide();
    resize(kWidth, kShownHeight);
    if (FColourFrame)
        FColourFrame->UpdateFrameHeight();
    ApplyModuleColors();
}

TfrmSalesNote::~TfrmSalesNote() = default;

// Null when no colour frame was made, so callers must check.
QWidget* TfrmSalesNote::frameSingleProductColor() const
{
    return FColourFrame ? FColourFrame->Widget() : nullptr;
}

// Keeps the pointer without taking ownership: the notes must live as long as WriteBack can run. A
// null pointer leaves the memo texts as they are and gives the dialog its one-note height.
void TfrmSalesNote::SetNote(TFolioNotes* ANotes)
{
    FNotes = ANotes;
    if (FColourFrame)
        FColourFrame->Widget()->hide();
    FClearColorButton->hide();
    FocusOkbutton = true;
    FMemo->setEnabled(true);
    FFolioMemo->setEnabled(true);
    // The first two sections are shown; further ones are neither displayed nor changed by
    // WriteBack.
    const qsizetype count = ANotes ? ANotes->Sections.size() : 0;
    if (count > 0) {
        FSalesLabel->setText(ANotes->Sections[0].Caption);
        FMemo->setPlainText(LinesText(ANotes->Sections[0].Lines));
    }
    FFolioPanel->setVisible(count > 1);
    if (count > 1) {
        FFolioLabel->setText(ANotes->Sections[1].Caption);
        FFolioMemo->setPlainText(LinesText(ANotes->Sections[1].Lines));
    }
    resize(width(), count > 1 ? kTwoNotesHeight : kOneNoteHeight);
    // A full stop as the delimiter marks notes locked by another user. Both memos then become
    // read-only, and the message follows once they are filled.
    const bool locked = ANotes && ANotes->Delimiter == QLatin1Char('.');
    FMemo->setReadOnly(locked);
    FFolioMemo->setReadOnly(locked);
    // Filling the memos above has raised the flag.
    FTextChanged = false;
    if (locked)
        TDialog::MessageDLGCenter(this, tr("The reception note is locked by another user and can only be viewed"),
                                  mtInformation, TMsgDlgButtons{mbOK});
}

// Replaces the lines of the sections the memos stand for and leaves their captions alone. Clearing
// the flag means a later cancel does not ask about text already handed over.
void TfrmSalesNote::WriteBack()
{
    if (FNotes && !FNotes->Sections.isEmpty()) {
        FNotes->Sections[0].Lines = TextLines(FMemo->toPlainText());
        if (FNotes->Sections.size() > 1)
            FNotes->Sections[1].Lines = TextLines(FFolioMemo->toPlainText());
    }
    FTextChanged = false;
}

void TfrmSalesNote::bbOkClick()
{
    bbAllClick(mrOk);
}

// Shared end of OK and All. AResult is what the dialog closes with, unless a shown period fails
// its validation.
void TfrmSalesNote::bbAllClick(int AResult)
{
    int result = AResult;
    if (FPeriodForm) {
        // An empty edit of the period keeps the dialog open.
        FPeriodForm->SetModalResult(mrOk);
        // A refused period turns the result into mrNone, which skips Close below.
        result = FPeriodForm->ValidateOnExit() ? AResult : int(mrNone);
    }
    WriteBack();
    if (result != mrNone)
        Close(result);
}

void TfrmSalesNote::SetDayColor(int AValue)
{
    // The sign is dropped, so -5 and 5 set the same colour.
    const int value = AValue < 0 ? -AValue : AValue;
    if (FColourFrame)
        FColourFrame->SetProductDayColor(value);
    else
        FDayColor = value;
}

// The frame, where there is one, holds the current value; FDayColor counts just without it.
int TfrmSalesNote::DayColor() const
{
    return FColourFrame ? FColourFrame->ProductDayColor() : FDayColor;
}

int TfrmSalesNote::DayColorID() const
{
    return FColourFrame ? FColourFrame->ProductDayColorID() : 0;
}

// Without a frame the ID is dropped, and DayColorID keeps answering 0.
void TfrmSalesNote::SetDayColorID(int AValue)
{
    if (FColourFrame)
        FColourFrame->SetProductDayColorID(AValue);
}

bool TfrmSalesNote::ClearColor() const
{
    return FClearColorButton->isChecked();
}

// Takes the frame's height off the dialog: at 300 high with a frame of 90 it ends at 210. The
// early return keeps a second call from shrinking it again. isHidden reports an explicit hide, so
// this also works before the dialog is shown.
void TfrmSalesNote::HideColorButtons()
{
    FClearColorButton->hide();
    if (!FColourFrame || FColourFrame->Widget()->isHidden())
        return;
    const int shrink = FColourFrame->Widget()->height();
    FColourFrame->Widget()->hide();
    // The layout must drop the hidden frame first, or its old minimum height could stop the
    // resize.
    if (layout())
        layout()->activate();
    resize(width(), std::max(minimumHeight(), height() - shrink));
}

// Builds the period edits on the first call and just shows them again later. They take the place
// of the colour controls, which are hidden first so that the height added below starts from the
// reduced one.
void TfrmSalesNote::ShowDateTimeEdits()
{
    if (!FPeriodForm) {
        HideColorButtons();
        FPeriodPanel = new QWidget(this);
        FPeriodPanel->setObjectName(QStringLiteral("pnlPeriod"));
        FPeriodPanel->setAutoFillBackground(true);
        FPeriodPanel->setBackgroundRole(QPalette::Window);
        FPeriodForm = new TPeriodSelectionForm(FPeriodPanel);
        // Plain widget flags embed the form in the panel instead of opening it as a window of its
        // own.
        FPeriodForm->setWindowFlags(Qt::Widget);
        FPeriodForm->OnEnterPressed = [this](QObject*) { bbOkClick(); };
        FPeriodForm->OnEscapePressed = [this](QObject*) {
            // The edit passes the key on to the dialog afterwards.
            FPeriodEscaped = true;
            bbCloseClick();
        };
        auto* periodLayout = new QVBoxLayout(FPeriodPanel);
        periodLayout->setContentsMargins(0, 0, 0, 5);
        periodLayout->addWidget(FPeriodForm);
        // Dates set before the edits existed are carried over here; from now on the getters read
        // the form.
        FPeriodForm->SetStartDateTime(FStartDateTime);
        FPeriodForm->SetEndDateTime(FEndDateTime);
        FNotesLayout->insertWidget(0, FPeriodPanel);
        const int grow = FPeriodPanel->sizeHint().height();
        FPeriodPanel->setFixedHeight(grow);
        // Applies the new panel's space to the layout before the dialog grows by the same amount.
        layout()->activate();
        setMinimumHeight(kPeriodMinimumHeight);
        resize(width(), height() + grow);
    }
    FPeriodPanel->show();
    FPeriodForm->show();
}

// Once the edits exist their content is the answer. FStartDateTime holds the last value set by
// code and does not follow typing.
QDateTime TfrmSalesNote::StartDateTime() const
{
    return FPeriodForm ? FPeriodForm->StartDateTime() : FStartDateTime;
}

void TfrmSalesNote::SetStartDateTime(const QDateTime& AValue)
{
    FStartDateTime = AValue;
    if (FPeriodForm)
        FPeriodForm->SetStartDateTime(AValue);
}

QDateTime TfrmSalesNote::EndDateTime() const
{
    return FPeriodForm ? FPeriodForm->EndDateTime() : FEndDateTime;
}

void TfrmSalesNote::SetEndDateTime(const QDateTime& AValue)
{
    FEndDateTime = AValue;
    if (FPeriodForm)
        FPeriodForm->SetEndDateTime(AValue);
}

// A valid date replaces the window title; an invalid one is stored and leaves the title alone.
void TfrmSalesNote::SetDate(const QDate& AValue)
{
    FDate = AValue;
    if (AValue.isValid())
        setWindowTitle(AValue.toString(TFormatSettings::Current().ShortDateFormat));
}

// The colour frame works for one customer. "12" converts and is looked up; "12,13" or an empty
// list fails the conversion and gives -1, as does a hotel without a customer.
void TfrmSalesNote::SetHotelNumberList(const QString& AValue)
{
    FHotelNumberList = AValue;
    if (!FColourFrame)
        return;
    bool one = false;
    const int hotel = AValue.trimmed().toInt(&one);
    int customer = -1;
    if (!one || !TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer))
        customer = -1;
    FColourFrame->SetColorHotelNumber(customer);
}

// The number of product rows depends on the height, so the buttons are laid out anew. If the
// colour frame then changes from 80 to 100, the dialog grows by those 20 as well.
void TfrmSalesNote::SetHeight(int AValue)
{
    resize(width(), AValue);
    LayOutProducts();
    if (FColourFrame && !FColourFrame->Widget()->isHidden()) {
        const int before = FColourFrame->Widget()->height();
        const int after = FColourFrame->UpdateFrameHeight();
        resize(width(), height() + after - before);
    }
}

// Read-write access is required; a missing login or lesser access disables the colour controls.
// Evaluated on each show, so it follows the user signed in at that moment.
void TfrmSalesNote::EnableColours()
{
    TLoginSMX* login = GetLoginSMX();
    const bool may = login && login->SignedIn() && login->HasAccess(afExecDummy, kDayColourFunction) == alReadWrite;
    if (FColourFrame)
        FColourFrame->Widget()->setEnabled(may);
    FClearColorButton->setEnabled(may);
}

// Handed to ShowProduct as its closing callback; reports the product whose button was pressed
// last.
void TfrmSalesNote::ProductClose()
{
    if (OnProductChanged)
        OnProductChanged(FShownProduct);
}

// Edits the first note in the larger note window, which returns its text in the call. The memo is
// set just for an accepted, different text, so an unchanged one does not raise the changed flag.
void TfrmSalesNote::bbEnlargeClick()
{
    TNoteWindowCall call;
    call.Owner = this;
    call.Caption = FSalesLabel->text().trimmed();
    call.Text = FMemo->toPlainText();
    if (TNoteWindows::Window.Get() && TNoteWindows::Window.Get()(call) && call.Text != FMemo->toPlainText())
        FMemo->setPlainText(call.Text);
}

// Works out columns and widths without touching widgets. No products, or a panel lower than one
// button, returns early with the columns not computed.
TSalesNoteProductGrid TfrmSalesNote::ProductGrid(int ACount, int APanelHeight, int AButtonWidth)
{
    TSalesNoteProductGrid grid;
    if (ACount < 1)
        return grid;
    grid.ButtonWidth = AButtonWidth;
    grid.PanelWidth = AButtonWidth + 3;
    grid.RowsPerColumn = APanelHeight / kProductButtonHeight;
    if (grid.RowsPerColumn < 1)
        return grid;
    // Rounds up: 7 products at 3 rows give (7 + 3 - 1) / 3 = 3 columns. With buttons 100 wide the
    // panel becomes 3 * 103 = 309.
    grid.Columns = (ACount + grid.RowsPerColumn - 1) / grid.RowsPerColumn;
    grid.PanelWidth *= grid.Columns;
    // Beyond the limit the columns share the maximum width, and the buttons get narrower than
    // their longest name needs.
    if (grid.PanelWidth > kMaxProductPanelWidth) {
        grid.ButtonWidth = kMaxProductPanelWidth / grid.Columns;
        grid.PanelWidth = kMaxProductPanelWidth;
    }
    return grid;
}

void TfrmSalesNote::BuildProducts()
{
    FProducts.clear();
    const auto source = TSalesNotePoints::Products.Get();
    if (FIncludeProducts && source)
        FProducts = source(FHotelNumberList);
    LayOutProducts();
}

// Rebuilds the buttons from FProducts without asking the source again, so SetHeight can call it
// freely.
void TfrmSalesNote::LayOutProducts()
{
    // Buttons and layout both go first: a widget holds one layout, and a new one would not be
    // installed while the old remained.
    qDeleteAll(FProductPanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly));
    delete FProductPanel->layout();
    if (FProducts.isEmpty()) {
        FGrid = {};
        FProductPanel->setFixedWidth(1);
        return;
    }
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const TSalesNoteProduct& product : FProducts)
        widest = std::max(widest, metrics.horizontalAdvance(product.ProductName));
    FGrid = ProductGrid(int(FProducts.size()), height(), widest + 8);
    auto* grid = new QGridLayout(FProductPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    // RowsPerColumn is 0 when the dialog is lower than one button; the floor of 1 avoids dividing
    // by zero below.
    const int rows = std::max(1, FGrid.RowsPerColumn);
    for (int i = 0; i < FProducts.size(); ++i) {
        auto* button = new QPushButton(FProducts[i].ProductName, FProductPanel);
        button->setFixedSize(FGrid.ButtonWidth, kProductButtonHeight);
        button->setProperty("Tag", FProducts[i].ProductNumber);
        // The number is captured by value, so the button does not depend on FProducts staying
        // unchanged. It is stored before ShowProduct runs because ProductClose reads it.
        connect(button, &QPushButton::clicked, this, [this, number = FProducts[i].ProductNumber] {
            FShownProduct = number;
            if (ShowProduct)
                ShowProduct(
                    number, QDate(), [this] { ProductClose(); }, this);
        });
        // Fills column by column: at 3 rows, index 4 lands in row 1, column 1.
        grid->addWidget(button, i % rows, i / rows, Qt::AlignTop | Qt::AlignLeft);
    }
    FProductPanel->setFixedWidth(FGrid.PanelWidth);
}

void TfrmSalesNote::SetShowAllButton(bool AValue)
{
    FAll->setVisible(AValue);
}

void TfrmSalesNote::SetShowOnlyOKButton(bool AValue)
{
    if (!AValue || FClose->isHidden())
        return;
    FAll->setVisible(true);
    FClose->hide();
}

// With the memo hidden, showEvent passes it over and can give the focus to the period's start
// date.
void TfrmSalesNote::HideNote()
{
    const int shrink = FMemo->height();
    FMemo->hide();
    FFolioPanel->hide();
    FEnlarge->hide();
    resize(width(), std::max(minimumHeight(), height() - shrink));
}

void TfrmSalesNote::bbCloseClick()
{
    if (MayClose(mrCancel))
        Close(mrCancel);
}

// Asks just for a cancel with changed text; other results, or an unchanged note, pass without a
// question.
bool TfrmSalesNote::MayClose(int AResult)
{
    return AResult != mrCancel || !FTextChanged
           || TDialog::MessageDLGCenter(this, tr("Note changed, are you sure you wish to cancel?"), mtConfirmation,
                                        TMsgDlgButtons{mbYes, mbNo})
                  == mrYes;
}

// The callback runs before the dialog closes, so it can still read the dialog's values. A modal
// dialog ends through its modal result, a modeless one through close().
void TfrmSalesNote::Close(int AResult)
{
    if (OnSalesNoteEnd)
        OnSalesNoteEnd(AResult);
    if (IsModal())
        SetModalResult(AResult);
    else
        close();
}

// Runs on every show: the products are fetched again and text set by code up to now counts as
// unchanged. Focus goes to OK after SetNote, otherwise to the memo, then to the period.
void TfrmSalesNote::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    BuildProducts();
    FTextChanged = false;
    if (FocusOkbutton && FOk->isVisible() && FOk->isEnabled())
        FOk->setFocus();
    else if (FMemo->isVisible() && FMemo->isEnabled())
        FMemo->setFocus();
    else if (FPeriodForm)
        FPeriodForm->edStartDate->setFocus();
    EnableColours();
}

// Reading the period flag also clears it. If the user declines to cancel, the same Escape does not
// ask twice, yet the next one asks again.
void TfrmSalesNote::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        // The period edits answered this Escape already.
        if (std::exchange(FPeriodEscaped, false))
            return;
        bbCloseClick();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

// Focus changes are passed on after switching the reader, since the memo still needs them for its
// cursor.
bool TfrmSalesNote::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FMemo || AWatched == FFolioMemo) {
        // The card reader would take the typed note for a card.
        TKeyboardReader* reader = TKeyboardReader::Instance();
        if (AEvent->type() == QEvent::FocusIn && reader)
            reader->SetOnOff(false, QStringLiteral("TfrmSalesNote.MemoEnter"));
        else if (AEvent->type() == QEvent::FocusOut && reader)
            reader->SetOnOff(true, QStringLiteral("TfrmSalesNote.MemoExit"));
        else if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Escape) {
            bbCloseClick();
            // Consumes the key, so it does not travel on to keyPressEvent and ask a second time.
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
