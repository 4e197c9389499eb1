/*
 * Fills a table of named grid styles and a table of named picture lists, then answers lookups from
 * forms and puts pictures on their image controls. DataModuleCreate sets the currency format and
 * the styles, calls BuildPictures, and then caches the status pictures out of imgDots, so that
 * order matters. Reservation and cleaning statuses are looked up by ordinal, which ties the order
 * of the pictures to the enums. Sales statuses, object kinds and customer kinds go through a name
 * table first. An unknown list name yields an empty list, an unknown style name a default style.
 */
#include "forms/DMStyleRepository.h"

#include "controls/ui/ColorCL.h"
#include "controls/ui/sImage.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace vendrix {

namespace {

constexpr TColor kSystemColor = 6901316;
constexpr TColor kWhite = 16777215;

// Indexed by the TObjectImage ordinal, so the order must follow that enum. "guest-data" stands at
// 7 and again at 14: two kinds share one picture.
const char* const kObjectNames[] = {"search", "last seen", "types", "status", "dates", "totalamount", "payment",
                                    "guest-data", "invoice-data", "allotment-data", "packet-data", "product-data",
                                    "personnel-data", "yield filter-data", "guest-data", "search in",
                                    "course production"};
// Indexed by the TSalesStatus ordinal. Each name must also occur in kDots, where
// AssignSalesStatusImage finds its picture.
const char* const kSalesNames[] = {"dotAvailable", "dotOutOfOrder", "dotOutOfHouse", "dotTentative", "dotConfirmed",
                                   "dotProvisional", "dotGuaranteed", "dotInhouse", "dotOutForService"};
// Indexed by the TChosenType ordinal. The empty first and last entries have no picture;
// AssignCustomerTypeImage stops at them.
const char* const kCustomerNames[] = {"", "CustomerGuest", "CustomerCompany", "CustomerAgency", "CustomerCompanyCorp",
                                      "CustomerAgencyCorp", "CustomerAgent", "CustomerSalesChannel",
                                      "CustomerContact", ""};
const QStringList kCustomerPictures = {"CustomerGuest",       "CustomerCompany",    "CustomerAgency",
                                       "CustomerCompanyCorp", "CustomerAgencyCorp", "CustomerAgent",
                                       "CustomerSalesChannel", "CustomerContact"};
// The same eight names as kCustomerPictures in another order: CustomerAgent is entry 3 here and
// entry 5 there. An index into one list is therefore wrong for the other; go by name.
const QStringList kCustomerSmall = {"CustomerGuest",       "CustomerCompany",    "CustomerAgency",
                                    "CustomerAgent",       "CustomerContact",    "CustomerCompanyCorp",
                                    "CustomerAgencyCorp", "CustomerSalesChannel"};
// The dots in the colours of the statuses they stand for.
const QList<QPair<QString, TColor>> kDots = {
    {"dotConfirmed", 7336703},  {"dotProvisional", 5372332}, {"dotGuaranteed", 14247114},
    {"dotWaitingList", 10855845}, {"dotTentative", 5679362},   {"dotInhouse", 4814486},
    {"dotOutOfHouse", 8421504},  {"dotCancelled", 255},        {"dotNoshow", 0},
    {"dotAvailable", 65280},     {"dotOccupied", 4814486},     {"dotOutForService", 8388608},
    {"dotOutOfOrder", 16766319}};

// A round dot of the colour.
QPixmap Dot(TColor AColor, int ASize)
{
    QPixmap pixmap(ASize, ASize);
    // A new QPixmap starts with undefined content, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(TColorCL::ToQColor(AColor));
    // The inset of 1 leaves room for the outline: at size 16 the circle is 14 wide and its pen is
    // not cut off at the edge.
    p.drawEllipse(QRectF(1, 1, ASize - 2, ASize - 2));
    return pixmap;
}

// A rounded tile with the first letters of the name: the system's own pictures.
QPixmap Tile(const QString& AName, int ASize, bool ADisabled = false)
{
    QPixmap pixmap(ASize, ASize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Lower case first, so names that differ only in case get the same hue.
    const uint hash = qHash(AName.toLower());
    // The modulo comes before the cast to int, which keeps the hue within 0 to 359. A disabled
    // tile has saturation 0 and so turns grey whatever its name.
    QColor color = QColor::fromHsv(int(hash % 360), ADisabled ? 0 : 140, ADisabled ? 170 : 200);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, ASize - 2, ASize - 2), ASize / 5.0, ASize / 5.0);
    QString letters;
    // Hyphens count as spaces: "guest-data" gives GD and "last seen" gives LS. "CustomerGuest" is
    // one word and gives C, so the customer tiles differ by hue alone.
    for (const QString& word : QString(AName).replace(QLatin1Char('-'), QLatin1Char(' ')).split(QLatin1Char(' '),
                                                                                                   Qt::SkipEmptyParts))
        letters += word.at(0).toUpper();
    QFont font(QStringLiteral("Arial"));
    // Two letters get a slightly smaller font: at size 32 one letter is 16 pixels high and two are
    // 14. At size 16 two letters come to 6, the lower limit.
    font.setPixelSize(qMax(6, ASize / 2 - (letters.size() > 1 ? 2 : 0)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, letters.left(2));
    return pixmap;
}

// PictureList returns a reference, so a miss needs an object that outlives the call.
const TPictureList kEmptyList;

} // namespace

