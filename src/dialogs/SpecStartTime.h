#pragma once
// "Create new reservation...": asks for the start time (and, when asked, the end
// time) of a booking of a ware on a date. Typed times are completed on leaving
// the edit; Escape closes.

#include "forms/FormOrvanta.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TTitleLabel;

class TFormSpecStartTime : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormSpecStartTime(QWidget* AOwner = nullptr);

    // The till's own colour for the title and the date.
    static constexpr TColor VendrixColor = 165 + 256 * 5 + 65536 * 107;

    bool FromVendrix() const { return FFromVendrix; }
    void SetFromVendrix(bool AValue) { FFromVendrix = AValue; }
    bool ShowEndTime() const { return FShowEndTime; }
    void SetShowEndTime(bool AValue) { FShowEndTime = AValue; }
    QString ChosenStartTime() const;
    QString ChosenEndTime() const;
    void SetChosenWare(const QString& AValue);
    // Shown in the short date format and read back from the label.
    QDate StartDate() const;
    void SetStartDate(const QDate& AValue);

    TTitleLabel* TitleLabel = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblWareName = nullptr;
    QLabel* lblStartTime = nullptr;
    QLabel* lblEndTime = nullptr;
    QLineEdit* EdStartTime = nullptr;
    QLineEdit* edEndTime = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    bool FFromVendrix = false;
    bool FShowEndTime = false;
};

} // namespace vendrix
