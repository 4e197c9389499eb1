#pragma once
// The card's links page and contact-person page without widgets: the customers
// the card's customer is linked to (its family, its ordinary links, or for a
// contact person the firms that hold it), its contact persons, the reception-link
// marks, and the links made or removed while the card is open.
//
// Nothing is written while the card is open: a new link, a removal and a changed
// reception mark wait here (the card's change set names them) and both grids show
// them as they will be. The card's save writes them in its unit of work, in this
// order: removals (each logged as unlinked), new links (each logged as linked),
// then the reception-link columns (every clearing before every setting, fixed
// column names, bound numbers). A failure rolls the whole save back.

#include "customers/links/CustomerLinkFX.h"
#include "customers/card/CardInput.h"
#include "customers/card/CustomerCardXX.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

namespace vendrix {

// What the link-action dialog answers.
enum TLinkAction : int { laNone = 0, laLink = 1, laAddress = 2 };

// One row of the links grid or of the contact-person grid.
struct TCardLinkRow {
    int CustomerNumber = 0;
    QString Name;
    TChosenType Type = ctNotDefined;
    QString Phone;
    QString IATA;
    // Reception link (links grid only).
    bool Mark = false;
    // Contact-person grid only.
    QString Title;
    QString Mobile;
    QString Mail;
};

// One reception-link column written at the save: Column of Row set to Value, or,
// without a value, cleared where it holds Partner.
struct TReceptionLinkStatement {
    QString Column;
    int Row = 0;
    std::optional<int> Value;
    int Partner = 0;
    bool Clears() const { return !Value.has_value(); }
    bool operator==(const TReceptionLinkStatement&) const = default;
};

// A link made or removed while the card is open, waiting for the save. The
// card's own customer is one end (its number may come only with the save).
struct TPendingLink {
    int Other = 0;
    QString OtherName;
    TChosenType OtherType = ctNotDefined;
    QString OtherPhone;
    QString OtherIATA;
    TCustomerLinkType Type = clCustomerLink;
    // The card's customer is the link's upper end (CustomerNumber).
    bool CardIsFrom = true;
    // The log names the card's customer as its base (else the other).
    bool CardIsBase = false;
    // Logged as a contact person's link (else a customer's).
    bool ContactPersonLog = false;
    QVariant ToVariant() const;
    static TPendingLink FromVariant(const QVariant& AValue);
};

class TCardLinks {
public:
    // The card's customer, its type and the user come from ACard; the writers
    // are set on it (links and the hidden-address propagation).
    explicit TCardLinks(TCustomerCardXX& ACard);

    // ------------------------------------------------ texts
    static QString TypeText(TChosenType AType);
    // Column 3: the link as the card's type sees the linked customer's type.
    static QString LinkTypeText(TChosenType ACardType, TChosenType ALinkedType);
    // The reception-link column of a type; empty for types without one.
    static QString ReceptionColumn(TChosenType AType);
    static QString NumberText(int ACustomerNumber);
    static QStringList LinkHeaders();
    static QStringList ContactPersonHeaders();

    // ------------------------------------------------ the links grid
    // Reads the links as committed, with the changes waiting applied; the marks of
    // the customer's own columns and, for a company or agency, of the rows that
    // point at it; the slots follow.
    void LoadLinkGrid();
    const QList<TCardLinkRow>& Rows() const { return FRows; }
    // In number order.
    void InsertLinkRow(const TCardLinkRow& ARow);
    // Asks the link-action dialog (only for an automatic link).
    std::function<TLinkAction(TChosenType AFrom, TChosenType ATo)> ChooseLinkAction;
    // The fields the card copies from a firm (address, lists, country, contacts).
    std::function<void(int AFirm)> CopyAddressFrom;
    int AutomaticLinkNumber = 0;
    bool ForceAutomaticLink = false;
    // Links the card's customer to ACustomer (empty name and type 0: looked up).
    // False when nothing was linked (no number, "Do not link at all", or the
    // link exists).
    bool LinkCustomer(int ACustomer, QString AName, TCustomerLinkType ALinkType, TChosenType AType);
    // A new contact person's card links the firm that opened it.
    bool LinkNewContactPerson(int AFirm);
    // At show: the automatic link of a new customer.
    void ApplyAutomaticLink();
    // A customer the link search chose (not a new one): the link by the card's
    // type and the chosen type.
    void LinkChosen(int ACustomer, const QString& AName, TChosenType AType);
    // "New link" made a new customer: its type by the search's type text (the
    // configurable type headers), and what its card starts with (a guest of a
    // guest takes the guest's name, address and contact fields).
    static TChosenType NewLinkType(const QString& ASearchTypeText);
    TCardPresets NewLinkPresets(TChosenType ANewType, const TCardInput& AThis) const;
    // Removes the links of the rows (by index).
    void RemoveLinks(const QList<int>& ARows);
    // A click on the reception-link mark of the row.
    void ToggleReceptionLink(int ARow);
    bool ReceptionEligible(int ARow) const;
    // The slots: company, agency, agent.
    int CompanySlot() const { return FCompanySlot; }
    int AgencySlot() const { return FAgencySlot; }
    int AgentSlot() const { return FAgentSlot; }
    // Header click: descending when the column's flag is set.
    void SortByColumn(int AColumn);
    static QString CellText(const TCardLinkRow& ARow, int AColumn, TChosenType ACardType);

