#include "fuzz/FuzzTarget.h"

#include <QCoreApplication>

// Runs each input of the corpus whole, cut short at every byte, and with every byte damaged in turn.
int main(int argc, char** argv) {
    using namespace outland::fuzz;
    const QCoreApplication application(argc, argv);
    for (const QByteArray& input : corpus()) {
        run(input);
        for (qsizetype index = 0; index < input.size(); ++index) {
            run(input.first(index));
            for (const int bits : {0x01, 0x82}) {
                QByteArray damaged = input;
                damaged[index] = static_cast<char>(input[index] ^ bits);
                run(damaged);
            }
        }
    }
}
