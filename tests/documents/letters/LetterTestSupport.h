#pragma once
// What the letter tests on a database share: a template put into the store, and a
// merged document's text as unrtf reads it.

#include "data/XState.h"
#include "documents/TemplateFX.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace vendrix {

// A reservation template of hotel 1 with the document, in the store; its number.
inline int AddLetterTemplate(const QString& AName, const QByteArray& ADocument, int ACountry = 0, int ALanguage = 0)
{
    TXStateGuard work(QStringLiteral("LetterTest.AddTemplate"));
    TTemplateFX q(work.State());
    q.Insert();
    q.Properties().SetName(AName);
    q.Properties().SetTemplateGroup(tgRes);
    q.Properties().SetActive(true);
    q.Properties().SetHotelNumber(1);
    if (ACountry)
        q.Properties().SetCountryNumber(ACountry);
    if (ALanguage)
        q.Properties().SetLanguageNumber(ALanguage);
    q.ExecSQL();
    qint64 key = 0;
    EXPECT_TRUE(q.GetIdentity(key));
    EXPECT_TRUE(TTemplateFX::SaveBlob(work.State(), int(key), ADocument));
    work.Commit();
    return int(key);
}

// The document's text as unrtf reads it, without its own comment lines.
inline QByteArray UnrtfText(const QString& AFile)
{
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), AFile});
    EXPECT_TRUE(unrtf.waitForFinished(-1));
    EXPECT_EQ(unrtf.exitCode(), 0) << unrtf.readAllStandardError().toStdString();
    QByteArray out;
    for (const QByteArray& line : unrtf.readAllStandardOutput().split('\n'))
        if (!line.startsWith("###"))
            out += line + '\n';
    return out.trimmed() + '\n';
}

} // namespace vendrix
