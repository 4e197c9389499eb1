/*
 * Links cards to their owners (reservation guests, customers, users and folios) and answers who
 * holds a card. TCardLinks is the common entry: Open writes a log entry first and hands its number
 * to the add method of the owner's class, and Close does the same for the delete method once
 * Active has found an open link. A link row is open while LogNumberDelete is null or 0; closing
 * writes a log number there and keeps the row as history. The lookups take the first row of an
 * ordered statement, so the ORDER BY decides which card or owner wins. Result columns are read by
 * position, so a SELECT list and its reader must change together.
 */
#include "devices/cards/CardLinksFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardStatements.h"
#include "diagnostics/LogOrvantaFX.h"

#include <QDate>

namespace vendrix {

namespace {

// A kind list is bound twice as one comma-separated text of ordinals (:Kinds and
// :KindsToo); an empty text takes every kind.
#define KIND_IN_LIST                                                                                                   \
    " AND (COALESCE(:Kinds, '') = '' OR ',' || :KindsToo || ',' LIKE '%,' || CAST(CT.Type AS VARCHAR(3)) || ',%')"

// ------------------------------------------------------------ reservation guests

const QString kResAdd = QStringLiteral(
    "/*TReservationCardXTabFX.CardAdd*/INSERT INTO ReservationCardXTab (ReferenceNumber, GuestNumber, FK_Card,"
    " LogNumberCreate, Note) VALUES (:Ref, :Guest, :Card, :Log, :Note)");

// COUNT gives a row even when nothing matches, so the caller can compare a plain number with 0.
// COALESCE makes a null and a 0 in LogNumberDelete both mean an open link, the convention of the
// other link tables too.
const QString kResActive = QStringLiteral(
    "/*TReservationCardXTabFX.CardActive*/SELECT COUNT(*) FROM ReservationCardXTab WHERE ReferenceNumber = :Ref"
    " AND GuestNumber = :Guest AND FK_Card = :Card AND COALESCE(LogNumberDelete, 0) = 0");

// The test on LogNumberDelete in the WHERE keeps closed rows out, so an earlier closing keeps its
// own log number. Since CardAdd inserts without looking for an existing row, the same guest and
// card may have several open rows, and this closes them together.
const QString kResClose = QStringLiteral(
    "/*TReservationCardXTabFX.CardDelete*/UPDATE ReservationCardXTab SET LogNumberDelete = :Log"
    " WHERE ReferenceNumber = :Ref AND GuestNumber = :Guest AND FK_Card = :Card AND COALESCE(LogNumberDelete, 0) = 0");

// Starts from Reservations and uses left joins, so a guest without an open link still gives one
// row, with a null card. The tests on LogNumberDelete and Enabled stand in the ON clauses for that
// reason: in the WHERE they would drop the guest. A card with two enabled types gives two rows.
const QString kResOpen = QStringLiteral(
    "/*TReservationCardXTabFX.OpenByPrimaryKey*/SELECT R.ReferenceNumber, R.GuestNumber, X.FK_Card,"
    " X.LogNumberCreate, X.Note, R.Status, C.CardString, CT.Type FROM Reservations R"
    " LEFT JOIN ReservationCardXTab X ON X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber"
    " AND COALESCE(X.LogNumberDelete, 0) = 0 LEFT JOIN Card C ON C.PK_Card = X.FK_Card"
    " LEFT JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " LEFT JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE R.ReferenceNumber = :Ref AND R.GuestNumber = :Guest ORDER BY X.LogNumberCreate, CT.Type");

// The cast to CITEXT makes the comparison of card strings ignore case. Only guests with Status up
// to 5 count, and the newest link comes first because FindByCardString reads a single row. The
// type is left joined, so a card without an enabled type is still found, with a null type.
const QString kResByCard = QStringLiteral(
    "/*TReservationCardXTabFX.FindByCardString*/SELECT X.ReferenceNumber, X.GuestNumber, CT.Type"
    " FROM ReservationCardXTab X INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber"
    " AND R.GuestNumber = X.GuestNumber INNER JOIN Card C ON C.PK_Card = X.FK_Card"
    " LEFT JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " LEFT JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE C.CardString = CAST(:CardString AS CITEXT) AND COALESCE(X.LogNumberDelete, 0) = 0 AND R.Status <= 5"
    " ORDER BY X.LogNumberCreate DESC, CT.Type DESC");

// The inner join on ReservationRoomLineXTab means a guest without a room line link gets no rows
// here, while a missing room only leaves RoomNumber null. The guest test on RX sits in the ON
// clause of CardType, where it filters just as well because the joins on both are inner. One card
// appears once per type and room line, so two types on two room lines make four rows. Disabled
// types are listed too.
const QString kResCardList = QStringLiteral(
    "/*TReservationCardXTabFX.SelectForCardList*/SELECT X.ReferenceNumber, X.GuestNumber, C.Inactive,"
    " StripCharacters(C.CardString, '^0-9') AS CardString, C.PK_Card, RM.Number AS RoomNumber,"
    " C.CardString AS RealCardString, CT.PK_CardType, CT.Name AS CardTypeName, E.ExternalCardId, C.ControlNo"
    " FROM ReservationCardXTab X INNER JOIN Card C ON C.PK_Card = X.FK_Card"
    " INNER JOIN ReservationRoomLineXTab RX ON RX.ReferenceNumber = X.ReferenceNumber"
    " LEFT JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
    " LEFT JOIN Rooms RM ON RM.RoomNumber = RL.RoomNumber"
    " INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND RX.GuestNumber = X.GuestNumber"
    " LEFT JOIN CardTypeExt E ON E.FK_CardTypeId = CT.PK_CardType"
    " WHERE X.ReferenceNumber = :Ref AND X.GuestNumber = :Guest AND COALESCE(X.LogNumberDelete, 0) = 0" KIND_IN_LIST
    " ORDER BY X.LogNumberCreate, RX.LINENUMBER, CT.Type");

// Goes from the link straight to the card's types without joining Card, so the card's Inactive
// flag plays no part in the answer. Only an enabled type counts.
const QString kResCardExist = QStringLiteral(
    "/*TReservationCardXTabFX.CardExist*/SELECT COUNT(*) FROM ReservationCardXTab X"
    " INNER JOIN CardTypeXTab CX ON CX.FK_Card = X.FK_Card INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType"
    " WHERE X.ReferenceNumber = :Ref AND X.GuestNumber = :Guest AND COALESCE(X.LogNumberDelete, 0) = 0"
    " AND CT.Type = :Type AND CT.Enabled = 1");

// Shared by the two remove statements so that both give the same five columns in the order
// RemoveRows reads them. It is a macro because the pieces must be joined as adjacent literals
// inside QStringLiteral.
#define RES_REMOVE_COLUMNS                                                                                             \
    "SELECT C.PK_Card, C.CardString, C.Inactive, X.ReferenceNumber, X.GuestNumber FROM ReservationCardXTab X"          \
    " INNER JOIN Card C ON C.PK_Card = X.FK_Card"
// Two filters that parameters can switch off: :All = 1 lets closed links through, and :AnyState =
// 1 lets cards through whatever their Inactive flag. With :All 0, :AnyState 0 and :Inactive 1 only
// open links of inactive cards remain. A null Inactive counts as 0, an active card.
#define ONLY_OPEN_LINKS                                                                                                \
    " AND (:All = 1 OR COALESCE(X.LogNumberDelete, 0) = 0) AND (:AnyState = 1 OR COALESCE(C.Inactive, 0) = :Inactive)"

// The card types are not joined, so a card with several types still gives one row per link and is
// not offered for removal twice.
const QString kResRemoveOfGuest = QStringLiteral(
    "/*TReservationCardXTabFX.SelectForRemove*/" RES_REMOVE_COLUMNS
    " WHERE X.ReferenceNumber = :Ref AND X.GuestNumber = :Guest" ONLY_OPEN_LINKS
    " ORDER BY X.LogNumberCreate, C.PK_Card");

// The same choice seen from the card: the guests linked to it, the oldest link first, with
// reference and guest number settling ties.
const QString kResRemoveOfCard = QStringLiteral("/*TReservationCardXTabFX.SelectForRemove*/" RES_REMOVE_COLUMNS
                                                " WHERE X.FK_Card = :Card" ONLY_OPEN_LINKS
                                                " ORDER BY X.LogNumberCreate, X.ReferenceNumber, X.GuestNumber");

// The Roger cards of guests out of house who depart on the day: a name-list
// person by its own departure, the head by its room line's; the stay's dates are
// the head's room line's or the person's own.
const QString kRogerToDelete = QStringLiteral(
    "/*TReservationCardXtabRealFX.SelectForDeleteRoger*/SELECT X.ReferenceNumber, X.GuestNumber, X.FK_Card,"
    " StripCharacters(C.CardString, '^0-9') AS CardString, R.Status, RM.Number AS RoomNumber, RA.FIRSTNAME AS "
    "FirstName,"
    " RA.LASTNAME AS LastName, R.Adults, R.Children1, R.Children2,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.ArrivalDate ELSE R.ArrivalDate END AS ArrivalDate,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.ArrivalTime ELSE R.ArrivalTime END AS ArrivalTime,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.DepartureDate ELSE R.DepartureDate END AS DepartureDate,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.DepartureTime ELSE R.DepartureTime END AS DepartureTime,"
    " RM.HotelNumber, RM.RoomNumber AS RoomID, (SELECT MIN(HC.CustomerNumber) FROM Customer HC"
    " WHERE HC.HotelNumber = RM.HotelNumber AND HC.CustomerTypeNumber = 7) AS HotelCustomerNumber"
    " FROM ReservationCardXTab X INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber"
    " AND R.GuestNumber = X.GuestNumber INNER JOIN Card C ON C.PK_Card = X.FK_Card"
    " INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType"
    " LEFT JOIN ReservationRoomLineXTab RX ON RX.ReferenceNumber = X.ReferenceNumber"
    " AND RX.GuestNumber = X.GuestNumber LEFT JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
    " LEFT JOIN Rooms RM ON RM.RoomNumber = RL.RoomNumber"
    " LEFT JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
    " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
    " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
    " WHERE COALESCE(X.LogNumberDelete, 0) = 0 AND CT.Type = 13 AND R.Status = 6 AND R.ReferenceNumber > 0"
    " AND ((R.GuestNumber > 0 AND R.DepartureDate = :Day) OR (R.GuestNumber = 0 AND RL.DepartureDate = :DayToo))"
    " ORDER BY X.ReferenceNumber, X.GuestNumber, RX.LINENUMBER, X.FK_Card");

// ------------------------------------------------------------ folios

const QString kFolioLinks = QStringLiteral(
    "/*TFolioCardXTabFX.OpenByPrimaryKey*/SELECT X.FolioNumber, X.FK_Card, X.LogNumberCreate, F.OpenFolio,"
    " C.CardString, CT.Type FROM Folios F INNER JOIN FolioCardXTab X ON X.FolioNumber = F.FolioNumber"
    " AND COALESCE(X.LogNumberDelete, 0) = 0 INNER JOIN Card C ON C.PK_Card = X.FK_Card"
    " INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE F.FolioNumber = :Folio ORDER BY X.LogNumberCreate, X.FK_Card, CT.Type");

// Looks at closed links as well, the oldest first. FolioCardAdd needs both columns, the card to
// compare and the log number to address the row; FolioCardExistsIncludeDeleted uses the card
// alone.
const QString kFolioFirst = QStringLiteral(
    "/*TFolioCardXTabFX.FolioCardExistsIncludeDeleted*/SELECT FK_Card, LogNumberCreate FROM FolioCardXTab"
    " WHERE FolioNumber = :Folio ORDER BY LogNumberCreate, FK_Card");

// The same order as kFolioFirst but for open links only, so the two may name different cards: if
// the oldest link is closed, this one passes on to the next open link.
const QString kFolioFirstActive = QStringLiteral(
    "/*TFolioCardXTabFX.FolioCardExists*/SELECT FK_Card FROM FolioCardXTab WHERE FolioNumber = :Folio"
    " AND COALESCE(LogNumberDelete, 0) = 0 ORDER BY LogNumberCreate, FK_Card");

// LogNumberDelete is not given here; a link counts as open as long as that column is null or 0.
const QString kFolioAdd = QStringLiteral(
    "/*TFolioCardXTabFX.FolioCardAdd*/INSERT INTO FolioCardXTab (FolioNumber, FK_Card, LogNumberCreate)"
    " VALUES (:Folio, :Card, :Log)");

// The old LogNumberCreate in the WHERE picks out one row of the folio and card. The same column is
// overwritten with the new log number, so a reopened link counts as new and moves behind older
// links in statements that sort by LogNumberCreate.
const QString kFolioReopen = QStringLiteral(
    "/*TFolioCardXTabFX.FolioCardAdd*/UPDATE FolioCardXTab SET LogNumberDelete = NULL, LogNumberCreate = :Log"
    " WHERE FolioNumber = :Folio AND FK_Card = :Card AND LogNumberCreate = :Created");

// Gives the creating log number of the pair's oldest open link instead of a count. FolioCardDelete
// needs that number to address the row, and TCardLinks::Active only tests whether there is one.
const QString kFolioActive = QStringLiteral(
    "/*TFolioCardXTabFX.FolioCardDelete*/SELECT LogNumberCreate FROM FolioCardXTab WHERE FolioNumber = :Folio"
    " AND FK_Card = :Card AND COALESCE(LogNumberDelete, 0) = 0 ORDER BY LogNumberCreate");

// Addresses one link by folio, card and creating log number. The last condition keeps a link that
// is already closed from getting a second closing number.
const QString kFolioClose = QStringLiteral(
    "/*TFolioCardXTabFX.FolioCardDelete*/UPDATE FolioCardXTab SET LogNumberDelete = :Log WHERE FolioNumber = :Folio"
    " AND FK_Card = :Card AND LogNumberCreate = :Created AND COALESCE(LogNumberDelete, 0) = 0");

// An open folio; with :InvoiceOnly 1 an open invoice folio (one of a reservation
// address, without a reservation).
const QString kFolioByCard = QStringLiteral(
    "/*TFolioCardXTabFX.FindByCardString*/SELECT X.FolioNumber, CT.Type FROM FolioCardXTab X"
    " INNER JOIN Folios F ON F.FolioNumber = X.FolioNumber INNER JOIN Card C ON C.PK_Card = X.FK_Card"
    " INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE C.CardString = CAST(:CardString AS CITEXT) AND COALESCE(X.LogNumberDelete, 0) = 0 AND F.OpenFolio = 1"
    " AND (:InvoiceOnly = 0 OR COALESCE(F.ReferenceNumber, 0) = 0 AND COALESCE(F.ReservationAddressNumber, 0) >= 1)"
    " ORDER BY X.LogNumberCreate DESC, CT.Type DESC");

// ------------------------------------------------------------ customers

const QString kCustPair = QStringLiteral(
    "/*TCustomerCardXTabFX.CustomerCardAdd*/SELECT COUNT(*) FROM CustomerCardXTab WHERE CustomerNumber = :Customer"
    " AND FK_Card = :Card");

// Used only when kCustPair has found no row for the pair, open or closed; otherwise kCustReopen
// takes an existing row up again.
const QString kCustAdd = QStringLiteral(
    "/*TCustomerCardXTabFX.CustomerCardAdd*/INSERT INTO CustomerCardXTab (CustomerNumber, FK_Card, LogNumberCreate)"
    " VALUES (:Customer, :Card, :Log)");

// The pair's newest row is opened again (the others keep their history).
const QString kCustReopen = QStringLiteral(
    "/*TCustomerCardXTabFX.CustomerCardAdd*/UPDATE CustomerCardXTab SET LogNumberCreate = :Log, LogNumberDelete = NULL"
    " WHERE CustomerNumber = :Customer AND FK_Card = :Card AND LogNumberCreate = (SELECT MAX(N.LogNumberCreate)"
    " FROM CustomerCardXTab N WHERE N.CustomerNumber = :CustomerToo AND N.FK_Card = :CardToo)");

// Counts open links only, while kCustPair above also counts closed ones: the one answers whether
// the card is held now, the other whether a row exists that can be reopened.
const QString kCustActive = QStringLiteral(
    "/*TCustomerCardXTabFX.CustomerCardActive*/SELECT COUNT(*) FROM CustomerCardXTab WHERE CustomerNumber = :Customer"
    " AND FK_Card = :Card AND COALESCE(LogNumberDelete, 0) = 0");

// Closes the pair's open rows in one go, without singling out a row by its LogNumberCreate as
// kFolioClose does.
const QString kCustClose = QStringLiteral(
    "/*TCustomerCardXTabFX.CustomerCardDelete*/UPDATE CustomerCardXTab SET LogNumberDelete = :Log"
    " WHERE CustomerNumber = :Customer AND FK_Card = :Card AND COALESCE(LogNumberDelete, 0) = 0");

// Closed links are read as well, with the second column 0 for an open one. The newest link has to
// come first because CustomerCardAssigned judges by that row alone.
const QString kCustAssigned = QStringLiteral(
    "/*TCustomerCardXTabFX.CustomerCardAssigned*/SELECT CustomerNumber, COALESCE(LogNumberDelete, 0)"
    " FROM CustomerCardXTab WHERE FK_Card = :Card ORDER BY LogNumberCreate DESC");

// The type comes first and the card second, which GetCustomerCardType relies on. The oldest open
// link wins, and on a card with several wanted types the lowest ordinal wins. Disabled types are
// not left out.
const QString kCustCardType = QStringLiteral(
    "/*TCustomerCardXTabFX.GetCustomerCardType*/SELECT CT.Type, X.FK_Card FROM CustomerCardXTab X"
    " INNER JOIN Card C ON C.PK_Card = X.FK_Card INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType"
    " WHERE X.CustomerNumber = :Customer AND COALESCE(X.LogNumberDelete, 0) = 0" KIND_IN_LIST
    " ORDER BY X.LogNumberCreate, CT.Type");

// One row per open link and card type, so a card with two types is listed twice unless the kind
// list takes only one of them. The external id is left joined and may be null.
const QString kCustCardList = QStringLiteral(
    "/*TCustomerCardXTabFX.SelectByCustomerNumber*/SELECT X.CustomerNumber, X.FK_Card, X.LogNumberCreate,"
    " CU.LASTNAME, C.CardString, CT.Type, CT.Name AS CardTypeName, E.ExternalCardId FROM CustomerCardXTab X"
    " INNER JOIN Customer CU ON CU.CustomerNumber = X.CustomerNumber INNER JOIN Card C ON C.PK_Card = X.FK_Card"
    " INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType"
    " LEFT JOIN CardTypeExt E ON E.FK_CardTypeId = CT.PK_CardType"
    " WHERE X.CustomerNumber = :Customer AND COALESCE(X.LogNumberDelete, 0) = 0" KIND_IN_LIST
    " ORDER BY X.LogNumberCreate, CT.Type");

// Whether a card string of the kind is on a guest's or a folio's active link.
const QString kCardStringActive = QStringLiteral(
    "/*TCardLinks.CardStringActive*/SELECT COUNT(*) FROM Card C INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Type = :Type"
    " WHERE C.CardString = CAST(:CardString AS CITEXT) AND (EXISTS (SELECT 1 FROM ReservationCardXTab R"
    " WHERE R.FK_Card = C.PK_Card AND COALESCE(R.LogNumberDelete, 0) = 0) OR EXISTS (SELECT 1 FROM FolioCardXTab F"
    " WHERE F.FK_Card = C.PK_Card AND COALESCE(F.LogNumberDelete, 0) = 0))");

// Every customer link of a card string carrying the enabled kind, the newest first.
const QString kCustHolders = QStringLiteral(
    "/*TCustomerCardXTabFX.SelectHolders*/SELECT X.CustomerNumber, COALESCE(X.LogNumberDelete, 0)"
    " FROM CustomerCardXTab X INNER JOIN Card C ON C.PK_Card = X.FK_Card"
    " INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE C.CardString = CAST(:CardString AS CITEXT) AND CT.Type = :Type ORDER BY X.LogNumberCreate DESC");

// The folios a card was ever linked to.
const QString kFoliosOfCard = QStringLiteral(
    "/*TFolioCardXTabFX.FoliosOfCard*/SELECT DISTINCT FolioNumber FROM FolioCardXTab WHERE FK_Card = :Card"
    " ORDER BY FolioNumber");

// The type is left joined, so a customer is found even when the card has no enabled type. No state
// of the customer is tested, unlike the guest search with its Status and the folio search with
// OpenFolio.
const QString kCustByCard = QStringLiteral(
    "/*TCustomerCardXTabFX.FindByCardString*/SELECT X.CustomerNumber, CT.Type FROM CustomerCardXTab X"
    " INNER JOIN Card C ON C.PK_Card = X.FK_Card LEFT JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " LEFT JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE C.CardString = CAST(:CardString AS CITEXT) AND COALESCE(X.LogNumberDelete, 0) = 0"
    " ORDER BY X.LogNumberCreate DESC, CT.Type DESC");

// ------------------------------------------------------------ users

const QString kPersPair = QStringLiteral(
    "/*TPersonnelCardXTabFX.PersonnelCardAdd*/SELECT COUNT(*) FROM PersonnelCardXTab WHERE UserIDNumber = :User"
    " AND FK_Card = :Card");

// Its three parameter names are the same as in kPersReopen, which lets PersonnelCardAdd bind one
// list for either statement.
const QString kPersAdd = QStringLiteral(
    "/*TPersonnelCardXTabFX.PersonnelCardAdd*/INSERT INTO PersonnelCardXTab (UserIDNumber, FK_Card, LogNumberCreate)"
    " VALUES (:User, :Card, :Log)");

// Has no test on LogNumberCreate, so it takes up whatever rows the pair has. PersonnelCardAdd
// inserts only when the pair has none, so through that method a pair keeps a single row.
const QString kPersReopen = QStringLiteral(
    "/*TPersonnelCardXTabFX.PersonnelCardAdd*/UPDATE PersonnelCardXTab SET LogNumberCreate = :Log,"
    " LogNumberDelete = NULL WHERE UserIDNumber = :User AND FK_Card = :Card");

// Open links only, whereas kPersPair above also counts closed ones to choose between insert and
// reopen.
const QString kPersActive = QStringLiteral(
    "/*TPersonnelCardXTabFX.PersonnelCardActive*/SELECT COUNT(*) FROM PersonnelCardXTab WHERE UserIDNumber = :User"
    " AND FK_Card = :Card AND COALESCE(LogNumberDelete, 0) = 0");

// The open test keeps the log number of an earlier closing from being overwritten.
const QString kPersClose = QStringLiteral(
    "/*TPersonnelCardXTabFX.PersonnelCardDelete*/UPDATE PersonnelCardXTab SET LogNumberDelete = :Log"
    " WHERE UserIDNumber = :User AND FK_Card = :Card AND COALESCE(LogNumberDelete, 0) = 0");

// Filters out closed links before sorting, which differs from kCustAssigned. If the newest link of
// a card is closed and an older one is open, this finds the older user, while the customer lookup
// finds nobody.
const QString kPersAssigned = QStringLiteral(
    "/*TPersonnelCardXTabFX.PersonnelCardAssigned*/SELECT UserIDNumber FROM PersonnelCardXTab WHERE FK_Card = :Card"
    " AND COALESCE(LogNumberDelete, 0) = 0 ORDER BY LogNumberCreate DESC");

// The reverse question to kPersAssigned, and the opposite order: a user's oldest open card comes
// first, a card's newest user comes first.
const QString kPersExists = QStringLiteral(
    "/*TPersonnelCardXTabFX.PersonnelCardExists*/SELECT FK_Card FROM PersonnelCardXTab WHERE UserIDNumber = :User"
    " AND COALESCE(LogNumberDelete, 0) = 0 ORDER BY LogNumberCreate, FK_Card");

// Needs an open link and an enabled type of the asked ordinal on the same card; the inner joins
// give no row when either is missing. With several users on the card the newest link wins.
const QString kPersUserOfCard = QStringLiteral(
    "/*TPersonnelCardXTabFX.GetUserInfoFromCard*/SELECT P.UserIDCode FROM Personel P"
    " INNER JOIN PersonnelCardXTab X ON X.UserIDNumber = P.UserIDNumber AND COALESCE(X.LogNumberDelete, 0) = 0"
    " INNER JOIN Card C ON C.PK_Card = X.FK_Card INNER JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " INNER JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE X.FK_Card = :Card AND CT.Type = :Type ORDER BY X.LogNumberCreate DESC");

// Built like kCustByCard, with the owner in the first column and the type in the second, the
// positions FindByCardString reads for owners with a single key.
const QString kPersByCard = QStringLiteral(
    "/*TPersonnelCardXTabFX.FindByCardString*/SELECT X.UserIDNumber, CT.Type FROM PersonnelCardXTab X"
    " INNER JOIN Card C ON C.PK_Card = X.FK_Card LEFT JOIN CardTypeXTab CX ON CX.FK_Card = C.PK_Card"
    " LEFT JOIN CardType CT ON CT.PK_CardType = CX.FK_CardType AND CT.Enabled = 1"
    " WHERE C.CardString = CAST(:CardString AS CITEXT) AND COALESCE(X.LogNumberDelete, 0) = 0"
    " ORDER BY X.LogNumberCreate DESC, CT.Type DESC");

// Runs one changing statement. It returns nothing, not even whether a row was touched, so the
// delete methods look for an open link before they call it.
void Exec(TDbState* AState, const QString& ASql, std::initializer_list<std::pair<QString, QVariant>> AParams)
{
    // The state is used as given. Value and several lookups fall back to the default state on
    // null, but this function does not, so a writing caller passes the state it wants to write in.
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    // The names must match the placeholders in the statement without the colon; their order in the
    // list has no meaning.
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(name, value);
    q.ExecSQL();
}

// Turns a braced list into a parameter set, so that callers of Value and OpenOfKinds can write the
// owner's keys in place.
TSqlParams Owner(std::initializer_list<std::pair<QString, QVariant>> AKeys)
{
    TSqlParams params;
    for (const auto& [name, value] : AKeys)
        params.Set(name, value);
    return params;
}

// Reads a single value, with the default state standing in for a null one. Callers take a null
// result to mean that no row was found; for the COUNT statements they turn it into a number
// instead.
QVariant Value(TDbState* AState, const QString& ASql, std::initializer_list<std::pair<QString, QVariant>> AParams)
{
    return CardValue(AState ? AState : TXState::GetDefaultState(), ASql, Owner(AParams));
}

// Opens the statement of one owner's cards of the kinds (all for an empty set).
void OpenOfKinds(TBaseQuery& AQ, const QString& ASql, TSqlParams AOwner, TCardTypeSet ASet)
{
    // KIND_IN_LIST puts commas around this text and around the ordinal so that only whole numbers
    // match. With the kinds "1,13" it searches ",1,13,": ordinal 13 is found as ",13,", but
    // ordinal 3 is not, since ",3," does not occur.
    const QString kinds = CardTypeSetToCSV(ASet);
    AQ.SetCommand(ASql);
    // Replaces the whole parameter set, so the kinds have to be set after it or they would be
    // lost.
    AQ.CommandParams() = std::move(AOwner);
    AQ.CommandParams().Set(QStringLiteral("Kinds"), kinds);
    AQ.CommandParams().Set(QStringLiteral("KindsToo"), kinds);
    AQ.Open();
}

} // namespace

// ------------------------------------------------------------ TCardLinks

int TCardLinks::Open(TDbState* AState, const TCardLinkChange& AChange)
{
    // The log entry comes first because its number is stored in the link as LogNumberCreate. Later
    // lookups sort by that number, which makes it the age of the link as well as the pointer to
    // who opened it and when.
    const int log = TLogOrvantaFX::Log(AState, AChange.Moment, AChange.UserIDNumber, AChange.Text);
    const TCardXTabPrimaryKey& owner = AChange.Owner;
    // PrimaryKey2 matters only for a reservation, where it is the guest number. The add methods
    // treat an existing row differently: a reservation gets a new row on each call, while the
    // other three may take an old row up again.
    switch (AChange.Table) {
    case cxReservation:
        TReservationCardXTabFX::CardAdd(AState, owner.PrimaryKey1, owner.PrimaryKey2, AChange.FK_Card, log);
        break;
    case cxCustomer:
        TCustomerCardXTabFX::CustomerCardAdd(AState, owner.PrimaryKey1, AChange.FK_Card, log);
        break;
    case cxPersonnel:
        TPersonnelCardXTabFX::PersonnelCardAdd(AState, owner.PrimaryKey1, AChange.FK_Card, log);
        break;
    case cxFolio:
        TFolioCardXTabFX::FolioCardAdd(AState, owner.PrimaryKey1, AChange.FK_Card, log);
        break;
    }
    // The caller gets the number stored in the link and can tie further records to the same log
    // entry.
    return log;
}

// Tells whether this owner has an open link to this card. Close asks it before logging, and the
// delete methods for guests, customers and users ask it for their return value.
bool TCardLinks::Active(TDbState* AState, TCardXTab ATable, const TCardXTabPrimaryKey& AOwner, int AFK_Card)
{
    const int card = AFK_Card;
    switch (ATable) {
    case cxReservation:
        // A guest is identified by reference and guest number together; the other owners need
        // PrimaryKey1 alone.
        return Value(AState, kResActive,
                     {{QStringLiteral("Ref"), AOwner.PrimaryKey1},
                      {QStringLiteral("Guest"), AOwner.PrimaryKey2},
                      {QStringLiteral("Card"), card}})
                   .toInt()
               > 0;
    case cxCustomer:
        return Value(AState, kCustActive,
                     {{QStringLiteral("Customer"), AOwner.PrimaryKey1}, {QStringLiteral("Card"), card}})
                   .toInt()
               > 0;
    case cxPersonnel:
        return Value(AState, kPersActive,
                     {{QStringLiteral("User"), AOwner.PrimaryKey1}, {QStringLiteral("Card"), card}})
                   .toInt()
               > 0;
    case cxFolio:
        // This statement selects a log number and not a count, so a null result is the sign that
        // no link is open. Testing for a value above 0 would be a different question here.
        return !Value(AState, kFolioActive,
                      {{QStringLiteral("Folio"), AOwner.PrimaryKey1}, {QStringLiteral("Card"), card}})
                    .isNull();
    }
    return false;
}

// Returns the log number written to the link, or 0 when there was nothing to close.
int TCardLinks::Close(TDbState* AState, const TCardLinkChange& AChange)
{
    // Tested before logging, so closing a link that is not open leaves no log entry behind. A
    // second Close for the same link therefore returns 0 and changes nothing.
    if (!Active(AState, AChange.Table, AChange.Owner, AChange.FK_Card))
        return 0;
    // From here on an open link is known to exist, and this number goes into its LogNumberDelete.
    // The delete methods test again for themselves because they can also be called directly, so
    // their result is not needed here.
    const int log = TLogOrvantaFX::Log(AState, AChange.Moment, AChange.UserIDNumber, AChange.Text);
    const TCardXTabPrimaryKey& owner = AChange.Owner;
    switch (AChange.Table) {
    case cxReservation:
        TReservationCardXTabFX::CardDelete(AState, owner.PrimaryKey1, owner.PrimaryKey2, AChange.FK_Card, log);
        break;
    case cxCustomer:
        TCustomerCardXTabFX::CustomerCardDelete(AState, owner.PrimaryKey1, AChange.FK_Card, log);
        break;
    case cxPersonnel:
        TPersonnelCardXTabFX::PersonnelCardDelete(AState, owner.PrimaryKey1, AChange.FK_Card, log);
        break;
    case cxFolio:
        TFolioCardXTabFX::FolioCardDelete(AState, owner.PrimaryKey1, AChange.FK_Card, log);
        break;
    }
    return log;
}

// Finds the owner of a card string in one link table. When several open links fit, the statement's
// order puts the newest first and only that row is read.
bool TCardLinks::FindByCardString(TCardXTab ATable, const QString& ACardString, int& APrimaryKey1, int& APrimaryKey2,
                                  TCardType& ACardType, TDbState* AState, bool AInvoiceFoliosOnly)
{
    // The results are set before the search, so after a false return both keys are -1 and the type
    // is ctUnknown, never values left from an earlier call.
    APrimaryKey1 = -1;
    APrimaryKey2 = -1;
    ACardType = ctUnknown;
    // Only a pointer is kept, as the statements are constants of this unit. They share the
    // :CardString parameter and give the owner's key or keys first and the type straight after.
    const QString* sql = nullptr;
    switch (ATable) {
    case cxReservation:
        sql = &kResByCard;
        break;
    case cxCustomer:
        sql = &kCustByCard;
        break;
    case cxPersonnel:
        sql = &kPersByCard;
        break;
    case cxFolio:
        sql = &kFolioByCard;
        break;
    }
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(*sql);
    q.CommandParams().Set(QStringLiteral("CardString"), ACardString);
    // The parameter occurs only in kFolioByCard, so it is bound for that table alone;
    // AInvoiceFoliosOnly has no effect on the other searches.
    if (ATable == cxFolio)
        q.CommandParams().Set(QStringLiteral("InvoiceOnly"), AInvoiceFoliosOnly ? 1 : 0);
    q.Open();
    if (q.Eof())
        return false;
    // A reservation has two key columns, which pushes the type from column 1 to column 2. A guest
    // row of 500, 2, 13 gives keys 500 and 2 with type 13; a customer row of 500, 13 gives key 500
    // with type 13 and leaves APrimaryKey2 at -1.
    const bool two = ATable == cxReservation;
    APrimaryKey1 = q.FieldValue(0).toInt();
    if (two)
        APrimaryKey2 = q.FieldValue(1).toInt();
    // Except for folios, the statements left join the type, so it can be null for a card without
    // an enabled type. The number is then 0, and the method still returns true because an owner
    // was found.
    ACardType = static_cast<TCardType>(q.FieldValue(two ? 2 : 1).toInt());
    return true;
}

// Customer and user links are not looked at: a card held only by a customer gives false. The type
// has to be on the card but need not be enabled.
bool TCardLinks::CardStringActive(const QString& ACardString, TCardType ACardType, TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kCardStringActive);
    q.CommandParams().Set(QStringLiteral("CardString"), ACardString);
    // The type is bound as its ordinal, the form in which CardType.Type holds it.
    q.CommandParams().Set(QStringLiteral("Type"), int(ACardType));
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// ------------------------------------------------------------ reservation guests

TReservationCardXTabFX::TReservationCardXTabFX(TDbState* AState)
    : TBaseReservationCardXTabFX(AState, QStringLiteral("TReservationCardXTabFX"))
{
}

// Inserts without testing for an earlier link, so linking a card again after it was closed adds a
// second row and leaves the first as history. Folio, customer and user links can reuse a row
// instead.
void TReservationCardXTabFX::CardAdd(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AFK_Card,
                                     int ALogNumberCreate, const QString& ANote)
{
    // An empty note is stored as null and not as an empty text. The null carries the string type,
    // so the parameter keeps its type even without a value.
    Exec(AState, kResAdd,
         {{QStringLiteral("Ref"), AReferenceNumber},
          {QStringLiteral("Guest"), AGuestNumber},
          {QStringLiteral("Card"), AFK_Card},
          {QStringLiteral("Log"), ALogNumberCreate},
          {QStringLiteral("Note"), ANote.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(ANote)}});
}

// Returns false and writes nothing when the guest has no open link to the card.
bool TReservationCardXTabFX::CardDelete(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AFK_Card,
                                        int ALogNumberDelete)
{
    // The result has to come from this test, because Exec does not report how many rows it
    // changed.
    if (!TCardLinks::Active(AState, cxReservation, {AReferenceNumber, AGuestNumber}, AFK_Card))
        return false;
    Exec(AState, kResClose,
         {{QStringLiteral("Log"), ALogNumberDelete},
          {QStringLiteral("Ref"), AReferenceNumber},
          {QStringLiteral("Guest"), AGuestNumber},
          {QStringLiteral("Card"), AFK_Card}});
    return true;
}

// Reads the guest's credit limit and room. The room tables are left joined, so a guest without a
// room is still found, with room and hotel number 0 and an empty room name.
TReservationStayRow TReservationCardXTabFX::SelectStay(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral(
        "/*TReservationCardXTabFX.SelectStay*/SELECT R.CREDITMAX, RM.Number, RM.Name, RM.HotelNumber"
        " FROM Reservations R"
        " LEFT JOIN ReservationRoomLineXTab RX ON RX.ReferenceNumber = R.ReferenceNumber"
        " AND RX.GuestNumber = R.GuestNumber LEFT JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
        " LEFT JOIN Rooms RM ON RM.RoomNumber = RL.RoomNumber"
        " WHERE R.ReferenceNumber = :Ref AND R.GuestNumber = :Guest ORDER BY RX.LINENUMBER"));
    // Guest number and reference are both needed: the guests of one reservation share the
    // reference and may have different room lines.
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    // An empty result means the guest itself does not exist. With several room lines there are
    // several rows, and the one with the lowest LINENUMBER is used.
    if (q.Eof())
        return {};
    // The leading true marks the row as found, which tells a guest without credit and room from no
    // guest at all.
    return {true, q.FieldValue(0).toDouble(), q.FieldValue(1).toInt(), q.FieldValue(2).toString(),
            q.FieldValue(3).toInt()};
}

// Runs one query per key pair, so the rows stay grouped in the order of the given keys. An empty
// key list gives an empty result without touching the database.
QList<TReservationLinkRow> TReservationCardXTabFX::OpenByPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys)
{
    QList<TReservationLinkRow> rows;
    for (const TCardXTabPrimaryKey& owner : APrimaryKeys) {
        // A new query for each owner, so no parameters or cursor position carry over from the one
        // before.
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(kResOpen);
        q.CommandParams().Set(QStringLiteral("Ref"), owner.PrimaryKey1);
        q.CommandParams().Set(QStringLiteral("Guest"), owner.PrimaryKey2);
        q.Open();
        // The card, its log number and its type stay variants because the left joins can leave
        // them null. Turned into numbers, a guest without a card would look like one with card 0.
        for (; !q.Eof(); q.Next())
            rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2), q.FieldValue(3),
                         q.FieldValue(4).toString(), q.FieldValue(5).toInt(), q.FieldValue(6).toString(),
                         q.FieldValue(7)});
    }
    return rows;
}

