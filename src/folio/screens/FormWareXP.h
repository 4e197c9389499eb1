#pragma once
// The ware search window of the entry pad, in its least form: the wares the pad's
// search found (PLU, name and price), one picked with OK (or All) or none with
// Cancel.

#include "folio/screens/TransPcsRules.h"
#include "forms/FormOrvanta.h"

class QTableWidget;

namespace vendrix {

class TFormWareXP : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormWareXP(QWidget* AOwner = nullptr);

    int SelectWareByDepartment = -1;
    QString SearchPluNumber;
    QString SearchName;
    void SetWares(const QList<TTransPcsWare>& AWares);
    // The focused row's ware; none when the list is empty.
    std::optional<TTransPcsWare> Picked() const;
    // Shows the window modally; the ware picked with OK or All.
    std::optional<TTransPcsWare> Pick(const QList<TTransPcsWare>& AWares);

private:
    QTableWidget* FGrid = nullptr;
    QList<TTransPcsWare> FWares;
};

} // namespace vendrix
