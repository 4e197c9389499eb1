/*
 * Keeps the entries of the table dialog as texts and list positions and works the numbers out of
 * them on request. Load comes first: it reads the hotels, then the edited table's own values, then
 * the tables to link, which depend on the hotel settled before them, and the types last. After
 * that the dialog changes the public fields, SaveEnabled judges whether enough is entered, and
 * Validate makes the stricter checks and reports the first one that fails.
 */
#include "restaurant/TableChairXX.h"

#include "conference/halls/HallTypeFX.h"
#include "core/Dialog.h"
#include "core/SystemCL.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "restaurant/HallTypeDepartmentXTabFX.h"
#include "restaurant/TableBookingFX.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TTableChairXX", AText);
}

} // namespace

// Blanks around the number are ignored; an empty text or a number too large for int gives 0 as
// well, so 0 stands for "nothing usable entered".
int TTableChairXX::NumberOf(const QString& AText)
{
    bool number = false;
    const int value = AText.trimmed().toInt(&number);
    return number ? value : 0;
}

int TTableChairXX::TableTypeNumber() const
{
    return TypeIndex >= 0 && TypeIndex < Types.size() ? Types[TypeIndex].Number : 0;
}

// An index outside the list counts as nothing chosen. With several hotels that gives -1, which
// differs from the 0 of a chosen "None".
int TTableChairXX::HotelNumber() const
{
    if (HotelIndex < 0 || HotelIndex >= Hotels.size())
        return Hotels.size() == 1 ? Hotels.first().Number : -1;
    return Hotels[HotelIndex].Number;
}

void TTableChairXX::SetHotelNumber(int AHotelNumber)
{
    if (AHotelNumber == -1) {
        HotelIndex = Hotels.isEmpty() ? -1 : 0;
        return;
    }
    // The search starts at 1 because entry 0 is "None" when there are several hotels. A number
    // that is not in the list leaves the choice as it was.
    for (int i = 1; i < Hotels.size(); ++i)
        if (Hotels[i].Number == AHotelNumber)
            HotelIndex = i;
}

// Load resets a stored colour that is not in this list to 0.
QList<int> TTableChairXX::HallColors()
{
    QList<int> colours;
    for (THallColor colour : {HallNoColor, HallGreen, HallPink, HallBlue, HallYellow, HallTurkis, HallPistacie,
                              HallViolet, HallYellowSpec, HallOrange})
        colours << (colour == HallNoColor ? 0 : static_cast<int>(TSystemCL::ReturnHallColor(colour)));
    return colours;
}

