#pragma once

#include "service/ServiceResult.h"

#include <QObject>

#include <memory>

namespace outland {

/// One end of a connection that carries whole messages in order. Destroying it, even from its own signal, hangs up.
class Link : public QObject {
    Q_OBJECT

public:
    /// Never blocks and never emits. What is sent before the connection stands waits for it.
    virtual void send(const QByteArray& bytes) = 0;

    /// What was sent but has not yet been taken by the network.
    virtual qint64 backlogBytes() const = 0;

    /// Moves this and whatever carries it to the thread of `anchor`. Only from this link's own thread, and not from
    /// within one of its signals. `settle` must follow on the new thread, before anything is sent.
    virtual void moveTo(QObject& anchor) { moveToThread(anchor.thread()); }

    /// Puts whatever carries this under `anchor`, so that it goes when that does.
    virtual void settle(QObject& anchor) { Q_UNUSED(anchor); }

signals:
    void received(const QByteArray& bytes);

    /// A piece of a long message came in.
    void receiving();

    /// The peer or the network ended the connection, or it never came about.
    void closed(const outland::ServiceError& reason);
};

/// A client's way to one server.
class Transport {
public:
    virtual ~Transport() = default;

    virtual std::unique_ptr<Link> open() = 0;

    /// Whether nobody on the way can read a password.
    virtual bool isConfidential() const = 0;
};

} // namespace outland
