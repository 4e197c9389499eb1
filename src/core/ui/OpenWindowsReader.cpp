#include "core/ui/OpenWindowsReader.h"

#include "core/Translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QWidget>

namespace vendrix {

namespace TOpenWindowsReader {

namespace {

// The translation contexts a widget's texts may come from: its own class and the
// classes it stands in, nearest first, with and without their namespace.
QStringList ContextsOf(const QObject* AObject)
{
    QStringList contexts;
    for (const QObject* o = AObject; o; o = o->parent())
        for (const QMetaObject* meta = o->metaObject(); meta && meta != &QWidget::staticMetaObject;
             meta = meta->superClass()) {
            const QString name = QString::fromLatin1(meta->className());
            if (!contexts.contains(name))
                contexts << name << name.section(QStringLiteral("::"), -1);
        }
    return contexts;
}

template <typename TSetter>
void ReadText(const QString& AText, int AFrom, const QStringList& AContexts, TSetter ASet)
{
    if (AText.isEmpty())
        return;
    const QString again = TLocalization::Retranslated(AText, AFrom, AContexts);
    if (!again.isNull() && again != AText)
        ASet(again);
}

// Gives a grid's column its caption: the model keeps it, or the model below an
// identity proxy (which cannot map a column of an empty grid).
void SetCaption(QAbstractItemModel* AModel, int ASection, Qt::Orientation AOrientation, const QString& ACaption)
{
    for (QAbstractItemModel* model = AModel; model;) {
        if (model->setHeaderData(ASection, AOrientation, ACaption))
            return;
        auto* proxy = qobject_cast<QIdentityProxyModel*>(model);
        model = proxy ? proxy->sourceModel() : nullptr;
    }
}

void ReadWidget(QWidget* AWidget, int AFrom)
{
    // Ware and payment buttons show the names of the hotel's wares.
    if (AWidget->inherits("vendrix::TColorSpeedButton"))
        return;
    const QStringList contexts = ContextsOf(AWidget);
    // A window's title, and a child window's that its frame in the document area shows.
    if (!AWidget->windowTitle().isEmpty())
        ReadText(AWidget->windowTitle(), AFrom, contexts, [&](const QString& s) { AWidget->setWindowTitle(s); });
    // The name a screen reader reads where the widget shows no caption of its own.
    ReadText(AWidget->accessibleName(), AFrom, contexts, [&](const QString& s) { AWidget->setAccessibleName(s); });
    if (auto* label = qobject_cast<QLabel*>(AWidget))
        ReadText(label->text(), AFrom, contexts, [&](const QString& s) { label->setText(s); });
    else if (auto* button = qobject_cast<QAbstractButton*>(AWidget))
        ReadText(button->text(), AFrom, contexts, [&](const QString& s) { button->setText(s); });
    else if (auto* box = qobject_cast<QGroupBox*>(AWidget))
        ReadText(box->title(), AFrom, contexts, [&](const QString& s) { box->setTitle(s); });
    else if (auto* tabs = qobject_cast<QTabBar*>(AWidget)) {
        for (int i = 0; i < tabs->count(); ++i)
            ReadText(tabs->tabText(i), AFrom, contexts, [&](const QString& s) { tabs->setTabText(i, s); });
    } else if (auto* header = qobject_cast<QHeaderView*>(AWidget); header && header->model()) {
        QAbstractItemModel* model = header->model();
        for (int c = 0; c < header->count(); ++c)
            ReadText(model->headerData(c, header->orientation()).toString(), AFrom, contexts,
                     [&](const QString& s) { SetCaption(model, c, header->orientation(), s); });
    }
}

} // namespace

void ReadAgain(int AFromLanguage)
{
    // Dates and numbers in the grids and fields as the language writes them.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->setLocale(QLocale());
    QSet<QAction*> actions;
    for (QWidget* widget : QApplication::allWidgets()) {
        ReadWidget(widget, AFromLanguage);
        for (QAction* action : widget->actions())
            actions.insert(action);
        for (QAction* action : widget->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
            actions.insert(action);
    }
    for (QAction* action : std::as_const(actions)) {
        const QStringList contexts = ContextsOf(action);
        ReadText(action->text(), AFromLanguage, contexts, [&](const QString& s) { action->setText(s); });
        ReadText(action->toolTip(), AFromLanguage, contexts, [&](const QString& s) { action->setToolTip(s); });
    }
}

void Install()
{
    TLocalization::SetOpenWindowsReader(&ReadAgain);
}

} // namespace TOpenWindowsReader

} // namespace vendrix
