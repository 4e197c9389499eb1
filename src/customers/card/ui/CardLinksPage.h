#pragma once
// The card's links page and contact-person page: the grids of TCardLinks, their
// buttons, the link search, the link-action dialog and the card of a linked
// customer opened from a grid.

#include "core/ServicePoint.h"
#include "customers/card/CardLinks.h"

#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QTableWidget;

namespace vendrix {

class TKunde;

// What the link search answers: a chosen customer (OK), a new customer to make
// (Yes) or nothing.
struct TCardLinkSearchAnswer {
    int ModalResult = 0;
    int CustomerNumber = 0;
    QString Name;
    TChosenType Type = ctNotDefined;
    // The customer kind the search was set to (for a new customer).
    QString SearchTypeText;
};
// Over the card; the search type (12 links, 14 contact persons), the card's type
// and customer.
using TCardLinkSearch =
    std::function<TCardLinkSearchAnswer(QWidget* AOver, int ASearchType, TChosenType ACardType, int ACustomer)>;

class TCardLinksPage : public QObject {
    Q_OBJECT
public:
    static TServicePoint<TCardLinkSearch>& LinkSearch();

    // Fills the card's links and contact-person pages.
    explicit TCardLinksPage(TKunde& ACard);
    ~TCardLinksPage() override;

    TCardLinks& Links() { return *FLinks; }
    // The card has been shown to the end: a new customer's automatic link.
    void CardShown();
    void LoadLinkGrid();
    // "Profile" (AAll false: to the current link) and "Profile All" (to every link,
    // all of them downlinks): the values chosen in "Copy profile" are copied after
    // the card is stored, in one unit of work; links open on another card are left
    // and counted.
    void btnProfileClick(bool AAll);
    void FillContactPersonGrid();

    QTableWidget* StringGridLink;
    QPushButton* btnAddLink;
    QPushButton* btnRemoveLink;
    QPushButton* btnProfile;
    QPushButton* btnProfileAll;
    QTableWidget* StringGridContactPerson;
    QPushButton* btnAddContactPerson;
    QPushButton* btnRemoveContactPerson;

private:
    void ShowLinks();
    void ShowContactPersons();
    void UpdateLinkButtons();
    void UpdateContactPersonButtons();
    void btnAddLinkClick();
    void btnAddContactPersonClick();
    void OpenLinked(QTableWidget* AGrid, int ARow);
    // A new customer for a link: false when the card had to be saved first and was not.
    bool SavedForNewLink();
    TKunde& FCard;
    std::unique_ptr<TCardLinks> FLinks;
};

} // namespace vendrix
