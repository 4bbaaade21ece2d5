/*
 * Runs ngircd as a child process for tests. The constructor picks free loopback ports, can make a
 * self-signed certificate, and writes ngircd.conf into the temporary folder. A certificate failure
 * is kept in error_, and start then refuses to launch. start runs the server in the foreground
 * with its output appended to ngircd.log, and reports success only once every configured port
 * accepts connections. The destructor terminates a running server and kills it if it has not
 * exited within three seconds.
 */
#include "Ngircd.h"

#include "LoopbackSocket.h"

#include <QFile>

Ngircd::Ngircd(Options options) {
    // ngircd run as root drops to "nobody", who must still read the folder.
    QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ReadOther |
                                              QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    port_ = loopback::freePort();
    if (options.tls) tlsPort_ = loopback::freePort();
    if (options.tls && !makeCertificate(options.certificateName)) return;
    writeConfiguration(options);
}

Ngircd::~Ngircd() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) kill();
}

bool Ngircd::makeCertificate(const std::string& name) {
    const QString subject = name.empty() ? QString("localhost") : QString::fromStdString(name);
    // With a name given, the certificate carries only that DNS name and not the loopback IP.
    const QString alternatives = name.empty() ? QString("IP:127.0.0.1,DNS:localhost") : "DNS:" + subject;
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    // -nodes leaves the key unencrypted so the server can load it without a passphrase.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                              "/CN=" + subject, "-addext", "subjectAltName=" + alternatives,
                              "-keyout", folder_.filePath("key.pem"), "-out", certificateFile()});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        error_ = "openssl: " + QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    // ReadOther lets the server read the key after it drops to "nobody"; the owner also loses
    // write access.
    QFile::setPermissions(folder_.filePath("key.pem"), QFile::ReadOwner | QFile::ReadOther);
    return true;
}

bool Ngircd::writeConfiguration(const Options& options) {
    QString text = QString("[Global]\n"
                           "Name = irc.quorvane.test\n"
                           "Info = Quorvane test server\n"
                           "AdminInfo1 = tests\nAdminInfo2 = tests\nAdminEMail = tests@localhost\n"
                           "Listen = 127.0.0.1\n"
                           "Ports = %1\n"
                           "PidFile = %2\n"
                           "MotdPhrase = Eyes down\n")
                       .arg(port_)
                       .arg(folder_.filePath("ngircd.pid"));
    if (!options.password.empty()) text += "Password = " + QString::fromStdString(options.password) + "\n";
    text += "[Limits]\nMaxNickLength = 30\n"
            "[Options]\nDNS = no\nIdent = no\nPAM = no\n";
    // The first arg fills %1 and %2 with the two paths, and the second fills %3 with the TLS port.
    if (options.tls)
        text += QString("[SSL]\nCertFile = %1\nKeyFile = %2\nPorts = %3\n")
                    .arg(certificateFile(), folder_.filePath("key.pem"))
                    .arg(tlsPort_);
    QFile file(folder_.filePath("ngircd.conf"));
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

bool Ngircd::start() {
    if (!error_.isEmpty()) return false;
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the earlier output when the server is started again after kill.
    process_.setStandardOutputFile(folder_.filePath("ngircd.log"), QIODevice::Append);
    process_.start("/usr/sbin/ngircd", {"-n", "-f", folder_.filePath("ngircd.conf")});
    const auto deadline = loopback::Clock::now() + loopback::Patience;
    // Both port checks share one deadline. The TLS port is checked only when one was picked and
    // the plain port came up.
    const bool up = process_.waitForStarted(10000) && loopback::waitUntilListening(port_, deadline) &&
                    (tlsPort_ == 0 || loopback::waitUntilListening(tlsPort_, deadline));
    if (!up) {
        QFile log(folder_.filePath("ngircd.log"));
        log.open(QIODevice::ReadOnly);
        error_ = "ngircd did not come up: " + QString::fromLocal8Bit(log.readAll());
    }
    return up;
}

void Ngircd::kill() {
    process_.kill();
    // Waiting after the kill makes the process state NotRunning before a restart or before the
    // destructor checks it.
    process_.waitForFinished(5000);
}
