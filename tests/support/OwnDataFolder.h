#pragma once
// A test's own data folder ($ORVANTA_HOME) while the object lives: the key files
// the test makes (the receipts' signing keys beside cipher.ini) go there, never
// into the user's data folder. The folder named before is restored at the end.

#include "core/TextCipher.h"

#include <QTemporaryDir>

namespace vendrix {

class TOwnDataFolder {
public:
    TOwnDataFolder() : FPrevious(qgetenv("ORVANTA_HOME"))
    {
        qputenv("ORVANTA_HOME", FFolder.path().toUtf8());
        TCipherKeys::Reload();
    }
    ~TOwnDataFolder()
    {
        if (FPrevious.isNull())
            qunsetenv("ORVANTA_HOME");
        else
            qputenv("ORVANTA_HOME", FPrevious);
        TCipherKeys::Reload();
    }
    TOwnDataFolder(const TOwnDataFolder&) = delete;
    TOwnDataFolder& operator=(const TOwnDataFolder&) = delete;

    QString FilePath(const QString& AName) const { return FFolder.filePath(AName); }

private:
    QByteArray FPrevious;
    QTemporaryDir FFolder;
};

} // namespace vendrix
