/*
 * Keeps a customer card's links to other customers, its contact persons and its reception marks,
 * and writes them when the card is saved. Edits are not sent to the database at once: added and
 * removed links wait as pending lists among the card's changes, and the two grids are rebuilt from
 * stored links, minus pending removals, plus pending additions. The constructor registers two save
 * writers, one for the links and one for the hidden address, which work in the state the save
 * passes in. The links writer deletes first, then adds, then writes the reception columns from the
 * marks in the grid.
 */
#include "customers/card/CardLinks.h"

#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "customers/CustomerMX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/log/UniversalLogMX.h"
#include "customers/card/CardLinksFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

constexpr const char* kContext = "vendrix::TCardLinks";

// One fixed context serves both the free functions and the class, so a text is looked up in the
// same place wherever it is used. Without a translation Qt returns the source text.
QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

bool Is(TChosenType AType, std::initializer_list<TChosenType> ATypes)
{
    return std::find(ATypes.begin(), ATypes.end(), AType) != ATypes.end();
}

// The types that take part in reception links; the others never do.
TChosenType ReceptionType(TChosenType AType)
{
    return Is(AType, {ctGuest, ctCompany, ctAgency, ctAgent}) ? AType : ctNotDefined;
}

// Trims each part and then the whole, so a missing first or last name leaves no stray blank: ""
// and "Smith" give "Smith", not " Smith".
QString FullNameOf(const TCustomer& ARow)
{
    return (ARow.FirstName().trimmed() + QLatin1Char(' ') + ARow.LastName().trimmed()).trimmed();
}

// The direction is passed into the comparison instead of reversing the list afterwards, so ties
// stay in their earlier order for descending sorts too.
void SortRows(QList<TCardLinkRow>& ARows, bool ADescending, const std::function<QString(const TCardLinkRow&)>& ACell)
{
    // Equal cells keep their order.
    std::stable_sort(ARows.begin(), ARows.end(), [&](const TCardLinkRow& AA, const TCardLinkRow& AB) {
        return TCustomerCardXX::CompareGridRows(ACell(AA), ACell(AB), ADescending) < 0;
    });
}

// A pending link carries no title, mobile or mail, so those stay unset here; FillContactPersonGrid
// reads title and mobile itself.
TCardLinkRow RowOfLink(const TPendingLink& ALink)
{
    TCardLinkRow row;
    row.CustomerNumber = ALink.Other;
    row.Name = ALink.OtherName;
    row.Type = ALink.OtherType;
    row.Phone = ALink.OtherPhone;
    row.IATA = ALink.OtherIATA;
    return row;
}

} // namespace

// The keys must match those in FromVariant letter for letter, and the enums travel as plain
// integers. A field added to the link has to be added in both places, or it is lost between the
// edit and the save.
QVariant TPendingLink::ToVariant() const
{
    return QVariantMap{{QStringLiteral("Other"), Other},
                       {QStringLiteral("OtherName"), OtherName},
                       {QStringLiteral("OtherType"), int(OtherType)},
                       {QStringLiteral("OtherPhone"), OtherPhone},
                       {QStringLiteral("OtherIATA"), OtherIATA},
                       {QStringLiteral("Type"), int(Type)},
                       {QStringLiteral("CardIsFrom"), CardIsFrom},
                       {QStringLiteral("CardIsBase"), CardIsBase},
                       {QStringLiteral("ContactPersonLog"), ContactPersonLog}};
}

// A missing key does not fail: it reads as 0, an empty text or false, and a value that is not a
// map gives a link with all fields read that way.
TPendingLink TPendingLink::FromVariant(const QVariant& AValue)
{
    const QVariantMap m = AValue.toMap();
    TPendingLink link;
    link.Other = m.value(QStringLiteral("Other")).toInt();
    link.OtherName = m.value(QStringLiteral("OtherName")).toString();
    link.OtherType = TChosenType(m.value(QStringLiteral("OtherType")).toInt());
    link.OtherPhone = m.value(QStringLiteral("OtherPhone")).toString();
    link.OtherIATA = m.value(QStringLiteral("OtherIATA")).toString();
    link.Type = TCustomerLinkType(m.value(QStringLiteral("Type")).toInt());
    link.CardIsFrom = m.value(QStringLiteral("CardIsFrom")).toBool();
    link.CardIsBase = m.value(QStringLiteral("CardIsBase")).toBool();
    link.ContactPersonLog = m.value(QStringLiteral("ContactPersonLog")).toBool();
    return link;
}

TCardLinks::TCardLinks(TCustomerCardXX& ACard) : FCard(ACard)
{
    // Both callbacks keep the address of this object, so it has to live as long as the card may
    // still run its save writers.
    FCard.SetSaveWriter(cwsLinks, [this](TCardSaveContext& AContext) { Write(AContext); });
    FCard.SetSaveWriter(cwsAddressHidden, [this](TCardSaveContext& AContext) { PropagateAddressHidden(AContext); });
}

// ---------------------------------------------------------------- texts

QString TCardLinks::TypeText(TChosenType AType)
{
    switch (AType) {
    case ctGuest:
        return Tr("Guest");
    case ctCompany:
        return Tr("Company");
    case ctAgency:
        return Tr("Agency");
    case ctCompanyCorp:
        return Tr("Company Corp.");
    case ctAgencyCorp:
        return Tr("Agency Corp.");
    case ctAgent:
        return Tr("Agent");
    case ctSalesChannel:
        return Tr("Sales Channel");
    case ctContactPerson:
        return Tr("Contact Person");
    default:
        return QString();
    }
}

