// The committed .clang-format holds for every C++ file of src/, tests/, bench/ and
// tools/ that is new or changed since it came in. format_baseline.txt lists, by
// content hash, the files that were not clang-format clean then; a listed file
// that changes leaves the list and has to be formatted. VENDRIX_GOLDEN_UPDATE=1
// drops the entries of files that changed, went away or are clean now, and never
// adds one.

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <future>
#include <map>

namespace {

const QString kSourceDir = QStringLiteral(VENDRIX_SOURCE_DIR);
const QString kBaselinePath = kSourceDir + QStringLiteral("/tests/layout/format_baseline.txt");

// VENDRIX_CLANG_FORMAT, or the newest clang-format on the PATH.
QString ClangFormat()
{
    const QString chosen = qEnvironmentVariable("VENDRIX_CLANG_FORMAT");
    if (!chosen.isEmpty())
        return chosen;
    QStringList names = {QStringLiteral("clang-format")};
    for (int version = 20; version >= 14; --version)
        names << QStringLiteral("clang-format-%1").arg(version);
    for (const QString& name : names) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Relative path -> content hash of every C++ file the rule covers.
std::map<QString, QByteArray> Sources()
{
    std::map<QString, QByteArray> files;
    static const QRegularExpression cpp(QStringLiteral(R"(\.(h|hpp|cpp|cc)$)"));
    for (const char* folder : {"src", "tests", "bench", "tools"}) {
        QDirIterator it(kSourceDir + QLatin1Char('/') + QLatin1String(folder), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!cpp.match(path).hasMatch())
                continue;
            QFile file(path);
            // The + 1 drops the slash: with "/r" as source directory, "/r/src/a.h" is stored as
            // "src/a.h". The hash covers the raw bytes, so even a white space change ends a file's
            // exemption.
            if (file.open(QIODevice::ReadOnly))
                files[path.mid(kSourceDir.size() + 1)] =
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        }
    }
    return files;
}

struct TBaselineEntry {
    QByteArray Hash;
    QString Path;
};

QList<TBaselineEntry> Baseline()
{
    QList<TBaselineEntry> entries;
    QFile file(kBaselinePath);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Splitting at the first space keeps later spaces in the path; blank lines yield no entry.
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            entries.append({line.left(space), QString::fromUtf8(line.mid(space + 1).trimmed())});
    }
    return entries;
}

// The files among APaths that clang-format would change, each with its first
// complaint. The files go to clang-format in batches, the batches in parallel.
std::map<QString, QString> Unformatted(const QString& AClangFormat, const QStringList& APaths)
{
    QList<QStringList> batches;
    const qsizetype size = std::max<qsizetype>(1, APaths.size() / std::max(1, QThread::idealThreadCount()) + 1);
    for (qsizetype i = 0; i < APaths.size(); i += size)
        batches.append(APaths.mid(i, size));
    std::vector<std::future<QByteArray>> runs;
    // The batch is copied into the task; AClangFormat can be a reference because each future is
    // collected before this function returns.
    for (const QStringList& batch : batches)
        runs.push_back(std::async(std::launch::async, [&AClangFormat, batch] {
            QProcess process;
            // The relative paths resolve from here and come back unchanged in the complaints,
            // which makes them usable as keys.
            process.setWorkingDirectory(kSourceDir);
            process.start(AClangFormat, QStringList{QStringLiteral("--dry-run"), QStringLiteral("-Werror")} + batch);
            // -1 waits without a limit; the default of 30 seconds could cut off a large batch.
            process.waitForFinished(-1);
            return process.readAllStandardError();
        }));
    QList<QByteArray> outputs;
    for (auto& run : runs)
        outputs.append(run.get());
    // "src/a.cpp:12:5: error: text" yields the path, 12 and "text"; multiline mode anchors the
    // match at each line.
    static const QRegularExpression complaint(QStringLiteral(R"(^(.+?):(\d+):\d+: (?:error|warning): (.*)$)"),
                                              QRegularExpression::MultilineOption);
    std::map<QString, QString> found;
    for (const QByteArray& output : outputs) {
        auto matches = complaint.globalMatch(QString::fromUtf8(output));
        while (matches.hasNext()) {
            const auto m = matches.next();
            // try_emplace ignores later complaints, so the first one per file stays.
            found.try_emplace(m.captured(1), QStringLiteral("line %1: %2").arg(m.captured(2), m.captured(3)));
        }
    }
    return found;
}

TEST(LayoutFormat, ChangedFilesAreFormatted)
{
    const QString clangFormat = ClangFormat();
    if (clangFormat.isEmpty())
        GTEST_SKIP() << "no clang-format is installed (scripts/setup.sh installs Debian's); the format is not checked";

    const std::map<QString, QByteArray> sources = Sources();
    ASSERT_GT(sources.size(), 100u) << "the sources were not found below " << kSourceDir.toStdString();
    const QList<TBaselineEntry> baseline = Baseline();
    // Holds just the entries whose hash still matches; a changed or deleted file drops out here.
    QSet<QString> listed;
    for (const TBaselineEntry& entry : baseline) {
        const auto source = sources.find(entry.Path);
        if (source != sources.end() && source->second == entry.Hash)
            listed.insert(entry.Path);
    }

    const bool update = qEnvironmentVariable("VENDRIX_GOLDEN_UPDATE") == QLatin1String("1");
    QStringList checked;
    for (const auto& [path, hash] : sources)
        if (update || !listed.contains(path))
            checked << path;
    const std::map<QString, QString> unformatted = Unformatted(clangFormat, checked);

    if (update) {
        QByteArray kept;
        // An entry survives only if its file is both unchanged and still unclean.
        for (const TBaselineEntry& entry : baseline)
            if (listed.contains(entry.Path) && unformatted.count(entry.Path))
                kept += entry.Hash + ' ' + entry.Path.toUtf8() + '\n';
        QFile file(kBaselinePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << kBaselinePath.toStdString();
        file.write(kept);
    }

    // An update run also fails on these, as rewriting the baseline exempts no new file.
    QStringList faults;
    for (const auto& [path, first] : unformatted)
        if (!listed.contains(path))
            faults << path + QStringLiteral(" (") + first + QLatin1Char(')');
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " new or changed files are not formatted; run clang-format -i on them:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
