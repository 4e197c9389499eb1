// Every service point of the program, as its own composition root leaves them: each
// names the area that must fill it, and the registrations fill every point whose
// owner is built. docs/service-points.md is the listing a reader looks at, made here
// (VENDRIX_GOLDEN_UPDATE=1 rewrites it).

#include "app/CompositionRoot.h"
#include "core/ServicePoint.h"
#include "support/GoldenFile.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace vendrix {

// The test program's registrations are the program's own.
void RegisterAreasUnderTest()
{
    // This function has external linkage, unlike the helpers below, so another translation unit
    // can call it. The tests here never call it themselves: they read whatever the point table
    // holds when they run, so both registrations must have happened by then.
    RegisterProgramAreas();
    RegisterProgramForms();
}

namespace {

// A file that cannot be opened gives an empty string, not an error, so a caller can't tell it from
// an empty file. PlannedAreas() then finds no row and the listing comparison fails. The file is
// read without text translation, so line endings count in that comparison.
QString ReadSourceFile(const QString& APath)
{
    QFile file(QStringLiteral(VENDRIX_SOURCE_DIR "/") + APath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList BuiltAreas()
{
    // The macro is a comma-separated string literal: "core,data" gives core, data and then app.
    // Empty parts are dropped, so a trailing comma adds no nameless area, but spaces are not
    // trimmed and would become part of a name.
    QStringList areas = QStringLiteral(VENDRIX_BUILT_AREAS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The executable's own start-up.
    areas << QStringLiteral("app");
    return areas;
}

// The areas not built yet, as docs/architecture.md's rank table lists them.
QStringList PlannedAreas()
{
    const QString doc = ReadSourceFile(QStringLiteral("docs/architecture.md"));
    // Only the first row starting with "| … |" counts, since the loop returns from inside it. A
    // row "| … | `a`, `b` |" gives a and b; text outside the backticks is ignored.
    for (const QString& line : doc.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("| … |")))
            continue;
        QStringList names;
        static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
        // Capture 1 is the name without its backticks, the form in which owners are compared with
        // it.
        for (auto it = quoted.globalMatch(line); it.hasNext();)
            names << it.next().captured(1);
        return names;
    }
    // An unreadable document and a document without the row both end here; the first test asserts
    // that the list is not empty.
    return {};
}

// "area" or "area, at start-up": the area, and when it fills the point.
struct TOwner {
    QString Area;
    // Empty means that the point is filled at registration; this is what sorts points into the
    // first and third sections of the listing.
    QString When;
};

TOwner ParseOwner(const QString& AOwner)
{
    // Only the first comma followed by a space splits. "core, at login" gives Area "core" and When
    // "at login", the 2 skipping comma and space; "core" alone gives an empty When.
    const qsizetype comma = AOwner.indexOf(QStringLiteral(", "));
    if (comma < 0)
        return {AOwner, {}};
    return {AOwner.left(comma), AOwner.mid(comma + 2)};
}

// Points a built owner does not fill yet, each with its reason. A point leaves the
// list when its owner fills it (the test then says so).
const QMap<QString, QString>& NotFilledYet()
{
    static const QString kArrangementsNotBuilt = QStringLiteral(
        "the arrangement manager and the packets are not built yet");
    // The keys must match the declared point names character for character, because both tests
    // look a point up by its name. The reasons are printed in the listing, so rewording one makes
    // docs/service-points.md stale until it is rewritten.
    static const QMap<QString, QString> points{
        {QStringLiteral("core: database log factory"),
         QStringLiteral("the database log's writer thread takes connection states whose first use runs the "
                        "login's connection log on that thread, which the login's data does not survive; the "
                        "log goes to files until the writer is safe on its own thread")},
        {QStringLiteral("folio/client: reservation search for a transfer"),
         QStringLiteral("its stand-in opens the till's reservation search window for the transfer")},
        {QStringLiteral("customers card: card register"),
         QStringLiteral("the card register is built, but the bonus and member cards that answer for a customer's "
                        "card (its track, points and links) are not built yet")},
        {QStringLiteral("data: key batch form"), QStringLiteral("the key-card making windows are not built yet")},
        {QStringLiteral("folio/controller: bonus card system"),
         QStringLiteral("the bonus and member cards are not built yet")},
        {QStringLiteral("folio/screens: swipe card reader"), QStringLiteral("the swipe-card forms are not built yet")},
        {QStringLiteral("shell: card reader"),
         QStringLiteral("the card register and its card reads are not built yet")},
        {QStringLiteral("wares: swipe-card registry"), QStringLiteral("the swipe-card manager is not built yet")},
        {QStringLiteral("messaging: card code of a reservation guest"),
         QStringLiteral("the key cards and their codes are not built yet")},
        {QStringLiteral("reports/ui: product search of a report window"),
         QStringLiteral("the product search window is built, but search lies below the report windows that "
                        "declare the point and cannot reach it")},
        {QStringLiteral("customers card: profile changes"),
         QStringLiteral("the channel outbox and the profile producers are not built yet")},
        {QStringLiteral("customers: channel profiles"),
         QStringLiteral("the channel profile look-up and updates are not built yet")},
        {QStringLiteral("folio/client: channel loyalty calls"),
         QStringLiteral("the channel's loyalty-card operations are not built yet")},
        {QStringLiteral("folio/client: purchase message to the channel"),
         QStringLiteral("the channel outbox and the purchase-item producer are not built yet")},
        {QStringLiteral("products: rate-level allocation"),
         QStringLiteral("the rate-level channels are not built yet")},
        {QStringLiteral("reservations/model: channel messages"),
         QStringLiteral("the channel outbox and the reservation producer are not built yet")},
        {QStringLiteral("rooms: sales channels"), QStringLiteral("the rate-level channels are not built yet")},
    };
    return points;
}

// One declared point as both tests see it: the declaration parsed, and whether something was
// installed at the moment Rows() ran.
struct TPointRow {
    QString Name;
    TOwner Owner;
    bool Installed = false;
};

std::vector<TPointRow> Rows()
{
    std::vector<TPointRow> rows;
    // Read once before the loop, so all rows are judged against the same state. The rows keep the
    // order of Names(), which is also the order of the lines within each section of the listing.
    const QStringList unfilled = TServicePoints::Unfilled();
    for (const QString& name : TServicePoints::Names())
        rows.push_back({name, ParseOwner(TServicePoints::Owner(name)), !unfilled.contains(name)});
    return rows;
}

// Builds the text from the declarations and the NotFilledYet() list, and never reads Installed.
// That the registrations really do what the listing says is proved by the first test, not here.
QString Listing(const std::vector<TPointRow>& ARows, const QStringList& APlanned)
{
    QString text = QStringLiteral(
        "# Service points and the areas that fill them\n\n"
        "Generated by `tests/app/ServicePointsTest.cpp` from the program's composition root; "
        "`VENDRIX_GOLDEN_UPDATE=1` rewrites it. Each point is declared with the area that must fill it "
        "(`core/ServicePoint.h`, decision 063).\n");
    // Appends one section to the text. The last two parameters are generic so that each call can
    // pass its own lambdas: one picks the rows, the other words a line. A section without rows
    // still gets its heading and "None.", so an area without points stays visible.
    const auto section = [&](const QString& ATitle, const QString& AIntro, auto&& AWanted, auto&& ALine) {
        QStringList lines;
        for (const TPointRow& row : ARows)
            if (AWanted(row))
                lines << ALine(row);
        text += QStringLiteral("\n## ") + ATitle + QStringLiteral("\n\n") + AIntro + QStringLiteral("\n\n");
        text += lines.isEmpty() ? QStringLiteral("None.\n") : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    };
    const QString standIn = QString::fromUtf8(TServicePoints::kStandInAnswers);
    section(
        QStringLiteral("Filled by the program's registrations"),
        QStringLiteral("`Register<Area>()` of the owner installs these before the program starts."),
        [&](const TPointRow& ARow) {
            // Points on the exception list are left out here because the next section shows them
            // with their reasons; without the last condition they would appear in both.
            return ARow.Owner.When.isEmpty() && BuiltAreas().contains(ARow.Owner.Area)
                   && !NotFilledYet().contains(ARow.Name);
        },
        [](const TPointRow& ARow) { return QStringLiteral("- \"%1\": `%2`").arg(ARow.Name, ARow.Owner.Area); });
    section(
        QStringLiteral("Not filled yet, though the owner is built"),
        QStringLiteral("Their stand-ins answer until the owner's fault named here is mended."),
        [&](const TPointRow& ARow) { return NotFilledYet().contains(ARow.Name); },
        [](const TPointRow& ARow) {
            // The three-argument arg() fills all places in one pass, so a percent sign and digit
            // inside a name or reason is not taken for another place.
            return QStringLiteral("- \"%1\": `%2`: %3")
                .arg(ARow.Name, ARow.Owner.Area, NotFilledYet().value(ARow.Name));
        });
    section(
        QStringLiteral("Filled while the program runs"),
        QStringLiteral("An object of the owner installs itself while it lives (the log file, the main window, "
                       "the login's receipt controller) and takes itself out when it goes."),
        [&](const TPointRow& ARow) { return !ARow.Owner.When.isEmpty(); },
        [](const TPointRow& ARow) {
            return QStringLiteral("- \"%1\": `%2`, %3").arg(ARow.Name, ARow.Owner.Area, ARow.Owner.When);
        });
    // One section for each planned area, in the order of the row in docs/architecture.md. Adding,
    // removing or reordering a name there therefore changes this listing too.
    for (const QString& area : APlanned)
        section(
            QStringLiteral("Waiting for `%1`, not built yet").arg(area),
            QStringLiteral("Their stand-ins answer \"nothing there\" until the area installs its own."),
            [&](const TPointRow& ARow) { return ARow.Owner.Area == area; },
            [](const TPointRow& ARow) { return QStringLiteral("- \"%1\"").arg(ARow.Name); });
    section(
        QStringLiteral("Answered by their stand-ins"),
        QStringLiteral("Seams whose stand-in is what the program does (the wall clock, the real dialog, the "
                       "workstation's print spooler); only tests install something else."),
        [&](const TPointRow& ARow) { return ARow.Owner.Area == standIn; },
        [](const TPointRow& ARow) { return QStringLiteral("- \"%1\"").arg(ARow.Name); });
    return text;
}

} // namespace

// A point names an owner the program knows, and the registrations fill exactly the
// points of built owners that are filled at registration: a stand-in's seam and an
// area not built yet are left alone.
TEST(ServicePoints, TheProgramsRegistrationsFillEveryPointWhoseOwnerIsBuilt)
{
    const QStringList built = BuiltAreas();
    const QStringList planned = PlannedAreas();
    // Without this stop, an unreadable document or a changed table row would show up later as
    // points with unknown owners, which hides the real cause.
    ASSERT_FALSE(planned.isEmpty()) << "docs/architecture.md lists no area not built yet";
    const QString standIn = QString::fromUtf8(TServicePoints::kStandInAnswers);
    // The whole vocabulary for the part after the comma in an owner. A declaration with a new
    // phrase fails until the phrase is added here.
    const QStringList timings{QStringLiteral("at start-up"), QStringLiteral("with the main window"),
                              QStringLiteral("at login"), QStringLiteral("at a charge")};
    for (const TPointRow& row : Rows()) {
        const std::string name = row.Name.toStdString();
        const QString& area = row.Owner.Area;
        if (row.Name.startsWith(QStringLiteral("layout test:")))
            continue;
        // An assertion ends the test at the first point without an owner, while the expectations
        // below let the loop go on and report every mismatch in one run.
        ASSERT_FALSE(area.isEmpty()) << "\"" << name << "\" names no owner";
        // The test main itself fails a test whose dialog opens inside a unit of work.
        if (area == standIn && row.Name == QStringLiteral("core: dialog inside a unit of work"))
            continue;
        if (area == standIn) {
            EXPECT_FALSE(row.Installed) << "\"" << name
                                        << "\" is answered by its stand-in, yet a registration installs it";
            continue;
        }
        // Checked before the built areas, so a name in both lists is treated as planned and a
        // registration that fills its point fails.
        if (planned.contains(area)) {
            EXPECT_TRUE(row.Owner.When.isEmpty()) << name;
            EXPECT_FALSE(row.Installed) << "\"" << name << "\" waits for " << area.toStdString()
                                        << ", not built yet, yet a registration fills it: name the area that does";
            continue;
        }
        ASSERT_TRUE(built.contains(area))
            << "\"" << name << "\" names the owner " << area.toStdString() << ", which is neither built nor planned";
        // Nothing is expected of Installed here, since it depends on whether the owner's object
        // happens to be alive while the test runs.
        if (!row.Owner.When.isEmpty()) {
            EXPECT_TRUE(timings.contains(row.Owner.When)) << name << ": " << row.Owner.When.toStdString();
            continue;
        }
        // This keeps the exception list current: once the owner fills the point, the test fails
        // until the entry is removed.
        if (NotFilledYet().contains(row.Name)) {
            EXPECT_FALSE(row.Installed) << "\"" << name
                                        << "\" is filled now: take it off the list of points not filled yet";
            continue;
        }
        EXPECT_TRUE(row.Installed) << "\"" << name << "\" belongs to " << area.toStdString()
                                   << ", which is built, but its registration leaves it unfilled";
    }
}

TEST(ServicePoints, TheListingInTheDocsIsTheProgramsOwn)
{
    const QString wanted = Listing(Rows(), PlannedAreas());
    const QString path = QStringLiteral(VENDRIX_SOURCE_DIR "/docs/service-points.md");
    // Update mode rewrites the document and returns without comparing, so only a run without it
    // checks the text. Truncating matters when the new listing is shorter, as the old tail would
    // otherwise remain.
    if (TGoldenCase::Updating()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(wanted.toUtf8());
        return;
    }
    // Compared as standard strings, which the test framework can print readably when they differ.
    EXPECT_EQ(ReadSourceFile(QStringLiteral("docs/service-points.md")).toStdString(), wanted.toStdString())
        << "docs/service-points.md is stale: VENDRIX_GOLDEN_UPDATE=1 rewrites it";
}

} // namespace vendrix
