/*
 * Shows what a folio is about to send to the kitchen and lets the user attach notes to single
 * lines or to the whole order before printing, closing or cancelling. RegisterKitchenForms
 * installs the opener, which creates the form, binds it with SetXX and shows it without waiting
 * for an answer. The buttons record the decision in the shared kitchen object and close the
 * window; closeEvent then reports back to the folio once through KitchenEnd. The form owns neither
 * the folio nor the kitchen object and lets go of both when it closes.
 */
#include "restaurant/ui/KitchenForm.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "data/sets/RowSetModel.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "receipts/output/KitchenPrinting.h"
#include "restaurant/KitchenMX.h"
#include "restaurant/KitchenStatementFX.h"
#include "restaurant/ui/KitchenPreviewForm.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The starting minimum height; DoZoom may replace it with the height of the ware buttons.
constexpr int kButtonHeight = 37;
// The longest common note in characters, enforced by the textChanged handler in the constructor.
constexpr int kMemoLength = 400;

// Returns the scroll area and hands its panel and layout back through the reference parameters,
// for MakeNoteButtons to fill.
QScrollArea* Scroller(QWidget* AOwner, QWidget*& APanel, QVBoxLayout*& ALayout, const char* AName)
{
    auto* scroller = new QScrollArea(AOwner);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->viewport()->setAutoFillBackground(false);
    APanel = new QWidget(scroller);
    APanel->setObjectName(QLatin1String(AName));
    APanel->setAutoFillBackground(false);
    ALayout = new QVBoxLayout(APanel);
    ALayout->setContentsMargins(0, 0, 0, 0);
    ALayout->setSpacing(1);
    // The stretch stays last and pushes the buttons to the top. New buttons must therefore be
    // inserted by index before it, not appended.
    ALayout->addStretch(1);
    scroller->setWidget(APanel);
    return scroller;
}

QPushButton* Button(QWidget* AOwner, const char* AName, const QString& ACaption)
{
    auto* button = new QPushButton(ACaption, AOwner);
    button->setObjectName(QLatin1String(AName));
    button->setMinimumHeight(kButtonHeight);
    return button;
}

// Closes the window, with its document-area frame when it has one.
void CloseWindow(QWidget* AForm)
{
    // Inside a document area the frame carries the delete-on-close flag, so the frame has to be
    // closed; it closes the form in turn, and closeEvent runs either way.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(AForm->parentWidget()))
        sub->close();
    else
        AForm->close();
}

} // namespace

