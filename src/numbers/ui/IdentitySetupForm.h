#pragma once
// The window of the number series set-up ("Identity Setup"): the counters of the
// five series in a grid, corrected upwards only, saved through the controller.

#include "numbers/IdentitySetup.h"

#include <QWidget>
#include <memory>

class QTableView;
class QAbstractItemModel;

namespace vendrix {

class TRowSetModel;


class TIdentitySetupForm : public QWidget {
    Q_OBJECT
public:
    explicit TIdentitySetupForm(QWidget* AParent = nullptr);
    ~TIdentitySetupForm() override;

    // Binds the controller (the form keeps it) and shows its rows.
    void SetXX(std::unique_ptr<TIdentityXX> AXX);
    TIdentityXX* IdentityXX() const { return FXX.get(); }
    QTableView* Grid() const { return FGrid; }
    TRowSetModel* Model() const { return FModel.get(); }

    // Saves through the controller; false (with the reason shown) when refused.
    bool Save();
    // What a person reads for a stored series name ("BILLIDENTITY": "Bill numbers");
    // the name itself for a series the set-up does not show.
    static QString SeriesCaption(const QString& ASeriesName);

private:
    void ScreenBinder();
    std::unique_ptr<TIdentityXX> FXX;
    std::unique_ptr<TRowSetModel> FModel;
    std::unique_ptr<QAbstractItemModel> FShown; // the rows with their series' captions
    QTableView* FGrid;
};

} // namespace vendrix
