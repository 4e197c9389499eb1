/*
 * Searches and edits the text of a QTextEdit that belongs to the caller, always through that
 * editor's own document and cursor. FindNext leaves the place it found selected in the editor, and
 * Replace relies on that selection to know what it may overwrite. ReplaceAll leaves the editor's
 * selection aside and walks the document from its start. The find box and the two check boxes are
 * read afresh on each call, so a change there takes effect at the next search. The same window
 * serves as the find and the replace dialog; only the visibility of four widgets differs.
 */
#include "documents/letters/ui/LetterFindDialog.h"

#include "core/Dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// FindBackward is not set here, so a search with these flags runs forward.
QTextDocument::FindFlags Flags(bool AMatchCase, bool AWholeWords)
{
    QTextDocument::FindFlags flags;
    if (AMatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (AWholeWords)
        flags |= QTextDocument::FindWholeWords;
    return flags;
}

} // namespace

TLetterFindDialog::TLetterFindDialog(QWidget* AOwner, QTextEdit* AEditor, bool AReplace)
    : TFormOrvanta(AOwner), FEditor(AEditor)
{
    setObjectName(QStringLiteral("LetterFindDialog"));
    setWindowTitle(AReplace ? tr("Replace") : tr("Find"));
    setWindowFlag(Qt::Dialog);
    auto* layout = new QHBoxLayout(this);
    auto* fields = new QGridLayout;
    edFind = new QLineEdit(this);
    edFind->setObjectName(QStringLiteral("edFind"));
    edReplace = new QLineEdit(this);
    edReplace->setObjectName(QStringLiteral("edReplace"));
    lblReplace = new QLabel(tr("Replace with"), this);
    chkMatchCase = new QCheckBox(tr("Match case"), this);
    chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
    chkWholeWords = new QCheckBox(tr("Whole words only"), this);
    chkWholeWords->setObjectName(QStringLiteral("chkWholeWords"));
    fields->addWidget(new QLabel(tr("Find what"), this), 0, 0);
    fields->addWidget(edFind, 0, 1);
    fields->addWidget(lblReplace, 1, 0);
    fields->addWidget(edReplace, 1, 1);
    fields->addWidget(chkMatchCase, 2, 0, 1, 2);
    fields->addWidget(chkWholeWords, 3, 0, 1, 2);
    fields->setRowStretch(4, 1);
    layout->addLayout(fields, 1);
    auto* buttons = new QVBoxLayout;
    // Each button goes below the one before, so the order of the calls is the order on screen.
    const auto button = [this, buttons](const char* AName, const QString& AText) {
        auto* b = new QPushButton(AText, this);
        b->setObjectName(QLatin1String(AName));
        buttons->addWidget(b);
        return b;
    };
    btnFindNext = button("btnFindNext", tr("Find next"));
    btnFindNext->setDefault(true);
    btnReplace = button("btnReplace", tr("Replace"));
    btnReplaceAll = button("btnReplaceAll", tr("Replace all"));
    btnClose = button("btnClose", tr("Close"));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The find dialog offers no replacing.
    for (QWidget* replacing : std::initializer_list<QWidget*>{lblReplace, edReplace, btnReplace, btnReplaceAll})
        replacing->setVisible(AReplace);
    connect(btnFindNext, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(btnReplace, &QPushButton::clicked, this, [this] { Replace(); });
    // ReplaceAll shows no message itself, so the count is told here, also when it is 0.
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] {
        const int count = ReplaceAll();
        TDialog::MessageDLGCenter(this, tr("%1 replacements were made.").arg(count), mtInformation,
                                  TMsgDlgButtons{mbOK});
    });
    connect(btnClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrClose);
        close();
    });
    // Connected before the first text is filled in below, so that text already passes through
    // UpdateButtons.
    connect(edFind, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    resize(460, 150);
    // A selection of one line is the first text sought.
    if (FEditor && !FEditor->textCursor().selectedText().contains(QChar::ParagraphSeparator))
        edFind->setText(FEditor->textCursor().selectedText());
    // Needed besides the signal: setting an empty text on an empty field emits no textChanged, and
    // the buttons would stay enabled.
    UpdateButtons();
}

void TLetterFindDialog::UpdateButtons()
{
    const bool any = FEditor && !edFind->text().isEmpty();
    for (QPushButton* b : {btnFindNext, btnReplace, btnReplaceAll})
        b->setEnabled(any);
}

bool TLetterFindDialog::FindNext()
{
    if (!FEditor || edFind->text().isEmpty())
        return false;
    QTextDocument* document = FEditor->document();
    const QTextDocument::FindFlags flags = Flags(chkMatchCase->isChecked(), chkWholeWords->isChecked());
    // With a selection, the search begins behind it. Repeated calls therefore move on from the
    // place found last instead of finding it again.
    QTextCursor found = document->find(edFind->text(), FEditor->textCursor(), flags);
    // Round the letter once: from its start.
    if (found.isNull())
        found = document->find(edFind->text(), QTextCursor(document), flags);
    if (found.isNull()) {
        TDialog::MessageDLGCenter(this, tr("\"%1\" was not found.").arg(edFind->text()), mtInformation,
                                  TMsgDlgButtons{mbOK});
        return false;
    }
    // Selects the place in the editor, which is what SelectionIsSought tests on the next Replace.
    FEditor->setTextCursor(found);
    return true;
}

// Reads FEditor without a check, so the caller must have ruled out null first, as Replace does.
bool TLetterFindDialog::SelectionIsSought() const
{
    const QString selected = FEditor->textCursor().selectedText();
    return !selected.isEmpty()
           && selected.compare(edFind->text(), chkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive)
                  == 0;
}

bool TLetterFindDialog::Replace()
{
    // Guarded here as well as by the disabled buttons, since the method is public and can be
    // called without a click.
    if (!FEditor || edFind->text().isEmpty())
        return false;
    // The place found is replaced; without one the next is found first.
    if (!SelectionIsSought())
        return FindNext();
    // Inserting over a selection replaces it and leaves the cursor behind the new text, so the
    // FindNext that follows does not search the text just put in.
    FEditor->textCursor().insertText(edReplace->text());
    FindNext();
    // True because a place was replaced, even when no further one is found.
    return true;
}

int TLetterFindDialog::ReplaceAll()
{
    if (!FEditor || edFind->text().isEmpty())
        return 0;
    QTextDocument* document = FEditor->document();
    const QTextDocument::FindFlags flags = Flags(chkMatchCase->isChecked(), chkWholeWords->isChecked());
    // Makes no edits itself: an edit block counts for the whole document, so the insertions made
    // through the found cursors fall into it and become one undo step.
    QTextCursor edit(document);
    edit.beginEditBlock();
    int count = 0;
    // The search goes on behind the inserted text and does not start over, so it ends even when
    // the new text contains the old. Replacing "a" by "aa" in "banana" gives "baanaanaa" and a
    // count of 3.
    for (QTextCursor found = document->find(edFind->text(), 0, flags); !found.isNull();
         found = document->find(edFind->text(), found, flags)) {
        found.insertText(edReplace->text());
        ++count;
    }
    edit.endEditBlock();
    return count;
}

} // namespace vendrix
