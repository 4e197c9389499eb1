/*
 * Draws the front desk's guest lists as one window whose function mode decides columns, sort order
 * and buttons, with a subclass for the till. Rows live in FXX's row set and reach the grid through
 * three stacked models: fields, looks, groups. ReadControls copies the buttons into FXX.Controls,
 * FXX works on them, ApplyControls writes them back and UpdateScreen then loads the rows. The mode
 * has to be set before the first UpdateScreen, which builds columns and menu from it. The row
 * set's current record is shared state, so MakeCurrent precedes reading fields by name.
 */
#include "frontdesk/ui/MultiPurposeForm.h"

#include "controls/ui/FlowLayout.h"
#include "controls/ui/PictureList.h"
#include "core/ClassNameKey.h"
#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/platform/ModuleComCL.h"
#include "customers/notes/NoteWindow.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/ResSelectStatusForm.h"
#include "forms/DMStyleRepository.h"
#include "forms/TForm.h"
#include "forms/UIsetting.h"
#include "frontdesk/multipurpose/MultiPurposeMenu.h"
#include "frontdesk/multipurpose/MultiPurposeTill.h"
#include "frontdesk/ui/MultiPurposeGroupModel.h"
#include "session/LoginSMX.h"
#include "session/Hotels.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/ColumnLayout.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The note button in BuildTitleBar repeats this red in its style sheet as text, so a change has to
// be made in both places.
const QColor kNoteColour(188, 33, 42);
// BuildLegend paints its "Linked res." sample in the same grey by its own style sheet; keep the
// two equal or the legend no longer matches the rows.
const QColor kShade(232, 232, 232);

// Never shown nor offered.
const QStringList kRemoved = {QStringLiteral("SpecRoomNumberID"),
                              QStringLiteral("SpecBookedTypeNumber"),
                              QStringLiteral("ReservationGroupID"),
                              QStringLiteral("PAX"),
                              QStringLiteral("HotelNumber"),
                              QStringLiteral("LineNumber"),
                              QStringLiteral("GuestCustomerNumber"),
                              QStringLiteral("CompanyCustomerNumber"),
                              QStringLiteral("AgencyCustomerNumber"),
                              QStringLiteral("AgentCustomerNumber"),
                              QStringLiteral("LinkedRes"),
                              QStringLiteral("GuestAddress2"),
                              QStringLiteral("GuestAddress3"),
                              QStringLiteral("GuestCountryNumber"),
                              QStringLiteral("DefaultArrivalTime"),
                              QStringLiteral("DefaultDepartureTime"),
                              QStringLiteral("num"),
                              QStringLiteral("HotelName"),
                              QStringLiteral("Note1"),
                              QStringLiteral("Note2"),
                              QStringLiteral("Note3")};
// Offered in the chooser, hidden at first.
const QStringList kHidden = {QStringLiteral("RoomName"),
                             QStringLiteral("RoomDescription"),
                             QStringLiteral("Allotment"),
                             QStringLiteral("GroupName"),
                             QStringLiteral("GuestAddress1"),
                             QStringLiteral("GuestZipCode"),
                             QStringLiteral("GuestCity"),
                             QStringLiteral("GuestPhone"),
                             QStringLiteral("GuestCellPhone"),
                             QStringLiteral("SpecTotalPrice"),
                             QStringLiteral("CreatedDate"),
                             QStringLiteral("CreatedBy"),
                             QStringLiteral("KeyPinCode"),
                             QStringLiteral("LastGuestStay"),
                             QStringLiteral("ReservationCode"),
                             QStringLiteral("ProjectCodeName"),
                             QStringLiteral("Note")};

// What one mode adds to kRemoved and kHidden, and the fields its rows are sorted by, the first
// being the strongest.
struct TModeColumns {
    QStringList Removed;
    QStringList Hidden;
    QStringList Sort;
};

// Gives the mode's own additions, which SetupGridColumns joins with the common lists. Sort may
// name fields that get no column, such as LineNumber or SpecRoomNumberID, because sorting works on
// the row set and not on the grid. A field in both lists counts as removed, since it never gets
// into the chooser.
TModeColumns ModeColumns(TMultiPurposeFunctionMode AMode)
{
    // Every mode but arrival removes these two; arrival merely hides them, so that
    // ShowBalanceColumns can bring them up there.
    const QStringList deposits = {QStringLiteral("DepositumDiff"), QStringLiteral("DepositumDiffSub")};
    const QStringList byReservation = {QStringLiteral("ReferenceNumber"), QStringLiteral("LineNumber"),
                                       QStringLiteral("GuestNumber")};
    const QStringList byRoom = {QStringLiteral("SpecRoomNumberID"), QStringLiteral("GuestNumber")};
    switch (AMode) {
    // Nothing extra is removed here: the deposit columns must stay in the chooser, or
    // SetColumnVisible would ignore them.
    case mpfmArrival:
        return {{},
                {QStringLiteral("CreditMax"), QStringLiteral("DepositumDiff"), QStringLiteral("DepositumDiffSub")},
                byReservation};
    case mpfmInhouse:
        return {deposits, {}, {QStringLiteral("LastName"), QStringLiteral("FirstName")}};
    case mpfmDeparture:
        return {deposits, {QStringLiteral("CreditMax")}, byRoom};
    case mpfmCheckIn:
        return {deposits,
                {QStringLiteral("PointOfSale"), QStringLiteral("MarketSegment"), QStringLiteral("AltResNo"),
                 QStringLiteral("GuestAddress1"), QStringLiteral("GuestCity"), QStringLiteral("PassPortNumber"),
                 QStringLiteral("GuestPhone"), QStringLiteral("GuestCellPhone"), QStringLiteral("GuestZipCode"),
                 QStringLiteral("PurposeCodeText"), QStringLiteral("NoOfDays"), QStringLiteral("CreditMax")},
                byReservation};
    case mpfmCheckOut:
        return {deposits,
                {QStringLiteral("ArrivalDate"), QStringLiteral("ArrivalTime"), QStringLiteral("CreditMax")},
                byRoom};
    case mpfmGroup:
        return {deposits,
                {QStringLiteral("RoomKey"), QStringLiteral("METHODOFPAYMENT"), QStringLiteral("CreditMax")},
                byReservation};
    // Also taken while no mode is assigned yet, so the caller gets a usable sort order in that
    // case too.
    default:
        return {deposits, {QStringLiteral("CreditMax")}, byReservation};
    }
}

enum TAlign { aLeft, aRight, aCentre };
// Caption holds the untranslated source text and Width the starting width in pixels, used until
// the user's own width is known.
struct TColumnText {
    const char* Field;
    const char* Caption;
    int Width;
    TAlign Align;
};

