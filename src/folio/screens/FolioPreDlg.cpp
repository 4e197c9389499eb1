/*
 * Two controls hold the same number: the pad's buffer collects the digits, from the pad or the
 * keyboard, and ShowBuffer copies it onto the display, from which GuestCount reads the answer.
 * SetGuestCount writes both, so that digits entered later are appended to the number shown. The OK
 * and Cancel buttons and the Enter and Escape keys end in Close.
 */
#include "folio/screens/FolioPreDlg.h"

#include "controls/ui/FrameNoPadDyn.h"
#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TFolioPreDlg::TFolioPreDlg(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FolioPreDlg"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(tr("Login"));
    FHeader = new QLabel(tr(" Guest count"), this);
    FHeader->setObjectName(QStringLiteral("HeaderPanelGuestCount"));
    FHeader->setProperty(ModuleColorProperty, true);
    FDisplay = new TRCADigital(this);
    FDisplay->setObjectName(QStringLiteral("rcadGuestCount"));
    FDisplay->SetDecimals(dNone);
    FDisplay->SetNumbers(TRCADigital::DefaultNumbers(36));
    FDisplay->setMinimumHeight(48);
    connect(FDisplay, &TRCADigital::clicked, this, [this] { HeaderPanelGuestCountClick(); });
    FDisplay->setFocusPolicy(Qt::StrongFocus);
    FPad = new TFrameNoPadDyn(this);
    FPad->setObjectName(QStringLiteral("FrameNoPadSimple"));
    // The handler ignores the key it is given and reads the pad's whole buffer again.
    FPad->OnKeyDown = [this](QObject*, int&, Qt::KeyboardModifiers) { ShowBuffer(); };
    FOk = new QPushButton(tr("&OK"), this);
    FOk->setObjectName(QStringLiteral("btnOK"));
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { Close(mrOk); });
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(FCancel, &QPushButton::clicked, this, [this] { Close(mrCancel); });

    auto* table = new QVBoxLayout;
    table->addWidget(FHeader);
    table->addWidget(FDisplay);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FCancel);
    bottom->addWidget(FOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(table);
    layout->addWidget(FPad, 1);
    layout->addLayout(bottom);
    resize(280, 420);
    ApplyModuleColors();
    SetGuestCount(0);
}

// Goes through text because toInt reports a number beyond the int range: 3000000000 fails and
// gives 0 instead of a wrapped count.
int TFolioPreDlg::GuestCount() const
{
    bool ok = false;
    const int count = QString::number(qint64(FDisplay->FloatValue())).toInt(&ok);
    return ok ? count : 0;
}

void TFolioPreDlg::SetGuestCount(int AValue)
{
    FDisplay->SetFloatValue(AValue);
    FPad->SetBuffer(QString::number(AValue));
}

// An empty buffer, or one too long for 64 bits, does not parse and shows 0. Leading zeros do no
// harm: "012" shows 12.
void TFolioPreDlg::ShowBuffer()
{
    bool ok = false;
    const qint64 value = FPad->Buffer().toLongLong(&ok);
    FDisplay->SetFloatValue(ok ? double(value) : 0);
}

void TFolioPreDlg::HeaderPanelGuestCountClick()
{
    FDisplay->setFocus();
}

// A modal dialog ends through its result, which its caller waits for; shown non-modally it is just
// closed and AResult is dropped.
void TFolioPreDlg::Close(int AResult)
{
    if (IsModal())
        SetModalResult(AResult);
    else
        close();
}

void TFolioPreDlg::keyPressEvent(QKeyEvent* AEvent)
{
    const int key = AEvent->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        FPad->SetBuffer(FPad->Buffer() + QChar(QLatin1Char('0' + (key - Qt::Key_0))));
        ShowBuffer();
        AEvent->accept();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Close(mrOk);
        AEvent->accept();
    } else if (key == Qt::Key_Escape) {
        // Without the Cancel button the count must be given.
        if (FCancel->isVisible())
            Close(mrCancel);
        // Accepted even when Cancel is hidden, so the base form never sees Escape and cannot act
        // on it.
        AEvent->accept();
    } else {
        TFormOrvanta::keyPressEvent(AEvent);
    }
}

} // namespace vendrix
