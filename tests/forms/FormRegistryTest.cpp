// Every form and dialog of the program is registered and opens offscreen on a small
// database without an error; its picture is kept for a person to look at, and its
// grids show captions or plain words, never the raw names of their fields.

#include "app/CompositionRoot.h"
#include "core/ui/FormRegistry.h"
#include "LanguageTexts.h"
#include "PictureChecks.h"
#include "core/Translation.h"
#include "core/ui/RegisterCoreForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "data/XState.h"
#include "diagnostics/ErrorLogFX.h"
#include "diagnostics/OrvantaExecuterLogFX.h"
#include "diagnostics/ui/RegisterDiagnosticsForms.h"
#include "numbers/RegisterNumbers.h"
#include "numbers/ui/RegisterNumbersForms.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "wares/ArrangementBookings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include <memory>

namespace vendrix {

namespace {

// The window classes the sources declare, found by walking the class hierarchy:
// every class that derives, however far down, from a window base (QDialog,
// QMainWindow, the form base TFormOrvanta; a plain QWidget in an area's ui/ folder)
// and is neither abstract nor itself the base of another such class. The form
// bases and their companions (src/forms), the main window and what it embeds
// (src/shell, src/shell/mainwindow) and the plain widgets of controls/ui are no
// windows to open by name.
QStringList DeclaredForms()
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(\bclass\s+(T\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
    static const QRegularExpression pureVirtual(QStringLiteral(R"(\)\s*(?:const\s*)?(?:override\s*)?=\s*0\s*;)"));
    struct TClass {
        QString Base;
        QString Folder;
        bool Abstract = false;
    };
    QMap<QString, TClass> classes;
    const QString src = QStringLiteral(VENDRIX_SOURCE_DIR "/src/");
    QDirIterator it(src, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = declaration.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            qsizetype end = text.indexOf(QStringLiteral("\n};"), m.capturedEnd());
            if (end < 0)
                end = text.size();
            const QString body = text.mid(m.capturedEnd(), end - m.capturedEnd());
            classes.insert(m.captured(1),
                           {m.captured(2), QFileInfo(path).path().mid(src.size()), pureVirtual.match(body).hasMatch()});
        }
    }
    const QSet<QString> roots{QStringLiteral("QDialog"), QStringLiteral("QMainWindow"), QStringLiteral("TFormOrvanta")};
    const auto isWindow = [&](const QString& AName) {
        QString name = AName;
        for (int depth = 0; depth < 20 && classes.contains(name); ++depth) {
            const TClass& c = classes[name];
            if (roots.contains(c.Base)
                || (c.Base == QLatin1String("QWidget") && c.Folder.endsWith(QLatin1String("/ui"))))
                return true;
            name = c.Base;
        }
        return false;
    };
    QSet<QString> bases;
    for (const TClass& c : classes)
        bases.insert(c.Base);
    QStringList forms;
    for (auto c = classes.cbegin(); c != classes.cend(); ++c) {
        const QString& folder = c->Folder;
        if (folder == QLatin1String("forms") || folder == QLatin1String("shell")
            || folder == QLatin1String("shell/mainwindow") || folder == QLatin1String("controls/ui"))
            continue;
        if (!c->Abstract && !bases.contains(c.key()) && isWindow(c.key()))
            forms << c.key();
    }
    forms.sort();
    return forms;
}

// A header that is a field's name rather than words: one word with a capital
// inside ("DbTableName", "IdentityField") or with an underscore.
bool LooksLikeFieldName(const QString& AHeader)
{
    static const QRegularExpression fieldName(QStringLiteral(R"(^\w*([a-z][A-Z]|_)\w*$)"));
    return fieldName.match(AHeader).hasMatch();
}

// What a person looking at the picture would call wrong.
void ExpectNothingLooksWrong(QWidget* AForm, const QImage& APicture)
{
    EXPECT_EQ(PictureChecks::Blank(APicture), QString()) << "a blank window";
    EXPECT_EQ(PictureChecks::CutOffHeaders(AForm), QStringList()) << "column captions cut off";
    EXPECT_EQ(PictureChecks::HalfEmptyGrids(AForm), QStringList()) << "grids half empty";
    EXPECT_EQ(PictureChecks::CutOffTexts(AForm), QStringList()) << "texts cut off";
    EXPECT_EQ(PictureChecks::IdentifierCaptions(AForm), QStringList()) << "identifiers as captions";
}

QString EngineName()
{
    return TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
}

// Bookings as the arrangements area reports them: one piece of every ware a day.
class TOneBookedADay : public IArrangementBookings {
public:
    void OpenBetweenDates(const QDateTime&, const QDateTime&, bool, const QString&, const QString&) override {}
    double Pieces(int, const QDate&) override { return 1; }
};

class FormRegistry : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        RegisterNumbers();
        RegisterProgramForms();
        // A department and a ware group with a ware for arrangements, so the
        // pickers show rows; every ware is booked once a day.
        db.Exec("INSERT INTO Departments (DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted)"
                " VALUES ('A', 'Restaurant', 1, 1, 0)");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text, MarkAsDeleted)"
                " VALUES (10, 0, 1, 'Meals', '0')");
        db.Exec("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, Price, ReservationDiscount, CurrentStock,"
                " Type, Payment, Arrangement, Note, BookTimeInMinutes)"
                " VALUES (10, 1, 'Lunch', 125, 1, 10, 0, 0, 1, 'Bring towels', 90)");
        // More of the group's wares, in their colours, as a restaurant sells them.
        const struct {
            const char* Name;
            int Price;
            int Color;
        } meals[] = {{"Breakfast", 95, 0xA0E0FF},  {"Dinner", 245, 0x80C0FF},        {"Dish of the day", 145, 0xC0FFC0},
                     {"Dessert", 65, 0xFFC0E0},    {"Coffee", 35, 0x4080C0},         {"Sparkling water", 30, 0xFFE0A0},
                     {"House wine", 60, 0x8080FF}, {"Children's menu", 85, 0xA0FFFF}};
        int sort = 2;
        for (const auto& meal : meals)
            db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, Price, Color,"
                                   " ReservationDiscount, CurrentStock, Type, Payment, Arrangement, Note,"
                                   " BookTimeInMinutes) VALUES (10, %1, '%2', %3, %4, 1, 10, 0, 0, 1, '', 60)")
                        .arg(sort++)
                        .arg(QString::fromUtf8(meal.Name).replace(QLatin1Char('\''), QLatin1String("''")))
                        .arg(meal.Price)
                        .arg(meal.Color));
        // Projects for the project pickers, one of them without an end.
        db.Exec("INSERT INTO ProjectCodes (PK_ProjectCode, Number, Name, Color, Period) VALUES"
                " (1, 'P-1', 'Wedding Jensen', 255, 0)");
        db.Exec("INSERT INTO ProjectCodes (PK_ProjectCode, Number, Name, Color, Period) VALUES"
                " (2, 'P-2', 'Spring conference', 65280, 0)");
        // Staff to pick from.
        const struct {
            int Id;
            const char* Code;
            const char* First;
            const char* Last;
        } staff[] = {{201, "BOL", "Bo", "Lund"}, {202, "ANC", "Ana", "Costa"}, {203, "MEY", "Mehmet", "Yilmaz"}};
        for (const auto& person : staff)
            db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                                   " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted)"
                                   " VALUES (%1, '%2', '%3', '%4', '', 4, 1, 1, 0)")
                        .arg(person.Id)
                        .arg(QLatin1String(person.Code), QLatin1String(person.First), QLatin1String(person.Last)));
        // Room types and rooms of the first hotel, with their sector, cleaning
        // station and features, for the room pickers.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber, UseType)"
                " VALUES (1, 'DBL', 'Double room', 1, 2, 1, 0)");
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber, UseType)"
                " VALUES (2, 'FAM', 'Family room', 1, 4, 2, 0)");
        db.Exec("INSERT INTO Sectors (SectorNumber, Name, SortNumber) VALUES (1, 'North wing', 1)");
        db.Exec("INSERT INTO CleaningStations (CleaningStationNumber, Name, SortNumber) VALUES (1, 'First floor', 1)");
        db.Exec("INSERT INTO RoomSubTypes (RoomSubTypeNumber, Text, Description, SortNumber) VALUES (1, 'Sea view',"
                " 'Sea view', 1)");
        const struct {
            int Id;
            int Number;
            int Type;
            const char* Name;
            const char* Description;
        } rooms[] = {{1, 101, 1, "Corner room", "Two windows"},
                     {2, 102, 1, "Garden room", "Door to the garden"},
                     {3, 201, 2, "Family suite", "Two bedrooms"}};
        for (const auto& room : rooms)
            db.Exec(
                QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name, Description,"
                               " RoomSize, Sector, CleaningStation, CleanStatus) VALUES (%1, %2, 1, %3, '%4', '%5',"
                               " 24, 1, 1, 0)")
                    .arg(room.Id)
                    .arg(room.Number)
                    .arg(room.Type)
                    .arg(QLatin1String(room.Name), QLatin1String(room.Description)));
        db.Exec("INSERT INTO RoomRoomSubTypeXTab (RoomNumber, SubTypeNumber) VALUES (1, 1)");
        // Two halls of a meeting room type, so the hall picker shows rows.
        db.Exec("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Type, Text, HotelNumber, ResourceType,"
                " SortNumber, FK_ChargeDepartment) VALUES (1, 'MR', 'Meeting room', 1, 0, 1, 1)");
        db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber,"
                " HotelNumber, Istable) VALUES (1, 1, 'Aurora', 1, 1, 0), (2, 2, 'Borealis', 1, 1, 0)");
        // Lines of the program's execution log of the business day.
        // A report as the program writes it when something failed out of sight.
        const QDate today = THotelSetupTX::SystemDateGet();
        {
            TXStateGuard work(QStringLiteral("FormRegistry.Seed"));
            TErrorLogFX::Add(work.State(), QDateTime(today, QTime(10, 15)),
                             QStringLiteral("0.2 Name          : Bo Lund\n0.4 System date   : %1\n"
                                            "0.5 Silently      : True\n2.3 Module Name   : Vendrix\n"
                                            "2.6 Message       : The printer did not answer\n")
                                 .arg(today.toString(Qt::ISODate)),
                             QByteArray(), "x");
            work.Commit();
        }
        const struct {
            const char* Class;
            const char* Procedure;
            const char* Text;
            int Hour;
        } lines[] = {{"TStartUp", "Run", "Vendrix started", 7},
                     {"TLoginSMX", "Login", "Bo Lund logged in at FRONT-1", 7},
                     {"TFormMain", "RunProgramClick", "Booking is not installed on this workstation", 9}};
        std::vector<TOrvantaExecuterLogFieldsRec> entries;
        for (const auto& line : lines) {
            TOrvantaExecuterLogFieldsRec entry;
            entry.LogType = letInfo;
            entry.ClassName = QString::fromLatin1(line.Class);
            entry.ProcedureName = QString::fromLatin1(line.Procedure);
            entry.UserIDNumber = 201;
            entry.LogText = QString::fromLatin1(line.Text);
            entry.Guid = QStringLiteral("S-1");
            entry.ModuleName = QStringLiteral("Vendrix");
            entry.DateStamp = QDateTime(today, QTime(line.Hour, 30));
            entries.push_back(entry);
        }
        {
            TXStateGuard work(QStringLiteral("FormRegistry.Log"));
            TOrvantaExecuterLogFX::WriteToLog(work.State(), entries);
            work.Commit();
        }
        TArrangementBookings::SetFactory([] { return std::make_unique<TOneBookedADay>(); });
        previousHandler = qInstallMessageHandler(&FormRegistry::Collect);
        Messages().clear();
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        TChainDatabaseTest::TearDown();
    }

    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }
    static void Collect(QtMsgType AType, const QMessageLogContext&, const QString& AMessage)
    {
        // The offscreen platform says this of every top-level window, and the other
        // of a window that stays on top.
        if (AMessage.contains(QLatin1String("propagateSizeHints"))
            || AMessage.contains(QLatin1String("does not support raise()")))
            return;
        if (AType != QtDebugMsg && AType != QtInfoMsg)
            Messages() << AMessage;
    }

    QtMessageHandler previousHandler = nullptr;
};

} // namespace