// Names the link as seen from the card, so the same pair reads differently from each end: a
// guest's card shows a company as "Uplink", while the company's card shows that guest as
// "Downlink". The contact person test comes before the switch because it overrides every card
// type, and it relies on the enum order from ctGuest to ctContactPerson.
QString TCardLinks::LinkTypeText(TChosenType ACardType, TChosenType ALinkedType)
{
    const QString up = Tr("Uplink");
    const QString down = Tr("Downlink");
    if (ALinkedType == ctContactPerson && ACardType >= ctGuest && ACardType <= ctContactPerson)
        return THeader::GetHeaderContactPerson();
    switch (ACardType) {
    case ctGuest:
        return ALinkedType == ctGuest ? Tr("Family link") : up;
    case ctCompany:
        return Is(ALinkedType, {ctAgency, ctCompanyCorp, ctSalesChannel}) ? up : down;
    case ctAgency:
        return Is(ALinkedType, {ctGuest, ctCompany, ctAgent}) ? down : up;
    case ctCompanyCorp:
        return Is(ALinkedType, {ctCompany, ctAgent}) ? down : up;
    case ctAgencyCorp:
        return ALinkedType == ctAgency ? down : up;
    case ctAgent:
        return up;
    case ctSalesChannel:
        return down;
    case ctContactPerson:
        return THeader::GetHeaderContactPerson();
    default:
        return QString();
    }
}

// Gives the column that holds a partner of this type. Guests, agencies and sales channels share
// one column. An empty result means the type has none, and QueueLinkStatements then writes nothing
// for the pair.
QString TCardLinks::ReceptionColumn(TChosenType AType)
{
    switch (AType) {
    case ctGuest:
    case ctAgency:
    case ctSalesChannel:
        return QStringLiteral("AgencyLinkNumber");
    case ctCompany:
        return QStringLiteral("CompanyLinkNumber");
    case ctAgent:
        return QStringLiteral("AgentLinkNumber");
    default:
        return QString();
    }
}

// Pads to six digits, so 42 becomes "000042"; a longer number such as 1234567 is not cut.
QString TCardLinks::NumberText(int ACustomerNumber)
{
    return QStringLiteral("%1").arg(ACustomerNumber, 6, 10, QLatin1Char('0'));
}

QStringList TCardLinks::LinkHeaders()
{
    return {Tr("No."),           Tr("Name/Firm"), Tr("Customer type"),
            Tr("Link type"),     Tr("Phone"),     THeader::GetIATAHeader(true),
            Tr("Reception link")};
}

QStringList TCardLinks::ContactPersonHeaders()
{
    return {Tr("No."), Tr("Name"), Tr("Title"), Tr("Phone"), Tr("Mobile"), Tr("Mail")};
}

// The column order has to follow LinkHeaders. SortByColumn sorts by these same texts, so a change
// here alters the sorting as well as the display; column 6 yields "1" for a marked row and nothing
// otherwise.
QString TCardLinks::CellText(const TCardLinkRow& ARow, int AColumn, TChosenType ACardType)
{
    switch (AColumn) {
    case 0:
        return NumberText(ARow.CustomerNumber);
    case 1:
        return ARow.Name;
    case 2:
        return TypeText(ARow.Type);
    case 3:
        return LinkTypeText(ACardType, ARow.Type);
    case 4:
        return ARow.Phone;
    case 5:
        return ARow.IATA;
    case 6:
        return ARow.Mark ? QStringLiteral("1") : QString();
    default:
        return QString();
    }
}

// The column order follows ContactPersonHeaders, and SortContactPersons sorts by these texts.
QString TCardLinks::ContactCellText(const TCardLinkRow& ARow, int AColumn)
{
    switch (AColumn) {
    case 0:
        return NumberText(ARow.CustomerNumber);
    case 1:
        return ARow.Name;
    case 2:
        return ARow.Title;
    case 3:
        return ARow.Phone;
    case 4:
        return ARow.Mobile;
    case 5:
        return ARow.Mail;
    default:
        return QString();
    }
}

QString TCardLinks::CyclicEditText()
{
    return Tr("You can't edit a customer which is already open (Cyclic edit)");
}

QString TCardLinks::SaveFirstText()
{
    return Tr("In order to create a link to a new customer, you\u00b4ll have to save this new customer\r\n"
              "Do you wish to save the new customer now?");
}

// The last text must stay identical to the question asked in LinkCustomer, because a translation
// is found by its source text.
QStringList TCardLinks::Texts()
{
    return {
        CyclicEditText(),  SaveFirstText(),
        Tr("Family link"), Tr("Uplink"),
        Tr("Downlink"),    Tr("You are linking a %1 to a %2.\r\nDo you wish to copy the address of the %2 to the %1?")};
}

// ---------------------------------------------------------------- pending links

QList<TPendingLink> TCardLinks::Pending(const char* AName) const
{
    // The list is decoded afresh from the card's changes on each call, so changing the returned
    // copy has no effect until SetPending stores it. A name with no change yet gives an empty
    // list.
    QList<TPendingLink> list;
    for (const QVariant& item : FCard.Changes().Value(QString::fromLatin1(AName)).toList())
        list << TPendingLink::FromVariant(item);
    return list;
}

