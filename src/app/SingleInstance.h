#pragma once
// One program per player folder: the first start listens on a local socket
// named for the folder; a later start finds it, asks it to bring its window
// to the front and ends, so two programs never share the recovery files.
// Plain Unix sockets under a socket notifier, so the program does not load
// a network library at every start for one word.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& playerFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Whether a program already runs on this folder; if so it has been asked
    // to show itself. Otherwise this one now answers later starts.
    bool handedToRunningProgram();

signals:
    // A later start asked for the window.
    void showRequested();

private:
    bool askRunningProgram() const;
    bool listen();
    void accept();
    void readFrom(int client);
    void closeClient(int client);

    QByteArray path_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    // What each caller has said so far; only the one short word is read.
    struct Caller {
        std::unique_ptr<QSocketNotifier> readable;
        QByteArray said;
    };
    std::map<int, Caller> callers_;
};
