// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Principale.h"
#include "core/ProgramVersion.h"
#include "core/ProgramFolder.h"
#include "core/TeacherSettings.h"
#include "app/QuendoApplication.h"

#include <QIcon>

int main(int argc, char** argv)
{
    QuendoApplication app(argc, argv);
    app.setTitle(QByteArray::fromStdString(applicationTitle()));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/quendo.png")));

    TPrincipale window(programFolder());
    window.setExitButton(TeacherSettings().exitButton());
    app.setMainWindow(&window);
    window.showMaximized();
    return app.exec();
}
