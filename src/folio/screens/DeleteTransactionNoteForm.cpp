/*
 * Builds the dialog's widgets in code and lets one rule, CanSave, decide whether saving is
 * possible. Edits to the note and clicks on a reason both run UpdateSave, which applies that rule
 * to the Save button. A click on Save checks the rule again, stores the results and closes, so a
 * caller reads them after the form is done. While the note has the focus, an event filter keeps
 * the card reader switched off.
 */
#include "folio/screens/DeleteTransactionNoteForm.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// Reasons fill the grid row by row: index 4 lands in row 4 / 3 = 1 and column 4 % 3 = 1, the
// middle of the second row.
constexpr int kReasonColumns = 3;
} // namespace

TDeleteTransactionNoteForm::TDeleteTransactionNoteForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("DeleteTransactionNoteForm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(tr("Delete note"));
    auto* title = new QLabel(tr(" Delete note"), this);
    title->setObjectName(QStringLiteral("TitleLabel1"));
    title->setProperty(ModuleColorProperty, true);
    auto* top = new QLabel(tr("Please specify a reason"), this);
    top->setObjectName(QStringLiteral("lblTop"));
    auto* noteLabel = new QLabel(tr("  Note:"), this);
    noteLabel->setObjectName(QStringLiteral("LabelNotePageOne"));
    FDateLabel = new QLabel(this);
    FDateLabel->setObjectName(QStringLiteral("lblDate"));
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("Memo"));
    noteLabel->setBuddy(FMemo);
    // Tab leaves the note for the reasons and the buttons, so the dialog can be
    // answered by keys alone.
    FMemo->setTabChangesFocus(true);
    // The memo has no signal for gaining or losing the focus, so eventFilter watches it for the
    // two card reader steps.
    FMemo->installEventFilter(this);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { UpdateSave(); });

    auto* reasons = new QGroupBox(tr(" Reasons "), this);
    reasons->setObjectName(QStringLiteral("rgCancelReason"));
    auto* grid = new QGridLayout(reasons);
    FReasonGroup = new QButtonGroup(this);
    // Read once, when the form is built. The button ids below are positions in this list, so it
    // must keep its order and size afterwards.
    FReasons = TTransactionDeleteNoteFX::ActiveReasons();
    for (qsizetype i = 0; i < FReasons.size(); ++i) {
        auto* button = new QRadioButton(FReasons[i].Text, reasons);
        // The id is given explicitly because a group numbers buttons by itself with negative ids,
        // while ChosenReason needs the position from 0.
        FReasonGroup->addButton(button, int(i));
        grid->addWidget(button, int(i / kReasonColumns), int(i % kReasonColumns));
    }
    connect(FReasonGroup, &QButtonGroup::idClicked, this, [this] { UpdateSave(); });

    FSave = new QPushButton(tr("Save"), this);
    FSave->setObjectName(QStringLiteral("bbSave"));
    connect(FSave, &QPushButton::clicked, this, [this] { bbSaveClick(); });
    FCancel = new QPushButton(tr("C&ancel"), this);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    FCancel->setToolTip(tr("Cancel and go back to Folio"));
    connect(FCancel, &QPushButton::clicked, this, [this] { Close(mrCancel); });

    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(noteLabel);
    noteRow->addStretch();
    noteRow->addWidget(FDateLabel);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(FSave);
    bottom->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(top);
    layout->addLayout(noteRow);
    layout->addWidget(FMemo, 1);
    layout->addWidget(reasons);
    layout->addLayout(bottom);
    resize(520, 400);
    ApplyModuleColors();
    // Both calls need the finished widgets, so they stay last. The form opens with "N/A" and, as
    // no reason is checked yet, with Save disabled.
    SetDate({});
    UpdateSave();
}

QList<QRadioButton*> TDeleteTransactionNoteForm::Reasons() const
{
    QList<QRadioButton*> buttons;
    for (qsizetype i = 0; i < FReasons.size(); ++i)
        buttons << static_cast<QRadioButton*>(FReasonGroup->button(int(i)));
    return buttons;
}

// Days up to and including 30 December 1899 count as no date, just like an invalid value. FDate is
// then emptied, so Date() and the written row never carry such a day.
void TDeleteTransactionNoteForm::SetDate(const QDateTime& AValue)
{
    if (AValue.isValid() && AValue.date() > QDate(1899, 12, 30)) {
        FDate = AValue;
        const QLocale locale;
        FDateLabel->setText(locale.toString(AValue.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                            + locale.toString(AValue.time(), QLocale::ShortFormat));
    } else {
        FDate = {};
        FDateLabel->setText(tr("N/A"));
    }
}

const TTransactionDeleteNoteFX::TReason* TDeleteTransactionNoteForm::ChosenReason() const
{
    // Without a checked button the id is -1, which fails the range test and gives null. The
    // pointer leads into FReasons and holds as long as that list is unchanged.
    const int chosen = FReasonGroup->checkedId();
    return chosen >= 0 && chosen < FReasons.size() ? &FReasons[chosen] : nullptr;
}

bool TDeleteTransactionNoteForm::CanSave() const
{
    const TTransactionDeleteNoteFX::TReason* reason = ChosenReason();
    if (!reason)
        return false;
    // A note of two spaces and a line break trims to nothing: it blocks a reason that requires a
    // note and passes for one that doesn't.
    return !reason->NoteRequired || !FMemo->toPlainText().trimmed().isEmpty();
}

void TDeleteTransactionNoteForm::UpdateSave()
{
    FSave->setEnabled(CanSave());
}

void TDeleteTransactionNoteForm::bbSaveClick()
{
    // The button may be clicked by code as well; the rule holds all the same.
    if (!CanSave())
        return;
    const TTransactionDeleteNoteFX::TReason* reason = ChosenReason();
    // The note is kept as typed; trimming serves the check in CanSave alone.
    const QString note = FMemo->toPlainText();
    if (WriteNote)
        TTransactionDeleteNoteFX::Add(State, TransactionNumber, reason->Number, note, FDate);
    // The results are set before Close, since a modal caller may read them as soon as the dialog
    // ends.
    FCancellationCodeNumber = reason->Number;
    FNote = note;
    Close(mrOk);
}

void TDeleteTransactionNoteForm::MemoEnter()
{
    // The card reader would take the typed note for a card.
    if (TKeyboardReader* reader = TKeyboardReader::Instance())
        reader->SetOnOff(false, QStringLiteral("TDeleteTransactionNoteForm.MemoEnter"));
}

void TDeleteTransactionNoteForm::MemoExit()
{
    if (TKeyboardReader* reader = TKeyboardReader::Instance())
        reader->SetOnOff(true, QStringLiteral("TDeleteTransactionNoteForm.MemoExit"));
}

// The label holds finished text, so a new language needs it formatted again. Passing FDate back
// through SetDate also translates "N/A" when there is no date.
void TDeleteTransactionNoteForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // The date as the language writes it.
    if (AEvent->type() == QEvent::LanguageChange)
        SetDate(FDate);
}

bool TDeleteTransactionNoteForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The filter merely observes: the event goes on to the base class, so the memo still handles
    // its own focus.
    if (AWatched == FMemo) {
        if (AEvent->type() == QEvent::FocusIn)
            MemoEnter();
        else if (AEvent->type() == QEvent::FocusOut)
            MemoExit();
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

void TDeleteTransactionNoteForm::Close(int AResult)
{
    // The result code matters to a modal run alone; otherwise the window is simply closed and
    // AResult is dropped.
    if (IsModal())
        SetModalResult(AResult);
    else
        close();
}

} // namespace vendrix
