#pragma once
// What a person sees wrong in the picture of a window, one check each: a picture of
// one colour, a grid column whose caption does not fit its column, a grid whose
// columns fill less than half its width, a text or a button's caption wider than
// its widget shows it or its window's edge or the screen cuts, a wrapped text whose
// lines do not fit, and a caption that is a program's
// identifier rather than words ("BILLIDENTITY", "WareGroup", "Waregroup"). Each
// returns what it found, empty when the window is fine. And what a screen reader
// reads wrong: a window not named by its caption, a control named by nothing.

#include <QAbstractButton>
#include <QAccessible>
#include <QMetaEnum>
#include <QAbstractScrollArea>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>

namespace vendrix {

namespace PictureChecks {

// One colour over 95 % of the picture or more.
inline QString Blank(const QImage& APicture)
{
    const QImage image = APicture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.width() * image.height() == 0)
        return QStringLiteral("no picture");
    std::map<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    qint64 most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    const double share = double(most) / (double(image.width()) * image.height());
    return share >= 0.95 ? QStringLiteral("%1 % of the picture is one colour").arg(qRound(share * 100)) : QString();
}

// The visible grids of a window (tables and trees with a header).
inline QList<QAbstractItemView*> Grids(QWidget* AWindow)
{
    QList<QAbstractItemView*> grids;
    for (QAbstractItemView* view : AWindow->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model() || view->model()->columnCount() == 0)
            continue;
        if (qobject_cast<QTableView*>(view) || qobject_cast<QTreeView*>(view))
            grids << view;
    }
    return grids;
}

inline QHeaderView* HeaderOf(QAbstractItemView* AView)
{
    if (auto* table = qobject_cast<QTableView*>(AView))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(AView))
        return tree->header();
    return nullptr;
}

// Columns whose caption is wider than the column shows.
inline QStringList CutOffHeaders(QWidget* AWindow)
{
    QStringList found;
    for (QAbstractItemView* view : Grids(AWindow)) {
        QHeaderView* header = HeaderOf(view);
        if (!header || header->isHidden())
            continue;
        const QFontMetrics metrics(header->font());
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString caption = view->model()->headerData(section, Qt::Horizontal).toString();
            // The caption's width with the section's margins (a sort arrow is not counted).
            const int needed = metrics.horizontalAdvance(caption)
                               + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
            if (needed > header->sectionSize(section))
                found << QStringLiteral("%1 (%2 of %3 pixels)")
                             .arg(caption)
                             .arg(needed)
                             .arg(header->sectionSize(section));
        }
    }
    return found;
}

inline QString PathOf(const QObject* AObject, const QObject* ARoot)
{
    QStringList parts;
    for (const QObject* o = AObject; o && o != ARoot; o = o->parent())
        parts.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return parts.join(QLatin1Char('/'));
}

// The shown push and tool buttons of AWindow whose caption is wider than the
// button has room for.
inline QStringList TooWideForButton(QWidget* AWindow)
{
    QStringList found;
    for (QAbstractButton* button : AWindow->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(AWindow) || button->text().isEmpty() || button->width() <= 1)
            continue;
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            continue;
        QString text = button->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        const QFontMetrics metrics(button->font());
        int room = button->contentsRect().width();
        if (auto* tool = qobject_cast<QToolButton*>(button);
            tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room -= tool->iconSize().width();
        room -= 4;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const int needed = metrics.horizontalAdvance(line);
            if (needed > room) {
                found << PathOf(button, AWindow) + QStringLiteral(": \"") + line
                             + QStringLiteral("\" needs %1 px of %2").arg(needed).arg(room);
                break;
            }
        }
    }
    return found;
}

// Whether AWidget stands in the content of a scroll area, which shows it by scrolling.
inline bool InScrollArea(const QWidget* AWidget)
{
    for (const QWidget* w = AWidget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w)
            return true;
    return false;
}

// The part of AWidget a person sees: its rectangle, in screen coordinates, within
// its window and within the work area of the window's screen; the whole of it
// in a scroll area's content.
inline QRect ShownPart(const QWidget* AWidget)
{
    if (InScrollArea(AWidget))
        return QRect(AWidget->mapToGlobal(QPoint(0, 0)), AWidget->size());
    const QWidget* window = AWidget->window();
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QRect shown = QRect(AWidget->mapToGlobal(QPoint(0, 0)), AWidget->size());
    shown &= QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (screen)
        shown &= screen->availableGeometry();
    return shown;
}

// A window that stands, wholly or partly, beyond the work area of its screen.
inline QStringList BeyondTheScreen(QWidget* AWindow)
{
    QScreen* screen = AWindow->screen() ? AWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen || !AWindow->isVisible())
        return {};
    const QRect area = screen->availableGeometry();
    const QRect frame = AWindow->frameGeometry();
    if (area.contains(frame))
        return {};
    return {QStringLiteral("the window (%1,%2 %3 x %4) beyond the screen (%5,%6 %7 x %8)")
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(area.x())
                .arg(area.y())
                .arg(area.width())
                .arg(area.height())};
}