// Lists the guest's cards of the wanted kinds together with their room; the rows are already
// ordered by link age, then room line, then type.
QList<TReservationCardListRow> TReservationCardXTabFX::SelectForCardList(int AReferenceNumber, int AGuestNumber,
                                                                         TCardTypeSet ACardTypeSet)
{
    QList<TReservationCardListRow> rows;
    TBaseQuery q(TXState::GetDefaultState());
    // Only the owner's keys are given here; OpenOfKinds adds the two kind parameters that the
    // statement also names.
    OpenOfKinds(q, kResCardList,
                Owner({{QStringLiteral("Ref"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}),
                ACardTypeSet);
    // The external id stays a variant so that a type without one remains null, while a missing
    // room becomes number 0.
    for (; !q.Eof(); q.Next())
        rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toBool(),
                     q.FieldValue(3).toString(), q.FieldValue(4).toInt(), q.FieldValue(5).toInt(),
                     q.FieldValue(6).toString(), q.FieldValue(7).toInt(), q.FieldValue(8).toString(), q.FieldValue(9),
                     q.FieldValue(10).toString()});
    return rows;
}

// Asks for a type rather than a particular card: one open link whose card has the enabled type is
// enough.
bool TReservationCardXTabFX::CardExist(int AReferenceNumber, int AGuestNumber, TCardType ACardType)
{
    // The null state makes Value use the default one.
    return Value(nullptr, kResCardExist,
                 {{QStringLiteral("Ref"), AReferenceNumber},
                  {QStringLiteral("Guest"), AGuestNumber},
                  {QStringLiteral("Type"), int(ACardType)}})
               .toInt()
           > 0;
}

