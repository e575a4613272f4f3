#include "app/QuendoApplication.h"

int main(int argc, char** argv)
{
    QuendoApplication app(argc, argv);
    app.setTitle("Quendo 1.0");
    return 0;
}
