/*
 * Shows a modal message box titled with the application name, and adds the detail as informative
 * text only when it is not empty.
 */
#include "ui/Messages.h"

#include <QCoreApplication>

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& detail) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    box.exec();
}