TDMStyleRepository::TDMStyleRepository(QObject* AOwner) : QObject(AOwner) {}

QString TDMStyleRepository::CurrencyFormatFor(int ADecimals)
{
    // Without this case the general path would leave a bare decimal point: ",0.;-,0.".
    if (ADecimals == 0)
        return QStringLiteral(",0;-,0");
    // The part before the semicolon formats positive amounts, the one after it negative amounts.
    // Three decimals give ",0.000;-,0.000".
    const QString half = QStringLiteral(",0.") + QString(qMax(0, ADecimals), QLatin1Char('0'));
    return half + QStringLiteral(";-") + half;
}

void TDMStyleRepository::SetStyle(const QString& AName, TColor AColor, TColor ATextColor)
{
    // Creates the style when the name is new. An existing one keeps its font, and its text colour
    // too when ATextColor is clDefault.
    TOrvantaStyle& style = FStyles[AName];
    style.Color = AColor;
    if (ATextColor != clDefault)
        style.TextColor = ATextColor;
}

void TDMStyleRepository::DataModuleCreate()
{
    TLoginSMX* login = GetLoginSMX();
    // With nobody signed in the setting is read for hotel 0.
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    FCurrencyDisplayFormat = CurrencyFormatFor(THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, hotel));

    // These styles start without colours but are entered so that StyleNames lists them. This must
    // run before the SetStyle calls: insert replaces an existing entry, and cxHeaderStyle, which
    // is in both groups, would lose its colour.
    for (const char* name :
         {"MaintenanceCenterHeaderStyle0", "MaintenanceCenterHeaderStyle2", "MaintenanceCenterHeaderStyle3",
          "MaintenanceCenterHeaderStyle5", "cxStyleGroupByBox", "cxStyleNewItemRowInfo", "cxStyleSelection",
          "styleFocusedRecord", "cxHeaderStyle", "cxGridGroupStyle", "cxHeaderStyleVendrix", "cxContentStyle",
          "cxStylePrice", "cxStyleBoldText", "cxStyleNormalText", "cxStyleDateMark", "cxStyleSelectionBig"})
        FStyles.insert(QString::fromLatin1(name), TOrvantaStyle());
    SetStyle(QStringLiteral("MaintenanceCenterHeaderStyle1"), 38655, 0);
    SetStyle(QStringLiteral("MaintenanceCenterHeaderStyle4"), 16766319, 0);
    SetStyle(QStringLiteral("cxStyleEven"), kWhite, clDefault);
    SetStyle(QStringLiteral("cxStyleOdd"), 15263976, clDefault);
    SetStyle(QStringLiteral("cxHeaderStyle"), 7930048, clDefault);
    SetStyle(QStringLiteral("cxFooterStyle"), 7930048, clDefault);
    SetStyle(QStringLiteral("cxStyleEvenPast"), 12303359, 0);
    SetStyle(QStringLiteral("cxStyleOddPast"), 6645247, 0);
    SetStyle(QStringLiteral("cxStyleEvenDisabled"), kWhite, 0);
    SetStyle(QStringLiteral("cxStyleOddDisabled"), 14210252, 0);
    SetStyle(QStringLiteral("cxStyleConfirmed"), 7336703, 0);
    SetStyle(QStringLiteral("cxStyleProvisional"), 5372332, 0);
    SetStyle(QStringLiteral("cxStyleGuaranteed"), 14247114, kWhite);
    SetStyle(QStringLiteral("cxStyleWaitinglist"), 10855845, kWhite);
    SetStyle(QStringLiteral("cxStyleTentative"), 5679362, kWhite);
    SetStyle(QStringLiteral("cxStyleOutOfOrder"), 16766319, 0);
    SetStyle(QStringLiteral("cxStyleOutForService"), 8388608, kWhite);
    SetStyle(QStringLiteral("cxStyleOccupied"), 4814486, kWhite);
    SetStyle(QStringLiteral("cxStyleSingleRes"), kWhite, 0);
    SetStyle(QStringLiteral("cxStyleButtonDefault"), kSystemColor, kWhite);
    TColor background = 0;
    TColor text = 0;
    // Fills both variables, which the next two styles share.
    TSystemCL::GetFixedColors(background, text, ppVendrix);
    SetStyle(QStringLiteral("cxStyleBackground"), background, text);
    SetStyle(QStringLiteral("cxStyleButtonPressed"), background, text);
    QFont big(QStringLiteral("Tahoma"));
    big.setPixelSize(13);
    // Copies, taken after the plain styles have their colours and before the font is set. A later
    // SetStyle on cxStyleEven does not reach cxStyleEvenBig.
    FStyles[QStringLiteral("cxStyleEvenBig")] = FStyles.value(QStringLiteral("cxStyleEven"));
    FStyles[QStringLiteral("cxStyleOddBig")] = FStyles.value(QStringLiteral("cxStyleOdd"));
    FStyles[QStringLiteral("cxStyleEvenBig")].Font = big;
    FStyles[QStringLiteral("cxStyleOddBig")].Font = big;
    QFont plan;
    plan.setPixelSize(15);
    FStyles[QStringLiteral("PlanLabelStyle")].Font = plan;
    // SetLabelUnSelected takes its text colour from here.
    FStyles[QStringLiteral("PlanLabelStyle")].TextColor = 0;

    // Must come before the loop below: until the lists exist, imgDots() returns the empty list.
    BuildPictures();
    FStatusBitmaps.clear();
    // Entry 0 is the picture of rsConfirmed. GetStatusBitmap reads this list by plain ordinal, so
    // the two agree as long as rsConfirmed is 0.
    for (int s = rsConfirmed; s <= rsNone; ++s)
        FStatusBitmaps << imgDots().Picture(s);
}