namespace {

// Common reader of both remove statements. AOnlyInactive has three settings: negative takes cards
// in either state, 0 only active ones and 1 only inactive ones.
QList<TReservationRemoveRow> RemoveRows(const QString& ASql, TSqlParams AParams, bool AOnlyOpenLinks, int AOnlyInactive)
{
    QList<TReservationRemoveRow> rows;
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(ASql);
    q.CommandParams() = std::move(AParams);
    // The flag is turned round, because the statement asks whether to take all links:
    // AOnlyOpenLinks true binds 0 and leaves the LogNumberDelete test in force.
    q.CommandParams().Set(QStringLiteral("All"), AOnlyOpenLinks ? 0 : 1);
    q.CommandParams().Set(QStringLiteral("AnyState"), AOnlyInactive < 0 ? 1 : 0);
    // The statement names :Inactive even when :AnyState has switched the test off, so it must be
    // bound in any case. With AOnlyInactive -1 the pair is :AnyState 1 and :Inactive 0, and the 0
    // then has no influence.
    q.CommandParams().Set(QStringLiteral("Inactive"), AOnlyInactive < 0 ? 0 : AOnlyInactive);
    q.Open();
    for (; !q.Eof(); q.Next())
        rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toString(), q.FieldValue(2).toBool(),
                     q.FieldValue(3).toInt(), q.FieldValue(4).toInt()});
    return rows;
}

} // namespace

