/*
 * Builds a frameless, fixed-size window from an icon label and a caption label, and switches the
 * cursor while it is open. Showing it sets the wait cursor and centres it over the widget given
 * beforehand; closing it restores the cursor. The centre widget therefore has to be set before the
 * show to take effect.
 */
#include "forms/FormSplash.h"

#include "forms/TForm.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace vendrix {

TFormSplash::TFormSplash(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(360, 200);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setProperty(ModuleColorProperty, true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    cxImage1 = new QLabel(frame);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setAlignment(Qt::AlignCenter);
    const QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull())
        cxImage1->setPixmap(icon.pixmap(96, 96));
    layout->addWidget(cxImage1, 1);

    pnlLabel = new QLabel(frame);
    pnlLabel->setObjectName(QStringLiteral("pnlLabel"));
    pnlLabel->setAlignment(Qt::AlignCenter);
    pnlLabel->setProperty(ModuleColorProperty, true);
    QFont bold = pnlLabel->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    pnlLabel->setFont(bold);
    layout->addWidget(pnlLabel);

    // Comes last because the frame and the caption label must exist and carry the module colour
    // property by then.
    ApplyModuleColors();
}

void TFormSplash::SetSplashCaption(const QString& AValue)
{
    FSplashCaption = AValue;
    pnlLabel->setText(AValue);
    // Paints at once, so a new caption appears even while the caller keeps the event loop waiting.
    if (isVisible())
        repaint();
}

void TFormSplash::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    FSaveCursor.Show(Qt::WaitCursor);
    // FCenterOver is a QPointer and turns null when its widget is destroyed, which skips the
    // centring.
    if (FCenterOver)
        TTForm::CenterOverParent(FCenterOver, this);
}

void TFormSplash::closeEvent(QCloseEvent* AEvent)
{
    TFormOrvanta::closeEvent(AEvent);
    FSaveCursor.Restore();
}

} // namespace vendrix