void TDMStyleRepository::BuildPictures()
{
    // References handed out by PictureList point into this table and do not survive a rebuild.
    FPictures.clear();
    const QSize big(32, 32);
    const QSize small(16, 16);
    const QStringList common = {"search", "last seen", "types", "status", "guest-data"};
    const QList<QPair<QString, QStringList>> modules = {
        {"imgReception", {}},
        {"imgVendrix", {"invoice-data", "dates", "totalamount", "payment"}},
        {"imgMarketing", {}},
        {"imgManagement", {"packet-data", "product-data", "allotment-data", "yield filter-data", "personnel-data"}},
        {"imgHotelSetup", {}},
        {"imgReport", {}}};
    for (const auto& module : modules) {
        TPictureList list(module.first, big);
        // The order fixes the indexes. In imgVendrix the five common names take 0 to 4, its own
        // four 5 to 8, the customer pictures 9 to 16, and "search in" 17.
        QStringList names = common + module.second + kCustomerPictures;
        names << QStringLiteral("search in");
        if (module.first == QLatin1String("imgReception"))
            names << QStringLiteral("course production");
        for (const QString& name : names)
            list.Add(name, Tile(name, 32));
        FPictures.insert(module.first, list);
    }
    // Picture indexes follow kDots and are used as TReservationStatus ordinals, so kDots must keep
    // the order of that enum. A new dot in the middle would shift the pictures of the statuses
    // after it.
    TPictureList dots(QStringLiteral("imgDots"), small);
    for (const auto& dot : kDots)
        dots.Add(dot.first, Dot(dot.second, 16));
    FPictures.insert(dots.Name(), dots);
    TPictureList smallDots(QStringLiteral("imgSmallDots"), QSize(8, 8));
    smallDots.Add(QStringLiteral("dotInhouseSmall"), Dot(4814486, 8));
    FPictures.insert(smallDots.Name(), smallDots);
    // Builds a list of 16 pixel tiles in the order of the names and stores it under its own name.
    auto plain = [this, small](const QString& listName, const QStringList& names) {
        TPictureList list(listName, small);
        for (const QString& name : names)
            list.Add(name, Tile(name, 16));
        FPictures.insert(listName, list);
    };
    plain(QStringLiteral("imgAnswers"), {"yes", "no", "maybe"});
    // Sixteen pictures: 0 to 7 are the normal ones in the order of TCleaningStatus, 8 to 15 their
    // disabled counterparts. AssignCleanStatusSpeedButton relies on that distance of 8.
    TPictureList clean(QStringLiteral("imgCleanStatus"), small);
    const QStringList cleanNames = {"csClean", "csUsed", "csPickup", "csUrgent", "csOngoing", "csEmpty",
                                    "csDeparture", "csStay"};
    // mid(2) drops the "cs", so the letter on the tile comes from the status: "csUsed" shows U.
    for (const QString& name : cleanNames)
        clean.Add(name, Tile(name.mid(2), 16));
    // Grey versions of the first five, csClean to csOngoing, at 8 to 12.
    for (int i = 0; i < 5; ++i)
        clean.Add(cleanNames[i], Tile(cleanNames[i].mid(2), 16, true));
    // The last three statuses share one grey "Empty" tile at 13, 14 and 15. All three are needed:
    // csStay is 7 and its disabled picture is looked up at 15.
    for (int i = 0; i < 3; ++i)
        clean.Add(QStringLiteral("csEmpty"), Tile(QStringLiteral("Empty"), 16, true));
    FPictures.insert(clean.Name(), clean);
    plain(QStringLiteral("imgSmoker"), {"dunno", "nosmoke", "smoking"});
    for (const char* name : {"imgCustomerReceptionSmall", "imgCustomerMarketingSmall", "imgCustomerManagementSmall",
                             "imgCustomerReportSmall", "imgCustomerOptionsSmall", "imgCustomerVendrixSmall"})
        plain(QString::fromLatin1(name), kCustomerSmall);
    plain(QStringLiteral("imgMiscSmall"), {"AllocationLockYellow", "AllocationLockRed", "DayRoomIcon", "owner"});
    plain(QStringLiteral("imgMiscDouble"), {"lock_16x32"});
    plain(QStringLiteral("imgAllocationOptions"),
          {"allocate-roomcriterea", "allocate-options", "allocate-roomtypes", "info_grey"});
}

