#pragma once
// The personnel picker: the active users that people work as (not defined,
// ordinary, system and online users), ticked by their ids.

#include "forms/FormOrvanta.h"

class QListWidget;
class QPushButton;

namespace vendrix {

class TPersonnelSelectForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TPersonnelSelectForm(QWidget* AOwner = nullptr);

    // The ticked users' ids, comma-separated; set before showing to tick them.
    QString CheckedPersonnelCSV() const;
    void SetCheckedPersonnelCSV(const QString& AValue);

    QListWidget* clbPersonnel;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    QString FCheckedPersonnelCSV;
};

} // namespace vendrix
