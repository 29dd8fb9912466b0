// The floor of the command line's time to answer: a bare QCoreApplication program
// that prints one line and exits.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::puts("4.7 kΩ");
    return 0;
}
