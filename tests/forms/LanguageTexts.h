#pragma once
// The texts a person reads in a window, each under the place it stands in (the
// widget's path of object names and its kind), so that the same window in two
// languages can be laid side by side: window titles, labels, buttons and tool
// buttons, group boxes, tabs, menus and their items, grid captions and the status
// bar's panels. Only what is shown counts; a text without a letter (a number, a
// time) is no word to translate.
//
// SameAsEnglish lists what a window shows unchanged from its English texts, but
// for the reviewed words that are the same in that language. TooWideForButton
// (the picture checks' rule) lists the buttons whose caption does not fit them,
// TitleCutOff a dialog's title that its title bar cuts.

#include "PictureChecks.h"

#include <QAction>
#include <QRegularExpression>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>

namespace vendrix {

namespace LanguageTexts {

using TTexts = QMap<QString, QString>;

inline bool HasLetter(const QString& AText)
{
    for (const QChar c : AText)
        if (c.isLetter())
            return true;
    return false;
}

using PictureChecks::PathOf;

inline void Add(TTexts& ATexts, const QString& APlace, const QString& AText)
{
    const QString text = AText.trimmed();
    if (!HasLetter(text))
        return;
    QString place = APlace;
    for (int n = 2; ATexts.contains(place); ++n)
        place = APlace + QStringLiteral("#%1").arg(n);
    ATexts.insert(place, text);
}

inline void AddMenu(TTexts& ATexts, const QString& APlace, const QList<QAction*>& AActions)
{
    for (const QAction* action : AActions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString place = APlace + QStringLiteral(" > ") + action->objectName();
        Add(ATexts, place, action->text());
        if (action->menu())
            AddMenu(ATexts, place, action->menu()->actions());
    }
}

// Whether AWidget and every parent up to ARoot are shown.
inline bool Shown(const QWidget* AWidget, const QWidget* ARoot)
{
    return AWidget->isVisibleTo(ARoot) || AWidget == ARoot;
}

// Every text the window shows, under its place. AIgnore names widgets (object
// names) whose texts are the window's data, not its own words.
inline TTexts Collect(QWidget* AWindow, const QSet<QString>& AIgnore = {})
{
    TTexts texts;
    Add(texts, QStringLiteral("title"), AWindow->windowTitle());
    const auto ignored = [&](const QWidget* AWidget) {
        for (const QWidget* w = AWidget; w && w != AWindow; w = w->parentWidget())
            if (AIgnore.contains(w->objectName()))
                return true;
        return false;
    };
    for (QWidget* widget : AWindow->findChildren<QWidget*>()) {
        if (!Shown(widget, AWindow) || ignored(widget))
            continue;
        const QString place = PathOf(widget, AWindow);
        // The name a screen reader reads, where the program gave the widget one
        // (Qt names a tab bar's scroll arrows itself, once, in its own words).
        if (!qobject_cast<QTabBar*>(widget->parentWidget()))
            Add(texts, place + QStringLiteral(":name"), widget->accessibleName());
        if (auto* sub = qobject_cast<QMdiSubWindow*>(widget))
            Add(texts, place + QStringLiteral(":title"), sub->windowTitle());
        else if (auto* label = qobject_cast<QLabel*>(widget))
            Add(texts, place, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, place, button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            Add(texts, place, box->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    Add(texts, place + QStringLiteral(":tab"), tabs->tabText(i));
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            AddMenu(texts, place, bar->actions());
        else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            for (int column = 0; column < header->count(); ++column)
                if (!header->isSectionHidden(column))
                    Add(texts, place + QStringLiteral(":column"),
                        header->model()->headerData(column, Qt::Horizontal).toString());
        }
        // A tool button's menu is read with its button.
        if (auto* tool = qobject_cast<QToolButton*>(widget); tool && tool->menu())
            AddMenu(texts, place + QStringLiteral(":menu"), tool->menu()->actions());
    }
    return texts;
}

// The texts of AWindow in a language that are the same as in English, but for the
// words that are the same in that language (AAlike).
inline QStringList SameAsEnglish(const TTexts& AEnglish, const TTexts& ATranslated, const QSet<QString>& AAlike)
{
    QStringList same;
    for (auto it = ATranslated.cbegin(); it != ATranslated.cend(); ++it) {
        const QString english = AEnglish.value(it.key());
        QString word = it.value();
        word.remove(QLatin1Char('&'));
        // One letter is a key's code ("C" clears), the same in every language.
        if (it.value() == english && word.size() > 1 && !AAlike.contains(word)
            && !AAlike.contains(word.remove(QStringLiteral("..."))))
            same << it.key() + QStringLiteral(": ") + it.value();
    }
    return same;
}

// What differs between two readings of the same window.
// A text with the clock's time of day in it ("Updated: 15:12") as it reads
// whenever it was drawn: two openings a minute apart say the same.
inline QString WithoutClock(const QString& AText)
{
    static const QRegularExpression clock(QStringLiteral(R"(\b\d{1,2}:\d{2}(:\d{2})?\b)"));
    return QString(AText).replace(clock, QStringLiteral("hh:mm"));
}

inline QStringList Differences(const TTexts& AExpected, const TTexts& AActual)
{
    QStringList differ;
    for (auto it = AExpected.cbegin(); it != AExpected.cend(); ++it)
        if (WithoutClock(AActual.value(it.key())) != WithoutClock(it.value()))
            differ << it.key() + QStringLiteral(": \"") + AActual.value(it.key()) + QStringLiteral("\" instead of \"")
                          + it.value() + QLatin1Char('"');
    for (auto it = AActual.cbegin(); it != AActual.cend(); ++it)
        if (!AExpected.contains(it.key()))
            differ << it.key() + QStringLiteral(": \"") + it.value() + QStringLiteral("\" is new");
    return differ;
}

using PictureChecks::TooWideForButton;

// A dialog whose title its title bar cuts: the title as the bar shows it (the
// platform adds " — " and the program's name, the main window's "Vendrix", to a
// title that does not end with it) in the bar's bold font, and the room of the
// bar's icon and buttons, are wider than the dialog. Empty when the title fits.
inline QString TitleCutOff(QWidget* AWindow)
{
    constexpr int titleBarRoom = 120;
    if (!qobject_cast<QDialog*>(AWindow) || AWindow->windowTitle().isEmpty())
        return {};
    const QString program = QStringLiteral("Vendrix");
    QString shown = AWindow->windowTitle();
    if (!shown.endsWith(program))
        shown += QStringLiteral(" \u2014 ") + program;
    QFont font = AWindow->font();
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(shown) + titleBarRoom;
    return needed > AWindow->width()
               ? QStringLiteral("\"%1\" needs %2 px of %3").arg(shown).arg(needed).arg(AWindow->width())
               : QString();
}

} // namespace LanguageTexts

} // namespace vendrix