// A started program's registry, as its composition root fills it, holds every
// window class of the sources; the windows that escaped the old search by name (the
// output-rule dialog, the printer picker, the shared dialogs) are among them.
TEST(LayoutRegistry, TheProgramRegistersEveryWindowTheSourcesDeclare)
{
    RegisterProgramForms();
    const QStringList declared = DeclaredForms();
    for (const char* window : {"TOutputRuleClientForm", "TPrinterForm", "TDlgOpen", "TFormSpecStartTime",
                               "TIdentitySetupForm", "TFormLogin", "TBigWareWindow"})
        EXPECT_TRUE(declared.contains(QLatin1String(window))) << window;
    EXPECT_FALSE(declared.contains(QStringLiteral("TLookupListDialog"))) << "abstract";
    EXPECT_FALSE(declared.contains(QStringLiteral("TFormChild"))) << "a form base";
    EXPECT_FALSE(declared.contains(QStringLiteral("TMainForm"))) << "the top opens the others";
    EXPECT_EQ(TFormRegistry::ClassNames(), declared);
    // Every menu entry names its place and caption as translatable texts and opens
    // a registered class.
    const QList<TFormRegistry::TEntry> onMenu = TFormRegistry::MenuEntries();
    EXPECT_FALSE(onMenu.isEmpty());
    for (const TFormRegistry::TEntry& entry : onMenu) {
        EXPECT_TRUE(declared.contains(entry.ClassName)) << entry.ClassName.toStdString();
        EXPECT_TRUE(entry.Factory) << entry.ClassName.toStdString();
    }
}

