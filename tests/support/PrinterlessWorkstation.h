#pragma once
// A workstation without printers and without a program that shows PDF files, as
// the sample hotel's tills are out of the box, for the object's life. Each part
// alone: the program's own CUPS spooler asks a print server that is not there
// (its socket in a folder of the object's own, where none listens); the desktop
// takes no file to show (the files the program asked it to show are kept).

#include "core/FileViewer.h"
#include "core/platform/PrintSpooler.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace vendrix {

class TNoPrintServer {
public:
    TNoPrintServer() : FHadServer(qEnvironmentVariableIsSet("CUPS_SERVER")), FServer(qgetenv("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", QFile::encodeName(QDir(FFolder.path()).filePath(QStringLiteral("cups.sock"))));
        SetPrintSpooler(nullptr);
    }
    ~TNoPrintServer()
    {
        if (FHadServer)
            qputenv("CUPS_SERVER", FServer);
        else
            qunsetenv("CUPS_SERVER");
    }
    TNoPrintServer(const TNoPrintServer&) = delete;
    TNoPrintServer& operator=(const TNoPrintServer&) = delete;

private:
    QTemporaryDir FFolder;
    bool FHadServer;
    QByteArray FServer;
};

class TNoFileViewer {
public:
    TNoFileViewer()
    {
        TFileViewer::SetDesktopOpener([this](const QString& AFileName) {
            Shown << AFileName;
            return false;
        });
    }
    ~TNoFileViewer() { TFileViewer::SetDesktopOpener({}); }
    TNoFileViewer(const TNoFileViewer&) = delete;
    TNoFileViewer& operator=(const TNoFileViewer&) = delete;

    // The files the program asked the desktop to show, in order.
    QStringList Shown;
};

class TPrinterlessWorkstation : public TNoPrintServer, public TNoFileViewer {};

} // namespace vendrix
