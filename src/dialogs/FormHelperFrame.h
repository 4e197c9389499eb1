#pragma once
// A small frame that shows where the main window's active document window sits:
// its left, top, width and height, read when "Update" is pressed.

#include <QFrame>

class QLabel;
class QPushButton;

namespace vendrix {

class TFrameFormHelper : public QFrame {
    Q_OBJECT
public:
    explicit TFrameFormHelper(QWidget* AOwner = nullptr);

    void Button1Click();

    QLabel* LabelTop = nullptr;
    QLabel* LabelLeft = nullptr;
    QLabel* LabelWidth = nullptr;
    QLabel* LabelHeight = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace vendrix
