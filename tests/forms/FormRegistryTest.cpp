// Every form and dialog of the program is registered and opens offscreen on a small
// database without an error; its picture is kept for a person to look at, and its
// grids show captions or plain words, never the raw names of their fields.

#include "core/ui/FormRegistry.h"
#include "core/ui/RegisterCoreForms.h"
#include "PictureChecks.h"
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
#include "wares/ui/RegisterWaresForms.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The form classes the sources declare: classes of a `ui` folder that derive from
// a window class or a form base. `controls/ui` holds plain widgets (toggles, calendars), not windows.
QStringList DeclaredForms()
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(class\s+(T\w+)\s*(?:final\s*)?:\s*public\s+(?:QWidget|QDialog|QMainWindow|TFormOrvanta)\b)"));
    QStringList forms;
    QDirIterator it(QStringLiteral(VENDRIX_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QStringLiteral("/ui/")) || path.contains(QStringLiteral("/controls/ui/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = declaration.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            forms << matches.next().captured(1);
    }
    forms.sort();
    return forms;
}

// A header that is a field's name rather than words: one word with a capital
// inside ("DbTableName", "IdentityField") or with an underscore.
bool LooksLikeFieldName(const QString& header)
{
    static const QRegularExpression fieldName(QStringLiteral(R"(^\w*([a-z][A-Z]|_)\w*$)"));
    return fieldName.match(header).hasMatch();
}

// What a person looking at the picture would call wrong.
void ExpectNothingLooksWrong(QWidget* AForm, const QImage& APicture)
{
    EXPECT_EQ(PictureChecks::Blank(APicture), QString()) << "a blank window";
    EXPECT_EQ(PictureChecks::CutOffHeaders(AForm), QStringList()) << "column captions cut off";
    EXPECT_EQ(PictureChecks::HalfEmptyGrids(AForm), QStringList()) << "grids half empty";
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
        RegisterCoreForms();
        RegisterDiagnosticsForms();
        RegisterNumbersForms();
        RegisterWaresForms();
        RegisterCustomersForms();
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
        } meals[] = {{"Breakfast", 95, 0xA0E0FF}, {"Dinner", 245, 0x80C0FF}, {"Dish of the day", 145, 0xC0FFC0},
                     {"Dessert", 65, 0xFFC0E0}, {"Coffee", 35, 0x4080C0}, {"Sparkling water", 30, 0xFFE0A0},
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
        previousBookings = TArrangementBookings::SetFactory([] { return std::make_unique<TOneBookedADay>(); });
        previousHandler = qInstallMessageHandler(&FormRegistry::Collect);
        Messages().clear();
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        TArrangementBookings::SetFactory(previousBookings);
        TChainDatabaseTest::TearDown();
    }

    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // The offscreen platform says this of every top-level window, and the other
        // of a window that stays on top.
        if (message.contains(QLatin1String("propagateSizeHints"))
            || message.contains(QLatin1String("does not support raise()")))
            return;
        if (type != QtDebugMsg && type != QtInfoMsg)
            Messages() << message;
    }

    QtMessageHandler previousHandler = nullptr;
    TArrangementBookings::TFactory previousBookings;
};

} // namespace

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
