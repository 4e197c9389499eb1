#pragma once
// The hostel members the channel found for a guest ("Hostel members"): one row a
// profile, the one to take chosen with OK. The card opens it when the channel
// knows several profiles for the guest it loads.

#include "customers/card/CardIdentity.h"
#include "forms/FormOrvanta.h"

class QPushButton;
class QTableWidget;

namespace vendrix {

class TfrmHostelers : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmHostelers(QWidget* AOwner = nullptr, const QList<THosteler>& ARows = {},
                           const QString& ACaption = QString());

    // The row taken with OK; -1 otherwise.
    int ChosenRow() const { return FChosenRow; }

    QTableWidget* cxGrid;
    QPushButton* bbOK;
    QPushButton* bbCancel;

private:
    int FChosenRow = -1;
};

} // namespace vendrix
