/*
 * Implements the password store over QtKeychain. Each read, write or remove builds a keychain job
 * under one fixed service name, and run sets the job's key and starts it. When the job finishes,
 * run maps its error to a Result and calls the answer once. Only a successful read passes stored
 * text; failures pass the job's error string. Jobs are children of the store and delete themselves
 * after finishing.
 */
#include "ui/PasswordStore.h"

#include <qt6keychain/keychain.h>

namespace {

const QString Service = QStringLiteral("Quorvane");

// Both a missing backend and an unimplemented one mean there is no store; any error not listed
// counts as Failed.
PasswordStore::Result resultOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoError:
        return PasswordStore::Result::Done;
    case QKeychain::EntryNotFound:
        return PasswordStore::Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return PasswordStore::Result::NoStore;
    default:
        return PasswordStore::Result::Failed;
    }
}

// Starts the job; it answers once from the event loop and deletes itself.
template <typename Job>
void run(Job* job, const QString& key, std::function<QString(const Job&)> text, PasswordStore::Answer answer) {
    job->setAutoDelete(true);
    job->setKey(key);
    // Using the job as the connection's context ties the lambda to the job, which auto-delete
    // removes after finished.
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, text = std::move(text), answer = std::move(answer)](QKeychain::Job*) {
                         const PasswordStore::Result result = resultOf(*job);
                         // For NotFound, NoStore and Failed alike, the text is the job's error
                         // string, not a password.
                         answer(result, result == PasswordStore::Result::Done ? text(*job) : job->errorString());
                     });
    job->start();
}

}  // namespace

QString PasswordStore::key(const QString& server, const QString& nick, ChatLink::PasswordKind kind) {
    const QString kindName =
        kind == ChatLink::PasswordKind::Server ? QStringLiteral("server") : QStringLiteral("account");
    // For server "srv", nick "Lou" and a server password the key is "irc:srv:Lou:server"; any
    // other kind ends in "account".
    return QStringLiteral("irc:%1:%2:%3").arg(server, nick, kindName);
}

void KeychainPasswordStore::read(const QString& key, Answer answer) {
    run<QKeychain::ReadPasswordJob>(new QKeychain::ReadPasswordJob(Service, this), key,
                                    [](const QKeychain::ReadPasswordJob& job) { return job.textData(); },
                                    std::move(answer));
}

void KeychainPasswordStore::write(const QString& key, const QString& password, Answer answer) {
    auto* job = new QKeychain::WritePasswordJob(Service, this);
    // The password is set on the job before run starts it.
    job->setTextData(password);
    // Write and remove have no text to give back, so on success their answer gets an empty string.
    run<QKeychain::WritePasswordJob>(job, key, [](const QKeychain::WritePasswordJob&) { return QString(); },
                                     std::move(answer));
}

void KeychainPasswordStore::remove(const QString& key, Answer answer) {
    run<QKeychain::DeletePasswordJob>(new QKeychain::DeletePasswordJob(Service, this), key,
                                      [](const QKeychain::DeletePasswordJob&) { return QString(); },
                                      std::move(answer));
}
