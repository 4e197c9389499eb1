#pragma once
// A row of controls that goes on in a second row (and a third) where the window is
// too narrow for one: a tool bar of buttons, combo boxes and fields keeps every
// control whole at its size instead of pushing the window past the screen. The
// rows take the height they need (height for width).

#include <QLayout>
#include <QList>

namespace vendrix {

class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* AParent, int AHorizontalSpacing = 3, int AVerticalSpacing = 3);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* AItem) override;
    int count() const override;
    QLayoutItem* itemAt(int AIndex) const override;
    QLayoutItem* takeAt(int AIndex) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int AWidth) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& ARect) override;

private:
    // Lays the items out within ARect (only measures unless AApply); the height used.
    int Arrange(const QRect& ARect, bool AApply) const;

    QList<QLayoutItem*> FItems;
    int FHorizontalSpacing;
    int FVerticalSpacing;
};

} // namespace vendrix