// Replaces the whole list under this name, so callers read the current list, alter it and pass all
// of it back.
void TCardLinks::SetPending(const char* AName, const QList<TPendingLink>& AList)
{
    QVariantList items;
    for (const TPendingLink& link : AList)
        items << link.ToVariant();
    FCard.Edit(QString::fromLatin1(AName), items);
}

// Compares the customer number only, so one pending removal covers links of every type and
// direction to that customer.
bool TCardLinks::Removed(int AOther) const
{
    const QList<TPendingLink> removed = PendingRemovals();
    return std::any_of(removed.begin(), removed.end(), [&](const TPendingLink& AL) { return AL.Other == AOther; });
}

// Queues a link for the save and tells whether it was new. It refuses on a read-only or not yet
// initialized card, for a link already pending, and for one already stored; callers use false to
// skip the follow-up steps such as copying an address.
bool TCardLinks::AddPending(const TPendingLink& ALink)
{
    if (FCard.ReadOnly() || !FCard.Initialized())
        return false;
    // A duplicate means the same customer, type and direction together, so one customer can be
    // pending both as a customer link and as a contact person.
    QList<TPendingLink> added = PendingLinks();
    for (const TPendingLink& link : added)
        if (link.Other == ALink.Other && link.Type == ALink.Type && link.CardIsFrom == ALink.CardIsFrom)
            return false;
    const int card = CardNumber();
    // The database is asked only where its answer still counts. A new card has no stored links,
    // and a customer queued for removal may be linked again, because Write deletes the stored link
    // before it adds the new one.
    if (card > 0 && !FCard.NewCustomer && !Removed(ALink.Other)) {
        // The direction decides the order of the numbers: with card 10 and customer 25, CardIsFrom
        // checks the link 10 to 25, otherwise 25 to 10.
        const int from = ALink.CardIsFrom ? card : ALink.Other;
        const int to = ALink.CardIsFrom ? ALink.Other : card;
        if (TCustomerLinkFX::LinkExists(from, to, ALink.Type))
            return false;
    }
    added << ALink;
    SetPending(kAdded, added);
    return true;
}

// Takes back whatever is pending for this customer, then queues a removal of the stored links.
// Matching is by customer number alone, so pending links of all types to that customer go
// together.
void TCardLinks::RemovePending(const TPendingLink& ALink)
{
    QList<TPendingLink> added = PendingLinks();
    const qsizetype before = added.size();
    added.erase(
        std::remove_if(added.begin(), added.end(), [&](const TPendingLink& AL) { return AL.Other == ALink.Other; }),
        added.end());
    // The list is stored again only if something left it, so an unrelated removal does not
    // register an edit of the additions.
    if (added.size() != before)
        SetPending(kAdded, added);
    // A link made only now leaves nothing to remove from the database.
    if (FCard.NewCustomer || Removed(ALink.Other))
        return;
    // On an existing card the removal is queued without asking whether a stored link exists; Write
    // checks that and skips the entry when there is none.
    QList<TPendingLink> removed = PendingRemovals();
    removed << ALink;
    SetPending(kRemoved, removed);
}

// ---------------------------------------------------------------- the links grid

void TCardLinks::InsertLinkRow(const TCardLinkRow& ARow)
{
    // Places the row before the first larger number: 5 put into 3, 7, 9 lands before 7, and a
    // number above all others goes to the end. The grid stays in number order only if it was in
    // that order before.
    const auto at = std::find_if(FRows.begin(), FRows.end(),
                                 [&](const TCardLinkRow& AR) { return AR.CustomerNumber > ARow.CustomerNumber; });
    FRows.insert(at, ARow);
}

// Gives -1 for a customer not in the grid; the loading code also uses this to keep each customer
// to one row.
int TCardLinks::RowOf(int ACustomerNumber) const
{
    for (int i = 0; i < FRows.size(); ++i)
        if (FRows[i].CustomerNumber == ACustomerNumber)
            return i;
    return -1;
}

