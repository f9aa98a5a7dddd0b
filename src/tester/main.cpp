#include <cstdlib>

#include <QApplication>
#include <QTextStream>

#include "foundation/product.h"
#include "tester/startup.h"

int main(int argc, char** argv) {
    using namespace corvana;

    const QApplication application(argc, argv);
    QApplication::setApplicationVersion(Product::Version);
    QApplication::setQuitOnLastWindowClosed(false);  // The bench ends the program, when no plug-in call is running.

    Tester_Code tester(QApplication::applicationDirPath(), QApplication::arguments().mid(1));
    if (tester.Main([] { QApplication::exit(EXIT_SUCCESS); })) return QApplication::exec();

    QTextStream errors(stderr);
    errors << Product::Name << ": the settings could not be loaded.\n";
    for (const QString& line : tester.LoadErrors()) {
        errors << "  " << line << '\n';
    }
    return EXIT_FAILURE;
}
