/*
 * Walks the named child widgets of a form and copies their values, splitter sizes and free
 * positions to an ini section, or back from it. Capture and Apply make the same walk with Collect
 * and build entry names with Entry, so the two must stay in step: a property written under one
 * name has to be read under the same name. Components decides which controls have their value
 * kept; sizes and bounds are handled for the named widgets apart from that choice. The owner is
 * held by a QPointer, and once it is gone the methods return empty results or do nothing.
 */
#include "forms/FormStateSaver.h"

#include "controls/ui/SlideToggle.h"
#include "core/ClassNameKey.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>

namespace vendrix {

namespace {

// The named widgets below AOwner, depth first, in creation order.
void Collect(QWidget* AParent, QList<QWidget*>& AOut)
{
    for (QObject* child : AParent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Child windows such as dialogs are skipped together with everything below them.
        if (!w || w->isWindow())
            continue;
        // Names starting with "qt_" belong to Qt's own inner widgets. The walk still goes down
        // into unnamed and skipped ones, since named controls may sit inside them.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            AOut << w;
        Collect(w, AOut);
    }
}

QList<QRadioButton*> RadiosOf(QGroupBox* AGroup)
{
    // Direct children only, so radio buttons of a nested group box do not shift the index of this
    // group.
    return AGroup->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

bool IsRadioGroup(QWidget* AWidget)
{
    auto* group = qobject_cast<QGroupBox*>(AWidget);
    return group && !RadiosOf(group).isEmpty();
}

QString Entry(QWidget* AWidget, const char* AProperty)
{
    return AWidget->objectName() + QLatin1Char('.') + QLatin1String(AProperty);
}

} // namespace

TFormStateSaver::TFormStateSaver(QWidget* AOwner, bool AUseClassName) : FOwner(AOwner), FUseClassName(AUseClassName) {}

// An owner without an object name falls back to its class name, so the section name is empty only
// when the owner is gone.
QString TFormStateSaver::Key() const
{
    if (!FOwner)
        return QString();
    if (FUseClassName || FOwner->objectName().isEmpty())
        return ClassNameKey(FOwner->metaObject());
    return FOwner->objectName();
}

// A plain group box does not count; it needs at least one direct radio button. Push buttons never
// count, and tool buttons do only when ExtendedControls is on and they are checkable.
bool TFormStateSaver::IsValueControl(QWidget* AW) const
{
    if (qobject_cast<QTextEdit*>(AW) || qobject_cast<QPlainTextEdit*>(AW) || qobject_cast<QCheckBox*>(AW) ||
        qobject_cast<QRadioButton*>(AW) || qobject_cast<QLineEdit*>(AW) || IsRadioGroup(AW))
        return true;
    if (!ExtendedControls)
        return false;
    if (qobject_cast<TSlideToggle*>(AW))
        return true;
    auto* tool = qobject_cast<QToolButton*>(AW);
    return tool && tool->isCheckable();
}

QStringList TFormStateSaver::Components() const
{
    QStringList names;
    if (!FOwner)
        return names;
    QList<QWidget*> widgets;
    Collect(FOwner, widgets);
    for (QWidget* w : widgets)
        if (IsValueControl(w) && (!ComponentFilter || ComponentFilter(w)))
            names << w->objectName();
    return names;
}

void TFormStateSaver::Capture(TIniText& AIni) const
{
    if (!FOwner || !Enabled)
        return;
    const QString section = Key();
    const QStringList components = Components();
    QList<QWidget*> widgets;
    Collect(FOwner, widgets);
    for (QWidget* w : widgets) {
        // Controls are matched by object name, which is also the entry's identity, so names need
        // to be unique below the owner.
        if (components.contains(w->objectName())) {
            if (auto* memo = qobject_cast<QTextEdit*>(w))
                AIni.WriteString(section, Entry(w, "Text"), memo->toPlainText());
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                AIni.WriteString(section, Entry(w, "Text"), plain->toPlainText());
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                AIni.WriteString(section, Entry(w, "Text"), edit->text());
            else if (auto* check = qobject_cast<QAbstractButton*>(w))
                AIni.WriteBool(section, Entry(w, "Checked"), check->isChecked());
            else if (auto* toggle = qobject_cast<TSlideToggle*>(w))
                AIni.WriteBool(section, Entry(w, "Checked"), toggle->Checked());
            else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                const QList<QRadioButton*> radios = RadiosOf(group);
                // Stays -1 when no button of the group is checked.
                int index = -1;
                for (int i = 0; i < radios.size(); ++i)
                    if (radios[i]->isChecked())
                        index = i;
                AIni.WriteInteger(section, Entry(w, "ItemIndex"), index);
            }
        }
        // Tested apart from the values above, because a splitter is not a value control and
        // ComponentFilter has no say here. Two panes of 120 and 300 pixels give "120,300".
        if (auto* splitter = qobject_cast<QSplitter*>(w)) {
            QStringList sizes;
            for (int size : splitter->sizes())
                sizes << QString::number(size);
            AIni.WriteString(section, Entry(w, "Sizes"), sizes.join(QLatin1Char(',')));
        } else if (w->parentWidget() && !w->parentWidget()->layout() &&
                   !qobject_cast<QSplitter*>(w->parentWidget())) {
            const QRect g = w->geometry();
            AIni.WriteString(section, Entry(w, "Bounds"),
                             QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
        }
    }
}

// Enabled is not asked here: switching it off stops the saving, while a stored arrangement can
// still be applied.
void TFormStateSaver::Apply(const TIniText& AIni) const
{
    if (!FOwner)
        return;
    const QString section = Key();
    // Without a stored section the form keeps the arrangement it was built with.
    if (!AIni.SectionExists(section))
        return;
    const QStringList components = Components();
    QList<QWidget*> widgets;
    Collect(FOwner, widgets);
    for (QWidget* w : widgets) {
        if (components.contains(w->objectName())) {
            const QString text = Entry(w, "Text");
            const QString checked = Entry(w, "Checked");
            // The entry test is part of each condition, so a control without a stored value runs
            // through the chain unchanged.
            if (auto* memo = qobject_cast<QTextEdit*>(w); memo && AIni.ValueExists(section, text))
                memo->setPlainText(AIni.ReadString(section, text));
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w); plain && AIni.ValueExists(section, text))
                plain->setPlainText(AIni.ReadString(section, text));
            else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && AIni.ValueExists(section, text))
                edit->setText(AIni.ReadString(section, text));
            else if (auto* check = qobject_cast<QAbstractButton*>(w); check && AIni.ValueExists(section, checked))
                check->setChecked(AIni.ReadBool(section, checked, check->isChecked()));
            else if (auto* toggle = qobject_cast<TSlideToggle*>(w); toggle && AIni.ValueExists(section, checked))
                toggle->SetChecked(AIni.ReadBool(section, checked, toggle->Checked()));
            else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                const QList<QRadioButton*> radios = RadiosOf(group);
                // The -2 of a missing entry and a stored -1 both fail the range test below, as
                // does an index beyond the present buttons; the group then keeps its choice.
                const int index = AIni.ReadInteger(section, Entry(w, "ItemIndex"), -2);
                if (index >= 0 && index < radios.size())
                    radios[index]->setChecked(true);
            }
        }
        if (auto* splitter = qobject_cast<QSplitter*>(w)) {
            const QString sizesText = AIni.ReadString(section, Entry(w, "Sizes"));
            QList<int> sizes;
            for (const QString& s : sizesText.split(QLatin1Char(','), Qt::SkipEmptyParts))
                sizes << s.toInt();
            // Sizes are taken only when their number matches the panes, so a missing entry or a
            // splitter that gained or lost a pane leaves the sizes alone.
            if (sizes.size() == splitter->count())
                splitter->setSizes(sizes);
        } else if (AIni.ValueExists(section, Entry(w, "Bounds"))) {
            const QStringList parts = AIni.ReadString(section, Entry(w, "Bounds")).split(QLatin1Char(','));
            // Anything but four parts is ignored. For example "10,20,5,200" places the control at
            // 10,20 with a width raised to 30 and a height of 200.
            if (parts.size() == 4)
                w->setGeometry(parts[0].toInt(), parts[1].toInt(), qMax(MinimumExtent, parts[2].toInt()),
                               qMax(MinimumExtent, parts[3].toInt()));
        }
    }
}

} // namespace vendrix
