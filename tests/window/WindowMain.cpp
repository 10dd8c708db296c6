#include <QGuiApplication>

#include <gmock/gmock.h>

#include <iostream>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::clog << message.toStdString() << std::endl;
    else
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // Tests share one X display. The offscreen platform draws with its OpenGL, but has a focus and a pointer of its
    // own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "rhi");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    const QGuiApplication application(argc, argv);

    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