// A shortcut for callers that need only the choice between open and all links. The filter on the
// card's state is not set here and stays as a new TReservationCardXtabRealFX has it.
QList<TReservationRemoveRow> TReservationCardXTabFX::SelectForRemove(int AReferenceNumber, int AGuestNumber,
                                                                     bool AOnlyOpenLinks)
{
    TReservationCardXtabRealFX links;
    // The filter has to be set before the selection, which reads it from the object at the moment
    // of the call.
    if (AOnlyOpenLinks)
        links.SelectEmptyLogDelete();
    return links.SelectForRemove(AReferenceNumber, AGuestNumber);
}

// The same shortcut by card instead of by guest, for finding the guests a card is linked to.
QList<TReservationRemoveRow> TReservationCardXTabFX::SelectForRemove(int APK_Card, bool AOnlyOpenLinks)
{
    TReservationCardXtabRealFX links;
    if (AOnlyOpenLinks)
        links.SelectEmptyLogDelete();
    return links.SelectForRemove(APK_Card);
}

// The filters are taken from the object's fields and stay in force for the next call on the same
// object. The parameter names must be those of kResRemoveOfGuest.
QList<TReservationRemoveRow> TReservationCardXtabRealFX::SelectForRemove(int AReferenceNumber, int AGuestNumber) const
{
    TSqlParams params;
    params.Set(QStringLiteral("Ref"), AReferenceNumber);
    params.Set(QStringLiteral("Guest"), AGuestNumber);
    return RemoveRows(kResRemoveOfGuest, std::move(params), FEmptyLogDelete, FOnlyInactive);
}

