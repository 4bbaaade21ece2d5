#pragma once
// The program's icon: the desktop theme's, where the program is installed,
// otherwise the copy built into the program.

#include <QIcon>

QIcon ProgramIcon();
