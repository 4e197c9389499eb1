#pragma once
// The card-slip queue: slip texts (lines separated by line breaks) served one at
// a time by a thread of their own. The queue is guarded by one process-wide
// mutex; the thread only polls and waits, every print runs on the GUI thread.

#include <QStringList>
#include <QThread>

namespace vendrix {

class TStringListThread : public QThread {
public:
    TStringListThread();
    ~TStringListThread() override;

    int Add(const QString& AValue);
    void Delete(int AIndex);
    void Clear();
    int Count() const;
    QString GetStrings(int AIndex) const;

    // Asks the thread to end and waits for it, serving the GUI thread's queued
    // calls meanwhile (the thread may be waiting for one).
    void Finish();

protected:
    void run() override;

private:
    QStringList FItems;
};

} // namespace vendrix