void TTableChairXX::Load(int ADefaultType)
{
    Hotels.clear();
    TBasicClient& hotels = TCustomerFX::SharedHotels().Client();
    // Records with a negative customer number are no choice and are passed over.
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        if (hotels.FieldByName(QStringLiteral("CustomerNumber")).toInt() >= 0)
            Hotels << TTablesChoice{hotels.FieldByName(QStringLiteral("LASTNAME")).toString(),
                                    hotels.FieldByName(QStringLiteral("HotelNumber")).toInt(), false};
    // The count is taken before "None" is added. With several hotels HotelIndex is not touched, so
    // on a fresh object it stays -1 until a hotel is set; a lone hotel is chosen at once.
    if (Hotels.size() > 1)
        Hotels.prepend(TTablesChoice{Tr("None"), 0, false});
    else
        HotelIndex = Hotels.isEmpty() ? -1 : 0;

    std::optional<TTableChairValues> own;
    // The lookup runs when editing and may find nothing; the fields then keep what they held, and
    // own stays empty for the choice of the type further down.
    if (Editing && (own = TTableBookingFX::TableValues(TableNumberID))) {
        TableNumberText = QString::number(own->Number);
        ChairNumberText = QString::number(own->ChairNumber);
        TableName = own->Name;
        TableColor = HallColors().contains(own->Color) ? own->Color : 0;
        PaxText = own->Pax > 0 ? QString::number(own->Pax) : QString();
        if (HotelBoxVisible())
            SetHotelNumber(own->HotelNumber);
    }

    // The day's tables of the hotel, checked as the edited table collects them.
    Links.clear();
    const QList<int> collected = Editing ? TTableBookingFX::Collected(nullptr, TableNumberID) : QList<int>();
    // HotelNumber() must be settled by now, since it decides which tables are listed. Captions
    // below 10 get a leading blank to line up: table 7 with chair 2 becomes " 7,2", table 12
    // without a chair "12".
    for (const TTableChair& table : TTableBookingFX::TablesOfDate(TableDate, HotelNumber())) {
        QString caption = (table.Number < 10 ? QStringLiteral(" ") : QString()) + QString::number(table.Number);
        if (table.ChairNumber > 0)
            caption += QLatin1Char(',') + QString::number(table.ChairNumber);
        Links << TTableChairLink{caption, table.ConferenceRoomNumber, collected.contains(table.ConferenceRoomNumber)};
    }

    // The types the login department offers; every type when it names none.
    Types.clear();
    TypeIndex = -1;
    // Without a signed-in login there is no department to ask for. Types stays empty and TypeIndex
    // -1, and SaveEnabled then does without a type.
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return;
    QList<TTablesChoice> all;
    QList<TTablesChoice> ofDepartment;
    THallTypeFX types;
    types.Open();
    for (types.First(); !types.Eof(); types.Next()) {
        const TTablesChoice type{types.FieldByName(QStringLiteral("Type")).toString(),
                                 types.FieldByName(QStringLiteral("ConferenceRoomTypeNumber")).toInt(), false};
        all << type;
        if (THallTypeDepartmentXTabFX::Exists(nullptr, type.Number, QString(), login->PK_Department()))
            ofDepartment << type;
    }
    Types = ofDepartment.isEmpty() ? all : ofDepartment;
    if (Types.isEmpty())
        return;
    // The first type is the choice when the wanted one is not offered: with types 3, 5 and 8 a
    // wanted 5 gives index 1, a wanted 9 leaves index 0.
    TypeIndex = 0;
    const int wanted = Editing && own ? own->TypeNumber : ADefaultType;
    for (int i = 0; i < Types.size(); ++i)
        if (Types[i].Number == wanted)
            TypeIndex = i;
}

// Ids come in the order of Links, not of checking: 4 and 9 checked give "4,9", nothing checked
// gives an empty text.
QString TTableChairXX::GetChosenLinks() const
{
    QStringList ids;
    for (const TTableChairLink& link : Links)
        if (link.Checked)
            ids << QString::number(link.Id);
    return ids.join(QLatin1Char(','));
}

QString TTableChairXX::LinksText() const
{
    QStringList captions;
    for (const TTableChairLink& link : Links)
        if (link.Checked)
            captions << link.Caption;
    return captions.join(QLatin1Char(','));
}

// Looks at the text, not at its number: "abc" enables saving, and Validate stops it when there is
// no chair number either.
bool TTableChairXX::SaveEnabled() const
{
    return !TableNumberText.trimmed().isEmpty() && (Types.isEmpty() || TypeIndex >= 0);
}

bool TTableChairXX::Validate(QObject* AMessageOwner) const
{
    // One of the two numbers is enough, so a chair 3 without a usable table number passes here.
    if (TableNumber() == 0 && ChairNumber() == 0) {
        TDialog::MessageDLGCenter(AMessageOwner, Tr("TableNumber or chairnumber should bee greater then 0"), mtError,
                                  TMsgDlgButtons{mbOK});
        return false;
    }
    // Catches both -1 (nothing chosen) and 0 ("None"), so the check of the login's rights below
    // gets a real hotel number.
    if (HotelBoxVisible() && HotelNumber() <= 0) {
        TDialog::MessageDLGCenter(AMessageOwner, Tr("Please choose a hotel for the table "), mtInformation,
                                  TMsgDlgButtons{mbOK});
        return false;
    }
    // Tables of another hotel than the login's are only the master login's to
    // create or change.
    if (HotelBoxVisible() && !TTablesXX::MayKeepTablesOf(HotelNumber())) {
        TDialog::MessageDLGCenter(
            AMessageOwner,
            Tr("Only LUMIVERT Login can create/edit tables on other hotels than the currently logged on one "), mtError,
            TMsgDlgButtons{mbOK});
        return false;
    }
    return true;
}

} // namespace vendrix
