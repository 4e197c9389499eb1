#include "customers/ui/FormNotes.h"

#include "core/Dialog.h"
#include "customers/ReservationNoteFX.h"
#include "data/XState.h"

#include <QHBoxLayout>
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
    buttons->addStretch();
    FSave = new QPushButton(tr("&Save"), this);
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
    connect(FSave, &QPushButton::clicked, this, [this] {
        FStore = true;
        SetModalResult(mrOk);
    });
    connect(FOK, &QPushButton::clicked, this, [this] {
        FStore = false;
        SetModalResult(mrOk);
    });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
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

void TFormNotes::SetText(const QString& AText)
{
    FMemo->setPlainText(AText);
    FReadText = AText;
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
    if (!FStore || FSave->isHidden())
        return true;
    // The window is closed: the unit of work waits for nobody.
    TXStateGuard unit(QStringLiteral("TFormNotes.Save"));
    if (!TReservationNoteFX::WriteTextIfUnchanged(unit.State(), FReferenceNumber, FGuestNumber, FNotePage,
                                                  FHotelCustomerNumber, FReadText, Text()))
        return false;
    unit.Commit();
    FReadText = Text();
    return true;
}

} // namespace vendrix
