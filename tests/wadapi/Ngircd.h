#pragma once
// A real IRC server for the tests: Debian's ngircd, run in the foreground on
// free loopback ports with a configuration written into a fresh folder,
// optionally with TLS (a certificate made on the spot with the openssl
// command) and a server password. It can be killed and started again on
// the same ports.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

class Ngircd {
public:
    struct Options {
        bool tls = false;
        std::string password;
        // The one name the certificate carries; empty: localhost and 127.0.0.1.
        std::string certificateName;
    };

    explicit Ngircd(Options options);
    Ngircd() : Ngircd(Options{}) {}
    ~Ngircd();
    Ngircd(const Ngircd&) = delete;
    Ngircd& operator=(const Ngircd&) = delete;

    // False (with the reason in error()) when it did not come up.
    bool start();
    // As a crash would: no goodbye to the clients.
    void kill();

    std::uint16_t port() const { return port_; }
    std::uint16_t tlsPort() const { return tlsPort_; }
    // The certificate the TLS port shows, to trust in the client.
    QString certificateFile() const { return folder_.filePath("cert.pem"); }
    const QString& error() const { return error_; }

private:
    bool makeCertificate(const std::string& name);
    bool writeConfiguration(const Options& options);

    QTemporaryDir folder_;
    QProcess process_;
    std::uint16_t port_ = 0;
    std::uint16_t tlsPort_ = 0;
    QString error_;
};