// Labels and buttons whose one-line text is wider than they show it (an elided
// or icon-only button is left out), word-wrapped labels whose lines need more
// height than they have or than their window shows; push and tool
// buttons by TooWideForButton's rule; and, sized against the screen, the window
// beyond its screen's work area and the texts its edge or the screen's cuts.
inline QStringList CutOffTexts(QWidget* AWindow)
{
    QStringList found = BeyondTheScreen(AWindow);
    const auto check = [&found](const QWidget* AWidget, const QString& AText, int AMargin) {
        QString text = AText;
        text.remove(QLatin1Char('&'));
        if (!AWidget->isVisible() || text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')))
            return;
        const int needed = AWidget->fontMetrics().horizontalAdvance(text) + AMargin;
        if (needed > AWidget->width()) {
            found << QStringLiteral("%1 \"%2\" (%3 of %4 pixels)")
                         .arg(AWidget->objectName(), text)
                         .arg(needed)
                         .arg(AWidget->width());
            return;
        }
        const QRect shown = ShownPart(AWidget);
        const int wide = std::min(needed, AWidget->width());
        const int high = std::min(AWidget->fontMetrics().height(), AWidget->height());
        if (shown.width() < wide || shown.height() < high)
            found << QStringLiteral("%1 \"%2\" (%3 x %4 pixels of %5 x %6 shown)")
                         .arg(AWidget->objectName(), text)
                         .arg(std::max(0, shown.width()))
                         .arg(std::max(0, shown.height()))
                         .arg(wide)
                         .arg(high);
    };
    for (QLabel* label : AWindow->findChildren<QLabel*>()) {
        if (!label->wordWrap() && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
            check(label, label->text(), 2 * label->margin());
        else if (label->wordWrap() && label->isVisible() && !label->text().trimmed().isEmpty()) {
            // A wrapped text needs the height of its lines at the label's width.
            const int needed = label->heightForWidth(label->width());
            const QRect shown = ShownPart(label);
            if (needed > label->height() || shown.height() < std::min(needed, label->height()))
                found << QStringLiteral("%1 \"%2\" (%3 pixels high of %4, %5 shown)")
                             .arg(label->objectName(), label->text())
                             .arg(needed)
                             .arg(label->height())
                             .arg(std::max(0, shown.height()));
        }
    }
    for (QAbstractButton* button : AWindow->findChildren<QAbstractButton*>()) {
        if (button->icon().isNull() && !qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) {
            // A check box or a radio button draws its mark and a gap before its text.
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            check(button, button->text(),
                  std::max(0, button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text)));
        } else if (!button->text().isEmpty() && button->isVisible()) {
            // A button the window's edge or the screen's cuts.
            const QRect shown = ShownPart(button);
            if (shown.width() < button->width() || shown.height() < button->height())
                found << QStringLiteral("%1 \"%2\" (%3 x %4 pixels of %5 x %6 shown)")
                             .arg(PathOf(button, AWindow), button->text())
                             .arg(std::max(0, shown.width()))
                             .arg(std::max(0, shown.height()))
                             .arg(button->width())
                             .arg(button->height());
        }
    }
    found << TooWideForButton(AWindow);
    return found;
}

// Grids whose columns fill less than half of their width.
inline QStringList HalfEmptyGrids(QWidget* AWindow)
{
    QStringList found;
    for (QAbstractItemView* view : Grids(AWindow)) {
        QHeaderView* header = HeaderOf(view);
        if (!header || view->viewport()->width() <= 0)
            continue;
        const int filled = header->length();
        if (filled * 2 < view->viewport()->width())
            found << QStringLiteral("%1: columns fill %2 of %3 pixels")
                         .arg(view->objectName())
                         .arg(filled)
                         .arg(view->viewport()->width());
    }
    return found;
}

// A text that is an identifier: one word of capitals ("BILLIDENTITY"), a word with
// a capital or an underscore inside ("WareGroup", "Ware_Group"), or two words of the
// program's vocabulary run together ("Waregroup").
inline bool IsIdentifier(const QString& AText)
{
    const QString text = QString(AText).remove(QLatin1Char('&')).trimmed();
    static const QRegularExpression capitals(QStringLiteral(R"(^[A-Z][A-Z0-9_]{5,}$)"));
    static const QRegularExpression camel(QStringLiteral(R"(^\w*([a-z][A-Z]|_)\w*$)"));
    if (capitals.match(text).hasMatch() || camel.match(text).hasMatch())
        return true;
    static const QStringList vocabulary = {
        QStringLiteral("ware"),     QStringLiteral("group"),     QStringLiteral("number"), QStringLiteral("name"),
        QStringLiteral("date"),     QStringLiteral("type"),      QStringLiteral("hotel"),  QStringLiteral("customer"),
        QStringLiteral("identity"), QStringLiteral("department")};
    for (const QString& word : text.split(QRegularExpression(QStringLiteral(R"(\W+)")), Qt::SkipEmptyParts)) {
        const QString lower = word.toLower();
        for (const QString& first : vocabulary)
            if (lower.startsWith(first) && lower.size() > first.size()) {
                QString rest = lower.mid(first.size());
                if (rest.endsWith(QLatin1Char('s')))
                    rest.chop(1);
                if (vocabulary.contains(rest))
                    return true;
            }
    }
    return false;
}

// The window's captions that are identifiers: its title, labels, group boxes,
// buttons, tabs and grid captions, and grid cells that are one word of capitals.
inline QStringList IdentifierCaptions(QWidget* AWindow)
{
    QStringList found;
    auto check = [&found](const QString& AWhere, const QString& AText) {
        if (!AText.trimmed().isEmpty() && IsIdentifier(AText))
            found << AWhere + QStringLiteral(" \"") + AText + QStringLiteral("\"");
    };
    check(QStringLiteral("title"), AWindow->windowTitle());
    for (QLabel* label : AWindow->findChildren<QLabel*>())
        if (label->isVisible())
            check(QStringLiteral("label"), label->text());
    for (QGroupBox* box : AWindow->findChildren<QGroupBox*>())
        if (box->isVisible())
            check(QStringLiteral("group"), box->title());
    // The keys of a number pad carry their labels in capitals ("CANCEL"), as on a till's keyboard.
    auto onNumberPad = [](const QWidget* AWidget) {
        for (const QObject* parent = AWidget->parent(); parent; parent = parent->parent())
            if (parent->inherits("vendrix::TFrameNoPad"))
                return true;
        return false;
    };
    for (QAbstractButton* button : AWindow->findChildren<QAbstractButton*>())
        if (button->isVisible() && !onNumberPad(button))
            check(QStringLiteral("button"), button->text());
    for (QTabBar* tabs : AWindow->findChildren<QTabBar*>())
        for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i)
            check(QStringLiteral("tab"), tabs->tabText(i));
    static const QRegularExpression capitals(QStringLiteral(R"(^[A-Z][A-Z0-9_]{5,}$)"));
    for (QAbstractItemView* view : Grids(AWindow)) {
        const QAbstractItemModel* model = view->model();
        const QHeaderView* header = HeaderOf(view);
        for (int column = 0; column < model->columnCount(); ++column) {
            // A column nobody sees has no caption to read.
            if (header && header->isSectionHidden(column))
                continue;
            check(QStringLiteral("column"), model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString cell = model->index(row, column).data().toString().trimmed();
                if (capitals.match(cell).hasMatch())
                    found << QStringLiteral("cell \"%1\"").arg(cell);
            }
        }
    }
    return found;
}