// Uses the same two filter fields as the overload by guest, so one object set up once can answer
// both questions.
QList<TReservationRemoveRow> TReservationCardXtabRealFX::SelectForRemove(int APK_Card) const
{
    TSqlParams params;
    params.Set(QStringLiteral("Card"), APK_Card);
    return RemoveRows(kResRemoveOfCard, std::move(params), FEmptyLogDelete, FOnlyInactive);
}

// Gives the rows needed to take back the cards of guests who left on the given day, with name,
// stay and room for each link. A guest with several room lines can appear more than once for the
// same card.
QList<TRogerDeleteRow> TReservationCardXtabRealFX::SelectForDeleteRoger(const QDate& ASystemDate)
{
    QList<TRogerDeleteRow> rows;
    // The departure dates are compared as text of year, month and day without separators, so the
    // day must have exactly this form: the fifth of March ends in 0305, not in 35.
    const QString day = ASystemDate.toString(QStringLiteral("yyyyMMdd"));
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kRogerToDelete);
    q.CommandParams().Set(QStringLiteral("Day"), day);
    // The same day under a second name, since the statement compares it once with the person's
    // departure and once with the room line's.
    q.CommandParams().Set(QStringLiteral("DayToo"), day);
    q.Open();
    // The numbers follow the SELECT list of kRogerToDelete, so a column added in the middle there
    // shifts the ones after it here.
    for (; !q.Eof(); q.Next()) {
        TRogerDeleteRow row;
        row.ReferenceNumber = q.FieldValue(0).toInt();
        row.GuestNumber = q.FieldValue(1).toInt();
        row.FK_Card = q.FieldValue(2).toInt();
        row.CardString = q.FieldValue(3).toString();
        row.Status = q.FieldValue(4).toInt();
        // A name-list person can be chosen by its own departure without having a room line. The
        // room number is then 0, as are HotelNumber and RoomID below.
        row.RoomNumber = q.FieldValue(5).toInt();
        row.FirstName = q.FieldValue(6).toString().trimmed();
        row.LastName = q.FieldValue(7).toString().trimmed();
        row.Adults = q.FieldValue(8).toInt();
        row.Children1 = q.FieldValue(9).toInt();
        row.Children2 = q.FieldValue(10).toInt();
        // The stay's dates and times are handed on as text, in the form the database holds them,
        // with surrounding blanks removed.
        row.ArrivalDate = q.FieldValue(11).toString().trimmed();
        row.ArrivalTime = q.FieldValue(12).toString().trimmed();
        row.DepartureDate = q.FieldValue(13).toString().trimmed();
        row.DepartureTime = q.FieldValue(14).toString().trimmed();
        row.HotelNumber = q.FieldValue(15).toInt();
        row.RoomID = q.FieldValue(16).toInt();
        // The subquery gives null when the guest has no room or the hotel has no customer of type
        // 7. That becomes -1, so it cannot be taken for a customer number 0.
        row.HotelCustomerNumber = q.FieldValue(17).isNull() ? -1 : q.FieldValue(17).toInt();
        rows.append(row);
    }
    return rows;
}

