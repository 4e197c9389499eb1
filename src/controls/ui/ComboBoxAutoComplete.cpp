#include "controls/ui/ComboBoxAutoComplete.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace vendrix {

TvzqComboBoxAutoComplete::TvzqComboBoxAutoComplete(QWidget* AParent) : QComboBox(AParent) {}

void TvzqComboBoxAutoComplete::keyPressEvent(QKeyEvent* AEvent)
{
    QString typed = AEvent->text();
    if (FAutoUpper && typed.size() == 1 && typed[0] >= QLatin1Char('a') && typed[0] <= QLatin1Char('z'))
        typed = typed.toUpper();
    if (!FAutoComplete) {
        QComboBox::keyPressEvent(AEvent);
        return;
    }
    QLineEdit* edit = lineEdit();
    if (edit && edit->completer())
        setCompleter(nullptr); // the completion is ours
    const bool pause = !FLastKey.isValid() || FLastKey.elapsed() >= FilterResetMSec;
    FLastKey.start();
    if (!edit) {
        if (pause)
            FFilter.clear();
    } else {
        FFilter = edit->text();
    }

    switch (AEvent->key()) {
    case Qt::Key_Backspace:
        if (edit && edit->hasSelectedText()) {
            const int start = edit->selectionStart();
            const QString rest = edit->text().remove(start, edit->selectedText().size());
            setCurrentIndex(-1);
            edit->setText(rest);
            edit->setCursorPosition(start);
            FFilter = rest;
        } else if (edit && !edit->text().isEmpty()) {
            const int caret = edit->cursorPosition();
            if (caret > 0) {
                const QString rest = edit->text().remove(caret - 1, 1);
                edit->setText(rest);
                edit->setCursorPosition(caret - 1);
                FFilter = rest;
            }
        } else if (!edit) {
            FFilter.chop(1);
        }
        emit Change();
        AEvent->accept();
        return;
    case Qt::Key_Tab:
        if (FAutoDropDown && view()->isVisible())
            hidePopup();
        QComboBox::keyPressEvent(AEvent);
        return;
    case Qt::Key_Escape:
        QComboBox::keyPressEvent(AEvent);
        return;
    default:
        break;
    }
    if (typed.isEmpty() || !typed[0].isPrint()) {
        QComboBox::keyPressEvent(AEvent);
        return;
    }
    if (FAutoDropDown && !view()->isVisible())
        showPopup();
    const QString filter = (edit && edit->hasSelectedText() ? FFilter.left(edit->selectionStart()) : FFilter) + typed;
    if (SelectMatch(filter)) {
        AEvent->accept();
        return;
    }
    if (edit) {
        edit->insert(typed);
    } else {
        QComboBox::keyPressEvent(AEvent);
    }
}

bool TvzqComboBoxAutoComplete::SelectMatch(const QString& AFilter)
{
    if (AFilter.isEmpty()) {
        setCurrentIndex(-1);
        emit Change();
        return false;
    }
    const int found = findText(AFilter, Qt::MatchStartsWith);
    if (found < 0)
        return false;
    const QString item = itemText(found);
    if (FAutoCloseUp && item.compare(AFilter, Qt::CaseInsensitive) == 0)
        hidePopup();
    const int before = currentIndex();
    setCurrentIndex(found);
    if (QLineEdit* edit = lineEdit()) {
        edit->setText(AFilter + item.mid(AFilter.size()));
        edit->setSelection(int(item.size()), -int(item.size() - AFilter.size()));
        FFilter = AFilter;
    } else {
        FFilter = AFilter;
    }
    if (before != found) {
        emit Click();
        emit Change();
    }
    return true;
}

} // namespace vendrix