// Rebuilds the links grid from the database and the pending lists, back in number order, and reads
// the marks and slots again from the stored reception columns. Row indexes taken before this call
// no longer apply.
void TCardLinks::LoadLinkGrid()
{
    FRows.clear();
    FCompanySlot = FAgencySlot = FAgentSlot = 0;
    FMarksLoaded = true;
    FSortAscending.fill(false);
    // The flag means that the column is now sorted ascending. Rows are inserted by number, so only
    // column 0 starts with it set, and a first click there sorts descending.
    FSortAscending[0] = true;
    // A new card counts as number 0, which skips the queries below and leaves only its pending
    // links.
    const int card = FCard.NewCustomer ? 0 : CardNumber();
    const auto addRows = [&](TCustomerFX& AQuery) {
        AQuery.Open();
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            TCardLinkRow row;
            row.CustomerNumber = AQuery.FieldByName(QStringLiteral("CustomerNumber")).toInt();
            // Skips the card itself, customers waiting to be removed, and customers that an
            // earlier query already brought in. The first query to return a customer therefore
            // supplies its row.
            if (row.CustomerNumber == card || Removed(row.CustomerNumber) || RowOf(row.CustomerNumber) >= 0)
                continue;
            row.Name = AQuery.FieldByName(QStringLiteral("FullName")).toString().trimmed();
            row.Type = TChosenType(AQuery.FieldByName(QStringLiteral("CustomerTypeNumber")).toInt());
            row.Phone = AQuery.FieldByName(QStringLiteral("PhoneNumber")).toString();
            row.IATA = AQuery.FieldByName(QStringLiteral("IATANumber")).toString();
            InsertLinkRow(row);
        }
        AQuery.Close();
    };
    if (card > 0) {
        TCustomerFX q(nullptr);
        // A contact person's card lists the firms above it. Other cards list family links,
        // followed recursively, and then customer links.
        if (CardType() == ctContactPerson) {
            q.SelectUpLinks(card);
            addRows(q);
        } else {
            q.SelectLinkRecursive(card, TCustomerLinkTypes{clFamilyLink}, false);
            addRows(q);
            TCustomerFX links(nullptr);
            links.SelectLinks(card, clCustomerLink);
            addRows(links);
        }
    }
    // The links made since, as the save will write them.
    for (const TPendingLink& link : PendingLinks()) {
        // On a contact person's card only the firm side of a contact link belongs here. On the
        // other cards contact links are left out, since FillContactPersonGrid shows them in the
        // second grid.
        const bool firm = link.Type == clContactPerson && !link.CardIsFrom;
        const bool shown = CardType() == ctContactPerson ? firm : link.Type != clContactPerson;
        if (!shown || RowOf(link.Other) >= 0)
            continue;
        InsertLinkRow(RowOfLink(link));
    }
    if (card > 0 && ReceptionType(CardType()) != ctNotDefined) {
        const TCardLinksFX::TReceptionColumns own = TCardLinksFX::ReceptionColumns(card);
        const auto mark = [&](int ACustomer, int& ASlot) {
            // A stored partner that has no row, for instance because its link is waiting to be
            // removed, gets no mark, and its slot stays 0.
            const int row = ACustomer > 0 ? RowOf(ACustomer) : -1;
            if (row < 0)
                return;
            FRows[row].Mark = true;
            ASlot = ACustomer;
        };
        mark(own.Company, FCompanySlot);
        mark(own.Agent, FAgentSlot);
        mark(own.Agency, FAgencySlot);
        // Many customers can point at one company or agency, while the card's own columns name
        // only one each. These rows are marked too, without touching the slots.
        if (Is(CardType(), {ctCompany, ctAgency}))
            for (int customer : TCardLinksFX::PointingAt(card)) {
                const int row = RowOf(customer);
                if (row >= 0)
                    FRows[row].Mark = true;
            }
    }
}

TCardLinks::TButtons TCardLinks::Buttons() const
{
    TButtons b;
    const bool editable = !FCard.ReadOnly();
    b.NewLink = editable;
    // A contact person normally belongs to one firm, so a new link is offered only while the grid
    // is empty, unless the hotel setting allows several.
    if (CardType() == ctContactPerson && !THotelSetupTX::SettingBool(hsAllowMultipleLinks, 0))
        b.NewLink = editable && FRows.isEmpty();
    b.RemoveLink = editable && !FRows.isEmpty();
    return b;
}

// Links a customer to the card, either picked by the user or set by an automatic link. The link is
// queued first; only if it was accepted do the row, the address copy and the reception link
// follow. False means that nothing was queued.
bool TCardLinks::LinkCustomer(int ACustomer, QString AName, TCustomerLinkType ALinkType, TChosenType AType)
{
    if (ACustomer <= 0)
        return false;
    if (AName.trimmed().isEmpty())
        TCustomerFX::GetCustomerFullName(ACustomer, AName, false);
    // The type is looked up only when the caller does not know it. Two guests then become a family
    // link; a caller that passes a known type must choose the link type itself, as LinkChosen
    // does.
    if (AType == ctDummy || AType == ctNotDefined) {
        AType = TCustomerFX::GetChosenType(ACustomer);
        if (AType == ctGuest && CardType() == ctGuest)
            ALinkType = clFamilyLink;
    }
    TLinkAction action = laLink;
    // A number other than 0 means this is an automatic link, so the choice comes from the
    // callback, or is a plain link if none is set. laNone leaves here, before anything is queued.
    if (AutomaticLinkNumber != 0) {
        action = ChooseLinkAction ? ChooseLinkAction(CardType(), AType) : laLink;
        if (action == laNone)
            return false;
    }
    TPendingLink link;
    link.Other = ACustomer;
    link.OtherName = AName.trimmed();
    link.OtherType = AType;
    TCustomerFX::LinkInfo(ACustomer, link.OtherIATA, link.OtherPhone);
    link.Type = ALinkType;
    if (!AddPending(link))
        return false;
    // The customer may already have a row through another link, and a second one would show it
    // twice.
    if (RowOf(ACustomer) < 0)
        InsertLinkRow(RowOfLink(link));
    // Only a guest or contact person can take over an address, and only from these firm types. An
    // automatic link was already decided through ChooseLinkAction, so the question appears only
    // for links made by hand. For a guest and a company it reads "You are linking a Guest to a
    // Company", with both names filled in again in the second sentence.
    if (Is(CardType(), {ctGuest, ctContactPerson}) && Is(AType, {ctCompany, ctAgency, ctCompanyCorp, ctAgent})) {
        if (AutomaticLinkNumber == 0
            && TDialog::MessageDLGCenter(
                   nullptr,
                   Tr("You are linking a %1 to a %2.\r\nDo you wish to copy the address of the %2 to the %1?")
                       .arg(TypeText(CardType()), TypeText(AType)),
                   mtConfirmation, {mbYes, mbNo})
                   == mrYes)
            action = laAddress;
        if (action == laAddress && CopyAddressFrom)
            CopyAddressFrom(ACustomer);
    }
    if ((Is(CardType(), {ctCompany, ctAgency}) && Is(AType, {ctGuest, ctAgent}))
        || (Is(CardType(), {ctGuest, ctAgent}) && Is(AType, {ctCompany, ctAgency}))) {
        // The row has to be in the grid by now, because the toggle works on a row index and
        // ignores -1.
        ToggleReceptionLink(RowOf(ACustomer));
        FAgentSlot = ACustomer;
    }
    return true;
}

