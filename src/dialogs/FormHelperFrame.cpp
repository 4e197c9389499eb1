/*
 * Builds a grid of captions and value labels and fills the values on demand from the active MDI
 * subwindow. The numbers are a snapshot: they stay as they are until the next press of the button.
 */
#include "dialogs/FormHelperFrame.h"

#include "forms/TForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace vendrix {

TFrameFormHelper::TFrameFormHelper(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("FrameFormHelper"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Form Helper Frame"), this), 0, 0, 1, 2);
    const QStringList captions = {tr("Top"), tr("Left"), tr("Width"), tr("Height")};
    // Addresses of the label members in the same order as the captions, so the loop can create
    // each label and store it in its member. Reordering one list alone would put values beside the
    // wrong caption.
    QLabel** values[] = {&LabelTop, &LabelLeft, &LabelWidth, &LabelHeight};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(captions[i], this), i + 1, 0);
        *values[i] = new QLabel(this);
        grid->addWidget(*values[i], i + 1, 1);
    }
    Button1 = new QPushButton(tr("Update"), this);
    grid->addWidget(Button1, 5, 0, 1, 2);
    connect(Button1, &QPushButton::clicked, this, &TFrameFormHelper::Button1Click);
}

void TFrameFormHelper::Button1Click()
{
    if (!parentWidget())
        return;
    QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow());
    // With no MDI area or no active subwindow the labels keep their previous text.
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    if (!active)
        return;
    LabelLeft->setText(QString::number(active->x()));
    LabelTop->setText(QString::number(active->y()));
    LabelWidth->setText(QString::number(active->width()));
    LabelHeight->setText(QString::number(active->height()));
}

} // namespace vendrix
