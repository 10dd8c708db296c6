/*
 * Runs the admin command and prints its report to standard output, or its error to standard error
 * with a failing exit code.
 */
#include "admin/AdminCommand.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const auto report = outland::runAdminCommand(QCoreApplication::arguments());
    std::fprintf(report ? stdout : stderr, "%s\n", qUtf8Printable(report ? *report : report.error().text));
    return report ? EXIT_SUCCESS : EXIT_FAILURE;
}