// The reference stays valid only until the picture table changes.
const TPictureList& TDMStyleRepository::PictureList(const QString& AName) const
{
    auto it = FPictures.constFind(AName);
    return it == FPictures.constEnd() ? kEmptyList : *it;
}

QHash<QString, TOrvantaStyle> TDMStyleRepository::GetCxGridTableViewStyleSheet() const
{
    // Group, FilterBox and Inactive share one style. It has no colours of its own unless SetStyle
    // gives it some, so clDefault reaches the caller.
    return {{QStringLiteral("ContentEven"), Style(QStringLiteral("cxStyleEvenBig"))},
            {QStringLiteral("ContentOdd"), Style(QStringLiteral("cxStyleOddBig"))},
            {QStringLiteral("Selection"), Style(QStringLiteral("cxStyleSelectionBig"))},
            {QStringLiteral("Header"), Style(QStringLiteral("cxHeaderStyle"))},
            {QStringLiteral("Footer"), Style(QStringLiteral("cxFooterStyle"))},
            {QStringLiteral("Group"), Style(QStringLiteral("cxGridGroupStyle"))},
            {QStringLiteral("FilterBox"), Style(QStringLiteral("cxGridGroupStyle"))},
            {QStringLiteral("Inactive"), Style(QStringLiteral("cxGridGroupStyle"))}};
}

