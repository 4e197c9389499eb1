#pragma once
// The project codes (table ProjectCodes): a number, a name, a colour of the
// project palette and a validity (always, or a period). Folios, reservations and
// allotments name the project they belong to; the login may work under one. A new
// code takes its key from the number series idtProjectCode, black, no period and
// the hotel's system date as both period dates.

#include "schema/fx/BaseProjectCodesFX.h"

#include <QList>
#include <memory>

namespace vendrix {

class TqxObserver;

// One project of a project combo box: its colour, name and key.
struct TProjectObject {
    int ProjectColor = 0;
    QString ProjectName;
    int ProjectNumberPK = 0;
};

class TProjectCodesFX : public TBaseProjectCodesFX {
public:
    explicit TProjectCodesFX(TDbState* AState = nullptr);
    ~TProjectCodesFX() override;

    // The projects of the change-project dialog: every code with the parameter
    // Active 0, only codes a reservation of status up to in-house uses with 1 (set
    // by SetActive4View before opening).
    void Select4View();
    void SetActive4View(bool AOnlyActive);
    // Positions the open result on the code; false when it holds none.
    bool Find(int AId);
    // Every project code's key, name, number and colour; the date does not narrow
    // the list.
    void GetActiveProject(const QDateTime& ADate);
    // The items a project combo box lists after "No project", in the order the
    // database gives them.
    static QList<TProjectObject> ActiveProjects();
    // Every project code with every column, opened on first use and kept.
    static TProjectCodesFX& SharedProjectCode();

private:
    void NewRecord();
    std::unique_ptr<TqxObserver> FClientObserver;
};

} // namespace vendrix