TEST_F(FormRegistry, EveryFormOfTheSourcesIsRegistered)
{
    const QStringList declared = DeclaredForms();
    ASSERT_FALSE(declared.isEmpty());
    EXPECT_EQ(TFormRegistry::ClassNames(), declared);
    EXPECT_EQ(TFormRegistry::Create(QStringLiteral("TNoSuchForm")), nullptr);
}

TEST_F(FormRegistry, EveryFormOpensWithoutAnErrorAndShowsCaptionsInItsGrids)
{
    const QString folder = QStringLiteral(FORM_PICTURES_DIR "/") + EngineName();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : TFormRegistry::ClassNames()) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> form;
        try {
            form.reset(TFormRegistry::Create(name));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "opening raised: " << e.what();
            continue;
        }
        ASSERT_NE(form, nullptr);
        // Dialogs at their own size, windows with room for their grids.
        if (qobject_cast<QDialog*>(form.get()))
            form->adjustSize();
        else
            form->resize(form->sizeHint().expandedTo(QSize(640, 360)));
        form->show();
        QApplication::processEvents();
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->windowTitle().isEmpty()) << "a form says what it is";
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('\n')).toStdString();
        Messages().clear();

        const QString picture = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        const QImage image = form->grab().toImage();
        EXPECT_TRUE(image.save(picture)) << picture.toStdString();
        ExpectNothingLooksWrong(form.get(), image);

        for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>()) {
            auto* table = qobject_cast<QTableView*>(view);
            if (!table || !table->model() || !table->isVisible())
                continue;
            const QAbstractItemModel* model = table->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                if (table->isColumnHidden(column))
                    continue;
                const QString header = model->headerData(column, Qt::Horizontal).toString();
                EXPECT_FALSE(LooksLikeFieldName(header)) << "column " << column << " shows " << header.toStdString();
                EXPECT_FALSE(header.trimmed().isEmpty()) << "column " << column << " has no caption";
                // A column of the shown rows that holds nothing at all is a column
                // that lost its values on the way to the grid.
                bool anyValue = model->rowCount() == 0;
                for (int row = 0; row < model->rowCount() && !anyValue; ++row) {
                    const QModelIndex index = model->index(row, column);
                    anyValue = !index.data().toString().isEmpty() || index.data(Qt::CheckStateRole).isValid();
                }
                EXPECT_TRUE(anyValue) << "column " << header.toStdString() << " is empty in every row";
            }
        }
        form->close();
    }
}

