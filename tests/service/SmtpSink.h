/*
 * Speaks just enough SMTP on a free loopback port for a client to hand over a letter, adding each
 * line received to the transcript. It replies from the event loop, so the thread that made it must
 * keep one running.
 */
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

namespace outland::test {

/// A mail server on loopback that keeps all that it is told.
class SmtpSink {
public:
    SmtpSink() {
        listener_.listen(QHostAddress::LocalHost);
        QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = listener_.nextPendingConnection();
            socket->write("220 sink\r\n");
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                while (socket->canReadLine())
                    socket->write(answer(socket->readLine()));
            });
        });
    }

    QString url() const { return QString("smtp://127.0.0.1:%1").arg(listener_.serverPort()); }

    QString transcript;
    bool refusesRecipients = false;

private:
    QByteArray answer(const QByteArray& line) {
        transcript += line;
        // Lines of the letter get no reply. The lone dot that ends it falls through, clears the
        // flag and is answered with 250.
        if (isInLetter_ && line != ".\r\n")
            return {};
        isInLetter_ = line == "DATA\r\n";
        if (isInLetter_)
            return "354 go on\r\n";
        return refusesRecipients && line.startsWith("RCPT") ? "550 no\r\n" : "250 ok\r\n";
    }

    QTcpServer listener_;
    bool isInLetter_ = false;
};

} // namespace outland::test
