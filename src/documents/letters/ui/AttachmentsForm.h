#pragma once
// The attachment list an owner form embeds: the documents stored for one
// customer or one reservation guest (documents/AttachmentFX.h), with attaching
// files, detaching, saving a copy to disk, opening a document and mailing it
// again.
//
// The list reads on the shared read-only state, and every write (attach,
// detach) is one short unit of work of its own after the user's choice: the
// owner's pending edits are never committed by the list. A document is opened
// only as a private copy in the session's work folder and only when it is of a
// kind a viewer opens (kOpenableTypes); programs, scripts and unknown kinds are
// refused, a linked file likewise; nothing is ever run.

#include "forms/FormOrvanta.h"
#include "reservations/ReservationTL.h"
#include "types/AddressType.h"
#include "types/ChosenType.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QMenu;
class QPushButton;
class QTableView;

namespace vendrix {

class TAttachmentFX;
class TRowSetModel;

enum TGenerateLetterType { gtPrint, gtPreview, gtEmail, gtOpen };

class TfrmBaseAttachments : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmBaseAttachments(QWidget* AParent = nullptr);
    ~TfrmBaseAttachments() override;

    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int CustomerNumber = 0;
    TChosenType CustomerType = ctDummy;
    int HotelCustomerNumber = 0;
    int HotelNumber = 0;
    bool ViewOnly = false;
    // Set after every refresh of the list.
    bool DataChanged = false;

    // The owner's handlers: the focused row changed; "&Resend"; "Open with (read
    // only)" (the menu item is enabled only with one); after every refresh, the
    // pending batch confirmation (PendingBatch).
    std::function<void()> AttachmentFocusedEvent;
    std::function<void()> RightClickMailEvent;
    std::function<void()> RightClickOpenEvent;
    std::function<void(TAddressType AAddressType, int ATemplateNumber)> ModifyEvent;

    // The address type and template of the first confirmation waiting for batch
    // printing; the arguments stay as they were without one.
    void PendingBatch(TAddressType& AAddressType, int& ATemplateNumber);

    // The list, made on first use: the reservation guest's when ReferenceNumber
    // is 1 or more, else the customer's; raises without either.
    TAttachmentFX* Attachments();
    virtual void RefreshData();
    // Asks for files and stores each as a document of the owner (one unit each);
    // a signature or a mail body is one file, and replaces the customer's former one.
    void AttachFiles(bool ASignature = false, bool AMailBody = false);
    // Signature files are kept by the marketing windows: never attached, detached or opened here.
    static bool SignatureAccess() { return false; }
    // Removes the focused document (asking whether to save a copy first when it
    // has content); a document another owner links too stays.
    void Detach();
    // Writes the focused document to a file the user chooses.
    void GetFile();
    // The focused document as a local file: content written into the session's
    // work folder under a safe name; a file link's path; "" without a row.
    QString ExtractFocusedFile();

    // The dialogs, replaceable for tests: the files to attach (by the filter
    // "Name (*.ext)|*.ext|..."), the file a copy goes to.
    std::function<QStringList(QWidget*, const QString& AFilter)> ChooseFilesToAttach;
    std::function<QString(QWidget*, const QString& AProposed)> ChooseSaveFile;

    QPushButton* bbAttachFile;
    QPushButton* bbDetach;
    QPushButton* bbAttachSignatureFile;
    QPushButton* bbAddMailBodyFile;
    QPushButton* bbWelcomeLetter;
    QTableView* cxGrid1;
    QMenu* PopupMenu;
    QAction* mnuAttachFile;
    QAction* mnuDetachFile;
    QAction* mnuGetFile;
    QAction* mnuResend;
    QAction* mnuOpenWith;

protected:
    void showEvent(QShowEvent* AEvent) override;
    // A row is current; its field.
    bool HasCurrent();
    QVariant Current(const char* AField);
    virtual void UpdateActions();
    // The chosen save file, asked again while it is in use; "" when cancelled.
    QString AskSaveFile();
    // The focused document with its content, read on its own; none without a row.
    std::unique_ptr<TAttachmentFX> FocusedDocument();

private:
    std::unique_ptr<TAttachmentFX> FAttachments;
    TRowSetModel* FModel = nullptr;
};