TKitchenForm::TKitchenForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("KitchenForm"));
    setWindowTitle(tr("Kitchen content"));
    lblTitle->SetTitleCaption(tr("Kitchen content"));
    SetChildType(ctSearchResult);
    // Read once per window: whether a clicked note replaces the text already there or is added to
    // it.
    FNoteReplace = THotelSetupTX::SettingBool(hsKitchenNoteReplace, 0);
    PanelBottom->hide();

    auto* main = new QHBoxLayout(PanelMain);
    main->setContentsMargins(4, 4, 4, 4);
    FGridPanel = new QWidget(PanelMain);
    auto* left = new QVBoxLayout(FGridPanel);
    left->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, FGridPanel);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setToolTip(tr("Drag to resize in vertical directions"));
    tvKitchenLines = new QTableView(Splitter1);
    tvKitchenLines->setObjectName(QStringLiteral("tvKitchenLines"));
    // What a screen reader names the lines and the note by.
    tvKitchenLines->setAccessibleName(tr("Kitchen content"));
    tvKitchenLines->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvKitchenLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvKitchenLines->verticalHeader()->hide();
    tvKitchenLines->horizontalHeader()->setStretchLastSection(true);
    auto* common = new QWidget(Splitter1);
    auto* commonLayout = new QVBoxLayout(common);
    commonLayout->setContentsMargins(0, 0, 0, 0);
    PanelHeaderCommonNote = new QLabel(QStringLiteral(" ") + tr("Common Note"), common);
    PanelHeaderCommonNote->setObjectName(QStringLiteral("PanelHeaderCommonNote"));
    PanelHeaderCommonNote->setAutoFillBackground(true);
    PanelHeaderCommonNote->setStyleSheet(QStringLiteral("background-color: #C00079; color: white; padding: 3px;"));
    MemoNote = new QPlainTextEdit(common);
    MemoNote->setObjectName(QStringLiteral("MemoNote"));
    MemoNote->setAccessibleName(tr("Common Note"));
    StaticTextNoteChangeRequried = new QLabel(
        QStringLiteral(" ") + tr("A Common note is requried if no Table, Room or Hall is specified."), common);
    StaticTextNoteChangeRequried->setObjectName(QStringLiteral("StaticTextNoteChangeRequried"));
    StaticTextNoteChangeRequried->setWordWrap(true);
    StaticTextNoteChangeRequried->hide();
    commonLayout->addWidget(PanelHeaderCommonNote);
    commonLayout->addWidget(MemoNote, 1);
    commonLayout->addWidget(StaticTextNoteChangeRequried);
    Splitter1->addWidget(tvKitchenLines);
    Splitter1->addWidget(common);
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 1);
    left->addWidget(Splitter1, 1);
    auto* buttons = new QGridLayout;
    BtnSend = Button(FGridPanel, "BtnSend", tr("Print"));
    BtnClose = Button(FGridPanel, "BtnClose", tr("Close"));
    BtnCancel = Button(FGridPanel, "BtnCancel", tr("Cancel"));
    bbDeleteNote = Button(FGridPanel, "bbDeleteNote", tr("Delete Note"));
    bbDeleteGrid = Button(FGridPanel, "bbDeleteGrid", tr("Del Ln Note"));
    btnKeyboard = Button(FGridPanel, "btnKeyboard", tr("Keybrd"));
    int at = 0;
    for (QPushButton* button : {BtnSend, BtnClose, BtnCancel, bbDeleteNote, bbDeleteGrid, btnKeyboard}) {
        // Three buttons to a row: the fourth, at index 3, lands in row 1, column 0.
        buttons->addWidget(button, at / 3, at % 3);
        ++at;
    }
    left->addLayout(buttons);
    main->addWidget(FGridPanel, 2);

    auto* notes = new QVBoxLayout;
    FCommonScroller = Scroller(PanelMain, PanelNoteCommon, FCommonLayout, "PanelNoteCommon");
    FLineScroller = Scroller(PanelMain, PanelNoteTransaction, FLineLayout, "PanelNoteTransaction");
    notes->addWidget(FCommonScroller, 1);
    notes->addWidget(FLineScroller, 1);
    main->addLayout(notes, 1);

    connect(BtnSend, &QPushButton::clicked, this, [this] { BtnSendClick(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { BtnCloseClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    connect(bbDeleteNote, &QPushButton::clicked, this, [this] { bbDeleteNoteClick(); });
    connect(bbDeleteGrid, &QPushButton::clicked, this, [this] { bbDeleteGridClick(); });
    connect(btnKeyboard, &QPushButton::clicked, this, [this] {
        if (OnKeyboard)
            OnKeyboard();
    });
    connect(MemoNote, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the shortened text fires textChanged again. That inner call finds 400
        // characters, passes the check and ends, so the nesting stops after one level.
        if (MemoNote->toPlainText().size() > kMemoLength) {
            QString text = MemoNote->toPlainText().left(kMemoLength);
            MemoNote->setPlainText(text);
        }
        MemoNoteChange();
    });
    // Needs the two panels, their layouts and the scrollers made above.
    MakeNoteButtons();
}

TKitchenForm::~TKitchenForm()
{
    // Members are destroyed before the child widgets, so FModel would go while the view still
    // refers to it.
    tvKitchenLines->setModel(nullptr);
}

// Keeps plain pointers to both objects, so they must outlive the open window; closeEvent clears
// the pointers. Both are set before ScreenBinder reads them.
void TKitchenForm::SetXX(TFolioXX& AFolioXX, TKitchenMX& AKitchen)
{
    FFolioXX = &AFolioXX;
    FKitchen = &AKitchen;
    ScreenBinder();
}

// Brings the kitchen object's lines, note and flags onto the screen. It can run again for the same
// window, as it replaces the model and sets each state afresh.
void TKitchenForm::ScreenBinder()
{
    if (!FKitchen)
        return;
    const QString caption = tr("Kitchen content from folio %1").arg(FFolioXX ? FFolioXX->FolioMX().FolioId() : 0);
    setWindowTitle(caption);
    lblTitle->SetTitleCaption(caption);
    TRowSet& rows = FKitchen->StatementContentAll();
    // The view is detached first because the next assignment destroys the old model.
    tvKitchenLines->setModel(nullptr);
    FModel = std::make_unique<TRowSetModel>(&rows);
    tvKitchenLines->setModel(FModel.get());
    // Three fields are shown and the rest hidden. A column that maps to no field gets an empty
    // name and so ends up hidden too.
    for (int column = 0; column < FModel->columnCount(); ++column) {
        const int field = FModel->FieldOfColumn(column);
        const QString name = field >= 0 ? rows.FieldDefs(field).Name : QString();
        if (name == QLatin1String("TextOverwrite")) {
            FModel->setHeaderData(column, Qt::Horizontal, tr("Ware"));
            tvKitchenLines->setColumnWidth(column, 240);
        } else if (name == QLatin1String("Pieces")) {
            FModel->setHeaderData(column, Qt::Horizontal, tr("Pcs"));
            tvKitchenLines->setColumnWidth(column, 35);
        } else if (name == QLatin1String("Note")) {
            FModel->setHeaderData(column, Qt::Horizontal, tr("Kitchen Note"));
        } else {
            tvKitchenLines->setColumnHidden(column, true);
        }
    }
    StaticTextNoteChangeRequried->setVisible(FKitchen->ForceNoteUpdate);
    // When the setting forces a printout, leaving by Close is barred and Print or Cancel remain.
    BtnClose->setEnabled(!THotelSetupTX::SettingBool(hsKitchenForcePrintOut, 0));
    int statement = 0;
    // Without the block, loading the note would count as an edit: MemoNoteChange would clear
    // ForceNoteUpdate and hide the hint before the user has typed anything.
    MemoNote->blockSignals(true);
    MemoNote->setPlainText(FKitchen->GetLastStatementNote(statement));
    MemoNote->blockSignals(false);
    PanelHeaderCommonNote->setText(QStringLiteral(" ") + tr("Common Note") + QStringLiteral(" ")
                                   + QString::number(statement));
    // The baseline BtnSendClick compares with. It is read back from the memo, not taken from the
    // source text, so that line ends altered by the editor do not pass for a change.
    FKitchen->Note = MemoNote->toPlainText();
    MemoNote->selectAll();
    // While a common note is required and still missing, Print stays off; MemoNoteChange turns it
    // on with the first edit. Otherwise there must be at least one line to print.
    if (FKitchen->ForceNoteUpdate && MemoNote->toPlainText().isEmpty())
        BtnSend->setEnabled(false);
    else
        BtnSend->setEnabled(!rows.IsEmpty());
}

// Makes one button per kitchen note. Notes of type 2 go to the lower panel and apply to the
// selected lines; the other types go to the upper panel and apply to the whole order.
void TKitchenForm::MakeNoteButtons()
{
    TKitchenNoteFX& notes = TKitchenNoteFX::Shared();
    // The note list is shared, so it is closed and opened again to read its current content.
    notes.Close();
    notes.Open();
    FCommonButtons = 0;
    FLineButtons = 0;
    TDataSet& rows = notes.ActiveDataset();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString text = rows.FieldByName(QStringLiteral("Text")).toString();
        const int number = rows.FieldByName(QStringLiteral("KitchenNoteNumber")).toInt();
        const bool line = rows.FieldByName(QStringLiteral("Type")).toInt() == 2;
        auto* button = new QPushButton(text, line ? PanelNoteTransaction : PanelNoteCommon);
        button->setObjectName(QStringLiteral("NoteButton%1").arg(number));
        button->setProperty("KitchenNoteNumber", number);
        button->setMinimumHeight(kButtonHeight);
        QFont font = button->font();
        font.setPointSize(10);
        button->setFont(font);
        if (line) {
            // The counter doubles as the insert position, so the buttons keep the order of the
            // notes and stay above the stretch.
            FLineLayout->insertWidget(FLineButtons++, button);
            connect(button, &QPushButton::clicked, this, [this, text] { LineNoteClick(text); });
        } else {
            // A common note can stay pressed while its call is on the kitchen's list;
            // CommonNoteClick sets the final state.
            button->setCheckable(true);
            FCommonLayout->insertWidget(FCommonButtons++, button);
            connect(button, &QPushButton::clicked, this, [this, button] { CommonNoteClick(button); });
        }
    }
    // Both areas appear as soon as either kind has a button, so the halves keep their places even
    // if one of them is empty.
    FCommonScroller->setVisible(FCommonButtons + FLineButtons > 0);
    FLineScroller->setVisible(FCommonButtons + FLineButtons > 0);
}

// Writes AText into the Note field of the selected lines, replacing or appending. With nothing
// selected it changes no line.
void TKitchenForm::SetLineNotes(const QString& AText, bool AReplace)
{
    if (!FKitchen)
        return;
    TRowSet& rows = FKitchen->StatementContentAll();
    const int note = rows.FieldIndex(QStringLiteral("Note"));
    // The view has no selection model until ScreenBinder has given it a model.
    const QModelIndexList selected = tvKitchenLines->selectionModel() ? tvKitchenLines->selectionModel()->selectedRows()
                                                                      : QModelIndexList();
    for (const QModelIndex& index : selected) {
        // Edits act on the current record, so the cursor is moved to the selected row first.
        rows.SetRecNo(index.row());
        const QString old = rows.FieldValue(note).toString();
        rows.Edit();
        // An empty note takes AText as it is. Otherwise the text is joined on directly: "A" and
        // "B" give "AB", unlike the common note, where WriteNote puts a line break between them.
        rows.SetFieldValue(note, AReplace || old.isEmpty() ? AText : old + AText);
        rows.Post();
    }
    // The rows were changed behind the model, so the view shows the new notes after this reload.
    FModel->Reload();
}

void TKitchenForm::LineNoteClick(const QString& ACaption)
{
    // Tells the user why nothing would happen, since SetLineNotes passes over an empty selection
    // silently.
    if (!tvKitchenLines->selectionModel() || tvKitchenLines->selectionModel()->selectedRows().isEmpty()) {
        TDialog::MessageDLGCenter(this, tr("No ware selected!"), mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    SetLineNotes(ACaption, FNoteReplace);
}

void TKitchenForm::bbDeleteGridClick()
{
    // Replacing with an empty text is what deletes the note; the replace setting plays no part
    // here.
    SetLineNotes(QString(), true);
}

// Appends on a new line, or replaces when asked or when the memo is empty. Setting the text fires
// textChanged, so the length limit and MemoNoteChange apply to button notes as well as typed ones.
void TKitchenForm::WriteNote(const QString& AText, bool AReplace)
{
    const QString text = MemoNote->toPlainText();
    MemoNote->setPlainText(AReplace || text.isEmpty() ? AText : text + QLatin1Char('\n') + AText);
}

// Handles the click in one of three ways after PrepareCall has run. Without a call list the
// caption is simply written. With one, a number found in the list means the call is now on, and
// its caption is added; a number not found means it is off, and its caption is taken out.
void TKitchenForm::CommonNoteClick(QPushButton* AButton)
{
    if (!FKitchen)
        return;
    const int number = AButton->property("KitchenNoteNumber").toInt();
    const QString caption = AButton->text();
    // Must come first, as the tests below read HasCallList and CallList as they stand after it.
    FKitchen->PrepareCall(number, caption);
    const auto inCalls = [&] {
        for (const auto& call : FKitchen->CallList)
            if (call.second == number)
                return true;
        return false;
    };
    if (!FKitchen->HasCallList) {
        WriteNote(caption, FNoteReplace);
        // The button is checkable, so the click itself pressed it down; without a call list there
        // is nothing to hold it there.
        AButton->setChecked(false);
    } else if (!inCalls()) {
        // Looks for the caption as a whole line first, so that a note merely containing those
        // words is not cut, and removes one occurrence.
        QStringList lines = MemoNote->toPlainText().split(QLatin1Char('\n'));
        if (lines.removeOne(caption))
            MemoNote->setPlainText(lines.join(QLatin1Char('\n')));
        else
            MemoNote->setPlainText(
                MemoNote->toPlainText().replace(MemoNote->toPlainText().indexOf(caption), caption.size(), QString()));
        AButton->setChecked(false);
    } else {
        // Replacing is limited to the first call on the list. With a second call the caption is
        // added, so the first one's text survives.
        WriteNote(caption, FNoteReplace && FKitchen->CallList.size() == 1);
        AButton->setChecked(true);
    }
    if (FModel)
        FModel->Reload();
    // Comes after the memo was changed, because emptying it with no lines present makes
    // MemoNoteChange switch Print off.
    BtnSend->setEnabled(true);
}

void TKitchenForm::MemoNoteChange()
{
    if (!FKitchen)
        return;
    // No note and no lines leave nothing to print. Lines alone are enough to keep Print available.
    if (MemoNote->toPlainText().isEmpty() && FKitchen->StatementContentAll().IsEmpty()) {
        BtnSend->setEnabled(false);
        return;
    }
    FKitchen->ForceNoteUpdate = false;
    BtnSend->setEnabled(true);
    StaticTextNoteChangeRequried->hide();
}

void TKitchenForm::bbDeleteNoteClick()
{
    MemoNote->clear();
    MemoNoteChange();
}

// Records the order and closes. Nothing is printed here: the folio acts on ActionKi, Note and
// Modified once closeEvent calls KitchenEnd.
void TKitchenForm::BtnSendClick()
{
    // Tells closeEvent that a button was used, so that it does not drop the order.
    FAnswered = true;
    if (!FKitchen)
        return;
    BtnSend->setEnabled(false);
    BtnClose->setEnabled(false);
    FKitchen->ActionKi = faKitchen;
    // Has to be worked out before the next line overwrites the old note. An unchanged note with no
    // lines gives false; a changed note or a single line gives true.
    const bool modified = FKitchen->Note != MemoNote->toPlainText() || !FKitchen->StatementContentAll().IsEmpty();
    FKitchen->Note = MemoNote->toPlainText();
    FKitchen->Modified = modified;
    CloseWindow(this);
}

// Discards the order like Cancel, but reports faExit and leaves FolioAction alone, so an action
// pending on the folio is not called off.
void TKitchenForm::BtnCloseClick()
{
    FAnswered = true;
    if (FKitchen) {
        FKitchen->DiscardData();
        FKitchen->ActionKi = faExit;
    }
    CloseWindow(this);
}

void TKitchenForm::BtnCancelClick()
{
    FAnswered = true;
    DropOrder();
    CloseWindow(this);
}

// Shared by the Cancel button and by closing the window without a button. Resetting FolioAction is
// what stops the pending folio action.
void TKitchenForm::DropOrder()
{
    if (FKitchen) {
        FKitchen->DiscardData();
        FKitchen->ActionKi = faCancel;
        FKitchen->FolioAction = faNone;
    }
}

void TKitchenForm::closeEvent(QCloseEvent* AEvent)
{
    // A window can receive more than one close event; the flag makes sure the folio hears of the
    // end once.
    if (!FEnded) {
        FEnded = true;
        // Closed by its title bar or a shortcut rather than by a button: that is a
        // Cancel, so that the folio's close waiting for the order does not go on
        // without it.
        if (!FAnswered)
            DropOrder();
        // The lines belong to the kitchen object, which the form releases here, so the view must
        // stop reading them before the folio takes over.
        tvKitchenLines->setModel(nullptr);
        BtnCancel->setEnabled(false);
        // The members are cleared before KitchenEnd is called, so anything that calls back into
        // the form during it meets the null checks and returns.
        TFolioXX* folio = FFolioXX;
        FFolioXX = nullptr;
        FKitchen = nullptr;
        if (folio) {
            // An exception must not leave a Qt event handler, and the window has to close even if
            // the folio fails.
            try {
                folio->KitchenEnd();
            } catch (...) {
                // The folio controller reports its own failures.
            }
        }
    }
    AEvent->accept();
}

void TKitchenForm::resizeEvent(QResizeEvent* AEvent)
{
    TFormChild::resizeEvent(AEvent);
    const int w = width();
    // Up to a width of 550 the left side asks for 450; beyond that it gets a third of the extra.
    // At 850 this makes 450 + 300 / 3 = 550.
    FGridPanel->setMinimumWidth(w < 551 ? 450 : 450 + (w - 550) / 3);
}

// Takes the sizes from the GUI module and leaves the form as it is when there is none.
void TKitchenForm::DoZoom(QObject* ASender)
{
    Q_UNUSED(ASender)
    if (TVendrixGuiModule* gui = TVendrixGuiModule::Instance())
        DoZoom(gui->ZoomPercentLines(), gui->WareBtnHeight());
}

void TKitchenForm::DoZoom(int ALineZoom, int AWareButtonHeight)
{
    // Percentages of a 24 pixel row and a 10 point font, in whole numbers: 150 gives 36 and 15, 75
    // gives 18 and 7.
    FRowHeight = ALineZoom * 24 / 100;
    FContentFontSize = ALineZoom * 10 / 100;
    tvKitchenLines->verticalHeader()->setDefaultSectionSize(FRowHeight);
    QFont font = tvKitchenLines->font();
    // A zoom below 10 would round to 0, which is not a valid point size.
    font.setPointSize(qMax(1, FContentFontSize));
    tvKitchenLines->setFont(font);
    if (AWareButtonHeight > 0 && AWareButtonHeight != BtnSend->height())
        for (QPushButton* button : {BtnSend, BtnCancel, BtnClose, btnKeyboard, bbDeleteGrid, bbDeleteNote})
            button->setMinimumHeight(AWareButtonHeight);
}

// Asks for kitchen printers with one check box each. Cancel returns false and leaves
// APrinterNumbers untouched. OK returns true and appends the ticked ones to what the list already
// holds, which may add nothing.
bool ChooseKitchenPrinters(QWidget* AOwner, QList<int>& APrinterNumbers)
{
    QDialog dialog(AOwner);
    dialog.setObjectName(QStringLiteral("KitchenPrinterPicker"));
    // A free function has no tr() of its own, so the form's translation context is named outright.
    dialog.setWindowTitle(QCoreApplication::translate("vendrix::TKitchenForm", "Kitchen printers"));
    auto* layout = new QVBoxLayout(&dialog);
    QList<QPair<QCheckBox*, int>> boxes;
    TPrinterFX& printers = TPrinterFX::SharedKitchen();
    if (!printers.Active())
        printers.Open();
    for (printers.First(); !printers.Eof(); printers.Next()) {
        auto* box = new QCheckBox(printers.Properties().Name(), &dialog);
        layout->addWidget(box);
        boxes.append({box, printers.Properties().PrinterNumber()});
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog still owns the check boxes here, so their state can be read after it was closed.
    for (const auto& [box, number] : boxes)
        if (box->isChecked())
            APrinterNumbers << number;
    return true;
}

void RegisterKitchenForms()
{
    TFormRegistry::Register(QStringLiteral("TKitchenForm"),
                            {{TFormRegistry::kMainWindow, "ActionKitchen", false, "a sale on a table's folio"}},
                            [](QWidget* AParent) -> QWidget* { return new TKitchenForm(AParent); });
    TKitchenForms::KitchenWindow().Install(
        [](TFolioXX& AFolio, TKitchenPrinting& AKitchen, std::function<void()> AOnKeyboard) {
            // The opener is handed the general printing interface, but the form needs the full
            // kitchen object. For any other implementation it returns false and opens no window.
            auto* kitchen = dynamic_cast<TKitchenMX*>(&AKitchen);
            if (!kitchen)
                return false;
            auto* form = new TKitchenForm;
            form->OnKeyboard = std::move(AOnKeyboard);
            // Bound before it is shown, so the window never appears without its lines.
            form->SetXX(AFolio, *kitchen);
            form->DoZoom(nullptr);
            QMdiArea* area = nullptr;
            // Takes the document area of the first visible top-level window that has one; after a
            // hit the remaining windows are skipped.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!area && top->isVisible())
                    area = top->findChild<QMdiArea*>();
            if (area) {
                // The order belongs to its folio window, which takes the front
                // back when it ends.
                for (QMdiSubWindow* child : area->subWindowList())
                    if (auto* folio = qobject_cast<TFolioCommonForm*>(child->widget());
                        folio && folio->FolioXX() == &AFolio)
                        form->setProperty(TFolioClientHost::OwnerProperty(), QVariant::fromValue<QObject*>(folio));
                // This makes the frame the form's parent, which is how CloseWindow recognises the
                // case.
                QMdiSubWindow* sub = area->addSubWindow(form);
                sub->setAttribute(Qt::WA_DeleteOnClose);
                sub->showMaximized();
                area->setActiveSubWindow(sub);
            } else {
                // Without a document area the form is a window of its own and has to delete
                // itself.
                form->setAttribute(Qt::WA_DeleteOnClose);
                form->show();
            }
            return true;
        });
    TFormRegistry::Register(QStringLiteral("TKitchenPreviewForm"),
                            {{"TKitchenForm", "BtnSend", false, "kitchen lines sent to a printer that previews"}},
                            [](QWidget* AParent) -> QWidget* { return new TKitchenPreviewForm(AParent); });
    // Here and below the active window is looked up at the time of the call, so the dialog belongs
    // to whatever the user is working in then.
    TKitchenForms::KitchenPreview().Install(
        [](const QStringList& ALines) { TKitchenPreviewForm::ShowLines(QApplication::activeWindow(), ALines); });
    TKitchenForms::KitchenPrinterPicker().Install([](QList<int>& APrinterNumbers) {
        return ChooseKitchenPrinters(QApplication::activeWindow(), APrinterNumbers);
    });
}

} // namespace vendrix