// The order of these entries is the default order of the columns. QT_TRANSLATE_NOOP only marks the
// captions for translation; the lookup happens where they are used and must name the same context,
// "vendrix::TformMultiPurposeNew", or the source text comes out.
const TColumnText kColumns[] = {
    {"Status", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "St."), 30, aCentre},
    {"Room", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Room"), 60, aLeft},
    {"LastName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Lastname/Arr.name"), 104, aLeft},
    {"FirstName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "First Name"), 104, aLeft},
    {"CompanyName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Company"), 64, aLeft},
    {"ADDRESS1", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Contact"), 72, aLeft},
    {"AgencyName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Agency"), 64, aLeft},
    {"AgentName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Agent"), 64, aLeft},
    {"ReferenceNumber", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Ref.No"), 58, aRight},
    {"GuestNumber", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "No."), 25, aLeft},
    {"AllocationLocked", "", 20, aCentre},
    {"RoomKey", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Key"), 20, aCentre},
    {"FieldNote", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "N."), 8, aCentre},
    {"ArrivalDate", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Arr.Date"), 61, aRight},
    {"ArrivalTime", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Time"), 32, aRight},
    {"DepartureDate", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Dep.Date"), 61, aRight},
    {"DepartureTime", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Time"), 32, aRight},
    {"NoOfDays", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Nights"), 25, aLeft},
    {"SpecAdults", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Ad."), 25, aLeft},
    {"SpecChildren1", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "C1"), 25, aLeft},
    {"SpecChildren2", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "C2"), 25, aLeft},
    {"SpecNumberOfRooms", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Pcs"), 25, aLeft},
    {"AllocatedType", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "AType"), 40, aLeft},
    {"BookedType", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "BType"), 40, aLeft},
    {"CleanStatus", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "CS"), 64, aLeft},
    {"Product", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Product"), 72, aLeft},
    {"RoomLinePrice", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Price"), 70, aRight},
    {"SpecTotalPrice", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Folio bal."), 66, aRight},
    {"DepositumDiff", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Depos.diff."), 66, aRight},
    {"DepositumDiffSub", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Depos.diff.Sub."), 66, aRight},
    {"CreditMax", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Credit Max"), 56, aLeft},
    {"METHODOFPAYMENT", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Payment"), 48, aLeft},
    {"SplitBillName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Split bill"), 72, aLeft},
    {"ReservationType", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Res. type"), 100, aLeft},
    {"ReservationCode", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Res. code"), 60, aLeft},
    {"AltResNo", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Alt.res.no."), 48, aRight},
    {"Allotment", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Allotment"), 64, aLeft},
    {"MarketSegment", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Segment"), 72, aLeft},
    {"PointOfSale", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Point of sale"), 72, aLeft},
    {"GuestType", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Guest type"), 72, aLeft},
    {"PurposeCodeText", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Purpose"), 72, aLeft},
    {"ProjectCodeName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Project"), 100, aLeft},
    {"ResGroupCode", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Gender"), 60, aLeft},
    {"ResGroupName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Serial no."), 60, aLeft},
    {"GroupName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Grp/Arr.name"), 104, aLeft},
    {"GuestEmail", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Mail address"), 128, aLeft},
    {"GuestPhone", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Phone"), 100, aLeft},
    {"GuestCellPhone", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Mobile"), 100, aLeft},
    {"GuestIsSmoker", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Smoker"), 30, aLeft},
    {"CountryCode", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Cty"), 21, aLeft},
    {"PassPortNumber", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Passport no."), 72, aLeft},
    {"KeyPinCode", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Pin code"), 50, aLeft},
    {"HotelShortName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Hotel short name"), 32, aLeft},
    {"LastGuestStay", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Last stay"), 61, aRight},
    {"CreatedDate", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Created"), 100, aRight},
    {"CreatedBy", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Created by"), 110, aLeft},
    {"RoomName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Room name"), 60, aLeft},
    {"RoomDescription", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Room desc."), 60, aLeft},
    {"Breakfast", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "B"), 19, aCentre},
    {"Lunch", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "L"), 19, aCentre},
    {"Dinner", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "D"), 19, aCentre},
    {"BonusCard", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Bonus Card"), 25, aLeft},
    {"Course", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Course"), 72, aLeft},
    {"CourseArrName", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Course arr. name"), 100, aLeft},
    {"Note", QT_TRANSLATE_NOOP("vendrix::TformMultiPurposeNew", "Note"), 250, aLeft},
};

// Finds the entry without regard to case. A field the table does not list gives null, and the
// callers then fall back to left alignment, a width of 64 and the field's own label.
const TColumnText* ColumnText(const QString& AField)
{
    for (const TColumnText& column : kColumns)
        if (AField.compare(QLatin1String(column.Field), Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

// Fields drawn in the note colour. Room and payment method are among them, so this list is not the
// one that decides number formatting.
const QStringList kAmountFields = {QStringLiteral("Room"), QStringLiteral("METHODOFPAYMENT"),
                                   QStringLiteral("SpecTotalPrice"), QStringLiteral("DepositumDiff"),
                                   QStringLiteral("DepositumDiffSub")};
// Fields shown with two decimals in the grid and in the footer; a null stays blank in the grid.
const QStringList kMoneyFields = {QStringLiteral("RoomLinePrice"), QStringLiteral("SpecTotalPrice"),
                                  QStringLiteral("DepositumDiff"), QStringLiteral("DepositumDiffSub")};
const QStringList kDateFields = {QStringLiteral("ArrivalDate"), QStringLiteral("DepartureDate"),
                                 QStringLiteral("LastGuestStay")};
// Fields the footer adds up. The two that are also in kMoneyFields keep their decimals, the others
// are rounded to whole numbers.
const QStringList kSumFields = {QStringLiteral("SpecAdults"),    QStringLiteral("SpecChildren1"),
                                QStringLiteral("SpecChildren2"), QStringLiteral("SpecNumberOfRooms"),
                                QStringLiteral("RoomLinePrice"), QStringLiteral("SpecTotalPrice")};

double MoneyOf(const QVariant& AValue)
{
    if (AValue.metaType() == QMetaType::fromType<TCurrency>())
        return AValue.value<TCurrency>().ToDouble();
    return AValue.toDouble();
}

// Tries the typed values first and then two text forms. A null, empty or unreadable value ends as
// an invalid QDate, which callers test with isValid().
QDate DateOf(const QVariant& AValue)
{
    if (AValue.metaType().id() == QMetaType::QDate)
        return AValue.toDate();
    if (AValue.metaType().id() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    // A stored day ("yyyymmdd") or a date and time as the engine gives it.
    const QString text = AValue.toString().trimmed();
    // Cutting to eight characters lets a stored day with a time behind it pass. A text with
    // dashes, such as yyyy-mm-dd, fails here because its first eight characters are not all
    // digits.
    const QDate day = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    if (day.isValid())
        return day;
    // Ten characters are exactly the day of an ISO text, so in "yyyy-mm-dd hh:mm" the time is cut
    // off before parsing.
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// The name columns and the customer numbers behind their pictures, in the
// order of the pictures.
const struct {
    const char* Name;
    // These number fields are all in kRemoved and so have no column; NameImage reads them from the
    // row set by name.
    const char* Customer;
} kNameFields[] = {{"LastName", "GuestCustomerNumber"},
                   {"CompanyName", "CompanyCustomerNumber"},
                   {"AgencyName", "AgencyCustomerNumber"},
                   {"AgentName", "AgentCustomerNumber"}};

// A name column's customer picture stands at the cell's right edge.
class TNamePictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class first fills the option from the model's roles, picture included; after that
    // just the side of the picture is changed.
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        AOption->decorationPosition = QStyleOptionViewItem::Right;
    }
};

} // namespace

// How the list's rows look: check boxes, status dots, money, dates, the note
// mark, the amount colour and the shading of rooms shared by several persons.
class TMultiPurposeModel : public QIdentityProxyModel {
public:
    // The source is kept as a typed pointer besides being set as the proxy's source, because the
    // methods below read its row set directly.
    TMultiPurposeModel(TRowSetModel* ASource, QObject* AParent) : QIdentityProxyModel(AParent), FSource(ASource)
    {
        setSourceModel(ASource);
    }
    // Set by SetupGridColumns and empty until then. A field named here shows a box instead of its
    // value, ticked when the value is above 0.
    QStringList CheckFields;
    // The pictures of the name columns' customer kinds (guest, company, agency,
    // agent); none without a list.
    const TPictureList* NameImages = nullptr;
    // The index of a name column's picture, by its customer number; -1 when it has none.
    int NameImage(int ARow, const QString& AField) const
    {
        if (!NameImages)
            return -1;
        // The position of the match doubles as the picture's index: a CompanyName cell whose
        // customer number is 12 gives 1, and with customer number 0 it gives -1.
        for (int i = 0; i < int(std::size(kNameFields)); ++i)
            if (AField.compare(QLatin1String(kNameFields[i].Name), Qt::CaseInsensitive) == 0)
                return Value(ARow, QLatin1String(kNameFields[i].Customer)).toInt() > 0 ? i : -1;
        return -1;
    }

    // Columns and row set fields are numbered separately, as removed fields have no column. A
    // column without a field gives an empty name, which matches none of the field tests.
    QString FieldOf(int AColumn) const
    {
        const int field = FSource->FieldOfColumn(AColumn);
        return field < 0 ? QString() : FSource->Rows()->FieldDefs(field).Name;
    }
    // Works by field name, so it also reaches fields that have no column. An unknown field or a
    // row out of range gives an invalid QVariant, whose toInt() is 0.
    QVariant Value(int ARow, const QString& AField) const
    {
        TRowSet* rows = FSource->Rows();
        const int field = rows->FieldIndex(AField);
        if (field < 0 || ARow < 0 || ARow >= rows->RecordCount())
            return {};
        return rows->ValueInRow(ARow, field);
    }
    // Rows of a room line several persons share switch between grey and white
    // with each line; the others keep the normal background.
    void Shade()
    {
        // FShade is indexed by row number, so this has to run again whenever the rows or their
        // order change; otherwise the shades stay with the old positions.
        FShade.clear();
        // No line number is expected to be -1, so the first shared line counts as a change and
        // comes out grey.
        int last = -1;
        bool grey = false;
        // An inactive row set counts as having no rows, and ShadeOf then answers 0 for any row.
        const int count = FSource->Rows()->Active() ? FSource->Rows()->RecordCount() : 0;
        const bool linked = FSource->Rows()->FieldIndex(QStringLiteral("LinkedRes")) >= 0;
        for (int row = 0; row < count; ++row) {
            int shade = 0;
            if (linked && Value(row, QStringLiteral("LinkedRes")).toInt() > 1) {
                const int line = Value(row, QStringLiteral("LineNumber")).toInt();
                // The shade flips only when the line changes. Shared rows with line numbers 5, 5,
                // 7 become 1, 1, 2: grey, grey, white. Rows in between that are not shared neither
                // flip it nor reset it, and the rows of one line must stand together to look
                // alike.
                if (line != last) {
                    grey = !grey;
                    last = line;
                }
                shade = grey ? 1 : 2;
            }
            // Unshared rows add their 0 too, so that entry n belongs to row n.
            FShade << shade;
        }
    }
    // 0 normal, 1 grey, 2 white.
    int ShadeOf(int ARow) const { return FShade.value(ARow, 0); }

    // Reads the values from the row set by field name and passes on to the proxy just what needs
    // no dressing. An invalid QVariant means "nothing special" to the view, which then uses its
    // default.
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        if (!AIndex.isValid())
            return {};
        const QString field = FieldOf(AIndex.column());
        const int row = AIndex.row();
        const bool check = CheckFields.contains(field, Qt::CaseInsensitive);
        switch (ARole) {
        case Qt::DisplayRole: {
            // These cells speak through a box or an icon, so their text is left empty. SearchTyped
            // compares the display text, hence typing finds nothing in such a column.
            if (check || field == QLatin1String("Status") || field == QLatin1String("CleanStatus"))
                return {};
            const QVariant value = Value(row, field);
            // The cell is too narrow for the note and gets a one-letter mark; the tool tip role
            // below gives the full text.
            if (field == QLatin1String("FieldNote"))
                return value.toString().trimmed().isEmpty() ? QString() : QStringLiteral("N");
            // A null price stays blank, which keeps it apart from a real 0.00.
            if (kMoneyFields.contains(field, Qt::CaseInsensitive))
                return value.isNull() ? QString() : QLocale().toString(MoneyOf(value), 'f', 2);
            if (kDateFields.contains(field, Qt::CaseInsensitive)) {
                const QDate date = DateOf(value);
                return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
            }
            return QIdentityProxyModel::data(AIndex, ARole);
        }
        case Qt::CheckStateRole:
            if (check)
                return Value(row, field).toInt() > 0 ? Qt::Checked : Qt::Unchecked;
            // An invalid value, not Unchecked, is what keeps the view from drawing an empty box in
            // ordinary columns.
            return {};
        case Qt::DecorationRole:
            if (field == QLatin1String("Status"))
                return DMStyleRepository().GetStatusIcon(TReservationStatus(Value(row, field).toInt()));
            // Without the null test a missing value would be read as 0 and shown as the cleaning
            // status of that number.
            if (field == QLatin1String("CleanStatus") && !Value(row, field).isNull())
                return DMStyleRepository().GetCleanIcon(TCleaningStatus(Value(row, field).toInt()));
            // An index of 0 or more implies that NameImages is set, since NameImage answers -1
            // without a list.
            if (const int image = NameImage(row, field); image >= 0)
                return NameImages->Picture(image);
            return {};
        case Qt::ForegroundRole:
            if (kAmountFields.contains(field, Qt::CaseInsensitive) || field == QLatin1String("FieldNote"))
                return kNoteColour;
            return {};
        case Qt::FontRole:
            if (field == QLatin1String("FieldNote")) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::BackgroundRole:
            // Shade 0 falls through to the invalid value and keeps the style's background; 2 sets
            // white explicitly, so a shared line shows as such even where the style's background
            // is another colour.
            if (const int shade = ShadeOf(row))
                return shade == 1 ? kShade : QColor(Qt::white);
            return {};
        case Qt::ToolTipRole:
            if (field == QLatin1String("FieldNote"))
                return Value(row, field).toString().trimmed();
            return {};
        case Qt::TextAlignmentRole: {
            const TColumnText* text = ColumnText(field);
            // The alignment comes from kColumns; fields not in the table stand left. The role
            // expects a plain integer, hence the combined flags are converted.
            const TAlign align = text ? text->Align : aLeft;
            return int((align == aRight    ? Qt::AlignRight
                        : align == aCentre ? Qt::AlignHCenter
                                           : Qt::AlignLeft)
                       | Qt::AlignVCenter);
        }
        default:
            return QIdentityProxyModel::data(AIndex, ARole);
        }
    }
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override
    {
        // Cells are not edited in place. A click on a box column goes through CellClicked into
        // FXX, and the new value comes back with the reload.
        Qt::ItemFlags flags = QIdentityProxyModel::flags(AIndex) & ~Qt::ItemIsEditable;
        if (CheckFields.contains(FieldOf(AIndex.column()), Qt::CaseInsensitive))
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

private:
    // Owned by the window, which holds it in FModel; this is a plain pointer.
    TRowSetModel* FSource;
    // One entry for each row as of the last Shade(): 0, 1 or 2.
    QList<int> FShade;
};

// ------------------------------------------------------------------ the window

TformMultiPurposeNew::TformMultiPurposeNew(QWidget* AOwner, const QString& AReportName)
    : TFormOrvanta(AOwner), FBalances(FXX)
{
    setObjectName(QStringLiteral("formMultiPurposeNew"));
    setWindowTitle(TMultiPurposeXX::Title(mpfmNotAssigned));
    FXX.Owner = this;
    // FXX asks its question through this hook. Anything but Yes, closing the box included, counts
    // as a refusal.
    FXX.AskOutOfHouse = [this](const QString& AQuestion) {
        return TDialog::MessageDLGCenter(this, AQuestion, mtWarning, TMsgDlgButtons{mbYes, mbNo}) == mrYes;
    };
    // The hotel the plans show.
    FXX.HotelNumber = TMultiPurposeXX::PlanHotelNumber;
    // A negative hotel number stands for all hotels; there is no customer number to look up then,
    // and -1 is passed on.
    FXX.HotelCustomerNumber = FXX.HotelNumber < 0 ? -1 : THotelSMX::CustomerNumberFromHotelNumber(FXX.HotelNumber);
    // Creates the buttons that the layout, the hotel box and the connections below use, so it has
    // to come first.
    BuildTitleBar();
    // The subscription is by object pointer and is withdrawn in the destructor.
    GetNotificationSMX()->Add(this, {ntKeyCreated, ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});

    // The models are stacked: this one turns the row set into columns, FShown adds the looks and
    // FGroups the group rows, and the grid sees only the last. One column number means the same
    // column in all three, which is why ColumnOf's result can be used on the grid.
    FModel = std::make_unique<TRowSetModel>(&FXX.Rows());
    FShown = new TMultiPurposeModel(FModel.get(), this);
    FGrid = new TMultiPurposeGridView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGroups = new TMultiPurposeGroupModel(FShown, this);
    FGrid->setModel(FGroups);
    // After the view's own reset.
    connect(FGroups, &QAbstractItemModel::modelReset, this, [this] { ShowGroupMarks(); });
    // Dragging a header can change which column comes first, and the tree marks belong in the
    // first one shown.
    connect(FGrid->header(), &QHeaderView::sectionMoved, this, [this] { ShowGroupMarks(); });
    FGrid->setRootIsDecorated(false);
    // The view measures one row and takes its height for the rest, which keeps long lists quick
    // but requires that no row be taller.
    FGrid->setUniformRowHeights(true);
    FGrid->setAlternatingRowColors(false);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->header()->setSectionResizeMode(QHeaderView::Interactive);
    FGrid->header()->setStretchLastSection(false);
    // The filter sees Enter and typed letters before the grid does, which would use them for its
    // own navigation.
    FGrid->installEventFilter(this);
    // A group row's double click (on any of its cells) opens or closes the group only.
    FGrid->setExpandsOnDoubleClick(false);
    connect(FGrid, &QTreeView::doubleClicked, this, [this](const QModelIndex& AIndex) {
        // In a tree view the children hang on the first column, so the index clicked is moved to
        // column 0 before its state is read or set.
        if (FGroups->IsGroup(AIndex))
            FGrid->setExpanded(AIndex.siblingAtColumn(0), !FGrid->isExpanded(AIndex.siblingAtColumn(0)));
        else
            OpenReservation();
    });
    connect(FGrid, &QTreeView::clicked, this, [this](const QModelIndex& AIndex) { CellClicked(AIndex); });
    // Held by the grid as parent, since setItemDelegateForColumn takes no ownership.
    // SetupGridColumns assigns it once the name columns are known.
    FNamePictures = new TNamePictureDelegate(FGrid);
    // A header clicked chooses the column that typing searches.
    FGrid->header()->setSectionsClickable(true);
    // A new column starts a new search text; letters typed for the former column would otherwise
    // be put in front.
    connect(FGrid->header(), &QHeaderView::sectionClicked, this, [this](int AColumn) {
        FSearchColumn = AColumn;
        FSearchText.clear();
    });
    FGrid->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid->header(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& AAt) { HeaderMenu(AAt); });
    // The selection model is created by setModel, so this connection has to come after it and
    // would be lost if another model were set.
    connect(FGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
    // With this policy the context menu consists of the grid's own actions, the ones
    // BuildPopupMenu adds.
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    FFooter = new QLabel(this);
    FFooter->setObjectName(QStringLiteral("lblFooter"));

    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("Panel2"));
    BuildLegend(legend);

    auto* layout = new QVBoxLayout(this);
    // Room above the title bar for the arrangement's caption buttons.
    layout->setContentsMargins(8, 30, 8, 8);
    auto* title = new QWidget(this);
    // The till's variant looks this widget up by its name to add a button; without the name or the
    // horizontal layout that button has no place in the bar.
    title->setObjectName(QStringLiteral("pTitle"));
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{FStatus, FSelectStatuses, FNotes, FNote, FMulti, FMulti2, FUntil,
                                                      FDate, FAll, FShowDepartures})
        titleLayout->addWidget(w);
    titleLayout->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{FHotelBox, FUpdateSaldo, FOutRoom, FMarkAll})
        titleLayout->addWidget(w);
    layout->addWidget(title);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FFooter);
    layout->addWidget(legend);
    resize(1200, 560);
    ApplyModuleColors();
    // Needs FXX.HotelNumber, set above, to choose the right entry.
    FillHotelBox();
    // A replaceable hook: SelectStatusesClick calls whatever is stored here and takes an empty one
    // as "nothing chosen".
    PickStatuses = [this](TReservationStatusSet AChecked, TReservationStatusSet ADefault) {
        return PickInDialog(AChecked, ADefault);
    };

    // The batch is asked for at the click, not now. CreateBatch is virtual, and while this
    // constructor runs a call would reach this class's version instead of the subclass's.
    connect(FOutRoom, &QPushButton::clicked, this, [this] { Batch().OutRoomClick(SelectedNodes()); });

    TUIsetting::TEvents events;
    // FXX resets its control values first and ApplyControls then shows them on the buttons.
    events.OnSetFormComponents = [this] {
        FXX.SetFormComponents();
        ApplyControls();
    };
    events.OnPropSaveMain1ReadProperties = [this](TIniText& ini, const QString& key) { ReadSettings(ini, key); };
    events.OnPropSaveMain1SaveProperties = [this](TIniText& ini, const QString& key) { SaveSettings(ini, key); };
    // Answers false for every widget; the list's buttons and columns are read and written by the
    // two callbacks above.
    events.ComponentFilter = [](QWidget*) { return false; };
    FSetting = new TUIsetting(this, AReportName, false, false, events, false);
}

TformMultiPurposeNew::~TformMultiPurposeNew()
{
    // Withdrawn here so that no later notification can reach a window that is gone.
    GetNotificationSMX()->Remove(this);
}

// True when the user is working in this very list, which keeps a card or key event from being
// taken by several open lists.
bool TformMultiPurposeNew::IsActiveList() const
{
    // An open modal dialog has the user's attention, so the list behind it does not count as
    // active.
    if (!isVisible() || QApplication::activeModalWidget())
        return false;
    // Inside an MDI area isActiveWindow() only tells whether the main window is active, which is
    // the same for all lists in it; the area's active sub-window settles which one it is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            return area->activeSubWindow() == sub && window()->isActiveWindow();
    return isActiveWindow();
}

// A created key leads to a refresh, a card read goes to HandleCardCode. AStop is set only when
// that method took the card and is otherwise left as it came.
void TformMultiPurposeNew::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // Heard only while the list is the active window.
    if (!IsActiveList())
        return;
    if (ANotifyEvent == ntKeyCreated) {
        UpdateScreen(false);
        return;
    }
    // Cards are read for the Roger key system only.
    if (THotelSetupTX::SettingInt(hsKeySystem, FXX.HotelCustomerNumber) != 1)
        return;
    // The cursor follows the start, cancel, done and error events of a reading and decides whether
    // this one is to be handled; the card data is looked at only after its consent.
    if (!FCardReadCursor.Follow(ANotifyEvent))
        return;
    // The pointer carries no type, so the cast relies on the sender passing a QString with the
    // card events. Key events have returned above and never get here.
    const auto* card = static_cast<const QString*>(ACustomData);
    if (!card || card->isEmpty())
        return;
    // The card's code itself stays out of the log.
    Log().Add(letDebug, QStringLiteral("TformMultiPurpose.NotifyHandler"),
              QStringLiteral("TformMultiPurpose.NotifyHandler CardCode: <card of %1 characters>").arg(card->size()));
    if (HandleCardCode(*card))
        AStop = true;
}

void TformMultiPurposeNew::BuildTitleBar()
{
    const auto toggle = [this](const QString& text, const QString& hint, const char* name) {
        auto* b = new QToolButton(this);
        // The object name is also the key under which SaveSettings and ReadSettings keep the
        // button's state; renaming a button makes its stored setting unfindable.
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setCheckable(true);
        return b;
    };
    FStatus = new QLineEdit(this);
    FStatus->setObjectName(QStringLiteral("eStatus"));
    FStatus->setToolTip(tr("Reservation statuses"));
    FStatus->setMaximumWidth(90);
    // The filter checks each typed letter and catches Enter, which starts the search.
    FStatus->installEventFilter(this);
    FSelectStatuses = new QToolButton(this);
    FSelectStatuses->setObjectName(QStringLiteral("sbSelectStatuses"));
    FSelectStatuses->setText(tr("St.:"));
    FSelectStatuses->setToolTip(tr("Reservation statuses"));
    connect(FSelectStatuses, &QToolButton::clicked, this, [this] { SelectStatusesClick(); });
    FNotes = toggle(tr("N"), tr("Show notes"), "sbNotes");
    FNotes->setStyleSheet(QStringLiteral("color: rgb(188, 33, 42); font-weight: bold;"));
    // The toggled signal also fires when ApplyControls changes the button, so the note column
    // follows stored settings and not just clicks. Before the columns exist ColumnOf finds none
    // and nothing happens.
    connect(FNotes, &QToolButton::toggled, this, [this](bool AOn) {
        const int column = ColumnOf(QStringLiteral("Note"));
        if (column >= 0)
            FGrid->setColumnHidden(column, !AOn);
    });
    FNote = new QComboBox(this);
    FNote->setObjectName(QStringLiteral("cbNote"));
    // The position in this list is stored as NoteIndex in the user's settings, so reordering the
    // entries would change what a saved number selects.
    FNote->addItems({tr("Note 1"), tr("Note 2"), tr("Note 3"), tr("All notes"), tr("No notes")});
    FNote->hide();
    FMulti = toggle(tr("M"), QString(), "bbMulti");
    // The clicked signal does not fire for setChecked, so ApplyControls can set this button
    // without starting a refresh. The same holds for the other buttons that refresh.
    connect(FMulti, &QToolButton::clicked, this, [this] { MultiClick(); });
    FMulti2 = toggle(tr("M"), QString(), "bbMulti2");
    FMulti2->hide();
    connect(FMulti2, &QToolButton::clicked, this, [this] { UpdateScreen(true); });
    FUntil = toggle(tr("Until"), QString(), "sbUntil");
    FDate = toggle(tr("Date"), QString(), "sbDate");
    FAll = toggle(tr("All"), QString(), "sbAll");
    for (QToolButton* b : {FUntil, FDate, FAll}) {
        // Makes the three exclude each other within their common parent. ApplyControls has to lift
        // this for a moment to set them freely.
        b->setAutoExclusive(true);
        b->hide();
        connect(b, &QToolButton::clicked, this, [this] { UpdateScreen(true); });
    }
    FShowDepartures = toggle(tr("Show departures"), QString(), "sbShowDepartures");
    FShowDepartures->hide();
    connect(FShowDepartures, &QToolButton::clicked, this, [this] { UpdateScreen(true); });
    FUpdateSaldo = toggle(tr("Upd. total"), QString(), "sbUpdateSaldo");
    connect(FUpdateSaldo, &QToolButton::clicked, this, [this] { UpdateScreen(true); });
    FMarkAll = new QPushButton(tr("&Mark all"), this);
    FMarkAll->setObjectName(QStringLiteral("sbMarkAll"));
    FMarkAll->hide();
    connect(FMarkAll, &QPushButton::clicked, this, [this] { MarkAllClick(); });
    FOutRoom = new QPushButton(tr("Out Room"), this);
    FOutRoom->setObjectName(QStringLiteral("bbOutRoom"));
    FOutRoom->hide();
    FHotelBox = new QComboBox(this);
    FHotelBox->setObjectName(QStringLiteral("HotelBox"));
    FHotelBox->hide();
    // The activated signal comes only from the user's choice, so filling the box or setting its
    // index in code does not load the list.
    connect(FHotelBox, &QComboBox::activated, this, [this] { HotelBoxChanged(); });
}

void TformMultiPurposeNew::BuildLegend(QWidget* AParent)
{
    // The legend goes on in a second row where the window is too narrow for one.
    auto* row = new TFlowLayout(AParent, 8, 2);
    row->setContentsMargins(0, 0, 0, 0);
    const std::pair<TReservationStatus, QString> statuses[] = {
        {rsTentative, tr("Tentative")},      {rsProvisional, tr("Provisional")}, {rsConfirmed, tr("Confirmed")},
        {rsGuaranteed, tr("Guaranteed")},    {rsInhouse, tr("In-house")},        {rsOutOfHouse, tr("Out of house")},
        {rsWaitinglist, tr("Waiting list")}, {rsNoShow, tr("No show")},          {rsCancelled, tr("Cancelled")}};
    for (const auto& [status, text] : statuses) {
        // A sign and its word stay together.
        auto* entry = new QWidget(AParent);
        auto* pair = new QHBoxLayout(entry);
        pair->setContentsMargins(0, 0, 0, 0);
        auto* image = new QLabel(entry);
        // Takes the icons from the same repository call as the Status column, so legend and rows
        // show the same signs.
        image->setPixmap(DMStyleRepository().GetStatusIcon(status).pixmap(14, 14));
        pair->addWidget(image);
        pair->addWidget(new QLabel(text, entry));
        row->addWidget(entry);
    }
    auto* single = new QLabel(tr("Single res."), AParent);
    auto* linked = new QLabel(tr("Linked res."), AParent);
    linked->setAutoFillBackground(true);
    // The two samples show the backgrounds that shared lines take in turn, grey and white.
    linked->setStyleSheet(QStringLiteral("background: rgb(232, 232, 232); padding: 1px 4px;"));
    single->setStyleSheet(QStringLiteral("background: white; padding: 1px 4px;"));
    auto* pnlRes = new QWidget(AParent);
    pnlRes->setObjectName(QStringLiteral("pnlRes"));
    auto* res = new QHBoxLayout(pnlRes);
    res->setContentsMargins(0, 0, 0, 0);
    res->addWidget(single);
    res->addWidget(linked);
    row->addWidget(pnlRes);
}

// ------------------------------------------------------------------ mode and dates

QString TformMultiPurposeNew::ModeSection() const
{
    // The mode's title names the settings section for columns and widths, so each mode keeps its
    // own arrangement.
    return TMultiPurposeXX::Title(FXX.FunctionMode());
}

// Moves the list to another mode in a fixed order: buttons into FXX, FXX's switch, back to the
// buttons, the mode's layout, storing the defaults, then the user's settings on top. No rows are
// read here; that is left to UpdateScreen.
void TformMultiPurposeNew::SetFunctionMode(TMultiPurposeFunctionMode AMode)
{
    // The chosen column belongs to the former mode, whose columns may be numbered differently.
    FSearchColumn = -1;
    ReadControls();
    FXX.SetFunctionMode(AMode);
    ApplyControls();
    // The mode's buttons as laid out are its defaults too.
    LayoutForMode();
    // Read a second time because LayoutForMode may have pressed a date button. StoreDefaults would
    // otherwise keep the state before that, and ReadSettings falls back on those defaults.
    ReadControls();
    FXX.StoreDefaults();
    setWindowTitle(TMultiPurposeXX::Title(AMode));
    // The user's arrangement of the mode, else the defaults just stored.
    FSetting->LoadUserSetting();
}

// Shows the buttons the mode uses. Departure and check-out share most of them; check-out adds
// marking all and, where the setting permits, emptying rooms.
void TformMultiPurposeNew::LayoutForMode()
{
    const TMultiPurposeFunctionMode mode = FXX.FunctionMode();
    const bool departures = mode == mpfmDeparture || mode == mpfmCheckOut;
    const bool vendrix = !THotelSetupTX::SettingBool(hsVendrixDisabled, FXX.HotelCustomerNumber);
    const bool allNotes = THotelSetupTX::SettingBool(hsShowAllNotesInPreview, FXX.HotelCustomerNumber);
    // Exactly one of the two note controls is shown: the toggle, or the box where the hotel
    // previews all notes.
    FNotes->setVisible(!allNotes);
    FNote->setVisible(allNotes);
    FMulti->setVisible(departures);
    if (departures) {
        FMulti->setText(tr("D"));
        FMulti->setToolTip(tr("Show only missing Departures"));
    }
    for (QToolButton* b : {FUntil, FDate, FAll})
        b->setVisible(departures);
    FUpdateSaldo->setVisible(departures && vendrix);
    FMarkAll->setVisible(mode == mpfmCheckOut);
    FOutRoom->setVisible(mode == mpfmCheckOut && vendrix);
    // The departure list starts with "Date" each time the mode is set, whatever was pressed
    // before.
    if (mode == mpfmDeparture)
        FDate->setChecked(true);
    // Sees to it that check-out has one date button down: "Until" is pressed when neither "Date"
    // nor "All" is, while an existing choice stays.
    if (mode == mpfmCheckOut && !FDate->isChecked() && !FAll->isChecked())
        FUntil->setChecked(true);
}

// Copies the widgets into FXX.Controls. Call it before FXX changes the controls; otherwise the
// following ApplyControls would overwrite what the user has just typed or pressed with older
// values.
void TformMultiPurposeNew::ReadControls()
{
    TMultiPurposeXX::TControls& c = FXX.Controls;
    c.Status = FStatus->text();
    c.Notes = FNotes->isChecked();
    c.Multi = FMulti->isChecked();
    c.Multi2 = FMulti2->isChecked();
    c.Until = FUntil->isChecked();
    c.Date = FDate->isChecked();
    c.All = FAll->isChecked();
    c.UpdateSaldo = FUpdateSaldo->isChecked();
    c.ShowDepartures = FShowDepartures->isChecked();
    c.NoteIndex = FNote->currentIndex();
}

// The counterpart of ReadControls. It starts no refresh, as the refreshing buttons listen to
// clicked; only the note button's toggled signal acts here and shows or hides the note column.
void TformMultiPurposeNew::ApplyControls()
{
    const TMultiPurposeXX::TControls& c = FXX.Controls;
    FStatus->setText(c.Status);
    FNotes->setChecked(c.Notes);
    FMulti->setChecked(c.Multi);
    FMulti2->setChecked(c.Multi2);
    // One date button at most is down.
    for (QToolButton* b : {FUntil, FDate, FAll})
        b->setAutoExclusive(false);
    // Qt refuses to uncheck the pressed button of an exclusive set. With exclusiveness lifted, all
    // three can take their stored values, even if all of them are false.
    FUntil->setChecked(c.Until);
    FDate->setChecked(c.Date);
    FAll->setChecked(c.All);
    for (QToolButton* b : {FUntil, FDate, FAll})
        b->setAutoExclusive(true);
    FUpdateSaldo->setChecked(c.UpdateSaldo);
    FShowDepartures->setChecked(c.ShowDepartures);
    FNote->setCurrentIndex(c.NoteIndex);
}

// FXX gets the system date along with the chosen one and may change the controls, which are
// therefore read before and applied after.
void TformMultiPurposeNew::SetShowDate(const QDate& AValue)
{
    ReadControls();
    FXX.SetShowDate(AValue, THotelSetupTX::SystemDateGet());
    ApplyControls();
    UpdateScreen(true);
}

void TformMultiPurposeNew::SetMultiSelect(bool AValue)
{
    // Selecting all does nothing under single selection, so marking all rows takes effect only
    // with this switched on.
    FGrid->setSelectionMode(AValue ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TformMultiPurposeNew::MultiSelect() const
{
    return FGrid->selectionMode() == QAbstractItemView::ExtendedSelection;
}

// Changes the hotel of this list alone: neither the hotel box nor the number shared between the
// lists is touched. A negative number means all hotels.
void TformMultiPurposeNew::SetHotelNumber(int AValue)
{
    FXX.HotelNumber = AValue;
    FXX.HotelCustomerNumber = AValue < 0 ? -1 : THotelSMX::CustomerNumberFromHotelNumber(AValue);
    UpdateScreen(true);
}

TReservationStatusSet TformMultiPurposeNew::ReservationStatusSet() const
{
    return TMultiPurposeXX::StatusesOf(FStatus->text());
}

void TformMultiPurposeNew::SetReservationStatusSet(TReservationStatusSet AValue)
{
    ReadControls();
    FXX.Controls.Status = TMultiPurposeXX::LettersOf(AValue);
    // The statuses have changed, so the "missing" button is brought into line with them;
    // MultiClick goes the other way and lets the button change the statuses.
    FXX.SyncMissingButton();
    ApplyControls();
    UpdateScreen(true);
}

void TformMultiPurposeNew::MultiClick()
{
    // The click has already switched the button, so this reads its new state, from which
    // ApplyMissingButton works.
    ReadControls();
    FXX.ApplyMissingButton();
    ApplyControls();
    UpdateScreen(true);
}

// ------------------------------------------------------------------ refresh

void TformMultiPurposeNew::UpdateScreen(bool AShowSplash)
{
    Q_UNUSED(AShowSplash)
    QElapsedTimer timer;
    // Measures the whole refresh for the caption, so it starts before anything is read.
    timer.start();
    // With all hotels shown no single colour applies. A hotel whose colour is 0 leaves the caption
    // as it is.
    if (FXX.HotelNumber >= 0)
        for (const THotelRow& hotel : THotelSMX::UserHotels())
            if (hotel.HotelNumber == FXX.HotelNumber && hotel.ColourSetting != 0)
                SetCaptionColor(TColor(hotel.ColourSetting));
    // The user's widths and column order are taken from the header before the reload disturbs
    // them; ApplyColumnWidths puts the widths back.
    CaptureColumns();
    ReadControls();
    // Painting stays off until everything is in place, so the half-built states are not seen.
    // Override cursors are stacked by Qt, so the one set next needs exactly one restore at the
    // end.
    FGrid->setUpdatesEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // With the balance view: the meters charged, the balances and deposits read.
    FBalances.UnitName = QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1);
    // Runs after ReadControls, so that the load sees the buttons as they stand on screen;
    // ApplyControls then shows whatever the load left in FXX.Controls.
    FBalances.UpdateTotals();
    ApplyControls();
    FModel->Reload();
    // Right after the reload, since the shades go by row number.
    FShown->Shade();
    // Later refreshes skip this step, which keeps the arrangement the user has made in the
    // meantime.
    if (FXX.FirstLoad || !FColumnsBuilt)
        SetupGridColumns();
    ApplyColumnWidths();
    // Has to follow SetupGridColumns, which sets the visibility of all columns, and precede the
    // footer, which adds up visible columns only.
    ShowBalanceColumns();
    UpdateFooter();
    FUpdated = QTime::currentTime();
    FSpent = timer.elapsed();
    ShowCaption();
    FGrid->setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    // The models' reset has closed the groups, so the next "expand" should open them.
    FExpanded = false;
    // Built on the first refresh because the entries depend on the mode and the hotel, which are
    // known by then.
    if (!FMenuBuilt)
        BuildPopupMenu();
    // Cleared at the end: the column step above tests it, and changeEvent uses it to leave caption
    // and footer alone before the first load.
    FXX.FirstLoad = false;
    UpdateButtons();
}

void TformMultiPurposeNew::ShowBalanceColumns()
{
    const TMultiPurposeBalances::TColumns columns = FBalances.ShowBalanceColumns();
    SetColumnVisible(QStringLiteral("SpecTotalPrice"), columns.SpecTotalPrice);
    // Other modes have removed the deposit columns, so there would be nothing to show.
    if (FXX.FunctionMode() == mpfmArrival) {
        SetColumnVisible(QStringLiteral("DepositumDiff"), columns.DepositumDiff);
        SetColumnVisible(QStringLiteral("DepositumDiffSub"), columns.DepositumDiffSub);
    }
}

// Brings one guest's balance up to date in the loaded rows and redraws them without a full
// refresh. While no balances are shown there is nothing to update and the call returns at once.
void TformMultiPurposeNew::UpdateSaldo(int AReferenceNumber, int AGuestNumber, bool ALocate)
{
    if (!FBalances.BalanceUpdated())
        return;
    FBalances.UpdateSaldo(AReferenceNumber, AGuestNumber, ALocate);
    ShowRows();
}

// The subclass overrides this to supply its till batch; Batch() is the place that calls it.
std::unique_ptr<TMultiPurposeBatch> TformMultiPurposeNew::CreateBatch()
{
    return std::make_unique<TMultiPurposeBatch>(FXX, this);
}

// Creates the batch at first use and sets its hooks once, then hands it the current state on every
// call. Fetch it just before use, because a reference kept for longer holds old button and hotel
// values.
TMultiPurposeBatch& TformMultiPurposeNew::Batch()
{
    if (!FBatch) {
        FBatch = CreateBatch();
        FBatch->BeginProgress = [](const QString&) { QGuiApplication::setOverrideCursor(Qt::WaitCursor); };
        FBatch->EndProgress = [] { QGuiApplication::restoreOverrideCursor(); };
        FBatch->Refresh = [this] { UpdateScreen(true); };
        FBatch->SelectAll = [this] { FGrid->selectAll(); };
    }
    // The button's text is the record of whether all is marked: anything other than "Mark all"
    // means it is. A hidden button counts as not marked.
    FBatch->MarkAll = FMarkAll->isVisible() && FMarkAll->text() != tr("&Mark all");
    // The box's data is the hotel number, -1 for all hotels, and -1 also stands for a hidden box.
    FBatch->SelectedHotel = FHotelBox->isVisible() ? FHotelBox->currentData().toInt() : -1;
    FBatch->BalanceUpdated = FBalances.BalanceUpdated();
    return *FBatch;
}

QList<TSelectedNode> TformMultiPurposeNew::SelectedNodes() const
{
    QList<TSelectedNode> nodes;
    // The method is const to its callers but moves the row set's current record, hence the cast.
    // Whoever needs a certain record afterwards must call MakeCurrent again.
    auto* self = const_cast<TformMultiPurposeNew*>(this);
    const auto record = [self](int ARecord) {
        // The record number is read after the move. A row that cannot be made current yields a
        // default node, and the IsGroup() tests below leave out nodes without a record.
        return self->MakeCurrent(ARecord) ? TSelectedNode{self->FXX.Rows().RecNo(), {}} : TSelectedNode{};
    };
    QModelIndexList selected = FGrid->selectionModel()->selectedRows();
    // With nothing selected the current row stands in, so a menu command works right after moving
    // with the keys.
    if (selected.isEmpty() && FGrid->currentIndex().isValid())
        selected << FGrid->currentIndex();
    // A group row walks its rows; its rows selected as well are walked once.
    const auto place = [](const QModelIndex& AIndex) {
        // Builds the sort key as top row and position below it. The group in row 2 gets (2, 0),
        // its first row (2, 1) and the next group (3, 0), so a group comes before its own rows and
        // the result follows the screen, not the order of clicking.
        return AIndex.parent().isValid() ? std::pair(AIndex.parent().row(), AIndex.row() + 1)
                                         : std::pair(AIndex.row(), 0);
    };
    std::sort(selected.begin(), selected.end(),
              [&place](const QModelIndex& A, const QModelIndex& B) { return place(A) < place(B); });
    for (const QModelIndex& index : selected) {
        if (FGroups->IsGroup(index)) {
            TSelectedNode group;
            // Takes the group's records from the model, so those of a closed group are included.
            for (const int row : FGroups->RecordsOf(index))
                if (const TSelectedNode node = record(row); !node.IsGroup())
                    group.Children << node;
            nodes << group;
        } else if (!index.parent().isValid() || !FGrid->selectionModel()->isSelected(index.parent())) {
            // Reached for a row without a group, or one whose group is not selected itself; the
            // condition above skips the others, which the group has already brought in.
            if (const TSelectedNode node = record(FGroups->RecordOf(index)); !node.IsGroup())
                nodes << node;
        }
    }
    return nodes;
}

void TformMultiPurposeNew::BuildPopupMenu()
{
    FMenuBuilt = true;
    // The actions come as a copy of the list, so removing them from the grid does not disturb the
    // loop.
    for (QAction* action : FGrid->actions()) {
        FGrid->removeAction(action);
        action->deleteLater();
    }
    FMenu.clear();
    const TMultiPurposeMenuConditions conditions = TMultiPurposeMenuConditions::Current(FXX.HotelCustomerNumber);
    // The namespace is needed because this method has the same name and hides the free function,
    // which returns the entries for the mode and the user's rights.
    for (const int index : vendrix::BuildPopupMenu(FXX.FunctionMode(), conditions)) {
        auto* action = new QAction(TMultiPurposeKL::MenuText(index), FGrid);
        if (index == mpmSeparator) {
            action->setSeparator(true);
        } else {
            // Separators stay out of FMenu, so MenuAction finds real entries only.
            action->setObjectName(QStringLiteral("miMultiPurpose%1").arg(index));
            FMenu.insert(index, action);
            connect(action, &QAction::triggered, this, [this, index] {
                // The right is asked again: it may have changed since the menu was made.
                if (MultiPurposeMenuRight(index, TMultiPurposeMenuConditions::Current(FXX.HotelCustomerNumber).Access))
                    RunMenuItem(index);
            });
        }
        FGrid->addAction(action);
    }
}

QAction* TformMultiPurposeNew::MenuAction(int AIndex) const
{
    // Null when the entry is not in the menu of this mode or the menu has not been built yet.
    return FMenu.value(AIndex, nullptr);
}

// Entries that do one thing to each selected guest are looked up in the table and run by the batch
// as a traverse mode; the rest have a case of their own. A new entry of the first kind needs a
// table line and no case.
void TformMultiPurposeNew::RunMenuItem(int AIndex)
{
    // Taken before anything runs, since an action may refresh the list and so lose the selection.
    const QList<TSelectedNode> selection = SelectedNodes();
    TMultiPurposeBatch& batch = Batch();
    static const QHash<int, TTraverseMode> modes = {{mpmNewPinCode, tmNewPinCode},
                                                    {mpmCopyOfKey, tmMakeKeyCopy},
                                                    {mpmRemoveKey, tmRemoveKey},
                                                    {mpmDeactivateKey, tmDeactivateKey},
                                                    {mpmActivateKey, tmActivateKey},
                                                    {mpmPayTVMessages, tmSendPTV},
                                                    {mpmOpenTelephone, tmOpenTelephone},
                                                    {mpmCloseTelephone, tmCloseTelephone},
                                                    {mpmOpenPayTV, tmOpenPayTV},
                                                    {mpmClosePayTV, tmClosePayTV},
                                                    {mpmOpenClose, tmAdvancedInterface},
                                                    {mpmOpenInternet, tmOpenFirstSpot},
                                                    {mpmModifyInternet, tmModifyFirstSpot},
                                                    {mpmCloseInternet, tmCloseFirstSpot},
                                                    {mpmCampingCard, tmCheckInCampingCard},
                                                    {mpmSetLock, tmSetLock},
                                                    {mpmRemoveLock, tmUnsetLock},
                                                    {mpmCourseCertificate, tmPrintCourseCertificate}};
    if (const auto mode = modes.constFind(AIndex); mode != modes.cend()) {
        batch.RunMode(selection, *mode);
        return;
    }
    switch (AIndex) {
    case mpmChange:
        OpenReservation();
        break;
    case mpmChangeMainRes:
        OpenMainReservation();
        break;
    case mpmCheckOut:
        // With an empty selection there is nobody to check out, so the hook is not called.
        if (!selection.isEmpty())
            CheckOutSelection();
        break;
    case mpmEditNote:
        EditNoteClick();
        break;
    case mpmCustomizeColumns:
        CustomizeColumnsClick();
        break;
    case mpmFullExpand:
        FullExpandClick();
        break;
    case mpmMakeNewKey:
        batch.MakeKeyNewClick(selection);
        break;
    case mpmFlushRogerQueue:
        batch.FlushRogerKeyQueueClick();
        break;
    case mpmListKey:
        batch.ListKeyClick(selection);
        break;
    case mpmCopy:
        // Besides the selection the copy gets the number of the current record, or -1 when the
        // cursor is on no usable row. MakeCurrent must run before RecNo() for the number to be
        // right.
        batch.CopyClick(selection, MakeCurrent(RecordOf(FGrid->currentIndex())) ? FXX.Rows().RecNo() : -1);
        break;
    case mpmManageCards:
        batch.ManageCardsClick(selection);
        break;
    case mpmSwipeCard:
        batch.SwipeCardClick(selection);
        break;
    case mpmPrecharge:
        batch.PrechargeClick(selection);
        break;
    case mpmPrintTickets:
        batch.PrintTicketsClick(selection);
        break;
    default:
        // Entries this list has no action for.
        break;
    }
}

void TformMultiPurposeNew::ShowCaption()
{
    // All hotels are meant only when the first entry is chosen and carries a negative number;
    // where that entry is not offered, the first one is an ordinary hotel.
    const bool allHotels = FHotelBox->isVisible() && FHotelBox->currentIndex() == 0
                           && FHotelBox->currentData().toInt() < 0;
    const QString hotelPart = TMultiPurposeXX::HotelPart(FHotelBox->isVisible(), allHotels, FHotelBox->currentText());
    TLoginSMX* login = GetLoginSMX();
    setWindowTitle(FXX.Caption(hotelPart, FUpdated, FSpent, login && login->IsMasterLogin()));
}

bool TformMultiPurposeNew::DeleteReservationFromDataSet(int AReferenceNumber, int AGuestNumber)
{
    CaptureColumns();
    const bool deleted = FXX.DeleteReservationFromDataSet(AReferenceNumber, AGuestNumber);
    // The rows are redrawn only if one was taken out; the caller learns from the result whether
    // the guest was in the list.
    if (deleted)
        ShowRows();
    return deleted;
}

void TformMultiPurposeNew::ShowRows()
{
    // A light refresh for rows already changed in memory: the same sequence as in UpdateScreen,
    // but without loading, column setup or menu. Capturing first keeps the user's widths, and
    // shading has to follow the reload.
    CaptureColumns();
    FModel->Reload();
    FShown->Shade();
    ApplyColumnWidths();
    UpdateFooter();
}

// ------------------------------------------------------------------ columns

int TformMultiPurposeNew::ColumnOf(const QString& AField) const
{
    // Negative when the field has no column, be it unknown or removed, so the result needs a test
    // before it is used on the grid.
    return FModel->ColumnOfField(FXX.Rows().FieldIndex(AField));
}

// Decides which fields become columns, then their captions, boxes, pictures, order, visibility and
// sorting. A removed field is out for good; a hidden one stays in the chooser. The user's
// arrangement in FVisible overrides the defaults wherever it exists.
void TformMultiPurposeNew::SetupGridColumns()
{
    TRowSet& rows = FXX.Rows();
    // Before the first load there are no fields. FColumnsBuilt stays false, so the next
    // UpdateScreen tries again.
    if (rows.FieldCount() == 0)
        return;
    const TMultiPurposeFunctionMode mode = FXX.FunctionMode();
    const TModeColumns modeColumns = ModeColumns(mode);
    const int hotel = FXX.HotelCustomerNumber;
    const auto setting = [hotel](TSetting ASetting) { return THotelSetupTX::SettingBool(ASetting, hotel); };
    QStringList removed = kRemoved + modeColumns.Removed;
    if (!setting(hsEnableReservationGroup))
        removed << QStringLiteral("ResGroupCode");
    if (!setting(hsEnableGroupingOfReservations))
        removed << QStringLiteral("ResGroupName");
    // The three meal columns are left only where the patient hotel setting is on and the list is
    // the check-out list.
    if (!setting(hsPatientHotel) || mode != mpfmCheckOut)
        removed << QStringLiteral("Breakfast") << QStringLiteral("Lunch") << QStringLiteral("Dinner");
    // Users of several hotels see the hotel again.
    TLoginSMX* login = GetLoginSMX();
    if (THotelSMX::UserHotels().size() >= 2 || (login && login->IsMasterLogin()))
        removed.removeAll(QStringLiteral("HotelNumber"));
    QStringList hidden = kHidden + modeColumns.Hidden;
    // Here the pin code is merely taken off the hidden list, so it shows at first, but a stored
    // arrangement can still leave it out.
    if (mode == mpfmInhouse && THotelSetupTX::SettingBool(hsEnableDigitalCheckInOut, hotel))
        hidden.removeAll(QStringLiteral("KeyPinCode"));
    FChooser.clear();
    for (int i = 0; i < rows.FieldCount(); ++i) {
        TFieldDef& field = rows.FieldDefs(i);
        // Has to be set before the reload below, which makes the columns from the visible fields.
        // Removed fields stay in the row set, where sorting, shading and pictures go on reading
        // them.
        field.Visible = !removed.contains(field.Name, Qt::CaseInsensitive);
        if (!field.Visible)
            continue;
        FChooser << field.Name;
        if (const TColumnText* text = ColumnText(field.Name))
            // The lock column has a picture, no caption.
            field.DisplayLabel = *text->Caption
                                     ? QCoreApplication::translate("vendrix::TformMultiPurposeNew", text->Caption)
                                     : QStringLiteral(" ");
    }
    FModel->Reload();
    QStringList checks = {QStringLiteral("AllocationLocked"), QStringLiteral("Breakfast"), QStringLiteral("Lunch"),
                          QStringLiteral("Dinner")};
    // With this setting on, the key column shows its value as text instead of a box.
    if (!setting(hsIsRidIzavud))
        checks << QStringLiteral("RoomKey");
    FShown->CheckFields = checks;
    FShown->NameImages = NameImageList();
    // Clears the delegates first, because after the reload a column number may belong to another
    // field.
    for (int column = 0; column < FShown->columnCount(); ++column)
        FGrid->setItemDelegateForColumn(column, nullptr);
    if (FShown->NameImages)
        for (const auto& name : kNameFields)
            if (const int column = ColumnOf(QLatin1String(name.Name)); column >= 0)
                FGrid->setItemDelegateForColumn(column, FNamePictures);
    // The columns in the list's order; those it does not name after them.
    QHeaderView* header = FGrid->header();
    // Counts the places already settled from the left. A column found is moved to that place from
    // further right, so the ones before it are not disturbed; a field without a column uses up no
    // place.
    int visual = 0;
    for (const TColumnText& text : kColumns) {
        const int column = ColumnOf(QString::fromLatin1(text.Field));
        if (column >= 0)
            header->moveSection(header->visualIndex(column), visual++);
    }
    for (const QString& field : FChooser) {
        const int column = ColumnOf(field);
        // An empty FVisible means that no arrangement is known, and the default hidden list
        // decides; otherwise exactly the fields it names are shown.
        const bool shown = FVisible.isEmpty() ? !hidden.contains(field, Qt::CaseInsensitive)
                                              : FVisible.contains(field, Qt::CaseInsensitive);
        FGrid->setColumnHidden(column, !shown);
    }
    // FVisible is in screen order, so a second pass moves its columns to the front in that order.
    // Hidden ones end up behind them.
    if (!FVisible.isEmpty()) {
        visual = 0;
        for (const QString& field : FVisible) {
            const int column = ColumnOf(field);
            if (column >= 0)
                header->moveSection(header->visualIndex(column), visual++);
        }
    }
    // Set last, because the note column obeys the note button and not the stored arrangement.
    const int note = ColumnOf(QStringLiteral("Note"));
    if (note >= 0)
        FGrid->setColumnHidden(note, !FNotes->isChecked());
    // Sorted as the mode lists its guests.
    QString sort;
    // Fields the rows lack are skipped. Without LineNumber,
    // "ReferenceNumber;LineNumber;GuestNumber" becomes "ReferenceNumber;GuestNumber"; with none of
    // them present no index is made.
    for (const QString& field : modeColumns.Sort)
        if (rows.FieldIndex(field) >= 0)
            sort += (sort.isEmpty() ? QString() : QStringLiteral(";")) + field;
    if (!sort.isEmpty()) {
        rows.AddIndex(QStringLiteral("ModeOrder"), sort);
        rows.SetIndexName(QStringLiteral("ModeOrder"));
        // The index has changed the order of the records, so the models read them again and the
        // shades, which go by row number, are worked out anew.
        FModel->Reload();
        FShown->Shade();
    }
    // From here on the header holds real widths and places, and CaptureColumns may read it.
    FColumnsBuilt = true;
}

void TformMultiPurposeNew::ApplyColumnWidths()
{
    QHeaderView* header = FGrid->header();
    for (int column = 0; column < FModel->columnCount(); ++column) {
        const QString field = FShown->FieldOf(column);
        // The size hint below is asked for through the base class because QTreeView makes its own
        // version protected.
        const TColumnText* text = ColumnText(field);
        // Never narrower than its caption at the user's font.
        const int width = FWidths.value(field,
                                        std::max({text ? text->Width : 64, header->sectionSizeHint(column),
                                                  static_cast<QAbstractItemView*>(FGrid)->sizeHintForColumn(column)}));
        // A width the user has set goes before the computed one, but not below 16: a stored 8 is
        // accepted by ReadSettings and becomes 16 here.
        header->resizeSection(column, qMax(width, 16));
    }
}

void TformMultiPurposeNew::CaptureColumns()
{
    // Before the columns are set up the header has only its own defaults, which would replace the
    // user's stored widths.
    if (!FColumnsBuilt || FModel->columnCount() == 0)
        return;
    FVisible = VisibleColumns();
    QHeaderView* header = FGrid->header();
    // A hidden section reports a size of 0, so it is skipped and keeps the width it last had.
    for (int column = 0; column < FModel->columnCount(); ++column)
        if (!header->isSectionHidden(column))
            FWidths[FShown->FieldOf(column)] = header->sectionSize(column);
}

QStringList TformMultiPurposeNew::VisibleColumns() const
{
    QStringList fields;
    QHeaderView* header = FGrid->header();
    // Walks the places on screen, not the column numbers, because the result also serves as the
    // order in FVisible.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            fields << FShown->FieldOf(column);
    }
    return fields;
}

void TformMultiPurposeNew::SetColumnVisible(const QString& AField, bool AVisible)
{
    const int column = ColumnOf(AField);
    // Fields outside the chooser are ignored, so a caller cannot bring back a column that the mode
    // has removed.
    if (column >= 0 && FChooser.contains(AField, Qt::CaseInsensitive))
        FGrid->setColumnHidden(column, !AVisible);
}

void TformMultiPurposeNew::UpdateFooter()
{
    TRowSet& rows = FXX.Rows();
    if (!rows.Active()) {
        FFooter->setText(QString());
        return;
    }
    QStringList parts{tr("Rows: %1").arg(rows.RecordCount())};
    for (const QString& field : kSumFields) {
        const int index = rows.FieldIndex(field);
        const int column = ColumnOf(field);
        // Only columns on screen are added up, which is why hiding or showing one in the chooser
        // calls this method again.
        if (index < 0 || column < 0 || FGrid->isColumnHidden(column))
            continue;
        double sum = 0;
        // Runs over all records, those in closed groups included; a null adds 0.
        for (int row = 0; row < rows.RecordCount(); ++row)
            sum += MoneyOf(rows.ValueInRow(row, index));
        const bool money = kMoneyFields.contains(field);
        const TColumnText* text = ColumnText(field);
        const QString caption = text ? QCoreApplication::translate("vendrix::TformMultiPurposeNew", text->Caption)
                                     : rows.FieldDefs(index).DisplayLabel;
        // Ten adults give "Ad.: 10", while money keeps two decimals in the user's locale. Rounding
        // the count removes what the double may carry.
        parts << QStringLiteral("%1: %2").arg(caption,
                                              money ? QLocale().toString(sum, 'f', 2) : QString::number(qRound(sum)));
    }
    FFooter->setText(parts.join(QStringLiteral("   ")));
}

// ------------------------------------------------------------------ settings

void TformMultiPurposeNew::SaveSettings(TIniText& AIni, const QString& AKey) const
{
    // The method is const for its caller; the cast lets it take over the header's present state
    // before writing it.
    auto* self = const_cast<TformMultiPurposeNew*>(this);
    self->CaptureColumns();
    const QString section = ModeSection();
    // If the columns were never set up, nothing is written for them and the stored arrangement
    // survives. Columns go under the mode's section, the buttons below under the form's key.
    if (FColumnsBuilt) {
        TColumnLayout::WriteVisibleColumns(AIni, section, FVisible);
        QStringList widths;
        for (auto it = FWidths.cbegin(); it != FWidths.cend(); ++it)
            widths << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        // The entries look like "Room:60" and are joined by commas. Sorting them makes equal
        // widths always give the same text, whatever order the container yields.
        widths.sort();
        AIni.WriteString(section, QStringLiteral("Widths"), widths.join(QLatin1Char(',')));
    }
    // The pressed state is stored under each button's object name; the status text is not among
    // the stored values.
    for (QToolButton* b : {FShowDepartures, FNotes, FMulti, FMulti2, FUntil, FDate, FAll, FUpdateSaldo})
        AIni.WriteBool(AKey, b->objectName(), b->isChecked());
    AIni.WriteInteger(AKey, FNote->objectName(), FNote->currentIndex());
}

void TformMultiPurposeNew::ReadSettings(const TIniText& AIni, const QString& AKey)
{
    // Without a mode there is neither a section to read from nor a set of defaults worth falling
    // back on.
    if (FXX.FunctionMode() == mpfmNotAssigned)
        return;
    // Looks for the first section that exists: the given key, then the two fixed names in turn.
    // The test is repeated before each step, so a key that is found is kept; if even the last is
    // absent, the settings stay as they are.
    QString key = AKey;
    for (const QString& other : {QStringLiteral("FormMultiPurposeNew"), QStringLiteral("FormMultiPurpose")})
        if (!AIni.SectionExists(key))
            key = other;
    if (!AIni.SectionExists(key))
        return;
    const QString section = ModeSection();
    // An empty result means no stored arrangement, and SetupGridColumns then goes by its default
    // lists.
    FVisible = TColumnLayout::ReadVisibleColumns(AIni, section);
    FWidths.clear();
    for (const QString& entry :
         AIni.ReadString(section, QStringLiteral("Widths")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Takes the part after the colon: "Room:60" gives 60. An entry without a number, or with
        // one below 8, is dropped, and the column gets its computed width.
        const int width = entry.section(QLatin1Char(':'), 1, 1).toInt(&ok);
        if (ok && width >= 8)
            FWidths[entry.section(QLatin1Char(':'), 0, 0)] = width;
    }
    TMultiPurposeXX::TControls& c = FXX.Controls;
    // StoreDefaults filled these when the mode was set, so a button missing from the settings gets
    // the mode's own state.
    const TMultiPurposeXX::TControls& d = FXX.Defaults;
    c.ShowDepartures = AIni.ReadBool(key, FShowDepartures->objectName(), d.ShowDepartures);
    c.Notes = AIni.ReadBool(key, FNotes->objectName(), d.Notes);
    c.Multi = AIni.ReadBool(key, FMulti->objectName(), d.Multi);
    c.Multi2 = AIni.ReadBool(key, FMulti2->objectName(), d.Multi2);
    c.Until = AIni.ReadBool(key, FUntil->objectName(), d.Until);
    c.Date = AIni.ReadBool(key, FDate->objectName(), d.Date);
    c.All = AIni.ReadBool(key, FAll->objectName(), d.All);
    c.UpdateSaldo = AIni.ReadBool(key, FUpdateSaldo->objectName(), d.UpdateSaldo);
    if (FNote->isVisible())
        c.NoteIndex = AIni.ReadInteger(key, FNote->objectName(), d.NoteIndex);
    // The statuses are not stored, so just an empty text is filled from the defaults; one already
    // set stays.
    if (c.Status.isEmpty())
        c.Status = d.Status;
    ApplyControls();
    // Columns already on screen are rearranged at once; otherwise the first UpdateScreen does it
    // with the values read here.
    if (FColumnsBuilt)
        SetupGridColumns();
}

void TformMultiPurposeNew::closeEvent(QCloseEvent* AEvent)
{
    // Controls and settings are saved before the base class handles the closing, while the widgets
    // still show the user's last state.
    ReadControls();
    FSetting->SaveUserSetting();
    TFormOrvanta::closeEvent(AEvent);
}

// ------------------------------------------------------------------ hotel box

void TformMultiPurposeNew::FillHotelBox()
{
    FHotelBox->clear();
    const QList<THotelRow> hotels = THotelSMX::UserHotels();
    TLoginSMX* login = GetLoginSMX();
    // The box was created hidden and stays so here. The other methods test its visibility and then
    // work with the one hotel in FXX.
    if (hotels.size() < 2 || !login || !login->SignedIn() || login->UserGroup() == ugUser)
        return;
    if (THotelSMX::ShowAllInHotelList())
        FHotelBox->addItem(tr("All hotels"), -1);
    for (const THotelRow& hotel : hotels)
        FHotelBox->addItem(QStringLiteral("%1 (%2)").arg(hotel.Name).arg(hotel.HotelNumber), hotel.HotelNumber);
    // A hotel that is not in the box gives -1, which becomes the first entry.
    FHotelBox->setCurrentIndex(qMax(0, FHotelBox->findData(FXX.HotelNumber)));
    // Only for those who may work in the reception.
    FHotelBox->setVisible(login->HasAccess(afExecBooking, 40) == alReadWrite);
}

void TformMultiPurposeNew::HotelBoxChanged()
{
    if (FHotelBox->currentIndex() < 0)
        return;
    const int hotel = FHotelBox->currentData().toInt();
    // The selected rows belong to the former hotel, so an action must not find them still
    // selected.
    if (hotel != FXX.HotelNumber)
        FGrid->clearSelection();
    FXX.HotelNumber = hotel;
    // Shared by all lists, so another one can take over this hotel when it is activated.
    TMultiPurposeXX::PlanHotelNumber = hotel;
    FXX.HotelCustomerNumber = hotel < 0 ? -1 : THotelSMX::CustomerNumberFromHotelNumber(hotel);
    // Where the setting asks for it, loading all hotels or a whole period waits for the user's own
    // refresh. The new hotel is already stored by then and applies to the next one.
    if (THotelSetupTX::SettingBool(hsManualRefreshOnDateInterval, FXX.HotelCustomerNumber)
        && (hotel < 0 || FXX.IsPeriod()))
        return;
    UpdateScreen(true);
}

void TformMultiPurposeNew::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // The texts the list makes itself follow the language.
    if (AEvent->type() == QEvent::LanguageChange && !FXX.FirstLoad) {
        UpdateFooter();
        ShowCaption();
        return;
    }
    // Activation forgets the column chosen for typing.
    if (AEvent->type() == QEvent::ActivationChange && isActiveWindow())
        FSearchColumn = -1;
    if (AEvent->type() != QEvent::ActivationChange || !FHotelBox->isVisible())
        return;
    if (isActiveWindow()) {
        // On activation the list takes over the hotel last chosen elsewhere, if the box offers it,
        // and reloads only where the setting says so. On losing activation the branch below
        // publishes this list's own hotel.
        const int at = FHotelBox->findData(TMultiPurposeXX::PlanHotelNumber);
        if (at >= 0 && FHotelBox->currentData().toInt() != TMultiPurposeXX::PlanHotelNumber) {
            FHotelBox->setCurrentIndex(at);
            FXX.HotelNumber = TMultiPurposeXX::PlanHotelNumber;
            FXX.HotelCustomerNumber = FXX.HotelNumber < 0 ? -1
                                                          : THotelSMX::CustomerNumberFromHotelNumber(FXX.HotelNumber);
            if (THotelSetupTX::SettingBool(hsCentralBookingRefreshPlansOnActivate, FXX.HotelCustomerNumber))
                UpdateScreen(true);
        }
    } else
        TMultiPurposeXX::PlanHotelNumber = FHotelBox->currentIndex() < 0 ? -1 : FHotelBox->currentData().toInt();
}

// ------------------------------------------------------------------ keys, clicks and the menu

bool TformMultiPurposeNew::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FStatus && AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter applies the typed letters: they go into FXX, the "missing" button is matched
            // to them and the list is loaded. Returning true keeps the key from the edit.
            ReadControls();
            FXX.SyncMissingButton();
            ApplyControls();
            UpdateScreen(true);
            return true;
        }
        const QString text = key->text();
        // Characters up to 31 are control keys, such as Backspace with 8, and pass on to the edit.
        // Printable ones are handled here whether or not they are accepted.
        if (text.size() == 1 && text.at(0).unicode() > 31) {
            // Given the present text and the typed character, this answers with the letter to
            // insert, or a null character when the key is to be ignored.
            const QChar letter = TMultiPurposeXX::TypedStatusKey(FStatus->text(), text.at(0));
            if (!letter.isNull())
                FStatus->insert(QString(letter));
            return true;
        }
    }
    // Leaving the field only matches the "missing" button to the text; the list is not loaded, and
    // the event goes on to the edit.
    if (AWatched == FStatus && AEvent->type() == QEvent::FocusOut) {
        ReadControls();
        FXX.SyncMissingButton();
        FMulti->setChecked(FXX.Controls.Multi);
    }
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        auto* press = static_cast<QKeyEvent*>(AEvent);
        const int key = press->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter does the same as a double click: a group opens or closes, a guest's
            // reservation is opened.
            if (const QModelIndex at = FGrid->currentIndex(); FGroups->IsGroup(at))
                FGrid->setExpanded(at.siblingAtColumn(0), !FGrid->isExpanded(at.siblingAtColumn(0)));
            else
                OpenReservation();
            return true;
        }
        // Typing searches the column whose header was clicked.
        const QString text = press->text();
        // Combinations with Ctrl or Alt stay free for shortcuts. While no header has been clicked
        // the key goes to the grid's own search.
        if (FSearchColumn >= 0 && text.size() == 1 && text.at(0).isPrint()
            && !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            SearchTyped(text);
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

void TformMultiPurposeNew::SearchTyped(const QString& AText)
{
    // Keys typed in quick succession make one search text.
    if (!FSearchTyped.isValid() || FSearchTyped.elapsed() > QApplication::keyboardInputInterval())
        FSearchText.clear();
    // Restarted at each key, so the pause between two letters counts and not the time since the
    // first. "a" and "n" typed quickly look for "an"; after a pause "n" is looked for by itself.
    FSearchTyped.start();
    FSearchText += AText;
    // The rows in the grid's order, those of a collapsed group too.
    const auto search = [this](const QModelIndex& AParent) {
        for (int row = 0; row < FGroups->rowCount(AParent); ++row) {
            const QModelIndex at = FGroups->index(row, FSearchColumn, AParent);
            // The search begins at the top each time and takes the first cell whose shown text
            // starts with the typed letters. Group rows are passed over, and without a match the
            // current row stays.
            if (!FGroups->IsGroup(at) && at.data().toString().startsWith(FSearchText, Qt::CaseInsensitive)) {
                FGrid->setCurrentIndex(at);
                // Scrolling to a row also opens its group if that was closed, so the match can be
                // seen.
                FGrid->scrollTo(at);
                return true;
            }
        }
        return false;
    };
    if (!FGroups->Grouped()) {
        search({});
        return;
    }
    // Stops at the first group with a match, so that just one row becomes current.
    for (int group = 0; group < FGroups->rowCount(); ++group)
        if (search(FGroups->index(group, 0)))
            return;
}

// Moves the row set to the given record, counted from 0, so five records allow 0 to 4. On false
// the former record is still current, so a caller must not read fields then.
bool TformMultiPurposeNew::MakeCurrent(int ARecord)
{
    TRowSet& rows = FXX.Rows();
    if (!rows.Active() || ARecord < 0 || ARecord >= rows.RecordCount())
        return false;
    rows.SetRecNo(ARecord);
    return true;
}

int TformMultiPurposeNew::RecordOf(const QModelIndex& AIndex) const
{
    return FGroups->RecordOf(AIndex);
}

// A negative column ends the grouping, as HeaderMenu does when the entry is unticked. The groups
// count as closed afterwards.
void TformMultiPurposeNew::GroupByColumn(int AColumn)
{
    FGroups->SetGroupColumn(AColumn);
    FExpanded = false;
}

int TformMultiPurposeNew::GroupColumn() const
{
    return FGroups->GroupColumn();
}

void TformMultiPurposeNew::ShowGroupMarks()
{
    FGrid->setRootIsDecorated(FGroups->Grouped());
    // Room left for the status dots of the rows under a group.
    FGrid->setIndentation(FGroups->Grouped() ? 14 : 20);
    // The tree's marks in the first column shown.
    QHeaderView* header = FGrid->header();
    // Goes by place on screen and skips hidden columns, because the logical first column may be
    // elsewhere or out of sight.
    for (int visual = 0; visual < header->count(); ++visual)
        if (const int column = header->logicalIndex(visual); !header->isSectionHidden(column)) {
            FGrid->setTreePosition(column);
            break;
        }
}

void TformMultiPurposeNew::HeaderMenu(const QPoint& AAt)
{
    const int column = FGrid->header()->logicalIndexAt(AAt);
    if (column < 0)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmHeader"));
    // The menu is opened without waiting, so it has to outlive this method and deletes itself when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* group = menu->addAction(tr("&Group by this column"));
    group->setObjectName(QStringLiteral("actGroupBy"));
    group->setCheckable(true);
    group->setChecked(FGroups->GroupColumn() == column);
    // The column number is kept by value for the moment of the click; unticking passes -1 and
    // ungroups.
    connect(group, &QAction::toggled, this, [this, column](bool AOn) { GroupByColumn(AOn ? column : -1); });
    menu->popup(FGrid->header()->viewport()->mapToGlobal(AAt));
}

// Handles the columns that change with a click: the lock, the room key and the three meals. A
// click elsewhere only selects. FXX works on the current record, which is why the clicked row is
// made current first.
void TformMultiPurposeNew::CellClicked(const QModelIndex& AIndex)
{
    if (!AIndex.isValid() || !MakeCurrent(RecordOf(AIndex)))
        return;
    const QString field = FShown->FieldOf(AIndex.column());
    if (field.compare(QLatin1String("AllocationLocked"), Qt::CaseInsensitive) == 0)
        FXX.SetAllocationLock();
    else if (field.compare(QLatin1String("RoomKey"), Qt::CaseInsensitive) == 0)
        FXX.ToggleRoomKeyCell();
    else if (field == QLatin1String("Breakfast"))
        FXX.ToggleMeal(mmBreakfast, QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1));
    else if (field == QLatin1String("Lunch"))
        FXX.ToggleMeal(mmLunch, QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1));
    else if (field == QLatin1String("Dinner"))
        FXX.ToggleMeal(mmDinner, QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1));
    else
        return;
    // Remembered as a record number, since the index itself does not survive the reload.
    const int row = RecordOf(AIndex);
    // The groups open before the action stay open.
    QStringList open;
    // Groups are noted by their value and not their position, which may shift when the models are
    // read again.
    for (int group = 0; group < FGroups->GroupCount(); ++group)
        if (FGrid->isExpanded(FGroups->index(group, 0)))
            open << FGroups->GroupValue(group);
    FModel->Reload();
    FShown->Shade();
    for (int group = 0; group < FGroups->GroupCount(); ++group)
        if (open.contains(FGroups->GroupValue(group)))
            FGrid->expand(FGroups->index(group, 0));
    ApplyColumnWidths();
    // The record may stand at another place in its group, so its index is looked up anew before
    // the cursor returns to the cell clicked.
    FGrid->setCurrentIndex(FGroups->IndexOfRecord(row, AIndex.column()));
}

QList<int> TformMultiPurposeNew::SelectedRows() const
{
    QList<int> rows;
    // Flattens the nodes into plain record numbers. Group rows contribute their rows, and sorting
    // before unique() removes any double: 4, 2, 4 becomes 2, 4.
    for (const TSelectedNode& node : SelectedNodes()) {
        if (!node.IsGroup())
            rows << node.RecordIndex;
        for (const TSelectedNode& child : node.Children)
            rows << child.RecordIndex;
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TformMultiPurposeNew::UpdateButtons()
{
    FOutRoom->setEnabled(FGrid->selectionModel() && FGrid->selectionModel()->hasSelection());
    // Looked up by name because the button exists only in the till's variant; in the plain list
    // the search finds none.
    for (auto* saldo : findChildren<QPushButton*>(QStringLiteral("bbSaldoNul")))
        saldo->setEnabled(FOutRoom->isEnabled());
}

void TformMultiPurposeNew::MarkAllClick()
{
    // The text says what the next click will do and is at the same time the state that Batch()
    // reads, so text and selection are changed together.
    if (FMarkAll->text() == tr("&Mark all")) {
        FGrid->selectAll();
        FMarkAll->setText(tr("Un&mark all"));
    } else {
        FGrid->clearSelection();
        FMarkAll->setText(tr("&Mark all"));
    }
    FGrid->setFocus();
}

std::optional<TReservationStatusSet> TformMultiPurposeNew::PickInDialog(TReservationStatusSet AChecked,
                                                                        TReservationStatusSet ADefault)
{
    TResSelectStatusForm picker(this);
    picker.setWindowFlag(Qt::Dialog);
    picker.SetUsedBy(ppReception);
    picker.CheckedButtons = AChecked;
    picker.SetDefaultCheckedButtons(ADefault);
    TTForm::CenterOverMDIArea(this, &picker);
    // No value means cancelled, which differs from an empty set confirmed with OK.
    if (picker.ShowModal() != mrOk)
        return std::nullopt;
    return picker.CheckedButtons;
}

void TformMultiPurposeNew::SelectStatusesClick()
{
    // The defaults offered in the picker are those of the mode for today, whatever date the list
    // shows.
    const TReservationStatusSet defaults = TMultiPurposeXX::StatusesOf(
        TMultiPurposeXX::DefaultLetters(FXX.FunctionMode(), sdToday));
    const std::optional<TReservationStatusSet> chosen = PickStatuses ? PickStatuses(ReservationStatusSet(), defaults)
                                                                     : std::nullopt;
    if (!chosen)
        return;
    SetReservationStatusSet(*chosen);
    FStatus->selectAll();
}

void TformMultiPurposeNew::EditNoteClick()
{
    const QList<int> selected = SelectedRows();
    // A note belongs to one guest, so any other number of rows is ignored; a single selected group
    // holding one row passes.
    if (selected.size() != 1 || !MakeCurrent(selected.first()))
        return;
    TRowSet& rows = FXX.Rows();
    const int reference = rows.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    const int guest = rows.FieldByName(QStringLiteral("GuestNumber")).toInt();
    // A list of several hotels carries the hotel in each row, and that one applies; otherwise the
    // hotel of the list is used.
    const int hotel = rows.FieldIndex(QStringLiteral("HotelNumber")) >= 0 ? THotelSMX::CustomerNumberFromHotelNumber(
                          rows.FieldByName(QStringLiteral("HotelNumber")).toInt())
                                                                          : FXX.HotelCustomerNumber;
    // Carries data both ways: the window gets the old text in Text, and the edited one is read
    // from it afterwards.
    TNoteWindowCall call;
    call.Owner = this;
    call.Caption = tr("Reservation [%1] - Note").arg(QStringLiteral("%1/%2").arg(reference).arg(guest));
    call.Text = rows.FieldIndex(QStringLiteral("Note")) >= 0 ? rows.FieldByName(QStringLiteral("Note")).toString()
                                                             : QString();
    // The window stores the page itself once it has closed.
    call.Store = true;
    call.ReferenceNumber = reference;
    call.GuestNumber = guest;
    call.NotePage = 1;
    call.HotelCustomerNumber = hotel;
    const auto window = TNoteWindows::Window.Get();
    // Ends here when no note window is registered or it reports that nothing was to be saved; the
    // row then stays unchanged.
    if (!window || !window(call))
        return;
    // The row is made current again because the window may have moved the record in the meantime.
    // The text goes into the loaded row first, and the refresh then reads the list.
    if (rows.FieldIndex(QStringLiteral("Note")) >= 0 && MakeCurrent(selected.first())) {
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("Note"), call.Text);
        rows.Post();
    }
    UpdateScreen(true);
}

void TformMultiPurposeNew::CustomizeColumnsClick()
{
    QMenu chooser(this);
    for (const QString& field : FChooser) {
        const int column = ColumnOf(field);
        if (column < 0)
            continue;
        // A column without a caption is listed by its field name, as an entry without text could
        // not be recognised.
        QAction* action = chooser.addAction(FModel->headerData(column, Qt::Horizontal).toString().isEmpty()
                                                ? field
                                                : FModel->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!FGrid->isColumnHidden(column));
        // Keeps the field name and not the column number, and acts at once. The footer follows
        // because it adds up visible columns.
        connect(action, &QAction::toggled, this, [this, field](bool AOn) {
            SetColumnVisible(field, AOn);
            UpdateFooter();
        });
    }
    chooser.exec(mapToGlobal(QPoint(0, 100)));
}

void TformMultiPurposeNew::FullExpandClick()
{
    if (FExpanded)
        FGrid->collapseAll();
    else
        FGrid->expandAll();
    // The flag is set to closed by UpdateScreen and GroupByColumn and is not changed when the user
    // opens single groups.
    FExpanded = !FExpanded;
}

// ------------------------------------------------------------------ the till's variant

TformMultiPurposeVendrix::TformMultiPurposeVendrix(QWidget* AOwner, const QString& AReportName)
    : TformMultiPurposeNew(AOwner, AReportName)
{
    setObjectName(QStringLiteral("formMultiPurposeVendrix"));
    // The translation is remembered so that changeEvent can tell whether the plan text is still
    // this word.
    FRoomsAs = RoomsText();
    FSaldoNul = new QPushButton(tr("Total=0"), this);
    FSaldoNul->setObjectName(QStringLiteral("bbSaldoNul"));
    QFont bold = FSaldoNul->font();
    bold.setBold(true);
    FSaldoNul->setFont(bold);
    // Disabled until a row is selected; UpdateButtons finds it by the object name above.
    FSaldoNul->setEnabled(false);
    FSaldoNul->hide();
    // Placed right before the out-room button. If bar or layout is not found, the button simply
    // stays outside the layout.
    if (auto* title = findChild<QWidget*>(QStringLiteral("pTitle")))
        if (auto* layout = qobject_cast<QHBoxLayout*>(title->layout()))
            layout->insertWidget(layout->indexOf(bbOutRoom()), FSaldoNul);
    connect(FSaldoNul, &QPushButton::clicked, this, [this] { SaldoNulClick(); });
}

void TformMultiPurposeVendrix::SetFunctionMode(TMultiPurposeFunctionMode AMode)
{
    // The base class lays out the common buttons and loads the settings first; the "Total=0"
    // button belongs to check-out alone.
    TformMultiPurposeNew::SetFunctionMode(AMode);
    FSaldoNul->setVisible(AMode == mpfmCheckOut);
}

TMultiPurposeTillBatch& TformMultiPurposeVendrix::Till()
{
    // The cast is valid because CreateBatch below makes a till batch for this class and Batch()
    // gets its object from nowhere else.
    auto& till = static_cast<TMultiPurposeTillBatch&>(Batch());
    // The batch's hook first notes the reservation the card belongs to and then calls the window's
    // own OpenProcedure, whose receiver can thus read the selected numbers.
    till.OpenProcedure = [this] {
        FSelectedReferenceNumber = Till().CardReferenceNumber();
        FSelectedGuestNumber = Till().CardGuestNumber();
        if (OpenProcedure)
            OpenProcedure();
    };
    return till;
}

// The only place that determines the batch's type; Till() depends on it, so a change here needs
// one there.
std::unique_ptr<TMultiPurposeBatch> TformMultiPurposeVendrix::CreateBatch()
{
    return std::make_unique<TMultiPurposeTillBatch>(XX(), this);
}

TFolioItemArray TformMultiPurposeVendrix::GetSelectedFolioItemArray()
{
    return Till().GetSelectedFolioItemArray(SelectedNodes());
}

void TformMultiPurposeVendrix::PrechargeSelectedReservationVendrix()
{
    Till().PrechargeSelectedReservationVendrix(SelectedNodes());
}

void TformMultiPurposeVendrix::SaldoNulClick()
{
    // Asked before the action, so the decision rests on the list as the user saw it.
    const bool balances = Balances().BalanceUpdated();
    Till().SaldoNulClick(SelectedNodes());
    // With the balances shown the list keeps its other rows as they are.
    if (balances)
        ShowRows();
}

const TPictureList* TformMultiPurposeVendrix::NameImageList() const
{
    return &DMStyleRepository().imgCustomerVendrixSmall();
}

bool TformMultiPurposeVendrix::HandleCardCode(const QString& ACardCode)
{
    // The base class has the first word; the key card is tried only when it did not take the code,
    // so a card is not handled twice.
    return TformMultiPurposeNew::HandleCardCode(ACardCode) || HandleKeyCard(ACardCode);
}

bool TformMultiPurposeVendrix::HandleKeyCard(const QString& ACardCode)
{
    const bool handled = Till().HandleKeyCard(ACardCode);
    // A handled card may have changed rows in memory, so they are drawn again without a new load.
    if (handled)
        ShowRows();
    return handled;
}

bool TformMultiPurposeVendrix::CheckOutSelection()
{
    // Without a check-out procedure there is nothing to do, and that counts as success.
    if (!CheckOutProcedure)
        return true;
    try {
        CheckOutProcedure();
    } catch (const std::exception&) {
        // A standard exception becomes a plain false and does not leave the menu handler;
        // exceptions of other types still pass through.
        return false;
    }
    return true;
}

void TformMultiPurposeVendrix::changeEvent(QEvent* AEvent)
{
    // "Rooms" set by the main window is said in the new language.
    if (AEvent->type() == QEvent::LanguageChange) {
        if (FSaldoNul)
            FSaldoNul->setText(tr("Total=0"));
        // Compares with the word in the former language: the plan text is replaced only if it is
        // still that word, so a text set otherwise is kept. FRoomsAs takes the new word after the
        // comparison, never before it.
        if (PlanText() == FRoomsAs)
            SetPlanText(RoomsText());
        FRoomsAs = RoomsText();
    }
    TformMultiPurposeNew::changeEvent(AEvent);
}

void TformMultiPurposeVendrix::RunMenuItem(int AIndex)
{
    // This entry exists for the till's variant alone and opens the current row; the rest are the
    // base class's.
    if (AIndex == mpmOpenReservation)
        OpenInReception();
    else
        TformMultiPurposeNew::RunMenuItem(AIndex);
}

// Notes number, guest, status, name and departure of the one selected row in the window and then
// calls OpenProcedure, which takes no parameters and has to find them there. With none or several
// rows selected nothing is opened.
void TformMultiPurposeVendrix::OpenSelected(bool AHead)
{
    if (!OpenProcedure)
        return;
    const QList<int> selected = SelectedRows();
    if (selected.size() != 1 || !MakeCurrent(selected.first()))
        return;
    TRowSet& rows = XX().Rows();
    FSelectedReferenceNumber = rows.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    // Guest number 0 stands for the head of the reservation instead of the guest in the row.
    FSelectedGuestNumber = AHead ? 0 : rows.FieldByName(QStringLiteral("GuestNumber")).toInt();
    const int status = rows.FieldByName(QStringLiteral("Status")).toInt();
    FStatusName = TResSelectStatusForm::StatusName(TReservationStatus(status));
    FGuestName = QStringLiteral("%1, %2").arg(rows.FieldByName(QStringLiteral("LastName")).toString(),
                                              rows.FieldByName(QStringLiteral("FirstName")).toString());
    FDepartureDate = DateOf(rows.FieldByName(QStringLiteral("DepartureDate")));
    // Called last, when all the noted values belong to the same row.
    OpenProcedure();
}

void TformMultiPurposeVendrix::OpenInReception()
{
    // Goes by the current row and not by the selection, so it also works with several rows
    // selected.
    if (!MakeCurrent(RecordOf(Grid()->currentIndex())))
        return;
    TRowSet& rows = XX().Rows();
    const int reference = rows.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    // A row without a positive reference number has no reservation that could be opened.
    if (reference <= 0)
        return;
    // Hands the reservation and guest number to the other module, together with this program's own
    // path and window.
    TModuleComCL::OpenOtherModule(caOpenReservation, reference, rows.FieldByName(QStringLiteral("GuestNumber")).toInt(),
                                  0, QString(), QString(), QDateTime(), ppReception,
                                  QCoreApplication::applicationFilePath(), this, window(), QDateTime());
}

} // namespace vendrix
