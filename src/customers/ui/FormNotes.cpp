/*
 * Lets the user edit one note in a plain-text memo and hands the text back, or stores it as a note
 * page of a reservation guest. The accepting buttons only record a choice and end the modal loop;
 * Execute reads that choice afterwards and does the writing. FReadText holds the text last given
 * or stored, and Execute writes only if the stored page still matches it. SetText and SetNotePage
 * therefore have to run before Execute when the page is to be stored.
 */
#include "customers/ui/FormNotes.h"

#include "core/Dialog.h"
#include "customers/notes/ReservationNoteFX.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TFormNotes::TFormNotes(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormNotes"));
    setWindowTitle(tr("Notes"));
    resize(480, 360);
    auto* layout = new QVBoxLayout(this);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("Memo"));
    layout->addWidget(FMemo);
    auto* buttons = new QHBoxLayout;
    FName = new QPushButton(tr("N"), this);
    FName->setObjectName(QStringLiteral("bbNameNote"));
    FName->setToolTip(tr("Add name to note"));
    FName->setAutoDefault(false);
    buttons->addWidget(FName);
    buttons->addStretch();
    FSave = new QPushButton(tr("Save note"), this);
    FSave->setObjectName(QStringLiteral("SaveButton"));
    FSave->setVisible(false);
    FOK = new QPushButton(tr("&OK"), this);
    FOK->setObjectName(QStringLiteral("OKButton"));
    FOK->setDefault(true);
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(FSave);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    // Both accepting buttons end with mrOk, so FStore is the only thing that tells Execute whether
    // a write was asked for.
    connect(FSave, &QPushButton::clicked, this, [this] {
        FStore = true;
        SetModalResult(mrOk);
    });
    connect(FOK, &QPushButton::clicked, this, [this] {
        FStore = false;
        SetModalResult(mrOk);
    });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FName, &QPushButton::clicked, this, &TFormNotes::bbNameNoteClick);
    // textChanged also fires for changes made by code, and FChanging masks only those of
    // ChangeRichEdit. SetText does raise FModified, which showEvent clears again if the text was
    // set before showing.
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (!FChanging)
            FModified = true;
    });
    ApplyModuleColors();
}

void TFormNotes::SetCaption(const QString& ACaption)
{
    setWindowTitle(ACaption);
}

QString TFormNotes::Text() const
{
    return FMemo->toPlainText();
}

// The memo gets the trimmed text while FReadText keeps it exactly as given, because the stored
// page is compared with it. For "abc " the memo shows "abc", but the comparison still uses the
// trailing space.
void TFormNotes::SetText(const QString& AText)
{
    FMemo->setPlainText(AText.trimmed());
    FReadText = AText;
}

void TFormNotes::SetReadOnly(bool AValue)
{
    FReadOnly = AValue;
    FMemo->setReadOnly(AValue);
    FSave->setEnabled(!AValue);
    // The name button inserts through a QTextCursor, which a read-only memo does not block, so it
    // has to be disabled separately.
    FName->setEnabled(!AValue);
}

// The signal arrives during setPlainText, so raising the flag around that one call is enough.
// FReadText stays as it was: a later store still compares with the text first given.
void TFormNotes::ChangeRichEdit(const QString& ANewValue)
{
    FChanging = true;
    FMemo->setPlainText(ANewValue);
    FChanging = false;
}

void TFormNotes::showEvent(QShowEvent* AEvent)
{
    FModified = false;
    TFormOrvanta::showEvent(AEvent);
}

void TFormNotes::bbNameNoteClick()
{
    TLoginSMX* login = GetLoginSMX();
    const QString name = login && login->SignedIn() ? login->UserName() : QString();
    // The date is the hotel's system date and the time is the computer's clock, so the stamp can
    // differ from the calendar day.
    const QDateTime now(THotelSetupMX::SystemDate(), QTime::currentTime());
    const QLocale locale;
    QTextCursor cursor = FMemo->textCursor();
    // Moving to the end of the block keeps the stamp from splitting the line the caret is in.
    // Without a signed-in user the name is left empty and the date and time are still written.
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral("[ ") + name + QLatin1Char(' ') + locale.toString(now.date(), QLocale::ShortFormat)
                      + QLatin1Char(' ') + locale.toString(now.time(), QLocale::LongFormat) + QStringLiteral(" ] "));
    // textCursor() returned a copy, so the caret moves behind the stamp only when the cursor is
    // set back.
    FMemo->setTextCursor(cursor);
    FMemo->setFocus();
}

void TFormNotes::StorePage()
{
    QStringList missing;
    if (FReferenceNumber < 1)
        missing << QStringLiteral("Reference");
    // Guest number 0 is valid; -1 is the unset value. With the initial fields (reference 0, guest
    // -1, page 1) the message ends in "Reference, Guest".
    if (FGuestNumber < 0)
        missing << QStringLiteral("Guest");
    if (FNotePage < 1)
        missing << QStringLiteral("Page");
    if (!missing.isEmpty())
        throw EOrvantaException(QStringLiteral("FormNotes"), QStringLiteral("SaveClick"),
                                QStringLiteral("Invalid operation caused by missing field values: ")
                                    + missing.join(QStringLiteral(", ")));
    const QString text = Text();
    const int hotel = TReservationNoteFX::HotelKey(FHotelCustomerNumber);
    // An empty optional means there is no such page yet and leads to Add; a page with empty text
    // has a value and is updated instead.
    const std::optional<QString> stored = TReservationNoteFX::ReadText(nullptr, FReferenceNumber, FGuestNumber,
                                                                       FNotePage, hotel);
    if (stored && *stored == text)
        return;
    TXStateGuard unit(QStringLiteral("TFormNotes.bbSaveClick"));
    if (stored)
        TReservationNoteFX::WriteTextIfUnchanged(unit.State(), FReferenceNumber, FGuestNumber, FNotePage, hotel,
                                                 *stored, text);
    else
        TReservationNoteFX::Add(unit.State(), FReferenceNumber, FGuestNumber, FNotePage, text, FHotelCustomerNumber);
    unit.Commit();
    FReadText = text;
}

void TFormNotes::SetNotePage(int AReferenceNumber, int AGuestNumber, int ANotePage, int AHotelCustomerNumber)
{
    FReferenceNumber = AReferenceNumber;
    FGuestNumber = AGuestNumber;
    FNotePage = ANotePage;
    FHotelCustomerNumber = AHotelCustomerNumber;
    FSave->setVisible(true);
}

void TFormNotes::SetSaveButtonVisible(bool AValue)
{
    FSave->setVisible(AValue);
}

bool TFormNotes::Execute()
{
    FStore = false;
    if (ShowModal() != mrOk)
        return false;
    // isHidden tells whether the button itself was hidden. isVisible would be false here in any
    // case, as the window has already closed. After a plain OK nothing is written and the caller
    // takes the text from Text().
    if (!FStore || FSave->isHidden())
        return true;
    // The window is closed: the unit of work waits for nobody.
    TXStateGuard unit(QStringLiteral("TFormNotes.Save"));
    // On a mismatch the function leaves before Commit and keeps FReadText, so false can mean
    // either a cancel or a page changed by someone else.
    if (!TReservationNoteFX::WriteTextIfUnchanged(unit.State(), FReferenceNumber, FGuestNumber, FNotePage,
                                                  FHotelCustomerNumber, FReadText, Text()))
        return false;
    unit.Commit();
    FReadText = Text();
    return true;
}

} // namespace vendrix
