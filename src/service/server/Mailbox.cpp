/*
 * Queues work from other threads under a lock and wakes the owning thread with one event, which
 * takes the whole queue and runs it.
 */
#include "service/server/Mailbox.h"

#include "service/HandOff.h"

#include <QCoreApplication>
#include <QThread>

namespace outland {
namespace {

const QEvent::Type kMailArrived = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

void Mailbox::post(std::function<void()> work) {
    if (thread() == QThread::currentThread())
        return work();
    markHandOff();
    const std::scoped_lock lock(mutex_);
    mail_.push_back(std::move(work));
    // Three posts before a delivery cost one event, since only the first finds the flag down.
    if (std::exchange(isDue_, true))
        return;
    auto* arrived = new QEvent(kMailArrived);
    markHandOff();
    QCoreApplication::postEvent(this, arrived);
}

bool Mailbox::event(QEvent* event) {
    markHandOff();
    if (event->type() != kMailArrived)
        return QObject::event(event);
    deliver();
    return true;
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> mail;
    {
        const std::scoped_lock lock(mutex_);
        // Swapped out so that the work runs without the lock.
        mail.swap(mail_);
        isDue_ = false;
    }
    for (const auto& work : mail)
        work();
}

} // namespace outland