namespace {

struct TLanguage {
    const char* Name;
    int Id;
    // Words that are the same as in English in this language.
    QSet<QString> Alike;
};

// Words every language writes as English does: names, codes and the seed data the
// forms show.
const QSet<QString>& Names()
{
    static const QSet<QString> names{QStringLiteral("OK"),
                                     QStringLiteral("Vendrix"),
                                     QStringLiteral("Orvanta"),
                                     QStringLiteral("Lumivert"),
                                     QStringLiteral("Lumivert Orvanta"),
                                     QStringLiteral("Planday"),
                                     QStringLiteral("DKK"),
                                     QStringLiteral("E-mail"),
                                     QStringLiteral("Bo Lund"),
                                     QStringLiteral("Harbour Hotel"),
                                     QStringLiteral("Restaurant"),
                                     QStringLiteral("Meals"),
                                     QStringLiteral("Lunch"),
                                     QStringLiteral("SQL"),
                                     QStringLiteral("Abc"),
                                     QStringLiteral("ABC"),
                                     QStringLiteral("M1"),
                                     QStringLiteral("M2"),
                                     QStringLiteral("ID"),
                                     QStringLiteral("PIN"),
                                     QStringLiteral("EAN"),
                                     QStringLiteral("PLU"),
                                     QStringLiteral("WGS"),
                                     QStringLiteral("WS"),
                                     QStringLiteral("SMS"),
                                     QStringLiteral("FTP"),
                                     QStringLiteral("SFTP"),
                                     QStringLiteral("SMTP"),
                                     QStringLiteral("URL"),
                                     QStringLiteral("VAT"),
                                     QStringLiteral("Wedding Jensen"),
                                     QStringLiteral("Spring conference"),
                                     QStringLiteral("P-1"),
                                     QStringLiteral("Table 12"),
                                     QStringLiteral("Breakfast"),
                                     QStringLiteral("Dinner"),
                                     QStringLiteral("Dish of the day"),
                                     QStringLiteral("Dessert"),
                                     QStringLiteral("Coffee"),
                                     QStringLiteral("Sparkling water"),
                                     QStringLiteral("House wine"),
                                     QStringLiteral("Children's menu"),
                                     QStringLiteral("P-2"),
                                     QStringLiteral("Bring towels"),
                                     QStringLiteral("Message.txt"),
                                     QStringLiteral("ScreenDump.png")};
    return names;
}

// The words of one language that are written as in English, one list per
// language, reviewed: loan words, abbreviations and the words shared by the
// Scandinavian languages.
QSet<QString> Words(const char* AWords)
{
    QSet<QString> words;
    for (const QString& word : QString::fromUtf8(AWords).split(QLatin1Char('|')))
        words.insert(word);
    return words;
}

const std::vector<TLanguage>& Languages()
{
    static const std::vector<TLanguage> languages{
        {"Danish", TLocalization::LanguageDanish,
         Words("Hotel|Hotel:|Status|Info|Port|Server|Type|Total|Total = 0|Start|Bar|Zoom|Login|System|Terminal|Format|"
               "Modul|Version|Folio|Grp|Gr.|N1|N2|N3|Arr|Note|Note:|Send|Send "
               "SMS|Procedure|Session|Agent|Online|Journal|Fax:|"
               "Web:")},
        {"Norwegian", TLocalization::LanguageNorwegian,
         Words("Hotel|Status|Info|Port|Server|Type|Total|Total = 0|Start|Bar|Zoom|Login|System|Terminal|Format|Version|"
               "Folio|Grp|Gr.|N1|N2|N3|Arr|Send|Send SMS|Agent|Online|Journal")},
        {"Swedish", TLocalization::LanguageSwedish,
         Words("Hotel|Status|Info|Port|Server|Typ|Total|Total = 0|Start|Bar|Zoom|Login|System|Terminal|Format|Version|"
               "Folio|Grp|Gr.|Arr|Text|Period|Extra|Session|Agent|Online|Journal|Fax:")},
        {"Turkish", TLocalization::LanguageTurkish,
         Words("Bar|Zoom|Terminal|Format|Server|Port|No|No.|N1|N2|N3|Ref. No|Web:")},
    };
    return languages;
}

// A form the test opened; it may end itself on closing.
struct TOpenForm {
    explicit TOpenForm(QWidget* AForm) : Form(AForm) {}
    ~TOpenForm() { delete Form.data(); }
    TOpenForm(const TOpenForm&) = delete;
    TOpenForm& operator=(const TOpenForm&) = delete;
    QWidget* get() const { return Form.data(); }
    explicit operator bool() const { return !Form.isNull(); }
    QPointer<QWidget> Form;
};

std::string Listed(const QStringList& AFound)
{
    return AFound.join(QLatin1Char('\n')).toStdString();
}

class LanguageCompleteForms : public FormRegistry {
protected:
    void SetUp() override
    {
        FormRegistry::SetUp();
        ASSERT_TRUE(home.isValid());
        TLocalization::SetSetup({QString(), home.filePath(QStringLiteral("Languages")), QStringLiteral("vendrix")});
        // The program's name, which the main window gives the title bars.
        programName = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Vendrix"));
    }
    void TearDown() override
    {
        QGuiApplication::setApplicationDisplayName(programName);
        TLocalization::LanguageChange(TLocalization::LanguageEnglish);
        TLocalization::SetSetup({});
        FormRegistry::TearDown();
    }

