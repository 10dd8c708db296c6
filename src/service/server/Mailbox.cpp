#include "service/server/Mailbox.h"

#include <QThread>

namespace outland {

void Mailbox::post(std::function<void()> work) {
    if (thread() == QThread::currentThread())
        return work();
    const std::scoped_lock lock(mutex_);
    mail_.push_back(std::move(work));
    if (!std::exchange(isDue_, true))
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> mail;
    {
        const std::scoped_lock lock(mutex_);
        mail.swap(mail_);
        isDue_ = false;
    }
    for (const auto& work : mail)
        work();
}

} // namespace outland
