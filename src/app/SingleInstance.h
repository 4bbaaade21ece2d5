#pragma once
// One program per player folder: the first start listens on a local socket
// named for the folder; a later start finds it, asks it to bring its window
// to the front and ends, so two programs never share the recovery files.

#include <QLocalServer>
#include <QObject>
#include <QString>

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& playerFolder, QObject* parent = nullptr);

    // Whether a program already runs on this folder; if so it has been asked
    // to show itself. Otherwise this one now answers later starts.
    bool handedToRunningProgram();

signals:
    // A later start asked for the window.
    void showRequested();

private:
    bool askRunningProgram();
    void answer();

    QString name_;
    QLocalServer server_;
};
