#pragma once
// The filter lists of a report window: each a title, a check list whose entries
// carry a record's key, its "All" and "None" buttons and its own switches, added
// to one of the window's panels; and the lists shown from and read back into the
// controller's entries.

#include "reports/ReportCheckList.h"

#include <QList>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;
class TReportFormXX;

class TReportCheckSections {
public:
    struct TSection {
        QLabel* Title = nullptr;
        TOrvantaCheckListBox* List = nullptr;
        QPushButton* All = nullptr;
        QPushButton* None = nullptr;
    };

    // Adds a section named AName (its list's object name) to APanel.
    TSection Add(QScrollArea* APanel, const char* AName, const QList<QToolButton*>& AExtra = {});
    const QList<TSection>& Sections() const { return FSections; }

    // The list shows the entries; reading back takes its checks.
    void Show(TOrvantaCheckListBox* AList, const TReportCheckList& AEntries);
    static void Read(const TOrvantaCheckListBox* AList, TReportCheckList& AEntries);
    // True while a list is filled: its changes are not the user's.
    bool Filling = false;

    // Each section's "All" and "None" check or uncheck every entry of its list.
    void ConnectAllAndNone(QObject* AContext) const;

    // The period panel's date labels and its Today and Yesterday buttons, which
    // set both dates of AReport to the hotel's system date or the day before.
    struct TPeriod {
        QLabel* From = nullptr;
        QLabel* To = nullptr;
        QPushButton* Today = nullptr;
        QPushButton* Yesterday = nullptr;
    };
    static TPeriod AddPeriod(QScrollArea* APanel, TReportFormXX& AReport);

    // Adds a widget to a panel's content, above its stretch.
    static void AddToPanel(QScrollArea* APanel, QWidget* AWidget);
    // A checkable tool button.
    static QToolButton* ToggleButton(QWidget* AParent, const char* AName);

private:
    QList<TSection> FSections;
};

} // namespace vendrix