bool TDMStyleRepository::GetStatusBitmap(TReservationStatus AReservationStatus, QPixmap& ABitmap) const
{
    // On false ABitmap keeps what it held.
    if (int(AReservationStatus) >= imgDots().Count())
        return false;
    ABitmap = imgDots().Picture(int(AReservationStatus));
    return true;
}

QPixmap TDMStyleRepository::GetStatusBitmap(TReservationStatus AReservationStatus) const
{
    // Reads the cached list. value() gives a null pixmap for an index outside it.
    return FStatusBitmaps.value(int(AReservationStatus));
}

QIcon TDMStyleRepository::GetStatusIcon(TReservationStatus AReservationStatus) const
{
    return QIcon(imgDots().Picture(int(AReservationStatus)));
}

QPixmap TDMStyleRepository::GetCleanBitmap(TCleaningStatus ACleanStatus) const
{
    return imgCleanStatus().Picture(int(ACleanStatus));
}

QIcon TDMStyleRepository::GetCleanIcon(TCleaningStatus ACleanStatus) const
{
    return QIcon(GetCleanBitmap(ACleanStatus));
}

void TDMStyleRepository::AssignDotImage(TsImage* AImage, int AIdx) const
{
    // The list goes in before the index, because the index refers to that list.
    AImage->SetImages(&imgDots());
    AImage->SetImageIndex(AIdx);
}

void TDMStyleRepository::AssignReservationStatusImage(TsImage* AImage, TReservationStatus AReservationStatus) const
{
    AssignDotImage(AImage, int(AReservationStatus));
}

namespace {
// Every picture of that name sets the index (the last one wins); none leaves it.
void AssignByName(TsImage* AImage, const TPictureList& AList, const QString& AName)
{
    // The list is replaced even when no picture matches; just the index then stays as it was.
    AImage->SetImages(&AList);
    int found = -1;
    for (int i = 0; i < AList.Count(); ++i)
        if (AList.PictureName(i).compare(AName, Qt::CaseInsensitive) == 0)
            found = i;
    if (found >= 0)
        AImage->SetImageIndex(found);
}
} // namespace

void TDMStyleRepository::AssignSalesStatusImage(TsImage* AImage, TSalesStatus ASalesStatus) const
{
    // Goes by name because the sales ordinals differ from the dot order: dotAvailable is sales
    // entry 0 but picture 9 in imgDots.
    AssignByName(AImage, imgDots(), SalesStatusName(ASalesStatus));
}

void TDMStyleRepository::AssignObjectImage(TsImage* AImage, TObjectImage AObjectImage) const
{
    AssignByName(AImage, imgVendrix(), ObjectImageName(AObjectImage));
}

void TDMStyleRepository::AssignCustomerTypeImage(TsImage* AImage, TChosenType ACustomerType, bool ASmall) const
{
    // The index depends on the list chosen: CustomerAgent is picture 3 in the small list and 14 in
    // imgVendrix.
    const TPictureList& list = ASmall ? imgCustomerVendrixSmall() : imgVendrix();
    AImage->SetImages(&list);
    const QString name = CustomerTypeName(ACustomerType);
    if (name.isEmpty())
        return;
    const int index = list.IndexOf(name);
    if (index >= 0)
        AImage->SetImageIndex(index);
}

void TDMStyleRepository::AssignCleanStatusSpeedButton(QToolButton* ASpeedButton, TCleaningStatus ACleanStatus) const
{
    QIcon icon;
    icon.addPixmap(imgCleanStatus().Picture(int(ACleanStatus)), QIcon::Normal);
    // Eight further is the disabled half of imgCleanStatus: csUrgent, 3, takes picture 11. Qt
    // switches between the two pictures with the button's enabled state.
    icon.addPixmap(imgCleanStatus().Picture(int(ACleanStatus) + 8), QIcon::Disabled);
    ASpeedButton->setIcon(icon);
    // Leaves both indexes on the button as dynamic properties, readable without comparing icons.
    ASpeedButton->setProperty("ImageIndex", int(ACleanStatus));
    ASpeedButton->setProperty("DisabledImageIndex", int(ACleanStatus) + 8);
}