// ------------------------------------------------------------ folios

QList<TFolioLinkRow> TFolioCardXTabFX::OpenByPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys)
{
    // Unlike the guest version, a folio without an open link to a card with an enabled type adds
    // no row, because the joins in kFolioLinks are inner. That is also why the card and type can
    // be read as plain values.
    QList<TFolioLinkRow> rows;
    for (const TCardXTabPrimaryKey& owner : APrimaryKeys) {
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(kFolioLinks);
        // Only PrimaryKey1 is used; a folio has no second key.
        q.CommandParams().Set(QStringLiteral("Folio"), owner.PrimaryKey1);
        q.Open();
        for (; !q.Eof(); q.Next())
            rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                         q.FieldValue(3).toBool(), q.FieldValue(4).toString(),
                         static_cast<TCardType>(q.FieldValue(5).toInt())});
    }
    return rows;
}

TFolioCardXTabFX::TFolioCardXTabFX(TDbState* AState) : TBaseFolioCardXTabFX(AState, QStringLiteral("TFolioCardXTabFX"))
{
}

// Either reopens the folio's oldest link or adds a new one. The old row is used again only if that
// first link, open or closed, belongs to the same card.
void TFolioCardXTabFX::FolioCardAdd(TDbState* AState, int AFolioNumber, int AFK_Card, int ALogNumberAdd)
{
    TBaseQuery first(AState);
    first.SetCommand(kFolioFirst);
    first.CommandParams().Set(QStringLiteral("Folio"), AFolioNumber);
    first.Open();
    // Say the folio has card 5 from log 100 and card 7 from log 200. Adding card 5 takes up the
    // row from log 100; adding card 7 inserts a row, because the first link is not of card 7. A
    // folio without links also inserts.
    if (first.Eof() || first.FieldValue(0).toInt() != AFK_Card) {
        Exec(AState, kFolioAdd,
             {{QStringLiteral("Folio"), AFolioNumber},
              {QStringLiteral("Card"), AFK_Card},
              {QStringLiteral("Log"), ALogNumberAdd}});
        return;
    }
    // The row's old log number has to be read before the update, as the update finds the row by it
    // and replaces it. If the row from log 100 is reopened under log 300, later calls sort it as
    // 300.
    const int created = first.FieldValue(1).toInt();
    Exec(AState, kFolioReopen,
         {{QStringLiteral("Log"), ALogNumberAdd},
          {QStringLiteral("Folio"), AFolioNumber},
          {QStringLiteral("Card"), AFK_Card},
          {QStringLiteral("Created"), created}});
}

