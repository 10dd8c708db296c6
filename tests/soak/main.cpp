#include "soak/Soak.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <iostream>

// outland-soak [SEED [SECONDS [PLAYERS]]] [--copies-may-differ | --units-may-differ] [--details]: by default a new
// seed, half an hour and a full room. The first flag tells of copies that differ from the commander's after a settle,
// where otherwise the soak fails; the second tells only of units that differ, and of the water that their copies put
// down, and fails where cells differ in type, elevation or state. The last lists what differs on each member's screen
// at such a settle, and how that member came into the game.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool copiesMayDiffer = arguments.removeAll("--copies-may-differ") > 0;
    const bool unitsMayDiffer = arguments.removeAll("--units-may-differ") > 0;
    const outland::test::Soak::Options options{.copiesMustAgree = !copiesMayDiffer && !unitsMayDiffer,
                                               .cellsMustAgree = !copiesMayDiffer,
                                               .details = arguments.removeAll("--details") > 0};
    const auto argument = [&arguments](int index, quint32 otherwise) {
        bool isNumber = false;
        const quint32 number = arguments.value(index).toUInt(&isNumber);
        return isNumber ? number : otherwise;
    };
    const quint32 seed = argument(1, QRandomGenerator::global()->generate());
    std::cout << "Seed " << seed << std::endl;

    outland::test::Soak soak(seed, static_cast<int>(argument(3, outland::kMaxRoomPlayers)), options);
    try {
        soak.play(argument(2, 30 * 60));
        soak.letFiresBurnOut();
    } catch (const std::exception& fault) {
        std::cerr << "After " << soak.now() << " s: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
    for (const auto& [what, count] : soak.tally())
        std::cout << what.toStdString() << '\t' << count << '\n';
}