    // The form made anew, shown as the form test shows it; null when it cannot open.
    static std::unique_ptr<TOpenForm> Shown(const QString& AName)
    {
        std::unique_ptr<TOpenForm> form;
        try {
            form = std::make_unique<TOpenForm>(TFormRegistry::Create(AName));
        } catch (const std::exception&) {
            return nullptr;
        }
        if (!*form)
            return nullptr;
        QWidget* window = form->get();
        if (qobject_cast<QDialog*>(window))
            window->adjustSize();
        else
            window->resize(window->sizeHint().expandedTo(QSize(640, 360)));
        window->show();
        QApplication::processEvents();
        return form;
    }

    QTemporaryDir home;
    QString programName;
};

} // namespace

// Every form in Danish, Norwegian, Swedish and Turkish shows no text still in
// English but the words that are the same in that language; every caption fits its
// button in English and in each language; a form open while the language switches
// shows what the form opened in that language shows, and its English again after
// the switch back.
TEST_F(LanguageCompleteForms, EveryFormSpeaksEachLanguageAndFollowsALiveSwitchThereAndBack)
{
    const QStringList names = TFormRegistry::ClassNames();
    QMap<QString, LanguageTexts::TTexts> english;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<TOpenForm> form = Shown(name);
        if (!form)
            continue;
        english.insert(name, LanguageTexts::Collect(form->get()));
        const QStringList tooWide = LanguageTexts::TooWideForButton(form->get());
        EXPECT_TRUE(tooWide.isEmpty()) << "English: captions wider than their buttons:\n" << Listed(tooWide);
        EXPECT_TRUE(LanguageTexts::TitleCutOff(form->get()).isEmpty())
            << "English: the title bar cuts the title " << LanguageTexts::TitleCutOff(form->get()).toStdString();
        form->get()->close();
    }
    for (const TLanguage& language : Languages()) {
        SCOPED_TRACE(language.Name);
        QSet<QString> alike = Names();
        alike.unite(language.Alike);
        for (const QString& name : english.keys()) {
            SCOPED_TRACE(name.toStdString());
            // Open in English, then switched.
            const std::unique_ptr<TOpenForm> live = Shown(name);
            ASSERT_TRUE(live);
            ASSERT_EQ(TLocalization::LanguageChange(language.Id), TLocalization::lcDone);
            QApplication::processEvents();
            const LanguageTexts::TTexts switched = LanguageTexts::Collect(live->get());
            const std::unique_ptr<TOpenForm> fresh = Shown(name);
            ASSERT_TRUE(fresh);
            const LanguageTexts::TTexts translated = LanguageTexts::Collect(fresh->get());
            const QStringList same = LanguageTexts::SameAsEnglish(english.value(name), translated, alike);
            EXPECT_TRUE(same.isEmpty()) << "still in English:\n" << Listed(same);
            EXPECT_TRUE(LanguageTexts::TitleCutOff(fresh->get()).isEmpty())
                << "the title bar cuts the title " << LanguageTexts::TitleCutOff(fresh->get()).toStdString();
            const QStringList tooWide = LanguageTexts::TooWideForButton(fresh->get());
            EXPECT_TRUE(tooWide.isEmpty()) << "captions wider than their buttons:\n" << Listed(tooWide);
            const QStringList afterSwitch = LanguageTexts::Differences(translated, switched);
            EXPECT_TRUE(afterSwitch.isEmpty()) << "after a live switch:\n" << Listed(afterSwitch);
            fresh->get()->close();
            ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish), TLocalization::lcDone);
            QApplication::processEvents();
            const QStringList back = LanguageTexts::Differences(english.value(name),
                                                                LanguageTexts::Collect(live->get()));
            EXPECT_TRUE(back.isEmpty()) << "back in English:\n" << Listed(back);
            live->get()->close();
        }
    }
}

