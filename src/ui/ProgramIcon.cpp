#include "ui/ProgramIcon.h"

QIcon ProgramIcon() {
    return QIcon::fromTheme(QStringLiteral("org.quorvane.Quorvane"),
                            QIcon(QStringLiteral(":/icons/org.quorvane.Quorvane.svg")));
}