// The controls a person reaches by a screen reader whose name says nothing:
// the shown push buttons, check and radio boxes, grids, tabs, edits, combo and
// spin boxes of AWindow (its caption, a label made its buddy or an accessible
// name of its own names each); and the window itself when the reader does not
// name it by its caption. Each as its kind and path. (A tab bar is read by its
// current tab, each tab by its caption.)
inline QStringList UnnamedControls(QWidget* AWindow)
{
    QStringList found;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(AWindow);
    if (!root)
        return {QStringLiteral("the window has no accessible interface")};
    if (root->text(QAccessible::Name) != AWindow->windowTitle())
        found << QStringLiteral("the window is named \"%1\", its caption is \"%2\"")
                     .arg(root->text(QAccessible::Name), AWindow->windowTitle());
    static const QList<QAccessible::Role> named = {
        QAccessible::Button,  QAccessible::CheckBox,   QAccessible::RadioButton,   QAccessible::Table,
        QAccessible::Tree,    QAccessible::PageTab,    QAccessible::EditableText,  QAccessible::ComboBox,
        QAccessible::SpinBox, QAccessible::ButtonMenu, QAccessible::ButtonDropDown};
    // A grid's cells and headers and a combo box's list are named by what they show.
    static const QList<QAccessible::Role> leaves = {QAccessible::Table, QAccessible::Tree, QAccessible::ComboBox,
                                                    QAccessible::List};
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* AParent) {
        for (int i = 0; i < AParent->childCount(); ++i) {
            QAccessibleInterface* child = AParent->child(i);
            if (!child || !child->isValid() || child->state().invisible)
                continue;
            const QAccessible::Role role = child->role();
            if (named.contains(role) && child->text(QAccessible::Name).trimmed().isEmpty()) {
                QObject* object = child->object();
                found << QStringLiteral("%1 %2 (%3)")
                             .arg(QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role)),
                                  object ? PathOf(object, AWindow) : QStringLiteral("?"),
                                  object ? QString::fromLatin1(object->metaObject()->className()) : QString());
            }
            if (!leaves.contains(role))
                walk(child);
        }
    };
    walk(root);
    return found;
}

} // namespace PictureChecks

} // namespace vendrix