// Every window opened on the smallest screen the program is made for, in English
// and in each language, stands within the screen's work area and shows every text
// whole: what a window's layout asks for beyond the screen is given up by the
// window, not by the screen's edge.
class PictureChecksScreen : public LanguageCompleteForms {
protected:
    static std::vector<std::pair<const char*, int>> EnglishAndEachLanguage()
    {
        std::vector<std::pair<const char*, int>> languages{{"English", TLocalization::LanguageEnglish}};
        for (const TLanguage& language : Languages())
            languages.emplace_back(language.Name, language.Id);
        return languages;
    }
};

TEST_F(PictureChecksScreen, EveryWindowFitsTheScreenAndShowsNoCutTextInEachLanguage)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->availableGeometry().size(), QSize(1024, 768)) << "the design screen (DesignScreen.json)";
    const QStringList names = TFormRegistry::ClassNames();
    for (const auto& [language, id] : EnglishAndEachLanguage()) {
        SCOPED_TRACE(language);
        ASSERT_EQ(TLocalization::LanguageChange(id), TLocalization::lcDone);
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const std::unique_ptr<TOpenForm> form = Shown(name);
            if (!form)
                continue;
            // A window that asks for more than the screen, opened as large as it asks.
            QWidget* window = form->get();
            window->resize(window->size().expandedTo(window->sizeHint()).expandedTo(QSize(1200, 900)));
            QApplication::processEvents();
            EXPECT_EQ(Listed(PictureChecks::CutOffTexts(window)), "");
            window->close();
        }
    }
}

// How much of AWidget's width a person sees: what each part it stands in shows
// of it, up to a part that scrolls sideways to it.
static int ShownWidth(const QWidget* AWidget)
{
    QRect shown = AWidget->rect();
    for (const QWidget* w = AWidget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        shown.translate(w->pos());
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent && area->horizontalScrollBar()->isVisible())
            return shown.width();
        // Across: a part cut in height shows its content by scrolling down.
        shown &= QRect(0, shown.y(), parent->width(), shown.height());
    }
    return std::max(0, shown.width());
}

// Whether AWidget stands in a report's option panels.
static bool InOptionPanels(const QWidget* AWidget)
{
    for (const QWidget* w = AWidget; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("pnlPanels"))
            return true;
    return false;
}

// What AControl's caption asks: a push button its text and the style's margins
// beside it (the style makes a button with a short caption wider than that, and
// lets a narrower one show its caption whole), the others their size hint.
static int CaptionNeed(QWidget* AControl)
{
    auto* button = qobject_cast<QPushButton*>(AControl);
    if (!button)
        return AControl->sizeHint().width();
    // The margins, measured on a caption longer than the style's least width.
    QPushButton longer(QString(40, QLatin1Char('M')));
    longer.setFont(button->font());
    longer.setStyle(button->style());
    const int margins = longer.sizeHint().width() - longer.fontMetrics().horizontalAdvance(longer.text());
    return std::min(button->sizeHint().width(),
                    button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + margins);
}