// Closes one link per call, the pair's oldest open one, and returns false without writing when
// there is none.
bool TFolioCardXTabFX::FolioCardDelete(TDbState* AState, int AFolioNumber, int AFK_Card, int ALogNumberDelete)
{
    // The one query both tests for an open link and supplies the number that addresses it.
    const QVariant created = Value(AState, kFolioActive,
                                   {{QStringLiteral("Folio"), AFolioNumber}, {QStringLiteral("Card"), AFK_Card}});
    if (created.isNull())
        return false;
    Exec(AState, kFolioClose,
         {{QStringLiteral("Log"), ALogNumberDelete},
          {QStringLiteral("Folio"), AFolioNumber},
          {QStringLiteral("Card"), AFK_Card},
          {QStringLiteral("Created"), created}});
    return true;
}

// Gives the card of the folio's oldest open link. AFK_Card is set to 0 when there is none, so it
// never keeps the caller's earlier value.
bool TFolioCardXTabFX::FolioCardExists(int AFolioNumber, int& AFK_Card, TDbState* AState)
{
    const QVariant card = Value(AState, kFolioFirstActive, {{QStringLiteral("Folio"), AFolioNumber}});
    AFK_Card = card.isNull() ? 0 : card.toInt();
    return !card.isNull();
}

// Also true for a folio whose links are closed by now; AFK_Card is then the card of its oldest
// link, even if a later link is open.
bool TFolioCardXTabFX::FolioCardExistsIncludeDeleted(int AFolioNumber, int& AFK_Card, TDbState* AState)
{
    const QVariant card = Value(AState, kFolioFirst, {{QStringLiteral("Folio"), AFolioNumber}});
    AFK_Card = card.isNull() ? 0 : card.toInt();
    return !card.isNull();
}

// Closed links count as well, and DISTINCT names a folio once even if the card was linked to it
// several times.
QList<int> TFolioCardXTabFX::FoliosOfCard(TDbState* AState, int AFK_Card)
{
    QList<int> folios;
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kFoliosOfCard);
    q.CommandParams().Set(QStringLiteral("Card"), AFK_Card);
    q.Open();
    for (; !q.Eof(); q.Next())
        folios.append(q.FieldValue(0).toInt());
    return folios;
}

// ------------------------------------------------------------ customers

TCustomerCardXTabFX::TCustomerCardXTabFX(TDbState* AState)
    : TBaseCustomerCardXTabFX(AState, QStringLiteral("TCustomerCardXTabFX"))
{
}

// Keeps reusing the pair's newest row instead of adding one for each new link between the same
// customer and card.
void TCustomerCardXTabFX::CustomerCardAdd(TDbState* AState, int ACustomerNumber, int AFK_Card, int ALogNumberAdd)
{
    // The count includes closed rows, so 0 means the pair was never linked. An open link also goes
    // on to the reopening below, where it merely gets the new log number.
    if (Value(AState, kCustPair, {{QStringLiteral("Customer"), ACustomerNumber}, {QStringLiteral("Card"), AFK_Card}})
            .toInt()
        == 0) {
        Exec(AState, kCustAdd,
             {{QStringLiteral("Customer"), ACustomerNumber},
              {QStringLiteral("Card"), AFK_Card},
              {QStringLiteral("Log"), ALogNumberAdd}});
        return;
    }
    // With rows from logs 100 and 200 and a new log 300, the row from 200 becomes 300 and open,
    // and the row from 100 stays as it was. Customer and card are bound twice, once for the row
    // and once for the subquery that finds the newest.
    Exec(AState, kCustReopen,
         {{QStringLiteral("Log"), ALogNumberAdd},
          {QStringLiteral("Customer"), ACustomerNumber},
          {QStringLiteral("Card"), AFK_Card},
          {QStringLiteral("CustomerToo"), ACustomerNumber},
          {QStringLiteral("CardToo"), AFK_Card}});
}