TPendingLink TCardLinks::FirmLink(int AFirm, const QString& AName, TChosenType AType)
{
    // The firm's link to this contact person, logged with the contact person as base.
    TPendingLink link;
    link.Other = AFirm;
    link.OtherName = AName;
    link.OtherType = AType;
    TCustomerFX::LinkInfo(AFirm, link.OtherIATA, link.OtherPhone);
    link.Type = clContactPerson;
    // The firm is the "from" side, so Write stores the link from the firm to the card, and
    // LoadLinkGrid recognizes it by this flag as a row for a contact person's card.
    link.CardIsFrom = false;
    link.CardIsBase = true;
    link.ContactPersonLog = true;
    return link;
}

// Links the card of a contact person to a firm without a message box: the callback decides between
// a link, a link with the address, and none. The address is copied only after the link has been
// accepted.
bool TCardLinks::LinkNewContactPerson(int AFirm)
{
    QString name;
    TCustomerFX::GetCustomerFullName(AFirm, name, false);
    const TChosenType type = TCustomerFX::GetChosenType(AFirm);
    const TLinkAction action = ChooseLinkAction ? ChooseLinkAction(ctContactPerson, type) : laLink;
    if (action == laNone)
        return false;
    if (!AddPending(FirmLink(AFirm, name, type)))
        return false;
    LoadLinkGrid();
    if (action == laAddress && CopyAddressFrom)
        CopyAddressFrom(AFirm);
    return true;
}

// Carries out the link requested when the card was opened, if it is forced or the hotel setting
// allows it.
void TCardLinks::ApplyAutomaticLink()
{
    if (AutomaticLinkNumber > 0 && (ForceAutomaticLink || THotelSetupTX::SettingBool(hsAutomaticCustomerLinking, 0))) {
        if (CardType() == ctContactPerson)
            LinkNewContactPerson(AutomaticLinkNumber);
        else
            LinkCustomer(AutomaticLinkNumber, QString(), clCustomerLink, ctDummy);
    }
    // Cleared only after linking, because LinkCustomer reads it to tell an automatic link from a
    // manual one. It is cleared even when nothing was linked, so the request takes effect at most
    // once and later links ask the user again.
    AutomaticLinkNumber = 0;
}

// Picks the link type from both ends: a contact person's card gets the firm's link, two guests a
// family link, and all other pairs a customer link. The first two cases rebuild the grid even if
// the link was refused.
void TCardLinks::LinkChosen(int ACustomer, const QString& AName, TChosenType AType)
{
    if (CardType() == ctContactPerson) {
        AddPending(FirmLink(ACustomer, AName, AType));
        LoadLinkGrid();
    } else if (CardType() == ctGuest && AType == ctGuest) {
        LinkCustomer(ACustomer, AName, clFamilyLink, AType);
        LoadLinkGrid();
    } else {
        LinkCustomer(ACustomer, AName, clCustomerLink, AType);
    }
}

TChosenType TCardLinks::NewLinkType(const QString& ASearchTypeText)
{
    const std::pair<QString, TChosenType> headers[] = {{THeader::GetHeaderGuest(), ctGuest},
                                                       {THeader::GetHeaderCompany(), ctCompany},
                                                       {THeader::GetHeaderCompanyConcern(), ctCompanyCorp},
                                                       {THeader::GetHeaderAgent(), ctAgent},
                                                       {THeader::GetHeaderAgency(), ctAgency},
                                                       {THeader::GetHeaderAgencyConcern(), ctAgencyCorp},
                                                       {THeader::GetHeaderSalesChannel(), ctSalesChannel},
                                                       {THeader::GetHeaderContactPerson(), ctContactPerson}};
    // Compares with the header texts as displayed, ignoring case. If two types share a header, the
    // earlier entry wins, so the order of the table matters.
    for (const auto& [header, type] : headers)
        if (header.compare(ASearchTypeText, Qt::CaseInsensitive) == 0)
            return type;
    return ctNotDefined;
}

// Only a guest created from another guest's card starts with that guest's data, such as the
// family's last name and address; the first name is not handed over. Any other pair gets empty
// presets.
TCardPresets TCardLinks::NewLinkPresets(TChosenType ANewType, const TCardInput& AThis) const
{
    TCardPresets presets;
    if (CardType() != ctGuest || ANewType != ctGuest)
        return presets;
    presets.LastName = AThis.LastName.trimmed();
    presets.Address1 = AThis.Address1.trimmed();
    presets.Address2 = AThis.Address2.trimmed();
    presets.Address3 = AThis.Address3.trimmed();
    presets.ZipCode = AThis.ZipCode.trimmed();
    presets.City = AThis.City.trimmed();
    presets.Phone = AThis.Phone.trimmed();
    presets.Mobile = AThis.Mobile.trimmed();
    presets.Web = AThis.Web.trimmed();
    return presets;
}