void TDMStyleRepository::SetLabelSelected(QLabel* ALabel) const
{
    ALabel->setAlignment(Qt::AlignCenter);
    // Widens on each call, so selecting a label twice adds 8 pixels. SetLabelUnSelected brings it
    // back to the size of its text.
    ALabel->resize(ALabel->width() + 4, ALabel->height());
    QPalette p = ALabel->palette();
    p.setColor(QPalette::Window, TColorCL::ToQColor(kSystemColor));
    p.setColor(QPalette::WindowText, Qt::white);
    ALabel->setPalette(p);
    // A QLabel does not paint its Window colour by itself; without this the white text would stand
    // on the parent's background.
    ALabel->setAutoFillBackground(true);
}

void TDMStyleRepository::SetLabelUnSelected(QLabel* ALabel) const
{
    const int left = ALabel->x();
    QPalette p = ALabel->palette();
    p.setColor(QPalette::Window, TColorCL::ToQColor(clBtnFace));
    p.setColor(QPalette::WindowText, TColorCL::ToQColor(Style(QStringLiteral("PlanLabelStyle")).TextColor));
    ALabel->setPalette(p);
    // Shrinks the label to its text, which takes back the widening done on selection.
    ALabel->adjustSize();
    ALabel->move(left, ALabel->y());
}

// Works from the current widths, so label texts must be set first. With a picture 16 wide at 10,
// its label goes to 31; if that label is 40 wide, the next picture goes to 86.
void TDMStyleRepository::SetLeftForStatus(const QList<QPair<TsImage*, QLabel*>>& AControlList) const
{
    QLabel* previous = nullptr;
    for (const auto& pair : AControlList) {
        // isHidden() tells what was hidden explicitly, so the legend can be laid out before its
        // window is shown. The label of a skipped picture is not moved, and the next visible pair
        // closes the gap.
        if (pair.first->isHidden())
            continue;
        if (previous)
            SetLeftForStatusImage(previous, pair.first);
        else
            pair.first->move(10, pair.first->y());
        SetLeftForStatusLabel(pair.first, pair.second);
        previous = pair.second;
    }
}

void TDMStyleRepository::SetLeftForStatusImage(QLabel* ALabelBefore, TsImage* AImage) const
{
    // QRect::right() is the last pixel inside the rectangle, hence the 1 on top of the gap of 15.
    AImage->move(ALabelBefore->geometry().right() + 1 + 15, AImage->y());
}

void TDMStyleRepository::SetLeftForStatusLabel(TsImage* AImageBefore, QLabel* ALabel) const
{
    ALabel->move(AImageBefore->geometry().right() + 1 + 5, ALabel->y());
}

QString TDMStyleRepository::ObjectImageName(TObjectImage AObjectImage)
{
    // No range check: the value must be one of the 17 in the table. The two name functions below
    // index their tables in the same way.
    return QString::fromLatin1(kObjectNames[AObjectImage]);
}

QString TDMStyleRepository::SalesStatusName(TSalesStatus ASalesStatus)
{
    return QString::fromLatin1(kSalesNames[ASalesStatus]);
}

QString TDMStyleRepository::CustomerTypeName(TChosenType ACustomerType)
{
    return QString::fromLatin1(kCustomerNames[ACustomerType]);
}

TDMStyleRepository& DMStyleRepository()
{
    // Built once, on the first call, and not deleted at exit. It makes pixmaps, so the
    // QApplication must exist by then. The currency format is that of the user signed in at that
    // moment; a later sign-in changes it only if DataModuleCreate runs again.
    static TDMStyleRepository* repository = [] {
        auto* r = new TDMStyleRepository;
        r->DataModuleCreate();
        return r;
    }();
    return *repository;
}

} // namespace vendrix