// The controls of AWindow whose caption is not whole: a check box or radio button
// narrower than its caption asks beside its mark, or a button or label of the
// report's option panels narrower than its caption asks, or the parts it stands
// in show less of it (a part that scrolls sideways shows the whole by scrolling).
static QStringList CutCaptions(QWidget* AWindow)
{
    QStringList cut;
    for (QWidget* control : AWindow->findChildren<QWidget*>()) {
        QString text;
        if (auto* box = qobject_cast<QAbstractButton*>(control);
            box && (qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box) || InOptionPanels(box)))
            text = box->text();
        else if (auto* label = qobject_cast<QLabel*>(control); label && InOptionPanels(label))
            text = label->text();
        if (!control->isVisible() || text.trimmed().isEmpty())
            continue;
        const int shown = std::min(control->width(), ShownWidth(control));
        if (const int need = CaptionNeed(control); need > shown)
            cut << PictureChecks::PathOf(control, AWindow) + QStringLiteral(": \"") + text
                       + QStringLiteral("\" needs %1 px of %2").arg(need).arg(shown);
    }
    return cut;
}

// Each menu button of a report window and the panel its view shows alone.
static const std::pair<const char*, const char*> kViews[] = {{"MenuButton_Period", "PeriodPanel"},
                                                             {"MenuButton_Status", "StatusPanel"},
                                                             {"MenuButton_Display", "DisplayPanel"},
                                                             {"MenuButton_SortBy", "SortByPanel"},
                                                             {"MenuButton_Filters", "FilterPanel"}};

// The menu button of a report window's option panel.
static const QWidget* MenuButtonOf(QWidget* AWindow, const QScrollArea* APanel)
{
    for (const auto& [menu, panel] : kViews)
        if (APanel->objectName() == QLatin1String(panel))
            return AWindow->findChild<QWidget*>(QLatin1String(menu));
    return nullptr;
}

// The option panels of a report window that it shows not (AShown false), or the
// panels it does without: those whose menu button it hides.
static QStringList Panels(QWidget* AWindow, bool AShown)
{
    QStringList found;
    if (QWidget* panels = AWindow->findChild<QWidget*>(QStringLiteral("pnlPanels")))
        for (QScrollArea* panel : panels->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
            const QWidget* button = MenuButtonOf(AWindow, panel);
            if (AShown ? !panel->isVisibleTo(AWindow) : button && !button->isVisibleTo(AWindow))
                found << panel->objectName();
        }
    return found;
}