// Queues removals for the chosen rows of either grid. The indexes refer to the grid as passed in,
// which RemovePending does not reorder, so they hold through the whole loop; the callers reload
// their grid afterwards.
void TCardLinks::RemoveRows(const QList<TCardLinkRow>& AGrid, const QList<int>& ARows, bool AContactPersons)
{
    if (FCard.ReadOnly())
        return;
    for (int index : ARows) {
        if (index < 0 || index >= AGrid.size())
            continue;
        // Link type and direction are left at their defaults, since removals are matched by
        // customer number alone.
        TPendingLink link;
        link.Other = AGrid[index].CustomerNumber;
        link.OtherName = AGrid[index].Name;
        link.OtherType = AGrid[index].Type;
        // The contact-person page logs the firm as base; the links page the row.
        link.CardIsBase = AContactPersons;
        link.ContactPersonLog = AContactPersons || CardType() == ctContactPerson;
        RemovePending(link);
    }
}

void TCardLinks::RemoveLinks(const QList<int>& ARows)
{
    RemoveRows(FRows, ARows, false);
    LoadLinkGrid();
}

// ---------------------------------------------------------------- reception links

bool TCardLinks::ReceptionEligible(int ARow) const
{
    // A reception link needs two different types out of guest, company, agency and agent; two
    // guests, or any pair with a contact person, do not qualify.
    if (ARow < 0 || ARow >= FRows.size())
        return false;
    const TChosenType card = ReceptionType(CardType());
    const TChosenType row = ReceptionType(FRows[ARow].Type);
    return card != ctNotDefined && row != ctNotDefined && card != row;
}

// Switches a row's reception mark under the rules of the card's type. Where only one partner of a
// kind is allowed, marking one takes the mark from the previous one; elsewhere several rows can be
// marked. The save reads the marks, not the slots.
void TCardLinks::ToggleReceptionLink(int ARow)
{
    if (ARow < 0 || ARow >= FRows.size() || FCard.ReadOnly())
        return;
    FCard.SetSomethingChange(true);
    const TChosenType card = CardType();
    const TChosenType row = ReceptionType(FRows[ARow].Type);
    if (row == ctNotDefined)
        return;
    const int customer = FRows[ARow].CustomerNumber;
    // One holder per slot: with 12 in the slot, choosing 15 unmarks 12, marks 15 and stores 15.
    // Choosing 15 again removes its mark and sets the slot to 0.
    const auto exclusive = [&](int& ASlot) {
        if (ASlot == customer) {
            FRows[ARow].Mark = false;
            ASlot = 0;
            return;
        }
        const int holder = ASlot > 0 ? RowOf(ASlot) : -1;
        if (holder >= 0)
            FRows[holder].Mark = false;
        ASlot = customer;
        FRows[ARow].Mark = true;
    };
    // Marks are independent here. The slot ends up with the last marked row in grid order, or 0
    // when no mark is left.
    const auto flip = [&](int& ASlot) {
        FRows[ARow].Mark = !FRows[ARow].Mark;
        ASlot = 0;
        for (const TCardLinkRow& r : FRows)
            if (r.Mark)
                ASlot = r.CustomerNumber;
    };
    const auto slotOf = [&](TChosenType AType) -> int& {
        return AType == ctCompany ? FCompanySlot : AType == ctAgent ? FAgentSlot : FAgencySlot;
    };
    // A guest has at most one company, one agent and one agency. Companies and agencies can mark
    // many rows. An agent can mark many guests, but only one company and one agency.
    switch (card) {
    case ctGuest:
        if (row != ctGuest)
            exclusive(slotOf(row));
        break;
    case ctCompany:
        if (row != ctCompany)
            flip(FAgencySlot);
        break;
    case ctAgency:
        flip(row == ctGuest ? FAgencySlot : slotOf(row));
        break;
    case ctAgent:
        if (row == ctGuest)
            flip(FAgencySlot);
        else if (row != ctAgent)
            exclusive(slotOf(row));
        break;
    default:
        return;
    }
    // The marks are the card's edit until the save writes them.
    FCard.Edit(QStringLiteral("Links.ReceptionMarks"), true);
}

// Queues both halves of one pair, because each customer names the other in its own row. With
// company 10 and guest 25, setting writes 10 into the guest's CompanyLinkNumber and 25 into the
// company's AgencyLinkNumber. Clearing addresses the same two fields with no value and passes the
// partner's number along.
void TCardLinks::QueueLinkStatements(QList<TReceptionLinkStatement>& AList, TChosenType AOtherType, bool AActive,
                                     int AOther, TChosenType AThisType, int AThis)
{
    const QString thisColumn = ReceptionColumn(AThisType);
    const QString otherColumn = ReceptionColumn(AOtherType);
    // Both columns must exist, otherwise only one half of the pair would be written.
    if (thisColumn.isEmpty() || otherColumn.isEmpty())
        return;
    if (AActive && AOther != 0) {
        AList << TReceptionLinkStatement{thisColumn, AOther, AThis, 0}
              << TReceptionLinkStatement{otherColumn, AThis, AOther, 0};
    } else {
        AList << TReceptionLinkStatement{thisColumn, AOther, std::nullopt, AThis}
              << TReceptionLinkStatement{otherColumn, AThis, std::nullopt, AOther};
    }
}

