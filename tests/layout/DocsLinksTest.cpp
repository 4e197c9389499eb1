// The README and the guides under docs/ link each other, the areas' READMEs and the
// pictures of the windows by relative paths; a file moved or renamed leaves a link
// that leads nowhere. Every relative link and picture must name a file or folder of
// the checkout (an anchor after '#' is not checked, addresses of the web are left
// alone), and text inside code spans and code blocks is no link.

#include "LayoutScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

QString Root()
{
    return QStringLiteral(VENDRIX_SOURCE_DIR "/");
}

// The relative targets of a Markdown text's links and pictures, without anchors,
// in the order they stand.
QStringList RelativeTargets(const QString& AText)
{
    QStringList targets;
    bool inBlock = false;
    static const QRegularExpression codeSpan(QStringLiteral("`[^`]*`"));
    static const QRegularExpression link(QStringLiteral("!?\\[[^\\]]*\\]\\((<[^>]*>|[^)\\s]+)(?:\\s+\"[^\"]*\")?\\)"));
    for (QString line : AText.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("```"))) {
            inBlock = !inBlock;
            continue;
        }
        if (inBlock)
            continue;
        line.remove(codeSpan);
        auto matches = link.globalMatch(line);
        while (matches.hasNext()) {
            QString target = matches.next().captured(1);
            if (target.startsWith(QLatin1Char('<')) && target.endsWith(QLatin1Char('>')))
                target = target.mid(1, target.size() - 2);
            if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:")))
                continue;
            target = target.section(QLatin1Char('#'), 0, 0);
            if (!target.isEmpty())
                targets << target;
        }
    }
    return targets;
}

// The README and every Markdown file under docs/, relative to the root.
QStringList Documents()
{
    QStringList files{QStringLiteral("README.md")};
    QDirIterator it(Root() + QStringLiteral("docs"), {QStringLiteral("*.md")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(Root()).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

TEST(DocsLinks, WhatCountsAsALinkToAFileOfTheCheckout)
{
    const struct {
        const char* Text;
        QStringList Targets;
    } cases[] = {
        {"see [the guide](docs/admin.md).", {QStringLiteral("docs/admin.md")}},
        {"![the folio](pictures/folio.png)", {QStringLiteral("pictures/folio.png")}},
        {"[rules](architecture.md#rules) and [x](#top)", {QStringLiteral("architecture.md")}},
        {"[t](<a b.md>) [u](c.md \"title\")", {QStringLiteral("a b.md"), QStringLiteral("c.md")}},
        {"[web](https://example.org/x.md) [m](mailto:a@b.c)", {}},
        {"`[not](code.md)` but [yes](yes.md)", {QStringLiteral("yes.md")}},
        {"```\n[inside](block.md)\n```\n[after](after.md)", {QStringLiteral("after.md")}},
        {"[folder](decisions/)", {QStringLiteral("decisions/")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RelativeTargets(QString::fromUtf8(c.Text)), c.Targets) << c.Text;
}

TEST(DocsLinks, EveryRelativeLinkAndPictureOfTheReadmeAndTheGuidesExists)
{
    const QStringList documents = Documents();
    ASSERT_TRUE(documents.contains(QStringLiteral("docs/admin.md")));
    int checked = 0;
    for (const QString& document : documents) {
        const QString folder = QFileInfo(Root() + document).absolutePath();
        for (const QString& target : RelativeTargets(layout::ReadRepositoryFile(document))) {
            const QString path = QDir::cleanPath(folder + QLatin1Char('/') + target);
            EXPECT_TRUE(path.startsWith(QDir::cleanPath(Root()) + QLatin1Char('/')))
                << document.toStdString() << " links " << target.toStdString() << " outside the checkout";
            EXPECT_TRUE(QFileInfo::exists(path))
                << document.toStdString() << " links " << target.toStdString() << ", which does not exist";
            ++checked;
        }
    }
    EXPECT_GT(checked, 20) << "the guides link each other and their pictures";
}

} // namespace vendrix