// Returns whether there was an open link to close.
bool TCustomerCardXTabFX::CustomerCardDelete(TDbState* AState, int ACustomerNumber, int AFK_Card, int ALogNumberDelete)
{
    // The -1 only fills the second key, which Active does not read for a customer.
    if (!TCardLinks::Active(AState, cxCustomer, {ACustomerNumber, -1}, AFK_Card))
        return false;
    Exec(AState, kCustClose,
         {{QStringLiteral("Log"), ALogNumberDelete},
          {QStringLiteral("Customer"), ACustomerNumber},
          {QStringLiteral("Card"), AFK_Card}});
    return true;
}

// Tells whether the card belongs to a customer now, going by its newest link only.
bool TCustomerCardXTabFX::CustomerCardAssigned(int AFK_Card, int& ACustomerNumber)
{
    ACustomerNumber = 0;
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kCustAssigned);
    q.CommandParams().Set(QStringLiteral("Card"), AFK_Card);
    q.Open();
    // The second column is the closing log number, 0 while the link is open. If the newest link is
    // closed the card counts as free, even if an older link to another customer were still open.
    if (q.Eof() || q.FieldValue(1).toInt() != 0)
        return false;
    ACustomerNumber = q.FieldValue(0).toInt();
    return true;
}

// Gives past and present holders of a card string with an enabled type. The flag beside each
// customer is true while that link is open, and a customer with several links is listed once for
// each.
QList<std::pair<int, bool>> TCustomerCardXTabFX::SelectHolders(const QString& ACardString, TCardType ACardType,
                                                               TDbState* AState)
{
    QList<std::pair<int, bool>> holders;
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kCustHolders);
    q.CommandParams().Set(QStringLiteral("CardString"), ACardString);
    q.CommandParams().Set(QStringLiteral("Type"), int(ACardType));
    q.Open();
    // The newest link comes first, so a caller looking for the current holder can stop at the
    // first entry whose flag is true.
    for (; !q.Eof(); q.Next())
        holders.append({q.FieldValue(0).toInt(), q.FieldValue(1).toInt() == 0});
    return holders;
}

// Returns the type ordinal of the customer's oldest open card among the wanted kinds and puts the
// card's key into ACardNumber. Both are 0 when the customer has no such card.
int TCustomerCardXTabFX::GetCustomerCardType(int& ACardNumber, int ACustomerNumber, TCardTypeSet ACardTypeSet)
{
    ACardNumber = 0;
    TBaseQuery q(TXState::GetDefaultState());
    OpenOfKinds(q, kCustCardType, Owner({{QStringLiteral("Customer"), ACustomerNumber}}), ACardTypeSet);
    if (q.Eof())
        return 0;
    // ACardNumber receives the key of the card record, not the string on the card.
    ACardNumber = q.FieldValue(1).toInt();
    return q.FieldValue(0).toInt();
}

// Unlike GetCustomerCardType, which stops at the first row, this returns every open link of the
// wanted kinds in the same order.
QList<TCustomerCardListRow> TCustomerCardXTabFX::SelectByCustomerNumber(int ACustomerNumber, TCardTypeSet ACardTypeSet)
{
    QList<TCustomerCardListRow> rows;
    TBaseQuery q(TXState::GetDefaultState());
    OpenOfKinds(q, kCustCardList, Owner({{QStringLiteral("Customer"), ACustomerNumber}}), ACardTypeSet);
    // The external id stays a variant, so a type without one is passed on as null rather than as 0
    // or an empty text.
    for (; !q.Eof(); q.Next())
        rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                     q.FieldValue(3).toString(), q.FieldValue(4).toString(),
                     static_cast<TCardType>(q.FieldValue(5).toInt()), q.FieldValue(6).toString(), q.FieldValue(7)});
    return rows;
}

// ------------------------------------------------------------ users

TPersonnelCardXTabFX::TPersonnelCardXTabFX(TDbState* AState)
    : TBasePersonnelCardXTabFX(AState, QStringLiteral("TPersonnelCardXTabFX"))
{
}

// Reopens the user's earlier link to the card if there is one, otherwise inserts it.
void TPersonnelCardXTabFX::PersonnelCardAdd(TDbState* AState, int AUserIDNumber, int AFK_Card, int ALogNumberAdd)
{
    // Closed rows count here, for they are the ones that can be taken up again. If the link is
    // already open, reopening only gives it the new log number.
    const bool exists =
        Value(AState, kPersPair, {{QStringLiteral("User"), AUserIDNumber}, {QStringLiteral("Card"), AFK_Card}}).toInt()
        > 0;
    // One parameter list serves both statements because they name the same three parameters;
    // renaming one in either statement would break this call.
    Exec(AState, exists ? kPersReopen : kPersAdd,
         {{QStringLiteral("User"), AUserIDNumber},
          {QStringLiteral("Card"), AFK_Card},
          {QStringLiteral("Log"), ALogNumberAdd}});
}

// Returns false without writing when the user does not hold the card, as the customer version
// does.
bool TPersonnelCardXTabFX::PersonnelCardDelete(TDbState* AState, int AUserIDNumber, int AFK_Card, int ALogNumberDelete)
{
    // The user's number is the whole key, so the second part is filled with -1 and not read.
    if (!TCardLinks::Active(AState, cxPersonnel, {AUserIDNumber, -1}, AFK_Card))
        return false;
    Exec(AState, kPersClose,
         {{QStringLiteral("Log"), ALogNumberDelete},
          {QStringLiteral("User"), AUserIDNumber},
          {QStringLiteral("Card"), AFK_Card}});
    return true;
}

// Finds the user who holds the card now. AUserIDNumber is 0 when nobody does, and the return value
// is what tells the two cases apart.
bool TPersonnelCardXTabFX::PersonnelCardAssigned(int AFK_Card, int& AUserIDNumber)
{
    const QVariant user = Value(nullptr, kPersAssigned, {{QStringLiteral("Card"), AFK_Card}});
    AUserIDNumber = user.isNull() ? 0 : user.toInt();
    return !user.isNull();
}

// Any open card of the user will do, whatever its type; with several, the one linked first is
// given.
bool TPersonnelCardXTabFX::PersonnelCardExists(int AUserIDNumber, int& AFK_Card)
{
    const QVariant card = Value(nullptr, kPersExists, {{QStringLiteral("User"), AUserIDNumber}});
    AFK_Card = card.isNull() ? 0 : card.toInt();
    return !card.isNull();
}

// Gives the code of the user, not the number, and only if the card has the asked type enabled. It
// always reads in the default state.
bool TPersonnelCardXTabFX::GetUserInfoFromCard(int AFK_Card, TCardType ACardType, QString& AUserIDCode)
{
    const QVariant code = Value(nullptr, kPersUserOfCard,
                                {{QStringLiteral("Card"), AFK_Card}, {QStringLiteral("Type"), int(ACardType)}});
    // The blanks are trimmed before the test below, so a user whose code consists only of blanks
    // counts as not found.
    AUserIDCode = code.isNull() ? QString() : code.toString().trimmed();
    return !AUserIDCode.isEmpty();
}

} // namespace vendrix
