#pragma once
// The card's "Preferences" and "Consents" pages: borderless forms placed in their
// tab sheets on the first showing. A change waits for the card's save (a
// read-only card changes nothing).

#include "customers/card/CardConsents.h"
#include "forms/FormOrvanta.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace vendrix {

class TfrmPreferences : public TFormOrvanta {
    Q_OBJECT
public:
    // Over the card's preferences (none: an empty page of its own).
    explicit TfrmPreferences(QWidget* AParent = nullptr, TCardPreferencesXX* APreferences = nullptr);
    ~TfrmPreferences() override;

    // The preference type chosen ("Rooms", "Room Types", "Wares") and the ware group.
    void PreferenceTypeChosen(int AIndex);
    void WareGroupChosen(int AIndex);
    // Another hotel chosen on the card.
    void Reset(int AHotelNumber);

    QTableWidget* grdPreferences;
    QLabel* lblPreferenceTypes;
    QComboBox* cbxPreferenceTypes;
    QLabel* lblWareGroups;
    QComboBox* cbxWareGroups;
    QLabel* lblKeyCode;
    QLineEdit* edKeyCode;

private:
    void Rebuild();
    std::unique_ptr<TCustomerCardXX> FOwnCard;
    std::unique_ptr<TCardPreferencesXX> FOwn;
    TCardPreferencesXX* FXX;
    bool FFilling = false;
};

class TfrmConsents : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmConsents(QWidget* AParent = nullptr, TCardConsentsXX* AConsents = nullptr);
    ~TfrmConsents() override;

    // Shows the rows again (after a change or a load).
    void Refresh();
    // The consents of the new guest, all at once.
    void YesToAll();

    QTableWidget* grdGDPR;

private:
    std::unique_ptr<TCustomerCardXX> FOwnCard;
    std::unique_ptr<TCardConsentsXX> FOwn;
    TCardConsentsXX* FXX;
    bool FFilling = false;
};

} // namespace vendrix
