/*
 * Starts the program: shows the main window maximized over the program folder, then runs the event
 * loop until it ends.
 */
#include "app/Principale.h"
#include "app/ProgramFolder.h"
#include "app/QuendoApplication.h"

int main(int argc, char** argv)
{
    QuendoApplication app(argc, argv);
    app.setTitle("Quendo 1.0");

    TPrincipale window(programFolder());
    app.setMainWindow(&window);
    window.showMaximized();
    return app.exec();
}
