#include "platform/device/Keychain.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <qt6keychain/keychain.h>

namespace outland {
namespace {

// A service has one entry, which holds the name too, so the passwords of earlier players do not pile up.
// A job deletes itself when it has finished.
template <typename Job>
Job* newJob(const QString& service) {
    auto* job = new Job(QStringLiteral("QuellcrestOutland"));
    job->setKey(QStringLiteral("rememberedPassword") + service);
    job->setInsecureFallback(false);
    return job;
}

} // namespace

void Keychain::recall(const QString& playerName, QObject* context, std::function<void(const QString&)> done) {
    auto* job = newJob<QKeychain::ReadPasswordJob>(service_);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, playerName, done = std::move(done)] {
        const QJsonDocument entry = QJsonDocument::fromJson(job->textData().toUtf8());
        done(entry[u"playerName"] == playerName ? entry[u"password"].toString() : QString());
    });
    job->start();
}

void Keychain::remember(const QString& playerName, const QString& password) {
    const QJsonDocument entry(QJsonObject{{"playerName", playerName}, {"password", password}});
    auto* job = newJob<QKeychain::WritePasswordJob>(service_);
    job->setTextData(QString::fromUtf8(entry.toJson(QJsonDocument::Compact)));
    job->start();
}

void Keychain::forget() {
    newJob<QKeychain::DeletePasswordJob>(service_)->start();
}

} // namespace outland