QList<TReceptionLinkStatement> TCardLinks::BuildReceptionLinkStatements(int ACardCustomer) const
{
    QList<TReceptionLinkStatement> list;
    // Until LoadLinkGrid has read the stored marks, an unmarked row says nothing about the
    // database, and treating it as "clear" could drop stored reception links.
    if (!FMarksLoaded || ReceptionType(CardType()) == ctNotDefined)
        return list;
    // Unmarked rows count as well: they queue the clearing of a link that the user may have
    // switched off. Rows of the card's own type are left out.
    for (const TCardLinkRow& row : FRows) {
        const TChosenType type = ReceptionType(row.Type);
        if (row.CustomerNumber > 0 && type != ctNotDefined && type != CardType())
            QueueLinkStatements(list, type, row.Mark, row.CustomerNumber, CardType(), ACardCustomer);
    }
    // Every clearing before every setting, so a new link is never cleared again.
    std::stable_sort(list.begin(), list.end(), &TCardLinks::CompareLinkStatements);
    return list;
}

// Two clearings, or two settings, count as equal, so the stable sort keeps their grid order. For
// guest 10 with company 12 marked and 15 not, both rows address the guest's CompanyLinkNumber; the
// clearing for 15 runs first and the field ends with 12.
bool TCardLinks::CompareLinkStatements(const TReceptionLinkStatement& ALeft, const TReceptionLinkStatement& ARight)
{
    return ALeft.Clears() && !ARight.Clears();
}

void TCardLinks::CollectReceptionLinks()
{
    FCompanySlot = 0;
    for (const TCardLinkRow& row : FRows) {
        if (!row.Mark)
            continue;
        if (Is(row.Type, {ctGuest, ctCompany, ctAgent}))
            FAgentSlot = row.CustomerNumber;
        else if (row.Type == ctAgency)
            FAgencySlot = row.CustomerNumber;
    }
}

// ---------------------------------------------------------------- sorting and opening

void TCardLinks::SortByColumn(int AColumn)
{
    if (AColumn < 0 || AColumn >= int(FSortAscending.size()))
        return;
    // The flag tells how the column was last sorted: a first click sorts ascending and sets it,
    // the next sorts descending and clears it. Flags of other columns are kept, so each column
    // alternates on its own.
    const bool descending = FSortAscending[AColumn];
    FSortAscending[AColumn] = !descending;
    const TChosenType card = CardType();
    SortRows(FRows, descending, [&](const TCardLinkRow& AR) { return CellText(AR, AColumn, card); });
}

// Works like SortByColumn, with separate flags so that sorting one grid does not change the next
// direction in the other.
void TCardLinks::SortContactPersons(int AColumn)
{
    if (AColumn < 0 || AColumn >= int(FContactSortAscending.size()))
        return;
    const bool descending = FContactSortAscending[AColumn];
    FContactSortAscending[AColumn] = !descending;
    SortRows(FContactPersons, descending, [&](const TCardLinkRow& AR) { return ContactCellText(AR, AColumn); });
}

// Compares only with the customer whose card opened this one. Number 0 stands for no row and opens
// nothing.
TCardLinks::TOpenLinked TCardLinks::CanOpenLinked(int ACustomerNumber) const
{
    if (ACustomerNumber == 0)
        return olNothing;
    if (ACustomerNumber == FCard.OpenFrom)
        return olCyclic;
    return olOpen;
}

// ---------------------------------------------------------------- contact persons

void TCardLinks::FillContactPersonGrid()
{
    // Rebuilds the contact person grid in the same way as the links grid: stored persons without
    // the pending removals, then the pending additions.
    FContactPersons.clear();
    FContactSortAscending.fill(false);
    FContactSortAscending[0] = true;
    const int card = FCard.NewCustomer ? 0 : CardNumber();
    if (card > 0) {
        TCustomerFX q(nullptr);
        q.SelectMyContactPersons(card,
                                 TCustomerFieldTypeSet{cftCustomerNumber, cftFullName, cftTitle, cftPhoneNumber,
                                                       cftCellPhoneNumber, cftEmail, cftCustomerType},
                                 TCustomerSelectOptionSet{csoExcludeDeleted});
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            TCardLinkRow row;
            row.CustomerNumber = q.FieldByName(QStringLiteral("CustomerNumber")).toInt();
            if (Removed(row.CustomerNumber))
                continue;
            row.Name = q.FieldByName(QStringLiteral("FullName")).toString().trimmed();
            row.Type = TChosenType(q.FieldByName(QStringLiteral("CustomerTypeNumber")).toInt());
            row.Title = q.FieldByName(QStringLiteral("Title")).toString();
            row.Phone = q.FieldByName(QStringLiteral("PhoneNumber")).toString();
            row.Mobile = q.FieldByName(QStringLiteral("CellPhoneNumber")).toString();
            row.Mail = q.FieldByName(QStringLiteral("MailAddress")).toString();
            FContactPersons << row;
        }
    }
    for (const TPendingLink& link : PendingLinks()) {
        // Only links going out from the card belong here; a contact link coming in is the firm row
        // of a contact person's card.
        if (link.Type != clContactPerson || !link.CardIsFrom)
            continue;
        // The pending link holds no title or mobile, and AddContactPersonLink does not fill in the
        // phone, so the person's record is read for them.
        TCustomer person(nullptr);
        person.SetCustomerNumber(link.Other);
        person.Open();
        TCardLinkRow row = RowOfLink(link);
        row.Phone = person.PhoneNumber();
        row.IATA.clear();
        row.Title = person.Title();
        row.Mobile = person.CellPhoneNumber();
        FContactPersons << row;
    }
    // Pending persons were appended at the end, so the list is sorted to match the starting flag
    // of column 0.
    std::stable_sort(
        FContactPersons.begin(), FContactPersons.end(),
        [](const TCardLinkRow& AA, const TCardLinkRow& AB) { return AA.CustomerNumber < AB.CustomerNumber; });
}

