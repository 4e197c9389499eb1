#pragma once
// The document-window kind of the settings form: the caption in the system's
// colour when the hotel colour is off, push buttons in the style repository's
// button colours and tables in the system's grid look.

#include "forms/UIsettingForm.h"

class QTableView;

namespace vendrix {

class TUIsettingMDIForm : public TUIsettingForm {
    Q_OBJECT
public:
    TUIsettingMDIForm(QWidget* AOwner, const QString& AReportName);

    void ApplyModuleColors() override;
    // The grid look: left-aligned headers in the header style, grid lines in the
    // button-face colour, alternating rows in the even and odd styles.
    static void ApplyStylesToTableView(QTableView* AView);

protected:
    void Creating() override;
};

} // namespace vendrix