class TfrmAttachments : public TfrmBaseAttachments {
    Q_OBJECT
public:
    // The extensions (lower case, without the dot) of the documents the list opens.
    static const QStringList& OpenableTypes();
    using TFileOpener = std::function<void(const QString& AFileName)>;
    // Hands a document to the desktop's viewer; tests install their own.
    static void SetFileOpener(TFileOpener AOpener);

    // Customer mode.
    TfrmAttachments(QWidget* AParent, bool APDFChecked, bool AViewOnly, int ACustomerNumber, int AHotelCustomerNumber);
    // Reservation-guest mode.
    TfrmAttachments(QWidget* AParent, bool APDFChecked, bool AViewOnly, TAutoConfirmed AAutoConfirmed,
                    int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber, int AHotelNumber);

    // Opens (gtPreview, gtOpen), prints (gtPrint) or mails (gtEmail, to
    // AMailAddress; as PDF when AConvert) the focused document. Printing sends our
    // own PDF of an RTF or text document to the printer; no stored file is handed
    // to another program to print.
    void ReviveAttachment(TGenerateLetterType ALetterType, const QString& AMailAddress, bool AConvert);
    void OpenFocusedAttachment();
    void OpenWith();
    // Opens the focused letter in the hotel's own letter editor whatever the document handling.
    void OpenWithWPT();
    // An editor opened from the list closed with its saved file: after "Save this
    // file as it appears?" the file replaces the focused document (same name, not
    // read-only) or becomes a new one; the work file goes either way.
    void LetterClose(const QString& AFileName, bool AFileModified, bool AInvoice, int AReferenceNumber,
                     int AGuestNumber, int AAddressNumber, TAddressType AAddressType, const QString& AFullName);
    // A spreadsheet opened from the list is an editable copy the list keeps track
    // of: "Get file from desk" writes the focused one back, SaveSpreadSheets (the
    // owner calls it before it closes) every one, after asking when one changed.
    void ReloadFromDesk();
    void SaveSpreadSheets();
    void UpdateReloadFromDeskMenu();

    // Whether "Mail as PDF" is ticked; the owner passes it as AConvert.
    bool MailAsPdf() const;

    QCheckBox* cbxPDFConversion;
    QGroupBox* rgAutoConfirmed;
    QRadioButton* rbAutoConfirmed[3];
    QAction* mnuReloadFromDesk;
    QAction* mnuOpenWithWPT;

protected:
    void showEvent(QShowEvent* AEvent) override;
    // Enter on the list opens its focused document, as a double click does.
    void keyPressEvent(QKeyEvent* AEvent) override;
    void UpdateActions() override;

private:
    void Build(bool APDFChecked);
    // Whether APath is a document the list may open; the refusal shown otherwise.
    bool MayOpen(const QString& APath, bool ALinked);
    void Mail(const QString& APath, const QString& AMailAddress, bool AConvert);
    void Print(const QString& APath);
    // The document an editor was opened for: it, not the row focused when the
    // editor closes, is the one written back.
    struct TEdited {
        int AttachmentNumber = 0;
        QString Name;
        bool ReadOnly = false;
        bool Linked = false;
    };
    TEdited CurrentEdited();
    void PreviewLetter(const QString& APath, const TEdited& AEdited);
    void LetterClosed(const QString& AFileName, bool AFileModified, int AReferenceNumber, int AGuestNumber,
                      TAddressType AAddressType, const QString& AFullName, const TEdited& AEdited);
    void KeepWorkingCopy(const QString& APath);
    struct TWorkingCopy {
        int AttachmentNumber = 0;
        int FileGroup = 0;
        QString WorkingFile;
        QDateTime WorkingFileStamp;
    };
    TWorkingCopy* WorkingCopyOfCurrent();
    QList<TWorkingCopy> FWorkingCopies;
    bool FPDFChecked = false;
    TAutoConfirmed FAutoConfirmed = acConfirmed;
    // Set while a document is opened by "Open with WPTools".
    bool FForceWPTools = false;
};

} // namespace vendrix