// Queues a link from the card to the person, logged with the person as base. The grid is rebuilt
// even when the link is refused; the result tells whether it was queued.
bool TCardLinks::AddContactPersonLink(int AContactPerson, const QString& AName)
{
    TPendingLink link;
    link.Other = AContactPerson;
    link.OtherName = AName;
    link.OtherType = TCustomerFX::GetChosenType(AContactPerson);
    link.Type = clContactPerson;
    link.CardIsFrom = true;
    link.CardIsBase = false;
    link.ContactPersonLog = true;
    const bool added = AddPending(link);
    FillContactPersonGrid();
    return added;
}

void TCardLinks::RemoveContactPersons(const QList<int>& ARows)
{
    RemoveRows(FContactPersons, ARows, true);
    FillContactPersonGrid();
}

bool TCardLinks::ContactRemoveEnabled() const
{
    return !FCard.ReadOnly() && !FContactPersons.isEmpty();
}

// ---------------------------------------------------------------- hidden address

void TCardLinks::SetAddressHidden(bool AHidden, bool AProtectEnabled)
{
    // For other card types, or with protection off, the call leaves no edit, so
    // PropagateAddressHidden finds nothing to do.
    if (CardType() == ctGuest && AProtectEnabled)
        FCard.Edit(QString::fromLatin1(kAddressHidden), AHidden);
}

// Carries a changed hidden flag over to the card's reservation addresses and to everyone in its
// links grid. It acts only when the flag was edited on a guest's card and the setting allows
// protection. The card's own customer row is not written here.
void TCardLinks::PropagateAddressHidden(TCardSaveContext& AContext)
{
    const QString name = QString::fromLatin1(kAddressHidden);
    if (!FCard.Changes().Contains(name) || CardType() != ctGuest || !THotelSetupTX::SettingBool(hsAllowProtection, 0))
        return;
    const bool hidden = FCard.Changes().Value(name).toBool();
    TReservationAddressFX::AlterAddressHidden(AContext.State, AContext.CustomerNumber, hidden);
    // The grid may never have been loaded, or may be out of date, so it is rebuilt to reach the
    // customers linked now, including pending ones.
    LoadLinkGrid();
    for (const TCardLinkRow& row : FRows) {
        TReservationAddressFX::AlterAddressHidden(AContext.State, row.CustomerNumber, hidden);
        TCustomerFX::AlterAddressHidden(AContext.State, row.CustomerNumber, hidden);
    }
}

// ---------------------------------------------------------------- the save

void TCardLinks::Write(TCardSaveContext& AContext)
{
    // Removals have to run before additions: a customer removed and linked again in one session is
    // in both lists, and deleting last would take away the new link.
    TDbState* state = AContext.State;
    const int card = AContext.CustomerNumber;
    // The row being saved supplies the name for the log if the save passes one; otherwise the
    // card's own full name is used.
    const QString cardName = AContext.Row ? FullNameOf(*AContext.Row) : FCard.FullName();
    const QString user = FCard.User ? FCard.User->UserName : TCardUser::SignedIn().UserName;
    // Base and target change places with CardIsBase: for card 10 and customer 25 the log entry
    // runs from 10 to 25 when it is set, and from 25 to 10 otherwise. The names are swapped along
    // with the numbers.
    const auto log = [&](const TPendingLink& ALink, bool ALinked) {
        const int base = ALink.CardIsBase ? card : ALink.Other;
        const int target = ALink.CardIsBase ? ALink.Other : card;
        const QString baseName = ALink.CardIsBase ? cardName : ALink.OtherName;
        const QString targetName = ALink.CardIsBase ? ALink.OtherName : cardName;
        if (ALink.ContactPersonLog)
            (ALinked ? TUniversalLogMX::ContactPersonLinked
                     : TUniversalLogMX::ContactPersonUnlinked)(state, user, base, target, baseName, targetName);
        else
            (ALinked ? TUniversalLogMX::CustomerLinked : TUniversalLogMX::CustomerUnlinked)(state, user, base, target,
                                                                                            baseName, targetName);
    };
    for (const TPendingLink& link : PendingRemovals()) {
        // Only a removal that removes something is logged.
        if (TCardLinksFX::LinksBetween(state, card, link.Other) == 0)
            continue;
        TCustomerMX::DeleteLink(state, QString::number(card), QString::number(link.Other), link.OtherName);
        log(link, false);
    }
    for (const TPendingLink& link : PendingLinks()) {
        const int from = link.CardIsFrom ? card : link.Other;
        const int to = link.CardIsFrom ? link.Other : card;
        // The log entry depends on the result of AddLink, so a link that was not added leaves no
        // entry.
        if (TCustomerLinkFX::AddLink(state, from, to, link.Type))
            log(link, true);
    }
    // Uses the number from the save context, and the list already has its clearings in front, so
    // the statements must run in the order given.
    for (const TReceptionLinkStatement& statement : BuildReceptionLinkStatements(card))
        TCustomerLinkFX::WriteReceptionColumn(state, statement.Column, statement.Row, statement.Value,
                                              statement.Partner);
}

} // namespace vendrix
