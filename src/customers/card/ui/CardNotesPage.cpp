/*
 * Builds the card's notes sheet and carries text between its three edits and FNotes. The
 * constructor makes the widgets and registers DisplayNotes as the sheet's loader, which fills them
 * from FNotes. Text that is typed, stamped or brought back from the note window reaches FNotes
 * through one textChanged handler, which FFilling silences during loading. Methods take page
 * numbers 1 to 3, while the widget arrays are indexed 0 to 2.
 */
#include "customers/card/ui/CardNotesPage.h"

#include "core/Dialog.h"
#include "customers/card/CustomerCardTL.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "core/ui/FormRegistry.h"
#include "forms/FormOrvanta.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP entries below, or their translations are
// not found.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardNotesPage", AText);
}

// These arrays run in parallel: entry i of each belongs to page i + 1, so all need
// TCardNotes::PageCount entries in the same order.
const char* const kPanels[] = {"PanelNoteOne", "PanelNoteTwo", "PanelNoteThree"};
const char* const kEdits[] = {"RichEditOne", "RichEditTwo", "RichEditThree"};
const char* const kLabels[] = {"LabelNotePageOne", "LabelNotePageTwo", "LabelNotePageThree"};
const char* const kIncrease[] = {"BitBtnIncreaseNoteOne", "BitBtnIncreaseNoteTwo", "BitBtnIncreaseNoteThree"};
const char* const kStamps[] = {"btnNameNoteOne", "btnNameNoteTwo", "btnNameNoteThree"};
const char* const kStampHints[] = {QT_TRANSLATE_NOOP("vendrix::TCardNotesPage", "Add Name page 1"),
                                   QT_TRANSLATE_NOOP("vendrix::TCardNotesPage", "Add Name page 2"),
                                   QT_TRANSLATE_NOOP("vendrix::TCardNotesPage", "Add Name page 3")};

} // namespace

TCardNotesPage::TCardNotesPage(TKunde& ACard) : QObject(&ACard), FCard(ACard), FNotes(ACard.XX())
{
    // The tab constant is used as the page index of pcCustomer, so the card must have created its
    // tabs, in that order, before this object is built.
    QWidget* sheet = ACard.pcCustomer->widget(ctbNotes);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < TCardNotes::PageCount; ++i) {
        auto* panel = new QWidget(sheet);
        panel->setObjectName(QLatin1String(kPanels[i]));
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        LabelNotePage[i] = new QLabel(panel);
        LabelNotePage[i]->setObjectName(QLatin1String(kLabels[i]));
        BitBtnIncreaseNote[i] = new QPushButton(QStringLiteral("+"), panel);
        BitBtnIncreaseNote[i]->setObjectName(QLatin1String(kIncrease[i]));
        BitBtnIncreaseNote[i]->setToolTip(Tr("Enlarge the page"));
        btnNameNote[i] = new QPushButton(Tr("N"), panel);
        btnNameNote[i]->setObjectName(QLatin1String(kStamps[i]));
        btnNameNote[i]->setToolTip(Tr(kStampHints[i]));
        for (QPushButton* button : {BitBtnIncreaseNote[i], btnNameNote[i]})
            button->setFixedWidth(28);
        RichEdit[i] = new QPlainTextEdit(panel);
        RichEdit[i]->setObjectName(QLatin1String(kEdits[i]));
        RichEdit[i]->setProperty("Tag", i + 1);
        grid->addWidget(LabelNotePage[i], 0, 0);
        grid->addWidget(BitBtnIncreaseNote[i], 0, 1);
        grid->addWidget(btnNameNote[i], 0, 2);
        grid->addWidget(RichEdit[i], 1, 0, 1, 3);
        layout->addWidget(panel, 1);
        // Captured by value, so each handler keeps its own page number after the loop has moved
        // on.
        const int page = i + 1;
        connect(BitBtnIncreaseNote[i], &QPushButton::clicked, this, [this, page] { BitBtnIncreaseNoteOneClick(page); });
        connect(btnNameNote[i], &QPushButton::clicked, this, [this, page] { btnNameNoteClick(page); });
        connect(RichEdit[i], &QPlainTextEdit::textChanged, this, [this, page] {
            if (!FFilling)
                FNotes.SetText(page, RichEdit[page - 1]->toPlainText());
        });
    }
    ACard.XX().SetTabLoader(ctbNotes, [this](TCustomerCardXX&) { DisplayNotes(); });
}

void TCardNotesPage::DisplayNotes()
{
    // On false the widgets keep what they show.
    if (!FNotes.DisplayNotes())
        return;
    // Loading is no edit.
    FFilling = true;
    for (int i = 0; i < TCardNotes::PageCount; ++i) {
        const TCardNotes::TNotePage& page = FNotes.Page(i + 1);
        LabelNotePage[i]->setText(page.Label);
        RichEdit[i]->setPlainText(page.Text);
        // The list type is spelled out because edits and buttons have different pointer types,
        // from which none could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{RichEdit[i], BitBtnIncreaseNote[i], btnNameNote[i]})
            w->setEnabled(page.Enabled);
        RichEdit[i]->setReadOnly(FCard.XX().ReadOnly());
    }
    FFilling = false;
}

void TCardNotesPage::BitBtnIncreaseNoteOneClick(int APage)
{
    // The note window by its registered name: its memo holds the page.
    QPointer<TFormOrvanta> notes(
        qobject_cast<TFormOrvanta*>(TFormRegistry::Create(QStringLiteral("TFormNotes"), &FCard)));
    // A missing window and a window without a "Memo" edit end the same way; deleting a null
    // pointer does nothing.
    auto* memo = notes ? notes->findChild<QPlainTextEdit*>(QStringLiteral("Memo")) : nullptr;
    if (!memo) {
        delete notes;
        return;
    }
    notes->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    notes->setWindowTitle(Tr("Page %1").arg(APage));
    memo->setPlainText(RichEdit[APage - 1]->toPlainText());
    memo->setReadOnly(FCard.XX().ReadOnly());
    // Setting the text fires textChanged, which stores it in FNotes, so no separate store is
    // needed here.
    if (notes->ShowModal() == mrOk && !FCard.XX().ReadOnly())
        RichEdit[APage - 1]->setPlainText(memo->toPlainText());
    delete notes;
}

void TCardNotesPage::btnNameNoteClick(int APage)
{
    // Read-only stops only the user's typing; an insert through a text cursor would still change
    // the document.
    if (FCard.XX().ReadOnly())
        return;
    QPlainTextEdit* edit = RichEdit[APage - 1];
    TLoginSMX* login = GetLoginSMX();
    const QString name = login && login->SignedIn() ? login->UserName() : QString();
    // The date is the hotel's system date but the time is the computer's, so the stamp can differ
    // from the computer's calendar.
    const QDateTime now(THotelSetupMX::SystemDate(), QTime::currentTime());
    const QLocale locale;
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::EndOfBlock);
    // All three markers are replaced in one pass, so a user name containing "%2" stays as it is.
    // Without a signed-in user the name is empty and the stamp holds just date and time.
    cursor.insertText(QStringLiteral("[ %1 %2 %3 ] ")
                          .arg(name, locale.toString(now.date(), QLocale::ShortFormat),
                               locale.toString(now.time(), QLocale::LongFormat)));
    // textCursor() returned a copy; handing it back puts the visible caret behind the stamp, ready
    // for typing.
    edit->setTextCursor(cursor);
    edit->setFocus();
}

} // namespace vendrix
