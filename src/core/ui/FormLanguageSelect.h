#pragma once
// The small form that asks a user without a preferred language which one to use.
// It closes with the chosen language id (9 English, 6 Danish) as its result, or
// with QDialog::Rejected after Cancel; the caller stores the choice.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vendrix {

class TFormLanguageSelect : public QDialog {
    Q_OBJECT
public:
    explicit TFormLanguageSelect(QWidget* AParent = nullptr);

    QComboBox* cbLanguageSelect() const { return FLanguageSelect; }
    QPushButton* btOK() const { return FOK; }
    QPushButton* btCancel() const { return FCancel; }

protected:
    void changeEvent(QEvent* AEvent) override;

private slots:
    void btOKClick();

private:
    void RetranslateUi();

    QGroupBox* FGroup = nullptr;
    QLabel* FIntro = nullptr;
    QLabel* FPreferred = nullptr;
    QComboBox* FLanguageSelect = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FCancel = nullptr;
};

} // namespace vendrix