    struct TButtons {
        bool NewLink = false;
        bool RemoveLink = false;
    };
    TButtons Buttons() const;

    // Whether the card may open the linked customer (not the card it came from).
    enum TOpenLinked { olOpen, olCyclic, olNothing };
    TOpenLinked CanOpenLinked(int ACustomerNumber) const;
    static QString CyclicEditText();

    // ------------------------------------------------ reception links at save
    QList<TReceptionLinkStatement> BuildReceptionLinkStatements(int ACardCustomer) const;
    static void QueueLinkStatements(QList<TReceptionLinkStatement>& AList, TChosenType AOtherType, bool AActive,
                                    int AOther, TChosenType AThisType, int AThis);
    // Orders every clearing before every setting.
    static bool CompareLinkStatements(const TReceptionLinkStatement& ALeft, const TReceptionLinkStatement& ARight);
    // The slots from the marked rows.
    void CollectReceptionLinks();
    // Marks to be written at the next save (the grid was loaded).
    bool ReceptionMarksLoaded() const { return FMarksLoaded; }

    // ------------------------------------------------ contact persons
    void FillContactPersonGrid();
    const QList<TCardLinkRow>& ContactPersons() const { return FContactPersons; }
    // The firm's new contact person (a chosen customer); false when it is one already.
    bool AddContactPersonLink(int AContactPerson, const QString& AName);
    void RemoveContactPersons(const QList<int>& ARows);
    bool ContactRemoveEnabled() const;
    void SortContactPersons(int AColumn);
    static QString ContactCellText(const TCardLinkRow& ARow, int AColumn);
    // Creating a contact person from an unsaved firm.
    static QString SaveFirstText();

    // ------------------------------------------------ hidden address
    // The guest's hidden-address flag as the save is to carry it to the linked
    // customers (none: unchanged).
    void SetAddressHidden(bool AHidden, bool AProtectEnabled);

    // What waits for the save (entries of the card's change set).
    QList<TPendingLink> PendingLinks() const { return Pending(kAdded); }
    QList<TPendingLink> PendingRemovals() const { return Pending(kRemoved); }
    static constexpr const char* kAdded = "Links.Added";
    static constexpr const char* kRemoved = "Links.Removed";
    static constexpr const char* kAddressHidden = "Links.AddressHidden";

    static QStringList Texts();

private:
    QList<TPendingLink> Pending(const char* AName) const;
    void SetPending(const char* AName, const QList<TPendingLink>& AList);
    // False when the link exists (as committed and not removed since, or waiting).
    bool AddPending(const TPendingLink& ALink);
    void RemovePending(const TPendingLink& ALink);
    bool Removed(int AOther) const;
    void RemoveRows(const QList<TCardLinkRow>& AGrid, const QList<int>& ARows, bool AContactPersons);
    static TPendingLink FirmLink(int AFirm, const QString& AName, TChosenType AType);
    void Write(TCardSaveContext& AContext);
    void PropagateAddressHidden(TCardSaveContext& AContext);
    void UpdateSlots();
    int RowOf(int ACustomerNumber) const;
    TChosenType CardType() const { return FCard.CustomerType; }
    int CardNumber() const { return FCard.CustomerNumber; }

    TCustomerCardXX& FCard;
    QList<TCardLinkRow> FRows;
    QList<TCardLinkRow> FContactPersons;
    int FCompanySlot = 0;
    int FAgencySlot = 0;
    int FAgentSlot = 0;
    bool FMarksLoaded = false;
    std::array<bool, 7> FSortAscending{};
    std::array<bool, 6> FContactSortAscending{};
};

} // namespace vendrix
