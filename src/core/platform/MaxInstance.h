#pragma once
// A limit on the running copies of a module: MaxInstances slots under the name
// SemName, one of which each copy holds while it runs. A slot is a lock (flock) on
// one of MaxInstances slot files in the user's runtime folder, one set per login
// session, so another user or another login of the same user has slots of its own.
// The kernel lets go of a slot when its process ends, also by a crash.
//
// When no slot comes free within TimeOut, the running copy named Title in the
// module registry of Terminal is brought to the front (BringToFront) and, with
// AutoKill, this program ends (TApplicationEnd). A failure to reach the slots ends
// it as well (AutoKill) after OnSemFailure.

#include <QObject>
#include <QString>
#include <functional>

namespace vendrix {

class TMaxInstance : public QObject {
    Q_OBJECT
public:
    // GetSem's results.
    static constexpr int WaitObject0 = 0;   // a slot is held
    static constexpr int WaitTimeout = 258; // every slot is taken
    static constexpr int WaitFailed = -1;   // the slots could not be reached; see GetErrorCode

    // An empty SemName gets a new GUID text.
    explicit TMaxInstance(QObject* AOwner = nullptr);
    // Releases a held slot.
    ~TMaxInstance() override;

    int MaxInstances = 1;
    bool AutoKill = true;
    QString SemName;
    quint32 TimeOut = 250; // milliseconds
    std::function<void()> OnTooMany;
    std::function<void()> OnSemFailure;
    bool BringToFront = true;
    QString Title;    // the registry entry of the copy to bring to the front
    QString Terminal; // whose registry names it

    // Takes a free slot, waiting at most TimeOut for one.
    int GetSem();
    // Lets go of the held slot.
    void FreeSem();
    bool IsSemHeld() const { return FSemHeld; }
    // The system's error number of the last failure, 0 when none.
    int GetErrorCode() const { return FErrorCode; }

    // The folder of this login session's slot files.
    static QString SlotFolder();

private:
    int Failed(int AErrorCode);
    int TryTakeSlot(const QString& AFolder);

    int FSlotFd = -1;
    bool FSemHeld = false;
    int FErrorCode = 0;
};

} // namespace vendrix
