// vendrix: the till, point-of-sale and billing module.
//
// Until the main window exists, the program opens (or creates) the embedded
// database and reports where it is.

#include "core/OrvantaException.h"
#include "data/EmbeddedDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vendrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VENDRIX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vendrix: till, point of sale and billing for hotels."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption databaseOption(QStringLiteral("database"),
                                      QStringLiteral("The embedded database file (default: %1).")
                                          .arg(DefaultEmbeddedDatabasePath()),
                                      QStringLiteral("file"));
    parser.addOption(databaseOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString path = parser.isSet(databaseOption) ? parser.value(databaseOption) : DefaultEmbeddedDatabasePath();
    try {
        bool created = false;
        {
            QSqlDatabase db = OpenEmbeddedDatabase(path, QStringLiteral("vendrix"), &created);
            out << (created ? "Created the embedded database " : "Opened the embedded database ") << path << "\n";
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("vendrix"));
    } catch (const Exception& e) {
        err << e.Message() << "\n";
        return 1;
    }
    return 0;
}