// The option panels of a report window that it shows.
static QList<QScrollArea*> ShownPanels(QWidget* AWindow)
{
    QList<QScrollArea*> shown;
    if (QWidget* panels = AWindow->findChild<QWidget*>(QStringLiteral("pnlPanels")))
        for (QScrollArea* panel : panels->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
            if (panel->isVisibleTo(AWindow))
                shown << panel;
    return shown;
}

// The option panels of a report window that stand over one another.
static QStringList Overlapping(QWidget* AWindow)
{
    QStringList found;
    const QList<QScrollArea*> shown = ShownPanels(AWindow);
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (shown[j]->geometry().intersects(shown[i]->geometry()))
                found << shown[j]->objectName() + QStringLiteral(" and ") + shown[i]->objectName();
    return found;
}

// The room in a report window's option panels, left of a shown panel, where a
// column as wide as the narrowest shown panel stands empty.
static QStringList EmptyColumns(QWidget* AWindow)
{
    QStringList found;
    QList<QScrollArea*> shown = ShownPanels(AWindow);
    std::sort(shown.begin(), shown.end(), [](const QScrollArea* A, const QScrollArea* B) { return A->x() < B->x(); });
    int narrowest = std::numeric_limits<int>::max();
    for (const QScrollArea* panel : shown)
        narrowest = std::min(narrowest, panel->width());
    int reach = 0;
    for (const QScrollArea* panel : shown) {
        if (panel->x() - reach >= narrowest)
            found << QStringLiteral("%1 px empty before ").arg(panel->x() - reach) + panel->objectName();
        reach = std::max(reach, panel->geometry().right() + 1);
    }
    return found;
}

// AWindow at the smallest size it lets itself be made, 600 pixels high, as a
// person sees it once what the resize posted is done (a scroll bar shows itself
// after its range grew).
static void Smallest(QWidget* AWindow)
{
    AWindow->resize(AWindow->minimumSize().expandedTo(AWindow->minimumSizeHint()).expandedTo(QSize(1, 600)));
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// The electronic journal at the smallest size it lets itself be made, in English
// and in each language: the caption of every check box and radio button is whole
// beside its mark (its narrow display panel wraps "Just Save to XML file" rather
// than cut it).
TEST_F(PictureChecksScreen, TheJournalsCheckBoxCaptionsAreWholeInItsSmallestWindowInEachLanguage)
{
    for (const auto& [language, id] : EnglishAndEachLanguage()) {
        SCOPED_TRACE(language);
        ASSERT_EQ(TLocalization::LanguageChange(id), TLocalization::lcDone);
        const std::unique_ptr<TOpenForm> journal = Shown(QStringLiteral("TJournalReportFrm"));
        ASSERT_TRUE(journal);
        QWidget* window = journal->get();
        Smallest(window);
        EXPECT_EQ(Listed(CutCaptions(window)), "");
        window->close();
    }
}

// Every report window at its smallest size, in English and in each language, made
// in that language and switched to it while open: each check box's and radio
// button's caption is whole beside its mark, its panel as wide as its captions
// need (the bill, turnover, settlement, gift certificate and debtor reports cut
// theirs in a narrow column), and so is each button and label of its option
// panels (the debtor's All/Default/None row, the owner house number caption).
// The panels a report does without stay hidden once the window is made larger
// and smaller again (a resize showed every panel), and leave no empty column
// (the economy report's period column stood empty). A view chosen by its menu
// button stays through a resize (a resize showed all panels again).
TEST_F(PictureChecksScreen, EveryReportsOptionCaptionsAreWholeAndItsUnusedPanelsHiddenMadeOrSwitchedToEachLanguage)
{
    int reports = 0;
    int unused = 0;
    int views = 0;
    // Every step leaves hidden just the panels the report does without.
    const auto hidden = [](QWidget* AWindow) { return Panels(AWindow, true).join(QLatin1Char(' ')).toStdString(); };
    const auto unusedOf = [](QWidget* AWindow) { return Panels(AWindow, false).join(QLatin1Char(' ')).toStdString(); };
    const auto shownOf = [](QWidget* AWindow) {
        QStringList names;
        for (const QScrollArea* panel : ShownPanels(AWindow))
            names << panel->objectName();
        return names.join(QLatin1Char(' ')).toStdString();
    };
    const auto resizedTwice = [](QWidget* AWindow) {
        AWindow->resize(1000, 700);
        QApplication::processEvents();
        Smallest(AWindow);
    };
    for (const auto& [language, id] : EnglishAndEachLanguage()) {
        SCOPED_TRACE(language);
        for (const QString& name : TFormRegistry::ClassNames()) {
            ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish), TLocalization::lcDone);
            const std::unique_ptr<TOpenForm> live = Shown(name);
            if (!live || !live->get()->inherits("vendrix::TStandardReportModulForm_W10"))
                continue;
            SCOPED_TRACE(name.toStdString());
            ++reports;
            unused += int(Panels(live->get(), false).size());
            EXPECT_EQ(hidden(live->get()), unusedOf(live->get())) << "shown";
            Smallest(live->get());
            EXPECT_EQ(hidden(live->get()), unusedOf(live->get())) << "made smallest";
            EXPECT_EQ(Listed(Overlapping(live->get())), "") << "made smallest";
            EXPECT_EQ(Listed(EmptyColumns(live->get())), "") << "made smallest";
            ASSERT_EQ(TLocalization::LanguageChange(id), TLocalization::lcDone);
            QApplication::processEvents();
            Smallest(live->get());
            EXPECT_EQ(Listed(CutCaptions(live->get())), "") << "switched while open";
            resizedTwice(live->get());
            EXPECT_EQ(hidden(live->get()), unusedOf(live->get())) << "switched while open and resized";
            const std::unique_ptr<TOpenForm> fresh = Shown(name);
            ASSERT_TRUE(fresh);
            Smallest(fresh->get());
            EXPECT_EQ(Listed(CutCaptions(fresh->get())), "") << "made in the language";
            resizedTwice(fresh->get());
            EXPECT_EQ(hidden(fresh->get()), unusedOf(fresh->get())) << "made in the language and resized";
            EXPECT_EQ(Listed(CutCaptions(fresh->get())), "") << "made in the language and resized";
            EXPECT_EQ(Listed(Overlapping(fresh->get())), "") << "made in the language and resized";
            EXPECT_EQ(Listed(EmptyColumns(fresh->get())), "") << "made in the language and resized";
            for (const auto& [menu, panel] : kViews)
                if (auto* button = fresh->get()->findChild<QToolButton*>(QLatin1String(menu));
                    button && button->isVisibleTo(fresh->get())) {
                    SCOPED_TRACE(menu);
                    button->click();
                    QApplication::processEvents();
                    EXPECT_EQ(shownOf(fresh->get()), panel) << "chosen";
                    resizedTwice(fresh->get());
                    EXPECT_EQ(shownOf(fresh->get()), panel) << "chosen and resized";
                    EXPECT_TRUE(button->isChecked()) << "chosen and resized";
                    ++views;
                }
            fresh->get()->findChild<QToolButton*>(QStringLiteral("MenuButton_All"))->click();
            EXPECT_EQ(hidden(fresh->get()), unusedOf(fresh->get())) << "all chosen again";
            fresh->get()->close();
            live->get()->close();
        }
    }
    EXPECT_GE(reports, 5 * 17) << "the report windows of the registry, in each language";
    // The debtor, owner balance, accounts receivable and economy reports do without some.
    EXPECT_GE(unused, 5 * 4) << "panels the reports do without";
    // Each report's five views but those of the panels it does without.
    EXPECT_EQ(views, 5 * reports - unused) << "views chosen by their menu buttons";
}

} // namespace vendrix
