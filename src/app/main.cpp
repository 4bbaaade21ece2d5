// Start-up and shutdown of Quorvane: the chat library from the program's own
// folder, the session over it, and the main window with its secondary
// windows. A chat link that cannot start ends the program with error 10001.

#include "chat/WadapiLibrary.h"
#include "platform/EventPump.h"
#include "platform/RandomSource.h"
#include "session/BingoSession.h"
#include "ui/BingoCardWindow.h"
#include "ui/GameEditorWindows.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

constexpr int kChatLinkError = 10001;
const char* const kChatLinkErrorText = "Failed to initialize DDE layer";

// The fatal start-up error, in a message box and on the error output (for a
// start without a desktop to look at). `detail` says why, when known.
void ReportChatLinkFailure(const QString& detail) {
    const QString text =
        QStringLiteral("Error %1: %2").arg(kChatLinkError).arg(QLatin1String(kChatLinkErrorText));
    const QString line = detail.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, detail);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok);
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    const QString folder = QCoreApplication::applicationDirPath();

    QtEventPump pump;
    SeededRandom random;
    auto library = std::make_unique<WadapiLibrary>(folder);
    const QString libraryProblem = library->errorString();
    BingoSession session(std::move(library), pump, random, folder);
    if (!session.StartUp()) {
        ReportChatLinkFailure(libraryProblem);
        return 1;
    }

    BingoCardWindow window(session);
    window.setEditorWindows(MakeEditorWindows(session, &window));
    QObject::connect(&window, &BingoCardWindow::closed, &app, [] { QCoreApplication::exit(0); });
    window.show();
    const int status = app.exec();
    session.ShutDown();
    return status;
}
