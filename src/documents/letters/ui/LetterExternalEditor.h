#pragma once
// The letter editor of document handling 1, a word processor outside the program:
// the letter's document is copied to a work file of the session, opened with the
// desktop's program for it ("documents/letters: external editor opener") and
// watched; every save of the file there is handed to the letter's owner (its
// OnClose, as the other editors report a closed window), which stores it back.
// The work file is never deleted here: the word processor may hold unsaved edits.

#include "core/ServicePoint.h"
#include "documents/letters/Letter.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <functional>

namespace vendrix {

class ILetterExternalEditor {
public:
    virtual ~ILetterExternalEditor() = default;
    // Opens the letter's document (its OutFile); false with the reason through the letter.
    virtual bool Open(TLetter& ALetter) = 0;
};

// One watched document: the owner hears of each save.
class TLetterExternalDocument : public QObject {
    Q_OBJECT
public:
    TLetterExternalDocument(const QString& AFileName, TOnCloseEvent AOnSaved, bool AInvoice, int AReferenceNumber,
                            int AGuestNumber, int AAddressNumber, TAddressType AAddressType, const QString& AFullName);
    const QString& FileName() const { return FFileName; }
    // How many saves were handed to the owner.
    int Saves() const { return FSaves; }

signals:
    void Saved(const QString& AFileName);

private:
    void Changed();

    QString FFileName;
    TOnCloseEvent FOnSaved;
    bool FInvoice;
    int FReferenceNumber, FGuestNumber, FAddressNumber;
    TAddressType FAddressType;
    QString FFullName;
    QFileSystemWatcher FWatcher;
    QDateTime FStamp;
    qint64 FSize = -1;
    int FSaves = 0;
};

class TLetterExternalEditor : public ILetterExternalEditor {
public:
    // Opens a file with the desktop's program for it; false when none could be started.
    using TOpener = std::function<bool(const QString& AFileName)>;
    static TServicePoint<TOpener>& Opener();

    bool Open(TLetter& ALetter) override;
};

} // namespace vendrix
