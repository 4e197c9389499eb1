/*
 * Clears style sheets from a form's child widgets when the skin is off and restacks slide toggles
 * by their vertical position. The skin flag is the one piece of state: SetSkinEnabled stores it
 * and Loaded reads it. ArrangeSlideToggles is static and works just on the form and scroll area
 * passed in.
 */
#include "forms/FormOrvanta_W10.h"

#include "controls/ui/SlideToggle.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace vendrix {

TFormOrvanta_W10::TFormOrvanta_W10(QWidget* AOwner) : TFormOrvanta(AOwner) {}

void TFormOrvanta_W10::SetSkinEnabled(bool AValue)
{
    FSkinEnabled = AValue;
    if (!AValue)
        for (QWidget* w : findChildren<QWidget*>())
            w->setStyleSheet(QString());
}

void TFormOrvanta_W10::Loaded()
{
    if (FSkinEnabled)
        return;
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(w))
            w->setStyleSheet(QString());
}

void TFormOrvanta_W10::ArrangeSlideToggles(QWidget* AForm, QScrollArea* AScrollBox)
{
    if (!AForm || !AScrollBox)
        return;
    auto inBox = [AScrollBox](const QWidget* w) {
        return w && (w == AScrollBox || w == AScrollBox->viewport() || w == AScrollBox->widget());
    };
    QList<TSlideToggle*> toggles;
    for (TSlideToggle* t : AForm->findChildren<TSlideToggle*>()) {
        // isHidden is about explicit hiding, so the toggles of a form that is not on screen yet
        // still count.
        QWidget* parent = t->parentWidget();
        if (t->isHidden() || qobject_cast<QGroupBox*>(parent))
            continue;
        if (inBox(parent) || (parent && inBox(parent->parentWidget())))
            toggles << t;
    }
    if (toggles.size() < 2)
        return;
    std::stable_sort(toggles.begin(), toggles.end(), [](const TSlideToggle* a, const TSlideToggle* b) {
        return a->y() < b->y();
    });
    // With the topmost toggle at y 10 and 20 pixels high, the next goes to 34, or to 50 with
    // DoubleSpaceBefore.
    for (int i = 1; i < toggles.size(); ++i) {
        const TSlideToggle* previous = toggles[i - 1];
        const int gap = toggles[i]->DoubleSpaceBefore ? 20 : 4;
        toggles[i]->move(toggles[0]->x(), previous->y() + previous->height() + gap);
    }
}

} // namespace vendrix
