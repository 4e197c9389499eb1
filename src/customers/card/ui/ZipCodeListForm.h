#pragma once
// The choice among the cities of a zip code ("Zip codes"): the register's rows of
// the zip code in the country, one to take with OK. The card opens it when the
// register knows several cities for a zip code and reads SelectedCityName after OK.

#include "forms/FormOrvanta.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TZipCodeListForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TZipCodeListForm(QWidget* AOwner = nullptr);

    int CountryNumber = 0;
    QString ZipCode;
    // The city of the row taken with OK; empty otherwise.
    QString SelectedCityName() const { return FSelectedCityName; }

    QLabel* lblTitle;
    QTableWidget* cxGrid;
    QPushButton* bbOK;
    QPushButton* bbCancel;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Fill();
    QString FSelectedCityName;
};

} // namespace vendrix
