#pragma once
// The result grid of a customer search: the customers found, the criteria they
// were found by and the number of hits; OK, a double click or Enter chooses the
// focused row, Escape and Close leave without one. TCustomerSearchResultForm adds
// a new customer from the search words and the outside searches.

#include "customers/lookup/CustomerSearchResultXX.h"
#include "forms/UIsettingForm.h"

#include <functional>

class QLabel;
class QMenu;
class QPixmap;
class QPoint;
class QUrl;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TBaseCustomerSearchResultForm : public TUIsettingForm {
    Q_OBJECT
public:
    // AXX: the search, run by the caller before the form is shown.
    TBaseCustomerSearchResultForm(QWidget* AOwner, const QString& AReportName, TCustomerSearchResultXX& AXX);

    TCustomerSearchResultXX& XX() { return FXX; }
    // Shows the rows of the search.
    void Fill();
    // Chooses the focused row and closes with OK; a refused row keeps it open.
    void Choose();

    QTableWidget* Grid() const { return FGrid; }
    QListWidget* CriteriaList() const { return FCriteria; }
    QLabel* lblHits() const { return FHits; }
    QPushButton* btnOK() const { return FOk; }
    QPushButton* btnClose() const { return FClose; }
    // Opens a mail or home-page address of the grid (the desktop's handler by default).
    std::function<void(const QUrl&)> OpenLink;
    // The grid's pop-up menu: one ticked item per column the user may hide or show.
    QMenu* ColumnChooser();
    // The small picture the type column shows for a customer type number, and its
    // place in the style repository's small customer pictures; none (-1) for a
    // number that is no customer type.
    static QPixmap TypePicture(int ACustomerTypeNumber);
    static int TypePictureIndex(int ACustomerTypeNumber);
    // The full text of the cell under APos (grid viewport coordinates) when it is
    // wider than the cell leaves room for; empty when it fits.
    QString HintAt(const QPoint& APos) const;

protected:
    void SetFormComponents() override {}
    // The grid's column widths and hidden columns, per user.
    void SaveProperties(TIniText& APSFile, const QString& AKey) override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    // The grid's hints.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    // The hit count follows a change of language.
    void changeEvent(QEvent* AEvent) override;
    QWidget* ButtonPanel() const { return FButtons; }

private:
    TCustomerSearchResultXX& FXX;
    QListWidget* FCriteria;
    QLabel* FHits;
    QTableWidget* FGrid;
    QWidget* FButtons;
    QPushButton* FOk;
    QPushButton* FClose;
    QMenu* FColumnChooser = nullptr;
};

class TCustomerSearchResultForm : public TBaseCustomerSearchResultForm {
    Q_OBJECT
public:
    TCustomerSearchResultForm(QWidget* AOwner, const QString& AReportName, TCustomerSearchResultXX& AXX);

    // The new customer: the kind searched, this form, the link, phone, mobile,
    // first and last name of the search; answers the number and the modal result.
    std::function<void(TChosenType, QObject*, int, const QString&, const QString&, const QString&, const QString&, int&,
                       int&)>
        OnNewCustomer;

    QPushButton* ButtonNew() const { return FNew; }
    QPushButton* btnSearchEniro() const { return FEniro; }
    QPushButton* btnSearchHostel() const { return FHostel; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void NewCustomer();
    void SearchOutside(bool AHostel);

    QPushButton* FNew;
    QPushButton* FEniro;
    QPushButton* FHostel;
};

} // namespace vendrix
