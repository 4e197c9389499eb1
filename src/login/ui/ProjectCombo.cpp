/*
 * Fills a combo box with projects and paints each as a coloured bar. An item's text is its colour
 * as a number, with the key and name in item data, so the normal Qt painting would show the bare
 * number. InstallPainter therefore puts a delegate on the list and an event filter on the closed
 * box, and both hand the work to ProjectComboBoxDrawItem so that they look alike.
 */
#include "login/ui/ProjectCombo.h"

#include "controls/ui/ColorCL.h"
#include "wares/ProjectCodesFX.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QStylePainter>

namespace vendrix {

namespace {
QString NoProject()
{
    return QCoreApplication::translate("TProjectCodesFX", "No project");
}

// White on dark colours, black on light ones.
QColor ContrastingColor(const QColor& AColor)
{
    // 384 is half of the 768 steps of three channels. Pure red sums to 255 and gets white text;
    // yellow sums to 510 and gets black.
    return AColor.red() + AColor.green() + AColor.blue() < 384 ? Qt::white : Qt::black;
}

class TProjectItemDelegate : public QStyledItemDelegate {
public:
    TProjectItemDelegate(QComboBox* ACombo, int AFontSize) : QStyledItemDelegate(ACombo), FCombo(ACombo), FFontSize(AFontSize) {}
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        TProjectComboCL::ProjectComboBoxDrawItem(FCombo, AIndex.row(), APainter, AOption.rect, AOption.state, FFontSize);
    }
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        // The inherited size comes from the item's text and the view's font, not from FFontSize,
        // so a minimum height is set here: at size 15 a row is at least 36 pixels high.
        return QStyledItemDelegate::sizeHint(AOption, AIndex).expandedTo(QSize(60, FFontSize * 2 + 6));
    }

private:
    QComboBox* FCombo;
    int FFontSize;
};

// Paints the closed box with the chosen item the way the list paints it.
class TProjectBoxPainter : public QObject {
public:
    TProjectBoxPainter(QComboBox* ACombo, int AFontSize) : QObject(ACombo), FCombo(ACombo), FFontSize(AFontSize) {}
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        // With no current item there is nothing to colour, so the combo paints itself as usual.
        if (AWatched != FCombo || AEvent->type() != QEvent::Paint || FCombo->currentIndex() < 0)
            return false;
        QStylePainter painter(FCombo);
        QStyleOptionComboBox option;
        option.initFrom(FCombo);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // Only the edit field is painted over; the frame and the drop-down arrow drawn just before
        // stay visible.
        const QRect field = FCombo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, FCombo);
        TProjectComboCL::ProjectComboBoxDrawItem(FCombo, FCombo->currentIndex(), &painter, field, option.state, FFontSize);
        // Stops the event here; otherwise the combo's own painting would follow and cover the item
        // with the colour number.
        return true;
    }

private:
    QComboBox* FCombo;
    int FFontSize;
};
} // namespace

void TProjectComboCL::SetupProjectCombo(QComboBox* ACombobox)
{
    ACombobox->clear();
    ACombobox->addItem(NoProject());
    for (const TProjectObject& project : TProjectCodesFX::ActiveProjects()) {
        ACombobox->addItem(QString::number(project.ProjectColor));
        const int index = ACombobox->count() - 1;
        ACombobox->setItemData(index, project.ProjectNumberPK, KeyRole);
        ACombobox->setItemData(index, project.ProjectName, NameRole);
    }
}

int TProjectComboCL::ChosenKey(const QComboBox* ACombobox)
{
    const int index = ACombobox->currentIndex();
    // "No project" carries no key data, and an invalid variant reads as 0, so it gives the same
    // answer as no selection.
    return index < 0 ? 0 : ACombobox->itemData(index, KeyRole).toInt();
}

void TProjectComboCL::ProjectComboBoxDrawItem(const QComboBox* AControl, int AIndex, QPainter* APainter,
                                              const QRect& ARect, QStyle::State AState, int AFontSize)
{
    Q_UNUSED(AState)
    APainter->save();
    // The whole rectangle goes white first, and the colour then fills one pixel less on each side;
    // what remains is the frame.
    APainter->fillRect(ARect, Qt::white);
    const QRect inner = ARect.adjusted(1, 1, -1, -1);
    bool isNumber = false;
    const QString text = AControl->itemText(AIndex);
    const qint64 value = text.toLongLong(&isNumber);
    const QColor brush = isNumber ? TColorCL::ToQColor(TColor(value)) : QColor(Qt::white);
    APainter->fillRect(inner, brush);
    QFont font = AControl->font();
    font.setPointSize(AFontSize);
    APainter->setFont(font);
    APainter->setPen(ContrastingColor(brush));
    const QPoint offset = AFontSize == 15 ? QPoint(5, 5) : QPoint(2, 1);
    const QVariant name = AControl->itemData(AIndex, NameRole);
    // Tested by validity, not by text: a project with an empty name shows an empty bar, not "No
    // project".
    const QString shown = name.isValid() ? name.toString() : NoProject();
    APainter->drawText(inner.adjusted(offset.x(), offset.y(), 0, 0), Qt::AlignLeft | Qt::AlignTop, shown);
    APainter->restore();
}

void TProjectComboCL::InstallPainter(QComboBox* ACombobox, int AFontSize)
{
    // Both helpers have the combo as their parent and so are deleted with it. The filter needs
    // that too, as it holds a plain pointer to the combo.
    ACombobox->setItemDelegate(new TProjectItemDelegate(ACombobox, AFontSize));
    ACombobox->installEventFilter(new TProjectBoxPainter(ACombobox, AFontSize));
}

} // namespace vendrix
