#pragma once
// The coloured title strip at the top of lists, set-up dialogs and search results:
// always 35 pixels high, one bold caption that keeps its left margin on both sides.

#include "core/SystemCL.h"

#include <QFrame>

class QLabel;

namespace vendrix {

class TTitleLabel : public QFrame {
    Q_OBJECT
public:
    explicit TTitleLabel(QWidget* AParent = nullptr);

    static constexpr int FixedHeight = 35;

    QString TitleCaption() const;
    // A text other than the shown one is shown trimmed after one blank.
    void SetTitleCaption(const QString& AValue);
    int TitleLabelLeft() const;
    void SetTitleLabelLeft(int AValue);
    TColor BackGroundColor() const { return FBackGroundColor; }
    void SetBackGroundColor(TColor AValue);
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor AValue);
    static QString About() { return QStringLiteral("1.10"); }
    QLabel* Label() const { return FLabel; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void PlaceLabel();
    QLabel* FLabel;
    TColor FBackGroundColor;
    TColor FTextColor;
};

} // namespace vendrix
